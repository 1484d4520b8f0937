#include "ui/common/RuleOutcomeDisplay.h"

#include "ui/common/GuardedHandler.h"
#include "ui/common/RefusedMark.h"

#include <QMessageBox>
#include <QWidget>

void showRuleOutcome(QWidget* window, const RuleOutcome& outcome, const char* boxName, FocusBlamed focus)
{
    QWidget* first = nullptr;
    for (const QString& name : outcome.controls) {
        if (QWidget* control = window->findChild<QWidget*>(name)) {
            markRefused(control, true);
            if (!first)
                first = control;
        }
    }
    // The control has the focus before the box shows, so it keeps it when the box closes.
    if (first && focus == FocusBlamed::Yes)
        first->setFocus(Qt::OtherFocusReason);
    if (!outcome.message.isEmpty())
        showMessage(window, QMessageBox::Warning, outcome.message, boxName);
}
