/*
 * Edits the panel's own individual address, which lives only in ProjectState. Each showing loads
 * the stored address into the edit and into editValue_. Each keystroke goes through
 * IndividualAddressFilter, which returns the text, caret and value to keep. Every way of closing
 * passes through done, which either stores a complete address or warns and keeps the old one.
 */
#include "ui/editor/IndividualAddressWindow.h"

#include "core/KnxAddress.h"
#include "core/ProjectState.h"
#include "editor/IndividualAddressFilter.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/editor/IndividualAddressWindowNames.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

IndividualAddressWindow::IndividualAddressWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QLatin1String(IndividualAddressWindowNames::kWindow));
    setWindowTitle(translate("Dir. individual"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);
    promptLabel_ = new QLabel(translate("Introduzca la dirección individual del dispositivo"), this);
    promptLabel_->setObjectName(QLatin1String(IndividualAddressWindowNames::kPrompt));
    promptLabel_->setWordWrap(true);
    root->addWidget(promptLabel_);
    addressEdit_ = new QLineEdit(this);
    addressEdit_->setObjectName(QLatin1String(IndividualAddressWindowNames::kAddressEdit));
    addressEdit_->setPlaceholderText(QStringLiteral("0.0.254"));
    root->addWidget(addressEdit_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QLatin1String(IndividualAddressWindowNames::kButtons));
    buttons->button(QDialogButtonBox::Ok)
        ->setObjectName(QLatin1String(IndividualAddressWindowNames::kOkButton));
    root->addWidget(buttons);
    root->addStretch(1);

    // Only textEdited is followed, so text the code sets itself never reaches the filter.
    connect(addressEdit_, &QLineEdit::textEdited, this, guarded(this, [this] { filterTyping(); }));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    setMinimumWidth(360);
}

void IndividualAddressWindow::showEvent(QShowEvent* event)
{
    {
        const QSignalBlocker blocker(addressEdit_);
        // Each showing starts from the stored address and drops any text left from the last
        // closing.
        addressEdit_->setText(formatPhysicalAddress(state_.deviceIndividualAddress));
    }
    // The filter gets this value with the first keystroke, so it must match the text just shown
    // rather than the previous showing's value.
    editValue_ = state_.deviceIndividualAddress;
    if (auto* ok = findChild<QPushButton*>(QLatin1String(IndividualAddressWindowNames::kOkButton)))
        ok->setText(translate("Aceptar"));
    QDialog::showEvent(event);
}

void IndividualAddressWindow::filterTyping()
{
    const IndividualAddressFilter::State state =
        IndividualAddressFilter::check(addressEdit_->text(), addressEdit_->cursorPosition(), editValue_);
    editValue_ = state.value;
    // The text is rewritten only when the filter changed it. setText puts the caret at the end, so
    // the filter's caret is set next in every case.
    if (state.text != addressEdit_->text()) {
        const QSignalBlocker blocker(addressEdit_);
        addressEdit_->setText(state.text);
    }
    addressEdit_->setCursorPosition(state.caret);
}

void IndividualAddressWindow::done(int result)
{
    // accept, reject and the window's close button all end here, so every way out either stores
    // the text or refuses it.
    const std::optional<int> value = IndividualAddressFilter::valueOnClose(addressEdit_->text());
    if (value) {
        // An unchanged address does not mark the project modified.
        if (*value != state_.deviceIndividualAddress) {
            state_.deviceIndividualAddress = *value;
            state_.markModified();
        }
    } else {
        // An incomplete text must not become the panel's address.
        showMessage(parentWidget() ? parentWidget() : this, QMessageBox::Warning,
                    translate("La dirección individual «%1» no es válida; se mantiene %2")
                        .arg(addressEdit_->text(), formatPhysicalAddress(state_.deviceIndividualAddress)),
                    IndividualAddressWindowNames::kKeptAddressMessage);
    }
    QDialog::done(result);
}
