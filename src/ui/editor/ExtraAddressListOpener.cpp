/*
 * Forwards only the list number to the window's editAddressList and leaves the state unread.
 */
#include "ui/editor/ExtraAddressListOpener.h"

#include "ui/functions/AddressListWindow.h"

void openExtraAddressList(AddressListWindow& window, const ProjectState&, int listNumber)
{
    window.editAddressList(listNumber);
}
