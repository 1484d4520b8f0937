// Every edit of the plan editor that changes the project marks it modified, so
// closing never loses it without a question; selecting and navigating do not.
#include "PlanEditorFixture.h"

#include "editor/ImportedIconList.h"
#include "editor/PlanBackgroundLoader.h"

#include <functional>

using namespace planeditor_test;

namespace {

// SetUp shows plan 0, adds two objects and one imported pair, selects object 0 and then clears the
// flag, so each test starts from an unmodified project.
class PlacementModifiedFlagTest : public PlanEditorTest {
protected:
    void SetUp() override
    {
        PlanEditorTest::SetUp();
        showPlanWithBackground();
        addObject(100, 100);
        addObject(300, 100);
        // icons and loader are members, so they already exist when SetUp runs.
        icons.importPair(writePicture(QStringLiteral("off.bmp"), 40, 40, kBackgroundRgb, "BMP"),
                         writePicture(QStringLiteral("on.bmp"), 40, 40, kBackgroundRgb, "BMP"));
        state.selectedObject = 0;
        state.clearModified();
    }

    ImportedIconList icons{state};
    PlanBackgroundLoader loader{state, editor, renderer};
};

TEST_F(PlacementModifiedFlagTest, EditsMarkTheProject)
{
    // The edits run in this order on the state the earlier ones leave. The pair removals need the
    // pair imported just before them, and the selection is reset after each edit.
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"place a stock icon", [&] { PaletteIcon icon; icon.tag = 0; icon.componentName = "lighton"; placement.placeObject(icon); }},
        {"drag and release", [&] { placement.mousePress(Qt::LeftButton, {110, 110}); placement.mouseMove({400, 300}); placement.mouseRelease(Qt::LeftButton, {400, 300}); }},
        {"delete", [&] { placement.deleteSelected(); }},
        {"bring to front", [&] { placement.bringToFront(); }},
        {"change icon", [&] { placement.applyChosenIcon(1, dir.filePath(QStringLiteral("on.bmp"))); }},
        {"close the icon chooser", [&] { placement.iconChooserClosed(); }},
        {"delete the plan", [&] { navigator.deleteCurrentPlan(); }},
        {"load a background", [&] { loader.loadBackground(writePicture(QStringLiteral("new.png"), 50, 50)); }},
        {"import a pair", [&] { icons.importPair(dir.filePath(QStringLiteral("off.bmp")), dir.filePath(QStringLiteral("on.bmp"))); }},
        {"remove a pair", [&] { icons.removePair(0); }},
        {"remove every imported icon", [&] { icons.removeAll(); }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        // Clearing the flag before each edit ties each mark to that one edit.
        state.clearModified();
        edit();
        EXPECT_TRUE(state.isModified());
        // Put the selection back for the next edit.
        state.selectedObject = state.objects.empty() ? -1 : 0;
    }
}

TEST_F(PlacementModifiedFlagTest, SelectingNavigatingAndGridDoNotMarkTheProject)
{
    // A right click on the second object, at 300,100 and 40 x 40, and a left click on empty canvas
    // change only the selection.
    placement.mousePress(Qt::RightButton, {310, 110});
    placement.mouseRelease(Qt::RightButton, {310, 110});
    placement.mousePress(Qt::LeftButton, {600, 400});
    placement.mouseRelease(Qt::LeftButton, {600, 400});
    // Switching plans and changing grid settings are expected to leave the project unmarked.
    navigator.nextPlan();
    navigator.previousPlan();
    navigator.showPlan(4);
    navigator.setGridEnabled(true);
    navigator.setGridSize(20);
    EXPECT_FALSE(state.isModified());
}

}  // namespace
