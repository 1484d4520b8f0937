/*
 * Loads a chosen picture as the background of the current plan or of the Lumiq pages. The picture
 * is decoded first, and a picture that cannot be read changes nothing. For a plan, the path is
 * stored relative to the project and a working copy named after the plan index is made in the
 * scratch folder. For a Lumiq project, the picture must have the page's exact size and goes to the
 * first four pages and to the current theme. Either way the decoded picture is handed to the
 * renderer before it redraws, so it is not decoded again.
 */
#include "editor/PlanBackgroundLoader.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "core/ScratchFolder.h"
#include "editor/LumiqPagePainter.h"
#include "editor/PlanPaths.h"
#include "editor/PlanRenderer.h"
#include "i18n/Translation.h"

#include <QFile>
#include <QFileInfo>

PlanBackgroundLoader::PlanBackgroundLoader(ProjectState& state, EditorState& editor, PlanRenderer& renderer)
    : state_(state), editor_(editor), renderer_(renderer)
{
}

QString PlanBackgroundLoader::lumiqDialogFolder()
{
    return appDir() + QStringLiteral("/Demo BGs");
}

EditOutcome PlanBackgroundLoader::loadBackground(const QString& chosenFile)
{
    // An empty file name does nothing.
    if (chosenFile.isEmpty())
        return {};
    return state_.lumiqProject == 1 ? loadLumiqBackground(chosenFile) : loadPlanBackground(chosenFile);
}

EditOutcome PlanBackgroundLoader::loadPlanBackground(const QString& chosenFile)
{
    const int plan = editor_.currentPlan;
    // Without a stored path slot for the current plan nothing happens.
    if (plan < 0 || plan >= int(state_.planImagePaths.size()))
        return {};
    EditOutcome outcome;
    // A picture that cannot be read would replace a good background by nothing.
    QString error;
    QImage picture = PictureLoader::load(chosenFile, &error);
    if (picture.isNull()) {
        outcome.answer = RuleOutcome::refusal(error);
        return outcome;
    }
    const QString stored = PlanPaths::relativeToProject(state_, chosenFile);
    state_.planImagePaths[plan] = stored;
    state_.markModified();
    outcome.answer = RuleOutcome::done();

    // A working copy "Plano<n><ext>" in the scratch folder; older copies of the plan go first.
    const QString base = QStringLiteral("Plano") + QString::number(plan);
    // A copy with either of these extensions left by an earlier background would otherwise remain
    // beside the new one.
    for (const char* oldExtension : {".jpg", ".bmp"}) {
        const QString old = ScratchFolder::filePath(base + QLatin1String(oldExtension));
        if (!old.isEmpty())
            QFile::remove(old);
    }
    const QString source = PlanPaths::resolve(state_, stored);
    const QString fileName = QFileInfo(source).fileName();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The copy keeps the source's extension as written: "garden.PNG" for plan 2 gives
    // "Plano2.PNG", and a name without a dot gives "Plano2".
    const QString copy = ScratchFolder::filePath(base + (dot < 0 ? QString() : fileName.mid(dot)));
    QFile sourceFile(source);
    // QFile::copy does not overwrite an existing file, so a leftover copy is removed first.
    if (copy.isEmpty() || (QFile::exists(copy) && !QFile::remove(copy)) || !sourceFile.copy(copy)) {
        // Reported like a system error; the path is stored already and the plan is not redrawn.
        outcome.answer.message =
            translate(QStringLiteral("No se puede copiar la imagen %1 a la carpeta temporal: %2"))
                .arg(source, copy.isEmpty() ? translate(QStringLiteral("no hay carpeta temporal"))
                                            : sourceFile.errorString());
        return outcome;
    }
    // Decoded once: the canvas shows the picture just read.
    renderer_.offerDecodedPicture(source, picture);
    // Releases this function's copy of the picture once the renderer has it.
    picture = QImage();
    outcome = renderer_.showAndRedraw();
    // Overwrites the answer of the renderer's outcome while keeping its other fields.
    outcome.answer = RuleOutcome::done();
    return outcome;
}

EditOutcome PlanBackgroundLoader::loadLumiqBackground(const QString& chosenFile)
{
    EditOutcome outcome;
    QString error;
    const QImage picture = PictureLoader::load(chosenFile, &error);
    if (picture.isNull()) {
        outcome.answer = RuleOutcome::refusal(error);
        return outcome;
    }
    // The page size is fixed, so a picture of any other size is refused before anything is stored.
    if (picture.width() != LumiqPagePainter::kPageWidth || picture.height() != LumiqPagePainter::kPageHeight) {
        outcome.answer = RuleOutcome::refusal(
            translate(QStringLiteral("La imagen debe tener unas dimensiones de 272x480 pixels")));
        return outcome;
    }
    const QString stored = PlanPaths::relativeToProject(state_, chosenFile);
    // Fills at most four pages, fewer when the project holds fewer plan paths.
    for (int page = 0; page < 4 && page < int(state_.planImagePaths.size()); ++page)
        state_.planImagePaths[page] = stored;
    // The theme's background is set only when currentTheme names an existing theme.
    if (state_.currentTheme >= 0 && state_.currentTheme < int(state_.themes.size()))
        state_.themes[state_.currentTheme].background = stored;
    renderer_.offerDecodedPicture(PlanPaths::resolve(state_, stored), picture);
    outcome = renderer_.showAndRedraw();
    state_.markModified();
    outcome.answer = RuleOutcome::done();
    return outcome;
}
