/*
 * Builds the property column of the main window and keeps it in step with the controller that owns
 * the object's rules. The build steps register every control twice: by object name in controls_,
 * and by role in edits_, lists_, checks_ and addressFields_. connectControls wires each control to
 * the controller through run(). run() sets busy_ while the action and the render() that follows it
 * take place, so the panel's own changes to its controls are not sent back as user edits. render()
 * copies the controller's view into every control: its text, selection, visibility and red refused
 * frame. reportRefusal focuses the control that a refused commit names, found through controls_,
 * and can show a warning box.
 */
#include "ui/objectconfig/PropertyPanel.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "objectconfig/GroupAddressEntry.h"
#include "objectconfig/PropertyPanelNames.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/ShownTexts.h"
#include "ui/common/UserText.h"
#include "ui/common/VclColor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace names = PropertyPanelNames;

namespace {

// The items the language pass gives a list of the main window, in the current language.
QStringList planItems(const char* control)
{
    // Looks for the List action of the main window whose control matches `control`, and returns
    // its items in the current language; when no action matches, the list is empty, and a combo
    // built from it starts with no items.
    const QString name = QString::fromLatin1(control);
    for (const LanguageAction& action : languagePlan()) {
        if (action.window == QLatin1String("MainForm") && action.target == LanguageTarget::List &&
            action.control == name) {
            QStringList items;
            for (const LanguageText& item : action.items)
                items << item.in(languageIndex());
            return items;
        }
    }
    return {};
}

// The two pictures of a list button: a list, and a list holding more than one address.
QIcon listIcon(int marker)
{
    // A 16 x 16 transparent picture with three light lines at y 4, 8 and 12; with a marker the
    // lines stop at x 9, leaving room for the dot centred at (12, 8) with radius 3, which spans x
    // 9 to 15.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(220, 220, 220), 2));
    for (int y : {4, 8, 12})
        painter.drawLine(2, y, marker ? 9 : 14, y);
    if (marker) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(vclColor(GroupAddressEntry::kHighlightColour));
        painter.drawEllipse(QPoint(12, 8), 3, 3);
    }
    return QIcon(pixmap);
}

// What `measure` gives with the captions of the labels and buttons of `panel`
// in `language`; they show what they showed before when it returns.
int withCaptionsIn(QWidget& panel, int language, const std::function<int()>& measure)
{
    std::vector<std::pair<QWidget*, QString>> shown;
    // Only labels and buttons that are not user text take part, and only those whose caption
    // differs in `language` are swapped and remembered, so the restore loop touches exactly the
    // widgets it changed.
    for (QWidget* widget : panel.findChildren<QWidget*>()) {
        if (isUserText(widget) || !(qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)))
            continue;
        const QString text = widget->property("text").toString();
        const QString caption = ShownTexts::inLanguage(text, language);
        if (caption == text)
            continue;
        shown.emplace_back(widget, text);
        widget->setProperty("text", caption);
    }
    // The measure runs while the swapped captions are showing; each remembered widget then gets
    // back its earlier text.
    const int measured = measure();
    for (const auto& [widget, text] : shown)
        widget->setProperty("text", text);
    return measured;
}

const char* const kErrorStyle = "border: 2px solid rgb(220, 40, 40);";

// Marks the control a refused commit names with a red frame, or takes the frame away.
void renderRefused(QWidget* widget, bool refused)
{
    // The "error" property records the frame state, so the style sheet is set only when that state
    // changes.
    if (widget->property("error").toBool() == refused)
        return;
    widget->setProperty("error", refused);
    widget->setStyleSheet(refused ? QString::fromLatin1(kErrorStyle) : QString());
}

// A label keeps its text until the panel words it.
void renderLabel(QLabel* label, const PanelLabelView& view)
{
    // A label with no text in its view keeps the text it has.
    if (view.text && label->text() != *view.text)
        label->setText(*view.text);
    label->setVisible(view.visible);
}

void renderEdit(QLineEdit* edit, const PanelEditView& view)
{
    // Signals are blocked while the view is copied in, and the text is set only when it differs,
    // because QLineEdit::setText moves the cursor to the end and clears undo even when the text is
    // the same.
    const QSignalBlocker block(edit);
    if (edit->text() != view.text)
        edit->setText(view.text);
    renderRefused(edit, view.refused);
    edit->setVisible(view.visible);
}

