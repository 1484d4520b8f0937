// The window that asks whether a door-phone project opens as plans or as rooms.

#pragma once

#include <QDialog>

class QLabel;
class QToolButton;
struct ProjectState;

// Asks whether a door-phone project opens as plans or as rooms. The choice
// replaces the rooms flag read from the file; the main window listens to
// modeChosen() and switches to the door-phone kind.
// One instance lives from its first opening to the end of the run.
class SelectPlansRoomsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SelectPlansRoomsWindow(ProjectState& state, QWidget* parent = nullptr);

public slots:
    void choosePlans();
    void chooseRooms();

signals:
    // roomsMode has been set; the main window runs switchToDoorPhone and redraws.
    void modeChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(bool rooms);

    ProjectState& state_;
    QLabel* questionLabel_ = nullptr;
    QToolButton* plansButton_ = nullptr;
    QToolButton* roomsButton_ = nullptr;
};
