/*
 * Drives the object property panel. It keeps a typed view (view_) that display_ fills from the
 * project, and a snapshot (viewWhenShown_) taken each time an object is shown or committed. Edits
 * arrive through editText, choose, setChecked and chooseName: they normalise the view's texts and
 * record, in editor_.editedObjectIndex, which object they belong to. commit() compares the view
 * with the snapshot. For each bound field that changed, it uses the kind's FieldBindings to parse
 * the field, and it refuses at the first bad one before writing anything. Otherwise it writes the
 * values into the stored object itself. The general parameters (admin code and two project
 * addresses) are stored into the project as soon as they read. chooseKind replaces the object
 * outright.
 */
#include "objectconfig/PropertyPanelController.h"

#include "core/ChartObject.h"
#include "core/EditorState.h"
#include "core/OnOffObject.h"
#include "core/ProjectState.h"
#include "core/SceneObject.h"
#include "core/TypedNumber.h"
#include "i18n/Translation.h"
#include "objectconfig/DataTypeRules.h"
#include "objectconfig/GroupAddressEntry.h"
#include "objectconfig/ObjectKindList.h"
#include "objectconfig/PanelFieldBindings.h"
#include "objectconfig/PropertyPanelNames.h"
#include "projectfile/ProjectFile.h"

#include <utility>
#include <vector>

namespace names = PropertyPanelNames;

namespace {

// The field bindings name the controls that edit the fields by their
// objectNames: these find the typed entries of the view behind a name.
std::optional<PanelField> fieldNamed(const QString& control)
{
    // These lookups scan every enum value and compare its objectName, returning the first match. A
    // name of another control type gives nullopt, which the readers below turn into a neutral
    // value.
    for (int i = 0; i < kPanelFieldCount; ++i) {
        if (control == QLatin1String(names::editName(static_cast<PanelField>(i))))
            return static_cast<PanelField>(i);
    }
    return std::nullopt;
}

std::optional<PanelChoice> choiceNamed(const QString& control)
{
    for (int i = 0; i < kPanelChoiceCount; ++i) {
        if (control == QLatin1String(names::listName(static_cast<PanelChoice>(i))))
            return static_cast<PanelChoice>(i);
    }
    return std::nullopt;
}

std::optional<PanelCheck> checkNamed(const QString& control)
{
    for (int i = 0; i < kPanelCheckCount; ++i) {
        if (control == QLatin1String(names::checkName(static_cast<PanelCheck>(i))))
            return static_cast<PanelCheck>(i);
    }
    return std::nullopt;
}

// What the control `control` holds in `view`: an edit its text, a list its
// chosen item, a check box its state; the others nothing.
QString textIn(const PropertyPanelView& view, const QString& control)
{
    const auto field = fieldNamed(control);
    // A list or check-box name yields an empty string, so comparing texts of such controls never
    // reports a change.
    return field ? view.edit(*field).text : QString();
}

int indexIn(const PropertyPanelView& view, const QString& control)
{
    const auto choice = choiceNamed(control);
    // -1 means "not a list", so for any non-list name the current view and the snapshot always
    // agree.
    return choice ? view.list(*choice).index : -1;
}

bool checkedIn(const PropertyPanelView& view, const QString& control)
{
    const auto check = checkNamed(control);
    return check && view.check(*check).checked;
}

bool isValueField(PanelField field)
{
    return field == PanelField::PressValue || field == PanelField::ReleaseValue;
}

// The data-type list that goes with a value edit, and the value edit of a data-type list.
PanelChoice typeListOf(PanelField valueField)
{
    return valueField == PanelField::PressValue ? PanelChoice::PressDataType : PanelChoice::ReleaseDataType;
}

// The Spanish caption of a general-parameter address, for messages.
const char* generalCaption(PanelField field)
{
    // Any field other than ChangeTheme gets the standby caption. The only caller passes just these
    // two fields.
    return field == PanelField::ChangeTheme ? "cambiar tema/apariencia" : "Nivel de brillo en reposo";
}

}  // namespace

PropertyPanelController::PropertyPanelController(ProjectState& state, EditorState& editor)
    : state_(state), editor_(editor), display_(state, editor, view_)
{
    // The scene and chart data-type lists start on their first entry. chooseKind copies these
    // positions into a new scene or chart object.
    view_.sceneDataType.index = 0;
    view_.chartDataType.index = 0;
    // The panel starts empty with an empty snapshot, and the project's general settings are then
    // loaded into their edits.
    resetPanel();
    reloadGeneralParameters();
}

