#include "ui/editor/BorrarIconoWindow.h"

#include "core/ProjectState.h"
#include "core/TransparentColour.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/editor/ButtonPicture.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kBoxSize = 65;

QLabel* makeBox(const char* name, QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(kBoxSize, kBoxSize);
    box->setScaledContents(true);
    box->setFrameShape(QFrame::Box);
    return box;
}

}  // namespace

TFormBorrarIcono::TFormBorrarIcono(ProjectState& state, QWidget* parent) : QDialog(parent), removal_(state)
{
    setObjectName(QStringLiteral("BorrarIconoWindow"));
    setWindowTitle(translate("Borrar icono"));
    buildControls();
}

void TFormBorrarIcono::buildControls()
{
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(16);

    auto* pictures = new QGridLayout;
    pictures->setHorizontalSpacing(8);
    pictures->setVerticalSpacing(8);
    Label1 = new QLabel(QStringLiteral("on >"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    LabelConfiguracion = new QLabel(QStringLiteral("off >"), this);
    LabelConfiguracion->setObjectName(QStringLiteral("LabelConfiguracion"));
    ImageOn = makeBox("ImageOn", this);
    ImageOff = makeBox("ImageOff", this);
    pictures->addWidget(Label1, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    pictures->addWidget(ImageOn, 0, 1);
    pictures->addWidget(LabelConfiguracion, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    pictures->addWidget(ImageOff, 1, 1);
    root->addLayout(pictures);

    auto* choice = new QVBoxLayout;
    choice->setSpacing(8);
    LabelTipo = new QLabel(translate("Seleccionar"), this);
    LabelTipo->setObjectName(QStringLiteral("LabelTipo"));
    ComboBoxBorrar = new QComboBox(this);
    ComboBoxBorrar->setObjectName(QStringLiteral("ComboBoxBorrar"));
    ComboBoxBorrar->setMinimumWidth(144);
    ButtonBorrar = new QPushButton(this);
    ButtonBorrar->setObjectName(QStringLiteral("ButtonBorrar"));
    ButtonBorrar->setIconSize(QSize(144, 35));
    ButtonBorrar->setFlat(true);
    ButtonBorrar->setCursor(Qt::PointingHandCursor);
    choice->addStretch(1);
    choice->addWidget(LabelTipo);
    choice->addWidget(ComboBoxBorrar);
    choice->addWidget(ButtonBorrar);
    choice->addStretch(1);
    root->addLayout(choice, 1);

    connect(ComboBoxBorrar, &QComboBox::currentIndexChanged, this,
            guarded(this, [this](int index) { ComboBoxBorrarChange(index); }));
    connect(ButtonBorrar, &QPushButton::clicked, this, guarded(this, [this] { ButtonBorrarClick(); }));
    setMinimumWidth(377);
}

void TFormBorrarIcono::showEvent(QShowEvent* event)
{
    LabelTipo->setText(translate("Seleccionar"));
    ButtonBorrar->setToolTip(translate("Borrar"));
    ButtonBorrar->setAccessibleName(translate("Borrar"));
    makeButtonPictureTransparent(ButtonBorrar);
    // Without its picture the button still says what it does.
    ButtonBorrar->setText(ButtonBorrar->icon().isNull() ? translate("Borrar") : QString());
    listPairs();
    QDialog::showEvent(event);
}

void TFormBorrarIcono::listPairs()
{
    {
        const QSignalBlocker blocker(ComboBoxBorrar);
        ComboBoxBorrar->clear();
        ComboBoxBorrar->addItems(removal_.pairNames());
        ComboBoxBorrar->setCurrentIndex(ComboBoxBorrar->count() > 0 ? 0 : -1);
    }
    showPair(ComboBoxBorrar->currentIndex());
}

void TFormBorrarIcono::showPair(int pair)
{
    // A picture that cannot be read (or the missing half of a pair) shows an
    // empty box; the others as the palette shows them, their transparent colour left out.
    const auto show = [](QLabel* box, const QImage& picture) {
        box->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(TransparentColour::leftOut(picture)));
    };
    show(ImageOff, pair >= 0 ? removal_.offPicture(pair) : QImage());
    show(ImageOn, pair >= 0 ? removal_.onPicture(pair) : QImage());
}

void TFormBorrarIcono::ComboBoxBorrarChange(int index)
{
    showPair(index);
}

void TFormBorrarIcono::ButtonBorrarClick()
{
    if (ComboBoxBorrar->count() == 0)
        return;
    const RuleOutcome outcome = removal_.remove(ComboBoxBorrar->currentIndex());
    if (outcome.refused) {
        showRuleOutcome(this, outcome, "BorrarIconoMessage");
        return;
    }
    listPairs();
    emit pairRemoved();
}
