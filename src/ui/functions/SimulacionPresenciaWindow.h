#pragma once

#include "functions/SimulacionPresenciaController.h"

#include <QDialog>

class GroupAddressField;
class QListWidget;
struct ProjectState;

// The group addresses that the panel uses for presence simulation. Each add or
// remove changes the project at once. One instance lives from start-up to the
// end of the run.
class TFormSimulacionPresencia : public QDialog {
    Q_OBJECT
public:
    explicit TFormSimulacionPresencia(ProjectState& state, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void add();
    void remove();
    void showList();
    void showEntry();

    SimulacionPresenciaController controller_;
    GroupAddressField* address_ = nullptr;
    QListWidget* list_ = nullptr;
};
