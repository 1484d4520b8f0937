#include "ui/functions/TemposWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/common/VclColor.h"
#include "ui/functions/TimingCalendarGrid.h"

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

template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Where each event command stands: column and row in the three columns of four.
struct CommandPlace {
    int label;
    int column;
    int row;
};
constexpr CommandPlace kPlaces[] = {
    {0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3},   // + Year, Month, Day of week, Day
    {7, 1, 0}, {6, 1, 1}, {5, 1, 2}, {4, 1, 3},   // - Year, Month, Day of week, Day
    {8, 2, 0}, {9, 2, 1}, {10, 2, 2}, {11, 2, 3},  // +/- Sunrise, +/- Sunset
};

}  // namespace

TFormTempos::TFormTempos(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), controller_(state)
{
    setObjectName(QStringLiteral("TemposWindow"));
    setWindowTitle(translate("Temporizaciones"));
    setModal(false);
    buildControls();
}

void TFormTempos::buildControls()
{
    tv_timings = named(new QTreeWidget(this), "tv_timings");
    tv_timings->setHeaderHidden(true);
    tv_timings->setMinimumWidth(253);
    tv_timings->setContextMenuPolicy(Qt::CustomContextMenu);
    tv_timings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    timingsRoot = new QTreeWidgetItem(tv_timings, {translate("Temporizaciones") + QStringLiteral("(0)")});
    timingsRoot->setForeground(0, vclColor(kNeutralColour));

    PopupMenuTimings = named(new QMenu(this), "PopupMenuTimings");
    QAction* add = PopupMenuTimings->addAction(translate("Añadir temporización"));
    add->setObjectName(QStringLiteral("Aadirmacro1"));
    connect(add, &QAction::triggered, this, guarded(this, [this] { Aadirmacro1Click(); }));
    QAction* remove = PopupMenuTimings->addAction(translate("Eliminar temporización"));
    remove->setObjectName(QStringLiteral("Eliminarmacro1"));
    connect(remove, &QAction::triggered, this, guarded(this, [this] { Eliminarmacro1Click(); }));
    connect(tv_timings, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenuTimings->popup(tv_timings->viewport()->mapToGlobal(at)); });
    connect(tv_timings, &QTreeWidget::itemSelectionChanged, this,
            guarded(this, [this] { treeSelectionChanged(); }));

    panel_info = named(new QFrame(this), "panel_info");
    label_info = named(new QLabel(panel_info), "label_info");
    auto* infoLayout = new QVBoxLayout(panel_info);
    infoLayout->addWidget(label_info);

    pages_ = new QStackedWidget(this);
    QWidget* editor = buildEditor();
    // The first page a stack takes is shown at once, which polishes and lays
    // out all it holds while the window is still hidden: the notice goes in
    // first, its text not yet set, and the editor is put before it, hidden,
    // as page 0.
    pages_->addWidget(panel_info);
    pages_->insertWidget(0, editor);
    label_info->setText(
        translate("Para añadir una nueva temporización\nbotón derecho sobre el árbol de la izquierda"));
    label_info->setAlignment(Qt::AlignCenter);
    label_info->setWordWrap(true);
    pages_->addWidget(buildScenes());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(tv_timings);
    layout->addWidget(pages_, 1);
}

QWidget* TFormTempos::buildEditor()
{
    Panel1 = named(new QWidget(this), "Panel1");
    cb_enabled = named(new QCheckBox(translate("Habilitada"), Panel1), "cb_enabled");
    connect(cb_enabled, &QCheckBox::toggled, this, guarded(this, [this](bool on) {
                if (!filling_)
                    report(controller_.setEnabled(on));
            }));
    time_picker = named(new QTimeEdit(Panel1), "time_picker");
    time_picker->setDisplayFormat(QStringLiteral("HH:mm"));

    SpeedButton2 = named(new QToolButton(Panel1), "SpeedButton2");
    SpeedButton2->setArrowType(Qt::LeftArrow);
    connect(SpeedButton2, &QToolButton::clicked, this, guarded(this, [this] {
                controller_.calendar().previousMonth();
                repaintCalendar();
            }));
    SpeedButton1 = named(new QToolButton(Panel1), "SpeedButton1");
    SpeedButton1->setArrowType(Qt::RightArrow);
    connect(SpeedButton1, &QToolButton::clicked, this, guarded(this, [this] {
                controller_.calendar().nextMonth();
                repaintCalendar();
            }));
    MesAno = named(new QLabel(Panel1), "MesAno");
    MesAno->setAlignment(Qt::AlignCenter);
    QFont title = MesAno->font();
    title.setBold(true);
    MesAno->setFont(title);

    StringGrid1 = new TimingCalendarGrid(Panel1);
    StringGrid1->setCellSource([this](int row, int column) { return controller_.cell(row, column); });
    connect(StringGrid1, &TimingCalendarGrid::cellClicked, this, guarded(this, [this](int row, int column) {
                if (controller_.calendar().chooseCell(row, column))
                    repaintCalendar();
            }));

    Panel2 = named(new QWidget(Panel1), "Panel2");
    auto* commands = new QGridLayout(Panel2);
    commands->setContentsMargins(0, 0, 0, 0);
    commands->setSpacing(8);
    for (const CommandPlace& place : kPlaces) {
        auto* label = new QPushButton(Panel2);
        label->setObjectName(QStringLiteral("Label%1").arg(place.label));
        label->setFlat(true);
        label->setCursor(Qt::PointingHandCursor);
        label->setText(TimingsController::commandCaption(place.label));
        connect(label, &QPushButton::clicked, this,
                guarded(this, [this, which = place.label] { eventCommandClick(which); }));
        eventLabels_[place.label] = label;
        commands->addWidget(label, place.row, place.column);
    }

    l_advice_location = named(new QLabel(Panel1), "l_advice_location");
    l_advice_location->setWordWrap(true);
    cb_visualize = named(new QCheckBox(translate("Visualizar hora absoluta"), Panel1), "cb_visualize");
    connect(cb_visualize, &QCheckBox::toggled, this, guarded(this, [this](bool on) {
                controller_.setShowAbsoluteTime(on);
                repaintCalendar();
            }));

    auto* top = new QHBoxLayout();
    top->addWidget(cb_enabled);
    top->addStretch();
    top->addWidget(time_picker);
    auto* month = new QHBoxLayout();
    month->addWidget(SpeedButton2);
    month->addWidget(MesAno, 1);
    month->addWidget(SpeedButton1);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(l_advice_location, 1);
    bottom->addWidget(cb_visualize);

    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addLayout(month);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(Panel2);
    layout->addLayout(bottom);
    return Panel1;
}

