#include "core/TextSplitting.h"

#include <gtest/gtest.h>

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TEST(SplitText, KeepsEveryPartIncludingEmptyOnes)
{
    const struct {
        const char* text;
        QStringList expected;
    } cases[] = {
        {"", {""}},
        {"1/2/3", {"1", "2", "3"}},
        {"1//3", {"1", "", "3"}},
        {"1/2/", {"1", "2", ""}},
        {"/2", {"", "2"}},
        {"/", {"", ""}},
        {"abc", {"abc"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitText(q(c.text), "/"), c.expected) << c.text;
    EXPECT_EQ(splitText("a:b", ":"), QStringList({"a", "b"}));
    EXPECT_EQ(splitText("a/b", ""), QStringList({"a/b"}));
}
