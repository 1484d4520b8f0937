#include "ui/functions/TermostatoKNXWindow.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "core/TransparentColour.h"
#include "functions/ThermostatButtonRows.h"
#include "functions/ThermostatEditorNames.h"
#include "functions/ThermostatIcons.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RefusedMark.h"
#include "ui/common/VclColor.h"
#include "ui/objectconfig/GroupAddressField.h"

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

constexpr int kHighlightColour = 0x33AAFF;  // orange, 0x00BBGGRR
constexpr int kPageListWidth = 241;

using names::kPageEntries;
const char* const kPagePanels[] = {names::kGeneralPage, names::kModesPage, names::kControllerModesPage,
                                   names::kLimitsPage,  names::kPidPage,   names::kSensorPage};

QLabel* titleLabel(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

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
    const int row = grid->rowCount();
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(false);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}

void addWide(QGridLayout* grid, QWidget* widget)
{
    grid->addWidget(widget, grid->rowCount(), 0, 1, 2);
}

QFrame* groupFrame(const char* name)
{
    auto* frame = new QFrame;
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

}  // namespace

TFormTermostatoKNX::TFormTermostatoKNX(ProjectState& state, EditorState& editor, QWidget* parent)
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

TFormTermostatoKNX::~TFormTermostatoKNX() = default;

template <class W>
W* TFormTermostatoKNX::add(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    controls_[widget->objectName()] = widget;
    return widget;
}

QLabel* TFormTermostatoKNX::addLabel(const char* name)
{
    auto* label = add(new QLabel, name);
    label->setWordWrap(true);
    return label;
}

GroupAddressField* TFormTermostatoKNX::addField(const ThermostatAddressField& spec)
{
    auto* field = new GroupAddressField(QString::fromLatin1(spec.combo), QString::fromLatin1(spec.edit));
    field->combo()->setProperty("tag", spec.tag);
    field->setDefaultCaption(QString::fromUtf8(spec.placeholder));
    // The imported names are offered afresh at every showing, and choosing one
    // marks the project modified in this window.
    field->refillNamesFrom(state_);
    field->setChoiceMarksModified(true);
    controls_[field->combo()->objectName()] = field->combo();
    controls_[field->edit()->objectName()] = field->edit();
    fields_[field->edit()->objectName()] = field;
    return field;
}

GroupAddressField* TFormTermostatoKNX::field(const char* edit) const
{
    const auto it = fields_.find(QString::fromLatin1(edit));
    return it == fields_.end() ? nullptr : it->second;
}

// --- building ---

void TFormTermostatoKNX::build()
{
    for (const ThermostatAddressField& spec : ThermostatEditorController::addressFields())
        addField(spec);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);
    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    body->addWidget(buildPageList());
    pages_ = new QStackedWidget;
    pages_->setObjectName(QLatin1String(names::kPageStack));
    for (QWidget* page : {buildGeneralPage(), buildModesPage(), buildInternalModesPage(), buildLimitsPage(),
                          buildPidPage(), buildSensorPage()})
        pages_->addWidget(page);
    body->addWidget(pages_, 1);
    root->addLayout(body, 1);

    // Every choice is stored as it is made: the one command closes the window.
    auto* buttons = new QDialogButtonBox;
    closeButton_ = add(buttons->addButton(QString(), QDialogButtonBox::RejectRole), names::kCloseButton);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    root->addWidget(buttons);
    resize(808, 573);
}

QWidget* TFormTermostatoKNX::buildPageList()
{
    auto* list = new QFrame;
    list->setObjectName(QLatin1String(names::kPageListFrame));
    list->setFrameShape(QFrame::StyledPanel);
    list->setFixedWidth(kPageListWidth);
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    for (const char* name : kPageEntries) {
        QLabel* entry = addLabel(name);
        QFont font = entry->font();
        font.setPointSizeF(font.pointSizeF() * 1.15);
        entry->setFont(font);
        entry->setCursor(Qt::PointingHandCursor);
        entry->installEventFilter(this);
        layout->addWidget(entry);
    }
    layout->addStretch(1);
    return list;
}

