/*
 * Holds two constant tables of the editor's edits and the lookups over them. kAddressFields lists
 * the group-address edits with their tags, list and edit names and placeholders. kFields lists
 * every edit with its page, the caption a refusal uses and whether closing checks it. Lookups scan
 * a table linearly, so the order of kFields is also the order in which refusedFields reports
 * fields. addressSetting maps an address field to the thermostat int it writes as the user types,
 * and two predicates sort out the number fields.
 */
#include "functions/ThermostatFields.h"

#include "core/ThermostatObject.h"
#include "functions/ThermostatEditorNames.h"
#include "i18n/Translation.h"

#include <stdexcept>

namespace names = ThermostatEditorNames;

namespace {

using F = ThermostatField;

// Tags run 1 to 9 and 11 to 17, with 10 unused, so there are 16 entries. Several fields share one
// placeholder; for example, every sending address shows "Dirección de accionamiento".
constexpr ThermostatAddressField kAddressFields[] = {
    {F::ButtonSending, 1, names::kButtonSendingList, names::kButtonSendingEdit, "Dirección de accionamiento"},
    {F::ButtonStatus, 2, names::kButtonStatusList, names::kButtonStatusEdit, "Dirección de notificación"},
    {F::HeatSending, 3, names::kHeatSendingList, names::kHeatSendingEdit, "Dirección de accionamiento"},
    {F::HeatStatus, 4, names::kHeatStatusList, names::kHeatStatusEdit, "Dirección de notificación"},
    {F::CoolSending, 5, names::kCoolSendingList, names::kCoolSendingEdit, "Dirección de accionamiento"},
    {F::CoolStatus, 6, names::kCoolStatusList, names::kCoolStatusEdit, "Dirección de notificación"},
    {F::AutoSending, 7, names::kAutoSendingList, names::kAutoSendingEdit, "Dirección de accionamiento"},
    {F::AutoStatus, 8, names::kAutoStatusList, names::kAutoStatusEdit, "Dirección de notificación"},
    {F::LockAddress, 9, names::kLockAddressList, names::kLockAddressEdit, "Dirección de accionamiento"},
    {F::HeatPwm, 11, names::kHeatPwmList, names::kHeatPwmEdit, "Calor PWM (1 bit)"},
    {F::CoolPwm, 12, names::kCoolPwmList, names::kCoolPwmEdit, "Frío PWM (1 bit)"},
    {F::HeatContinuous, 13, names::kHeatContinuousList, names::kHeatContinuousEdit,
     "Calor continuo (1 byte)"},
    {F::CoolContinuous, 14, names::kCoolContinuousList, names::kCoolContinuousEdit, "Frío continuo (1 byte)"},
    {F::Reference, 15, names::kReferenceList, names::kReferenceEdit, "Objeto referencia"},
    {F::Calibration, 16, names::kCalibrationList, names::kCalibrationEdit, "Calibración"},
    {F::ProbeAddress, 17, names::kProbeAddressList, names::kProbeAddressEdit, "Dirección Grupo"},
};

// The order matters: refusedFields walks this table, so a closing names refused fields page by
// page, starting with LockAddress and ending with ProbeAddress. Page numbers follow Page: 0
// general, 1 modes, 2 limits, 3 PID, 4 sensor. Only the button and mode-change addresses carry a
// section. A field missing here makes entry() throw.
constexpr ThermostatFieldEntry kFields[] = {
    {F::LockAddress, names::kLockAddressEdit, 0, nullptr, "Función de bloqueo/desbloqueo", true},
    {F::ButtonSending, names::kButtonSendingEdit, 1, "Configuración de los botones",
     "Dirección de accionamiento", true},
    {F::ButtonStatus, names::kButtonStatusEdit, 1, "Configuración de los botones",
     "Dirección de notificación", true},
    {F::HeatSending, names::kHeatSendingEdit, 1, "Calor", "Dirección de accionamiento", true},
    {F::HeatStatus, names::kHeatStatusEdit, 1, "Calor", "Dirección de notificación", true},
    {F::CoolSending, names::kCoolSendingEdit, 1, "Frío", "Dirección de accionamiento", true},
    {F::CoolStatus, names::kCoolStatusEdit, 1, "Frío", "Dirección de notificación", true},
    {F::AutoSending, names::kAutoSendingEdit, 1, "Auto", "Dirección de accionamiento", true},
    {F::AutoStatus, names::kAutoStatusEdit, 1, "Auto", "Dirección de notificación", true},
    {F::Deviation, names::kDeviationEdit, 2, nullptr, "Desviación permitida", true},
    {F::Reference, names::kReferenceEdit, 2, nullptr, "Cambio de referencia", true},
    {F::Minimum, names::kMinimumEdit, 2, nullptr, "Temperatura mínima", true},
    {F::Maximum, names::kMaximumEdit, 2, nullptr, "Temperatura máxima", true},
    {F::HeatPwm, names::kHeatPwmEdit, 3, nullptr, "Calor PWM (1 bit)", true},
    {F::CoolPwm, names::kCoolPwmEdit, 3, nullptr, "Frío PWM (1 bit)", true},
    {F::HeatContinuous, names::kHeatContinuousEdit, 3, nullptr, "Calor continuo (1 byte)", true},
    {F::CoolContinuous, names::kCoolContinuousEdit, 3, nullptr, "Frío continuo (1 byte)", true},
    {F::Kp, names::kKpEdit, 3, nullptr, "Constante proporcional (Kp)", true},
    {F::Ki, names::kKiEdit, 3, nullptr, "Constante integral (Ki)", true},
    {F::Period, names::kPeriodEdit, 3, nullptr, "Periodo (T)", true},
    {F::Calibration, names::kCalibrationEdit, 4, nullptr, "Calibración", true},
    {F::ProbeAddress, names::kProbeAddressEdit, 4, nullptr, "Dirección sonda externa", true},
    // Typing keeps it a number from 0 to 255: nothing is left to refuse.
    {F::ButtonValue, names::kButtonValueEdit, 1, nullptr, "Valor a enviar (1 byte)", false},
};

}  // namespace

