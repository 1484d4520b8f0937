#include "ui/functions/TimingsWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/Named.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/common/VclColor.h"
#include "ui/functions/TimingCalendarGrid.h"
#include "ui/functions/TimingsWindowNames.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kHighlightColour = 0x33AAFF;
constexpr int kNeutralColour = 0x6B6B6B;

// Where each event command stands: column and row in the three columns of four.
struct CommandPlace {
    int label;
    int column;
    int row;
};
constexpr CommandPlace kPlaces[] = {
    {0, 0, 0}, {1, 0, 1}, {2, 0, 2},  {3, 0, 3},   // + Year, Month, Day of week, Day
    {7, 1, 0}, {6, 1, 1}, {5, 1, 2},  {4, 1, 3},   // - Year, Month, Day of week, Day
    {8, 2, 0}, {9, 2, 1}, {10, 2, 2}, {11, 2, 3},  // +/- Sunrise, +/- Sunset
};

}  // namespace

TimingsWindow::TimingsWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), controller_(state)
{
    setObjectName(QLatin1String(TimingsWindowNames::kWindow));
    setWindowTitle(translate("Temporizaciones"));
    setModal(false);
    buildControls();
}

void TimingsWindow::buildControls()
{
    tree_ = named(new QTreeWidget(this), TimingsWindowNames::kTree);
    tree_->setHeaderHidden(true);
    tree_->setMinimumWidth(253);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeRoot_ = new QTreeWidgetItem(tree_, {translate("Temporizaciones") + QStringLiteral("(0)")});
    treeRoot_->setForeground(0, vclColor(kNeutralColour));

    treeMenu_ = named(new QMenu(this), TimingsWindowNames::kTreeMenu);
    QAction* add = treeMenu_->addAction(translate("Añadir temporización"));
    add->setObjectName(QLatin1String(TimingsWindowNames::kAddAction));
    connect(add, &QAction::triggered, this, guarded(this, [this] { addTiming(); }));
    QAction* remove = treeMenu_->addAction(translate("Eliminar temporización"));
    remove->setObjectName(QLatin1String(TimingsWindowNames::kDeleteAction));
    connect(remove, &QAction::triggered, this, guarded(this, [this] { deleteTiming(); }));
    connect(tree_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { treeMenu_->popup(tree_->viewport()->mapToGlobal(at)); });
    connect(tree_, &QTreeWidget::itemSelectionChanged, this,
            guarded(this, [this] { treeSelectionChanged(); }));

    infoPage_ = named(new QFrame(this), TimingsWindowNames::kInfoPage);
    infoLabel_ = named(new QLabel(infoPage_), TimingsWindowNames::kInfoLabel);
    auto* infoLayout = new QVBoxLayout(infoPage_);
    infoLayout->addWidget(infoLabel_);

    pages_ = new QStackedWidget(this);
    QWidget* editor = buildEditor();
    // The first page a stack takes is shown at once, which polishes and lays
    // out all it holds while the window is still hidden: the notice goes in
    // first, its text not yet set, and the editor is put before it, hidden,
    // as page 0.
    pages_->addWidget(infoPage_);
    pages_->insertWidget(0, editor);
    infoLabel_->setText(
        translate("Para añadir una nueva temporización\nbotón derecho sobre el árbol de la izquierda"));
    infoLabel_->setAlignment(Qt::AlignCenter);
    infoLabel_->setWordWrap(true);
    pages_->addWidget(buildScenes());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(tree_);
    layout->addWidget(pages_, 1);
}

