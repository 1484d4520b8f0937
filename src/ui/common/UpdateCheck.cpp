#include "ui/common/UpdateCheck.h"

#include "ui/common/Windows.h"
#include "ui/device/UpdateFinder.h"
#include "ui/editor/MainWindow.h"

namespace {

// The finder switches on the main window's TimerPendingUpdates after an
// automatic check that found something.
TFormUpdateFinder* finderOf(const Windows& windows)
{
    TFormUpdateFinder* finder = windows.formUpdateFinder;
    if (finder && windows.mainForm)
        finder->setPendingUpdatesTimer(windows.mainForm->TimerPendingUpdates);
    return finder;
}

}  // namespace

void startUpdateCheck(const Windows& windows)
{
    if (TFormUpdateFinder* finder = finderOf(windows))
        finder->startUpdateCheck();
}

void startUserUpdateCheck(const Windows& windows)
{
    if (TFormUpdateFinder* finder = finderOf(windows))
        finder->startUserUpdateCheck();
}