PropertyPanelController::~PropertyPanelController() = default;

bool PropertyPanelController::validIndex(int index) const
{
    // For example, with three objects only 0, 1 and 2 pass, and the -1 used for "none" always
    // fails.
    return index >= 0 && static_cast<std::size_t>(index) < state_.objects.size();
}

void PropertyPanelController::markModified()
{
    state_.markModified();
    if (onProjectModified)
        onProjectModified();
}

void PropertyPanelController::markEdited(PanelField field)
{
    view_.edit(field).refused = false;
    noteEdit(QLatin1String(names::editName(field)), isGeneralParameter(field));
}

void PropertyPanelController::markEdited(PanelChoice choice)
{
    noteEdit(QLatin1String(names::listName(choice)), false);
}

void PropertyPanelController::markEdited(PanelCheck check)
{
    noteEdit(QLatin1String(names::checkName(check)), false);
}

void PropertyPanelController::noteEdit(const QString& control, bool generalParameter)
{
    // The error banner hides only when the user touches the control the last refusal named. For
    // example, after a press-value refusal, typing a new name leaves the message up.
    if (view_.error.visible && !lastRefusal_.control().isEmpty() && lastRefusal_.control() == control)
        view_.error.visible = false;
    // Whatever the user changes belongs to the object the panel shows.
    if (!generalParameter && validIndex(shown_))
        editor_.editedObjectIndex = shown_;
}

void PropertyPanelController::resetPanel()
{
    display_.clear();
    shown_ = -1;
    shownInstance_ = nullptr;
    editor_.editedObjectIndex = -1;
    // Snapshotting the cleared view means an empty panel never counts as having pending edits.
    viewWhenShown_ = view_;
}

void PropertyPanelController::showObject(int index)
{
    // The caller must pass a valid index, because the objects vector is indexed without a check.
    // The snapshot is taken after display_ has filled the view, so only later user changes count
    // as edits.
    display_.show(index);
    shown_ = index;
    // The raw pointer is kept only to detect, at commit time, that the slot now holds a different
    // object.
    shownInstance_ = state_.objects[static_cast<std::size_t>(index)].get();
    editor_.editedObjectIndex = index;
    viewWhenShown_ = view_;
}

bool PropertyPanelController::commitAndClear()
{
    // On a refusal the panel keeps its texts and nothing is cleared. refusedObject_ is -1 for a
    // refused general parameter, and then the selection is left as it is.
    if (commit().refused) {
        // The selection stays on the object whose edits wait for a correction.
        if (validIndex(refusedObject_))
            state_.selectedObject = refusedObject_;
        return false;
    }
    resetPanel();
    return true;
}

bool PropertyPanelController::showSelected()
{
    // If the pending edits are refused, the panel is not switched to the new selection and false
    // reports that.
    if (!commitAndClear())
        return false;
    if (validIndex(state_.selectedObject))
        showObject(state_.selectedObject);
    return true;
}

void PropertyPanelController::clear()
{
    // Drops pending edits without committing them. The empty snapshot taken by resetPanel means
    // they are not offered again.
    forgetRefusal();
    resetPanel();
}

void PropertyPanelController::discard()
{
    forgetRefusal();
    // The general edits are refilled from the project before the selected object is shown again,
    // so all unsaved panel texts are thrown away.
    reloadGeneralParameters();
    resetPanel();  // also forgets the edited object
    if (validIndex(state_.selectedObject))
        showObject(state_.selectedObject);
}

bool PropertyPanelController::changedSinceShown(const QString& control) const
{
    // Only the comparison that matches the control's type can differ, because the other two
    // compare neutral values on both sides.
    return textIn(view_, control) != textIn(viewWhenShown_, control) ||
           indexIn(view_, control) != indexIn(viewWhenShown_, control) ||
           checkedIn(view_, control) != checkedIn(viewWhenShown_, control);
}

bool PropertyPanelController::anyChangedSinceShown() const
{
    // The object's edits, lists and check boxes; the general parameters are
    // the project's and stored as they are typed.
    for (int i = 0; i < kPanelFieldCount; ++i) {
        const auto field = static_cast<PanelField>(i);
        if (!isGeneralParameter(field) && view_.edit(field).text != viewWhenShown_.edit(field).text)
            return true;
    }
    for (int i = 0; i < kPanelChoiceCount; ++i) {
        const auto choice = static_cast<PanelChoice>(i);
        if (view_.list(choice).index != viewWhenShown_.list(choice).index)
            return true;
    }
    for (int i = 0; i < kPanelCheckCount; ++i) {
        const auto check = static_cast<PanelCheck>(i);
        if (view_.check(check).checked != viewWhenShown_.check(check).checked)
            return true;
    }
    // A change of the kind placeholder also counts as a pending edit.
    return view_.kindPlaceholder != viewWhenShown_.kindPlaceholder;
}

