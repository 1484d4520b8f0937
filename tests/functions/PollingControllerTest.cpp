// The polling setting's rules: the check of the minutes and what is stored.
#include "functions/PollingController.h"

#include "core/ProjectState.h"

#include <gtest/gtest.h>

namespace {

using Check = PollingController::Check;

// check() judges the text alone. setMinutes stores valid and marked text exactly as typed, and
// replaces zero or negative values with 1.
TEST(PollingController, MinutesAreADecimalWholeNumberAboveZero)
{
    struct Case {
        const char* text;
        Check check;
        const char* stored;
    } cases[] = {
        {"1", Check::Valid, "1"},         {"15", Check::Valid, "15"},
        {"+7", Check::Valid, "+7"},       {"0", Check::ResetToOne, "1"},
        {"-3", Check::ResetToOne, "1"},   {"5a", Check::Marked, "5a"},
        {"", Check::Marked, ""},          {"$1F", Check::Marked, "$1F"},
        {"1.5", Check::Marked, "1.5"},    {"99999999", Check::Marked, "99999999"},  // beyond 32-bit seconds
    };
    for (const Case& c : cases) {
        ProjectState state;
        PollingController polling(state);
        EXPECT_EQ(PollingController::check(c.text), c.check) << c.text;
        EXPECT_EQ(polling.setMinutes(c.text), c.check) << c.text;
        EXPECT_EQ(state.pollingMinutes, QString::fromUtf8(c.stored)) << c.text;
        // The project counts as modified exactly when the stored text differs from 1, the value a
        // new state starts with.
        EXPECT_EQ(state.isModified(), QString::fromUtf8(c.stored) != QStringLiteral("1")) << c.text;
    }
}

TEST(PollingController, OnlyAChangeMarksTheProjectModified)
{
    ProjectState state;
    PollingController polling(state);
    // Initial polling starts on and the minutes start at 1, so repeating these values marks
    // nothing; only switching polling off does.
    polling.setInitialPolling(true);
    polling.setMinutes("1");
    EXPECT_FALSE(state.isModified());
    polling.setInitialPolling(false);
    EXPECT_TRUE(state.isModified());
    EXPECT_FALSE(state.initialPolling);
}

}  // namespace
