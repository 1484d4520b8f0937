// The rules of the date and time, technical alarm, presence simulation,
// intrusion and bus filter windows, without a display: what each stores, what
// it refuses and names, and when the project counts as modified.

#include "core/ProjectState.h"
#include "functions/AlarmsController.h"
#include "functions/AlarmsWindowNames.h"
#include "functions/BusFilterController.h"
#include "functions/BusFilterWindowNames.h"
#include "functions/DateTimeController.h"
#include "functions/IntrusionController.h"
#include "functions/IntrusionWindowNames.h"
#include "functions/PresenceSimulationController.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

namespace {

// The address texts every window meets, and what the shared reading makes of them.
struct AddressCase {
    const char* text;
    int stored;  // -99: refused, nothing stored
};

// The stored values fit main * 2048 + middle * 256 + sub: 1/2/3 gives 2048 + 512 + 3 = 2563 and
// 31/7/255 gives 65535; empty text reads as 0, and a missing or empty part is refused.
const AddressCase kAddressCases[] = {
    {"", 0},        {"0/0/0", 0},  {"1/2/3", 2563}, {"31/7/255", 65535},
    {"1/2", -99},   {"1/2/", -99}, {"1//3", -99},
};

// Holds the Spanish language for each test's lifetime so messages compare against Spanish texts.
class AddressWindows : public ::testing::Test {
protected:
    ScopedLanguage spanish{ScopedLanguage::Spanish};
    ProjectState state;
};

// ---------------------------------------------------------------- date and time

TEST_F(AddressWindows, DateTimeHoldsAValidChangeAtOnceAndNamesARefusedOne)
{
    for (const AddressCase& c : kAddressCases) {
        for (int row = 0; row < DateTimeController::kRows; ++row) {
            ProjectState s;
            // Every row starts at 7, so a write to the wrong row would show as a changed
            // neighbour.
            s.timeActuationAddress = s.timeNotificationAddress = 7;
            s.dateActuationAddress = s.dateNotificationAddress = 7;
            DateTimeController dt(s);
            // A valid text is stored at once, without waiting for the window to close.
            const RuleOutcome outcome = dt.editText(row, QString::fromUtf8(c.text));
            if (c.stored == -99) {
                // A refused text names the row's edit and caption, keeps 7 stored and blocks
                // closing until putBackStored writes 7 back as "0/0/7".
                EXPECT_TRUE(outcome.refused) << c.text;
                EXPECT_EQ(outcome.control(), DateTimeController::editName(row));
                EXPECT_TRUE(outcome.message.contains(DateTimeController::captionKey(row))) << c.text;
                EXPECT_EQ(dt.stored(row), 7) << c.text;
                EXPECT_FALSE(s.isModified());
                ASSERT_TRUE(dt.close().refused);
                EXPECT_EQ(dt.close().control(), DateTimeController::editName(row));
                dt.putBackStored();
                EXPECT_EQ(dt.text(row), QStringLiteral("0/0/7"));
                EXPECT_FALSE(dt.close().refused);
            } else {
                // Empty text stores 0, which differs from 7, so every accepted case marks the
                // project.
                EXPECT_FALSE(outcome.refused) << c.text;
                EXPECT_EQ(dt.stored(row), c.stored) << c.text;
                EXPECT_TRUE(s.isModified()) << c.text;
                for (int other = 0; other < DateTimeController::kRows; ++other) {
                    if (other != row) {
                        EXPECT_EQ(dt.stored(other), 7);
                    }
                }
            }
        }
    }
}

TEST_F(AddressWindows, DateTimeRowsMapToTheirProjectFields)
{
    DateTimeController dt(state);
    // Rows 0 to 3 are time actuation, time notification, date actuation and date notification;
    // 1/0/n stores 2048 + n.
    dt.editText(0, QStringLiteral("1/0/1"));
    dt.editText(1, QStringLiteral("1/0/2"));
    dt.editText(2, QStringLiteral("1/0/3"));
    dt.editText(3, QStringLiteral("1/0/4"));
    EXPECT_EQ(state.timeActuationAddress, 2049);
    EXPECT_EQ(state.timeNotificationAddress, 2050);
    EXPECT_EQ(state.dateActuationAddress, 2051);
    EXPECT_EQ(state.dateNotificationAddress, 2052);

    // Show, edit, show: the next showing shows what was held, and showing marks nothing.
    state.clearModified();
    // A new controller on the same state shows what was stored.
    DateTimeController again(state);
    again.show();
    EXPECT_EQ(again.text(3), QStringLiteral("1/0/4"));
    EXPECT_FALSE(state.isModified());
    // Typing the stored address again is no change.
    again.editText(0, QStringLiteral("1/0/1"));
    EXPECT_FALSE(state.isModified());
}

// ---------------------------------------------------------------- technical alarms

TEST_F(AddressWindows, AlarmsNeedANameAndARealAddress)
{
    for (const AddressCase& c : kAddressCases) {
        ProjectState s;
        AlarmsController alarms(s);
        alarms.editName(QStringLiteral("Inundación"));
        alarms.editAddress(QString::fromUtf8(c.text));
        const RuleOutcome outcome = alarms.add();
        // Alarms refuse a bad address and also 0, empty text included, naming the address edit and
        // keeping the typed name.
        if (c.stored == -99 || c.stored == 0) {
            EXPECT_TRUE(outcome.refused) << c.text;
            EXPECT_EQ(outcome.control(), QLatin1String(AlarmsWindowNames::kAddressEdit)) << c.text;
            EXPECT_TRUE(s.technicalAlarms.empty()) << c.text;
            EXPECT_FALSE(s.isModified()) << c.text;
            EXPECT_EQ(alarms.name(), QStringLiteral("Inundación"));  // nothing typed is lost
        } else {
            ASSERT_FALSE(outcome.refused) << c.text;
            ASSERT_EQ(s.technicalAlarms.size(), 1u);
            EXPECT_EQ(s.technicalAlarms[0].address, c.stored);
            EXPECT_TRUE(s.isModified());
            // After a successful add the name is cleared and the address shows 0/0/0 again.
            EXPECT_EQ(alarms.name(), QString());
            EXPECT_EQ(alarms.addressText(), QStringLiteral("0/0/0"));
        }
    }

    AlarmsController alarms(state);
    alarms.editAddress(QStringLiteral("1/2/3"));
    // An empty or all-space name is refused with a message naming the name edit.
    for (const char* blank : {"", "   "}) {
        alarms.editName(QString::fromUtf8(blank));
        const RuleOutcome outcome = alarms.add();
        EXPECT_EQ(outcome.control(), QLatin1String(AlarmsWindowNames::kNameEdit));
        EXPECT_EQ(outcome.message, QStringLiteral("El nombre no puede ser vacío"));
    }
    EXPECT_TRUE(state.technicalAlarms.empty());
}

TEST_F(AddressWindows, AColonNeverStaysInAnAlarmName)
{
    AlarmsController alarms(state);
    // editName returns the text with every colon taken out, wherever it stands.
    EXPECT_EQ(alarms.editName(QStringLiteral("Humo:")), QStringLiteral("Humo"));            // typed at the end
    EXPECT_EQ(alarms.editName(QStringLiteral("Hu:mo: cocina")), QStringLiteral("Humo cocina"));  // pasted
    alarms.editAddress(QStringLiteral("2/0/1"));
    ASSERT_FALSE(alarms.add().refused);
    EXPECT_EQ(state.technicalAlarms[0].name, QStringLiteral("Humo cocina"));
    // Each line shows the name followed by the address in brackets.
    EXPECT_EQ(alarms.lines(), QStringList{QStringLiteral("Humo cocina (2/0/1)")});
}

TEST_F(AddressWindows, AlarmsKeepDuplicatesAndRemovingMovesTheSelectionUp)
{
    AlarmsController alarms(state);
    // Duplicate names and addresses are kept; each add selects the new last line.
    for (const char* name : {"A", "A", "C"}) {
        alarms.editName(QString::fromUtf8(name));
        alarms.editAddress(QStringLiteral("1/1/1"));
        ASSERT_FALSE(alarms.add().refused);
        EXPECT_EQ(alarms.selection(), int(state.technicalAlarms.size()) - 1);  // the new line is selected
    }
    EXPECT_EQ(state.technicalAlarms.size(), 3u);

    state.clearModified();
    // After a removal the selection moves to the line before, stays at 0 when the first is removed
    // and becomes -1 when the list empties; removing from an empty list reports no change.
    alarms.select(0);
    EXPECT_TRUE(alarms.remove().changed);
    EXPECT_EQ(alarms.selection(), 0);  // the new first line
    EXPECT_TRUE(state.isModified());
    alarms.select(1);
    alarms.remove();
    EXPECT_EQ(alarms.selection(), 0);  // the line before
    alarms.remove();
    EXPECT_EQ(alarms.selection(), -1);  // the list is empty
    state.clearModified();
    EXPECT_FALSE(alarms.remove().changed);
    EXPECT_FALSE(state.isModified());

    // Showing clears the entry and marks nothing.
    alarms.editName(QStringLiteral("x"));
    alarms.show();
    EXPECT_EQ(alarms.name(), QString());
    EXPECT_FALSE(state.isModified());
}

// ---------------------------------------------------------------- presence simulation

TEST_F(AddressWindows, PresenceAddsRealAddressesOnceByValue)
{
    for (const AddressCase& c : kAddressCases) {
        ProjectState s;
        PresenceSimulationController presence(s);
        presence.editAddress(QString::fromUtf8(c.text));
        const RuleOutcome outcome = presence.add();
        // Presence refuses bad and zero addresses; otherwise exactly one address is stored and the
        // project marked.
        EXPECT_EQ(outcome.refused, c.stored == -99 || c.stored == 0) << c.text;
        EXPECT_EQ(s.presenceSimulationAddresses.size(), outcome.refused ? 0u : 1u) << c.text;
        EXPECT_EQ(s.isModified(), !outcome.refused) << c.text;
    }

    PresenceSimulationController presence(state);
    presence.editAddress(QStringLiteral("1/2/3"));
    ASSERT_FALSE(presence.add().refused);
    state.clearModified();
    // Leading zeros read as the same 2563, so duplicates are found by value; the message shows the
    // address as 1/2/3.
    for (const char* same : {"1/2/3", "1/02/3", "01/2/003"}) {
        presence.editAddress(QString::fromUtf8(same));
        const RuleOutcome outcome = presence.add();
        EXPECT_TRUE(outcome.refused) << same;
        EXPECT_TRUE(outcome.message.contains(QStringLiteral("1/2/3"))) << outcome.message.toStdString();
    }
    EXPECT_EQ(state.presenceSimulationAddresses, std::vector<int>{2563});
    EXPECT_FALSE(state.isModified());
    EXPECT_EQ(presence.lines(), QStringList{QStringLiteral("1/2/3")});
}

// ---------------------------------------------------------------- intrusion

TEST_F(AddressWindows, IntrusionTimesAreLimitedWhileTyping)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2000", "1800"}, {"1800", "1800"}, {"-5", "0"},  {"0", "0"},    {"45", "45"},
        {"-", "-"},       {"", ""},         {"1a", "1a"}, {"99999999999", "1800"},
    };
    // Numbers above 1800, and ones too long to hold, become 1800, negatives become 0; texts that
    // are not numbers are returned unchanged for ok to judge.
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(IntrusionController::limitedTime(QString::fromUtf8(typed)), QString::fromUtf8(kept)) << typed;
}

