// The screen-saver window: the panel's slide-show pictures and its switch.

#pragma once

#include "editor/ScreenSaverEditor.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QToolButton;
class UserAsker;
struct ProjectState;

// The screen-saver editor: the panel's slide-show pictures, a preview of the
// selected one, and the screen saver's switch. One instance lives from
// its first opening to the end of the run.
class ScreenSaverWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPreviewWidth = 537;
    static constexpr int kPreviewHeight = 377;

    explicit ScreenSaverWindow(ProjectState& state, QWidget* parent = nullptr);

    // Where the file choices are asked (the main window's asker, looked up at each choice).
    void setAskerSource(std::function<UserAsker*()> source) { askerSource_ = std::move(source); }

    // The buttons under the list: step to the previous or next picture, add one, remove the selected one.
    void selectPrevious();
    void selectNext();
    void addPicture();
    void removeSelected();
    // A click in the list previews the picture clicked.
    void previewSelected();
    // The switch button: the screen saver on or off.
    void toggleScreenSaver();
    // Empties the list and fills it from the project's pictures.
    void refreshScreenSaverList();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void showSwitch();
    void select(int position);
    void previewEntry(int position);

    ScreenSaverEditor editor_;
    std::function<UserAsker*()> askerSource_;
    QListWidget* pictureList_ = nullptr;
    QLabel* preview_ = nullptr;
    QToolButton* previousButton_ = nullptr;
    QToolButton* nextButton_ = nullptr;
    QToolButton* addButton_ = nullptr;
    QToolButton* removeButton_ = nullptr;
    QToolButton* switchButton_ = nullptr;
};
