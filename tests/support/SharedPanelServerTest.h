#pragma once

#include "support/PanelFolders.h"
#include "support/SharedServerTest.h"

// A test fixture whose suite shares one loopback FTP server that plays the
// panel: before each test the server is emptied and holds the panel's folders
// (makePanelFolders). A test that asks for faults restarts it with them
// (startServer), the folders made again. A suite that points a client at the
// server does so in serverReady(), which runs each time the server is ready.
template <class Suite, class Base = ::testing::Test>
class SharedPanelServerTest : public SharedFtpServerTest<Suite, Base>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE((SharedFtpServerTest<Suite, Base>::SetUp()));
        serverReady();
    }

    // Restarts the server with `options`, then readies it as before each test.
    void startServer(const FtpServerOptions& options)
    {
        ASSERT_TRUE(this->server.start(options)) << this->server.errorString().toStdString();
        serverReady();
    }

    // Makes the panel's folders on the started server.
    virtual void serverReady() { ASSERT_TRUE(makePanelFolders(this->server)); }
};
