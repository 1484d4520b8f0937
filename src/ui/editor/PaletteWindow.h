// The colour-theme window: edits the three colour themes of a Lumiq project.

#pragma once

#include "core/EditorState.h"
#include "editor/ThemeControl.h"
#include "editor/ThemeSectionLayout.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class PlanRenderer;
class QLabel;
class QLineEdit;
class QToolButton;
class ThemeEditor;
class ThemeSwatch;
struct ProjectState;

// The colour-theme editor of Lumiq projects: steps through the three themes
// and edits the current one's colours, opacities and key-frame radius. Every
// change goes into the project at once and shows on the page or on the two
// previews; the rules are ThemeEditor's. Not modal, above the main window.
class PaletteWindow : public QDialog {
    Q_OBJECT
public:
    // Opens the colour dialog preset to a colour; nullopt when cancelled.
    using ColourChooser = std::function<std::optional<QColor>(QWidget* parent, const QColor& initial)>;

    explicit PaletteWindow(ProjectState& state, QWidget* parent = nullptr);
    ~PaletteWindow() override;

    // Paints on the main window's page through `renderer`; `canvasChanged` shows the new canvas.
    void attach(EditorState& editor, PlanRenderer* renderer, std::function<void()> canvasChanged);
    // Tests choose colours without a dialog.
    void setColourChooser(ColourChooser chooser) { chooseColour_ = std::move(chooser); }
    // The main window places the editor beside this button when it shows it.
    void setAnchor(QWidget* button) { anchor_ = button; }

    // The project changed (New, Open, a kind change, a theme import): show its
    // theme again, or hide when it is no longer a Lumiq project.
    void followProject();

    ThemeEditor& themeEditor() { return *editor_; }
    const ThemeSectionLayout& sectionLayout() const { return layout_; }

public slots:
    // Every section closed; the language pass runs it after a change of language.
    void collapsePaletteSections();
    // Every swatch, edit and the title from the current theme.
    void showThemeValues();
    void drawSliderPreview();
    void drawSwitchPreview();
    // The arrows beside the title: the next or previous theme becomes the current one.
    void showNextTheme();
    void showPreviousTheme();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildSection(int section);
    QWidget* swatchRow(std::initializer_list<const char*> swatches, const char* alphaEdit = nullptr);
    QLineEdit* numberEdit(const char* name);
    void headerClicked(int section);
    void applyLayout();
    void swatchPressed(ThemeSwatch* swatch);
    void numberEdited(QLineEdit* edit);
    void afterChange(ThemeRefresh refresh);
    void placeBesideAnchor();

    ProjectState& state_;
    EditorState ownEditor_;  // until the main window attaches its own
    std::unique_ptr<ThemeEditor> editor_;
    std::function<void()> canvasChanged_;
    ColourChooser chooseColour_;
    QWidget* anchor_ = nullptr;
    ThemeSectionLayout layout_;

    QToolButton* previousThemeButton_ = nullptr;
    QToolButton* nextThemeButton_ = nullptr;
    QLabel* themeTitle_ = nullptr;
    std::array<QLabel*, ThemeSectionLayout::kSectionCount> headers_{};
    std::array<QWidget*, ThemeSectionLayout::kSectionCount> panels_{};
    QLabel* sliderPreview_ = nullptr;
    QLabel* switchPreview_ = nullptr;
};
