// Commands that change the object list, the order or the plan store the
// property panel's pending edits first, and stop with nothing changed when the
// panel refuses them.
#include "PlanEditorFixture.h"

#include <functional>

namespace planeditor_test {
namespace {

// Replaces the pending-edits hook with one that logs "pending" and returns accept; placement and
// the navigator get the same hooks, so every command below asks this one hook.
class PendingEditsHook : public PlanEditorTest {
protected:
    void SetUp() override
    {
        PlanEditorTest::SetUp();
        EditorHooks hooks = log.hooks();
        // Captures this, so a change to accept in the loop changes the hook's answer for the next
        // command.
        hooks.commitPendingPropertyEdits = [this] {
            log.calls.push_back("pending");
            return accept;
        };
        placement.setHooks(hooks);
        navigator.setHooks(hooks);
        showPlanWithBackground();
        addObject(100, 100, 0, QStringLiteral("edited"));
        addObject(300, 100, 0, QStringLiteral("other"));
    }

    PaletteIcon icon()
    {
        PaletteIcon palette;
        palette.tag = 14;
        palette.componentName = QStringLiteral("camera");
        palette.glyph = testGlyph();
        return palette;
    }

    QStringList labels() const
    {
        QStringList list;
        for (const auto& object : state.objects)
            list << object->objectLabel;
        return list;
    }

    bool accept = true;
};

TEST_F(PendingEditsHook, IsAskedFirstAndARefusalChangesNothing)
{
    // Each command takes the palette icon by reference, because placeObject takes a PaletteIcon
    // that it can change.
    const struct {
        const char* name;
        std::function<EditOutcome(PaletteIcon&)> run;
    } commands[] = {
        {"bring to front", [this](PaletteIcon&) { return placement.bringToFront(); }},
        {"delete", [this](PaletteIcon&) { return placement.deleteSelected(); }},
        {"place", [this](PaletteIcon& p) { return placement.placeObject(p); }},
        {"next plan", [this](PaletteIcon&) { return navigator.nextPlan(); }},
        {"previous plan",
         [this](PaletteIcon&) {
             // Set inside the command, after the loop has reset the plan to 0, so that there is a
             // plan to go back from; the expected plan for this command is 1.
             editor.currentPlan = 1;
             return navigator.previousPlan();
         }},
    };
    for (const auto& c : commands) {
        // Each command runs once with the panel accepting its edits and once refusing them.
        for (const bool accepted : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (accepted ? ", accepted" : ", refused"));
            accept = accepted;
            editor.currentPlan = 0;
            // The edited object and the selected object differ on purpose, so a refusal can be
            // seen moving the selection back to the object whose edits were refused.
            editor.editedObjectIndex = 0;  // the panel's edits belong to "edited"
            state.selectedObject = 1;      // while "other" was right-clicked
            log.calls.clear();
            const QStringList before = labels();
            const int plan = c.name == std::string("previous plan") ? 1 : 0;

            PaletteIcon palette = icon();
            const EditOutcome outcome = c.run(palette);

            ASSERT_FALSE(log.calls.empty());
            EXPECT_EQ(log.calls.front(), "pending") << "asked before anything else";
            // Accepted rounds may add, delete or reorder objects, so the two objects are rebuilt
            // before the next round.
            if (accepted) {
                EXPECT_FALSE(outcome.answer.refused);
                // Put the list back for the next round.
                state.objects.clear();
                addObject(100, 100, 0, QStringLiteral("edited"));
                addObject(300, 100, 0, QStringLiteral("other"));
                continue;
            }
            EXPECT_TRUE(outcome.answer.refused);
            EXPECT_EQ(labels(), before) << "nothing added, deleted or reordered";
            EXPECT_EQ(editor.currentPlan, plan) << "the plan stays";
            // After a refusal the hook is asked exactly once, and no commit follows it.
            EXPECT_EQ(log.count("pending"), 1);
            EXPECT_EQ(log.count("commit"), 0) << "the panel keeps the refused texts";
            // Plan changes leave the selection alone, so only the object commands are checked for
            // the selection moving back.
            if (c.name != std::string("next plan") && c.name != std::string("previous plan")) {
                EXPECT_EQ(state.selectedObject, 0) << "the selection returns to the object to correct";
            }
        }
    }
}

}  // namespace
}  // namespace planeditor_test
