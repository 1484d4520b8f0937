#include "ui/editor/PaletteWindow.h"

#include "core/ProjectState.h"
#include "core/Theme.h"
#include "editor/ModelColor.h"
#include "editor/ThemeEditor.h"
#include "editor/ThemePreviews.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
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

struct Section {
    const char* header;
    const char* panel;
    const char* name;  // translated into the header's caption
};

constexpr Section kSections[ThemeSectionLayout::kSectionCount] = {
    {"LabelIconos", "PanelIconos", "Iconos"},
    {"LabelMarcoIconos", "PanelMarcoIconos", "Marco iconos"},
    {"LabelPanelInfo", "PanelPanelInfo", "Panel inferior"},
    {"LabelRegulador", "PanelRegulador", "Regulador"},
    {"LabelSwitch", "PanelSwitch", "Botón"},
};

QLabel* rowLabel(const char* name, const char* text)
{
    auto* label = new QLabel(translate(QString::fromUtf8(text)));
    label->setObjectName(QLatin1String(name));
    return label;
}

std::optional<QColor> dialogColour(QWidget* parent, const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

}  // namespace

TFormPalette::TFormPalette(ProjectState& state, QWidget* parent)
    : QDialog(parent),
      state_(state),
      editor_(std::make_unique<ThemeEditor>(state, ownEditor_, nullptr)),
      chooseColour_(dialogColour)
{
    setObjectName(QStringLiteral("PaletteWindow"));
    setWindowTitle(QStringLiteral("Palette"));
    setModal(false);
    buildControls();
    collapsePaletteSections();
}

TFormPalette::~TFormPalette() = default;

void TFormPalette::attach(EditorState& editor, PlanRenderer* renderer, std::function<void()> canvasChanged)
{
    editor_ = std::make_unique<ThemeEditor>(state_, editor, renderer);
    canvasChanged_ = std::move(canvasChanged);
}

void TFormPalette::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(8);
    // The window follows its open section: it grows and shrinks with it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* titleRow = new QHBoxLayout;
    SpeedButtonThemePrevious = new QToolButton(this);
    SpeedButtonThemePrevious->setObjectName(QStringLiteral("SpeedButtonThemePrevious"));
    SpeedButtonThemePrevious->setArrowType(Qt::LeftArrow);
    SpeedButtonThemeNext = new QToolButton(this);
    SpeedButtonThemeNext->setObjectName(QStringLiteral("SpeedButtonThemeNext"));
    SpeedButtonThemeNext->setArrowType(Qt::RightArrow);
    LabelThemeTitle = new QLabel(this);
    LabelThemeTitle->setObjectName(QStringLiteral("LabelThemeTitle"));
    LabelThemeTitle->setAlignment(Qt::AlignCenter);
    LabelThemeTitle->setMinimumWidth(160);
    titleRow->addWidget(SpeedButtonThemePrevious);
    titleRow->addWidget(LabelThemeTitle, 1);
    titleRow->addWidget(SpeedButtonThemeNext);
    outer->addLayout(titleRow);
    connect(SpeedButtonThemePrevious, &QToolButton::clicked, this,
            guarded(this, [this] { SpeedButtonThemePreviousClick(); }));
    connect(SpeedButtonThemeNext, &QToolButton::clicked, this, guarded(this, [this] { SpeedButtonThemeNextClick(); }));

    for (int section = 1; section <= ThemeSectionLayout::kSectionCount; ++section) {
        const Section& info = kSections[section - 1];
        auto* header = new QLabel(this);
        header->setObjectName(QLatin1String(info.header));
        header->setCursor(Qt::PointingHandCursor);
        header->installEventFilter(this);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        headers_[std::size_t(section - 1)] = header;
        outer->addWidget(header);

        QWidget* panel = buildSection(section);
        panel->setObjectName(QLatin1String(info.panel));
        panels_[std::size_t(section - 1)] = panel;
        outer->addWidget(panel);
    }
    outer->addStretch(1);
}

