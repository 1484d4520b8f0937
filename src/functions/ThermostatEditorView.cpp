/*
 * Maps each editable field and each choice list to the one member of the page structs that holds
 * it, and gathers every caption and list item into one list. Each non-const lookup forwards to its
 * const twin and casts the const away, so each mapping is written once; the cast only removes the
 * const that the forwarding call added. texts() walks the view in a fixed order: the page entries,
 * then each page's captions, then the items of every list.
 */
#include "functions/ThermostatEditorView.h"

ThermostatEditView& ThermostatEditorView::edit(ThermostatField field)
{
    // std::as_const selects the const overload; calling edit(field) on *this directly would
    // recurse into this same function.
    return const_cast<ThermostatEditView&>(std::as_const(*this).edit(field));
}

const ThermostatEditView& ThermostatEditorView::edit(ThermostatField field) const
{
    // Every case returns a member of this object, so the reference stays valid as long as the view
    // does. ButtonSending, ButtonStatus and ButtonValue are the modes page's edits for the
    // selected button, heat, cool and auto sit on the controller-modes page, and Reference sits on
    // the limits page beside Deviation, Minimum and Maximum.
    switch (field) {
        case ThermostatField::LockAddress:
            return general.lockAddress;
        case ThermostatField::ButtonSending:
            return modes.sending;
        case ThermostatField::ButtonStatus:
            return modes.status;
        case ThermostatField::HeatSending:
            return controllerModes.heatSending;
        case ThermostatField::HeatStatus:
            return controllerModes.heatStatus;
        case ThermostatField::CoolSending:
            return controllerModes.coolSending;
        case ThermostatField::CoolStatus:
            return controllerModes.coolStatus;
        case ThermostatField::AutoSending:
            return controllerModes.autoSending;
        case ThermostatField::AutoStatus:
            return controllerModes.autoStatus;
        case ThermostatField::HeatPwm:
            return pid.heatPwm;
        case ThermostatField::CoolPwm:
            return pid.coolPwm;
        case ThermostatField::HeatContinuous:
            return pid.heatContinuous;
        case ThermostatField::CoolContinuous:
            return pid.coolContinuous;
        case ThermostatField::Reference:
            return limits.reference;
        case ThermostatField::Calibration:
            return sensor.calibration;
        case ThermostatField::ProbeAddress:
            return sensor.probeAddress;
        case ThermostatField::Deviation:
            return limits.deviation;
        case ThermostatField::Minimum:
            return limits.minimum;
        case ThermostatField::Maximum:
            return limits.maximum;
        case ThermostatField::Kp:
            return pid.kp;
        case ThermostatField::Ki:
            return pid.ki;
        case ThermostatField::Period:
            return pid.period;
        case ThermostatField::ButtonValue:
            return modes.value;
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an int; it
    // then gets the button value edit instead of falling off the end of a function that must
    // return a reference.
    return modes.value;  // not reached: every field is listed
}

ThermostatListView& ThermostatEditorView::list(ThermostatChoice choice)
{
    // Same forwarding as edit(): as_const selects the const overload that holds the switch.
    return const_cast<ThermostatListView&>(std::as_const(*this).list(choice));
}

const ThermostatListView& ThermostatEditorView::list(ThermostatChoice choice) const
{
    switch (choice) {
        case ThermostatChoice::Type:
            return general.type;
        case ThermostatChoice::InfoPanel:
            return general.infoPanel;
        case ThermostatChoice::Chronos:
            return general.chronos;
        case ThermostatChoice::Lock:
            return general.lock;
        case ThermostatChoice::Row1Control:
            // Row1Control and Row2Control index the fixed two-element rows array at 0 and 1.
            return modes.rows[0].control;
        case ThermostatChoice::Row2Control:
            return modes.rows[1].control;
        case ThermostatChoice::Controller:
            return controllerModes.controller;
        case ThermostatChoice::ControllerChange:
            return controllerModes.change;
        case ThermostatChoice::LimitKind:
            return limits.kind;
        case ThermostatChoice::Placebo:
            return limits.placebo;
        case ThermostatChoice::Preset:
            return pid.preset;
        case ThermostatChoice::ProbeEnabled:
            return sensor.probeEnabled;
        case ThermostatChoice::ShownProbe:
            return sensor.shownProbe;
    }
    // As in edit(), only an unlisted value reaches this line, and it gets the type list.
    return general.type;  // not reached: every choice is listed
}

QStringList ThermostatEditorView::texts() const
{
    QStringList texts;
    // The lambda takes pointers so that one braced list can name captions from different
    // sub-structs. It appends each caption's text whether the caption is shown or hidden.
    const auto add = [&texts](std::initializer_list<const ThermostatCaptionView*> captions) {
        for (const ThermostatCaptionView* caption : captions)
            texts << caption->text;
    };
    // Page entries come first, in Page order (General, Modes, Limits, Pid, Sensor), because
    // entries is indexed by Page.
    for (const ThermostatPageEntryView& entry : pages.entries)
        texts << entry.text;
    add({&pages.internalNote, &general.typeCaption, &general.infoPanelCaption, &general.chronosCaption,
         &general.lockCaption});
    // Each button row adds its title, control caption and buttons caption, row 1 before row 2.
    for (const ButtonRow& row : modes.rows)
        add({&row.title, &row.controlCaption, &row.buttonsCaption});
    add({&modes.buttonPanelTitle, &modes.valueCaption, &modes.deleteButton, &modes.addButton,
         &modes.iconPickerTitle});
    add({&controllerModes.controllerCaption, &controllerModes.changeCaption, &controllerModes.addressTitle,
         &controllerModes.heatCaption, &controllerModes.coolCaption, &controllerModes.autoCaption});
    add({&limits.kindCaption, &limits.placeboCaption, &limits.relativeTitle, &limits.deviationCaption,
         &limits.referenceCaption, &limits.absoluteTitle, &limits.minimumCaption, &limits.maximumCaption});
    add({&pid.outputsTitle, &pid.parametersTitle, &pid.kpCaption, &pid.kiCaption, &pid.periodCaption,
         &pid.presetCaption});
    // weightValue is a caption whose text starts as "0.0", so it is included; the int weight
    // beside it holds no text and is left out.
    add({&sensor.internalTitle, &sensor.calibrationCaption, &sensor.externalTitle,
         &sensor.probeEnabledCaption, &sensor.probeAddressCaption, &sensor.weightCaption, &sensor.weightValue,
         &sensor.shownProbeCaption});
    // List items come last, one list after another in this order. Empty lists add nothing, and the
    // chosen index is not part of the result.
    for (ThermostatChoice choice :
         {ThermostatChoice::Type, ThermostatChoice::InfoPanel, ThermostatChoice::Chronos,
          ThermostatChoice::Lock, ThermostatChoice::Row1Control, ThermostatChoice::Row2Control,
          ThermostatChoice::Controller, ThermostatChoice::ControllerChange, ThermostatChoice::LimitKind,
          ThermostatChoice::Placebo, ThermostatChoice::Preset, ThermostatChoice::ProbeEnabled,
          ThermostatChoice::ShownProbe})
        texts << list(choice).items;
    return texts;
}
