#pragma once

// What the user types, chooses or ticks in the property panel, named by what
// it sets. The window sends these with the text typed or the item chosen; the
// controls' objectNames stay with PropertyPanelNames.

// The edits the user types into.
enum class PanelField {
    Name,  // the object's label
    // Group addresses, each with a caption combo beside it that also offers
    // the imported names.
    Row1,  // the address rows 1 to 8 of the kinds that show rows
    Row2,
    Row3,
    Row4,
    Row5,
    Row6,
    Row7,
    Row8,
    PressObject,    // button panel: the object sent on a press (a short press)
    ReleaseObject,  // button panel: the object sent on a release (a long press)
    Actuation,      // button panel: the object a toggle switches
    Notification,   // button panel: the first status address
    ChangeTheme,    // general parameters: the theme-change address
    Standby,        // general parameters: the stand-by brightness address
    // Texts and numbers.
    Url,            // a camera's URL
    SceneNumber,    // a scene's number, 1 to 64
    SceneTime,      // a scene's time
    PressValue,     // button panel: the value sent on a press (a short press)
    ReleaseValue,   // button panel: the value sent on a release (a long press)
    DetectionTime,  // button panel: the time that tells a long press from a short one
    AdminCode,      // general parameters: the password of the panel's menu
};
inline constexpr int kPanelFieldCount = static_cast<int>(PanelField::AdminCode) + 1;

// The lists the user chooses from (the caption combos aside).
enum class PanelChoice {
    Kind,             // the object's kind, a position of the kind list
    ButtonFunction,   // button panel: toggle, push button or long/short press
    ObjectsSent,      // button panel: which of the two objects a push button sends
    PressDataType,    // button panel: the data type of the press value
    ReleaseDataType,  // button panel: the data type of the release value
    SceneDataType,    // a scene's data type (never shown: the scene keeps it)
    ChartDataType,    // what a chart shows
};
inline constexpr int kPanelChoiceCount = static_cast<int>(PanelChoice::ChartDataType) + 1;

// The check boxes.
enum class PanelCheck {
    Venetian,   // a blind with slats
    SaveScene,  // a scene the panel may store
};
inline constexpr int kPanelCheckCount = static_cast<int>(PanelCheck::SaveScene) + 1;

// True for the group-address fields.
constexpr bool isAddressField(PanelField field)
{
    return field >= PanelField::Row1 && field <= PanelField::Standby;
}

// True for the Lumiq general parameters: project settings, stored as they are
// typed, never part of an object's edits.
constexpr bool isGeneralParameter(PanelField field)
{
    return field == PanelField::ChangeTheme || field == PanelField::Standby || field == PanelField::AdminCode;
}

// True for the address fields whose caption combo offers the imported names
// (every one but rows 7 and 8).
constexpr bool offersNames(PanelField field)
{
    return isAddressField(field) && field != PanelField::Row7 && field != PanelField::Row8;
}

// The field of address row `row` (1 to 8).
constexpr PanelField rowField(int row)
{
    return static_cast<PanelField>(static_cast<int>(PanelField::Row1) + row - 1);
}

// The row (1 to 8) of an address row's field; 0 for any other field.
constexpr int rowOf(PanelField field)
{
    return field >= PanelField::Row1 && field <= PanelField::Row8
               ? static_cast<int>(field) - static_cast<int>(PanelField::Row1) + 1
               : 0;
}
