/*
 * A non-modal dialog for editing the project's theme colours and numbers through a ThemeEditor. A
 * title row steps between themes, and five sections sit below it, each a clickable header over a
 * panel; ThemeSectionLayout decides which one section is open. Colour swatches open a colour
 * chooser and number edits send their text to the editor. The ThemeRefresh that comes back decides
 * whether the dial or switch preview is redrawn or canvasChanged_ is called. attach swaps in an
 * editor bound to the main EditorState and renderer, and each show collapses the sections, refills
 * the values and places the window.
 */
#include "ui/editor/PaletteWindow.h"

#include "core/ProjectState.h"
#include "core/Theme.h"
#include "editor/ModelColor.h"
#include "editor/ThemeEditor.h"
#include "editor/ThemePreviews.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/editor/PaletteWindowNames.h"
#include "ui/editor/ThemeSwatch.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each section's caption, translated into its header.
constexpr const char* kSectionCaptions[ThemeSectionLayout::kSectionCount] = {
    "Iconos", "Marco iconos", "Panel inferior", "Regulador", "Botón"};

// Translates the UTF-8 caption and gives the label its objectName, so the row caption can be found
// by name.
QLabel* rowLabel(const char* name, const char* text)
{
    auto* label = new QLabel(translate(QString::fromUtf8(text)));
    label->setObjectName(QLatin1String(name));
    return label;
}

// Default for chooseColour_: QColorDialog returns an invalid colour when cancelled, which becomes
// nullopt so callers can tell a cancel from a chosen colour.
std::optional<QColor> dialogColour(QWidget* parent, const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

}  // namespace

// Until attach is called, the editor works on ownEditor_ and has no renderer; the controls must
// exist before collapsePaletteSections sets their texts and visibility.
PaletteWindow::PaletteWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent),
      state_(state),
      editor_(std::make_unique<ThemeEditor>(state, ownEditor_, nullptr)),
      chooseColour_(dialogColour)
{
    setObjectName(QLatin1String(PaletteWindowNames::kWindow));
    setWindowTitle(QStringLiteral("Palette"));
    setModal(false);
    buildControls();
    collapsePaletteSections();
}

PaletteWindow::~PaletteWindow() = default;

// Replaces the editor, so later edits act on the given EditorState and renderer. canvasChanged
// runs after changes the editor reports for the icon strip, page or status bar, and after every
// theme step.
void PaletteWindow::attach(EditorState& editor, PlanRenderer* renderer, std::function<void()> canvasChanged)
{
    editor_ = std::make_unique<ThemeEditor>(state_, editor, renderer);
    canvasChanged_ = std::move(canvasChanged);
}

// Sections are numbered from 1, and headers_ and panels_ are indexed by section - 1. Each header
// gets this dialog as its event filter, so releasing the mouse on it toggles its section.
void PaletteWindow::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(8);
    // The window follows its open section: it grows and shrinks with it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* titleRow = new QHBoxLayout;
    previousThemeButton_ = new QToolButton(this);
    previousThemeButton_->setObjectName(QLatin1String(PaletteWindowNames::kPreviousThemeButton));
    previousThemeButton_->setArrowType(Qt::LeftArrow);
    nextThemeButton_ = new QToolButton(this);
    nextThemeButton_->setObjectName(QLatin1String(PaletteWindowNames::kNextThemeButton));
    nextThemeButton_->setArrowType(Qt::RightArrow);
    themeTitle_ = new QLabel(this);
    themeTitle_->setObjectName(QLatin1String(PaletteWindowNames::kThemeTitle));
    themeTitle_->setAlignment(Qt::AlignCenter);
    themeTitle_->setMinimumWidth(160);
    titleRow->addWidget(previousThemeButton_);
    titleRow->addWidget(themeTitle_, 1);
    titleRow->addWidget(nextThemeButton_);
    outer->addLayout(titleRow);
    connect(previousThemeButton_, &QToolButton::clicked, this,
            guarded(this, [this] { showPreviousTheme(); }));
    connect(nextThemeButton_, &QToolButton::clicked, this, guarded(this, [this] { showNextTheme(); }));

    // For example, section 4, the slider, is stored at index 3 of both arrays.
    for (int section = 1; section <= ThemeSectionLayout::kSectionCount; ++section) {
        auto* header = new QLabel(this);
        header->setObjectName(QLatin1String(PaletteWindowNames::kSectionHeaders[section - 1]));
        header->setCursor(Qt::PointingHandCursor);
        header->installEventFilter(this);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        headers_[std::size_t(section - 1)] = header;
        outer->addWidget(header);

        QWidget* panel = buildSection(section);
        panel->setObjectName(QLatin1String(PaletteWindowNames::kSectionPanels[section - 1]));
        panels_[std::size_t(section - 1)] = panel;
        outer->addWidget(panel);
    }
    outer->addStretch(1);
}

