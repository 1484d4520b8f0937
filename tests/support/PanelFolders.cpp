/*
 * Creates both panel folders through makeRemoteDir(), stopping at the first failure and naming
 * that folder in the assertion.
 */
#include "support/PanelFolders.h"

#include "support/FtpServerFixture.h"

::testing::AssertionResult makePanelFolders(const FtpServerFixture& server)
{
    for (const char* folder : {"/Domvirel", "/home/root/Domvirel"})
        if (!server.makeRemoteDir(QLatin1String(folder)))
            return ::testing::AssertionFailure() << "the panel folder " << folder << " was not made";
    return ::testing::AssertionSuccess();
}
