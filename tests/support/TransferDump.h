#pragma once

// The dump through a real transfer window to a panel on the loopback FTP server.
#include <gtest/gtest.h>

class FtpServerFixture;
class TransferWindow;
struct ProjectState;

// Presses "volcar" on the shown `transfer` window and waits for the end of the
// dump; success when every file went up, otherwise the window's status.
::testing::AssertionResult runTransfer(TransferWindow& transfer, int timeoutMs = 60000);

// Dumps `state` through a transfer window of its own to the panel that
// `state.deviceIp` names, served by `server` with its account.
::testing::AssertionResult dumpThroughTransferWindow(ProjectState& state, const FtpServerFixture& server);