bool PropertyPanelController::hasPendingEdits() const
{
    return validIndex(shown_) && anyChangedSinceShown();
}

void PropertyPanelController::forgetRefusal()
{
    // The default outcome has an empty control name, so noteEdit stops matching any control.
    lastRefusal_ = RuleOutcome();
    refusedObject_ = -1;
}

RuleOutcome PropertyPanelController::refuse(int index, PanelField field, const QString& message)
{
    // Earlier red marks are cleared so that only the field named in this message is marked.
    view_.clearRefusedMarks();
    view_.edit(field).refused = true;
    view_.error.text = message;
    view_.error.visible = true;
    lastRefusal_ = RuleOutcome::refusal(message, QLatin1String(names::editName(field)));
    refusedObject_ = index;
    // Nothing of the edits is stored, but they are not lost either.
    markModified();
    return lastRefusal_;
}

std::optional<RuleOutcome> PropertyPanelController::checkGeneralParameters()
{
    for (PanelField field : {PanelField::ChangeTheme, PanelField::Standby}) {
        if (GroupAddressEntry::storedAddress(view_.edit(field).text))
            continue;
        view_.generalShown = true;
        // The general section is opened so that the refused edit is visible. The refusal carries
        // no object index (-1).
        return refuse(-1, field, GroupAddressEntry::refusalMessage(translate(generalCaption(field))));
    }
    return std::nullopt;
}

RuleOutcome PropertyPanelController::commit()
{
    // Project settings are checked first, so a bad general address blocks every commit, even when
    // no object field was edited.
    if (auto refused = checkGeneralParameters())
        return *refused;
    forgetRefusal();
    view_.error.visible = false;

    const int index = editor_.editedObjectIndex;
    // editedObjectIndex is -1 unless an edit was noted for the shown object, so a commit without
    // edits returns here.
    if (!validIndex(index))
        return RuleOutcome::unchanged();
    const int kind = objectKindAtListPosition(view_.kind.index);
    // The kind comes from the kind list's current position. A position that maps to no kind drops
    // the edit mark without storing anything.
    if (kind < 0) {
        editor_.editedObjectIndex = -1;
        return RuleOutcome::unchanged();
    }

    PlanObject& stored = *state_.objects[static_cast<std::size_t>(index)];
    // The panel's texts belong to the object it shows: an object that was
    // replaced, moved or changed in kind behind the panel's back is left alone.
    if (index != shown_ || &stored != shownInstance_ || panelKindOf(stored) != kind) {
        editor_.editedObjectIndex = -1;
        return RuleOutcome::unchanged();
    }
    // Every field the user changed is read and checked before any is stored,
    // so a wrong field stores nothing. The values are then written into the
    // stored object itself: whatever the panel does not show (extra status
    // addresses, thermostat buttons, a custom panel's elements) stays, and the
    // object keeps its identity, so a command that stores the pending edits
    // first may go on holding the object it had (the kind of the object cannot
    // change here: choosing a kind already put a new object into the slot).
    std::vector<std::pair<const FieldBinding*, QVariant>> changes;
    for (const FieldBinding& binding : fieldBindings(kind)) {
        // Example: a blind's slat rows are skipped while the venetian box is unchecked, even if
        // their texts differ from the snapshot.
        if (!binding.onlyWhenChecked.isEmpty() && !checkedIn(view_, binding.onlyWhenChecked))
            continue;
        // A value edit also counts as edited when its data-type list changed, because the same
        // text can read differently, or be refused, under another type.
        const bool edited = changedSinceShown(binding.control) ||
                            (!binding.typeControl.isEmpty() && changedSinceShown(binding.typeControl));
        if (!edited)
            continue;
        std::optional<QVariant> value = parse(binding);
        if (!value) {
            // Only the edits' texts can be refused: a list or a check box always reads.
            return refuse(index, *fieldNamed(binding.control), refusalMessage(binding));
        }
        // A value equal to what is already stored, such as a retyped address, is not a change.
        if (binding.read(stored) == *value)
            continue;
        changes.emplace_back(&binding, std::move(*value));
    }

    // Once every field has read, the edit mark is cleared and a new snapshot is taken even when
    // nothing is written, so the same texts are not checked again.
    editor_.editedObjectIndex = -1;
    viewWhenShown_ = view_;
    if (changes.empty())
        return RuleOutcome::unchanged();
    // Values are written in binding order, straight into the stored object.
    for (const auto& [binding, value] : changes)
        binding->write(stored, value);
    markModified();
    // This callback runs whenever something was written, even though the object keeps its identity
    // here.
    if (onObjectReplaced)
        onObjectReplaced(index);
    return RuleOutcome::done();
}

