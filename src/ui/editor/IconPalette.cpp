/*
 * Builds the main window's icon palette: a title, then for each category a heading button over a
 * hidden panel, with the stock categories filled from StockIcons and the imported category filled
 * from the project's ImportedIconList. Each icon button refers to a PaletteIcon held in one of two
 * deques. A stock icon's bitmap is loaded by glyphOf only when the button is first painted through
 * a DeferredIconEngine, or when it is clicked. headingClicked collapses every category before
 * opening one and records the open one in EditorState::openPaletteCategory, which is -1 when none
 * is open. A panel takes iconRules_ on the first opening at which its own stylesheet is still
 * empty, so a later setLook does not reach panels already styled.
 */
#include "ui/editor/IconPalette.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/SharedPictures.h"
#include "core/ProjectState.h"
#include "core/StockIcons.h"
#include "core/TransparentColour.h"
#include "editor/ImportedIconList.h"
#include "i18n/Translation.h"
#include "ui/common/DeferredIconEngine.h"
#include "ui/editor/IconPaletteNames.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>

namespace {

// Headings, panels and caption keys are all indexed by the same category number k, so each table
// must hold exactly one entry per category.
static_assert(std::size(IconPaletteNames::kHeadings) == IconPalette::kCategoryCount &&
              std::size(IconPaletteNames::kPanels) == IconPalette::kCategoryCount);

// Translation keys of the heading captions, in category order; setHeadingCaption puts "+ " or "- "
// in front of the translated text.
const char* const kCategoryKeys[IconPalette::kCategoryCount] = {
    "estándar", "invertidos", "multimedia", "electrodomésticos", "escenas", "clima", "iconos importados"};

constexpr int kColumns = 3;
constexpr int kImportedColumns = 2;
// Every icon button is this square size, which leaves a margin around its 40 x 40 icon.
constexpr int kButtonSize = 52;

// Stands in for a stock bitmap missing from the application folder, so the
// palette keeps its shape and the icon can still be placed.
QImage missingIconPicture(const QString& stem)
{
    // Dark 40 x 40 square showing at most four letters of the name: a stem "lamp01" would show
    // "lamp".
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(QColor(0x3A, 0x40, 0x48));
    QPainter painter(&image);
    painter.setPen(QColor(0xDC, 0xDE, 0xE1));
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, stem.left(4));
    return image;
}

// A stock icon's bitmap is read when the icon is first drawn or clicked: the
// categories are all closed at start-up, and most users open few of them.
const QImage& glyphOf(PaletteIcon& icon)
{
    // Only stock icons are loaded here; imported icons come with their glyph from
    // ImportedIconList. After the first call the glyph is never null, because a failed load sets
    // the placeholder, so the file is read at most once per icon.
    if (icon.glyph.isNull() && !icon.isImported()) {
        icon.glyph = SharedPictures::load(stockIconPath(icon.componentName));
        if (icon.glyph.isNull())
            icon.glyph = missingIconPicture(icon.componentName);
    }
    return icon.glyph;
}

// The lambda keeps the raw pointer, so the PaletteIcon must outlive the button; the deques keep
// element addresses stable while icons are appended.
QIcon iconOf(PaletteIcon* icon)
{
    // Shown as it will appear on the plan: the bitmap's transparent colour left
    // out. Made when first drawn: most icons sit in closed categories.
    return QIcon(new DeferredIconEngine(
        [icon] { return QIcon(QPixmap::fromImage(TransparentColour::leftOut(glyphOf(*icon)))); }));
}

}  // namespace

