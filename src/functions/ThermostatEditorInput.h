#pragma once

// What the user types or chooses in the thermostat editor, named by what it
// sets. The window sends these with the text typed or the item chosen; the
// controls' objectNames stay with the window (ThermostatEditorNames).

// The edits the user types into.
enum class ThermostatField {
    // Group-address fields, each with a list of the imported names beside it.
    LockAddress,    // General: the lock object
    ButtonSending,  // modes: the selected button's sending address
    ButtonStatus,   // modes: the selected button's status address
    HeatSending,    // modes of the internal thermostat: the controller-change addresses
    HeatStatus,
    CoolSending,
    CoolStatus,
    AutoSending,
    AutoStatus,
    HeatPwm,  // PID controller: the four output objects
    CoolPwm,
    HeatContinuous,
    CoolContinuous,
    Reference,     // limits: the reference object of the relative setpoint
    Calibration,   // sensor: the internal sensor's calibration object
    ProbeAddress,  // sensor: the external probe
    // Numbers.
    Deviation,  // limits: allowed deviation, minimum and maximum temperature
    Minimum,
    Maximum,
    Kp,  // PID controller: Kp, Ki and the period T
    Ki,
    Period,
    ButtonValue,  // modes: the value the selected button of a "Byte" row sends
};

// The lists the user chooses from (the address fields' lists aside).
enum class ThermostatChoice {
    Type,         // General: internal or external
    InfoPanel,    // General: what the Lumiq status bar shows
    Chronos,      // General: chrono-thermostats
    Lock,         // General: the lock function
    Row1Control,  // modes: "Binario" or "Byte" for row 1 and row 2
    Row2Control,
    Controller,        // modes of the internal thermostat: heat, cool or auto
    ControllerChange,  // modes of the internal thermostat: how the controller changes
    LimitKind,         // limits
    Placebo,           // limits: whether the panel shows the limited setpoint
    Preset,            // PID controller
    ProbeEnabled,      // sensor: the external probe
    ShownProbe,        // sensor: which temperature the panel shows
};
