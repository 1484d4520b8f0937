/*
 * Lets the user pick an on bitmap and an off bitmap and import them as a pair, keeping the choices
 * in import_, which holds the project state. Each box opens a file chooser through the asker that
 * askerSource_ supplies, hands the path to import_.chooseOn or chooseOff, and redraws both boxes
 * from import_; a refused file shows an error naming its path. The import button asks import_ to
 * import the chosen pair and emits pairImported on success. Every showing clears the previous
 * choices and sets the texts again.
 */
#include "ui/editor/IconImportWindow.h"

#include "core/ProjectState.h"
#include "core/TransparentColour.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/editor/ButtonPicture.h"
#include "ui/editor/IconImportWindowNames.h"
#include "ui/editor/UserAsker.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The side of a picture as drawn in its box; the button itself is 8 pixels larger, 73 by 73.
constexpr int kBoxSize = 65;

// Makes a fixed-size clickable picture box whose icon area matches the size showChoices scales
// pictures to.
QPushButton* makeBox(const char* name, QWidget* parent)
{
    auto* box = new QPushButton(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(kBoxSize + 8, kBoxSize + 8);
    box->setIconSize(QSize(kBoxSize, kBoxSize));
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

}  // namespace

IconImportWindow::IconImportWindow(ProjectState& state, QWidget* parent) : QDialog(parent), import_(state)
{
    setObjectName(QLatin1String(IconImportWindowNames::kWindow));
    setWindowTitle(translate("Importar icono"));
    buildControls();
}

void IconImportWindow::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(8);
    onPictureButton_ = makeBox(IconImportWindowNames::kOnPicture, this);
    onCaption_ = new QLabel(QStringLiteral("< on"), this);
    onCaption_->setObjectName(QLatin1String(IconImportWindowNames::kOnCaption));
    offCaption_ = new QLabel(QStringLiteral("off >"), this);
    offCaption_->setObjectName(QLatin1String(IconImportWindowNames::kOffCaption));
    offPictureButton_ = makeBox(IconImportWindowNames::kOffPicture, this);
    boxes->addStretch(1);
    boxes->addWidget(onPictureButton_);
    boxes->addWidget(onCaption_);
    boxes->addStretch(1);
    boxes->addWidget(offCaption_);
    boxes->addWidget(offPictureButton_);
    boxes->addStretch(1);
    root->addLayout(boxes);

    importButton_ = new QPushButton(this);
    importButton_->setObjectName(QLatin1String(IconImportWindowNames::kImportButton));
    importButton_->setIconSize(QSize(264, 35));
    importButton_->setFlat(true);
    importButton_->setCursor(Qt::PointingHandCursor);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(importButton_);
    buttons->addStretch(1);
    root->addLayout(buttons);

    connect(onPictureButton_, &QPushButton::clicked, this, guarded(this, [this] { chooseOnPicture(); }));
    connect(offPictureButton_, &QPushButton::clicked, this, guarded(this, [this] { chooseOffPicture(); }));
    connect(importButton_, &QPushButton::clicked, this, guarded(this, [this] { importChosenPair(); }));
    setMinimumWidth(376);
}

// Runs on each showing. The import button's picture comes from makeButtonPictureTransparent, and
// the text is decided after that call.
void IconImportWindow::retranslate()
{
    onPictureButton_->setToolTip(translate("Elegir el icono encendido"));
    offPictureButton_->setToolTip(translate("Elegir el icono apagado"));
    importButton_->setToolTip(translate("Importar"));
    importButton_->setAccessibleName(translate("Importar"));
    makeButtonPictureTransparent(importButton_);
    // Without its picture the button still says what it does.
    importButton_->setText(importButton_->icon().isNull() ? translate("Importar") : QString());
}

void IconImportWindow::showEvent(QShowEvent* event)
{
    // Each opening starts from empty boxes, so choices made before the window last closed are
    // dropped.
    import_.clear();
    retranslate();
    showChoices();
    QDialog::showEvent(event);
}

QString IconImportWindow::chooseBitmap()
{
    // A missing asker source, or a source that gives no asker, yields an empty path, which the
    // callers treat as a cancelled choice and return at once.
    UserAsker* asker = askerSource_ ? askerSource_() : nullptr;
    if (!asker)
        return {};
    // The chooser opens in the home folder and lists only .bmp files.
    return asker->chooseOpenFile(this, QDir::homePath(), QStringLiteral("Bitmap (*.bmp)"));
}

void IconImportWindow::chooseOnPicture()
{
    const QString path = chooseBitmap();
    if (path.isEmpty())
        return;
    const RuleOutcome chosen = import_.chooseOn(path);
    // The error names the file on its first line in the platform's separators, with the rule's
    // reason on the line below.
    if (chosen.refused)
        showErrorMessage(this, QDir::toNativeSeparators(path) + QStringLiteral("\n") + chosen.message);
    // The boxes are redrawn whether or not the file was refused, so they show whatever import_
    // holds afterwards.
    showChoices();
}

void IconImportWindow::chooseOffPicture()
{
    const QString path = chooseBitmap();
    if (path.isEmpty())
        return;
    const RuleOutcome chosen = import_.chooseOff(path);
    if (chosen.refused)
        showErrorMessage(this, QDir::toNativeSeparators(path) + QStringLiteral("\n") + chosen.message);
    showChoices();
}

void IconImportWindow::importChosenPair()
{
    const RuleOutcome outcome = import_.importChosen();
    // A refusal goes to showRuleOutcome with IconImportWindowNames::kRefusalMessage and nothing is
    // emitted; on success the boxes are redrawn before pairImported goes out.
    if (outcome.refused) {
        showRuleOutcome(this, outcome, IconImportWindowNames::kRefusalMessage);
        return;
    }
    showChoices();
    emit pairImported();
}

void IconImportWindow::showChoices()
{
    // A null picture empties its box. A chosen path becomes the box's tooltip, while an empty path
    // keeps the tooltip that retranslate set.
    const auto show = [](QPushButton* box, const QImage& picture, const QString& path) {
        // As the palette and the plan will show it: its transparent colour left out.
        const QImage shown = TransparentColour::leftOut(picture).scaled(kBoxSize, kBoxSize);
        // The picture is stretched to 65 by 65 regardless of its proportions, so a 32 by 16 bitmap
        // fills the box as a square.
        box->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(shown)));
        if (!path.isEmpty())
            box->setToolTip(QDir::toNativeSeparators(path));
    };
    show(onPictureButton_, import_.onPicture(), import_.onPath());
    show(offPictureButton_, import_.offPicture(), import_.offPath());
}