IconPalette::IconPalette(ProjectState& state, EditorState& editor, QWidget* parent)
    : QWidget(parent), state_(state), editor_(editor)
{
    setObjectName(QLatin1String(IconPaletteNames::kPalette));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(2);

    title_ = new QLabel(translate("iconos"));
    title_->setObjectName(QLatin1String(IconPaletteNames::kTitle));
    QFont title = title_->font();
    title.setBold(true);
    title.setCapitalization(QFont::AllUppercase);
    title.setLetterSpacing(QFont::PercentageSpacing, 110);
    title_->setFont(title);
    title_->setContentsMargins(4, 2, 0, 6);
    layout->addWidget(title_);

    for (int k = 0; k < kCategoryCount; ++k) {
        auto* heading = new QPushButton;
        heading->setObjectName(QLatin1String(IconPaletteNames::kHeadings[k]));
        heading->setProperty("paletteHeading", true);
        heading->setFlat(true);
        heading->setFocusPolicy(Qt::NoFocus);
        heading->setCursor(Qt::PointingHandCursor);
        connect(heading, &QPushButton::clicked, this, [this, k] { headingClicked(k); });
        headings_[k] = heading;

        auto* panel = new QWidget;
        panel->setObjectName(QLatin1String(IconPaletteNames::kPanels[k]));
        panel->hide();
        panels_[k] = panel;

        layout->addWidget(heading);
        layout->addWidget(panel);
        // Categories 0 to 5 are filled from the stock list here; the imported category's panel
        // gets its own layout after the loop.
        if (k < kImportedCategory)
            buildStockCategory(k);
    }

    // The imported panel stacks the empty-category note above a grid that rebuildImportedIcons
    // empties and refills.
    auto* importedBox = new QVBoxLayout(panels_[kImportedCategory]);
    importedBox->setContentsMargins(4, 4, 4, 8);
    // An empty category says so in words: a bare dash told the user nothing.
    importedEmpty_ = new QLabel(translate("No hay iconos importados"));
    importedEmpty_->setObjectName(QLatin1String(IconPaletteNames::kImportedEmpty));
    importedEmpty_->setAlignment(Qt::AlignCenter);
    importedEmpty_->setWordWrap(true);
    importedEmpty_->setEnabled(false);
    importedBox->addWidget(importedEmpty_);
    importedLayout_ = new QGridLayout;
    importedLayout_->setSpacing(4);
    importedBox->addLayout(importedLayout_);
    importedGroup_ = new QButtonGroup(this);

    layout->addStretch(1);
    // Collapsing gives every heading its "+ " caption and sets openPaletteCategory to -1. The
    // rebuild must come after the imported grid, group and note exist, because it uses all three.
    collapseIconCategories();
    rebuildImportedIcons();
}

QToolButton* IconPalette::makeIconButton(PaletteIcon* icon, const QString& name)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setProperty("paletteIcon", true);
    button->setProperty("Tag", icon->tag);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setIcon(iconOf(icon));
    button->setIconSize(QSize(40, 40));
    button->setFixedSize(kButtonSize, kButtonSize);
    // Imported icons show their hint as the tooltip; stock icons show their file stem.
    button->setToolTip(icon->isImported() ? icon->hint : name);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QToolButton::clicked, this, [this, icon] {
        // Loading the glyph before the signal means a receiver sees a real bitmap even for an icon
        // whose button was never painted.
        glyphOf(*icon);
        emit iconClicked(icon);
    });
    return button;
}

void IconPalette::buildStockCategory(int category)
{
    auto* grid = new QGridLayout(panels_[category]);
    grid->setContentsMargins(4, 4, 4, 8);
    grid->setSpacing(4);
    auto* group = new QButtonGroup(this);  // the icon clicked last stays shown pressed
    for (const StockIcon& stock : StockIcons::inCategory(category)) {
        const QString stem = QLatin1String(stock.stem);
        PaletteIcon& icon = stockIcons_.emplace_back();
        icon.tag = stock.tag;
        icon.componentName = stem;
        QToolButton* button = makeIconButton(&icon, stem);
        group->addButton(button);
        // Each button's cell comes from the stock table's row and column, not from the order of
        // the loop.
        grid->addWidget(button, stock.row, stock.column);
    }
    // Equal stretch spreads the three columns evenly across the panel.
    for (int column = 0; column < kColumns; ++column)
        grid->setColumnStretch(column, 1);
}