void renderAddress(GroupAddressField* field, const PanelAddressView& view)
{
    {
        // The combo and the edit are blocked separately, each while it is set; the field as a
        // whole follows the visibility of its edit.
        const QSignalBlocker block(field->combo());
        if (view.caption)
            field->showCaption(*view.caption, view.highlighted);
        field->combo()->setVisible(view.edit.visible);
    }
    {
        const QSignalBlocker block(field->edit());
        if (field->edit()->text() != view.edit.text)
            field->setAddressText(view.edit.text);
        renderRefused(field->edit(), view.edit.refused);
        field->edit()->setVisible(view.edit.visible);
    }
    field->setVisible(view.edit.visible);
}

void renderList(QComboBox* combo, const PanelListView& view)
{
    const QSignalBlocker block(combo);
    // An index past the combo's items shows no selection: with index 5 and 3 items, the combo gets
    // -1.
    if (combo->currentIndex() != view.index)
        combo->setCurrentIndex(view.index < combo->count() ? view.index : -1);
    combo->setEnabled(view.enabled);
    combo->setVisible(view.visible);
}

void renderCheck(QCheckBox* check, const PanelCheckView& view)
{
    // Blocked so that setting the state from the view reaches no handler.
    const QSignalBlocker block(check);
    check->setChecked(view.checked);
    check->setVisible(view.visible);
}

void renderListButton(QToolButton* button, const PanelListButtonView& view)
{
    // The "marker" property caches which picture the button shows, so the icon is painted again
    // only when the marker changes; addListButton starts it at 0 to match its plain icon.
    if (button->property("marker").toInt() != view.marker) {
        button->setIcon(listIcon(view.marker));
        button->setProperty("marker", view.marker);
    }
    button->setVisible(view.visible);
}

}  // namespace

// Order matters: build() fills the control maps that connectControls() walks, the controller's
// callbacks are set before anything can modify the project, and fillGroupAddressCombos() then
// fills the names and renders the first view through run().
PropertyPanel::PropertyPanel(ProjectState& state, EditorState& editor, QWidget* parent)
    : QWidget(parent), state_(state), controller_(state, editor)
{
    setObjectName(QLatin1String(names::kPanel));
    build();
    connectControls();
    controller_.onProjectModified = [this] { emit projectModified(); };
    controller_.onObjectReplaced = [this](int index) { emit objectReplaced(index); };
    fillGroupAddressCombos();
}

PropertyPanel::~PropertyPanel() = default;

template <class W>
W* PropertyPanel::add(W* widget, const char* name)
{
    // Registers the control under its object name; reportRefusal finds the control to focus
    // through this map. A second control with the same name would replace the first entry.
    widget->setObjectName(QLatin1String(name));
    controls_[widget->objectName()] = widget;
    return widget;
}

GroupAddressField* PropertyPanel::addField(PanelField field)
{
    // The caption and edit object names come from the field's role; the field is stored under that
    // role, and its edit is also stored in edits_.
    auto* addressField =
        new GroupAddressField(QLatin1String(names::captionName(field)), QLatin1String(names::editName(field)));
    addressField->setLooksUpNames(false);  // the controller decides captions by kind
    // A role caption with its size ("Notificación temperatura consigna (dpt9)")
    // needs the panel's whole width: the caption stands above its address.
    if (auto* box = qobject_cast<QBoxLayout*>(addressField->layout()))
        box->setDirection(QBoxLayout::TopToBottom);
    // Wide enough for the longest caption ("Notificación temperatura ambiente
    // (dpt9)"); the panel column takes the width the combos ask for.
    constexpr int kLongestCaption = 42;
    addressField->combo()->setMinimumContentsLength(kLongestCaption);
    addressField->combo()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The combo and the edit are both registered under their own names, so a refusal that names
    // either one can focus it.
    for (QWidget* part : {static_cast<QWidget*>(addressField->combo()), static_cast<QWidget*>(addressField->edit())})
        controls_[part->objectName()] = part;
    addressFields_[field] = addressField;
    edits_[field] = addressField->edit();
    return addressField;
}

QLineEdit* PropertyPanel::addEdit(PanelField field)
{
    // A plain edit registered by name and by role; render() and connectControls() treat it as a
    // non-address field.
    auto* edit = add(new QLineEdit, names::editName(field));
    edits_[field] = edit;
    return edit;
}

