#include "ui/editor/ScreenSaverWindow.h"

#include "core/ProjectState.h"
#include "core/TransparentColour.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/editor/EditorIcons.h"
#include "ui/editor/ScreenSaverWindowNames.h"
#include "ui/editor/UserAsker.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* makeButton(const char* name, const QIcon& icon, const QString& hint, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

ScreenSaverWindow::ScreenSaverWindow(ProjectState& state, QWidget* parent) : QDialog(parent), editor_(state)
{
    setObjectName(QLatin1String(ScreenSaverWindowNames::kWindow));
    setWindowTitle(translate("Configurarción salvapantallas"));
    buildControls();
}

void ScreenSaverWindow::buildControls()
{
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(12);

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    pictureList_ = new QListWidget(this);
    pictureList_->setObjectName(QLatin1String(ScreenSaverWindowNames::kPictureList));
    pictureList_->setMinimumWidth(260);
    left->addWidget(pictureList_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    previousButton_ = makeButton(ScreenSaverWindowNames::kPreviousButton,
                                 style()->standardIcon(QStyle::SP_ArrowUp), translate("Anterior"), this);
    nextButton_ = makeButton(ScreenSaverWindowNames::kNextButton, style()->standardIcon(QStyle::SP_ArrowDown),
                             translate("Siguiente"), this);
    addButton_ = makeButton(ScreenSaverWindowNames::kAddButton, editorIcon(QStringLiteral("mapOpen")),
                            translate("Añadir imagen"), this);
    removeButton_ = makeButton(ScreenSaverWindowNames::kRemoveButton,
                               style()->standardIcon(QStyle::SP_TrashIcon), translate("Quitar imagen"), this);
    switchButton_ = new QToolButton(this);
    switchButton_->setObjectName(QLatin1String(ScreenSaverWindowNames::kSwitchButton));
    switchButton_->setAutoRaise(true);
    switchButton_->setCursor(Qt::PointingHandCursor);
    for (QToolButton* button : {previousButton_, nextButton_, addButton_, removeButton_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(switchButton_);
    left->addLayout(buttons);
    root->addLayout(left);

    preview_ = new QLabel(this);
    preview_->setObjectName(QLatin1String(ScreenSaverWindowNames::kPreview));
    preview_->setFixedSize(kPreviewWidth, kPreviewHeight);
    preview_->setScaledContents(true);
    preview_->setFrameShape(QFrame::StyledPanel);
    root->addWidget(preview_);

    connect(previousButton_, &QToolButton::clicked, this, guarded(this, [this] { selectPrevious(); }));
    connect(nextButton_, &QToolButton::clicked, this, guarded(this, [this] { selectNext(); }));
    connect(addButton_, &QToolButton::clicked, this, guarded(this, [this] { addPicture(); }));
    connect(removeButton_, &QToolButton::clicked, this, guarded(this, [this] { removeSelected(); }));
    connect(switchButton_, &QToolButton::clicked, this, guarded(this, [this] { toggleScreenSaver(); }));
    connect(pictureList_, &QListWidget::itemClicked, this, guarded(this, [this] { previewSelected(); }));
}

void ScreenSaverWindow::showEvent(QShowEvent* event)
{
    preview_->clear();
    previousButton_->setToolTip(translate("Anterior"));
    nextButton_->setToolTip(translate("Siguiente"));
    addButton_->setToolTip(translate("Añadir imagen"));
    removeButton_->setToolTip(translate("Quitar imagen"));
    showSwitch();
    refreshScreenSaverList();
    QDialog::showEvent(event);
}

void ScreenSaverWindow::showSwitch()
{
    const QPixmap picture =
        QPixmap::fromImage(TransparentColour::leftOut(QImage(editor_.switchPicturePath())));
    switchButton_->setIcon(QIcon(picture));
    switchButton_->setIconSize(picture.isNull() ? QSize(32, 32) : picture.size());
    // The hint names what a click will do.
    switchButton_->setToolTip(editor_.switchHint());
}

void ScreenSaverWindow::refreshScreenSaverList()
{
    pictureList_->clear();
    pictureList_->addItems(editor_.entryNames());
    pictureList_->setCurrentRow(-1);
}

void ScreenSaverWindow::select(int position)
{
    pictureList_->setCurrentRow(position);
}

void ScreenSaverWindow::previewEntry(int position)
{
    QString error;
    const QImage picture = editor_.preview(position, &error);
    if (picture.isNull()) {
        showErrorMessage(this, error);
        return;
    }
    preview_->setPixmap(QPixmap::fromImage(picture));
}

void ScreenSaverWindow::addPicture()
{
    UserAsker* asker = askerSource_ ? askerSource_() : nullptr;
    if (!asker)
        return;
    const QString path = asker->chooseOpenFile(
        this, QDir::homePath(), translate("Imágenes") + QStringLiteral(" (*.jpg *.jpeg *.bmp *.png)"));
    if (path.isEmpty())
        return;
    QImage preview;
    const RuleOutcome added = editor_.add(path, &preview);
    if (added.refused) {
        showErrorMessage(this, QDir::toNativeSeparators(path) + QStringLiteral("\n") + added.message);
        return;
    }
    refreshScreenSaverList();
    select(editor_.count() - 1);
    preview_->setPixmap(QPixmap::fromImage(preview));
}

void ScreenSaverWindow::removeSelected()
{
    // Afterwards nothing is selected and the preview keeps its picture.
    if (editor_.remove(pictureList_->currentRow()))
        refreshScreenSaverList();
}

void ScreenSaverWindow::selectPrevious()
{
    const int selected = pictureList_->currentRow();
    const int position = editor_.previous(selected);
    if (position == selected)
        return;
    select(position);
    previewEntry(position);
}

void ScreenSaverWindow::selectNext()
{
    const int selected = pictureList_->currentRow();
    const int position = editor_.next(selected);
    if (position == selected)
        return;
    select(position);
    previewEntry(position);
}

void ScreenSaverWindow::previewSelected()
{
    const int selected = pictureList_->currentRow();
    if (selected >= 0 && selected < editor_.count())
        previewEntry(selected);
}

void ScreenSaverWindow::toggleScreenSaver()
{
    editor_.toggle();
    showSwitch();
}
