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
// start-up to the end of the run.
class TFormSalvapantallas : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPreviewWidth = 537;
    static constexpr int kPreviewHeight = 377;

    explicit TFormSalvapantallas(ProjectState& state, QWidget* parent = nullptr);

    // Where the file choices are asked (the main window's asker, looked up at each choice).
    void setAskerSource(std::function<UserAsker*()> source) { askerSource_ = std::move(source); }

    void SpeedButton1Click();  // previous
    void SpeedButton2Click();  // next
    void SpeedButton3Click();  // add
    void SpeedButton4Click();  // remove
    void ListBoxClick();
    void SpeedButtonSalPanActClick();
    // Empties the list and fills it from the project's pictures.
    void refreshScreenSaverList();

    QListWidget* ListBox = nullptr;
    QLabel* ImagePreview = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButtonSalPanAct = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void showSwitch();
    void select(int position);
    void previewEntry(int position);

    ScreenSaverEditor editor_;
    std::function<UserAsker*()> askerSource_;
};