QComboBox* PropertyPanel::addList(PanelChoice choice)
{
    auto* list = add(new QComboBox, names::listName(choice));
    // The list's items come from the language plan under the list's own object name.
    list->addItems(planItems(names::listName(choice)));
    lists_[choice] = list;
    return list;
}

QCheckBox* PropertyPanel::addCheck(PanelCheck check, const char* spanish)
{
    // The caption is the translation of the Spanish text given.
    auto* box = add(new QCheckBox(translate(spanish)), names::checkName(check));
    checks_[check] = box;
    return box;
}

QToolButton* PropertyPanel::addListButton(const char* name)
{
    // Starts with the plain list picture and marker 0, matching what renderListButton compares
    // against.
    auto* button = add(new QToolButton, name);
    button->setIcon(listIcon(0));
    button->setProperty("marker", 0);
    return button;
}

void PropertyPanel::build()
{
    // Widgets are stacked top to bottom in the order added here: general parameters, title, kind,
    // name, "not supported", button panel, address panel, the two editor buttons, error text, then
    // the save and discard row.
    auto* root = new QVBoxLayout(this);
    root->addWidget(buildGeneralParameters());

    title_ = add(new QLabel(translate("configuración")), names::kTitle);
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    title_->setFont(titleFont);
    root->addWidget(title_);

    kindCaption_ = add(new QLabel(translate("Tipo")), names::kKindCaption);
    root->addWidget(kindCaption_);
    QComboBox* kinds = addList(PanelChoice::Kind);
    // The kind list shows up to nine items before it scrolls.
    kinds->setMaxVisibleItems(9);
    root->addWidget(kinds);
    nameCaption_ = add(new QLabel(translate("Nombre")), names::kNameCaption);
    root->addWidget(nameCaption_);
    root->addWidget(addEdit(PanelField::Name));

    notSupported_ = add(new QLabel(translate("No soportado")), names::kNotSupported);
    QFont big = notSupported_->font();
    big.setPixelSize(20);
    notSupported_->setFont(big);
    root->addWidget(notSupported_);

    root->addWidget(buildButtonPanel());
    root->addWidget(buildAddressPanel());

    thermostatButton_ = add(new QPushButton(QStringLiteral("Configurar")), names::kThermostatButton);
    root->addWidget(thermostatButton_);
    designerButton_ = add(new QPushButton(QStringLiteral("Configurar")), names::kDesignerButton);
    root->addWidget(designerButton_);

    // The error label starts empty; its text and visibility come from the view at each render.
    error_ = add(new QLabel, names::kErrorLabel);
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: rgb(255, 90, 90);"));
    root->addWidget(error_);

    auto* commitRow = new QHBoxLayout;
    saveButton_ = add(new QPushButton(translate("Guardar")), names::kSaveButton);
    commitRow->addWidget(saveButton_);
    discardButton_ = add(new QPushButton(translate("Descartar")), names::kDiscardButton);
    commitRow->addWidget(discardButton_);
    root->addLayout(commitRow);
    // The stretch keeps the controls packed at the top when the column is taller than they need.
    root->addStretch(1);
}

QWidget* PropertyPanel::buildGeneralParameters()
{
    // generalPanel_ is kept so render() can show or hide the whole frame at once.
    auto* panel = add(new QFrame, names::kGeneralPanel);
    generalPanel_ = panel;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    auto* heading = new QLabel(translate("Parámetros generales"));
    heading->setObjectName(QLatin1String(names::kGeneralTitle));
    layout->addWidget(heading);

    auto* superUserLabel = new QLabel(translate("contraseña para menú"));
    superUserLabel->setObjectName(QLatin1String(names::kAdminCodeCaption));
    layout->addWidget(superUserLabel);
    QLineEdit* superUser = addEdit(PanelField::AdminCode);
    // The admin code edit masks what is typed.
    superUser->setEchoMode(QLineEdit::Password);
    layout->addWidget(superUser);

    auto* themeLabel = new QLabel(translate("cambiar tema/apariencia"));
    themeLabel->setObjectName(QLatin1String(names::kChangeThemeTitle));
    layout->addWidget(themeLabel);
    layout->addWidget(addField(PanelField::ChangeTheme));
    auto* hint = new QLabel(translate("- Si desea cambiar el tema/apariencia del dispositivo de forma remota, utilize este "
                                "objeto de comunicación. Debe enviar como valor el tema seleccionado (1-6) en "
                                "formato de 1 byte."));
    hint->setObjectName(QLatin1String(names::kChangeThemeHint));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* standbyLabel = new QLabel(translate("Nivel de brillo en reposo"));
    standbyLabel->setObjectName(QLatin1String(names::kStandbyTitle));
    layout->addWidget(standbyLabel);
    layout->addWidget(addField(PanelField::Standby));
    return panel;
}