QWidget* TimingsWindow::buildEditor()
{
    editorPage_ = named(new QWidget(this), TimingsWindowNames::kEditorPage);
    enabledCheck_ =
        named(new QCheckBox(translate("Habilitada"), editorPage_), TimingsWindowNames::kEnabledCheck);
    connect(enabledCheck_, &QCheckBox::toggled, this, guarded(this, [this](bool on) {
                if (!filling_)
                    report(controller_.setEnabled(on));
            }));
    timePicker_ = named(new QTimeEdit(editorPage_), TimingsWindowNames::kTimePicker);
    timePicker_->setDisplayFormat(QStringLiteral("HH:mm"));

    previousMonthButton_ = named(new QToolButton(editorPage_), TimingsWindowNames::kPreviousMonthButton);
    previousMonthButton_->setArrowType(Qt::LeftArrow);
    connect(previousMonthButton_, &QToolButton::clicked, this, guarded(this, [this] {
                controller_.calendar().previousMonth();
                repaintCalendar();
            }));
    nextMonthButton_ = named(new QToolButton(editorPage_), TimingsWindowNames::kNextMonthButton);
    nextMonthButton_->setArrowType(Qt::RightArrow);
    connect(nextMonthButton_, &QToolButton::clicked, this, guarded(this, [this] {
                controller_.calendar().nextMonth();
                repaintCalendar();
            }));
    monthTitle_ = named(new QLabel(editorPage_), TimingsWindowNames::kMonthTitle);
    monthTitle_->setAlignment(Qt::AlignCenter);
    QFont title = monthTitle_->font();
    title.setBold(true);
    monthTitle_->setFont(title);

    calendar_ = new TimingCalendarGrid(editorPage_);
    calendar_->setCellSource([this](int row, int column) { return controller_.cell(row, column); });
    connect(calendar_, &TimingCalendarGrid::cellClicked, this, guarded(this, [this](int row, int column) {
                if (controller_.calendar().chooseCell(row, column))
                    repaintCalendar();
            }));

    commandsPanel_ = named(new QWidget(editorPage_), TimingsWindowNames::kCommandsPanel);
    auto* commands = new QGridLayout(commandsPanel_);
    commands->setContentsMargins(0, 0, 0, 0);
    commands->setSpacing(8);
    for (const CommandPlace& place : kPlaces) {
        auto* label = new QPushButton(commandsPanel_);
        label->setObjectName(QLatin1String(TimingsWindowNames::kEventCommands[place.label]));
        label->setFlat(true);
        label->setCursor(Qt::PointingHandCursor);
        label->setText(TimingsController::commandCaption(place.label));
        connect(label, &QPushButton::clicked, this,
                guarded(this, [this, which = place.label] { runEventCommand(which); }));
        eventLabels_[place.label] = label;
        commands->addWidget(label, place.row, place.column);
    }

    locationNote_ = named(new QLabel(editorPage_), TimingsWindowNames::kLocationNote);
    locationNote_->setWordWrap(true);
    absoluteTimeCheck_ = named(new QCheckBox(translate("Visualizar hora absoluta"), editorPage_),
                               TimingsWindowNames::kAbsoluteTimeCheck);
    connect(absoluteTimeCheck_, &QCheckBox::toggled, this, guarded(this, [this](bool on) {
                controller_.setShowAbsoluteTime(on);
                repaintCalendar();
            }));

    auto* top = new QHBoxLayout();
    top->addWidget(enabledCheck_);
    top->addStretch();
    top->addWidget(timePicker_);
    auto* month = new QHBoxLayout();
    month->addWidget(previousMonthButton_);
    month->addWidget(monthTitle_, 1);
    month->addWidget(nextMonthButton_);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(locationNote_, 1);
    bottom->addWidget(absoluteTimeCheck_);

    auto* layout = new QVBoxLayout(editorPage_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addLayout(month);
    layout->addWidget(calendar_, 1);
    layout->addWidget(commandsPanel_);
    layout->addLayout(bottom);
    return editorPage_;
}

QWidget* TimingsWindow::buildScenes()
{
    scenesPage_ = named(new QFrame(this), TimingsWindowNames::kScenesPage);
    scenesCaption_ = named(new QLabel(translate("Seleccione la macro a temporizar"), scenesPage_),
                           TimingsWindowNames::kScenesCaption);
    scenesCaption_->setWordWrap(true);
    scenesList_ = named(new QListWidget(scenesPage_), TimingsWindowNames::kScenesList);
    connect(scenesList_, &QListWidget::itemClicked, this,
            guarded(this, [this](QListWidgetItem* item) { chooseScene(scenesList_->row(item)); }));
    auto* layout = new QVBoxLayout(scenesPage_);
    layout->addWidget(scenesCaption_);
    layout->addWidget(scenesList_, 1);
    return scenesPage_;
}

void TimingsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    runGuarded(this, [this] {
        controller_.select(-1);
        fillTree();
        fillScenes();
        timePicker_->setTime(QTime::currentTime());
        updateTimingView();
    });
}

bool TimingsWindow::event(QEvent* event)
{
    // Coming back to the window shows the tables as they are now.
    if (event->type() == QEvent::WindowActivate)
        runGuarded(this, [this] { reloadFromTables(); });
    // Open during a change of language, the window takes the new one at once.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QDialog::event(event);
}