QWidget* TFormTermostatoKNX::buildGeneralPage()
{
    QWidget* page = add(new QWidget, names::kGeneralPage);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget;
    QGridLayout* grid = formGrid(form);
    addRow(grid, addLabel(names::kTypeCaption), add(new QComboBox, names::kTypeList));
    addRow(grid, addLabel(names::kInfoPanelCaption), add(new QComboBox, names::kInfoPanelList));
    addRow(grid, addLabel(names::kChronosCaption), add(new QComboBox, names::kChronosList));
    addRow(grid, addLabel(names::kLockCaption), add(new QComboBox, names::kLockList));
    grid->addWidget(field(names::kLockAddressEdit), grid->rowCount(), 1);
    layout->addWidget(form);
    layout->addWidget(addLabel(names::kInternalNote));
    layout->addStretch(1);
    return page;
}

QWidget* TFormTermostatoKNX::buildRow(int row)
{
    auto* box = new QWidget;
    QGridLayout* grid = formGrid(box);
    const int r = row - 1;
    addWide(grid, titleLabel(addLabel(names::kRowTitles[r])));
    addRow(grid, addLabel(names::kRowControlCaptions[r]), add(new QComboBox, names::kRowControlLists[r]));
    auto* image = add(new QLabel, names::kRowPictures[r]);
    image->setFixedSize(ThermostatButtonRows::kRowWidth, ThermostatButtonRows::kRowHeight);
    image->installEventFilter(this);
    QLabel* caption = addLabel(names::kRowButtonsCaptions[r]);
    addRow(grid, caption, image);
    // The fixed-size row picture must not keep its column from growing.
    grid->setAlignment(image, Qt::AlignLeft | Qt::AlignVCenter);
    return box;
}

QFrame* TFormTermostatoKNX::titledGroup(const char* frameName, const char* titleName, QGridLayout*& grid)
{
    QFrame* frame = groupFrame(frameName);
    controls_[frame->objectName()] = frame;
    grid = formGrid(frame);
    grid->setContentsMargins(12, 12, 12, 12);
    addWide(grid, titleLabel(addLabel(titleName)));
    return frame;
}

QWidget* TFormTermostatoKNX::buildButtonPanel()
{
    QGridLayout* grid = nullptr;
    QFrame* panel = titledGroup(names::kButtonPanel, names::kButtonPanelTitle, grid);
    addWide(grid, field(names::kButtonSendingEdit));
    addWide(grid, field(names::kButtonStatusEdit));
    addRow(grid, addLabel(names::kButtonValueCaption), add(new QLineEdit, names::kButtonValueEdit));
    grid->addWidget(add(new QPushButton, names::kDeleteButton), grid->rowCount(), 1, Qt::AlignRight);
    return panel;
}

QWidget* TFormTermostatoKNX::buildIconPicker()
{
    QFrame* panel = groupFrame(names::kIconPicker);
    controls_[panel->objectName()] = panel;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(titleLabel(addLabel(names::kIconPickerTitle)));
    auto* grid = new QGridLayout;
    grid->setSpacing(ThermostatIcons::kPitch - ThermostatIcons::kSize);
    const auto icons = ThermostatIcons::all();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* button = add(new QToolButton, icons[i].stem);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIconSize(QSize(ThermostatIcons::kSize, ThermostatIcons::kSize));
        grid->addWidget(button, ThermostatIcons::lineOf(int(i)), ThermostatIcons::columnOf(int(i)));
        pickerButtons_.push_back(button);
    }
    layout->addLayout(grid);
    return panel;
}

