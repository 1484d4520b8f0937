/*
 * Keeps the slide-show paths and the on/off flag in ProjectState and marks the project modified on
 * each add, remove and toggle. Pictures are read through PictureLoader at each add and each
 * preview, and are never cached here.
 */
#include "editor/ScreenSaverEditor.h"

#include "core/AppPaths.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "i18n/Translation.h"

#include <QFileInfo>

ScreenSaverEditor::ScreenSaverEditor(ProjectState& state) : state_(state) {}

QStringList ScreenSaverEditor::entryNames() const
{
    QStringList names;
    for (const QString& path : state_.screenSaverImages)
        names << QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName();
    return names;
}

int ScreenSaverEditor::count() const
{
    return int(state_.screenSaverImages.size());
}

RuleOutcome ScreenSaverEditor::add(const QString& path, QImage* preview)
{
    QString error;
    // The file is loaded before anything is stored, so a refusal leaves both the list and the
    // modified flag untouched.
    const QImage picture = PictureLoader::load(path, &error);
    // A picture the panel could not show is never put into the slide show.
    if (picture.isNull())
        return RuleOutcome::refusal(error);
    state_.screenSaverImages.push_back(path);
    state_.markModified();
    if (preview)
        *preview = picture;
    return RuleOutcome::done();
}

bool ScreenSaverEditor::remove(int position)
{
    if (position < 0 || position >= count())
        return false;
    state_.screenSaverImages.erase(state_.screenSaverImages.begin() + position);
    state_.markModified();
    return true;
}

int ScreenSaverEditor::previous(int selected) const
{
    // Example: 0 stays 0 and -1 stays -1, as does any position past the end.
    return selected > 0 && selected < count() ? selected - 1 : selected;
}

int ScreenSaverEditor::next(int selected) const
{
    // With three pictures: -1 gives 0, 1 gives 2 and 2 stays 2; an empty list returns selected as
    // given.
    if (count() == 0)
        return selected;
    if (selected < 0)
        return 0;
    return selected < count() - 1 ? selected + 1 : selected;
}

QImage ScreenSaverEditor::preview(int position, QString* error) const
{
    if (position < 0 || position >= count())
        return {};
    // Read from disk on each call, so a file that has become unreadable since add gives a null
    // picture with the loader's message.
    return PictureLoader::load(state_.screenSaverImages[position], error);
}

bool ScreenSaverEditor::enabled() const
{
    return state_.screenSaverEnabled;
}

void ScreenSaverEditor::toggle()
{
    state_.screenSaverEnabled = !state_.screenSaverEnabled;
    state_.markModified();
}

QString ScreenSaverEditor::switchPicturePath() const
{
    return resourcePath(enabled() ? QStringLiteral("Screensaver_on.bmp") : QStringLiteral("Screensaver_off.bmp"));
}

QString ScreenSaverEditor::switchHint() const
{
    return translate(enabled() ? "Desactivar salvapantallas" : "Activar salvapantallas");
}
