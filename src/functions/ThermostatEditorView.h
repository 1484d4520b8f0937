#pragma once

#include "functions/ThermostatEditorInput.h"

#include <QString>
#include <QStringList>
#include <array>

// A caption (of a label or a button): its text and whether it is shown.
struct ThermostatCaptionView {
    QString text;
    bool visible = true;

    bool operator==(const ThermostatCaptionView&) const = default;
};

// A list: its items, the chosen one (-1 none), whether it is shown and whether
// it takes a choice.
struct ThermostatListView {
    QStringList items;
    int index = -1;
    bool visible = true;
    bool enabled = true;

    bool operator==(const ThermostatListView&) const = default;
};

// An edit, of a number or of a group address: its text, whether it is shown,
// and whether a refused closing marked it.
struct ThermostatEditView {
    QString text;
    bool visible = true;
    bool refused = false;

    bool operator==(const ThermostatEditView&) const = default;
};

// A framed group of controls: whether it is shown and, on the limits page,
// where it stands (136 or 344; -1 elsewhere).
struct ThermostatPanelView {
    bool visible = true;
    int top = -1;

    bool operator==(const ThermostatPanelView&) const = default;
};

// An entry of the page list: its caption, whether it is offered, and whether
// it is the current page's (orange).
struct ThermostatPageEntryView {
    QString text;
    bool visible = true;
    bool highlighted = false;

    bool operator==(const ThermostatPageEntryView&) const = default;
};

// What the thermostat editor shows, page by page: the window mirrors it into
// its widgets; the controller changes it.
struct ThermostatEditorView {
    // The pages of the page list, in its order.
    enum Page { PageGeneral = 0, PageModes, PageLimits, PagePid, PageSensor, PageCount };
    // The page panel in front.
    enum class Panel { General, Modes, ControllerModes, Limits, Pid, Sensor };

    struct PageList {
        std::array<ThermostatPageEntryView, PageCount> entries;  // by Page
        ThermostatCaptionView internalNote;              // an internal thermostat's settings are elsewhere

        bool operator==(const PageList&) const = default;
    };

    struct General {
        ThermostatCaptionView typeCaption;
        ThermostatListView type;
        ThermostatCaptionView infoPanelCaption;
        ThermostatListView infoPanel;
        ThermostatCaptionView chronosCaption;
        ThermostatListView chronos;
        ThermostatCaptionView lockCaption;
        ThermostatListView lock;
        ThermostatEditView lockAddress;

        bool operator==(const General&) const = default;
    };

    // One of an external thermostat's two rows of mode buttons.
    struct ButtonRow {
        ThermostatCaptionView title;
        ThermostatCaptionView controlCaption;
        ThermostatListView control;
        ThermostatCaptionView buttonsCaption;

        bool operator==(const ButtonRow&) const = default;
    };

    // Modes of an external thermostat: the rows, the selected button's panel
    // and the icon picker.
    struct Modes {
        std::array<ButtonRow, 2> rows;
        ThermostatPanelView buttonPanel;
        ThermostatCaptionView buttonPanelTitle;
        ThermostatEditView sending;
        ThermostatEditView status;
        ThermostatCaptionView valueCaption;
        ThermostatEditView value;
        ThermostatCaptionView deleteButton;
        ThermostatCaptionView addButton;
        ThermostatPanelView iconPicker;
        ThermostatCaptionView iconPickerTitle;

        bool operator==(const Modes&) const = default;
    };

    // Modes of the internal thermostat: the controller and the addresses that change it.
    struct ControllerModes {
        ThermostatCaptionView controllerCaption;
        ThermostatListView controller;
        ThermostatCaptionView changeCaption;
        ThermostatListView change;
        ThermostatPanelView addressPanel;
        ThermostatCaptionView addressTitle;
        ThermostatCaptionView heatCaption;
        ThermostatCaptionView coolCaption;
        ThermostatCaptionView autoCaption;
        ThermostatEditView heatSending;
        ThermostatEditView heatStatus;
        ThermostatEditView coolSending;
        ThermostatEditView coolStatus;
        ThermostatEditView autoSending;
        ThermostatEditView autoStatus;

        bool operator==(const ControllerModes&) const = default;
    };

    struct Limits {
        ThermostatCaptionView kindCaption;
        ThermostatListView kind;
        ThermostatCaptionView placeboCaption;
        ThermostatListView placebo;
        ThermostatPanelView relativePanel;
        ThermostatCaptionView relativeTitle;
        ThermostatCaptionView deviationCaption;
        ThermostatEditView deviation;
        ThermostatCaptionView referenceCaption;
        ThermostatEditView reference;
        ThermostatPanelView absolutePanel;
        ThermostatCaptionView absoluteTitle;
        ThermostatCaptionView minimumCaption;
        ThermostatEditView minimum;
        ThermostatCaptionView maximumCaption;
        ThermostatEditView maximum;

        bool operator==(const Limits&) const = default;
    };

    struct Pid {
        ThermostatCaptionView outputsTitle;
        ThermostatEditView heatPwm;
        ThermostatEditView coolPwm;
        ThermostatEditView heatContinuous;
        ThermostatEditView coolContinuous;
        ThermostatCaptionView parametersTitle;
        ThermostatCaptionView kpCaption;
        ThermostatEditView kp;
        ThermostatCaptionView kiCaption;
        ThermostatEditView ki;
        ThermostatCaptionView periodCaption;
        ThermostatEditView period;
        ThermostatCaptionView presetCaption;
        ThermostatListView preset;

        bool operator==(const Pid&) const = default;
    };

    struct Sensor {
        ThermostatCaptionView internalTitle;
        ThermostatCaptionView calibrationCaption;
        ThermostatEditView calibration;
        ThermostatCaptionView externalTitle;
        ThermostatCaptionView probeEnabledCaption;
        ThermostatListView probeEnabled;
        ThermostatPanelView probePanel;
        ThermostatCaptionView probeAddressCaption;
        ThermostatEditView probeAddress;
        ThermostatCaptionView weightCaption;
        int weight = 0;  // position of the weight bar, 0..100
        ThermostatCaptionView weightValue{QStringLiteral("0.0")};
        ThermostatCaptionView shownProbeCaption;
        ThermostatListView shownProbe;

        bool operator==(const Sensor&) const = default;
    };

    Panel front = Panel::General;
    PageList pages;
    General general;
    Modes modes;
    ControllerModes controllerModes;
    Limits limits;
    Pid pid;
    Sensor sensor;

    // The edit of `field` and the list of `choice`, wherever they stand.
    ThermostatEditView& edit(ThermostatField field);
    const ThermostatEditView& edit(ThermostatField field) const;
    ThermostatListView& list(ThermostatChoice choice);
    const ThermostatListView& list(ThermostatChoice choice) const;

    // Every caption, button caption and list item the view holds.
    QStringList texts() const;

    bool operator==(const ThermostatEditorView&) const = default;
};