// The edit's objectName is also the editor's key for the number. textEdited fires only on user
// typing, not on setText, so refilling the edits never stores anything.
QLineEdit* PaletteWindow::numberEdit(const char* name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(56);
    connect(edit, &QLineEdit::textEdited, this, guarded(this, [this, edit] { numberEdited(edit); }));
    // Once the user leaves the edit it shows what was stored.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
        edit->setText(QString::number(editor_->numberOf(edit->objectName())));
    });
    return edit;
}

// Each swatch is named after its theme control and reports presses to swatchPressed. The optional
// alpha edit follows the swatches, and the stretch keeps the row left-aligned.
QWidget* PaletteWindow::swatchRow(std::initializer_list<const char*> swatches, const char* alphaEdit)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (const char* name : swatches) {
        auto* swatch = new ThemeSwatch(QLatin1String(name), row);
        connect(swatch, &ThemeSwatch::pressed, this, guarded(this, [this, swatch] { swatchPressed(swatch); }));
        layout->addWidget(swatch);
    }
    if (alphaEdit) {
        layout->addWidget(new QLabel(QStringLiteral("alpha"), row));
        layout->addWidget(numberEdit(alphaEdit));
    }
    layout->addStretch(1);
    return row;
}

// Builds the form for one 1-based section. Sections 4 and 5 also create sliderPreview_ and
// switchPreview_. buildControls builds every section, so both previews exist before any drawing.
// Any other number gives an empty panel.
QWidget* PaletteWindow::buildSection(int section)
{
    auto* panel = new QWidget(this);
    auto* form = new QFormLayout(panel);
    form->setContentsMargins(12, 0, 0, 0);
    form->setSpacing(8);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    switch (section) {
    case 1: {
        form->addRow(rowLabel(PaletteWindowNames::kIconBorderCaption, "Borde"), swatchRow({"ShapeIconsLine"}));
        form->addRow(rowLabel(PaletteWindowNames::kIconFillCaption, "Relleno"), swatchRow({"ShapeIconsFill"}));
        QWidget* base = swatchRow({"ShapeBase"});
        auto* hint = new QLabel(QStringLiteral("(?)"), base);
        hint->setObjectName(QLatin1String(PaletteWindowNames::kBaseHint));
        hint->setToolTip(translate("Color para textos, iconos de menú, botones, etc.\n Se recomienda un color que "
                                   "contraste con la imagen de fondo"));
        // The row's layout holds the swatch at index 0 and the stretch after it, so the hint lands
        // between them.
        static_cast<QHBoxLayout*>(base->layout())->insertWidget(1, hint);
        form->addRow(rowLabel(PaletteWindowNames::kBaseCaption, "Principal"), base);
        break;
    }
    case 2: {
        form->addRow(rowLabel(PaletteWindowNames::kFrameBorderCaption, "Borde"), swatchRow({"ShapeIconStroke"}, "EditIconStroke"));
        form->addRow(rowLabel(PaletteWindowNames::kFrameFillCaption, "Relleno"), swatchRow({"ShapeIconBG"}, "EditIconBG"));
        auto* radius = new QWidget(panel);
        auto* radiusLayout = new QHBoxLayout(radius);
        radiusLayout->setContentsMargins(0, 0, 0, 0);
        radiusLayout->addWidget(numberEdit("EditIconRadius"));
        radiusLayout->addWidget(new QLabel(QStringLiteral("px"), radius));
        radiusLayout->addStretch(1);
        form->addRow(rowLabel(PaletteWindowNames::kFrameRadiusCaption, "Radio"), radius);
        break;
    }
    case 3:
        form->addRow(rowLabel(PaletteWindowNames::kInfoPanelBackgroundCaption, "Fondo"), swatchRow({"ShapePanelInfoBG"}, "EditPanelInfoBG"));
        form->addRow(rowLabel(PaletteWindowNames::kInfoPanelTextCaption, "Texto"), swatchRow({"ShapePanelInfoText"}));
        break;
    case 4:
        form->addRow(rowLabel(PaletteWindowNames::kSliderBackgroundCaption, "Fondo"), swatchRow({"ShapePanelReguladorBG"}, "EditSliderBG"));
        form->addRow(rowLabel(PaletteWindowNames::kSliderFirstArcCaption, "Arco 1"),
                     swatchRow({"ShapePanelReguladorArch1_on", "ShapePanelReguladorArch1_off"}));
        form->addRow(rowLabel(PaletteWindowNames::kSliderSecondArcCaption, "Arco 2"),
                     swatchRow({"ShapePanelReguladorArch2_on", "ShapePanelReguladorArch2_off"}));
        form->addRow(rowLabel(PaletteWindowNames::kSliderTextCaption, "Texto"),
                     swatchRow({"ShapePanelReguladorText_on", "ShapePanelReguladorText_off"}));
        sliderPreview_ = new QLabel(panel);
        sliderPreview_->setObjectName(QLatin1String(PaletteWindowNames::kSliderPreview));
        sliderPreview_->setFixedSize(ThemePreviews::kDialSize, ThemePreviews::kDialSize);
        form->addRow(sliderPreview_);
        break;
    case 5:
        form->addRow(rowLabel(PaletteWindowNames::kSwitchBackgroundCaption, "Fondo"), swatchRow({"ShapeSwitchBG"}, "EditSwitchBG"));
        form->addRow(rowLabel(PaletteWindowNames::kSwitchMainColourCaption, "Principal"), swatchRow({"ShapeSwitchC1_on", "ShapeSwitchC1_off"}));
        form->addRow(rowLabel(PaletteWindowNames::kSwitchSecondColourCaption, "Secundario"), swatchRow({"ShapeSwitchC2_on", "ShapeSwitchC2_off"}));
        form->addRow(rowLabel(PaletteWindowNames::kSwitchTextCaption, "Texto"),
                     swatchRow({"ShapeSwitchText_on", "ShapeSwitchText_off"}));
        switchPreview_ = new QLabel(panel);
        switchPreview_->setObjectName(QLatin1String(PaletteWindowNames::kSwitchPreview));
        switchPreview_->setFixedSize(ThemePreviews::kSwitchWidth, ThemePreviews::kSwitchHeight);
        form->addRow(switchPreview_);
        break;
    default:
        break;
    }
    return panel;
}