TEST_F(AddressWindows, IntrusionReadsEachAddressRowTheSharedWay)
{
    for (const AddressCase& c : kAddressCases) {
        for (int row = 0; row < IntrusionController::kAddressRows; ++row) {
            ProjectState s;
            IntrusionController intrusion(s);
            intrusion.editAddress(row, QString::fromUtf8(c.text));
            const RuleOutcome outcome = intrusion.ok();
            const ProjectState::IntrusionSettings& v = s.intrusionSettings;
            // Ordered like the address rows 0 to 3.
            const int stored[] = {v.Accionamiento, v.Notificacion, v.Disparo, v.Activacion};
            if (c.stored == -99) {
                EXPECT_TRUE(outcome.refused) << c.text;
                EXPECT_EQ(outcome.control(), IntrusionController::editName(row));
                EXPECT_TRUE(outcome.message.contains(IntrusionController::roleKey(row))) << c.text;
            } else {
                EXPECT_FALSE(outcome.refused) << c.text;
                EXPECT_EQ(stored[row], c.stored) << c.text;
                // A fresh state holds 0 here, so storing 0 marks nothing.
                EXPECT_EQ(s.isModified(), c.stored != 0) << c.text;
            }
        }
    }
}

TEST_F(AddressWindows, IntrusionOkChecksAllSevenValuesBeforeWritingAny)
{
    // Seven values: four addresses, arming, disarming and the repeat flag.
    const ProjectState::IntrusionSettings before = state.intrusionSettings;
    // Each value made bad in turn: the dialog names it and nothing is written.
    const struct {
        int row;            // 0-3 an address, 4 arming, 5 disarming
        const char* text;
        const char* control;
    } bad[] = {
        {0, "1/2/", IntrusionWindowNames::kArmingAddressEdit},
        {1, "1//3", IntrusionWindowNames::kNotificationEdit},
        {2, "1/2", IntrusionWindowNames::kTriggerEdit},
        {3, "1/8/0", IntrusionWindowNames::kActivationEdit},
        {4, "", IntrusionWindowNames::kArmingTimeEdit},
        {4, "-", IntrusionWindowNames::kArmingTimeEdit},
        {5, "", IntrusionWindowNames::kDisarmingTimeEdit},
        {5, "2x", IntrusionWindowNames::kDisarmingTimeEdit},
    };
    for (const auto& b : bad) {
        IntrusionController intrusion(state);
        // All values start valid, then one is spoiled, so the refusal can only come from it.
        for (int row = 0; row < IntrusionController::kAddressRows; ++row)
            intrusion.editAddress(row, QStringLiteral("3/3/%1").arg(row));
        intrusion.editArming(QStringLiteral("100"));
        intrusion.editDisarming(QStringLiteral("200"));
        intrusion.setRepeatNotification(true);
        // 1/8/0 is refused for a middle part above 7; empty or "-" times are refused at ok even
        // though limitedTime keeps them.
        if (b.row < 4)
            intrusion.editAddress(b.row, QString::fromUtf8(b.text));
        else if (b.row == 4)
            intrusion.editArming(QString::fromUtf8(b.text));
        else
            intrusion.editDisarming(QString::fromUtf8(b.text));
        const RuleOutcome outcome = intrusion.ok();
        EXPECT_TRUE(outcome.refused) << b.control << " " << b.text;
        EXPECT_EQ(outcome.control(), QString::fromLatin1(b.control));
        EXPECT_EQ(state.intrusionSettings, before) << b.control;
        EXPECT_FALSE(state.isModified());
    }
}

