#include "ui/objectconfig/ExtraAddressListOpener.h"

#include "ui/functions/ListWindow.h"

void openExtraAddressList(TFormList& window, const ProjectState&, int listNumber)
{
    window.editAddressList(listNumber);
}
