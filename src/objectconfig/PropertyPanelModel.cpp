/*
 * Keeps one ControlState per control of the property panel, keyed by objectName, and a snapshot of
 * the editable controls taken when an object is shown. The constructor seeds every name from
 * allControls() so the map always covers the whole panel. The snapshot must be taken with
 * rememberShown() after the display has filled the controls and before the user edits them;
 * changedSinceShown() and anyChangedSinceShown() then compare text, list index and check state
 * against it.
 */
#include "objectconfig/PropertyPanelModel.h"

namespace {

// Appends the numbers 1 to 8 to the prefix, so "LabeledEdit" yields LabeledEdit1 through
// LabeledEdit8.
QStringList rowControls(const char* prefix)
{
    QStringList names;
    for (int row = 1; row <= 8; ++row)
        names << QString::fromLatin1(prefix) + QString::number(row);
    return names;
}

}  // namespace

PropertyPanelModel::PropertyPanelModel()
{
    // Indexing the map inserts a default state for each name, so states() lists every control from
    // the start: hidden, enabled, no text, index -1, unchecked.
    for (const QString& control : allControls())
        states_[control];
    // Containers of controls are always there; their children show and hide.
    states_[QStringLiteral("PanelConfiguracion")].visible = true;
    // The general parameters' fields are always there; PanelChangeTheme shows and hides them.
    for (const char* name : {"EditSuperUser", "Label_ChangeTheme", "EditChangeTheme", "cb_standby", "edit_standby"})
        states_[QString::fromLatin1(name)].visible = true;
}

// Inserts a default state for a name not yet in the map, unlike at().
ControlState& PropertyPanelModel::operator[](const QString& control)
{
    return states_[control];
}

const ControlState& PropertyPanelModel::at(const QString& control) const
{
    // Unknown names read as this one shared default state, so at() never inserts and can stay
    // const.
    static const ControlState kNone;
    const auto it = states_.find(control);
    return it == states_.end() ? kNone : it->second;
}

void PropertyPanelModel::rememberShown()
{
    // Clearing first drops an earlier object's snapshot. A control with no entry is recorded
    // through at() as the default state.
    shown_.clear();
    for (const QString& control : editableControls())
        shown_[control] = at(control);
}

bool PropertyPanelModel::changedSinceShown(const QString& control) const
{
    const auto it = shown_.find(control);
    const ControlState& now = at(control);
    // With no snapshot of this control, it counts as changed only when it holds non-empty text, an
    // index other than -1, or a tick.
    if (it == shown_.end())
        return now.text.value_or(QString()) != QString() || now.index != -1 || now.checked;
    // Absent text compares as empty, so a snapshot without text and a control holding "" are
    // equal. Visibility, enabled state, highlight, marker and error marks are ignored.
    return now.text.value_or(QString()) != it->second.text.value_or(QString()) || now.index != it->second.index ||
           now.checked != it->second.checked;
}

bool PropertyPanelModel::anyChangedSinceShown() const
{
    for (const QString& control : editableControls()) {
        if (changedSinceShown(control))
            return true;
    }
    return false;
}

void PropertyPanelModel::clearErrors()
{
    // Only the error flags are reset; every other part of each state stays as it was.
    for (auto& [name, state] : states_)
        state.error = false;
}

const QStringList& PropertyPanelModel::editableControls()
{
    // The list is built once, on the first call, and shared by every model.
    static const QStringList names = [] {
        QStringList n;
        n << QStringLiteral("ComboBoxTipoObjeto") << QStringLiteral("LabeledEditNombre");
        n << rowControls("LabeledEdit");
        n << QStringLiteral("CheckBox1") << QStringLiteral("EditUrl") << QStringLiteral("EditValorDato")
          << QStringLiteral("ComboBoxTipoGrafica") << QStringLiteral("ComboBoxTipoDato")
          << QStringLiteral("CheckBoxSave") << QStringLiteral("LabeledEditTimeScene")
          << QStringLiteral("ComboBoxTypeButton") << QStringLiteral("ComboBoxSeleccionObjetos")
          << QStringLiteral("ComboBoxTipoDatoPulsar") << QStringLiteral("EditPulsar")
          << QStringLiteral("EditObjetoPulsar") << QStringLiteral("ComboBoxTipoDatoSoltar")
          << QStringLiteral("EditSoltar") << QStringLiteral("EditObjetoSoltar")
          << QStringLiteral("EditActuacionActuador") << QStringLiteral("EditNotificacionActuador")
          << QStringLiteral("EditTiempoDeteccion");
        return n;
    }();
    return names;
}

const QStringList& PropertyPanelModel::allControls()
{
    static const QStringList names = [] {
        // Starting from the editable controls means the constructor also seeds a state for each of
        // them.
        QStringList n = editableControls();
        n << QStringLiteral("LabelConfiguracion") << QStringLiteral("LabelTipo") << QStringLiteral("LabelNombre")
          << QStringLiteral("LabelNotSupported") << QStringLiteral("PanelConfiguracion")
          << QStringLiteral("PanelActuador") << QStringLiteral("ButtonEditarTermostato")
          << QStringLiteral("ButtonEditarConfigurador") << QStringLiteral("ButtonGuardar")
          << QStringLiteral("ButtonDescartar") << QStringLiteral("LabelError");
        n << rowControls("Label_") << rowControls("img_");
        n << QStringLiteral("LabelUrl") << QStringLiteral("LabelTipoDato") << QStringLiteral("LabelTypeButton")
          << QStringLiteral("PanelPulsar") << QStringLiteral("LabelPulsar") << QStringLiteral("LabelInfoPulsar")
          << QStringLiteral("ComboBoxObjetoPulsar") << QStringLiteral("PanelSoltar")
          << QStringLiteral("LabelSoltar") << QStringLiteral("LabelInfoSoltar")
          << QStringLiteral("ComboBoxObjetoSoltar") << QStringLiteral("ComboBoxActuacionActuador")
          << QStringLiteral("ComboBoxNotificacionActuador") << QStringLiteral("img_n")
          << QStringLiteral("LabelTiempoDeteccion");
        n << QStringLiteral("PanelChangeTheme") << QStringLiteral("EditSuperUser")
          << QStringLiteral("Label_ChangeTheme") << QStringLiteral("EditChangeTheme")
          << QStringLiteral("cb_standby") << QStringLiteral("edit_standby");
        return n;
    }();
    return names;
}
