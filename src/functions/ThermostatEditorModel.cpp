/*
 * Keeps one ThermostatControl state for each window control, keyed by objectName. names() builds
 * the key list once from the fixed table below, then appends the icon stems for the picker's
 * buttons. The constructor creates a default entry for each key, and a lookup by any other name
 * throws std::out_of_range instead of creating one. The window, page stack, page-list frame, close
 * button and refusal-message names are not in the table, so the model has no entry for them.
 */
#include "functions/ThermostatEditorModel.h"

#include "functions/ThermostatEditorNames.h"
#include "functions/ThermostatIcons.h"

#include <stdexcept>

namespace names = ThermostatEditorNames;

namespace {

// Grouped as the window is: the page entries and panels first, then each page's controls in turn.
// Both elements of each row array are listed, so row 1 and row 2 each get their own title, control
// list, caption and picture.
const char* const kNames[] = {
    // page list, page panels and the note
    names::kGeneralEntry,
    names::kModesEntry,
    names::kLimitsEntry,
    names::kPidEntry,
    names::kSensorEntry,
    names::kGeneralPage,
    names::kModesPage,
    names::kControllerModesPage,
    names::kLimitsPage,
    names::kPidPage,
    names::kSensorPage,
    names::kInternalNote,
    // General
    names::kTypeCaption,
    names::kTypeList,
    names::kInfoPanelCaption,
    names::kInfoPanelList,
    names::kChronosCaption,
    names::kChronosList,
    names::kLockCaption,
    names::kLockList,
    names::kLockAddressList,
    names::kLockAddressEdit,
    // modes, external thermostat
    names::kRowTitles[0],
    names::kRowTitles[1],
    names::kRowControlCaptions[0],
    names::kRowControlCaptions[1],
    names::kRowControlLists[0],
    names::kRowControlLists[1],
    names::kRowButtonsCaptions[0],
    names::kRowButtonsCaptions[1],
    names::kRowPictures[0],
    names::kRowPictures[1],
    names::kButtonPanel,
    names::kButtonPanelTitle,
    names::kButtonSendingList,
    names::kButtonSendingEdit,
    names::kButtonStatusList,
    names::kButtonStatusEdit,
    names::kButtonValueCaption,
    names::kButtonValueEdit,
    names::kDeleteButton,
    names::kAddButton,
    names::kIconPicker,
    names::kIconPickerTitle,
    // modes, internal thermostat
    names::kControllerCaption,
    names::kControllerList,
    names::kControllerChangeCaption,
    names::kControllerChangeList,
    names::kChangeAddressPanel,
    names::kChangeAddressTitle,
    names::kHeatCaption,
    names::kCoolCaption,
    names::kAutoCaption,
    names::kHeatSendingList,
    names::kHeatSendingEdit,
    names::kHeatStatusList,
    names::kHeatStatusEdit,
    names::kCoolSendingList,
    names::kCoolSendingEdit,
    names::kCoolStatusList,
    names::kCoolStatusEdit,
    names::kAutoSendingList,
    names::kAutoSendingEdit,
    names::kAutoStatusList,
    names::kAutoStatusEdit,
    // limits
    names::kLimitKindCaption,
    names::kLimitKindList,
    names::kPlaceboCaption,
    names::kPlaceboList,
    names::kRelativePanel,
    names::kRelativeTitle,
    names::kDeviationCaption,
    names::kDeviationEdit,
    names::kReferenceCaption,
    names::kReferenceList,
    names::kReferenceEdit,
    names::kAbsolutePanel,
    names::kAbsoluteTitle,
    names::kMinimumCaption,
    names::kMinimumEdit,
    names::kMaximumCaption,
    names::kMaximumEdit,
    // PID controller
    names::kOutputsTitle,
    names::kHeatPwmList,
    names::kHeatPwmEdit,
    names::kCoolPwmList,
    names::kCoolPwmEdit,
    names::kHeatContinuousList,
    names::kHeatContinuousEdit,
    names::kCoolContinuousList,
    names::kCoolContinuousEdit,
    names::kParametersTitle,
    names::kKpCaption,
    names::kKpEdit,
    names::kKiCaption,
    names::kKiEdit,
    names::kPeriodCaption,
    names::kPeriodEdit,
    names::kPresetCaption,
    names::kPresetList,
    // temperature sensor
    names::kInternalSensorTitle,
    names::kCalibrationCaption,
    names::kCalibrationList,
    names::kCalibrationEdit,
    names::kExternalSensorTitle,
    names::kProbeEnabledCaption,
    names::kProbeEnabledList,
    names::kProbePanel,
    names::kProbeAddressCaption,
    names::kProbeAddressList,
    names::kProbeAddressEdit,
    names::kWeightCaption,
    names::kWeightBar,
    names::kWeightValue,
    names::kShownProbeCaption,
    names::kShownProbeList,
};

}  // namespace

const QStringList& ThermostatEditorModel::names()
{
    // Built on the first call only. The static's initialisation runs once even if two threads call
    // at the same time, and every later call returns the same list.
    static const QStringList names = [] {
        QStringList list;
        // fromLatin1 is enough because every name in the table is plain ASCII.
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
    // Indexing the map inserts a default control: visible, enabled, no text, index -1, top -1. A
    // name that appears twice in names() still yields a single entry.
    for (const QString& name : names())
        controls_[name];
}

ThermostatControl& ThermostatEditorModel::operator[](const QString& name)
{
    // Uses find rather than the map's own operator[], so a misspelled name fails with the name in
    // the message instead of quietly adding a control the window never shows.
    const auto it = controls_.find(name);
    if (it == controls_.end())
        throw std::out_of_range("thermostat editor has no control " + name.toStdString());
    return it->second;
}

const ThermostatControl& ThermostatEditorModel::at(const QString& name) const
{
    // Same check as the non-const lookup. The read-only accessors text(), index() and visible() go
    // through here, so they throw on an unknown name too.
    const auto it = controls_.find(name);
    if (it == controls_.end())
        throw std::out_of_range("thermostat editor has no control " + name.toStdString());
    return it->second;
}