TEST_F(AddressWindows, IntrusionWritesOnlyOnOkAndForgetsWhatWasNotConfirmed)
{
    IntrusionController intrusion(state);
    // Defaults before any edit: arming 30, disarming 20, addresses 0/0/0.
    EXPECT_EQ(intrusion.armingText(), QStringLiteral("30"));
    EXPECT_EQ(intrusion.disarmingText(), QStringLiteral("20"));
    EXPECT_EQ(intrusion.addressText(0), QStringLiteral("0/0/0"));

    // An OK that changes nothing marks nothing.
    EXPECT_FALSE(intrusion.ok().changed);
    EXPECT_FALSE(state.isModified());

    // Closed without OK: the next showing shows the stored values.
    intrusion.editAddress(2, QStringLiteral("4/4/4"));
    intrusion.editArming(QStringLiteral("2000"));
    // show drops what was typed but not confirmed.
    intrusion.show();
    EXPECT_EQ(intrusion.addressText(2), QStringLiteral("0/0/0"));
    EXPECT_EQ(intrusion.armingText(), QStringLiteral("30"));

    intrusion.editAddress(0, QStringLiteral("1/1/1"));
    intrusion.editAddress(1, QStringLiteral(""));
    intrusion.editAddress(2, QStringLiteral("31/7/255"));
    intrusion.editAddress(3, QStringLiteral("0/0/0"));
    EXPECT_EQ(intrusion.editArming(QStringLiteral("2000")), QStringLiteral("1800"));
    EXPECT_EQ(intrusion.editDisarming(QStringLiteral("-5")), QStringLiteral("0"));
    intrusion.setRepeatNotification(true);
    EXPECT_TRUE(intrusion.ok().changed);
    // 1/1/1 gives 2305, empty and 0/0/0 give 0, 31/7/255 gives 65535; arming is clamped to 1800
    // and disarming to 0.
    const ProjectState::IntrusionSettings expected{2305, 0, 65535, 0, 1800, 0, true};
    EXPECT_EQ(state.intrusionSettings, expected);
    EXPECT_TRUE(state.isModified());
    intrusion.show();
    EXPECT_EQ(intrusion.addressText(2), QStringLiteral("31/7/255"));
    EXPECT_EQ(intrusion.disarmingText(), QStringLiteral("0"));
}

