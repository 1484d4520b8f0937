#include "objectconfig/PropertyPanelController.h"

#include "core/EditorState.h"
#include "core/ObjetoGrafica.h"
#include "core/ObjetoOnOff.h"
#include "core/ObjetoPulsador.h"
#include "core/ProjectState.h"
#include "objectconfig/DataTypeRules.h"
#include "objectconfig/GroupAddressEntry.h"
#include "objectconfig/PanelFieldBindings.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "projectfile/ProjectFile.h"

namespace {

QString tr8(const char* spanish)
{
    return translate(QString::fromUtf8(spanish));
}

const QString kKindList = QStringLiteral("ComboBoxTipoObjeto");

bool isValueEdit(const QString& control)
{
    return control == QLatin1String("EditPulsar") || control == QLatin1String("EditSoltar");
}

QString typeListOf(const QString& valueEdit)
{
    return valueEdit == QLatin1String("EditPulsar") ? QStringLiteral("ComboBoxTipoDatoPulsar")
                                                    : QStringLiteral("ComboBoxTipoDatoSoltar");
}

bool isGeneralParameter(const QString& control)
{
    return control == QLatin1String("EditSuperUser") || control == QLatin1String("EditChangeTheme") ||
           control == QLatin1String("edit_standby");
}

// The Spanish caption of a general-parameter address, for messages.
const char* generalCaption(const QString& edit)
{
    return edit == QLatin1String("EditChangeTheme") ? "cambiar tema/apariencia" : "Nivel de brillo en reposo";
}

}  // namespace

PropertyPanelController::PropertyPanelController(ProjectState& state, EditorState& editor)
    : state_(state), editor_(editor), display_(state, editor, model_)
{
    model_[QStringLiteral("ComboBoxTipoDato")].index = 0;
    model_[QStringLiteral("ComboBoxTipoGrafica")].index = 0;
    resetPanel();
    reloadGeneralParameters();
}

PropertyPanelController::~PropertyPanelController() = default;

bool PropertyPanelController::validIndex(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < state_.objects.size();
}

void PropertyPanelController::markModified()
{
    state_.markModified();
    if (onProjectModified)
        onProjectModified();
}

void PropertyPanelController::markEdited(const QString& control)
{
    model_[control].error = false;
    if (model_.at(QStringLiteral("LabelError")).visible && !lastRefusal_.control().isEmpty() &&
        lastRefusal_.control() == control)
        model_.show(QStringLiteral("LabelError"), false);
    // Whatever the user changes belongs to the object the panel shows.
    if (!isGeneralParameter(control) && validIndex(shown_))
        editor_.editedObjectIndex = shown_;
}

void PropertyPanelController::resetPanel()
{
    display_.clear();
    shown_ = -1;
    shownInstance_ = nullptr;
    editor_.editedObjectIndex = -1;
    model_.rememberShown();
}

void PropertyPanelController::showObject(int index)
{
    display_.show(index);
    shown_ = index;
    shownInstance_ = state_.objects[static_cast<std::size_t>(index)].get();
    editor_.editedObjectIndex = index;
    model_.rememberShown();
}

bool PropertyPanelController::commitAndClear()
{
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
    if (!commitAndClear())
        return false;
    if (validIndex(state_.selectedObject))
        showObject(state_.selectedObject);
    return true;
}

void PropertyPanelController::clear()
{
    forgetRefusal();
    resetPanel();
}

void PropertyPanelController::discard()
{
    forgetRefusal();
    reloadGeneralParameters();
    resetPanel();  // also forgets the edited object
    if (validIndex(state_.selectedObject))
        showObject(state_.selectedObject);
}

bool PropertyPanelController::hasPendingEdits() const
{
    return validIndex(shown_) && model_.anyChangedSinceShown();
}

void PropertyPanelController::forgetRefusal()
{
    lastRefusal_ = RuleOutcome();
    refusedObject_ = -1;
}

RuleOutcome PropertyPanelController::refuse(int index, const QString& control, const QString& message)
{
    model_.clearErrors();
    model_[control].error = true;
    model_.setText(QStringLiteral("LabelError"), message);
    model_.show(QStringLiteral("LabelError"));
    lastRefusal_ = RuleOutcome::refusal(message, control);
    refusedObject_ = index;
    // Nothing of the edits is stored, but they are not lost either.
    markModified();
    return lastRefusal_;
}