QWidget* PropertyPanel::buildValuePanel(PanelChoice type, PanelField value, PanelField object,
                                        ValueSideWidgets& widgets)
{
    // One builder serves both sides: PressDataType picks the press names, and any other choice
    // picks the release names. `widgets` receives the frame, title and info label that
    // renderValueSide updates.
    const bool press = type == PanelChoice::PressDataType;
    auto* frame = add(new QFrame, press ? names::kPressPanel : names::kReleasePanel);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* box = new QVBoxLayout(frame);
    widgets.panel = frame;
    widgets.title = add(new QLabel, press ? names::kPressTitle : names::kReleaseTitle);
    QFont bold = widgets.title->font();
    bold.setBold(true);
    widgets.title->setFont(bold);
    box->addWidget(widgets.title);
    widgets.info = add(new QLabel, press ? names::kPressInfo : names::kReleaseInfo);
    box->addWidget(widgets.info);
    box->addWidget(addList(type));
    box->addWidget(addEdit(value));
    box->addWidget(addField(object));
    return frame;
}

QWidget* PropertyPanel::buildButtonPanel()
{
    auto* panel = add(new QFrame, names::kButtonPanel);
    buttonPanel_ = panel;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    buttonFunctionCaption_ = add(new QLabel(translate("Función del botón")), names::kButtonFunctionCaption);
    layout->addWidget(buttonFunctionCaption_);
    layout->addWidget(addList(PanelChoice::ButtonFunction));
    layout->addWidget(addList(PanelChoice::ObjectsSent));
    layout->addWidget(addField(PanelField::Actuation));

    // The press and release panels; the detection time of a long/short press sits between them.
    layout->addWidget(buildValuePanel(PanelChoice::PressDataType, PanelField::PressValue, PanelField::PressObject, press_));
    detectionTimeCaption_ = add(new QLabel(translate("Tiempo de detección (ms.)")), names::kDetectionTimeCaption);
    layout->addWidget(detectionTimeCaption_);
    layout->addWidget(addEdit(PanelField::DetectionTime));
    layout->addWidget(
        buildValuePanel(PanelChoice::ReleaseDataType, PanelField::ReleaseValue, PanelField::ReleaseObject, release_));

    // The notification field takes the row's spare width; its list button keeps its own size.
    auto* notification = new QHBoxLayout;
    notification->addWidget(addField(PanelField::Notification), 1);
    notificationListButton_ = addListButton(names::kNotificationListButton);
    notification->addWidget(notificationListButton_);
    layout->addLayout(notification);
    return panel;
}

QWidget* PropertyPanel::buildAddressPanel()
{
    auto* panel = add(new QFrame, names::kAddressPanel);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 1);
    // A two-column grid in which column 0 stretches. full() spans both columns; row(n) puts
    // address field n in column 0 and its list button in column 1, stored at listButtons_[n - 1],
    // so row(3) fills index 2.
    int line = 0;
    auto full = [&](QWidget* widget) { grid->addWidget(widget, line++, 0, 1, 2); };
    auto row = [&](int n) {
        grid->addWidget(addField(rowField(n)), line, 0);
        listButtons_[static_cast<std::size_t>(n - 1)] = addListButton(names::rowListButton(n));
        grid->addWidget(listButtons_[static_cast<std::size_t>(n - 1)], line++, 1);
    };

    full(addCheck(PanelCheck::Venetian, "Veneciana (con lamas)"));
    urlCaption_ = add(new QLabel(translate("Url")), names::kUrlCaption);
    full(urlCaption_);
    full(addEdit(PanelField::Url));
    row(1);
    row(2);
    dataTypeCaption_ = add(new QLabel, names::kDataTypeCaption);
    full(dataTypeCaption_);
    full(addEdit(PanelField::SceneNumber));
    full(addList(PanelChoice::ChartDataType));
    full(addList(PanelChoice::SceneDataType));
    full(addCheck(PanelCheck::SaveScene, "Guardar escena"));
    // The scene time edit and its "T (ms.)" caption share one grid line. The caption is not
    // registered through add(), so widestWidth keeps it separately.
    grid->addWidget(addEdit(PanelField::SceneTime), line, 0);
    sceneTimeCaption_ = new QLabel(translate("T (ms.)"));
    sceneTimeCaption_->setObjectName(QLatin1String(names::kSceneTimeCaption));
    grid->addWidget(sceneTimeCaption_, line++, 1);
    for (int n = 3; n <= 8; ++n)
        row(n);
    return panel;
}

