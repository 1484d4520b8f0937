// How an address field's text is read when a window stores it, and the
// keystroke filter of logic-gate operands, which also takes constants.

#include "objectconfig/GroupAddressEntry.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

namespace {

struct ReadingCase {
    const char* text;
    int address;  // -99: refused
};

TEST(GroupAddressReading, EmptyOrZeroIsNoneACompleteAddressIsKeptAnythingElseIsRefusedByName)
{
    const ReadingCase cases[] = {
        {"", 0},          {"  ", 0},         {"0/0/0", 0},          {"1/2/3", 2563},
        {"31/7/255", 65535}, {"01/2/3", 2563},
        {"1/2", -99},     {"1", -99},        {"1/2/", -99},         {"1//3", -99},
        {"1/a/3", -99},   {"1/2/3/", -99},   {"32/0/0", -99},       {"1/8/0", -99},
        {"1/2/256", -99}, {"-1/0/0", -99},   {"1.5", -99},
    };
    for (const ReadingCase& c : cases) {
        const AddressReading r = GroupAddressEntry::read(QString::fromUtf8(c.text), QStringLiteral("Disparo alarma"));
        if (c.address == -99) {
            EXPECT_FALSE(r.ok()) << c.text;
            EXPECT_TRUE(r.refusal.contains(QStringLiteral("Disparo alarma"))) << c.text << ": " << r.refusal.toStdString();
        } else {
            ASSERT_TRUE(r.ok()) << c.text;
            EXPECT_EQ(*r.address, c.address) << c.text;
            EXPECT_TRUE(r.refusal.isEmpty()) << c.text;
        }
    }
}

TEST(GroupAddressReading, TheRefusalIsInTheCurrentLanguage)
{
    const ScopedLanguage english(ScopedLanguage::English);
    const AddressReading r = GroupAddressEntry::read(QStringLiteral("1/2/"), QStringLiteral("Time value"));
    EXPECT_TRUE(r.refusal.startsWith(QStringLiteral("Invalid group address: Time value"))) << r.refusal.toStdString();
}

// Types `keys` one at a time at the end of the edit, as the user does.
std::pair<QString, std::optional<int>> typeOperand(QString text, const QString& keys)
{
    std::optional<int> tag;
    for (QChar key : keys) {
        const AddressKeystroke k = GroupAddressEntry::check(text + key, AddressFilter::GateOperand);
        text = k.text;
        if (k.tag)
            tag = k.tag;
    }
    return {text, tag};
}

struct OperandCase {
    const char* start;
    const char* keys;
    const char* text;
    int tag;  // -99: no address held
};

TEST(GateOperandKeystrokes, ConstantsAreTypedAndEveryDigitStays)
{
    const OperandCase cases[] = {
        {"", "1 2 3", "1/2/3", 2563},     // a blank still becomes "/"
        {"", "-2.5", "-2.5", -2},         // a constant: "." and "-" stay, the text parses to -2
        {"", "-", "-", -99},              // a sign alone holds nothing yet
        {"", "12.", "12.", 24576},        // the digits held "12"; "." keeps that
        {"", "32", "32", -1},             // no digit is removed: the operand holds -1
        {"1/2/3", "/4", "1/2/3/4", -1},
        {"", "1x2", "12", 24576},         // letters still vanish
        {"", "a", "", -99},
    };
    for (const OperandCase& c : cases) {
        const auto [text, tag] = typeOperand(QString::fromUtf8(c.start), QString::fromUtf8(c.keys));
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.start << " + " << c.keys;
        EXPECT_EQ(tag.value_or(-99), c.tag) << c.start << " + " << c.keys;
    }
}

TEST(GateOperandKeystrokes, TheAddressFilterStillRefusesWhatTheOperandFilterKeeps)
{
    EXPECT_EQ(GroupAddressEntry::check(QStringLiteral("2."), AddressFilter::Address).text, QStringLiteral("2"));
    EXPECT_EQ(GroupAddressEntry::check(QStringLiteral("32"), AddressFilter::Address).text, QStringLiteral("3"));
    EXPECT_EQ(GroupAddressEntry::check(QStringLiteral("2."), AddressFilter::GateOperand).text, QStringLiteral("2."));
}

}  // namespace