std::optional<QVariant> PropertyPanelController::parse(const FieldBinding& binding) const
{
    const QString text = textIn(view_, binding.control);
    // Address, text and number conversions read the edit's text. Index and Check read the list or
    // check box and never fail.
    switch (binding.conversion) {
    case FieldConversion::Address:
    case FieldConversion::FirstAddress:
        if (const auto address = GroupAddressEntry::storedAddress(text))
            return QVariant(*address);
        return std::nullopt;
    case FieldConversion::Text: return QVariant(text);
    case FieldConversion::Index: return QVariant(indexIn(view_, binding.control));
    case FieldConversion::Check: return QVariant(checkedIn(view_, binding.control));
    case FieldConversion::WholeNumber:
    case FieldConversion::SceneNumber:
        // The range comes from the binding. For example, a scene number of "65" fails against
        // 1..64, and a detection time of "-1" fails against a minimum of 0.
        if (const auto n = TypedNumber::wholeNumber(text, binding.minimum, binding.maximum))
            return QVariant(*n);
        return std::nullopt;
    case FieldConversion::Value:
        // The value is read under the data type currently chosen in the paired list, not the
        // stored one.
        if (const auto v = DataTypeRules::storedValue(text, indexIn(view_, binding.typeControl)))
            return QVariant(*v);
        return std::nullopt;
    }
    // Reached only for a conversion value outside the enumerators, which is treated as unreadable.
    return std::nullopt;
}

QString PropertyPanelController::captionOf(PanelField field, const QString& fallbackKey) const
{
    // The caption shown on the field's address row is preferred. If it is missing, the value
    // side's label is used, and then the binding's translated Spanish key.
    if (const PanelAddressView* address = view_.address(field)) {
        const QString caption = address->caption.value_or(QString());
        if (!caption.isEmpty())
            return caption;
    }
    if (isValueField(field)) {
        const PropertyPanelView::ValueSide& side = field == PanelField::PressValue ? view_.press : view_.release;
        const QString label = side.info.text.value_or(QString());
        if (!label.isEmpty())
            return label;
    }
    return translate(fallbackKey);
}

QString PropertyPanelController::refusalMessage(const FieldBinding& binding) const
{
    const QString caption = captionOf(*fieldNamed(binding.control), binding.captionKey);
    if (binding.conversion == FieldConversion::Address || binding.conversion == FieldConversion::FirstAddress)
        return GroupAddressEntry::refusalMessage(caption);

    int minimum = binding.minimum;
    int maximum = binding.maximum;
    // A value's bounds come from its current data type instead of the binding, whose minimum and
    // maximum are left at their defaults.
    if (binding.conversion == FieldConversion::Value) {
        const DataTypeRange range = DataTypeRules::range(indexIn(view_, binding.typeControl));
        minimum = range.minimum;
        maximum = range.maximum;
    }
    QString message = translate("Valor no válido") + QStringLiteral(": ") + caption;
    // int's maximum means there is no upper bound, so the message shows only the lower end, for
    // example "0 ..".
    if (maximum != std::numeric_limits<int>::max())
        message += QStringLiteral("\n") + translate("Valores admitidos") + QStringLiteral(": %1 .. %2").arg(minimum).arg(maximum);
    else
        message += QStringLiteral("\n") + translate("Valores admitidos") + QStringLiteral(": %1 ..").arg(minimum);
    return message;
}

std::unique_ptr<PlanObject> PropertyPanelController::freshObject(int kind, const PlanObject& old) const
{
    // The new object keeps the old one's glyph, place, size, plan, icon and hint, but nothing of
    // its kind-specific fields.
    std::unique_ptr<PlanObject> fresh = createObjectOfKind(kind);
    fresh->setGlyph(old.glyph());
    fresh->Left = old.Left;
    fresh->Top = old.Top;
    fresh->Width = old.Width;
    fresh->Height = old.Height;
    fresh->planIndex = old.planIndex;
    fresh->iconName = old.iconName;
    fresh->Hint = old.Hint;
    fresh->iconNumber = old.iconNumber;
    fresh->objectLabel = QString();  // the installer names the object after choosing its kind
    return fresh;
}

