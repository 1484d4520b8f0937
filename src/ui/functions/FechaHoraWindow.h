#pragma once

#include "functions/FechaHoraController.h"

#include <QDialog>
#include <array>

class GroupAddressField;
class QLabel;
struct ProjectState;

// The group addresses with which the panel exchanges date and time. A valid
// change is held at once; the window has no OK. One instance lives from
// start-up to the end of the run.
class TFormFechaHora : public QDialog {
    Q_OBJECT
public:
    explicit TFormFechaHora(ProjectState& state, QWidget* parent = nullptr);

    // Closing with a refused address names it and asks whether to fix it or to
    // put the stored address back; the window stays open until then.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void editRow(int row);
    void markRow(int row);
    void showTexts();

    FechaHoraController controller_;
    std::array<GroupAddressField*, FechaHoraController::kRows> fields_{};
    QLabel* labelHora_ = nullptr;
    QLabel* labelFecha_ = nullptr;
};
