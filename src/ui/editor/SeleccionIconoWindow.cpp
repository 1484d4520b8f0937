#include "ui/editor/SeleccionIconoWindow.h"

#include "core/AppPaths.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "core/StockIcons.h"
#include "core/TransparentColour.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/MainLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kButtonSize = 48;

constexpr const char* kHeadingNames[TFormSeleccionIcono::kCategoryCount] = {
    "LabelEstandar", "LabelInvertidos", "LabelMultimedia", "LabelElectrodomesticos", "LabelEscenas",
    "LabelTermostatos"};
constexpr const char* kPanelNames[TFormSeleccionIcono::kCategoryCount] = {
    "PanelEstandar", "PanelInvertidos", "PanelMultimedia", "PanelElectrodomesticos", "PanelEscenas",
    "PanelTermostatos"};

}  // namespace

TFormSeleccionIcono::TFormSeleccionIcono(ProjectState&, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SeleccionIconoWindow"));
    setWindowTitle(translate("Selección icono"));
    // Nearly every control is a tool button: the main window's rules for them
    // cost less on the window, once, than on each button.
    setStyleSheet(MainLook::ownedWindowRules());
    buildControls();
}

void TFormSeleccionIcono::buildControls()
{
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(12);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    for (int k = 0; k < kCategoryCount; ++k) {
        auto* heading = new QPushButton(QStringLiteral("+ ") + translate(StockIcons::categoryName(k)), this);
        heading->setObjectName(QLatin1String(kHeadingNames[k]));
        heading->setFlat(true);
        heading->setCursor(Qt::PointingHandCursor);
        heading->setStyleSheet(QStringLiteral("text-align: left; padding: 6px 8px; font-weight: 600;"));
        connect(heading, &QPushButton::clicked, this, guarded(this, [this, k] { showCategory(k); }));
        headings[std::size_t(k)] = heading;
        left->addWidget(heading);
    }
    left->addSpacing(16);
    CurrentLabel = new QLabel(translate("Actual"), this);
    CurrentLabel->setObjectName(QStringLiteral("CurrentLabel"));
    CurrentImage = new QLabel(this);
    CurrentImage->setObjectName(QStringLiteral("CurrentImage"));
    CurrentImage->setFixedSize(40, 40);
    CurrentImage->setScaledContents(true);
    auto* current = new QHBoxLayout;
    current->setSpacing(8);
    current->addWidget(CurrentLabel);
    current->addWidget(CurrentImage);
    current->addStretch(1);
    left->addLayout(current);
    left->addStretch(1);
    root->addLayout(left);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The category panels; their icon buttons wait for the first showing
    // (buildIconButtons): the window is built at start-up and seldom opened.
    auto* holder = new QWidget(ScrollBox1->viewport());
    auto* stack = new QVBoxLayout(holder);
    stack->setContentsMargins(4, 4, 4, 4);
    for (int k = 0; k < kCategoryCount; ++k) {
        auto* panel = new QWidget(holder);
        panel->setObjectName(QLatin1String(kPanelNames[k]));
        panels[std::size_t(k)] = panel;
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(4);
        stack->addWidget(panel);
    }
    stack->addStretch(1);
    // The standard icons the first time; afterwards the category shown last.
    showCategory(0);
    ScrollBox1->setWidget(holder);
    ScrollBox1->setMinimumSize(3 * kButtonSize + 40, 387);
    root->addWidget(ScrollBox1, 1);
}

QToolButton* TFormSeleccionIcono::makeIconButton(PaletteIcon& icon, QWidget* panel)
{
    // Made on its panel: moving a made button there styles it a second time.
    auto* button = new QToolButton(panel);
    button->setObjectName(icon.componentName);
    button->setProperty("Tag", icon.tag);
    button->setAutoRaise(true);
    // Shown as it will appear on the plan: the bitmap's transparent colour left out.
    button->setIcon(QIcon(QPixmap::fromImage(TransparentColour::leftOut(icon.glyph))));
    button->setIconSize(QSize(40, 40));
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setToolTip(icon.componentName);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QToolButton::clicked, this, guarded(this, [this, &icon] { itemClick(icon); }));
    return button;
}

void TFormSeleccionIcono::setVisible(bool visible)
{
    if (visible)
        buildIconButtons();
    QDialog::setVisible(visible);
}

void TFormSeleccionIcono::buildIconButtons()
{
    if (!icons_.empty())
        return;
    for (int k = 0; k < kCategoryCount; ++k)
        buildCategory(k);
    // Sized for them now, as if they had been there when the holder was put in
    // the scroll box; the window's own size is worked out after this.
    QWidget* holder = ScrollBox1->widget();
    for (QWidget* panel : panels)
        panel->layout()->activate();
    holder->layout()->activate();
    holder->resize(holder->sizeHint());
}

void TFormSeleccionIcono::buildCategory(int category)
{
    auto* grid = static_cast<QGridLayout*>(panels[std::size_t(category)]->layout());
    std::vector<StockIcon> stock = StockIcons::inCategory(category);
    // The chooser's own icons lie over the palette icon of their cell.
    for (const StockIcon& extra : StockIcons::chooserOnly())
        if (extra.category == category)
            stock.push_back(extra);
    for (const StockIcon& item : stock) {
        PaletteIcon& icon = icons_.emplace_back(PaletteIcon::fromStock(item));
        grid->addWidget(makeIconButton(icon, panels[std::size_t(category)]), item.row, item.column);
    }
}

void TFormSeleccionIcono::showEvent(QShowEvent* event)
{
    CurrentLabel->setText(translate("Actual"));
    QDialog::showEvent(event);
}

void TFormSeleccionIcono::hideCategoryPanels()
{
    for (QWidget* panel : panels)
        panel->hide();
}

void TFormSeleccionIcono::showCategory(int category)
{
    if (category < 0 || category >= kCategoryCount)
        return;
    hideCategoryPanels();
    panels[std::size_t(category)]->show();
}

void TFormSeleccionIcono::setCurrentIcon(const QImage& picture)
{
    // As the object shows it on the plan: its transparent colour left out.
    CurrentImage->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(TransparentColour::leftOut(picture)));
}

void TFormSeleccionIcono::itemClick(PaletteIcon& icon)
{
    if (icon.hint.isEmpty())
        icon.hint = stockIconPath(icon.componentName);
    // The chooser closes first: the receiver may show a message of its own.
    accept();
    if (iconSelectionMode_ == PlanObject && planObjectHandler_)
        planObjectHandler_(icon.tag, icon.hint);
    else if (iconSelectionMode_ == PanelElement && elementHandler_)
        elementHandler_(icon.tag, icon.hint);
}