QLineEdit* TFormPalette::numberEdit(const char* name)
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

QWidget* TFormPalette::swatchRow(std::initializer_list<const char*> swatches, const char* alphaEdit)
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

QWidget* TFormPalette::buildSection(int section)
{
    auto* panel = new QWidget(this);
    auto* form = new QFormLayout(panel);
    form->setContentsMargins(12, 0, 0, 0);
    form->setSpacing(8);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    switch (section) {
    case 1: {
        form->addRow(rowLabel("LabelIconsLine", "Borde"), swatchRow({"ShapeIconsLine"}));
        form->addRow(rowLabel("LabelIconsFill", "Relleno"), swatchRow({"ShapeIconsFill"}));
        QWidget* base = swatchRow({"ShapeBase"});
        auto* hint = new QLabel(QStringLiteral("(?)"), base);
        hint->setObjectName(QStringLiteral("LabelBaseHint"));
        hint->setToolTip(translate("Color para textos, iconos de menú, botones, etc.\n Se recomienda un color que "
                                   "contraste con la imagen de fondo"));
        static_cast<QHBoxLayout*>(base->layout())->insertWidget(1, hint);
        form->addRow(rowLabel("LabelBase", "Principal"), base);
        break;
    }
    case 2: {
        form->addRow(rowLabel("LabelIconStroke", "Borde"), swatchRow({"ShapeIconStroke"}, "EditIconStroke"));
        form->addRow(rowLabel("LabelIconBG", "Relleno"), swatchRow({"ShapeIconBG"}, "EditIconBG"));
        auto* radius = new QWidget(panel);
        auto* radiusLayout = new QHBoxLayout(radius);
        radiusLayout->setContentsMargins(0, 0, 0, 0);
        radiusLayout->addWidget(numberEdit("EditIconRadius"));
        radiusLayout->addWidget(new QLabel(QStringLiteral("px"), radius));
        radiusLayout->addStretch(1);
        form->addRow(rowLabel("LabelIconRadius", "Radio"), radius);
        break;
    }
    case 3:
        form->addRow(rowLabel("LabelPanelInfoBG", "Fondo"), swatchRow({"ShapePanelInfoBG"}, "EditPanelInfoBG"));
        form->addRow(rowLabel("LabelPanelInfoText", "Texto"), swatchRow({"ShapePanelInfoText"}));
        break;
    case 4:
        form->addRow(rowLabel("LabelSliderBG", "Fondo"), swatchRow({"ShapePanelReguladorBG"}, "EditSliderBG"));
        form->addRow(rowLabel("LabelSliderArch1", "Arco 1"),
                     swatchRow({"ShapePanelReguladorArch1_on", "ShapePanelReguladorArch1_off"}));
        form->addRow(rowLabel("LabelSliderArch2", "Arco 2"),
                     swatchRow({"ShapePanelReguladorArch2_on", "ShapePanelReguladorArch2_off"}));
        form->addRow(rowLabel("LabelSliderText", "Texto"),
                     swatchRow({"ShapePanelReguladorText_on", "ShapePanelReguladorText_off"}));
        ImageRegulador = new QLabel(panel);
        ImageRegulador->setObjectName(QStringLiteral("ImageRegulador"));
        ImageRegulador->setFixedSize(ThemePreviews::kDialSize, ThemePreviews::kDialSize);
        form->addRow(ImageRegulador);
        break;
    case 5:
        form->addRow(rowLabel("LabelSwitchBG", "Fondo"), swatchRow({"ShapeSwitchBG"}, "EditSwitchBG"));
        form->addRow(rowLabel("LabelSwitchC1", "Principal"), swatchRow({"ShapeSwitchC1_on", "ShapeSwitchC1_off"}));
        form->addRow(rowLabel("LabelSwitchC2", "Secundario"), swatchRow({"ShapeSwitchC2_on", "ShapeSwitchC2_off"}));
        form->addRow(rowLabel("LabelSwitchText", "Texto"),
                     swatchRow({"ShapeSwitchText_on", "ShapeSwitchText_off"}));
        ImageSwitch = new QLabel(panel);
        ImageSwitch->setObjectName(QStringLiteral("ImageSwitch"));
        ImageSwitch->setFixedSize(ThemePreviews::kSwitchWidth, ThemePreviews::kSwitchHeight);
        form->addRow(ImageSwitch);
        break;
    default:
        break;
    }
    return panel;
}