namespace ThermostatFields {

std::span<const ThermostatAddressField> addresses()
{
    // The span covers the static array, so it stays valid for the whole run of the program.
    return kAddressFields;
}

const ThermostatAddressField* address(ThermostatField field)
{
    // Kp, Ki, Period, Deviation, Minimum, Maximum and ButtonValue are absent from kAddressFields,
    // so they get nullptr and refusal() treats them as numbers.
    for (const ThermostatAddressField& address : kAddressFields)
        if (address.field == field)
            return &address;
    return nullptr;
}

std::span<const ThermostatFieldEntry> all()
{
    return kFields;
}

const ThermostatFieldEntry& entry(ThermostatField field)
{
    for (const ThermostatFieldEntry& entry : kFields)
        if (entry.field == field)
            return entry;
    // Every field that edit() in the view lists has an entry in kFields, so this line is reached
    // only by a value outside them.
    throw std::out_of_range("thermostat editor: a field without an entry");
}

QString caption(ThermostatField field)
{
    const ThermostatFieldEntry& e = entry(field);
    // The section and the caption are translated separately and then joined: HeatSending gives the
    // translation of "Calor", then ": ", then the translation of "Dirección de accionamiento".
    // Fields without a section return the caption alone.
    const QString caption = translate(QString::fromUtf8(e.caption));
    if (!e.section)
        return caption;
    return translate(QString::fromUtf8(e.section)) + QStringLiteral(": ") + caption;
}

int* addressSetting(ThermostatObject& thermostat, ThermostatField field)
{
    ThermostatObject* t = &thermostat;
    // The three controller-change addresses live in Buttons_Interno entries 7 (heat), 6 (cool) and
    // 8 (auto); sending selects the entry's DA, status its DN.
    const auto entry = [t](int index, bool sending) -> int* {
        // If the vector is too short, the function returns nullptr instead of indexing out of
        // range. The size_t cast also makes a negative index fail this same check.
        if (std::size_t(index) >= t->Buttons_Interno.size())
            return nullptr;
        ThermostatButton& button = t->Buttons_Interno[std::size_t(index)];
        return sending ? &button.DA : &button.DN;
    };
    switch (field) {
        case ThermostatField::LockAddress:
            return &t->DLock;
        case ThermostatField::HeatSending:
            return entry(kHeatEntry, true);
        case ThermostatField::HeatStatus:
            return entry(kHeatEntry, false);
        case ThermostatField::CoolSending:
            return entry(kCoolEntry, true);
        case ThermostatField::CoolStatus:
            return entry(kCoolEntry, false);
        case ThermostatField::AutoSending:
            return entry(kAutoEntry, true);
        case ThermostatField::AutoStatus:
            return entry(kAutoEntry, false);
        case ThermostatField::HeatPwm:
            return &t->CalorON;
        case ThermostatField::CoolPwm:
            return &t->FrioON;
        case ThermostatField::HeatContinuous:
            return &t->PWMC;
        case ThermostatField::CoolContinuous:
            return &t->PWMF;
        case ThermostatField::Reference:
            return &t->DRef;
        case ThermostatField::Calibration:
            return &t->Desv;
        // The number fields (Deviation, Minimum, Maximum, Kp, Ki, Period, ButtonValue) also fall
        // here, since they store no address.
        default:
            return nullptr;  // the row edits store through the selected button; the probe only when closing
    }
}

bool isPidParameter(ThermostatField field)
{
    // refusal() accepts only whole numbers for these three fields, while the limits take decimals.
    return field == ThermostatField::Kp || field == ThermostatField::Ki || field == ThermostatField::Period;
}

bool isLimit(ThermostatField field)
{
    // These three fields are read with readDecimal, so "2,5" and "2.5" both count as 2.5.
    // Deviation must not be negative, and each bound is checked against the other.
    return field == ThermostatField::Deviation || field == ThermostatField::Minimum ||
           field == ThermostatField::Maximum;
}

}  // namespace ThermostatFields