QWidget* TFormTermostatoKNX::buildModesPage()
{
    QWidget* page = add(new QWidget, names::kModesPage);
    page->installEventFilter(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(buildRow(1));
    layout->addWidget(buildRow(2));
    layout->addWidget(add(new QPushButton, names::kAddButton), 0, Qt::AlignLeft);
    layout->addWidget(buildButtonPanel());
    layout->addWidget(buildIconPicker());
    layout->addStretch(1);
    return page;
}

QWidget* TFormTermostatoKNX::buildInternalModesPage()
{
    QWidget* page = add(new QWidget, names::kControllerModesPage);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget;
    QGridLayout* grid = formGrid(form);
    addRow(grid, addLabel(names::kControllerCaption), add(new QComboBox, names::kControllerList));
    addRow(grid, addLabel(names::kControllerChangeCaption), add(new QComboBox, names::kControllerChangeList));
    layout->addWidget(form);

    QGridLayout* changeGrid = nullptr;
    QFrame* change = titledGroup(names::kChangeAddressPanel, names::kChangeAddressTitle, changeGrid);
    const std::tuple<const char*, const char*, const char*> modes[] = {
        {names::kHeatCaption, names::kHeatSendingEdit, names::kHeatStatusEdit},
        {names::kCoolCaption, names::kCoolSendingEdit, names::kCoolStatusEdit},
        {names::kAutoCaption, names::kAutoSendingEdit, names::kAutoStatusEdit}};
    for (const auto& [label, sending, status] : modes) {
        addRow(changeGrid, addLabel(label), field(sending));
        changeGrid->addWidget(field(status), changeGrid->rowCount(), 1);
    }
    layout->addWidget(change);
    layout->addStretch(1);
    return page;
}

QWidget* TFormTermostatoKNX::buildLimitsPage()
{
    QWidget* page = add(new QWidget, names::kLimitsPage);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget;
    QGridLayout* grid = formGrid(form);
    addRow(grid, addLabel(names::kLimitKindCaption), add(new QComboBox, names::kLimitKindList));
    addRow(grid, addLabel(names::kPlaceboCaption), add(new QComboBox, names::kPlaceboList));
    layout->addWidget(form);

    // The relative panel always stands above the absolute one.
    QGridLayout* relativeGrid = nullptr;
    QFrame* relative = titledGroup(names::kRelativePanel, names::kRelativeTitle, relativeGrid);
    addRow(relativeGrid, addLabel(names::kDeviationCaption), add(new QLineEdit, names::kDeviationEdit));
    addRow(relativeGrid, addLabel(names::kReferenceCaption), field(names::kReferenceEdit));
    layout->addWidget(relative);

    QGridLayout* absoluteGrid = nullptr;
    QFrame* absolute = titledGroup(names::kAbsolutePanel, names::kAbsoluteTitle, absoluteGrid);
    addRow(absoluteGrid, addLabel(names::kMinimumCaption), add(new QLineEdit, names::kMinimumEdit));
    addRow(absoluteGrid, addLabel(names::kMaximumCaption), add(new QLineEdit, names::kMaximumEdit));
    layout->addWidget(absolute);
    layout->addStretch(1);
    return page;
}

QWidget* TFormTermostatoKNX::buildPidPage()
{
    QWidget* page = add(new QWidget, names::kPidPage);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget;
    QGridLayout* grid = formGrid(form);
    addWide(grid, titleLabel(addLabel(names::kOutputsTitle)));
    for (const char* edit :
         {names::kHeatPwmEdit, names::kCoolPwmEdit, names::kHeatContinuousEdit, names::kCoolContinuousEdit})
        addWide(grid, field(edit));
    addWide(grid, titleLabel(addLabel(names::kParametersTitle)));
    addRow(grid, addLabel(names::kKpCaption), add(new QLineEdit, names::kKpEdit));
    addRow(grid, addLabel(names::kKiCaption), add(new QLineEdit, names::kKiEdit));
    addRow(grid, addLabel(names::kPeriodCaption), add(new QLineEdit, names::kPeriodEdit));
    addRow(grid, addLabel(names::kPresetCaption), add(new QComboBox, names::kPresetList));
    layout->addWidget(form);
    layout->addStretch(1);
    return page;
}

QWidget* TFormTermostatoKNX::buildSensorPage()
{
    QWidget* page = add(new QWidget, names::kSensorPage);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget;
    QGridLayout* grid = formGrid(form);
    addWide(grid, titleLabel(addLabel(names::kInternalSensorTitle)));
    addRow(grid, addLabel(names::kCalibrationCaption), field(names::kCalibrationEdit));
    addWide(grid, titleLabel(addLabel(names::kExternalSensorTitle)));
    addRow(grid, addLabel(names::kProbeEnabledCaption), add(new QComboBox, names::kProbeEnabledList));
    layout->addWidget(form);

    QWidget* probe = add(new QWidget, names::kProbePanel);
    QGridLayout* probeGrid = formGrid(probe);
    addRow(probeGrid, addLabel(names::kProbeAddressCaption), field(names::kProbeAddressEdit));
    auto* weight = add(new QSlider(Qt::Horizontal), names::kWeightBar);
    weight->setRange(0, 100);
    weight->setSingleStep(5);  // the arrow keys
    weight->setPageStep(1);    // the page keys
    weight->setTickInterval(5);
    weight->setTickPosition(QSlider::TicksBelow);
    auto* weightRow = new QWidget;
    auto* weightLayout = new QHBoxLayout(weightRow);
    weightLayout->setContentsMargins(0, 0, 0, 0);
    weightLayout->addWidget(weight, 1);
    weightLayout->addWidget(add(new QLabel, names::kWeightValue));
    addRow(probeGrid, addLabel(names::kWeightCaption), weightRow);
    addRow(probeGrid, addLabel(names::kShownProbeCaption), add(new QComboBox, names::kShownProbeList));
    layout->addWidget(probe);
    layout->addStretch(1);
    return page;
}

// --- forwarding the user's actions ---

void TFormTermostatoKNX::connectControls()
{
    for (const auto& [controlName, widget] : controls_) {
        const QString name = controlName;  // a structured binding cannot be captured by every compiler
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !ThermostatEditorController::addressField(name))
            connect(combo, qOverload<int>(&QComboBox::activated), this,
                    [this, name](int index) { run([&] { controller_.choose(name, index); }); });
        else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !ThermostatEditorController::addressField(name))
            connect(edit, &QLineEdit::textEdited, this,
                    [this, name](const QString& text) { run([&] { controller_.editText(name, text); }); });
    }
    for (const auto& [edit, f] : fields_) {
        const QString editName = edit;
        const QString comboName = f->combo()->objectName();
        connect(f, &GroupAddressField::addressTextEdited, this,
                [this, editName](const QString& text) { run([&] { controller_.editText(editName, text); }); });
        connect(f, &GroupAddressField::nameChosen, this,
                [this, comboName](int entry) { run([&] { controller_.chooseName(comboName, entry); }); });
    }
    for (std::size_t i = 0; i < pickerButtons_.size(); ++i)
        connect(pickerButtons_[i], &QToolButton::clicked, this,
                [this, i] { run([&] { controller_.pickIcon(int(i)); }); });
    connect(static_cast<QPushButton*>(controls_.at(QLatin1String(names::kAddButton))), &QPushButton::clicked,
            this, [this] { run([&] { controller_.showIconPicker(); }); });
    connect(static_cast<QPushButton*>(controls_.at(QLatin1String(names::kDeleteButton))),
            &QPushButton::clicked, this, [this] { run([&] { controller_.deleteButton(); }); });
    connect(static_cast<QSlider*>(controls_.at(QLatin1String(names::kWeightBar))), &QSlider::valueChanged,
            this, [this](int position) {
                if (!rendering_)
                    run([&] { controller_.moveWeight(position); });
            });
}

