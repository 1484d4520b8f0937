// The assembly's text buffer: whatever the sizes of its pieces, of its
// reserve and of the storage steps it grows by, the text is the pieces in
// order, and take() hands it over whole.
#include "scripts/TextBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Appends pieces of every kind until the text passes `bytes`, to the buffer
// and to a plain string alike.
void appendMany(TextBuffer& buffer, std::string& expected, std::size_t bytes)
{
    for (int i = 0; expected.size() < bytes; ++i) {
        const std::string piece = "var" + std::to_string(i % 97) + ":30:0:";
        buffer += piece;
        expected += piece;
        buffer.appendInt(i % 1000 * 7919 - 5000000);
        expected += std::to_string(i % 1000 * 7919 - 5000000);
        buffer += '\n';
        expected += '\n';
    }
}

}  // namespace

TEST(TextBuffer, HoldsEveryPieceInOrderAcrossGrowthAndReserves)
{
    struct Case {
        const char* name;
        std::size_t reserve;  // 0: none
        std::size_t bytes;
    };
    const Case cases[] = {
        {"small, no reserve", 0, 100},
        {"past several steps, no reserve", 0, 300 * 1024},
        {"reserve smaller than the text", 64 * 1024, 1 << 20},
        {"reserve of large pages, text within it", 8 << 20, 5 << 20},
        {"reserve of large pages, text beyond it", 5 << 20, 7 << 20},
    };
    for (const Case& c : cases) {
        TextBuffer buffer;
        if (c.reserve)
            buffer.reserve(c.reserve);
        std::string expected;
        appendMany(buffer, expected, c.bytes);
        ASSERT_EQ(buffer.size(), expected.size()) << c.name;
        EXPECT_TRUE(buffer.view() == expected) << c.name;
        EXPECT_EQ(buffer.take(), expected) << c.name;
        EXPECT_EQ(buffer.size(), 0u) << c.name;
    }
}

TEST(TextBuffer, IsUsableAgainAfterTakeAndKeepsBytesWrittenInPlace)
{
    TextBuffer buffer;
    buffer.reserve(6 << 20);
    std::string first;
    appendMany(buffer, first, 3 << 20);
    EXPECT_EQ(buffer.take(), first);

    // After take() the buffer starts over, and grows again from nothing.
    std::string second;
    appendMany(buffer, second, 200 * 1024);
    // Bytes made room for with resizeForOverwrite() and written through data()
    // stay as written while the text grows on.
    const std::size_t at = buffer.size();
    buffer.resizeForOverwrite(at + 5);
    std::copy_n("0:35:", 5, buffer.data() + at);
    second += "0:35:";
    appendMany(buffer, second, 400 * 1024);
    EXPECT_EQ(buffer.take(), second);
}
