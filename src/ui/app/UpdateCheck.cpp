#include "ui/app/UpdateCheck.h"

#include "ui/app/Windows.h"
#include "ui/device/UpdateFinderWindow.h"
#include "ui/editor/MainWindow.h"

namespace {

// The finder switches on the main window's pending-updates timer after an
// automatic check that found something.
UpdateFinderWindow* finderOf(Windows& windows)
{
    UpdateFinderWindow* finder = windows.updateFinderWindow();
    if (finder && windows.mainWindow())
        finder->setPendingUpdatesStarter([main = windows.mainWindow()] { main->armPendingUpdatesTimer(); });
    return finder;
}

}  // namespace

void startUpdateCheck(Windows& windows)
{
    if (UpdateFinderWindow* finder = finderOf(windows))
        finder->startUpdateCheck();
}

void startUserUpdateCheck(Windows& windows)
{
    if (UpdateFinderWindow* finder = finderOf(windows))
        finder->startUserUpdateCheck();
}
