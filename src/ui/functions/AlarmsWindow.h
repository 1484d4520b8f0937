// The technical-alarms window: the named group addresses that the panel watches.

#pragma once

#include "functions/AlarmsController.h"
#include "ui/functions/ProjectAddressListWindow.h"

class QLineEdit;
struct ProjectState;

// The technical alarms: named group addresses that the panel watches. Each add
// or remove changes the project at once. One instance lives from its first opening to
// the end of the run.
class AlarmsWindow : public ProjectAddressListWindow {
    Q_OBJECT
public:
    explicit AlarmsWindow(ProjectState& state, QWidget* parent = nullptr);

protected:
    // The alarm's name besides the address: shown, unmarked and focused first.
    void showEntry() override;
    void unmarkOwnFields() override;
    QWidget* firstField() const override;

private:
    AlarmsController controller_;
    QLineEdit* name_ = nullptr;
};
