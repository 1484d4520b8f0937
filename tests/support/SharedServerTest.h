#pragma once

#include "support/FtpServerFixture.h"
#include "support/HttpServerFixture.h"

#include <gtest/gtest.h>

#include <memory>

// The loopback peer each server fixture runs.
inline QString peerScriptOf(const FtpServerFixture*)
{
    return QStringLiteral(QIVO_TEST_PEERS_DIR "/ftp_server.py");
}
inline QString peerScriptOf(const HttpServerFixture*)
{
    return QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py");
}

// A test fixture whose suite shares one loopback server (starting one is a
// good part of a short test): started by the suite's first test, and emptied
// before each later test (an FTP server once the sessions of the test before
// have closed). A test that asks for faults restarts it with them
// (server.start(options)); the next test gets the plain server back. `Suite`
// is the fixture itself, so that every suite has a server of its own; `Server`
// is FtpServerFixture or HttpServerFixture; `Base` is ::testing::Test or a
// ::testing::TestWithParam.
template <class Suite, class Server, class Base = ::testing::Test>
class SharedServerTest : public Base
{
public:
    static void SetUpTestSuite() { sharedServer_ = std::make_unique<Server>(peerScriptOf(sharedServer_.get())); }
    static void TearDownTestSuite() { sharedServer_.reset(); }

protected:
    void SetUp() override { ASSERT_TRUE(server.startPlainOrClear()) << server.errorString().toStdString(); }

    Server& server = *sharedServer_;

private:
    static inline std::unique_ptr<Server> sharedServer_;
};

template <class Suite, class Base = ::testing::Test>
using SharedFtpServerTest = SharedServerTest<Suite, FtpServerFixture, Base>;
template <class Suite, class Base = ::testing::Test>
using SharedHttpServerTest = SharedServerTest<Suite, HttpServerFixture, Base>;