// ---------------------------------------------------------------- bus filter

TEST_F(AddressWindows, TheBusFilterAddsAddressTextsAsTyped)
{
    const struct {
        const char* text;
        bool added;
    } cases[] = {
        {"", false},     {"0/0/0", false}, {"1/2/3", true}, {"31/7/255", true},
        {"1/2", true},   {"1", true},      {"1/2/", false}, {"1//3", false},
    };
    for (const auto& c : cases) {
        ProjectState s;
        BusFilterController filter(s);
        filter.editAddress(QString::fromUtf8(c.text));
        const RuleOutcome outcome = filter.add();
        EXPECT_EQ(outcome.refused, !c.added) << c.text;
        EXPECT_EQ(s.busFilterLines, c.added ? QStringList{QString::fromUtf8(c.text)} : QStringList()) << c.text;
        EXPECT_EQ(s.isModified(), c.added) << c.text;
        if (!c.added) {
            EXPECT_EQ(outcome.control(), QLatin1String(BusFilterWindowNames::kAddressEdit));
        }
    }

    // The same address twice: two lines; the text stays for the next add.
    BusFilterController filter(state);
    filter.editAddress(QStringLiteral("1/2"));
    filter.add();
    filter.add();
    EXPECT_EQ(state.busFilterLines, (QStringList{QStringLiteral("1/2"), QStringLiteral("1/2")}));
    EXPECT_EQ(filter.addressText(), QStringLiteral("1/2"));
    EXPECT_EQ(filter.memoText(), QStringLiteral("1/2\n1/2"));
}

