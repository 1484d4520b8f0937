/*
 * Maps the panel's field, choice and check enums onto the members of PropertyPanelView. address()
 * yields the group-address member of a field, or null for any other field. edit() first asks
 * address() and otherwise picks the plain edit. The non-const overloads call the const ones and
 * cast the constness away, so each mapping lives in a single place.
 */
#include "objectconfig/PropertyPanelView.h"

#include <utility>

PanelAddressView* PropertyPanelView::address(PanelField field)
{
    return const_cast<PanelAddressView*>(std::as_const(*this).address(field));
}

const PanelAddressView* PropertyPanelView::address(PanelField field) const
{
    // rowOf() gives 1 to 8 for a row field, so Row3 maps to rows[2]; it gives 0 for any other
    // field, which falls through to the switch.
    if (const int row = rowOf(field))
        return &rows[static_cast<std::size_t>(row - 1)];
    switch (field) {
    case PanelField::PressObject: return &press.object;
    case PanelField::ReleaseObject: return &release.object;
    case PanelField::Actuation: return &actuation;
    case PanelField::Notification: return &notification;
    case PanelField::ChangeTheme: return &changeTheme;
    case PanelField::Standby: return &standby;
    default: return nullptr;
    }
}

PanelEditView& PropertyPanelView::edit(PanelField field)
{
    return const_cast<PanelEditView&>(std::as_const(*this).edit(field));
}

const PanelEditView& PropertyPanelView::edit(PanelField field) const
{
    // An address field's edit sits inside its PanelAddressView, so those fields are resolved
    // through address() before the switch.
    if (const PanelAddressView* addressField = address(field))
        return addressField->edit;
    switch (field) {
    case PanelField::Name: return name;
    case PanelField::Url: return url;
    case PanelField::SceneNumber: return sceneNumber;
    case PanelField::SceneTime: return sceneTime;
    case PanelField::PressValue: return press.value;
    case PanelField::ReleaseValue: return release.value;
    case PanelField::DetectionTime: return detectionTime;
    // AdminCode and any value outside the listed cases land on adminCode, so edit() always returns
    // a reference.
    case PanelField::AdminCode:
    default: return adminCode;
    }
}

PanelListView& PropertyPanelView::list(PanelChoice choice)
{
    return const_cast<PanelListView&>(std::as_const(*this).list(choice));
}

const PanelListView& PropertyPanelView::list(PanelChoice choice) const
{
    switch (choice) {
    case PanelChoice::Kind: return kind;
    case PanelChoice::ButtonFunction: return buttonFunction;
    case PanelChoice::ObjectsSent: return objectsSent;
    case PanelChoice::PressDataType: return press.dataType;
    case PanelChoice::ReleaseDataType: return release.dataType;
    case PanelChoice::SceneDataType: return sceneDataType;
    case PanelChoice::ChartDataType:
    default: return chartDataType;
    }
}

PanelCheckView& PropertyPanelView::check(PanelCheck box)
{
    return const_cast<PanelCheckView&>(std::as_const(*this).check(box));
}

const PanelCheckView& PropertyPanelView::check(PanelCheck box) const
{
    return box == PanelCheck::Venetian ? venetian : saveScene;
}

void PropertyPanelView::clearRefusedMarks()
{
    // Walks the fields as integers 0 to kPanelFieldCount - 1. This reaches each PanelField because
    // the enum starts at 0 and runs without gaps up to AdminCode.
    for (int field = 0; field < kPanelFieldCount; ++field)
        edit(static_cast<PanelField>(field)).refused = false;
}
