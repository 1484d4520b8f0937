#pragma once

// The folders a panel has on its FTP server.
#include <gtest/gtest.h>

class FtpServerFixture;

// Makes the folders a panel has ("/Domvirel", and one of the same name in the
// login folder "/home/root", where a client's relative path would land) on the
// started `server`.
::testing::AssertionResult makePanelFolders(const FtpServerFixture& server);