TEST_F(AddressWindows, HandTypedFilterLinesAreCheckedWhenTheWindowCloses)
{
    state.busFilterLines = {QStringLiteral("1/1/1")};
    BusFilterController filter(state);
    EXPECT_EQ(filter.memoText(), QStringLiteral("1/1/1"));

    // Untouched: closing stores nothing and marks nothing.
    EXPECT_FALSE(filter.close().changed);
    EXPECT_FALSE(state.isModified());

    // Empty lines go; a line that is not an address is named and nothing is stored.
    filter.editMemo(QStringLiteral("1/1/1\n\n2/2\n1//2\n"));
    RuleOutcome outcome = filter.close();
    EXPECT_TRUE(outcome.refused);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("1//2"))) << outcome.message.toStdString();
    EXPECT_EQ(outcome.control(), QLatin1String(BusFilterWindowNames::kLines));
    EXPECT_EQ(state.busFilterLines, QStringList{QStringLiteral("1/1/1")});

    // Put back: the memo shows the stored lines again.
    filter.putBackStored();
    EXPECT_EQ(filter.memoText(), QStringLiteral("1/1/1"));

    // A "\r\n" ending and an all-space line are accepted, the blank line dropped.
    filter.editMemo(QStringLiteral("1/1/1\n\n2/2\r\n  \n3/3/3"));
    outcome = filter.close();
    EXPECT_FALSE(outcome.refused);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(state.busFilterLines,
              (QStringList{QStringLiteral("1/1/1"), QStringLiteral("2/2"), QStringLiteral("3/3/3")}));
    EXPECT_TRUE(state.isModified());

    // An add keeps the hand edits in the memo and stores its own line at once.
    filter.editMemo(QStringLiteral("1/1/1\n5/5/5"));
    filter.editAddress(QStringLiteral("6/6/6"));
    filter.add();
    EXPECT_EQ(filter.memoText(), QStringLiteral("1/1/1\n5/5/5\n6/6/6"));
    EXPECT_EQ(state.busFilterLines.last(), QStringLiteral("6/6/6"));
    filter.close();
    EXPECT_EQ(state.busFilterLines, (QStringList{QStringLiteral("1/1/1"), QStringLiteral("5/5/5"),
                                                 QStringLiteral("6/6/6")}));
    // Reopening resets the address, keeps the lines.
    filter.show();
    EXPECT_EQ(filter.addressText(), QStringLiteral("0/0/0"));
    EXPECT_EQ(filter.memoText(), QStringLiteral("1/1/1\n5/5/5\n6/6/6"));
}

}  // namespace
