#pragma once

// The main window with a panel on loopback: an FTP server holding the panel's
// folders, whose account the program reads from its settings at start-up.
#include "MainWindowFixture.h"

#include "support/FtpServerFixture.h"
#include "support/PanelFolders.h"
#include "support/TransferDump.h"

#include <memory>

// The server is the suite's: started by its first test and emptied before each
// (starting it is a good part of a short test).
class LoopbackPanelFixture : public MainWindowFixture {
public:
    static void SetUpTestSuite()
    {
        sharedServer = std::make_unique<FtpServerFixture>(QStringLiteral(QIVO_TEST_PEERS_DIR "/ftp_server.py"));
    }
    static void TearDownTestSuite() { sharedServer.reset(); }

protected:
    void SetUp() override
    {
        if (server.port() == 0) {
            ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        }
        ASSERT_TRUE(server.clear());
        ASSERT_TRUE(makePanelFolders(server));
        MainWindowFixture::SetUp();
    }

    void TearDown() override
    {
        if (startUp)
            if (auto* transfer = windows().ifBuilt<TransferWindow>())
                transfer->close();
        MainWindowFixture::TearDown();
    }

    QByteArray extraSettings() const override
    {
        return "ftpUser=" + server.user().toUtf8() + "\nftpPassword=" + server.password().toUtf8() + "\n";
    }

    // The dump command to the loopback panel; true when every file went up.
    bool dumpToLoopback() { return dumpToPanel(server.port()); }

    static inline std::unique_ptr<FtpServerFixture> sharedServer;
    FtpServerFixture& server = *sharedServer;
};