void PropertyPanel::connectControls()
{
    // Every handler ignores what happens while the panel itself sets controls.
    auto guardedRun = [this](std::function<void()> action) {
        // The wrapped action runs only when the panel is not busy, and inside run(), so a render
        // follows it.
        return guarded(this, [this, action = std::move(action)] {
            if (!busy_)
                run(action);
        });
    };
    // The same for a handler that takes the signal's one argument.
    auto forward = [this](auto action) {
        // A generic lambda that takes the signal's argument by reference and calls the action with
        // it inside run().
        return guarded(this, [this, action = std::move(action)](const auto& argument) {
            if (!busy_)
                run([&] { action(argument); });
        });
    };

    for (const auto& [field, addressField] : addressFields_) {
        // The role is copied into a plain variable for the lambdas to capture.
        const PanelField typed = field;
        connect(addressField, &GroupAddressField::addressTextEdited, this,
                forward([this, typed](const QString& text) { controller_.editText(typed, text); }));
        connect(addressField, &GroupAddressField::nameChosen, this,
                forward([this, typed](int entry) { controller_.chooseName(typed, entry); }));
    }
    for (const auto& [field, edit] : edits_) {
        // Address edits already report through addressTextEdited above; connecting their
        // textEdited as well would send each edit twice.
        if (isAddressField(field))
            continue;
        const PanelField typed = field;
        connect(edit, &QLineEdit::textEdited, this,
                forward([this, typed](const QString& text) { controller_.editText(typed, text); }));
    }
    // Leaving the name edit commits at once through leaveName().
    connect(edits_.at(PanelField::Name), &QLineEdit::editingFinished, this, guardedRun([this] { leaveName(); }));

    for (const auto& [choice, list] : lists_) {
        const PanelChoice typed = choice;
        // activated is emitted only for a user's choice, not for the setCurrentIndex calls made by
        // render.
        connect(list, qOverload<int>(&QComboBox::activated), this,
                forward([this, typed](int index) { controller_.choose(typed, index); }));
    }
    for (const auto& [check, box] : checks_) {
        const PanelCheck typed = check;
        // clicked is emitted for a click, not for the setChecked calls made by render.
        connect(box, &QCheckBox::clicked, this,
                forward([this, typed](bool checked) { controller_.setChecked(typed, checked); }));
    }
    connect(notificationListButton_, &QToolButton::clicked, this,
            guardedRun([this] { openList(PanelField::Notification); }));
    // Only the list buttons of rows 2, 4, 6 and 8 get a handler here.
    for (int row : {2, 4, 6, 8}) {
        connect(listButtons_[static_cast<std::size_t>(row - 1)], &QToolButton::clicked, this,
                guardedRun([this, row] { openList(rowField(row)); }));
    }
    connect(thermostatButton_, &QPushButton::clicked, this, guardedRun([this] {
                openEditor(KindThermostat, "Debe guardar cambios antes de configurar los botones del termostato",
                           &PropertyPanel::thermostatEditorRequested);
            }));
    connect(designerButton_, &QPushButton::clicked, this, guardedRun([this] {
                openEditor(KindCustomPanel,
                           "Debe guardar cambios antes de acceder a la configuración del panel personalizado",
                           &PropertyPanel::customPanelDesignerRequested);
            }));
    // A refused save is marked and explained in a box; a save that changed the object asks for a
    // redraw.
    connect(saveButton_, &QPushButton::clicked, this, guardedRun([this] {
                const RuleOutcome outcome = controller_.commit();
                if (outcome.refused)
                    reportRefusal(true);
                else if (outcome.changed)
                    emit redrawRequested();
            }));
    connect(discardButton_, &QPushButton::clicked, this, guardedRun([this] { controller_.discard(); }));
}

