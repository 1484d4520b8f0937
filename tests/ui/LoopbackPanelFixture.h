#pragma once

// The main window with a panel on loopback: an FTP server holding the panel's
// folders, whose account the program reads from its settings at start-up.
#include "MainWindowFixture.h"

#include "support/FtpServerFixture.h"

class LoopbackPanelFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        ASSERT_TRUE(server.makeRemoteDir(QStringLiteral("/Domvirel")));
        ASSERT_TRUE(server.makeRemoteDir(QStringLiteral("/home/root/Domvirel")));
        MainWindowFixture::SetUp();
    }

    void TearDown() override
    {
        if (startUp && windows().transferWindow)
            windows().transferWindow->close();
        MainWindowFixture::TearDown();
    }

    QByteArray extraSettings() const override
    {
        return "ftpUser=" + server.user().toUtf8() + "\nftpPassword=" + server.password().toUtf8() + "\n";
    }

    // The dump command to the loopback panel; true when every file went up.
    bool dumpToLoopback() { return dumpToPanel(server.port()); }

    FtpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/ftp_server.py")};
};
