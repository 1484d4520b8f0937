#include "functions/ThermostatEditorModel.h"

#include "functions/ThermostatIcons.h"

#include <stdexcept>

namespace {

const char* const kNames[] = {
    // page list, page panels and the note
    "LabelGeneral", "LabelModos", "LabelLimites", "LabelReguladorPID", "LabelSensorTemperatura", "PanelGeneral",
    "PanelModos", "PanelModosInterno", "PanelLimites", "PanelReguladorPID", "PanelSensorTemperatura",
    "LabelInfoInterno",
    // General
    "LabelTipoTermostato", "ComboBoxTipoTermostato", "LabelInfoPanel", "ComboBoxInfoPanel", "LabelCronos",
    "ComboBoxCronos", "LabelBloqueo", "ComboBoxBloqueo", "cbLock1", "EditLock1",
    // modes, external thermostat
    "LabelFila1", "LabelFila2", "LabelControlF1", "LabelControlF2", "ComboBoxControlF1", "ComboBoxControlF2",
    "LabelButtonsF1", "LabelButtonsF2", "Row1", "Row2", "PanelConfiguracion", "Label5", "ComboBoxRow1_1",
    "EditRow1_1", "ComboBoxRow1_2", "EditRow1_2", "LabelRow1", "EditValorRow1", "SpeedButtonRow1",
    "SpeedButtonAdd", "PanelSeleccionIcono", "Label4",
    // modes, internal thermostat
    "LabelControlador", "ComboBoxTipoControlador", "LabelPerControlador", "ComboBoxPerControlador",
    "PanelCambioControlador", "Label14", "LabelCalor", "LabelFrio", "LabelMixto", "cbCalor1", "EditCalor1",
    "cbCalor2", "EditCalor2", "cbFrio1", "EditFrio1", "cbFrio2", "EditFrio2", "cbMixto1", "EditMixto1", "cbMixto2",
    "EditMixto2",
    // limits
    "LabelTipoLimites", "ComboBoxTipoLimites", "LabelPlacebo", "cbPlacebo", "PanelConsignaRelativa",
    "LabelConsignaRelativa", "Label11", "Edit6", "LabelDirRef", "ComboBoxDirRef", "EditDirRef",
    "PanelLimitesAbsolutos", "Label13", "Label8", "Edit7", "Label12", "Edit8",
    // PID controller
    "Label6", "Label_1_1", "LabeledEdit1_1", "Label_1_2", "LabeledEdit1_2", "Label_1_3", "LabeledEdit1_3",
    "Label_1_4", "LabeledEdit1_4", "Label7", "LabelKp", "EditKp", "LabelKi", "EditKi", "LabelT", "EditT",
    "LabelPresets", "cbPresets",
    // temperature sensor
    "LabelSTI", "LabelDesv", "cbCal", "EditDesv", "LabelSTE", "LabelEnableSonda", "cbEnableSonda", "PanelSonda",
    "LabelDirSonda", "cbDirSonda", "EditDirSonda", "LabelWeight", "tbWeight", "LabelWeightValue", "LabelShowSonda",
    "cbShowSonda",
};

}  // namespace

const QStringList& ThermostatEditorModel::names()
{
    static const QStringList names = [] {
        QStringList list;
        for (const char* name : kNames)
            list << QString::fromLatin1(name);
        // The icon picker's buttons are named after their icons.
        for (const ThermostatIcon& icon : ThermostatIcons::all())
            list << QString::fromLatin1(icon.stem);
        return list;
    }();
    return names;
}

ThermostatEditorModel::ThermostatEditorModel()
{
    for (const QString& name : names())
        controls_[name];
}

ThermostatControl& ThermostatEditorModel::operator[](const QString& name)
{
    const auto it = controls_.find(name);
    if (it == controls_.end())
        throw std::out_of_range("thermostat editor has no control " + name.toStdString());
    return it->second;
}

const ThermostatControl& ThermostatEditorModel::at(const QString& name) const
{
    const auto it = controls_.find(name);
    if (it == controls_.end())
        throw std::out_of_range("thermostat editor has no control " + name.toStdString());
    return it->second;
}