std::optional<RuleOutcome> PropertyPanelController::checkGeneralParameters()
{
    for (const char* name : {"EditChangeTheme", "edit_standby"}) {
        const QString edit = QString::fromLatin1(name);
        if (GroupAddressEntry::storedAddress(model_.text(edit)))
            continue;
        model_.show(QStringLiteral("PanelChangeTheme"));
        return refuse(-1, edit, GroupAddressEntry::refusalMessage(tr8(generalCaption(edit))));
    }
    return std::nullopt;
}

RuleOutcome PropertyPanelController::commit()
{
    if (auto refused = checkGeneralParameters())
        return *refused;
    forgetRefusal();
    model_.show(QStringLiteral("LabelError"), false);

    const int index = editor_.editedObjectIndex;
    if (!validIndex(index))
        return RuleOutcome::unchanged();
    const int kind = objectKindAtListPosition(model_.at(kKindList).index);
    if (kind < 0) {
        editor_.editedObjectIndex = -1;
        return RuleOutcome::unchanged();
    }

    const Objeto& old = *state_.objects[static_cast<std::size_t>(index)];
    // The panel's texts belong to the object it shows: an object that was
    // replaced, moved or changed in kind behind the panel's back is left alone.
    if (index != shown_ || &old != shownInstance_ || panelKindOf(old) != kind) {
        editor_.editedObjectIndex = -1;
        return RuleOutcome::unchanged();
    }
    // Start from a complete copy, so that whatever the panel does not show
    // (extra status addresses, thermostat buttons, a custom panel's elements)
    // stays; only the fields the user changed are written.
    std::unique_ptr<Objeto> built = old.clone();
    bool changed = false;

    for (const FieldBinding& binding : fieldBindings(kind)) {
        if (!binding.onlyWhenChecked.isEmpty() && !model_.at(binding.onlyWhenChecked).checked)
            continue;
        const bool edited = model_.changedSinceShown(binding.control) ||
                            (!binding.typeControl.isEmpty() && model_.changedSinceShown(binding.typeControl));
        if (!edited)
            continue;
        const std::optional<QVariant> value = parse(binding);
        if (!value)
            return refuse(index, binding.control, refusalMessage(binding));
        if (binding.read(old) == *value)
            continue;
        binding.write(*built, *value);
        changed = true;
    }

    editor_.editedObjectIndex = -1;
    model_.rememberShown();
    if (!changed)
        return RuleOutcome::unchanged();
    shownInstance_ = built.get();
    state_.objects[static_cast<std::size_t>(index)] = std::move(built);
    markModified();
    if (onObjectReplaced)
        onObjectReplaced(index);
    return RuleOutcome::done();
}

std::optional<QVariant> PropertyPanelController::parse(const FieldBinding& binding) const
{
    const ControlState& control = model_.at(binding.control);
    const QString text = control.text.value_or(QString());
    switch (binding.conversion) {
    case FieldConversion::Address:
    case FieldConversion::FirstAddress:
        if (const auto address = GroupAddressEntry::storedAddress(text))
            return QVariant(*address);
        return std::nullopt;
    case FieldConversion::Text: return QVariant(text);
    case FieldConversion::Index: return QVariant(control.index);
    case FieldConversion::Check: return QVariant(control.checked);
    case FieldConversion::WholeNumber:
    case FieldConversion::SceneNumber:
        if (const auto n = DataTypeRules::wholeNumber(text, binding.minimum, binding.maximum))
            return QVariant(*n);
        return std::nullopt;
    case FieldConversion::Value:
        if (const auto v = DataTypeRules::storedValue(text, model_.at(binding.typeControl).index))
            return QVariant(*v);
        return std::nullopt;
    }
    return std::nullopt;
}

QString PropertyPanelController::captionOf(const QString& control, const QString& fallbackKey) const
{
    if (const AddressPair* pair = PropertyPanelDisplay::addressPair(control)) {
        const QString caption = model_.text(pair->combo);
        if (!caption.isEmpty())
            return caption;
    }
    if (isValueEdit(control)) {
        const QString label = model_.text(control == QLatin1String("EditPulsar") ? QStringLiteral("LabelInfoPulsar")
                                                                                  : QStringLiteral("LabelInfoSoltar"));
        if (!label.isEmpty())
            return label;
    }
    return translate(fallbackKey);
}

