#include "ui/editor/IconChooserWindow.h"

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

}  // namespace

IconChooserWindow::IconChooserWindow(ProjectState&, QWidget* parent) : QDialog(parent)
{
    setObjectName(QLatin1String(IconChooserWindowNames::kWindow));
    setWindowTitle(translate("Selección icono"));
    // Nearly every control is a tool button: the main window's rules for them
    // cost less on the window, once, than on each button.
    setStyleSheet(MainLook::ownedWindowRules());
    buildControls();
}

void IconChooserWindow::buildControls()
{
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(12);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    for (int k = 0; k < kCategoryCount; ++k) {
        auto* heading = new QPushButton(QStringLiteral("+ ") + translate(StockIcons::categoryName(k)), this);
        heading->setObjectName(QLatin1String(IconChooserWindowNames::kCategoryHeadings[k]));
        heading->setFlat(true);
        heading->setCursor(Qt::PointingHandCursor);
        heading->setStyleSheet(QStringLiteral("text-align: left; padding: 6px 8px; font-weight: 600;"));
        connect(heading, &QPushButton::clicked, this, guarded(this, [this, k] { showCategory(k); }));
        categoryHeadings_[std::size_t(k)] = heading;
        left->addWidget(heading);
    }
    left->addSpacing(16);
    currentCaption_ = new QLabel(translate("Actual"), this);
    currentCaption_->setObjectName(QLatin1String(IconChooserWindowNames::kCurrentCaption));
    currentIcon_ = new QLabel(this);
    currentIcon_->setObjectName(QLatin1String(IconChooserWindowNames::kCurrentIcon));
    currentIcon_->setFixedSize(40, 40);
    currentIcon_->setScaledContents(true);
    auto* current = new QHBoxLayout;
    current->setSpacing(8);
    current->addWidget(currentCaption_);
    current->addWidget(currentIcon_);
    current->addStretch(1);
    left->addLayout(current);
    left->addStretch(1);
    root->addLayout(left);

    iconScroll_ = new QScrollArea(this);
    iconScroll_->setObjectName(QLatin1String(IconChooserWindowNames::kIconScroll));
    iconScroll_->setWidgetResizable(true);
    iconScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The category panels; their icon buttons wait for the first showing
    // (buildIconButtons): the window is built at start-up and seldom opened.
    auto* holder = new QWidget(iconScroll_->viewport());
    auto* stack = new QVBoxLayout(holder);
    stack->setContentsMargins(4, 4, 4, 4);
    for (int k = 0; k < kCategoryCount; ++k) {
        auto* panel = new QWidget(holder);
        panel->setObjectName(QLatin1String(IconChooserWindowNames::kCategoryPanels[k]));
        categoryPanels_[std::size_t(k)] = panel;
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(4);
        stack->addWidget(panel);
    }
    stack->addStretch(1);
    // The standard icons the first time; afterwards the category shown last.
    showCategory(0);
    iconScroll_->setWidget(holder);
    iconScroll_->setMinimumSize(3 * kButtonSize + 40, 387);
    root->addWidget(iconScroll_, 1);
}

QToolButton* IconChooserWindow::makeIconButton(PaletteIcon& icon, QWidget* panel)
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
    connect(button, &QToolButton::clicked, this, guarded(this, [this, &icon] { chooseIcon(icon); }));
    return button;
}

void IconChooserWindow::setVisible(bool visible)
{
    if (visible)
        buildIconButtons();
    QDialog::setVisible(visible);
}

void IconChooserWindow::buildIconButtons()
{
    if (!icons_.empty())
        return;
    for (int k = 0; k < kCategoryCount; ++k)
        buildCategory(k);
    // Sized for them now, as if they had been there when the holder was put in
    // the scroll box; the window's own size is worked out after this.
    QWidget* holder = iconScroll_->widget();
    for (QWidget* panel : categoryPanels_)
        panel->layout()->activate();
    holder->layout()->activate();
    holder->resize(holder->sizeHint());
}

void IconChooserWindow::buildCategory(int category)
{
    auto* grid = static_cast<QGridLayout*>(categoryPanels_[std::size_t(category)]->layout());
    std::vector<StockIcon> stock = StockIcons::inCategory(category);
    // The chooser's own icons lie over the palette icon of their cell.
    for (const StockIcon& extra : StockIcons::chooserOnly())
        if (extra.category == category)
            stock.push_back(extra);
    for (const StockIcon& item : stock) {
        PaletteIcon& icon = icons_.emplace_back(PaletteIcon::fromStock(item));
        grid->addWidget(makeIconButton(icon, categoryPanels_[std::size_t(category)]), item.row, item.column);
    }
}

void IconChooserWindow::showEvent(QShowEvent* event)
{
    currentCaption_->setText(translate("Actual"));
    QDialog::showEvent(event);
}

void IconChooserWindow::hideCategoryPanels()
{
    for (QWidget* panel : categoryPanels_)
        panel->hide();
}

void IconChooserWindow::showCategory(int category)
{
    if (category < 0 || category >= kCategoryCount)
        return;
    hideCategoryPanels();
    categoryPanels_[std::size_t(category)]->show();
}

void IconChooserWindow::setCurrentIcon(const QImage& picture)
{
    // As the object shows it on the plan: its transparent colour left out.
    currentIcon_->setPixmap(picture.isNull() ? QPixmap()
                                             : QPixmap::fromImage(TransparentColour::leftOut(picture)));
}

void IconChooserWindow::chooseIcon(PaletteIcon& icon)
{
    if (icon.hint.isEmpty())
        icon.hint = stockIconPath(icon.componentName);
    // The chooser closes first: the receiver may show a message of its own.
    accept();
    if (iconSelectionMode_ == ForPlanObject && planObjectHandler_)
        planObjectHandler_(icon.tag, icon.hint);
    else if (iconSelectionMode_ == ForPanelElement && elementHandler_)
        elementHandler_(icon.tag, icon.hint);
}
