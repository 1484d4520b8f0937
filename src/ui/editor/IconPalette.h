#pragma once

#include "editor/PaletteIcon.h"

#include <QWidget>
#include <array>
#include <deque>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;
struct EditorState;
struct ProjectState;

// The icon palette of the main window: six stock categories of 40 x 40 icons
// and the imported icons, each opened and closed by its heading, one at a time.
// A click on an icon asks the main window to place an object of it.
class IconPalette : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCategoryCount = 7;  // six stock categories and the imported icons
    static constexpr int kImportedCategory = 6;

    IconPalette(ProjectState& state, EditorState& editor, QWidget* parent = nullptr);

    // Opens category k, or closes it when it is open (the heading's click).
    void headingClicked(int category);
    // Closes every category and gives the headings their "+ " captions.
    void collapseIconCategories();
    // Rebuilds the imported-icon pictures from importedIcons.
    void rebuildImportedIcons();
    // Imported icons are offered in plan and door-phone projects only.
    void setImportedIconsAvailable(bool available);
    // Headings in the current language (they keep their open or closed sign).
    void retranslate();
    // The style rules of the headings, set now, and of the icons, set on each
    // category when it is first opened: the hundred icons hidden in closed
    // categories would otherwise each read them at start-up.
    void setLook(const QString& headingRules, const QString& iconRules);

signals:
    // A palette icon was clicked; the icon stays owned by the palette (the
    // placement may fill in its hint, kept for the rest of the run).
    void iconClicked(PaletteIcon* icon);

private:
    void buildStockCategory(int category);
    void setHeadingCaption(int category, bool open);
    QToolButton* makeIconButton(PaletteIcon* icon, const QString& name);

    ProjectState& state_;
    EditorState& editor_;
    QLabel* title_ = nullptr;
    std::array<QPushButton*, kCategoryCount> headings_{};  // IconPaletteNames::kHeadings
    std::array<QWidget*, kCategoryCount> panels_{};        // IconPaletteNames::kPanels
    std::deque<PaletteIcon> stockIcons_;     // stable addresses: buttons refer to them
    std::deque<PaletteIcon> importedIcons_;
    QGridLayout* importedLayout_ = nullptr;
    QButtonGroup* importedGroup_ = nullptr;
    QLabel* importedEmpty_ = nullptr;
    bool importedAvailable_ = true;
    QString iconRules_;
};
