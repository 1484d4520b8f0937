#include "core/ProjectState.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ProjectState, FreshStateIsReadyForEditing)
{
    auto state = std::make_unique<ProjectState>();
    EXPECT_TRUE(std::all_of(state->macroTable.begin(), state->macroTable.end(), [](auto b) { return b == 0xFF; }));
    EXPECT_TRUE(std::all_of(state->timingTable.begin(), state->timingTable.end(), [](auto b) { return b == 0xFF; }));
    for (int r = 0; r < ProjectState::kLogicGateRecords; ++r) {
        const auto* rec = &state->logicGateTable[r * ProjectState::kLogicGateRecordSize];
        EXPECT_EQ(rec[0], 0);
        EXPECT_EQ(rec[1], 1);
        EXPECT_TRUE(std::all_of(rec + 2, rec + ProjectState::kLogicGateRecordSize, [](auto b) { return b == 0; }));
    }
    EXPECT_EQ(state->gridSize, 10);
    EXPECT_EQ(state->planImagePaths.size(), 100u);
    EXPECT_EQ(state->planNames.size(), 100u);
    EXPECT_EQ(state->selectedObject, -1);
    EXPECT_EQ(state->themes.size(), 3u);
    EXPECT_EQ(state->deviceIp, "192.168.1.6");
    EXPECT_EQ(state->projectFormatVersion, "v1.3.3");
    EXPECT_TRUE(state->invariantsHold());
}
