#include "ui/common/UpdateCheck.h"

#include "ui/common/Windows.h"
#include "ui/device/UpdateFinder.h"

void startUpdateCheck(const Windows&)
{
    // No check yet: nothing is fetched and nothing is pending.
}

void startUserUpdateCheck(const Windows& windows)
{
    if (TFormUpdateFinder* finder = windows.formUpdateFinder) {
        finder->show();
        finder->raise();
    }
    startUpdateCheck(windows);
}