void IconPalette::rebuildImportedIcons()
{
    // takeAt(0) is repeated until the grid is empty. The layout item is deleted here, and its
    // widget is handled on its own inside the loop.
    while (QLayoutItem* item = importedLayout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            importedGroup_->removeButton(qobject_cast<QToolButton*>(widget));
            // Gone at once for everyone who looks it up; freed once its events are done.
            widget->hide();
            widget->setObjectName(QString());
            widget->deleteLater();
        }
        delete item;
    }
    // The old buttons are already out of the grid, so the icons are refilled and the button names
    // restart at ImportedIcon0.
    importedIcons_.clear();
    const ImportedIconList list(state_);
    for (int i = 0; i < list.count(); ++i) {
        PaletteIcon& icon = importedIcons_.emplace_back(list.paletteIcon(i));
        if (icon.glyph.isNull())
            icon.glyph = missingIconPicture(QString::number(icon.tag));
        // For example, the third imported icon (i = 2) is named ImportedIcon2 and goes to row 1,
        // column 0, because 2 / 2 = 1 and 2 % 2 = 0.
        QToolButton* button = makeIconButton(&icon, QStringLiteral("ImportedIcon%1").arg(i));
        importedGroup_->addButton(button);
        // Off picture left, on picture right: one imported icon per row.
        importedLayout_->addWidget(button, i / kImportedColumns, i % kImportedColumns);
    }
    // The note is visible only while the project has no imported icons.
    importedEmpty_->setVisible(importedIcons_.empty());
}

void IconPalette::setHeadingCaption(int category, bool open)
{
    // For example, the open standard category reads "- " followed by the translation of
    // "estándar".
    headings_[category]->setText((open ? QStringLiteral("- ") : QStringLiteral("+ ")) +
                                translate(QString::fromUtf8(kCategoryKeys[category])));
}

void IconPalette::collapseIconCategories()
{
    for (int k = 0; k < kCategoryCount; ++k) {
        panels_[k]->hide();
        setHeadingCaption(k, false);
    }
    editor_.openPaletteCategory = -1;
}

void IconPalette::headingClicked(int category)
{
    // An out-of-range category is ignored.
    if (category < 0 || category >= kCategoryCount)
        return;
    // A click on the heading that is already open closes it, so no category stays open.
    if (editor_.openPaletteCategory == category) {
        collapseIconCategories();
        return;
    }
    // Collapsing everything first keeps at most one panel visible at a time.
    collapseIconCategories();
    setHeadingCaption(category, true);
    // The icon rules are applied lazily, on the first opening at which this panel has no
    // stylesheet yet.
    if (panels_[category]->styleSheet().isEmpty())
        panels_[category]->setStyleSheet(iconRules_);
    panels_[category]->show();
    editor_.openPaletteCategory = category;
}

void IconPalette::setImportedIconsAvailable(bool available)
{
    importedAvailable_ = available;
    headings_[kImportedCategory]->setVisible(available);
    // Hiding the heading alone would leave an open panel showing. The state is reset only when the
    // imported category was the open one.
    if (!available) {
        panels_[kImportedCategory]->hide();
        if (editor_.openPaletteCategory == kImportedCategory)
            collapseIconCategories();
    }
}

void IconPalette::retranslate()
{
    title_->setText(translate("iconos"));
    importedEmpty_->setText(translate("No hay iconos importados"));
    // The sign follows openPaletteCategory; when it is -1, every heading gets "+ ".
    for (int k = 0; k < kCategoryCount; ++k)
        setHeadingCaption(k, k == editor_.openPaletteCategory);
}

void IconPalette::setLook(const QString& headingRules, const QString& iconRules)
{
    for (QPushButton* heading : headings_)
        heading->setStyleSheet(headingRules);
    iconRules_ = iconRules;
}