void PaletteWindow::collapsePaletteSections()
{
    layout_ = ThemeSectionLayout::collapsed();
    applyLayout();
    // The language pass runs this too: the title follows the language.
    themeTitle_->setText(translate(editor_->titleKey()));
}

// ThemeSectionLayout works out the new layout from the old one, the clicked section and the
// panel's height hint. A preview whose section has just opened is redrawn so it shows the current
// theme.
void PaletteWindow::headerClicked(int section)
{
    QWidget* panel = panels_[std::size_t(section - 1)];
    layout_ = ThemeSectionLayout::afterHeaderClick(layout_, section, panel->sizeHint().height());
    applyLayout();
    if (layout_.openSection == 4)
        drawSliderPreview();
    if (layout_.openSection == 5)
        drawSwitchPreview();
}

// An open header reads "- caption" and a closed one "+ caption". Only the open section's panel is
// visible, and the fixed-size layout makes the dialog shrink or grow to match.
void PaletteWindow::applyLayout()
{
    for (int section = 1; section <= ThemeSectionLayout::kSectionCount; ++section) {
        const bool open = layout_.openSection == section;
        headers_[std::size_t(section - 1)]->setText(
            (open ? QStringLiteral("- ") : QStringLiteral("+ ")) +
            translate(QString::fromUtf8(kSectionCaptions[section - 1])));
        panels_[std::size_t(section - 1)]->setVisible(open);
    }
}

