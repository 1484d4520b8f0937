/*
 * Builds the six-page thermostat dialog and keeps it in step with a ThermostatEditorController:
 * each add helper creates a named widget and records it beside the part of the controller's view
 * that feeds it, and render() copies every recorded view part onto its widget. User actions reach
 * the controller through run(), which calls it under runGuarded and then re-renders the whole
 * window, so the window never changes its own state directly. build() must run before
 * connectControls(), which wires up the buttons, slider and picker buttons that build() stores.
 * showEvent() opens the controller, and done() closes it; a refused close leaves the window open
 * behind a warning box.
 */
#include "ui/functions/ThermostatEditorWindow.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "core/TransparentColour.h"
#include "functions/ThermostatButtonRows.h"
#include "functions/ThermostatEditorNames.h"
#include "functions/ThermostatFields.h"
#include "functions/ThermostatIcons.h"
#include "i18n/Translation.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/Named.h"
#include "ui/common/RefusedMark.h"
#include "ui/common/VclColor.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace names = ThermostatEditorNames;

namespace {

// Used by renderPageList through vclColor for the highlighted page entry; every other entry is
// drawn white.
constexpr int kHighlightColour = 0x33AAFF;  // orange, 0x00BBGGRR
constexpr int kPageListWidth = 241;

// Returns the same label, so it can wrap an addCaption call inside addWide.
QLabel* titleLabel(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The object name "FormGrid" is how alignLabelColumns finds these grids. Stretching column 1 gives
// all extra width to the fields and leaves the captions in column 0 at their own width.
QGridLayout* formGrid(QWidget* owner)
{
    auto* grid = new QGridLayout(owner);
    grid->setObjectName(QStringLiteral("FormGrid"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    return grid;
}

// A caption beside its field, right-aligned as in the property panel.
void addRow(QGridLayout* grid, QLabel* label, QWidget* field)
{
    // Taking rowCount as the row appends the pair below whatever the grid already holds, so calls
    // lay out rows in call order.
    const int row = grid->rowCount();
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(false);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}

void addWide(QGridLayout* grid, QWidget* widget)
{
    // The widget spans both columns, so alignLabelColumns skips it: at column 1 that row holds the
    // same item as at column 0.
    grid->addWidget(widget, grid->rowCount(), 0, 1, 2);
}

// The frame is left unnamed; callers name it and record its visibility through addPanel.
QFrame* groupFrame()
{
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

}  // namespace

// The controller hooks are set after build() and connectControls(), and they turn controller
// notifications into this window's three signals.
ThermostatEditorWindow::ThermostatEditorWindow(ProjectState& state, EditorState& editor, QWidget* parent)
    : QDialog(parent), controller_(state, editor), state_(state)
{
    setObjectName(QLatin1String(names::kWindow));
    setWindowTitle(translate("Configuración termostato"));
    build();
    connectControls();
    controller_.onProjectModified = [this] { emit projectModified(); };
    controller_.onTypeChanged = [this] { emit thermostatTypeChanged(); };
    controller_.onStatusBarModeChanged = [this] { emit statusBarModeChanged(); };
}

ThermostatEditorWindow::~ThermostatEditorWindow() = default;

// Keeps a pointer into the controller's view, not a copy, so each render shows whatever the
// controller last wrote to that caption.
QLabel* ThermostatEditorWindow::addCaption(const char* name, const ThermostatCaptionView& view)
{
    auto* label = named(new QLabel, name);
    label->setWordWrap(true);
    captions_.emplace_back(label, &view);
    return label;
}

QPushButton* ThermostatEditorWindow::addButton(const char* name, const ThermostatCaptionView& view)
{
    auto* button = named(new QPushButton, name);
    buttons_.emplace_back(button, &view);
    return button;
}

// activated fires only when the user picks an entry, even the same one again, and not when mirror
// sets the index; the choice is forwarded as the list's index.
QComboBox* ThermostatEditorWindow::addList(const char* name, ThermostatChoice choice)
{
    auto* combo = named(new QComboBox, name);
    lists_.emplace_back(combo, &controller_.view().list(choice));
    connect(combo, qOverload<int>(&QComboBox::activated), this,
            [this, choice](int index) { run([&] { controller_.choose(choice, index); }); });
    return combo;
}

// textEdited fires only for typing, not for setText, so mirroring the controller's text back into
// the edit forwards nothing.
QLineEdit* ThermostatEditorWindow::addEdit(const char* name, ThermostatField field)
{
    auto* edit = named(new QLineEdit, name);
    edits_.emplace_back(edit, &controller_.view().edit(field));
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { run([&] { controller_.editText(field, text); }); });
    return edit;
}

// A template so the caller keeps the concrete type (QFrame or QWidget) while the panel's
// visibility joins panels_.
template <class W>
W* ThermostatEditorWindow::addPanel(W* panel, const char* name, const ThermostatPanelView& view)
{
    named(panel, name);
    panels_.emplace_back(panel, &view);
    return panel;
}

// Creates one address field from its spec and keys it by the spec's field. Typing an address
// forwards the text, and picking an imported name forwards its entry index. Both go through run(),
// like every other control.
GroupAddressField* ThermostatEditorWindow::addField(const ThermostatAddressField& spec)
{
    auto* field = new GroupAddressField(QLatin1String(spec.combo), QLatin1String(spec.edit));
    field->combo()->setProperty("tag", spec.tag);
    field->setDefaultCaption(QString::fromUtf8(spec.placeholder));
    // The imported names are offered afresh at every showing, and choosing one
    // marks the project modified in this window.
    field->refillNamesFrom(state_);
    field->setChoiceMarksModified(true);
    fields_[spec.field] = field;
    const ThermostatField typed = spec.field;
    connect(field, &GroupAddressField::addressTextEdited, this,
            [this, typed](const QString& text) { run([&] { controller_.editText(typed, text); }); });
    connect(field, &GroupAddressField::nameChosen, this,
            [this, typed](int entry) { run([&] { controller_.chooseName(typed, entry); }); });
    return field;
}

// std::map::at throws std::out_of_range for a field that no spec in ThermostatFields::addresses()
// created.
GroupAddressField* ThermostatEditorWindow::field(ThermostatField field) const
{
    return fields_.at(field);
}

// --- building ---

void ThermostatEditorWindow::build()
{
    // Address fields are made before any page, because the page builders fetch them through
    // field() and place them.
    for (const ThermostatAddressField& spec : ThermostatFields::addresses())
        addField(spec);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);
    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    body->addWidget(buildPageList());
    pages_ = named(new QStackedWidget, names::kPageStack);
    using Panel = ThermostatEditorView::Panel;
    // The array order is the stack's index order. pagePanels_ maps each panel value to its page so
    // render can bring view.front forward.
    const std::pair<Panel, QWidget*> pages[] = {{Panel::General, buildGeneralPage()},
                                                {Panel::Modes, buildModesPage()},
                                                {Panel::ControllerModes, buildInternalModesPage()},
                                                {Panel::Limits, buildLimitsPage()},
                                                {Panel::Pid, buildPidPage()},
                                                {Panel::Sensor, buildSensorPage()}};
    for (const auto& [panel, page] : pages) {
        pagePanels_[panel] = page;
        pages_->addWidget(page);
    }
    body->addWidget(pages_, 1);
    root->addLayout(body, 1);

    // Every choice is stored as it is made: the one command closes the window.
    auto* buttons = new QDialogButtonBox;
    // The button gets empty text here; render sets the translated caption on every pass.
    closeButton_ = named(buttons->addButton(QString(), QDialogButtonBox::RejectRole), names::kCloseButton);
    // QDialog::reject ends in done(Rejected), which this class overrides, so the close button also
    // runs the closing copy.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    root->addWidget(buttons);
    resize(808, 573);
}

QWidget* ThermostatEditorWindow::buildPageList()
{
    auto* list = named(new QFrame, names::kPageListFrame);
    list->setFrameShape(QFrame::StyledPanel);
    list->setFixedWidth(kPageListWidth);
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    // One clickable label per page entry. The filter sends presses to eventFilter, which forwards
    // the entry's index to choosePage. The font is scaled by 1.15, so for example 9 pt becomes
    // 10.35 pt.
    for (std::size_t page = 0; page < pageEntries_.size(); ++page) {
        QLabel* entry = named(new QLabel, names::kPageEntries[page]);
        entry->setWordWrap(true);
        QFont font = entry->font();
        font.setPointSizeF(font.pointSizeF() * 1.15);
        entry->setFont(font);
        entry->setCursor(Qt::PointingHandCursor);
        entry->installEventFilter(this);
        layout->addWidget(entry);
        pageEntries_[page] = entry;
    }
    layout->addStretch(1);
    return list;
}

QWidget* ThermostatEditorWindow::buildGeneralPage()
{
    const ThermostatEditorView& view = controller_.view();
    const ThermostatEditorView::General& g = view.general;
    QWidget* page = named(new QWidget, names::kGeneralPage);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget;
    QGridLayout* grid = formGrid(form);
    addRow(grid, addCaption(names::kTypeCaption, g.typeCaption),
           addList(names::kTypeList, ThermostatChoice::Type));
    addRow(grid, addCaption(names::kInfoPanelCaption, g.infoPanelCaption),
           addList(names::kInfoPanelList, ThermostatChoice::InfoPanel));
    addRow(grid, addCaption(names::kChronosCaption, g.chronosCaption),
           addList(names::kChronosList, ThermostatChoice::Chronos));
    addRow(grid, addCaption(names::kLockCaption, g.lockCaption),
           addList(names::kLockList, ThermostatChoice::Lock));
    // The lock address field goes in column 1 of a new row under the lock list, with no caption of
    // its own; alignLabelColumns ignores such rows.
    grid->addWidget(field(ThermostatField::LockAddress), grid->rowCount(), 1);
    layout->addWidget(form);
    layout->addWidget(addCaption(names::kInternalNote, view.pages.internalNote));
    layout->addStretch(1);
    return page;
}

QWidget* ThermostatEditorWindow::buildRow(int row)
{
    // row is 1-based (1 or 2), and r indexes the per-row name tables and rowPictures_; row 2 gives
    // r = 1.
    const std::size_t r = std::size_t(row - 1);
    const ThermostatEditorView::ButtonRow& view = controller_.view().modes.rows[r];
    auto* box = new QWidget;
    QGridLayout* grid = formGrid(box);
    addWide(grid, titleLabel(addCaption(names::kRowTitles[r], view.title)));
    addRow(grid, addCaption(names::kRowControlCaptions[r], view.controlCaption),
           addList(names::kRowControlLists[r],
                   row == 1 ? ThermostatChoice::Row1Control : ThermostatChoice::Row2Control));
    auto* image = named(new QLabel, names::kRowPictures[r]);
    // The picture is fixed to the row image's size, so the press x that eventFilter passes to
    // pressRow is a position within that image.
    image->setFixedSize(ThermostatButtonRows::kRowWidth, ThermostatButtonRows::kRowHeight);
    image->installEventFilter(this);
    rowPictures_[r] = image;
    QLabel* caption = addCaption(names::kRowButtonsCaptions[r], view.buttonsCaption);
    addRow(grid, caption, image);
    // The fixed-size row picture must not keep its column from growing.
    grid->setAlignment(image, Qt::AlignLeft | Qt::AlignVCenter);
    return box;
}

// The new grid is handed back through the reference so the caller can add rows. Its 12-pixel
// margin and the frame width are what alignLabelColumns subtracts as the grid's indent.
QFrame* ThermostatEditorWindow::titledGroup(const char* frameName, const ThermostatPanelView& view,
                                        const char* titleName, const ThermostatCaptionView& title,
                                        QGridLayout*& grid)
{
    QFrame* frame = addPanel(groupFrame(), frameName, view);
    grid = formGrid(frame);
    grid->setContentsMargins(12, 12, 12, 12);
    addWide(grid, titleLabel(addCaption(titleName, title)));
    return frame;
}

QWidget* ThermostatEditorWindow::buildButtonPanel()
{
    const ThermostatEditorView::Modes& m = controller_.view().modes;
    QGridLayout* grid = nullptr;
    QFrame* panel =
        titledGroup(names::kButtonPanel, m.buttonPanel, names::kButtonPanelTitle, m.buttonPanelTitle, grid);
    addWide(grid, field(ThermostatField::ButtonSending));
    addWide(grid, field(ThermostatField::ButtonStatus));
    addRow(grid, addCaption(names::kButtonValueCaption, m.valueCaption),
           addEdit(names::kButtonValueEdit, ThermostatField::ButtonValue));
    // Kept in a member, because connectControls wires its click after build() returns.
    deleteButton_ = addButton(names::kDeleteButton, m.deleteButton);
    grid->addWidget(deleteButton_, grid->rowCount(), 1, Qt::AlignRight);
    return panel;
}

QWidget* ThermostatEditorWindow::buildIconPicker()
{
    const ThermostatEditorView::Modes& m = controller_.view().modes;
    QFrame* panel = addPanel(groupFrame(), names::kIconPicker, m.iconPicker);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(titleLabel(addCaption(names::kIconPickerTitle, m.iconPickerTitle)));
    auto* grid = new QGridLayout;
    // The gap between cells is the pitch less the icon size.
    grid->setSpacing(ThermostatIcons::kPitch - ThermostatIcons::kSize);
    const auto icons = ThermostatIcons::all();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Each button is named by its icon's stem; showEvent loads the picture for the same stem
        // on the first showing, so the buttons have no icon until then.
        auto* button = named(new QToolButton, icons[i].stem);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIconSize(QSize(ThermostatIcons::kSize, ThermostatIcons::kSize));
        grid->addWidget(button, ThermostatIcons::lineOf(int(i)), ThermostatIcons::columnOf(int(i)));
        pickerButtons_.push_back(button);
    }
    layout->addLayout(grid);
    return panel;
}

QWidget* ThermostatEditorWindow::buildModesPage()
{
    QWidget* page = named(new QWidget, names::kModesPage);
    // The filter forwards presses on the page itself to pressModesBackground; presses on the two
    // row pictures are forwarded as pressRow instead.
    page->installEventFilter(this);
    modesPage_ = page;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(buildRow(1));
    layout->addWidget(buildRow(2));
    addButton_ = addButton(names::kAddButton, controller_.view().modes.addButton);
    layout->addWidget(addButton_, 0, Qt::AlignLeft);
    layout->addWidget(buildButtonPanel());
    layout->addWidget(buildIconPicker());
    layout->addStretch(1);
    return page;
}

QWidget* ThermostatEditorWindow::buildInternalModesPage()
{
    const ThermostatEditorView::ControllerModes& c = controller_.view().controllerModes;
    QWidget* page = named(new QWidget, names::kControllerModesPage);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget;
    QGridLayout* grid = formGrid(form);
    addRow(grid, addCaption(names::kControllerCaption, c.controllerCaption),
           addList(names::kControllerList, ThermostatChoice::Controller));
    addRow(grid, addCaption(names::kControllerChangeCaption, c.changeCaption),
           addList(names::kControllerChangeList, ThermostatChoice::ControllerChange));
    layout->addWidget(form);

    QGridLayout* changeGrid = nullptr;
    QFrame* change = titledGroup(names::kChangeAddressPanel, c.addressPanel, names::kChangeAddressTitle,
                                 c.addressTitle, changeGrid);
    // Each mode's caption goes beside its sending field, and its status field sits in column 1 of
    // the next row without a caption.
    const std::tuple<const char*, const ThermostatCaptionView*, ThermostatField, ThermostatField> modes[] = {
        {names::kHeatCaption, &c.heatCaption, ThermostatField::HeatSending, ThermostatField::HeatStatus},
        {names::kCoolCaption, &c.coolCaption, ThermostatField::CoolSending, ThermostatField::CoolStatus},
        {names::kAutoCaption, &c.autoCaption, ThermostatField::AutoSending, ThermostatField::AutoStatus}};
    for (const auto& [label, caption, sending, status] : modes) {
        addRow(changeGrid, addCaption(label, *caption), field(sending));
        changeGrid->addWidget(field(status), changeGrid->rowCount(), 1);
    }
    layout->addWidget(change);
    layout->addStretch(1);
    return page;
}

QWidget* ThermostatEditorWindow::buildLimitsPage()
{
    const ThermostatEditorView::Limits& l = controller_.view().limits;
    QWidget* page = named(new QWidget, names::kLimitsPage);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget;
    QGridLayout* grid = formGrid(form);
    addRow(grid, addCaption(names::kLimitKindCaption, l.kindCaption),
           addList(names::kLimitKindList, ThermostatChoice::LimitKind));
    addRow(grid, addCaption(names::kPlaceboCaption, l.placeboCaption),
           addList(names::kPlaceboList, ThermostatChoice::Placebo));
    layout->addWidget(form);

    // The relative panel always stands above the absolute one.
    QGridLayout* relativeGrid = nullptr;
    QFrame* relative = titledGroup(names::kRelativePanel, l.relativePanel, names::kRelativeTitle,
                                   l.relativeTitle, relativeGrid);
    addRow(relativeGrid, addCaption(names::kDeviationCaption, l.deviationCaption),
           addEdit(names::kDeviationEdit, ThermostatField::Deviation));
    addRow(relativeGrid, addCaption(names::kReferenceCaption, l.referenceCaption),
           field(ThermostatField::Reference));
    layout->addWidget(relative);

    QGridLayout* absoluteGrid = nullptr;
    QFrame* absolute = titledGroup(names::kAbsolutePanel, l.absolutePanel, names::kAbsoluteTitle,
                                   l.absoluteTitle, absoluteGrid);
    addRow(absoluteGrid, addCaption(names::kMinimumCaption, l.minimumCaption),
           addEdit(names::kMinimumEdit, ThermostatField::Minimum));
    addRow(absoluteGrid, addCaption(names::kMaximumCaption, l.maximumCaption),
           addEdit(names::kMaximumEdit, ThermostatField::Maximum));
    layout->addWidget(absolute);
    layout->addStretch(1);
    return page;
}

QWidget* ThermostatEditorWindow::buildPidPage()
{
    const ThermostatEditorView::Pid& p = controller_.view().pid;
    QWidget* page = named(new QWidget, names::kPidPage);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget;
    QGridLayout* grid = formGrid(form);
    addWide(grid, titleLabel(addCaption(names::kOutputsTitle, p.outputsTitle)));
    for (ThermostatField output : {ThermostatField::HeatPwm, ThermostatField::CoolPwm,
                                   ThermostatField::HeatContinuous, ThermostatField::CoolContinuous})
        addWide(grid, field(output));
    addWide(grid, titleLabel(addCaption(names::kParametersTitle, p.parametersTitle)));
    addRow(grid, addCaption(names::kKpCaption, p.kpCaption), addEdit(names::kKpEdit, ThermostatField::Kp));
    addRow(grid, addCaption(names::kKiCaption, p.kiCaption), addEdit(names::kKiEdit, ThermostatField::Ki));
    addRow(grid, addCaption(names::kPeriodCaption, p.periodCaption),
           addEdit(names::kPeriodEdit, ThermostatField::Period));
    addRow(grid, addCaption(names::kPresetCaption, p.presetCaption),
           addList(names::kPresetList, ThermostatChoice::Preset));
    layout->addWidget(form);
    layout->addStretch(1);
    return page;
}

QWidget* ThermostatEditorWindow::buildSensorPage()
{
    const ThermostatEditorView::Sensor& s = controller_.view().sensor;
    QWidget* page = named(new QWidget, names::kSensorPage);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget;
    QGridLayout* grid = formGrid(form);
    addWide(grid, titleLabel(addCaption(names::kInternalSensorTitle, s.internalTitle)));
    addRow(grid, addCaption(names::kCalibrationCaption, s.calibrationCaption),
           field(ThermostatField::Calibration));
    addWide(grid, titleLabel(addCaption(names::kExternalSensorTitle, s.externalTitle)));
    addRow(grid, addCaption(names::kProbeEnabledCaption, s.probeEnabledCaption),
           addList(names::kProbeEnabledList, ThermostatChoice::ProbeEnabled));
    layout->addWidget(form);

    QWidget* probe = addPanel(new QWidget, names::kProbePanel, s.probePanel);
    QGridLayout* probeGrid = formGrid(probe);
    addRow(probeGrid, addCaption(names::kProbeAddressCaption, s.probeAddressCaption),
           field(ThermostatField::ProbeAddress));
    // The value runs from 0 to 100 and is forwarded by connectControls as moveWeight.
    weight_ = named(new QSlider(Qt::Horizontal), names::kWeightBar);
    weight_->setRange(0, 100);
    weight_->setSingleStep(5);  // the arrow keys
    weight_->setPageStep(1);    // the page keys
    weight_->setTickInterval(5);
    weight_->setTickPosition(QSlider::TicksBelow);
    auto* weightRow = new QWidget;
    auto* weightLayout = new QHBoxLayout(weightRow);
    weightLayout->setContentsMargins(0, 0, 0, 0);
    weightLayout->addWidget(weight_, 1);
    auto* weightValue = named(new QLabel, names::kWeightValue);
    // The value label goes straight into captions_ so render sets its text from s.weightValue;
    // unlike addCaption, it does not set word wrap.
    captions_.emplace_back(weightValue, &s.weightValue);
    weightLayout->addWidget(weightValue);
    addRow(probeGrid, addCaption(names::kWeightCaption, s.weightCaption), weightRow);
    addRow(probeGrid, addCaption(names::kShownProbeCaption, s.shownProbeCaption),
           addList(names::kShownProbeList, ThermostatChoice::ShownProbe));
    layout->addWidget(probe);
    layout->addStretch(1);
    return page;
}

// --- forwarding the user's actions ---

void ThermostatEditorWindow::connectControls()
{
    // The lists, the edits and the address fields forward what the user does
    // as they are added; the rest here.
    for (std::size_t i = 0; i < pickerButtons_.size(); ++i)
        connect(pickerButtons_[i], &QToolButton::clicked, this,
                [this, i] { run([&] { controller_.pickIcon(int(i)); }); });
    // The add button asks the controller for the icon picker; the picker's panel appears only when
    // a render finds it visible.
    connect(addButton_, &QPushButton::clicked, this, [this] { run([&] { controller_.showIconPicker(); }); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { run([&] { controller_.deleteButton(); }); });
    // valueChanged fires for drags, keys and programmatic changes. Changes made while render runs
    // are not forwarded, so mirroring the controller's weight cannot feed back into moveWeight.
    connect(weight_, &QSlider::valueChanged, this, [this](int position) {
        if (!rendering_)
            run([&] { controller_.moveWeight(position); });
    });
}

// Only mouse presses are handled. A press on a page entry, a row picture or the modes page's
// background is forwarded and consumed by returning true; everything else goes to QDialog.
bool ThermostatEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    for (int page = 0; page < int(pageEntries_.size()); ++page) {
        if (watched == pageEntries_[std::size_t(page)]) {
            run([&] { controller_.choosePage(page); });
            return true;
        }
    }
    for (int row : {1, 2}) {
        if (watched == rowPictures_[std::size_t(row - 1)]) {
            // position() is relative to the watched picture, so a press 30 pixels from the left
            // edge of the second row becomes pressRow(2, 30).
            run([&] { controller_.pressRow(row, int(press->position().x())); });
            return true;
        }
    }
    if (watched == modesPage_) {
        run([&] { controller_.pressModesBackground(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// render runs whether or not the guarded action succeeded, so the window also shows anything the
// controller changed before failing.
void ThermostatEditorWindow::run(const std::function<void()>& action)
{
    runGuarded(this, action);
    render();
}

// --- opening and closing ---

void ThermostatEditorWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example restoring a minimised
    // window, and must not reopen the controller.
    if (event->spontaneous())
        return;
    // The picker buttons' pictures are loaded once per window and made transparent with
    // TransparentColour::leftOut before use.
    if (!picturesLoaded_) {
        // The picker's pictures are read once, when the window is first shown.
        const auto icons = ThermostatIcons::all();
        for (std::size_t i = 0; i < icons.size(); ++i)
            pickerButtons_[i]->setIcon(QIcon(QPixmap::fromImage(TransparentColour::leftOut(
                PictureLoader::load(stockIconPath(QString::fromLatin1(icons[i].stem)))))));
        picturesLoaded_ = true;
    }
    // opened stays false when open() returns false and also when it throws inside runGuarded.
    bool opened = false;
    runGuarded(this, [&] { opened = controller_.open(); });
    render();
    // The queued call runs after showEvent returns. It calls QDialog::done directly, so the
    // overridden done and its closing copy are skipped for a thermostat that never opened.
    if (!opened)
        QMetaObject::invokeMethod(this, [this] { QDialog::done(QDialog::Rejected); }, Qt::QueuedConnection);
}

// Every way of closing ends here. The window stays open when close() throws, or when it refuses
// because a field holds no valid value.
void ThermostatEditorWindow::done(int result)
{
    RuleOutcome closing;
    if (!runGuarded(this, [&] { closing = controller_.close(); }))
        return;
    render();
    if (closing.refused) {
        reportRefusal(closing);
        return;
    }
    // A warning box left over from an earlier refusal is closed once the close succeeds.
    if (refusalBox_)
        refusalBox_->close();
    QDialog::done(result);
}

// Shows one window-modal warning at a time and returns at once, because open() does not block.
// "Corregir" jumps to the refused control, and "Descartar" drops the refused fields and closes.
void ThermostatEditorWindow::reportRefusal(const RuleOutcome& refusal)
{
    // The box has WA_DeleteOnClose, so closing it deletes it and the QPointer refusalBox_ turns
    // null.
    if (refusalBox_)
        refusalBox_->close();
    auto* box =
        new QMessageBox(QMessageBox::Warning, windowTitle(), refusal.message, QMessageBox::NoButton, this);
    box->setObjectName(QLatin1String(names::kRefusalMessage));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* fix = box->addButton(translate("Corregir"), QMessageBox::AcceptRole);
    fix->setObjectName(QLatin1String(names::kCorrectButton));
    QPushButton* discard = box->addButton(translate("Descartar"), QMessageBox::DestructiveRole);
    discard->setObjectName(QLatin1String(names::kDiscardButton));
    box->setDefaultButton(fix);
    refusalBox_ = box;
    // The control name is copied because the lambda runs after reportRefusal returns and the
    // refusal it came from may be gone.
    const QString first = refusal.control();
    connect(box, &QMessageBox::buttonClicked, this, [this, discard, first](QAbstractButton* clicked) {
        // Discarding calls done again, so close() runs once more on the corrected fields.
        if (clicked == discard) {
            run([&] { controller_.discardRefusedFields(); });
            done(QDialog::Rejected);
        } else if (QLineEdit* wrong = first.isEmpty() ? nullptr : findChild<QLineEdit*>(first)) {
            run([&] { controller_.goToControl(first); });
            wrong->setFocus(Qt::OtherFocusReason);
        }
    });
    box->open();
}

// --- mirroring the controller ---

namespace {

void mirror(QLabel* label, const ThermostatCaptionView& view)
{
    label->setVisible(view.visible);
    label->setText(view.text);
}

void mirror(QPushButton* button, const ThermostatCaptionView& view)
{
    button->setVisible(view.visible);
    button->setText(view.text);
}

// The signal blocker keeps the list from reporting changes while it is mirrored. Items are
// replaced only when their texts differ from the view's. An index past the end clears the
// selection: with 3 items, index 5 becomes -1.
void mirror(QComboBox* combo, const ThermostatListView& view)
{
    combo->setVisible(view.visible);
    combo->setEnabled(view.enabled);
    const QSignalBlocker block(combo);
    QStringList current;
    for (int i = 0; i < combo->count(); ++i)
        current << combo->itemText(i);
    if (current != view.items) {
        combo->clear();
        combo->addItems(view.items);
    }
    combo->setCurrentIndex(view.index < combo->count() ? view.index : -1);
}

// The text is written only when it differs, so an edit whose text the controller already holds
// keeps the user's cursor.
void mirror(QLineEdit* edit, const ThermostatEditView& view)
{
    edit->setVisible(view.visible);
    if (edit->text() != view.text) {
        const QSignalBlocker block(edit);
        edit->setText(view.text);
    }
    markRefused(edit, view.refused);
}

void mirror(GroupAddressField* field, const ThermostatEditView& view)
{
    field->setVisible(view.visible);
    if (field->edit()->text() != view.text)
        field->setAddressText(view.text);
    field->setRefused(view.refused);
}

}  // namespace

// The rendering_ flag stops nested renders and, through connectControls, slider forwarding while
// widgets are updated. Texts are set before alignLabelColumns runs, because it measures the
// captions' size hints.
void ThermostatEditorWindow::render()
{
    if (rendering_)
        return;
    rendering_ = true;
    closeButton_->setText(translate("Cerrar"));
    const ThermostatEditorView& view = controller_.view();
    renderPageList();
    for (const auto& [label, caption] : captions_)
        mirror(label, *caption);
    for (const auto& [button, caption] : buttons_)
        mirror(button, *caption);
    for (const auto& [combo, list] : lists_)
        mirror(combo, *list);
    for (const auto& [edit, state] : edits_)
        mirror(edit, *state);
    for (const auto& [typed, field] : fields_)
        mirror(field, view.edit(typed));
    for (const auto& [panel, state] : panels_)
        panel->setVisible(state->visible);
    {
        const QSignalBlocker block(weight_);
        weight_->setValue(view.sensor.weight);
    }
    // std::map::at throws if view.front names a panel that build() did not add.
    pages_->setCurrentWidget(pagePanels_.at(view.front));
    // Only the button at pickedIcon() is checked; an index outside the buttons leaves all of them
    // unchecked.
    for (std::size_t i = 0; i < pickerButtons_.size(); ++i)
        pickerButtons_[i]->setChecked(int(i) == controller_.pickedIcon());
    renderRows();
    alignLabelColumns();
    rendering_ = false;
}

// Each entry is shown, named and coloured from the view: highlighted entries use kHighlightColour
// and the rest are white. The view must not list more entries than pageEntries_ holds.
void ThermostatEditorWindow::renderPageList()
{
    const auto& entries = controller_.view().pages.entries;
    for (std::size_t page = 0; page < entries.size(); ++page) {
        QLabel* label = pageEntries_[page];
        label->setVisible(entries[page].visible);
        label->setText(entries[page].text);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         entries[page].highlighted ? vclColor(kHighlightColour) : QColor(Qt::white));
        label->setPalette(palette);
    }
}

// Finds the widest caption edge over all form grids of a page, measured from the grid's own origin
// plus its indent. Each grid's column 0 then gets that edge less its own indent. For example, a
// 100-pixel caption in a plain form and a 70-pixel one in a frame with margin 12 and frame width 1
// give edge max(100, 70 + 13) = 100. The plain grid gets 100 and the framed grid 87.
void ThermostatEditorWindow::alignLabelColumns()
{
    // The captions of one page line up, also across its framed groups, whose
    // grids stand further in by their margin and frame.
    const auto indent = [](const QGridLayout* grid) {
        const auto* frame = qobject_cast<const QFrame*>(grid->parentWidget());
        return grid->contentsMargins().left() + (frame ? frame->frameWidth() : 0);
    };
    for (int p = 0; p < pages_->count(); ++p) {
        const QList<QGridLayout*> grids = pages_->widget(p)->findChildren<QGridLayout*>(QStringLiteral("FormGrid"));
        int edge = 0;
        for (QGridLayout* grid : grids)
            for (int row = 0; row < grid->rowCount(); ++row)
                if (QLayoutItem* item = grid->itemAtPosition(row, 0);
                    item && item->widget() && grid->itemAtPosition(row, 1) != item)
                    edge = std::max(edge, indent(grid) + item->widget()->sizeHint().width());
        for (QGridLayout* grid : grids)
            grid->setColumnMinimumWidth(0, std::max(0, edge - indent(grid)));
    }
}

// Each row picture is fetched anew from the controller by its 1-based row number. It shows a
// pointing hand while an icon is picked (pickedIcon() >= 0) and an arrow otherwise.
void ThermostatEditorWindow::renderRows()
{
    const Qt::CursorShape cursor = controller_.pickedIcon() >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor;
    for (std::size_t row = 0; row < rowPictures_.size(); ++row) {
        rowPictures_[row]->setPixmap(QPixmap::fromImage(controller_.rowImage(int(row) + 1)));
        rowPictures_[row]->setCursor(cursor);
    }
}
