/*
 * Maps each named panel control to one int of the current theme through a static table: control
 * finds the entry, valueSlot picks the colors, alpha or radius vector by kind and bounds-checks
 * the entry, and store writes it. A write that changes the value marks the project modified and
 * runs the entry's refresh, which repaints only on a Lumiq project with a renderer; Dial and
 * Switch are handed back to the caller to repaint. stepTheme moves currentTheme with wrap-around
 * and copies the new theme's background into the first plan.
 */
#include "editor/ThemeEditor.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "core/Theme.h"
#include "core/TypedNumber.h"
#include "editor/PlanRenderer.h"

namespace {

using Kind = ThemeControl::Kind;

}  // namespace

ThemeEditor::ThemeEditor(ProjectState& state, EditorState& editor, PlanRenderer* renderer)
    : state_(state), editor_(editor), renderer_(renderer)
{
}

const std::vector<ThemeControl>& ThemeEditor::controls()
{
    // The swatch names cross over: ShapeIconsLine edits icons_stroke (19) and
    // ShapeIconStroke edits icons_line (0), as the panel's file keys are named.
    static const std::vector<ThemeControl> table{
        {"ShapeIconsLine", Kind::Colour, 19, 1, ThemeRefresh::IconStrip},
        {"ShapeIconsFill", Kind::Colour, 20, 1, ThemeRefresh::IconStrip},
        {"ShapeBase", Kind::Colour, 2, 1, ThemeRefresh::None},
        {"ShapeIconStroke", Kind::Colour, 0, 2, ThemeRefresh::Page},
        {"EditIconStroke", Kind::Alpha, 0, 2, ThemeRefresh::Page},
        {"ShapeIconBG", Kind::Colour, 1, 2, ThemeRefresh::Page},
        {"EditIconBG", Kind::Alpha, 1, 2, ThemeRefresh::Page},
        {"EditIconRadius", Kind::Radius, 0, 2, ThemeRefresh::Page},
        {"ShapePanelInfoBG", Kind::Colour, 3, 3, ThemeRefresh::StatusBar},
        {"EditPanelInfoBG", Kind::Alpha, 3, 3, ThemeRefresh::StatusBar},
        {"ShapePanelInfoText", Kind::Colour, 4, 3, ThemeRefresh::StatusBar},
        {"ShapePanelReguladorBG", Kind::Colour, 5, 4, ThemeRefresh::Dial},
        {"EditSliderBG", Kind::Alpha, 5, 4, ThemeRefresh::Dial},
        {"ShapePanelReguladorArch1_on", Kind::Colour, 6, 4, ThemeRefresh::Dial},
        {"ShapePanelReguladorArch1_off", Kind::Colour, 7, 4, ThemeRefresh::Dial},
        {"ShapePanelReguladorArch2_on", Kind::Colour, 8, 4, ThemeRefresh::Dial},
        {"ShapePanelReguladorArch2_off", Kind::Colour, 9, 4, ThemeRefresh::Dial},
        {"ShapePanelReguladorText_on", Kind::Colour, 10, 4, ThemeRefresh::Dial},
        {"ShapePanelReguladorText_off", Kind::Colour, 11, 4, ThemeRefresh::Dial},
        {"ShapeSwitchBG", Kind::Colour, 12, 5, ThemeRefresh::Switch},
        {"EditSwitchBG", Kind::Alpha, 12, 5, ThemeRefresh::Switch},
        {"ShapeSwitchC1_on", Kind::Colour, 13, 5, ThemeRefresh::Switch},
        {"ShapeSwitchC1_off", Kind::Colour, 14, 5, ThemeRefresh::Switch},
        {"ShapeSwitchC2_on", Kind::Colour, 15, 5, ThemeRefresh::Switch},
        {"ShapeSwitchC2_off", Kind::Colour, 16, 5, ThemeRefresh::Switch},
        {"ShapeSwitchText_on", Kind::Colour, 17, 5, ThemeRefresh::Switch},
        {"ShapeSwitchText_off", Kind::Colour, 18, 5, ThemeRefresh::Switch},
    };
    return table;
}

const ThemeControl* ThemeEditor::control(const QString& name)
{
    // Linear search by objectName; the returned pointer points into the static table and stays
    // valid for the program's life.
    for (const ThemeControl& control : controls())
        if (name == QLatin1String(control.name))
            return &control;
    return nullptr;
}

Theme* ThemeEditor::theme()
{
    // A negative or too-large currentTheme yields null, which readers turn into 0 and writers into
    // no change.
    if (state_.currentTheme < 0 || std::size_t(state_.currentTheme) >= state_.themes.size())
        return nullptr;
    return &state_.themes[std::size_t(state_.currentTheme)];
}

const Theme* ThemeEditor::theme() const
{
    // The const overload reuses the non-const lookup; callers only read through the const pointer
    // it returns.
    return const_cast<ThemeEditor*>(this)->theme();
}

