#include "ui/functions/DateTimeWindow.h"

#include "core/ProjectState.h"
#include "functions/DateTimeWindowNames.h"
#include "i18n/Translation.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/functions/FixOrPutBackBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

DateTimeWindow::DateTimeWindow(ProjectState& state, QWidget* parent) : QDialog(parent), controller_(state)
{
    setObjectName(QLatin1String(DateTimeWindowNames::kWindow));
    setWindowTitle(translate("Date/Time"));
    buildControls();
    for (int row = 0; row < DateTimeController::kRows; ++row)
        fields_[std::size_t(row)]->refillNamesFrom(state);
}

void DateTimeWindow::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);

    auto section = [this, root](const char* name, const char* title) {
        auto* label = new QLabel(translate(QString::fromUtf8(title)), this);
        label->setObjectName(QLatin1String(name));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        root->addWidget(label);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(8);
        grid->setColumnStretch(0, 1);
        root->addLayout(grid);
        return std::pair{label, grid};
    };

    QGridLayout* grid = nullptr;
    for (int row = 0; row < DateTimeController::kRows; ++row) {
        if (row == 0)
            std::tie(timeHeading_, grid) = section(DateTimeWindowNames::kTimeHeading, "Hora");
        else if (row == 2)
            std::tie(dateHeading_, grid) = section(DateTimeWindowNames::kDateHeading, "Fecha");
        auto* field = new GroupAddressField(DateTimeController::comboName(row),
                                            DateTimeController::editName(row), this);
        field->setDefaultCaption(DateTimeController::captionKey(row));
        field->setMinimumWidth(340);
        auto* type = new QLabel(DateTimeController::typeLabel(row), this);
        type->setObjectName(QLatin1String(DateTimeWindowNames::kRowTypes[row]));
        grid->addWidget(field, row % 2, 0);
        grid->addWidget(type, row % 2, 1);
        fields_[std::size_t(row)] = field;

        connect(field->edit(), &QLineEdit::textEdited, this, guarded(this, [this, row] { editRow(row); }));
        connect(field, &GroupAddressField::nameChosen, this, guarded(this, [this, row] { editRow(row); }));
        connect(field->edit(), &QLineEdit::editingFinished, this,
                guarded(this, [this, row] { markRow(row); }));
    }
    root->addStretch(1);
}

void DateTimeWindow::showEvent(QShowEvent* event)
{
    // The fields refilled their names before this runs (children are shown first).
    controller_.show();
    showTexts();
    QDialog::showEvent(event);
    fields_[0]->edit()->setFocus();  // typing starts in an address, not in a caption
}

void DateTimeWindow::showTexts()
{
    for (int row = 0; row < DateTimeController::kRows; ++row) {
        fields_[std::size_t(row)]->setAddressText(controller_.text(row));
        fields_[std::size_t(row)]->setRefused(false);
    }
}

void DateTimeWindow::editRow(int row)
{
    // The field has already applied the keystroke rules to the text.
    GroupAddressField* field = fields_[std::size_t(row)];
    const RuleOutcome outcome = controller_.editText(row, field->edit()->text());
    if (!outcome.refused)
        field->setRefused(false);
}

void DateTimeWindow::markRow(int row)
{
    const RuleOutcome outcome = controller_.editText(row, fields_[std::size_t(row)]->edit()->text());
    fields_[std::size_t(row)]->setRefused(outcome.refused);
}

void DateTimeWindow::done(int result)
{
    const RuleOutcome outcome = controller_.close();
    if (!outcome.refused) {
        QDialog::done(result);
        return;
    }
    for (int row = 0; row < DateTimeController::kRows; ++row)
        if (DateTimeController::editName(row) == outcome.control()) {
            fields_[std::size_t(row)]->setRefused(true);
            fields_[std::size_t(row)]->edit()->setFocus();
        }
    showFixOrPutBack(
        this, outcome.message, [] {},
        [this, result] {
            controller_.putBackStored();
            showTexts();
            QDialog::done(result);
        });
}
