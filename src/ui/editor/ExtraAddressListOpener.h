#pragma once

class AddressListWindow;
struct ProjectState;

// Opens the list window modally on extra status list `listNumber` of the
// selected object (see extraAddressList()); the window's title is the object's
// label. Hand it to PropertyPanel::setAddressListOpener().
void openExtraAddressList(AddressListWindow& window, const ProjectState& state, int listNumber);
