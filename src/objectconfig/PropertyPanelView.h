#pragma once

#include "objectconfig/PropertyPanelInput.h"

#include <QString>
#include <array>
#include <optional>

// A label the panel words: whether it is shown and, once the panel has worded
// it, its text (until then the label keeps the text it was built with, or the
// one the language pass gave it).
struct PanelLabelView {
    bool visible = false;
    std::optional<QString> text;

    bool operator==(const PanelLabelView&) const = default;
};

// An edit: its text, whether it is shown (with its caption, where it has one),
// and whether a refused commit marked it.
struct PanelEditView {
    QString text;
    bool visible = false;
    bool refused = false;

    bool operator==(const PanelEditView&) const = default;
};

// A group-address field: its edit and the caption combo beside it, shown and
// hidden together. The combo shows the field's caption, or the imported name
// of the address in the highlight colour; before the panel has worded it, the
// combo keeps what it holds.
struct PanelAddressView {
    PanelEditView edit;
    std::optional<QString> caption;
    bool highlighted = false;

    bool operator==(const PanelAddressView&) const = default;
};

// A list: the chosen item (-1 none), whether it is shown (with its caption,
// where it has one) and whether it takes a choice.
struct PanelListView {
    int index = -1;
    bool visible = false;
    bool enabled = true;

    bool operator==(const PanelListView&) const = default;
};

// A check box: its state and whether it is shown.
struct PanelCheckView {
    bool checked = false;
    bool visible = false;

    bool operator==(const PanelCheckView&) const = default;
};

// The button that opens a status row's extra addresses: whether it is shown,
// and its marker (1 when the list holds more than one address, else 0).
struct PanelListButtonView {
    bool visible = false;
    int marker = 0;

    bool operator==(const PanelListButtonView&) const = default;
};

// What the property panel shows: the window mirrors it into its widgets; the
// controller and the display change it.
struct PropertyPanelView {
    // One of the two value panels of an on/off object's buttons: press and
    // release, or short and long press.
    struct ValueSide {
        bool panelShown = false;
        PanelLabelView title;
        PanelLabelView info;  // the value's caption
        PanelListView dataType;
        PanelEditView value;
        PanelAddressView object;

        bool operator==(const ValueSide&) const = default;
    };

    // --- heading, kind and name ---
    bool objectShown = false;  // the heading, the kind's caption and the Guardar and Descartar buttons
    PanelListView kind;        // a position of the kind list
    QString kindPlaceholder;   // what the kind list shows while it shows no kind
    PanelEditView name;        // the label, with its caption
    PanelLabelView notSupported;
    PanelLabelView error;  // the message of a refused commit
    bool thermostatButtonShown = false;
    bool designerButtonShown = false;

    // --- the address rows 1 to 8 (entry 0 is row 1) and their list buttons ---
    std::array<PanelAddressView, 8> rows;
    std::array<PanelListButtonView, 8> listButtons;

    // --- the controls of single kinds below the rows ---
    PanelCheckView venetian;
    std::optional<QString> urlCaption;  // shown with the URL's edit
    PanelEditView url;
    PanelLabelView dataTypeCaption;  // a scene's number, or what a chart shows
    PanelEditView sceneNumber;
    PanelListView chartDataType;
    PanelListView sceneDataType;
    PanelCheckView saveScene;
    PanelEditView sceneTime;

    // --- an on/off object's button panel ---
    bool buttonPanelShown = false;
    PanelListView buttonFunction;  // with its caption
    PanelListView objectsSent;
    PanelAddressView actuation;
    ValueSide press;
    ValueSide release;
    PanelEditView detectionTime;  // with its caption
    PanelAddressView notification;
    PanelListButtonView notificationList;

    // --- the Lumiq general parameters, always in their panel ---
    bool generalShown = false;
    PanelEditView adminCode{QString(), true, false};
    PanelAddressView changeTheme{{QString(), true, false}, std::nullopt, false};
    PanelAddressView standby{{QString(), true, false}, std::nullopt, false};

    // The edit of `field`, the address field of `field` (null for a field that
    // holds no address), the list of `choice` and the check box `check`.
    PanelEditView& edit(PanelField field);
    const PanelEditView& edit(PanelField field) const;
    PanelAddressView* address(PanelField field);
    const PanelAddressView* address(PanelField field) const;
    PanelListView& list(PanelChoice choice);
    const PanelListView& list(PanelChoice choice) const;
    PanelCheckView& check(PanelCheck box);
    const PanelCheckView& check(PanelCheck box) const;

    // Takes every refusal mark away.
    void clearRefusedMarks();

    bool operator==(const PropertyPanelView&) const = default;
};
