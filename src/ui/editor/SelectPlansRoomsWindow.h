#pragma once

#include <QDialog>

class QLabel;
class QToolButton;
struct ProjectState;

// Asks whether a door-phone project opens as plans or as rooms. The choice
// replaces the rooms flag read from the file; the main window listens to
// modeChosen() and switches to the door-phone kind.
// One instance lives from start-up to the end of the run.
class TSelectPlansRoomsForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectPlansRoomsForm(ProjectState& state, QWidget* parent = nullptr);

    // Begins drawing the window's pictures aside (KindPictures), before it is made.
    static void preparePictures();

    QLabel* SelectPlanRoomLabel = nullptr;
    QToolButton* SelectPlansButton = nullptr;
    QToolButton* SelectRoomsButton = nullptr;

public slots:
    void SelectPlansButtonClick();
    void SelectRoomsButtonClick();

signals:
    // roomsMode has been set; the main window runs YatuClick and redraws.
    void modeChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(bool rooms);

    ProjectState& state_;
};