int* ThemeEditor::valueSlot(const ThemeControl& control)
{
    Theme* current = theme();
    if (!current)
        return nullptr;
    std::vector<int>& values = control.kind == Kind::Colour  ? current->colors
                               : control.kind == Kind::Alpha ? current->alpha
                                                             : current->radius;
    // An entry beyond the end of a theme's vector gives null rather than growing the vector.
    if (control.entry < 0 || std::size_t(control.entry) >= values.size())
        return nullptr;
    return &values[std::size_t(control.entry)];
}

int ThemeEditor::colourOf(const QString& name) const
{
    const ThemeControl* found = control(name);
    // Asking for an alpha or radius control here gives 0, as does an unknown name.
    if (!found || found->kind != Kind::Colour)
        return 0;
    const int* slot = const_cast<ThemeEditor*>(this)->valueSlot(*found);
    return slot ? *slot : 0;
}

int ThemeEditor::numberOf(const QString& name) const
{
    const ThemeControl* found = control(name);
    if (!found || found->kind == Kind::Colour)
        return 0;
    const int* slot = const_cast<ThemeEditor*>(this)->valueSlot(*found);
    return slot ? *slot : 0;
}

ThemeRefresh ThemeEditor::store(const ThemeControl& control, int value)
{
    int* slot = valueSlot(control);
    // An equal value returns None without marking the project modified or repainting.
    if (!slot || *slot == value)
        return ThemeRefresh::None;
    *slot = value;
    state_.markModified();
    refresh(control.refresh);
    return control.refresh;
}

ThemeRefresh ThemeEditor::setColour(const QString& name, int colour)
{
    const ThemeControl* found = control(name);
    if (!found || found->kind != Kind::Colour)
        return ThemeRefresh::None;
    // Only the low 24 bits are kept, so any higher bits are dropped before the comparison with the
    // stored value.
    return store(*found, colour & 0xFFFFFF);
}

ThemeRefresh ThemeEditor::setNumberText(const QString& name, const QString& text)
{
    const ThemeControl* found = control(name);
    if (!found || found->kind == Kind::Colour)
        return ThemeRefresh::None;
    // The bound follows the control's kind: kMaxAlpha for alpha edits, kMaxRadius for the radius
    // edit.
    const int bound = found->kind == Kind::Alpha ? Theme::kMaxAlpha : Theme::kMaxRadius;
    return store(*found, readBounded(text, bound));
}

int ThemeEditor::readBounded(const QString& text, int bound)
{
    // Examples with bound 255: "300" stores 255, "-4" and "abc" store 0, "12" stores 12.
    const std::optional<int> value = TypedNumber::wholeNumber(text);
    if (!value || *value < 0)
        return 0;
    return *value > bound ? bound : *value;
}

QString ThemeEditor::titleKey() const
{
    // A currentTheme outside 0..kThemeCount-1 is titled as theme 0; currentTheme 1 gives
    // "Personalizado 2".
    const int index = state_.currentTheme >= 0 && state_.currentTheme < kThemeCount ? state_.currentTheme : 0;
    return QStringLiteral("Personalizado %1").arg(index + 1);
}

void ThemeEditor::stepTheme(int direction)
{
    const int count = int(state_.themes.size());
    if (count == 0)
        return;
    // Any negative direction steps back, zero or positive steps forward. With three themes, 2
    // forward wraps to 0 and 0 back wraps to 2.
    int next = state_.currentTheme + (direction < 0 ? -1 : 1);
    if (next >= count)
        next = 0;
    if (next < 0)
        next = count - 1;
    state_.currentTheme = next;

    // The four pages share the first page's background, the theme's own.
    const QString& background = state_.themes[std::size_t(next)].background;
    // Only a different path is written, so stepping between themes that share a background leaves
    // the project unmodified; the theme change alone never marks it.
    if (!state_.planImagePaths.empty() && state_.planImagePaths[0] != background) {
        state_.planImagePaths[0] = background;
        state_.markModified();
    }
    // Without a renderer the state still changes, but nothing is repainted.
    if (!renderer_)
        return;
    renderer_->showCurrentPlan();
    renderer_->loadIconStrip();  // recolours the keys and repaints the page with the status bar
}

void ThemeEditor::refresh(ThemeRefresh what)
{
    // Repaints only on a Lumiq project; elsewhere the stored value changes without any redraw.
    if (!renderer_ || state_.lumiqProject != 1)
        return;
    switch (what) {
    case ThemeRefresh::IconStrip:
        renderer_->loadIconStrip();
        break;
    case ThemeRefresh::Page:
        // Each key restores its area from the clean page before it is drawn, so
        // a change never blends over the previous drawing.
        renderer_->redrawPlan();
        break;
    case ThemeRefresh::StatusBar:
        renderer_->lumiq().drawStatusBarPreview();  // restores its strip from the clean page too
        break;
    case ThemeRefresh::None:
    // Dial and Switch previews belong to the window, which learns of them from store's return
    // value.
    case ThemeRefresh::Dial:
    case ThemeRefresh::Switch:
        break;
    }
}
