// The icon chooser: gives an object or a panel button another stock icon.

#pragma once

#include "editor/PaletteIcon.h"
#include "ui/editor/IconChooserWindowNames.h"

#include <QDialog>
#include <array>
#include <deque>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
struct ProjectState;

// The icon chooser: the six stock categories (one shown at a time, each opened
// by its heading) and the icon the object has now. A click on an icon hands it
// to the caller that the selection mode names and closes the chooser; closing
// it otherwise changes nothing. One instance lives from its first opening to the end of the run.
class IconChooserWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCategoryCount = IconChooserWindowNames::kCategoryCount;
    enum Mode { NoCaller = -1, ForPlanObject = 0, ForPanelElement = 1 };
    // Receives the chosen icon's number and the path of its bitmap file.
    using IconHandler = std::function<void(int iconNumber, const QString& path)>;

    explicit IconChooserWindow(ProjectState& state, QWidget* parent = nullptr);

    // Who receives the next choice: 0 the main window's selected object, 1 the
    // free panel designer's selected button; any other value: nobody.
    void setIconSelectionMode(int mode) { iconSelectionMode_ = mode; }
    int iconSelectionMode() const { return iconSelectionMode_; }
    // The receivers of modes 0 (applyChosenIcon) and 1 (applyElementIcon).
    void setPlanObjectIconHandler(IconHandler handler) { planObjectHandler_ = std::move(handler); }
    void setElementIconHandler(IconHandler handler) { elementHandler_ = std::move(handler); }
    // The icon the caller's object has now.
    void setCurrentIcon(const QImage& picture);

    // Shows category k's panel alone (the headings' clicks).
    void showCategory(int category);
    void hideCategoryPanels();
    // The click on an icon of the chooser.
    void chooseIcon(PaletteIcon& icon);

    // Makes the icon buttons before the window is first shown.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // The icon buttons of every category; once.
    void buildIconButtons();
    void buildCategory(int category);
    QToolButton* makeIconButton(PaletteIcon& icon, QWidget* panel);

    std::deque<PaletteIcon> icons_;  // stable addresses: the buttons refer to them
    int iconSelectionMode_ = NoCaller;
    IconHandler planObjectHandler_;
    IconHandler elementHandler_;
    std::array<QPushButton*, kCategoryCount> categoryHeadings_{};
    std::array<QWidget*, kCategoryCount> categoryPanels_{};
    QLabel* currentCaption_ = nullptr;
    QLabel* currentIcon_ = nullptr;
    QScrollArea* iconScroll_ = nullptr;
};
