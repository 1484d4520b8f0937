// Typing and value rules of the property panel: the group-address keystroke
// check, imported names, value ranges by data type, decimal separators, the
// scene number and the administrator code.

#include "core/Dpt9.h"
#include "objectconfig/DataTypeRules.h"
#include "objectconfig/ExtraAddressLists.h"
#include "objectconfig/GroupAddressEntry.h"

#include "objectconfig/PropertyPanelTestObjects.h"

#include <gtest/gtest.h>

namespace {

// Types `keys` one at a time at the end of the edit, as the user does, running
// the keystroke check after each; returns the text and the last address kept.
std::pair<QString, std::optional<int>> typeInto(QString text, const QString& keys)
{
    std::optional<int> tag = GroupAddressEntry::check(text).tag;
    for (QChar key : keys) {
        const AddressKeystroke k = GroupAddressEntry::check(text + key);
        text = k.text;
        if (k.tag)
            tag = k.tag;
    }
    return {text, tag};
}

struct KeystrokeCase {
    const char* start;
    const char* keys;
    const char* text;
    int tag;  // -99: no address kept yet
};

TEST(PropertyPanelAddressKeystrokes, TypingBuildsAnAddressPartByPart)
{
    const KeystrokeCase cases[] = {
        {"", "1 2 3", "1/2/3", 2563},          // blanks become "/"
        {"", "1/2/3", "1/2/3", 2563},
        {"", "32", "3", 6144},                 // a main group of 32 is refused
        {"1/2/25", "9", "1/2/25", 2585},       // a sub group of 259 is refused
        {"1/2/", "256", "1/2/25", 2585},
        {"1/", "8", "1/", -99},                // a middle group of 8 is refused
        {"", "a", "", -99},                    // letters and signs vanish
        {"1/2/3", "x-", "1/2/3", 2563},
        {"1/2/3", "/", "1/2/3/", 2563},        // kept; the commit refuses four parts
        {"1/2/3", "/4", "1/2/3/", 2563},       // a fourth part never gets a digit
        {"01/2/", "3", "01/2/3", 2563},        // leading zeros stay in the text
        {"", "31/7/255", "31/7/255", 65535},
    };
    for (const KeystrokeCase& c : cases) {
        const auto [text, tag] = typeInto(QString::fromUtf8(c.start), QString::fromUtf8(c.keys));
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.start << " + " << c.keys;
        EXPECT_EQ(tag.value_or(-99), c.tag) << c.start << " + " << c.keys;
    }
}

TEST(PropertyPanelAddressKeystrokes, ACharacterTypedInsideIsOnlyCaughtWhenStored)
{
    // Only the last character is examined: "1/a/3" stays, with a non-number part.
    const AddressKeystroke k = GroupAddressEntry::check(QStringLiteral("1/a/3"));
    EXPECT_EQ(k.text, QStringLiteral("1/a/3"));
    EXPECT_EQ(k.tag, -2);
    EXPECT_FALSE(GroupAddressEntry::storedAddress(k.text).has_value());
}

TEST(PropertyPanelAddressKeystrokes, StoredAddressIsEmptyCompleteOrNothing)
{
    EXPECT_EQ(GroupAddressEntry::storedAddress(QString()), 0);
    EXPECT_EQ(GroupAddressEntry::storedAddress(QStringLiteral("  ")), 0);
    EXPECT_EQ(GroupAddressEntry::storedAddress(QStringLiteral("0/0/0")), 0);
    EXPECT_EQ(GroupAddressEntry::storedAddress(QStringLiteral("1/2/3")), 2563);
    for (const char* bad : {"1/2/", "1/2", "1", "1//3", "1/a/3", "1/2/3/", "1/2/3/4", "32/0/0", "-1/0/0"})
        EXPECT_FALSE(GroupAddressEntry::storedAddress(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(PropertyPanelAddressNames, TheLastEntryOfAnAddressNamesIt)
{
    const std::vector<NamedAddress> names{{QStringLiteral("A"), 2563},
                                          {QStringLiteral("Otra"), 1},
                                          {QStringLiteral("B"), 2563},
                                          {QStringLiteral("Mala"), -1}};
    EXPECT_EQ(GroupAddressEntry::nameFor(QStringLiteral("1/2/3"), names), QStringLiteral("B"));
    EXPECT_FALSE(GroupAddressEntry::nameFor(QStringLiteral("01/2/3"), names).has_value());  // text compared exactly
    EXPECT_EQ(GroupAddressEntry::itemText(names[0]), QStringLiteral("(1/2/3) A"));
    EXPECT_EQ(GroupAddressEntry::itemText(names[3]), QStringLiteral("(31/7/255) Mala"));
}

// Range edges of every data type: what a typed text becomes, and whether the
// commit accepts it.
struct RangeCase {
    int code;
    const char* typed;
    const char* kept;
    bool stored;
};

TEST(PropertyPanelValueRanges, EachDataTypeKeepsItsRange)
{
    const RangeCase cases[] = {
        {0, "0", "0", true},         {0, "1", "1", true},           {0, "7", "1", true},
        {0, "-3", "1", true},        {0, "00", "00", true},
        {1, "0", "0", true},         {1, "255", "255", true},       {1, "256", "255", true},
        {1, "-1", "0", true},
        {2, "127", "127", true},     {2, "200", "127", true},       {2, "-127", "-127", true},
        {2, "-128", "-127", true},
        {3, "65535", "65535", true}, {3, "65536", "65535", true},   {3, "-5", "0", true},
        {4, "32767", "32767", true}, {4, "-32768", "-32767", true}, {4, "40000", "32767", true},
        {5, "670760", "670760", true}, {5, "700000", "670760", true}, {5, "-700000", "-670760", true},
        {5, "21,5", "21,5", true},   {5, "21.5", "21.5", true},     {5, "-0,01", "-0,01", true},
        // not numbers yet: left for the commit to refuse
        {1, "-", "-", false},        {1, "1,5", "1,5", false},      {5, "-", "-", false},
        {5, "1,2,3", "1,2,3", false},
        // a letter or another sign typed at the end vanishes
        {1, "12a", "12", true},      {5, "3+", "3", true},
    };
    for (const RangeCase& c : cases) {
        const QString kept = DataTypeRules::checkValueText(QString::fromUtf8(c.typed), c.code);
        EXPECT_EQ(kept, QString::fromUtf8(c.kept)) << "code " << c.code << " typed " << c.typed;
        EXPECT_EQ(DataTypeRules::storedValue(kept, c.code).has_value(), c.stored)
            << "code " << c.code << " text " << c.kept;
    }
}

TEST(PropertyPanelValueRanges, TheCommitRefusesWhatTheRangeDoesNotHold)
{
    EXPECT_FALSE(DataTypeRules::storedValue(QStringLiteral("256"), 1).has_value());
    EXPECT_FALSE(DataTypeRules::storedValue(QStringLiteral("-128"), 2).has_value());
    EXPECT_FALSE(DataTypeRules::storedValue(QStringLiteral("-32768"), 4).has_value());
    EXPECT_FALSE(DataTypeRules::storedValue(QStringLiteral("670760,5"), 5).has_value());
    EXPECT_FALSE(DataTypeRules::storedValue(QString(), 0).has_value());
    EXPECT_EQ(DataTypeRules::storedValue(QStringLiteral("-127"), 2), -127);
}

TEST(PropertyPanelValueRanges, DecimalsAreReadWithEitherSeparatorAndShownWithThePanels)
{
    const int raw = encodeDpt9(21.5f);
    EXPECT_EQ(DataTypeRules::storedValue(QStringLiteral("21,5"), 5), raw);
    EXPECT_EQ(DataTypeRules::storedValue(QStringLiteral("21.5"), 5), raw);
    EXPECT_EQ(DataTypeRules::storedValue(QStringLiteral("21,50"), 5), raw);
    EXPECT_EQ(DataTypeRules::valueText(3123, 5, u','), QStringLiteral("21,50"));
    EXPECT_EQ(DataTypeRules::valueText(3123, 5, u'.'), QStringLiteral("21.50"));
    EXPECT_EQ(DataTypeRules::valueText(3123, 1, u','), QStringLiteral("3123"));
    // Whatever the separator shown, the text reads back as the same value.
    EXPECT_EQ(DataTypeRules::storedValue(DataTypeRules::valueText(raw, 5, u','), 5), raw);
}

TEST(PropertyPanelValueRanges, ChangingTheTypeBringsAWholeNumberIntoTheNewRange)
{
    EXPECT_EQ(DataTypeRules::valueTextForType(QStringLiteral("5"), 0), QStringLiteral("1"));
    EXPECT_EQ(DataTypeRules::valueTextForType(QStringLiteral("300"), 1), QStringLiteral("255"));
    EXPECT_EQ(DataTypeRules::valueTextForType(QStringLiteral("-300"), 2), QStringLiteral("-127"));
    EXPECT_EQ(DataTypeRules::valueTextForType(QStringLiteral("200"), 5), QStringLiteral("200"));
    // A decimal left from DPT 9 is not a whole number: left alone, not an error box.
    EXPECT_EQ(DataTypeRules::valueTextForType(QStringLiteral("21,50"), 1), QStringLiteral("21,50"));
}

TEST(PropertyPanelValueRanges, SceneNumberAndAdministratorCodeWhileTyped)
{
    const std::pair<const char*, const char*> scenes[] = {
        {"0", "1"}, {"65", "64"}, {"64", "64"}, {"7-", "7"}, {"1a", "1"}, {"", ""}, {"100", "64"}};
    for (const auto& [typed, kept] : scenes)
        EXPECT_EQ(DataTypeRules::checkSceneNumberText(QString::fromLatin1(typed)), QString::fromLatin1(kept)) << typed;

    const std::pair<const char*, const char*> codes[] = {{"12a", "12"}, {"12345", "1234"}, {"1a2", "1a2"}, {"x", ""}};
    for (const auto& [typed, kept] : codes)
        EXPECT_EQ(DataTypeRules::checkAdminCodeText(QString::fromLatin1(typed)), QString::fromLatin1(kept)) << typed;
}

TEST(PropertyPanelExtraLists, ListButtonsOpenTheKindsStatusLists)
{
    auto dimmer = panel_test::configuredObject(KindDimmer);
    auto& d = dynamic_cast<DimmerObject&>(*dimmer);
    EXPECT_EQ(extraAddressList(*dimmer, 2), &d.DN);
    EXPECT_EQ(extraAddressList(*dimmer, 4), &d.DNNivel);
    EXPECT_EQ(extraAddressList(*dimmer, 6), nullptr);

    auto blind = panel_test::configuredObject(KindBlind);
    EXPECT_EQ(extraAddressList(*blind, 4), &dynamic_cast<BlindObject&>(*blind).DNLama);

    auto thermostat = panel_test::configuredObject(KindThermostat);
    auto& t = dynamic_cast<ThermostatObject&>(*thermostat);
    EXPECT_EQ(extraAddressList(*thermostat, 6), &t.DNAmbiente);
    t.Interno = true;
    EXPECT_EQ(extraAddressList(*thermostat, 3), &t.DAConsigna);
    EXPECT_EQ(extraAddressList(*thermostat, 6), nullptr);

    auto onOff = panel_test::configuredObject(KindOnOff);
    EXPECT_EQ(extraAddressList(*onOff, 11), &dynamic_cast<OnOffObject&>(*onOff).DN);
    auto camera = panel_test::configuredObject(KindCamera);
    EXPECT_EQ(extraAddressList(*camera, 2), nullptr);
}

}  // namespace

// What the value field shows for any stored value is accepted back as the same
// value, with either separator: the extremes of the 2-byte float lie beyond
// the DPT 9 range that typing keeps to ("670760,94", "-670760,94" and the
// lowest, which only a file holds), and must not be refused.
TEST(PropertyPanelValueRanges, EveryShownValueIsAcceptedBackUnchanged)
{
    for (const int code : {1, 2, 3, 4}) {
        const DataTypeRange r = DataTypeRules::range(code);
        for (const int stored : {r.minimum, r.maximum})
            EXPECT_EQ(DataTypeRules::storedValue(DataTypeRules::valueText(stored, code, u','), code), stored);
    }
    int refused = 0;
    for (int raw = 0; raw <= 0xFFFF; ++raw) {
        for (const QChar separator : {QChar(u','), QChar(u'.')}) {
            const QString shown = DataTypeRules::valueText(raw, DataTypeRules::kDpt9, separator);
            const std::optional<int> back = DataTypeRules::storedValue(shown, DataTypeRules::kDpt9);
            if (!back || DataTypeRules::valueText(*back, DataTypeRules::kDpt9, separator) != shown) {
                if (++refused <= 5)
                    ADD_FAILURE() << "raw " << raw << " shown " << shown.toStdString();
            }
        }
    }
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(DataTypeRules::storedValue(QStringLiteral("670760,94"), DataTypeRules::kDpt9), 0x7FFF);
    EXPECT_EQ(DataTypeRules::storedValue(QStringLiteral("-670760,94"), DataTypeRules::kDpt9), 0xF801);
    EXPECT_EQ(DataTypeRules::storedValue(DataTypeRules::valueText(0xF800, DataTypeRules::kDpt9, u','),
                                         DataTypeRules::kDpt9),
              0xF800);
    // Between the range and an extreme, nothing new is taken.
    EXPECT_FALSE(DataTypeRules::storedValue(QStringLiteral("670760,5"), DataTypeRules::kDpt9).has_value());
    EXPECT_FALSE(DataTypeRules::storedValue(QStringLiteral("-670900"), DataTypeRules::kDpt9).has_value());
    EXPECT_FALSE(DataTypeRules::storedValue(QStringLiteral("680000"), DataTypeRules::kDpt9).has_value());
}
