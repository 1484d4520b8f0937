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
// One instance lives from start-up to the end of the run.
class TFormSelectProject : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelectProject(ProjectState& state, QWidget* parent = nullptr);

    // Begins drawing the window's pictures aside (KindPictures), before it is made.
    static void preparePictures();

    QLabel* LabelTypeProject = nullptr;
    QToolButton* Image2 = nullptr;  // Lumiq
    QToolButton* Image3 = nullptr;  // plan panel
    QToolButton* Image4 = nullptr;  // door-phone: reveals the two buttons below
    QPushButton* SelectPlansProject = nullptr;
    QPushButton* SelectRoomsProject = nullptr;
    QLabel* l_show_advice = nullptr;
    QCheckBox* cb_show_advice = nullptr;

public slots:
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void SelectPlansProjectClick();
    void SelectRoomsProjectClick();

signals:
    void lumiqKindChosen();      // Botonera1Click
    void planKindChosen();       // Ulka1Click
    void doorPhoneKindChosen();  // YatuClick, after roomsMode was set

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
    QWidget* doorPhoneChoice_ = nullptr;  // holds the two door-phone buttons
    QStackedWidget* doorPhoneCard_ = nullptr;  // the door-phone picture or, in its place, the two buttons
};