void TFormPalette::collapsePaletteSections()
{
    layout_ = ThemeSectionLayout::collapsed();
    applyLayout();
    // The language pass runs this too: the title follows the language.
    LabelThemeTitle->setText(translate(editor_->titleKey()));
}

void TFormPalette::headerClicked(int section)
{
    QWidget* panel = panels_[std::size_t(section - 1)];
    layout_ = ThemeSectionLayout::afterHeaderClick(layout_, section, panel->sizeHint().height());
    applyLayout();
    if (layout_.openSection == 4)
        drawSliderPreview();
    if (layout_.openSection == 5)
        drawSwitchPreview();
}

void TFormPalette::applyLayout()
{
    for (int section = 1; section <= ThemeSectionLayout::kSectionCount; ++section) {
        const bool open = layout_.openSection == section;
        headers_[std::size_t(section - 1)]->setText((open ? QStringLiteral("- ") : QStringLiteral("+ ")) +
                                                     translate(QString::fromUtf8(kSections[section - 1].name)));
        panels_[std::size_t(section - 1)]->setVisible(open);
    }
}

bool TFormPalette::eventFilter(QObject* watched, QEvent* event)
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

void TFormPalette::showThemeValues()
{
    LabelThemeTitle->setText(translate(editor_->titleKey()));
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

void TFormPalette::drawSliderPreview()
{
    if (const Theme* theme = editor_->theme())
        ImageRegulador->setPixmap(QPixmap::fromImage(ThemePreviews::drawSliderPreview(*theme)));
}

void TFormPalette::drawSwitchPreview()
{
    if (const Theme* theme = editor_->theme())
        ImageSwitch->setPixmap(QPixmap::fromImage(ThemePreviews::drawSwitchPreview(*theme)));
}

void TFormPalette::swatchPressed(ThemeSwatch* swatch)
{
    const std::optional<QColor> chosen = chooseColour_(this, swatch->colour());
    if (!chosen)
        return;  // cancelled: nothing changes
    const ThemeRefresh refresh = editor_->setColour(swatch->objectName(), ModelColor::fromQColor(*chosen));
    swatch->setColour(ModelColor::toQColor(editor_->colourOf(swatch->objectName())));
    afterChange(refresh);
}

void TFormPalette::numberEdited(QLineEdit* edit)
{
    afterChange(editor_->setNumberText(edit->objectName(), edit->text()));
}

void TFormPalette::afterChange(ThemeRefresh refresh)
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

void TFormPalette::SpeedButtonThemeNextClick()
{
    editor_->stepTheme(+1);
    showThemeValues();
    if (canvasChanged_)
        canvasChanged_();
}

void TFormPalette::SpeedButtonThemePreviousClick()
{
    editor_->stepTheme(-1);
    showThemeValues();
    if (canvasChanged_)
        canvasChanged_();
}

void TFormPalette::followProject()
{
    if (state_.lumiqProject != 1) {
        hide();
        return;
    }
    if (isVisible())
        showThemeValues();
}

void TFormPalette::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    collapsePaletteSections();
    showThemeValues();
    placeBesideAnchor();
}

void TFormPalette::placeBesideAnchor()
{
    // Below the main window's toolbar, its right edge 15 pixels left of the button.
    if (!anchor_ || !parentWidget())
        return;
    QWidget* main = parentWidget()->window();
    const QPoint button = anchor_->mapToGlobal(QPoint(0, 0));
    const int top = anchor_->mapTo(main, QPoint(0, anchor_->height())).y() + main->geometry().top() + 70;
    move(button.x() - frameGeometry().width() - 15, top);
}
