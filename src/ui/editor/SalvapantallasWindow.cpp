#include "ui/editor/SalvapantallasWindow.h"

#include "core/ProjectState.h"
#include "core/TransparentColour.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/editor/EditorIcons.h"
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

TFormSalvapantallas::TFormSalvapantallas(ProjectState& state, QWidget* parent)
    : QDialog(parent), editor_(state)
{
    setObjectName(QStringLiteral("SalvapantallasWindow"));
    setWindowTitle(translate("Configurarción salvapantallas"));
    buildControls();
}

void TFormSalvapantallas::buildControls()
{
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(12);

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setMinimumWidth(260);
    left->addWidget(ListBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    SpeedButton1 = makeButton("SpeedButton1", style()->standardIcon(QStyle::SP_ArrowUp), translate("Anterior"), this);
    SpeedButton2 =
        makeButton("SpeedButton2", style()->standardIcon(QStyle::SP_ArrowDown), translate("Siguiente"), this);
    SpeedButton3 = makeButton("SpeedButton3", editorIcon(QStringLiteral("mapOpen")), translate("Añadir imagen"), this);
    SpeedButton4 =
        makeButton("SpeedButton4", style()->standardIcon(QStyle::SP_TrashIcon), translate("Quitar imagen"), this);
    SpeedButtonSalPanAct = new QToolButton(this);
    SpeedButtonSalPanAct->setObjectName(QStringLiteral("SpeedButtonSalPanAct"));
    SpeedButtonSalPanAct->setAutoRaise(true);
    SpeedButtonSalPanAct->setCursor(Qt::PointingHandCursor);
    for (QToolButton* button : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButtonSalPanAct);
    left->addLayout(buttons);
    root->addLayout(left);

    ImagePreview = new QLabel(this);
    ImagePreview->setObjectName(QStringLiteral("ImagePreview"));
    ImagePreview->setFixedSize(kPreviewWidth, kPreviewHeight);
    ImagePreview->setScaledContents(true);
    ImagePreview->setFrameShape(QFrame::StyledPanel);
    root->addWidget(ImagePreview);

    connect(SpeedButton1, &QToolButton::clicked, this, guarded(this, [this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, guarded(this, [this] { SpeedButton2Click(); }));
    connect(SpeedButton3, &QToolButton::clicked, this, guarded(this, [this] { SpeedButton3Click(); }));
    connect(SpeedButton4, &QToolButton::clicked, this, guarded(this, [this] { SpeedButton4Click(); }));
    connect(SpeedButtonSalPanAct, &QToolButton::clicked, this,
            guarded(this, [this] { SpeedButtonSalPanActClick(); }));
    connect(ListBox, &QListWidget::itemClicked, this, guarded(this, [this] { ListBoxClick(); }));
}

void TFormSalvapantallas::showEvent(QShowEvent* event)
{
    ImagePreview->clear();
    SpeedButton1->setToolTip(translate("Anterior"));
    SpeedButton2->setToolTip(translate("Siguiente"));
    SpeedButton3->setToolTip(translate("Añadir imagen"));
    SpeedButton4->setToolTip(translate("Quitar imagen"));
    showSwitch();
    refreshScreenSaverList();
    QDialog::showEvent(event);
}

void TFormSalvapantallas::showSwitch()
{
    const QPixmap picture = QPixmap::fromImage(TransparentColour::leftOut(QImage(editor_.switchPicturePath())));
    SpeedButtonSalPanAct->setIcon(QIcon(picture));
    SpeedButtonSalPanAct->setIconSize(picture.isNull() ? QSize(32, 32) : picture.size());
    // The hint names what a click will do.
    SpeedButtonSalPanAct->setToolTip(editor_.switchHint());
}

void TFormSalvapantallas::refreshScreenSaverList()
{
    ListBox->clear();
    ListBox->addItems(editor_.entryNames());
    ListBox->setCurrentRow(-1);
}

void TFormSalvapantallas::select(int position)
{
    ListBox->setCurrentRow(position);
}

void TFormSalvapantallas::previewEntry(int position)
{
    QString error;
    const QImage picture = editor_.preview(position, &error);
    if (picture.isNull()) {
        showErrorMessage(this, error);
        return;
    }
    ImagePreview->setPixmap(QPixmap::fromImage(picture));
}

void TFormSalvapantallas::SpeedButton3Click()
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
    ImagePreview->setPixmap(QPixmap::fromImage(preview));
}

void TFormSalvapantallas::SpeedButton4Click()
{
    // Afterwards nothing is selected and the preview keeps its picture.
    if (editor_.remove(ListBox->currentRow()))
        refreshScreenSaverList();
}

void TFormSalvapantallas::SpeedButton1Click()
{
    const int selected = ListBox->currentRow();
    const int position = editor_.previous(selected);
    if (position == selected)
        return;
    select(position);
    previewEntry(position);
}

void TFormSalvapantallas::SpeedButton2Click()
{
    const int selected = ListBox->currentRow();
    const int position = editor_.next(selected);
    if (position == selected)
        return;
    select(position);
    previewEntry(position);
}

void TFormSalvapantallas::ListBoxClick()
{
    const int selected = ListBox->currentRow();
    if (selected >= 0 && selected < editor_.count())
        previewEntry(selected);
}

void TFormSalvapantallas::SpeedButtonSalPanActClick()
{
    editor_.toggle();
    showSwitch();
}