QString PropertyPanelController::refusalMessage(const FieldBinding& binding) const
{
    const QString caption = captionOf(binding.control, binding.captionKey);
    if (binding.conversion == FieldConversion::Address || binding.conversion == FieldConversion::FirstAddress)
        return GroupAddressEntry::refusalMessage(caption);

    int minimum = binding.minimum;
    int maximum = binding.maximum;
    if (binding.conversion == FieldConversion::Value) {
        const DataTypeRange range = DataTypeRules::range(model_.at(binding.typeControl).index);
        minimum = range.minimum;
        maximum = range.maximum;
    }
    QString message = tr8("Valor no válido") + QStringLiteral(": ") + caption;
    if (maximum != std::numeric_limits<int>::max())
        message += QStringLiteral("\n") + tr8("Valores admitidos") + QStringLiteral(": %1 .. %2").arg(minimum).arg(maximum);
    else
        message += QStringLiteral("\n") + tr8("Valores admitidos") + QStringLiteral(": %1 ..").arg(minimum);
    return message;
}

std::unique_ptr<Objeto> PropertyPanelController::freshObject(int kind, const Objeto& old) const
{
    std::unique_ptr<Objeto> fresh = createObjectOfKind(kind);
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
    const Objeto& old = *state_.objects[static_cast<std::size_t>(index)];
    if (!model_.at(kKindList).enabled || panelKindOf(old) == kind)
        return false;

    // The object becomes a new object of the chosen kind with the kind's
    // starting values; the panel's pending edits belonged to the old kind.
    std::unique_ptr<Objeto> fresh = freshObject(kind, old);
    if (auto* onOff = dynamic_cast<ObjetoOnOff*>(fresh.get())) {
        onOff->TipoObjetos = 0;
    } else if (auto* scene = dynamic_cast<ObjetoPulsador*>(fresh.get())) {
        scene->ValorDato = DataTypeRules::kFirstScene;
        scene->SaveScene = model_.at(QStringLiteral("CheckBoxSave")).checked;
        scene->TipoDato = std::max(0, model_.at(QStringLiteral("ComboBoxTipoDato")).index);
    } else if (auto* chart = dynamic_cast<ObjetoGrafica*>(fresh.get())) {
        chart->Tipo_grafica = std::max(0, model_.at(QStringLiteral("ComboBoxTipoGrafica")).index);
    }
    state_.objects[static_cast<std::size_t>(index)] = std::move(fresh);
    forgetRefusal();
    resetPanel();
    showObject(index);
    markModified();
    if (onObjectReplaced)
        onObjectReplaced(index);
    return true;
}

QString PropertyPanelController::editText(const QString& control, const QString& text)
{
    QString kept = text;
    if (const AddressPair* pair = PropertyPanelDisplay::addressPair(control); pair && pair->edit == control) {
        kept = GroupAddressEntry::check(text).text;
        model_.setText(control, kept);
        display_.lookUpName(*pair);
        if (pair->pair >= 14)
            storeGeneralAddress(control);
    } else if (isValueEdit(control)) {
        kept = DataTypeRules::checkValueText(text, model_.at(typeListOf(control)).index);
        model_.setText(control, kept);
    } else if (control == QLatin1String("EditValorDato")) {
        kept = DataTypeRules::checkSceneNumberText(text);
        model_.setText(control, kept);
    } else if (control == QLatin1String("EditSuperUser")) {
        kept = DataTypeRules::checkAdminCodeText(text);
        model_.setText(control, kept);
        if (state_.adminCode != kept) {
            state_.adminCode = kept;
            markModified();
        }
    } else {
        model_.setText(control, kept);
    }
    markEdited(control);
    return kept;
}