void PropertyPanel::run(const std::function<void()>& action)
{
    // The earlier busy_ value is restored rather than cleared, so a run nested inside another run
    // leaves the outer one busy. render() also runs when the action throws, before the exception
    // goes on, so the controls show the controller's state either way.
    const bool wasBusy = busy_;
    busy_ = true;
    try {
        action();
    } catch (...) {
        render();
        busy_ = wasBusy;
        throw;
    }
    render();
    busy_ = wasBusy;
}

bool PropertyPanel::commitAndClearPropertyPanel()
{
    // True when the controller accepts the commit and clears; a refusal is reported with a
    // message.
    bool accepted = true;
    run([&] { accepted = controller_.commitAndClear(); });
    if (!accepted)
        reportRefusal(true);
    return accepted;
}

bool PropertyPanel::showSelectedObjectProperties()
{
    bool accepted = true;
    // Shows the selected object as it is stored; a false result means the controller refused, and
    // the refusal is reported.
    run([&] { accepted = controller_.showSelected(); });
    if (!accepted)
        reportRefusal(true);
    return accepted;
}

bool PropertyPanel::commitPendingEdits()
{
    // The result is true unless the commit was refused, including when the commit changed nothing.
    RuleOutcome outcome;
    run([&] { outcome = controller_.commit(); });
    if (outcome.refused)
        reportRefusal(true);
    return !outcome.refused;
}

int PropertyPanel::widestWidth()
{
    // Every control the kinds show and hide, with the address fields that
    // hold them, keeps its place in its layout while hidden, just for this
    // measure: the layouts then measure as with all of them shown, without
    // showing and hiding each (which cost more than making the panel).
    std::vector<QWidget*> kept;
    const auto keep = [&kept](QWidget* widget) {
        // Only widgets that are hidden and do not already keep their size are changed and
        // remembered, so the restore loop below undoes exactly what this did.
        if (!widget || !widget->isHidden() || widget->sizePolicy().retainSizeWhenHidden())
            return;
        // Measured as shown: with the style's looks.
        widget->ensurePolished();
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        kept.push_back(widget);
    };
    for (const auto& [name, control] : controls_)
        keep(control);
    for (const auto& [field, addressField] : addressFields_)
        keep(addressField);
    keep(sceneTimeCaption_);
    // The layouts measure again with all of them, with the captions of each
    // language in turn: the column keeps the width measured here through a
    // change of language, and is the same whichever language the program
    // started in.
    const auto measure = [this] {
        // A layout keeps the size its controls and frames last asked for
        // until they say it changed: all of them are asked again.
        for (QWidget* widget : findChildren<QWidget*>())
            widget->updateGeometry();
        for (QLayout* inner : findChildren<QLayout*>())
            inner->invalidate();
        return sizeHint().width();
    };
    // The column takes the larger of the width in the current language and the width with the
    // other language's captions: with language 0 showing, the second measure uses language 1.
    const int width = std::max(measure(), withCaptionsIn(*this, 1 - languageIndex(), measure));
    // Each kept widget gets its earlier size policy back and is hidden explicitly.
    for (QWidget* widget : kept) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(false);
        widget->setSizePolicy(policy);
        // Hidden on purpose from here on, as the kinds hide them: one whose
        // holder is shown later stays hidden until a kind shows it.
        widget->setVisible(false);
    }
    // Invalidated again so the layouts stop counting the controls that are hidden once more.
    for (QLayout* inner : findChildren<QLayout*>())
        inner->invalidate();
    return width;
}

void PropertyPanel::discardPropertyPanelEdits()
{
    run([&] { controller_.discard(); });
}

void PropertyPanel::clearPropertyPanel()
{
    run([&] { controller_.clear(); });
}

bool PropertyPanel::hasPendingEdits() const
{
    return controller_.hasPendingEdits();
}

void PropertyPanel::fillGroupAddressCombos()
{
    run([&] {
        // Only the fields for which offersNames is true receive the imported names; the others get
        // an empty list. The general parameters are reloaded in the same run, so the render
        // afterwards shows them.
        for (const auto& [field, addressField] : addressFields_)
            addressField->setNames(offersNames(field) ? state_.importedGroupAddresses : std::vector<NamedAddress>{});
        controller_.reloadGeneralParameters();
    });
}

