#include "ui/editor/DirFisicaUlka.h"

#include "core/Global.h"
#include "core/ProjectState.h"
#include "editor/IndividualAddressFilter.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TFormDirFisicaUlka::TFormDirFisicaUlka(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("DirFisicaUlka"));
    setWindowTitle(translate("Dir. individual"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);
    LabelNombre = new QLabel(translate("Introduzca la dirección individual del dispositivo"), this);
    LabelNombre->setObjectName(QStringLiteral("LabelNombre"));
    LabelNombre->setWordWrap(true);
    root->addWidget(LabelNombre);
    LabeledEdit1 = new QLineEdit(this);
    LabeledEdit1->setObjectName(QStringLiteral("LabeledEdit1"));
    LabeledEdit1->setPlaceholderText(QStringLiteral("0.0.254"));
    root->addWidget(LabeledEdit1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("ButtonsDirFisica"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOk"));
    root->addWidget(buttons);
    root->addStretch(1);

    connect(LabeledEdit1, &QLineEdit::textEdited, this, guarded(this, [this] { LabeledEdit1Change(); }));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    setMinimumWidth(360);
}

void TFormDirFisicaUlka::showEvent(QShowEvent* event)
{
    {
        const QSignalBlocker blocker(LabeledEdit1);
        LabeledEdit1->setText(formatPhysicalAddress(state_.deviceIndividualAddress));
    }
    editValue_ = state_.deviceIndividualAddress;
    if (auto* ok = findChild<QPushButton*>(QStringLiteral("ButtonOk")))
        ok->setText(translate("Aceptar"));
    QDialog::showEvent(event);
}

void TFormDirFisicaUlka::LabeledEdit1Change()
{
    const IndividualAddressFilter::State state =
        IndividualAddressFilter::check(LabeledEdit1->text(), LabeledEdit1->cursorPosition(), editValue_);
    editValue_ = state.value;
    if (state.text != LabeledEdit1->text()) {
        const QSignalBlocker blocker(LabeledEdit1);
        LabeledEdit1->setText(state.text);
    }
    LabeledEdit1->setCursorPosition(state.caret);
}

void TFormDirFisicaUlka::done(int result)
{
    const std::optional<int> value = IndividualAddressFilter::valueOnClose(LabeledEdit1->text());
    if (value) {
        if (*value != state_.deviceIndividualAddress) {
            state_.deviceIndividualAddress = *value;
            state_.markModified();
        }
    } else {
        // An incomplete text must not become the panel's address.
        showMessage(parentWidget() ? parentWidget() : this, QMessageBox::Warning,
                    translate("La dirección individual «%1» no es válida; se mantiene %2")
                        .arg(LabeledEdit1->text(), formatPhysicalAddress(state_.deviceIndividualAddress)),
                    kKeptAddressMessageName);
    }
    QDialog::done(result);
}
