// The bus-filter window: the group addresses that the panel filters on the bus.

#pragma once

#include "functions/BusFilterController.h"

#include <QDialog>

class GroupAddressField;
class QPlainTextEdit;
struct ProjectState;

// The group addresses that the panel filters on the bus, one a line. An add
// stores its line at once; lines typed into the list by hand are checked and
// stored when the window closes. One instance lives from its first opening to the end
// of the run.
class BusFilterWindow : public QDialog {
    Q_OBJECT
public:
    explicit BusFilterWindow(ProjectState& state, QWidget* parent = nullptr);

    // Closing with a line that is not an address names it and asks whether to
    // fix it or to put the stored lines back; the window stays open until then.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void add();
    void showMemo();

    BusFilterController controller_;
    GroupAddressField* address_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};