void TimingsWindow::retranslate()
{
    setWindowTitle(translate("Temporizaciones"));
    const std::pair<const char*, const char*> actions[] = {
        {TimingsWindowNames::kAddAction, "Añadir temporización"},
        {TimingsWindowNames::kDeleteAction, "Eliminar temporización"}};
    for (const auto& [name, spanish] : actions)
        if (auto* action = treeMenu_->findChild<QAction*>(QLatin1String(name)))
            action->setText(translate(QString::fromUtf8(spanish)));
    enabledCheck_->setText(translate("Habilitada"));
    absoluteTimeCheck_->setText(translate("Visualizar hora absoluta"));
    scenesCaption_->setText(translate("Seleccione la macro a temporizar"));
    // The texts composed of parts (a sign and a word, a count, the number of
    // a missing macro) are composed again from them.
    fillTree();
    showOwnTexts();
    repaintCalendar();
}

void TimingsWindow::reloadFromTables()
{
    controller_.reload();
    fillTree();
    fillScenes();
    updateTimingView();
}

void TimingsWindow::fillTree()
{
    const QSignalBlocker block(tree_);
    qDeleteAll(treeRoot_->takeChildren());
    for (const TimingsController::Entry& entry : controller_.entries()) {
        auto* item = new QTreeWidgetItem(treeRoot_, {entry.name});
        item->setForeground(0, vclColor(entry.enabled ? kHighlightColour : kNeutralColour));
    }
    treeRoot_->setText(0, controller_.rootText());
    tree_->expandAll();
    const int selected = controller_.selected();
    tree_->setCurrentItem(selected >= 0 ? treeRoot_->child(selected) : nullptr);
}

void TimingsWindow::fillScenes()
{
    scenesList_->clear();
    for (const TimingsController::Scene& scene : controller_.scenes()) {
        auto* item = new QListWidgetItem(scene.name, scenesList_);
        if (!scene.choosable)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
}

void TimingsWindow::showOwnTexts()
{
    // Composed of parts, these are not texts of the table that the language
    // pass could put into another language: they are composed again whenever
    // the view is updated and when the language changes.
    for (int label = 0; label < TimingsController::kEventCommands; ++label)
        eventLabels_[label]->setText(TimingsController::commandCaption(label));
    locationNote_->setText(controller_.locationText());
    treeRoot_->setText(0, controller_.rootText());
}

void TimingsWindow::updateTimingView()
{
    showOwnTexts();
    if (!controller_.hasSelection()) {
        if (pages_->currentWidget() != scenesPage_)
            pages_->setCurrentWidget(infoPage_);
        repaintCalendar();
        return;
    }
    pages_->setCurrentWidget(editorPage_);
    filling_ = true;
    enabledCheck_->setChecked(controller_.selectedEnabled());
    filling_ = false;
    repaintCalendar();
}

void TimingsWindow::treeSelectionChanged()
{
    QTreeWidgetItem* item = tree_->currentItem();
    const bool isTiming = item && item->parent() == treeRoot_;
    controller_.select(isTiming ? treeRoot_->indexOfChild(item) : -1);
    if (pages_->currentWidget() == scenesPage_)
        pages_->setCurrentWidget(infoPage_);
    updateTimingView();
}

void TimingsWindow::repaintCalendar()
{
    monthTitle_->setText(controller_.calendar().monthTitle());
    calendar_->update();
}

void TimingsWindow::addTiming()
{
    const RuleOutcome outcome = controller_.requestAdd();
    if (outcome.refused) {
        report(outcome);
        return;
    }
    fillScenes();
    pages_->setCurrentWidget(scenesPage_);
}

void TimingsWindow::chooseScene(int line)
{
    const RuleOutcome outcome = controller_.chooseScene(line);
    if (outcome.changed)
        pages_->setCurrentWidget(infoPage_);
    report(outcome);
}

void TimingsWindow::deleteTiming()
{
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item || item->parent() != treeRoot_)
        return;
    report(controller_.deleteTiming(treeRoot_->indexOfChild(item)));
}

void TimingsWindow::runEventCommand(int label)
{
    report(controller_.runCommand(label, timePicker_->time()));
}

void TimingsWindow::report(const RuleOutcome& outcome)
{
    if (outcome.changed) {
        fillTree();
        updateTimingView();
    }
    showRuleOutcome(this, outcome, TimingsWindowNames::kRefusalMessage);
}