void PropertyPanelController::storeGeneralAddress(const QString& edit)
{
    // Project settings are stored as soon as they are complete; an unfinished
    // text waits (the next commit refuses it), it never stands for an address.
    const std::optional<int> address = GroupAddressEntry::storedAddress(model_.text(edit));
    if (!address)
        return;
    int& field = edit == QLatin1String("EditChangeTheme") ? state_.changeThemeAddress : state_.standbyAddress;
    if (field != *address) {
        field = *address;
        markModified();
    }
}

void PropertyPanelController::chooseIndex(const QString& control, int index)
{
    model_[control].index = index;
    if (control == QLatin1String("ComboBoxTypeButton") || control == QLatin1String("ComboBoxSeleccionObjetos")) {
        display_.layoutButtonPanel();
    } else if (control == QLatin1String("ComboBoxTipoDatoPulsar") || control == QLatin1String("ComboBoxTipoDatoSoltar")) {
        const QString edit = control == QLatin1String("ComboBoxTipoDatoPulsar") ? QStringLiteral("EditPulsar")
                                                                                : QStringLiteral("EditSoltar");
        const QString brought = DataTypeRules::valueTextForType(model_.text(edit), index);
        model_.setText(edit, DataTypeRules::checkValueText(brought, index));
        model_[edit].error = false;
    }
    markEdited(control);
}

void PropertyPanelController::chooseName(const QString& combo, int item)
{
    const AddressPair* pair = PropertyPanelDisplay::addressPair(combo);
    if (!pair || pair->pair == 0 || item < 0 ||
        static_cast<std::size_t>(item) >= state_.importedGroupAddresses.size())
        return;
    const int address = state_.importedGroupAddresses[static_cast<std::size_t>(item)].address;
    editText(pair->edit, GroupAddressEntry::text(address));
}

void PropertyPanelController::setChecked(const QString& control, bool checked)
{
    model_[control].checked = checked;
    if (control == QLatin1String("CheckBox1") && validIndex(shown_) &&
        panelKindOf(*state_.objects[static_cast<std::size_t>(shown_)]) == KindPersiana)
        display_.showSlatRows(checked);
    markEdited(control);
}

void PropertyPanelController::toggleGeneralParameters()
{
    ControlState& panel = model_[QStringLiteral("PanelChangeTheme")];
    panel.visible = !panel.visible;
}

void PropertyPanelController::reloadGeneralParameters()
{
    model_.setText(QStringLiteral("EditSuperUser"), state_.adminCode);
    model_.setText(QStringLiteral("EditChangeTheme"), GroupAddressEntry::text(state_.changeThemeAddress));
    model_.setText(QStringLiteral("edit_standby"), GroupAddressEntry::text(state_.standbyAddress));
    for (const char* edit : {"EditChangeTheme", "edit_standby"}) {
        model_[QString::fromLatin1(edit)].error = false;
        display_.lookUpName(*PropertyPanelDisplay::addressPair(QString::fromLatin1(edit)));
    }
}

QStringList PropertyPanelController::nameItems(const QString& combo) const
{
    const AddressPair* pair = PropertyPanelDisplay::addressPair(combo);
    QStringList items;
    if (!pair || pair->pair == 0)
        return items;
    for (const NamedAddress& entry : state_.importedGroupAddresses)
        items << GroupAddressEntry::itemText(entry);
    return items;
}

bool PropertyPanelController::importGroupAddresses(const QString& path)
{
    const std::size_t before = state_.importedGroupAddresses.size();
    ProjectFile module;
    const bool imported = module.importGroupAddresses(state_, path) == 1;
    // Only names that reached the project are a change to save; a file that
    // could not be read left it as it was.
    if (imported || state_.importedGroupAddresses.size() != before)
        markModified();
    if (imported)
        showSelected();
    return imported;
}

void PropertyPanelController::restoreGroupAddresses()
{
    state_.importedGroupAddresses.clear();
    showSelected();
}

int PropertyPanelController::listNumberOf(const QString& button)
{
    if (button == QLatin1String("img_n"))
        return 11;
    for (int row : {2, 4, 6, 8}) {
        if (button == QStringLiteral("img_") + QString::number(row))
            return row;
    }
    return 0;
}

bool PropertyPanelController::selectedIs(int kind) const
{
    return validIndex(state_.selectedObject) &&
           panelKindOf(*state_.objects[static_cast<std::size_t>(state_.selectedObject)]) == kind;
}
