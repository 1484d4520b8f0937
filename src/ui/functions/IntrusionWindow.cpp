#include "ui/functions/IntrusionWindow.h"

#include "core/ProjectState.h"
#include "functions/IntrusionWindowNames.h"
#include "i18n/Translation.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RefusedMark.h"
#include "ui/common/RuleOutcomeDisplay.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

IntrusionWindow::IntrusionWindow(ProjectState& state, QWidget* parent) : QDialog(parent), controller_(state)
{
    setObjectName(QLatin1String(IntrusionWindowNames::kWindow));
    setWindowTitle(translate("Intrusión"));
    buildControls();
    for (GroupAddressField* field : fields_)
        field->refillNamesFrom(state);
}

QLineEdit* IntrusionWindow::timeRow(QFormLayout* form, const char* labelName, const char* editName,
                                    const char* unitName, const char* caption, QLabel** label)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(editName));
    edit->setPlaceholderText(QStringLiteral("0-1800"));
    edit->setMaximumWidth(90);
    auto* unit = new QLabel(QStringLiteral("s"), this);
    unit->setObjectName(QLatin1String(unitName));
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(edit);
    row->addWidget(unit);
    row->addStretch(1);
    *label = new QLabel(translate(QString::fromUtf8(caption)), this);
    (*label)->setObjectName(QLatin1String(labelName));
    (*label)->setBuddy(edit);
    form->addRow(*label, row);
    return edit;
}

void IntrusionWindow::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);

    for (int row = 0; row < IntrusionController::kAddressRows; ++row) {
        auto* field =
            new GroupAddressField(IntrusionController::comboName(row), IntrusionController::editName(row), this);
        field->setDefaultCaption(IntrusionController::roleKey(row));
        field->setMinimumWidth(380);
        root->addWidget(field);
        fields_[std::size_t(row)] = field;
        auto store = [this, row, field] { controller_.editAddress(row, field->edit()->text()); };
        connect(field->edit(), &QLineEdit::textEdited, this, guarded(this, store));
        connect(field, &GroupAddressField::nameChosen, this, guarded(this, store));
    }

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(8);
    arming_ = timeRow(form, IntrusionWindowNames::kArmingTimeLabel, IntrusionWindowNames::kArmingTimeEdit,
                      IntrusionWindowNames::kArmingTimeUnit, "Tiempo de armado", &armingLabel_);
    disarming_ =
        timeRow(form, IntrusionWindowNames::kDisarmingTimeLabel, IntrusionWindowNames::kDisarmingTimeEdit,
                IntrusionWindowNames::kDisarmingTimeUnit, "Tiempo de desarmado", &disarmingLabel_);
    root->addLayout(form);

    repeat_ = new QCheckBox(translate("Repetir notificación de activación"), this);
    repeat_->setObjectName(QLatin1String(IntrusionWindowNames::kRepeatCheck));
    root->addWidget(repeat_);

    info_ = new QLabel(this);
    info_->setObjectName(QLatin1String(IntrusionWindowNames::kInfoLabel));
    info_->setWordWrap(true);
    root->addWidget(info_);
    root->addStretch(1);

    auto* buttons = new QDialogButtonBox(this);
    okButton_ = buttons->addButton(translate("Aceptar"), QDialogButtonBox::AcceptRole);
    okButton_->setObjectName(QLatin1String(IntrusionWindowNames::kOkButton));
    okButton_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    root->addWidget(buttons);

    auto limit = [this](QLineEdit* edit, QString (IntrusionController::*edited)(const QString&)) {
        connect(edit, &QLineEdit::textEdited, this, guarded(this, [this, edit, edited](const QString& text) {
                    const QString kept = (controller_.*edited)(text);
                    if (kept != text)
                        edit->setText(kept);
                }));
    };
    limit(arming_, &IntrusionController::editArming);
    limit(disarming_, &IntrusionController::editDisarming);
    connect(repeat_, &QCheckBox::toggled, this, [this](bool on) { controller_.setRepeatNotification(on); });
    connect(okButton_, &QPushButton::clicked, this, guarded(this, [this] { ok(); }));
}

void IntrusionWindow::showTexts()
{
    armingLabel_->setText(translate("Tiempo de armado"));
    disarmingLabel_->setText(translate("Tiempo de desarmado"));
    repeat_->setText(translate("Repetir notificación de activación"));
    info_->setText(translate("Para poder hacer uso de las nuevas características de la alarma de intrusión es "
                             "necesario tener actualizado el firmware de la VORNA/KABRIX K"));
    okButton_->setText(translate("Aceptar"));
}

void IntrusionWindow::setVisible(bool visible)
{
    // The window takes its size from its contents as it is shown, before its
    // show event: the texts of the current language must be in place by then,
    // or a first opening is sized without the information text and cuts it.
    if (visible && !isVisible())
        showTexts();
    QDialog::setVisible(visible);
}

void IntrusionWindow::showEvent(QShowEvent* event)
{
    controller_.show();
    for (int row = 0; row < IntrusionController::kAddressRows; ++row)
        fields_[std::size_t(row)]->setAddressText(controller_.addressText(row));
    arming_->setText(controller_.armingText());
    disarming_->setText(controller_.disarmingText());
    repeat_->setChecked(controller_.repeatNotification());
    clearMarks();
    QDialog::showEvent(event);
    // A window the user made smaller keeps its width; it grows as tall as the
    // wrapped information text needs there.
    if (layout()->hasHeightForWidth())
        if (const int needed = layout()->totalHeightForWidth(width()); height() < needed)
            resize(width(), needed);
    fields_[0]->edit()->setFocus();  // typing starts in an address, not in a caption
}

void IntrusionWindow::clearMarks()
{
    for (GroupAddressField* field : fields_)
        field->setRefused(false);
    markRefused(arming_, false);
    markRefused(disarming_, false);
}

void IntrusionWindow::ok()
{
    const RuleOutcome outcome = controller_.ok();
    clearMarks();
    if (!outcome.refused) {
        accept();
        return;
    }
    showRuleOutcome(this, outcome, kRefusalMessageName, FocusBlamed::Yes);
}
