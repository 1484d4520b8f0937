#pragma once

#include "core/PlanObject.h"
#include "core/ThermostatButton.h"

// KNX thermostat (kind 3): two rows of buttons, the internal thermostat's
// buttons, and the controller settings the thermostat editor edits.
class ThermostatObject : public PlanObject {
public:
    static constexpr int kButtonCount = 10;

    // Entries 6..8 of Buttons_Interno become the cooling, heating and mixed
    // mode buttons, labelled in the language current at construction.
    ThermostatObject();
    // The status-bar thermostat of a Lumiq project, always its object 0:
    // internal, and placed nowhere on the pages (-1, -1).
    static std::unique_ptr<ThermostatObject> makeStatusBarThermostat();
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<ThermostatObject>(*this); }

    std::vector<ThermostatButton> Buttons;          // 0..4 row 1, 5..9 row 2
    std::vector<ThermostatButton> Buttons_Interno;  // internal thermostat
    AddressList DA{0};
    AddressList DN{0};
    AddressList DAConsigna{0};
    AddressList DNConsigna{0};
    AddressList DAAmbiente{0};
    AddressList DNAmbiente{0};
    int DRef = 0;  // reference change address (also stored as TempRef)
    int DLock = 0;
    int ControlRow1 = 0;
    int ControlRow2 = 0;
    int Placebo = 0;
    int LockEnabled = 1;
    int TypeController = 2;
    int PerController = 0;
    int LimitEnabled = 0;
    double TempDesv = 3.0;
    double TempMin = 15.0;
    double TempMax = 25.0;
    int SensorEnabled = 0;
    int SensorDir = 0;
    int SensorWeight = 0;
    int ShowSonda = 0;
    bool Interno = false;
    int Kp = 20;
    int Ki = 10;
    int T = 1;
    int Desv = 0;  // calibration address of the internal sensor
    int Preset = 0;
    int CalorON = 0;
    int FrioON = 0;
    int PWMC = 0;
    int PWMF = 0;

    bool operator==(const ThermostatObject&) const = default;
};
