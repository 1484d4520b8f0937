#pragma once

#include "support/FtpServerFixture.h"

#include <gtest/gtest.h>

#include <memory>

// A test fixture whose suite shares one loopback FTP server (starting one is a
// good part of a short test): started by the suite's first test, and before
// each later test emptied once the sessions of the test before have closed. A
// test that asks for faults restarts it with them (server.start(options)); the
// next test gets the plain server back. `Suite` is the fixture itself, so that
// every suite has a server of its own; `Base` is ::testing::Test or a
// ::testing::TestWithParam.
template <class Suite, class Base = ::testing::Test>
class SharedFtpServerTest : public Base
{
public:
    static void SetUpTestSuite()
    {
        sharedServer_ = std::make_unique<FtpServerFixture>(QStringLiteral(QIVO_TEST_PEERS_DIR "/ftp_server.py"));
    }
    static void TearDownTestSuite() { sharedServer_.reset(); }

protected:
    void SetUp() override { ASSERT_TRUE(server.startPlainOrClear()) << server.errorString().toStdString(); }

    FtpServerFixture& server = *sharedServer_;

private:
    static inline std::unique_ptr<FtpServerFixture> sharedServer_;
};
