// The individual-address window: sets the panel's own KNX address.

#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
struct ProjectState;

// The panel's KNX individual address (area.line.device). The edit refuses
// characters that cannot make an address while the user types; closing the
// window stores a complete address and keeps the old one otherwise, saying so.
// One instance lives from its first opening to the end of the run.
class IndividualAddressWindow : public QDialog {
    Q_OBJECT
public:
    explicit IndividualAddressWindow(ProjectState& state, QWidget* parent = nullptr);

    // Keeps what the user types a possible address (see IndividualAddressFilter).
    void filterTyping();
    // The value the edit holds (the parsed address of its text; -2 while a part is empty).
    int editValue() const { return editValue_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ProjectState& state_;
    QLabel* promptLabel_ = nullptr;
    QLineEdit* addressEdit_ = nullptr;
    int editValue_ = 0;
};