bool PropertyPanelController::chooseKind(int position)
{
    const int index = shown_;
    const int kind = objectKindAtListPosition(position);
    if (!validIndex(index) || kind < 0)
        return false;
    const PlanObject& old = *state_.objects[static_cast<std::size_t>(index)];
    // Nothing happens while the kind list is disabled or when the chosen kind is the one the
    // object already has. A false result reports that nothing was replaced.
    if (!view_.kind.enabled || panelKindOf(old) == kind)
        return false;

    // The object becomes a new object of the chosen kind with the kind's
    // starting values; the panel's pending edits belonged to the old kind.
    std::unique_ptr<PlanObject> fresh = freshObject(kind, old);
    if (auto* onOff = dynamic_cast<OnOffObject*>(fresh.get())) {
        // Starting values for the kinds that need them. A -1 list position (no item chosen)
        // becomes 0 through std::max.
        onOff->TipoObjetos = 0;
    } else if (auto* scene = dynamic_cast<SceneObject*>(fresh.get())) {
        scene->ValorDato = DataTypeRules::kFirstScene;
        scene->SaveScene = view_.saveScene.checked;
        scene->TipoDato = std::max(0, view_.sceneDataType.index);
    } else if (auto* chart = dynamic_cast<ChartObject*>(fresh.get())) {
        chart->Tipo_grafica = std::max(0, view_.chartDataType.index);
    }
    // The assignment destroys the old object, so `old` must not be used after this point.
    state_.objects[static_cast<std::size_t>(index)] = std::move(fresh);
    forgetRefusal();
    // Pending edits and any refusal belonged to the old kind, so they are dropped, and the new
    // object is shown with a fresh snapshot.
    resetPanel();
    showObject(index);
    markModified();
    if (onObjectReplaced)
        onObjectReplaced(index);
    return true;
}

QString PropertyPanelController::editText(PanelField field, const QString& text)
{
    PanelEditView& edit = view_.edit(field);
    // Address texts are normalised and their imported name is looked up. The two project addresses
    // are also stored into the project immediately when they read.
    if (isAddressField(field)) {
        edit.text = GroupAddressEntry::check(text).text;
        display_.lookUpName(field);
        if (field == PanelField::ChangeTheme || field == PanelField::Standby)
            storeGeneralAddress(field);
    } else if (isValueField(field)) {
        // Value text is checked against the data type currently chosen in its paired list.
        edit.text = DataTypeRules::checkValueText(text, view_.list(typeListOf(field)).index);
    } else if (field == PanelField::SceneNumber) {
        edit.text = DataTypeRules::checkSceneNumberText(text);
    } else if (field == PanelField::AdminCode) {
        edit.text = DataTypeRules::checkAdminCodeText(text);
        // The admin code goes straight into the project, and the project is marked modified only
        // when it actually changes.
        if (state_.adminCode != edit.text) {
            state_.adminCode = edit.text;
            markModified();
        }
    } else {
        edit.text = text;
    }
    // The normalised text is returned because it may differ from what was typed, so the caller can
    // put it back into the control.
    const QString kept = edit.text;
    markEdited(field);
    return kept;
}

void PropertyPanelController::storeGeneralAddress(PanelField field)
{
    // Project settings are stored as soon as they are complete; an unfinished
    // text waits (the next commit refuses it), it never stands for an address.
    const std::optional<int> address = GroupAddressEntry::storedAddress(view_.edit(field).text);
    if (!address)
        return;
    // Only ChangeTheme and Standby reach this method, so any other field stands for the standby
    // setting.
    int& setting = field == PanelField::ChangeTheme ? state_.changeThemeAddress : state_.standbyAddress;
    if (setting != *address) {
        setting = *address;
        markModified();
    }
}