// A release on a section header is handled here under the guard and consumed. Every other event
// goes on to QDialog.
bool PaletteWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int section = 1; section <= ThemeSectionLayout::kSectionCount; ++section) {
            if (watched == headers_[std::size_t(section - 1)]) {
                runGuarded(this, [this, section] { headerClicked(section); });
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Walks every control the editor lists and finds its widget by name. Colour controls fill
// swatches, other controls fill line edits, and a control with no matching widget is skipped. Open
// previews are redrawn last, once the values are in place.
void PaletteWindow::showThemeValues()
{
    themeTitle_->setText(translate(editor_->titleKey()));
    for (const ThemeControl& control : ThemeEditor::controls()) {
        const QString name = QLatin1String(control.name);
        if (control.kind == ThemeControl::Kind::Colour) {
            if (auto* swatch = findChild<ThemeSwatch*>(name))
                swatch->setColour(ModelColor::toQColor(editor_->colourOf(name)));
        } else if (auto* edit = findChild<QLineEdit*>(name)) {
            // Showing stores nothing: the edits store only what the user types.
            edit->setText(QString::number(editor_->numberOf(name)));
        }
    }
    if (layout_.openSection == 4)
        drawSliderPreview();
    if (layout_.openSection == 5)
        drawSwitchPreview();
}

// Draws nothing when the editor has no theme, so the last picture stays.
void PaletteWindow::drawSliderPreview()
{
    if (const Theme* theme = editor_->theme())
        sliderPreview_->setPixmap(QPixmap::fromImage(ThemePreviews::drawSliderPreview(*theme)));
}

void PaletteWindow::drawSwitchPreview()
{
    if (const Theme* theme = editor_->theme())
        switchPreview_->setPixmap(QPixmap::fromImage(ThemePreviews::drawSwitchPreview(*theme)));
}

// The swatch reloads its colour from the editor, not from the chosen one, so it shows what the
// editor actually stored.
void PaletteWindow::swatchPressed(ThemeSwatch* swatch)
{
    // Called through chooseColour_, so the chooser can be replaced; with the default it is a
    // blocking QColorDialog.
    const std::optional<QColor> chosen = chooseColour_(this, swatch->colour());
    if (!chosen)
        return;  // cancelled: nothing changes
    const ThemeRefresh refresh = editor_->setColour(swatch->objectName(), ModelColor::fromQColor(*chosen));
    swatch->setColour(ModelColor::toQColor(editor_->colourOf(swatch->objectName())));
    afterChange(refresh);
}

void PaletteWindow::numberEdited(QLineEdit* edit)
{
    afterChange(editor_->setNumberText(edit->objectName(), edit->text()));
}

// Dial and Switch redraw only their preview. IconStrip, Page and StatusBar reach the main canvas
// through canvasChanged_, if one was attached. None does nothing.
void PaletteWindow::afterChange(ThemeRefresh refresh)
{
    switch (refresh) {
    case ThemeRefresh::Dial:
        drawSliderPreview();
        break;
    case ThemeRefresh::Switch:
        drawSwitchPreview();
        break;
    case ThemeRefresh::IconStrip:
    case ThemeRefresh::Page:
    case ThemeRefresh::StatusBar:
        if (canvasChanged_)
            canvasChanged_();
        break;
    case ThemeRefresh::None:
        break;
    }
}

// After the step, every control, the title and any open preview are refilled, and the canvas is
// told to redraw in the new theme.
void PaletteWindow::showNextTheme()
{
    editor_->stepTheme(+1);
    showThemeValues();
    if (canvasChanged_)
        canvasChanged_();
}

void PaletteWindow::showPreviousTheme()
{
    editor_->stepTheme(-1);
    showThemeValues();
    if (canvasChanged_)
        canvasChanged_();
}

// Outside a project whose lumiqProject is 1 the window is hidden. A hidden window is not refilled
// here because showEvent refills it on the next show.
void PaletteWindow::followProject()
{
    if (state_.lumiqProject != 1) {
        hide();
        return;
    }
    if (isVisible())
        showThemeValues();
}

// Every show starts collapsed with fresh values, and the window is placed after the base show so
// frameGeometry is known.
void PaletteWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    collapsePaletteSections();
    showThemeValues();
    placeBesideAnchor();
}

// Does nothing without an anchor or a parent. For example, an anchor at global x 800 and a frame
// 300 wide give x = 800 - 300 - 15 = 485. An anchor whose bottom is at y 40 in the main window,
// with the main window's top at 100, gives y = 40 + 100 + 70 = 210.
void PaletteWindow::placeBesideAnchor()
{
    // Below the main window's toolbar, its right edge 15 pixels left of the button.
    if (!anchor_ || !parentWidget())
        return;
    QWidget* main = parentWidget()->window();
    const QPoint button = anchor_->mapToGlobal(QPoint(0, 0));
    const int top = anchor_->mapTo(main, QPoint(0, anchor_->height())).y() + main->geometry().top() + 70;
    move(button.x() - frameGeometry().width() - 15, top);
}
