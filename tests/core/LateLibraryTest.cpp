// A library opened on its first call, as the picture decoder and the FTP/HTTP
// client are.
#include "core/LateLibrary.h"

#include <gtest/gtest.h>

TEST(LateLibrary, OpensOnTheFirstCallAndAnswersNullForWhatIsMissing)
{
    // A library this process does not map until asked (the FTP/HTTP client's
    // is opened only by a transfer, and these tests start none before this).
    LateLibrary present("libcurl.so.4");
    LateLibrary absent("libqivo-no-such-library.so.1");
    EXPECT_FALSE(absent.isOpen());

    using Version = const char*();
    const auto version = present.function<Version>("curl_version");
    ASSERT_NE(version, nullptr);
    EXPECT_NE(version(), nullptr);
    EXPECT_TRUE(present.isOpen());
    EXPECT_EQ(present.function<Version>("no_such_function"), nullptr);

    // A missing library leaves every call with nothing to call, and no crash.
    EXPECT_EQ(absent.function<Version>("curl_version"), nullptr);
    EXPECT_FALSE(absent.isOpen());
}