bool TFormTermostatoKNX::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, event);
    const QString name = watched->objectName();
    const auto* press = static_cast<QMouseEvent*>(event);
    for (int page = 0; page < int(std::size(kPageEntries)); ++page) {
        if (name == QLatin1String(kPageEntries[page])) {
            run([&] { controller_.choosePage(page); });
            return true;
        }
    }
    if (name == QLatin1String(names::kRowPictures[0]) || name == QLatin1String(names::kRowPictures[1])) {
        const int row = name == QLatin1String(names::kRowPictures[0]) ? 1 : 2;
        run([&] { controller_.pressRow(row, int(press->position().x())); });
        return true;
    }
    if (name == QLatin1String(names::kModesPage)) {
        run([&] { controller_.pressModesBackground(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormTermostatoKNX::run(const std::function<void()>& action)
{
    runGuarded(this, action);
    render();
}

// --- opening and closing ---

void TFormTermostatoKNX::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (!picturesLoaded_) {
        // The picker's pictures are read once, when the window is first shown.
        const auto icons = ThermostatIcons::all();
        for (std::size_t i = 0; i < icons.size(); ++i)
            pickerButtons_[i]->setIcon(QIcon(QPixmap::fromImage(TransparentColour::leftOut(
                PictureLoader::load(stockIconPath(QString::fromLatin1(icons[i].stem)))))));
        picturesLoaded_ = true;
    }
    bool opened = false;
    runGuarded(this, [&] { opened = controller_.open(); });
    render();
    if (!opened)
        QMetaObject::invokeMethod(this, [this] { QDialog::done(QDialog::Rejected); }, Qt::QueuedConnection);
}

void TFormTermostatoKNX::done(int result)
{
    RuleOutcome closing;
    if (!runGuarded(this, [&] { closing = controller_.close(); }))
        return;
    render();
    if (closing.refused) {
        reportRefusal(closing);
        return;
    }
    if (refusalBox_)
        refusalBox_->close();
    QDialog::done(result);
}

void TFormTermostatoKNX::reportRefusal(const RuleOutcome& refusal)
{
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
    const QString first = refusal.control();
    connect(box, &QMessageBox::buttonClicked, this, [this, discard, first](QAbstractButton* clicked) {
        if (clicked == discard) {
            run([&] { controller_.discardRefusedFields(); });
            done(QDialog::Rejected);
        } else if (QWidget* wrong = controls_.count(first) ? controls_.at(first) : nullptr) {
            run([&] { controller_.goToField(first); });
            wrong->setFocus(Qt::OtherFocusReason);
        }
    });
    box->open();
}

// --- mirroring the controller ---

void TFormTermostatoKNX::render()
{
    if (rendering_)
        return;
    rendering_ = true;
    closeButton_->setText(translate("Cerrar"));
    const ThermostatEditorModel& model = controller_.model();
    for (const auto& [name, state] : model.controls())
        renderControl(name, state);
    if (QWidget* front = controls_.count(model.frontPanel) ? controls_.at(model.frontPanel) : nullptr)
        pages_->setCurrentWidget(front);
    for (std::size_t i = 0; i < pickerButtons_.size(); ++i)
        pickerButtons_[i]->setChecked(int(i) == controller_.pickedIcon());
    renderRows();
    alignLabelColumns();
    rendering_ = false;
}

void TFormTermostatoKNX::renderControl(const QString& name, const ThermostatControl& state)
{
    const auto it = controls_.find(name);
    if (it == controls_.end())
        return;
    QWidget* widget = it->second;
    const bool isPage = std::find_if(std::begin(kPagePanels), std::end(kPagePanels), [&](const char* page) {
                            return name == QLatin1String(page);
                        }) != std::end(kPagePanels);
    if (const auto f = fields_.find(name); f != fields_.end()) {
        f->second->setVisible(state.visible);
        f->second->setEnabled(state.enabled);
        if (f->second->edit()->text() != state.text)
            f->second->setAddressText(state.text);
        f->second->setRefused(state.error);
        return;
    }
    // An address list shows its caption or name itself.
    if (ThermostatEditorController::addressField(name))
        return;
    if (!isPage)
        widget->setVisible(state.visible);
    widget->setEnabled(state.enabled);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QSignalBlocker block(combo);
        QStringList current;
        for (int i = 0; i < combo->count(); ++i)
            current << combo->itemText(i);
        if (current != state.items) {
            combo->clear();
            combo->addItems(state.items);
        }
        combo->setCurrentIndex(state.index < combo->count() ? state.index : -1);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != state.text) {
            const QSignalBlocker block(edit);
            edit->setText(state.text);
        }
        markRefused(edit, state.error);
    } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
        const QSignalBlocker block(slider);
        slider->setValue(state.index);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(state.text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (name != QLatin1String(names::kRowPictures[0]) && name != QLatin1String(names::kRowPictures[1]))
            label->setText(state.text);
        if (std::find_if(std::begin(kPageEntries), std::end(kPageEntries), [&](const char* entry) {
                return name == QLatin1String(entry);
            }) != std::end(kPageEntries)) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, state.highlighted ? vclColor(kHighlightColour) : QColor(Qt::white));
            label->setPalette(palette);
        }
    }
}

void TFormTermostatoKNX::alignLabelColumns()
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

void TFormTermostatoKNX::renderRows()
{
    const Qt::CursorShape cursor = controller_.pickedIcon() >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor;
    for (int row : {1, 2}) {
        auto* image = static_cast<QLabel*>(controls_.at(QLatin1String(names::kRowPictures[row - 1])));
        image->setPixmap(QPixmap::fromImage(controller_.rowImage(row)));
        image->setCursor(cursor);
    }
}
