/*
 * Builds TFormImportarIcono, a dialog with two clickable boxes for a pair's on and off bitmaps and
 * an import button, all driving the IconPairImport in import_. A click on a box asks the UserAsker
 * from askerSource_ for a .bmp file, hands the path to import_, and redraws both boxes from
 * import_'s pictures and paths. The import button asks import_ to add the pair and emits
 * pairImported when it succeeds. Each showing clears import_ and retranslates, so every opening
 * starts with empty boxes.
 */
#include "ui/editor/ImportarIconoWindow.h"

#include "core/ProjectState.h"
#include "core/TransparentColour.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/editor/ButtonPicture.h"
#include "ui/editor/UserAsker.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kBoxSize = 65;

QPushButton* makeBox(const char* name, QWidget* parent)
{
    auto* box = new QPushButton(parent);
    box->setObjectName(QLatin1String(name));
    // The box is 8 pixels larger than its icon, so the button's frame stays visible around the
    // picture.
    box->setFixedSize(kBoxSize + 8, kBoxSize + 8);
    box->setIconSize(QSize(kBoxSize, kBoxSize));
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

}  // namespace

TFormImportarIcono::TFormImportarIcono(ProjectState& state, QWidget* parent) : QDialog(parent), import_(state)
{
    setObjectName(QStringLiteral("ImportarIconoWindow"));
    setWindowTitle(translate("Importar icono"));
    buildControls();
}

void TFormImportarIcono::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(8);
    ImageOn = makeBox("ImageOn", this);
    Label1 = new QLabel(QStringLiteral("< on"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    LabelConfiguracion = new QLabel(QStringLiteral("off >"), this);
    LabelConfiguracion->setObjectName(QStringLiteral("LabelConfiguracion"));
    ImageOff = makeBox("ImageOff", this);
    boxes->addStretch(1);
    boxes->addWidget(ImageOn);
    boxes->addWidget(Label1);
    boxes->addStretch(1);
    boxes->addWidget(LabelConfiguracion);
    boxes->addWidget(ImageOff);
    boxes->addStretch(1);
    root->addLayout(boxes);

    ButtonImportar = new QPushButton(this);
    ButtonImportar->setObjectName(QStringLiteral("ButtonImportar"));
    ButtonImportar->setIconSize(QSize(264, 35));
    ButtonImportar->setFlat(true);
    ButtonImportar->setCursor(Qt::PointingHandCursor);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonImportar);
    buttons->addStretch(1);
    root->addLayout(buttons);

    // Every click handler is wrapped by guarded.
    connect(ImageOn, &QPushButton::clicked, this, guarded(this, [this] { ImageOnClick(); }));
    connect(ImageOff, &QPushButton::clicked, this, guarded(this, [this] { ImageOffClick(); }));
    connect(ButtonImportar, &QPushButton::clicked, this, guarded(this, [this] { ButtonImportarClick(); }));
    setMinimumWidth(376);
}

void TFormImportarIcono::retranslate()
{
    ImageOn->setToolTip(translate("Elegir el icono encendido"));
    ImageOff->setToolTip(translate("Elegir el icono apagado"));
    ButtonImportar->setToolTip(translate("Importar"));
    ButtonImportar->setAccessibleName(translate("Importar"));
    makeButtonPictureTransparent(ButtonImportar);
    // Without its picture the button still says what it does.
    ButtonImportar->setText(ButtonImportar->icon().isNull() ? translate("Importar") : QString());
}

void TFormImportarIcono::showEvent(QShowEvent* event)
{
    // Clearing comes before showChoices, so the boxes are drawn empty for the new opening.
    import_.clear();
    retranslate();
    showChoices();
    QDialog::showEvent(event);
}

QString TFormImportarIcono::chooseBitmap()
{
    // With no source, or no asker from it, the path is empty, which the click handlers treat like
    // a cancelled choice.
    UserAsker* asker = askerSource_ ? askerSource_() : nullptr;
    if (!asker)
        return {};
    // Starts in the home folder and offers .bmp files only.
    return asker->chooseOpenFile(this, QDir::homePath(), QStringLiteral("Bitmap (*.bmp)"));
}

void TFormImportarIcono::ImageOnClick()
{
    const QString path = chooseBitmap();
    if (path.isEmpty())
        return;
    const RuleOutcome chosen = import_.chooseOn(path);
    // A refused file is reported as its native path on one line and the reason on the next. The
    // boxes are redrawn either way, from whatever import_ now holds.
    if (chosen.refused)
        showErrorMessage(this, QDir::toNativeSeparators(path) + QStringLiteral("\n") + chosen.message);
    showChoices();
}

void TFormImportarIcono::ImageOffClick()
{
    const QString path = chooseBitmap();
    if (path.isEmpty())
        return;
    const RuleOutcome chosen = import_.chooseOff(path);
    if (chosen.refused)
        showErrorMessage(this, QDir::toNativeSeparators(path) + QStringLiteral("\n") + chosen.message);
    showChoices();
}

void TFormImportarIcono::ButtonImportarClick()
{
    // On refusal the choices stay in the boxes, so the user can complete the pair and try again.
    const RuleOutcome outcome = import_.importChosen();
    if (outcome.refused) {
        showRuleOutcome(this, outcome, "ImportarIconoMessage");
        return;
    }
    // The boxes are redrawn from import_'s state after the import, before the palette is told.
    showChoices();
    emit pairImported();
}

void TFormImportarIcono::showChoices()
{
    const auto show = [](QPushButton* box, const QImage& picture, const QString& path) {
        // As the palette and the plan will show it: its transparent colour left out.
        const QImage shown = TransparentColour::leftOut(picture).scaled(kBoxSize, kBoxSize);
        box->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(shown)));
        // An empty path leaves the box's earlier tooltip in place.
        if (!path.isEmpty())
            box->setToolTip(QDir::toNativeSeparators(path));
    };
    show(ImageOn, import_.onPicture(), import_.onPath());
    show(ImageOff, import_.offPicture(), import_.offPath());
}