void PropertyPanel::importGroupAddresses()
{
    runGuarded(this, [this] {
        // The dialog opens in importFolder(); an empty path means the user cancelled, and nothing
        // is imported.
        const QString path = QFileDialog::getOpenFileName(this, translate("Importar Direcciones Grupo"), importFolder(),
                                                          QStringLiteral("Archivos XML (*.xml)"));
        if (!path.isEmpty())
            importGroupAddressesFrom(path);
    });
}

QString PropertyPanel::importFolder() const
{
    // The project's own folder, or the user's home for a project never saved;
    // never the folder the program happened to be started in.
    return state_.projectFilePath.isEmpty() ? QDir::homePath() : QFileInfo(state_.projectFilePath).absolutePath();
}

void PropertyPanel::retranslate()
{
    // The panel's fixed captions; the captions that depend on the object shown
    // follow with the next display of the selected object.
    const std::pair<const char*, const char*> captions[] = {
        {names::kGeneralTitle, "Parámetros generales"},
        {names::kAdminCodeCaption, "contraseña para menú"},
        {names::kChangeThemeTitle, "cambiar tema/apariencia"},
        {names::kChangeThemeHint,
         "- Si desea cambiar el tema/apariencia del dispositivo de forma remota, utilize este objeto de "
         "comunicación. Debe enviar como valor el tema seleccionado (1-6) en formato de 1 byte."},
        {names::kStandbyTitle, "Nivel de brillo en reposo"},
        {names::kSceneTimeCaption, "T (ms.)"},
        {names::kUrlCaption, "Url"},
    };
    // A caption whose label is not found by its object name is skipped.
    for (const auto& [name, spanish] : captions)
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setText(translate(spanish));
    // The general parameters' address captions were looked up in the language
    // of their last display, which may be the start-up's.
    controller_.lookUpGeneralCaptions();
    // The two general address fields are drawn again from the view after their captions are looked
    // up afresh.
    for (PanelField field : {PanelField::ChangeTheme, PanelField::Standby})
        renderAddress(addressFields_.at(field), *controller_.view().address(field));
}

bool PropertyPanel::importGroupAddressesFrom(const QString& path)
{
    // The success message appears only when the import took place. The combos are refilled either
    // way, before any refusal the controller recorded is reported.
    bool imported = false;
    run([&] { imported = controller_.importGroupAddresses(path); });
    if (imported)
        showInformation(translate("Éxito al importar direcciones de grupo"));
    fillGroupAddressCombos();
    if (controller_.lastRefusal().refused)
        reportRefusal(true);
    return imported;
}

void PropertyPanel::restoreGroupAddresses()
{
    // The combos are refilled after the restore; any refusal is reported before the success
    // message is shown.
    run([&] { controller_.restoreGroupAddresses(); });
    fillGroupAddressCombos();
    if (controller_.lastRefusal().refused)
        reportRefusal(true);
    showInformation(translate("Éxito al borrar direcciones de grupo"));
}

void PropertyPanel::toggleGeneralParameters()
{
    run([&] { controller_.toggleGeneralParameters(); });
}

void PropertyPanel::leaveName()
{
    // Leaving the name stores it at once, so the plan shows the new label; a
    // wrong field elsewhere is only marked here, the blocking commands say more.
    const RuleOutcome outcome = controller_.commit();
    // reportRefusal(false) focuses the named control and marks it without opening a box.
    if (outcome.refused)
        reportRefusal(false);
    else if (outcome.changed)
        emit redrawRequested();
}

void PropertyPanel::openList(PanelField field)
{
    // A field with list number 0 has no list, and the click does nothing.
    const int number = PropertyPanelController::listNumberOf(field);
    if (number == 0)
        return;
    // The object must hold what the panel shows before its list is edited.
    if (controller_.commit().refused) {
        reportRefusal(true);
        return;
    }
    // With no opener set, nothing opens, but the object is still shown again afterwards.
    if (listOpener_)
        listOpener_(number);
    controller_.showSelected();
}

