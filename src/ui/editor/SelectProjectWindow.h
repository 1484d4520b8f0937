// The project-kind window that New shows: Lumiq, plan panel or door-phone.

#pragma once

#include <QDialog>

class QStackedWidget;

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
struct ProjectState;

// The project-kind dialog that New shows: Lumiq, plan panel (Vorna, Ulka,
// Kabrix) or door-phone (Yatu) by plans or by rooms. The main window listens
// to the three signals and switches the kind; the dialog then closes. Closing
// it, for any reason, stores the start-up advice setting in "config.ini".
// One instance lives from its first opening to the end of the run.
class SelectProjectWindow : public QDialog {
    Q_OBJECT
public:
    explicit SelectProjectWindow(ProjectState& state, QWidget* parent = nullptr);

    // Begins drawing the window's pictures aside (KindPictures), before it is made.
    static void preparePictures();

public slots:
    // The kinds' pictures: Lumiq and plan panel choose at once; door-phone
    // shows its two ways (plans or rooms) in place of its picture.
    void chooseLumiq();
    void choosePlanPanel();
    void showDoorPhoneChoice();
    void chooseDoorPhonePlans();
    void chooseDoorPhoneRooms();

signals:
    void lumiqKindChosen();      // switchToLumiq
    void planKindChosen();       // switchToPlanPanel
    void doorPhoneKindChosen();  // switchToDoorPhone, after roomsMode was set

public:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildKindCard(QToolButton* picture, QWidget* below);
    void hideDoorPhoneChoice();
    void chooseDoorPhone(bool rooms);

    ProjectState& state_;
    QLabel* headingLabel_ = nullptr;
    QToolButton* lumiqButton_ = nullptr;
    QToolButton* planPanelButton_ = nullptr;
    QToolButton* doorPhoneButton_ = nullptr;  // reveals the two buttons below
    QPushButton* doorPhonePlansButton_ = nullptr;
    QPushButton* doorPhoneRoomsButton_ = nullptr;
    QLabel* adviceCaption_ = nullptr;
    QCheckBox* adviceCheck_ = nullptr;
    QWidget* doorPhoneChoice_ = nullptr;  // holds the two door-phone buttons
    QStackedWidget* doorPhoneCard_ = nullptr;  // the door-phone picture or, in its place, the two buttons
};