QWidget* TFormTempos::buildScenes()
{
    panel_scenes = named(new QFrame(this), "panel_scenes");
    l_select_scene = named(new QLabel(translate("Seleccione la macro a temporizar"), panel_scenes), "l_select_scene");
    l_select_scene->setWordWrap(true);
    lb_scenes = named(new QListWidget(panel_scenes), "lb_scenes");
    connect(lb_scenes, &QListWidget::itemClicked, this, guarded(this, [this](QListWidgetItem* item) {
                lb_scenesClick(lb_scenes->row(item));
            }));
    auto* layout = new QVBoxLayout(panel_scenes);
    layout->addWidget(l_select_scene);
    layout->addWidget(lb_scenes, 1);
    return panel_scenes;
}

void TFormTempos::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    runGuarded(this, [this] {
        controller_.select(-1);
        fillTree();
        fillScenes();
        time_picker->setTime(QTime::currentTime());
        updateTimingView();
    });
}

bool TFormTempos::event(QEvent* event)
{
    // Coming back to the window shows the tables as they are now.
    if (event->type() == QEvent::WindowActivate)
        runGuarded(this, [this] { reloadFromTables(); });
    return QDialog::event(event);
}

void TFormTempos::reloadFromTables()
{
    controller_.reload();
    fillTree();
    fillScenes();
    updateTimingView();
}

void TFormTempos::fillTree()
{
    const QSignalBlocker block(tv_timings);
    qDeleteAll(timingsRoot->takeChildren());
    for (const TimingsController::Entry& entry : controller_.entries()) {
        auto* item = new QTreeWidgetItem(timingsRoot, {entry.name});
        item->setForeground(0, vclColor(entry.enabled ? kHighlightColour : kNeutralColour));
    }
    timingsRoot->setText(0, controller_.rootText());
    tv_timings->expandAll();
    const int selected = controller_.selected();
    tv_timings->setCurrentItem(selected >= 0 ? timingsRoot->child(selected) : nullptr);
}

void TFormTempos::fillScenes()
{
    lb_scenes->clear();
    for (const TimingsController::Scene& scene : controller_.scenes()) {
        auto* item = new QListWidgetItem(scene.name, lb_scenes);
        if (!scene.choosable)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
}

void TFormTempos::showOwnTexts()
{
    // The language pass does not know these: they follow the language whenever the view is updated.
    for (int label = 0; label < TimingsController::kEventCommands; ++label)
        eventLabels_[label]->setText(TimingsController::commandCaption(label));
    l_advice_location->setText(controller_.locationText());
    timingsRoot->setText(0, controller_.rootText());
}

void TFormTempos::updateTimingView()
{
    showOwnTexts();
    if (!controller_.hasSelection()) {
        if (pages_->currentWidget() != panel_scenes)
            pages_->setCurrentWidget(panel_info);
        repaintCalendar();
        return;
    }
    pages_->setCurrentWidget(Panel1);
    filling_ = true;
    cb_enabled->setChecked(controller_.selectedEnabled());
    filling_ = false;
    repaintCalendar();
}

void TFormTempos::treeSelectionChanged()
{
    QTreeWidgetItem* item = tv_timings->currentItem();
    const bool isTiming = item && item->parent() == timingsRoot;
    controller_.select(isTiming ? timingsRoot->indexOfChild(item) : -1);
    if (pages_->currentWidget() == panel_scenes)
        pages_->setCurrentWidget(panel_info);
    updateTimingView();
}

void TFormTempos::repaintCalendar()
{
    MesAno->setText(controller_.calendar().monthTitle());
    StringGrid1->update();
}

void TFormTempos::Aadirmacro1Click()
{
    const RuleOutcome outcome = controller_.requestAdd();
    if (outcome.refused) {
        report(outcome);
        return;
    }
    fillScenes();
    pages_->setCurrentWidget(panel_scenes);
}

void TFormTempos::lb_scenesClick(int line)
{
    const RuleOutcome outcome = controller_.chooseScene(line);
    if (outcome.changed)
        pages_->setCurrentWidget(panel_info);
    report(outcome);
}

void TFormTempos::Eliminarmacro1Click()
{
    QTreeWidgetItem* item = tv_timings->currentItem();
    if (!item || item->parent() != timingsRoot)
        return;
    report(controller_.deleteTiming(timingsRoot->indexOfChild(item)));
}

void TFormTempos::eventCommandClick(int label)
{
    report(controller_.runCommand(label, time_picker->time()));
}

void TFormTempos::report(const RuleOutcome& outcome)
{
    if (outcome.changed) {
        fillTree();
        updateTimingView();
    }
    showRuleOutcome(this, outcome, kTemposMessageName);
}