void PropertyPanelController::choose(PanelChoice choice, int index)
{
    if (choice == PanelChoice::Kind) {
        // A kind change either replaces the object or does nothing. It never counts as an edit, so
        // markEdited is not called.
        chooseKind(index);
        return;
    }
    view_.list(choice).index = index;
    if (choice == PanelChoice::ButtonFunction || choice == PanelChoice::ObjectsSent) {
        // A change of button function or objects sent only re-lays out the button panel. The
        // chosen positions are read at commit.
        display_.layoutButtonPanel();
    } else if (choice == PanelChoice::PressDataType || choice == PanelChoice::ReleaseDataType) {
        PanelEditView& value =
            view_.edit(choice == PanelChoice::PressDataType ? PanelField::PressValue : PanelField::ReleaseValue);
        // The value text is carried over to the newly chosen type and then checked, and the
        // refused mark is cleared because the old refusal was against the previous type.
        const QString brought = DataTypeRules::valueTextForType(value.text, index);
        value.text = DataTypeRules::checkValueText(brought, index);
        value.refused = false;
    }
    markEdited(choice);
}

void PropertyPanelController::chooseName(PanelField field, int item)
{
    // Out-of-range items, and fields that offer no name list, are ignored. The item indexes match
    // the order of nameItems().
    if (!offersNames(field) || item < 0 || static_cast<std::size_t>(item) >= state_.importedGroupAddresses.size())
        return;
    const int address = state_.importedGroupAddresses[static_cast<std::size_t>(item)].address;
    // Going through editText normalises the address, looks up its name and marks the edit, exactly
    // as if the text had been typed.
    editText(field, GroupAddressEntry::text(address));
}

void PropertyPanelController::setChecked(PanelCheck check, bool checked)
{
    view_.check(check).checked = checked;
    // The slat rows are shown or hidden only when the shown object is a blind. For any other kind,
    // only the check state is recorded.
    if (check == PanelCheck::Venetian && validIndex(shown_) &&
        panelKindOf(*state_.objects[static_cast<std::size_t>(shown_)]) == KindBlind)
        display_.showSlatRows(checked);
    markEdited(check);
}

void PropertyPanelController::toggleGeneralParameters()
{
    view_.generalShown = !view_.generalShown;
}

void PropertyPanelController::reloadGeneralParameters()
{
    // The edits are overwritten from the project and their refused marks cleared, so an unfinished
    // general address text is discarded.
    view_.adminCode.text = state_.adminCode;
    view_.changeTheme.edit.text = GroupAddressEntry::text(state_.changeThemeAddress);
    view_.standby.edit.text = GroupAddressEntry::text(state_.standbyAddress);
    for (PanelField field : {PanelField::ChangeTheme, PanelField::Standby}) {
        view_.edit(field).refused = false;
        display_.lookUpName(field);
    }
}

void PropertyPanelController::lookUpGeneralCaptions()
{
    for (PanelField field : {PanelField::ChangeTheme, PanelField::Standby})
        display_.lookUpName(field);
}

QStringList PropertyPanelController::nameItems(PanelField field) const
{
    QStringList items;
    if (!offersNames(field))
        return items;
    // One item per imported address, in list order, so a chosen item's position indexes the same
    // entry in chooseName().
    for (const NamedAddress& entry : state_.importedGroupAddresses)
        items << GroupAddressEntry::itemText(entry);
    return items;
}

bool PropertyPanelController::importGroupAddresses(const QString& path)
{
    const std::size_t before = state_.importedGroupAddresses.size();
    ProjectFile module;
    // A result of exactly 1 counts as a successful import.
    const bool imported = module.importGroupAddresses(state_, path) == 1;
    // Only names that reached the project are a change to save; a file that
    // could not be read left it as it was.
    if (imported || state_.importedGroupAddresses.size() != before)
        markModified();
    // Showing the selection again commits pending edits first. If that commit is refused, the
    // panel is not refreshed with the new names.
    if (imported)
        showSelected();
    return imported;
}

void PropertyPanelController::restoreGroupAddresses()
{
    state_.importedGroupAddresses.clear();
    // Reshowing the selection commits pending edits and redraws the panel with the now empty name
    // list.
    showSelected();
}

int PropertyPanelController::listNumberOf(PanelField field)
{
    // The notification edit always uses list number 11.
    if (field == PanelField::Notification)
        return 11;
    const int row = rowOf(field);
    // Even rows give their own number and every other field gives 0. For example, row 4 gives 4
    // and row 3 gives 0.
    return row > 0 && row % 2 == 0 ? row : 0;
}

bool PropertyPanelController::selectedIs(int kind) const
{
    // False when nothing valid is selected. Otherwise the comparison uses the kind of the object's
    // class, not its type code.
    return validIndex(state_.selectedObject) &&
           panelKindOf(*state_.objects[static_cast<std::size_t>(state_.selectedObject)]) == kind;
}