void PropertyPanel::openEditor(int kind, const char* refusedText, void (PropertyPanel::*request)())
{
    // The pending edits are committed first; then the selected object must be of `kind`, or the
    // explaining message is shown and no editor is asked for.
    if (controller_.commit().refused) {
        reportRefusal(true);
        return;
    }
    if (!controller_.selectedIs(kind)) {
        showInformation(translate(refusedText));
        return;
    }
    // Emits the signal given as a member pointer: thermostatEditorRequested or
    // customPanelDesignerRequested.
    emit(this->*request)();
    // The editor changed the object in place: show it as it now is.
    controller_.showSelected();
}

bool PropertyPanel::reportRefusal(bool withMessage)
{
    // Renders first so that the refused frames from the controller's view are showing before the
    // focus moves.
    render();
    const RuleOutcome& refusal = controller_.lastRefusal();
    if (!refusal.refused)
        return false;
    // The named control is focused only when it is registered in controls_.
    if (QWidget* field = controls_.count(refusal.control()) ? controls_[refusal.control()] : nullptr)
        field->setFocus(Qt::OtherFocusReason);
    if (withMessage) {
        // Any earlier refusal box is closed first, so at most one warning from this panel stays
        // open. The result tells whether there was a refusal at all.
        if (refusalBox_)
            refusalBox_->close();
        refusalBox_ = showMessage(this, QMessageBox::Warning, refusal.message, names::kRefusalMessage);
    }
    return true;
}

void PropertyPanel::showInformation(const QString& text)
{
    showMessage(this, QMessageBox::Information, text, names::kInformationMessage);
}

void PropertyPanel::render()
{
    // busy_ is set while controls are written, so handlers reached during the render ignore them;
    // the earlier value is restored at the end.
    const bool wasBusy = busy_;
    busy_ = true;
    const PropertyPanelView& view = controller_.view();
    // The two commit buttons are the panel's own (the language pass does not
    // know them): their texts follow the language at every display.
    saveButton_->setText(translate("Guardar"));
    discardButton_->setText(translate("Descartar"));

    generalPanel_->setVisible(view.generalShown);
    for (QWidget* heading : {static_cast<QWidget*>(title_), static_cast<QWidget*>(kindCaption_),
                             static_cast<QWidget*>(saveButton_), static_cast<QWidget*>(discardButton_)})
        heading->setVisible(view.objectShown);
    lists_.at(PanelChoice::Kind)->setPlaceholderText(view.kindPlaceholder);
    nameCaption_->setVisible(view.name.visible);
    renderLabel(notSupported_, view.notSupported);
    renderLabel(error_, view.error);
    thermostatButton_->setVisible(view.thermostatButtonShown);
    designerButton_->setVisible(view.designerButtonShown);

    // Address fields are drawn whole here, which is why the edits loop below skips the edits that
    // belong to them.
    for (const auto& [field, addressField] : addressFields_)
        renderAddress(addressField, *view.address(field));
    for (const auto& [field, edit] : edits_) {
        if (!isAddressField(field))
            renderEdit(edit, view.edit(field));
    }
    for (const auto& [choice, list] : lists_)
        renderList(list, view.list(choice));
    for (const auto& [check, box] : checks_)
        renderCheck(box, view.check(check));
    // listButtons_[row] takes view.listButtons[row]: index 0 is row 1.
    for (std::size_t row = 0; row < listButtons_.size(); ++row)
        renderListButton(listButtons_[row], view.listButtons[row]);
    renderListButton(notificationListButton_, view.notificationList);

    // The URL caption keeps its text when the view gives none.
    if (view.urlCaption && urlCaption_->text() != *view.urlCaption)
        urlCaption_->setText(*view.urlCaption);
    urlCaption_->setVisible(view.url.visible);
    renderLabel(dataTypeCaption_, view.dataTypeCaption);
    sceneTimeCaption_->setVisible(view.sceneTime.visible);

    buttonPanel_->setVisible(view.buttonPanelShown);
    buttonFunctionCaption_->setVisible(view.buttonFunction.visible);
    renderValueSide(press_, view.press);
    renderValueSide(release_, view.release);
    detectionTimeCaption_->setVisible(view.detectionTime.visible);
    busy_ = wasBusy;
}

void PropertyPanel::renderValueSide(const ValueSideWidgets& widgets, const PropertyPanelView::ValueSide& side)
{
    // Shows or hides a value side's frame and updates its title and info label from the view.
    widgets.panel->setVisible(side.panelShown);
    renderLabel(widgets.title, side.title);
    renderLabel(widgets.info, side.info);
}
