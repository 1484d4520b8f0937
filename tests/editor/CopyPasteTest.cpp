// Copy and paste of plan objects: the clone is complete for every kind, lands
// at the popup's point on the current plan, and pending panel edits are
// stored before the selection moves to it.
#include "PlanEditorFixture.h"
#include "editor/CopyPasteController.h"
#include "objectconfig/PropertyPanelTestObjects.h"

using namespace planeditor_test;
using panel_test::configuredObject;
using panel_test::describe;

namespace {

// showPlanWithBackground(800, 480, 5) makes plan 5 current, and CloneOfEveryKind expects each
// clone to land on plan 5.
class CopyPasteTest : public PlanEditorTest {
protected:
    void SetUp() override
    {
        PlanEditorTest::SetUp();
        showPlanWithBackground(800, 480, 5);
    }

    // Puts a configured object of `kind` into the list on plan 3 and selects it.
    int addConfigured(int kind)
    {
        state.objects.push_back(configuredObject(kind));
        // The new object is last in the list, so its index is size - 1, and copy() later reads
        // this selection.
        state.selectedObject = int(state.objects.size()) - 1;
        return state.selectedObject;
    }

    // The description of an object with its position and plan set to those given.
    static QString describeAt(const PlanObject& object, int left, int top, int plan)
    {
        // Edits a clone, so the source keeps its own position and plan while its description is
        // compared.
        auto copy = object.clone();
        copy->Left = left;
        copy->Top = top;
        copy->planIndex = plan;
        return describe(*copy);
    }

    // Shares the fixture's state, editor and renderer, so whatever the controller changes is what
    // the assertions read. The hooks come from the log, which lets later checks count calls such
    // as "show".
    CopyPasteController copyPaste{state, editor, renderer, log.hooks()};
};

// Every panel kind plus KindNone is copied and pasted at (210, 130). Each clone must describe the
// same as its source moved to that point on plan 5, become the selection and mark the project
// modified.
TEST_F(CopyPasteTest, CloneOfEveryKindEqualsItsSourceButForPositionAndPlan)
{
    std::vector<int> kinds = panel_test::panelKinds();
    kinds.push_back(KindNone);
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        const int source = addConfigured(kind);
        copyPaste.copy();
        editor.contextMenuPoint = QPoint(210, 130);
        const EditOutcome outcome = copyPaste.paste();
        ASSERT_FALSE(outcome.answer.refused);
        const int clone = int(state.objects.size()) - 1;
        EXPECT_EQ(describe(*state.objects[clone]), describeAt(*state.objects[source], 210, 130, 5));
        EXPECT_EQ(state.objects[clone]->objectTypeCode, kind);  // a chart stays a chart
        EXPECT_EQ(state.selectedObject, clone);
        EXPECT_TRUE(state.isModified());
        // Cleared so that the next kind's isModified check sees only its own paste.
        state.clearModified();
    }
}

// Changing the clone's lists, arrays, buttons and panel elements must leave the source's
// description unchanged, so none of these may be shared between the two objects.
TEST_F(CopyPasteTest, ListsAndElementsOfTheCloneAreItsOwn)
{
    const int thermostat = addConfigured(KindThermostat);
    copyPaste.copy();
    copyPaste.paste();
    auto& source = static_cast<ThermostatObject&>(*state.objects[thermostat]);
    auto& clone = static_cast<ThermostatObject&>(*state.objects.back());
    const QString before = describe(source);
    clone.DN.push_back(999);
    clone.DAAmbiente[0] = 1;
    clone.Buttons[2].Label = QStringLiteral("otro");
    clone.Buttons_Interno[0].DA = 77;
    EXPECT_EQ(describe(source), before);

    const int panel = addConfigured(KindCustomPanel);
    copyPaste.copy();
    copyPaste.paste();
    auto& panelSource = static_cast<CustomPanelObject&>(*state.objects[panel]);
    auto& panelClone = static_cast<CustomPanelObject&>(*state.objects.back());
    ASSERT_EQ(panelClone.Elements.size(), 1u);
    // Elements are owned pointers, so equal addresses would mean both panels hold and edit one
    // element.
    EXPECT_NE(panelClone.Elements[0].get(), panelSource.Elements[0].get());
    panelClone.Elements[0]->objectLabel = QStringLiteral("cambiada");
    EXPECT_EQ(panelSource.Elements[0]->objectLabel, QStringLiteral("etiqueta"));
}

// The copy source survives a paste, so a second popup point gives a second clone. The last clone
// becomes the selection and is drawn on the canvas.
TEST_F(CopyPasteTest, PastingTwiceGivesTwoClonesAtTheTwoPoints)
{
    const int source = addObject(100, 100, 5, QStringLiteral("Luz"));
    state.selectedObject = source;
    copyPaste.copy();
    editor.contextMenuPoint = QPoint(300, 50);
    copyPaste.paste();
    editor.contextMenuPoint = QPoint(400, 60);
    copyPaste.paste();
    ASSERT_EQ(state.objects.size(), 3u);
    EXPECT_EQ(QPoint(state.objects[1]->Left, state.objects[1]->Top), QPoint(300, 50));
    EXPECT_EQ(QPoint(state.objects[2]->Left, state.objects[2]->Top), QPoint(400, 60));
    EXPECT_EQ(state.objects[2]->objectLabel, QStringLiteral("Luz"));
    EXPECT_EQ(state.selectedObject, 2);
    EXPECT_EQ(editor.copySource, source);  // still remembered
    // The clone is drawn at its point.
    EXPECT_EQ(canvasAt(420, 80), kGlyphInkRgb);
}

TEST_F(CopyPasteTest, NothingToPasteChangesNothing)
{
    struct Case {
        const char* name;
        int copySource;
        int lumiq;
    };
    // Three refusals: nothing copied (-1), an index beyond the only object, and a Lumiq project.
    // None of them adds an object or marks the project modified.
    const Case cases[] = {{"nothing copied", -1, 0}, {"index past the end", 7, 0}, {"Lumiq project", 0, 1}};
    addObject(10, 10, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.copySource = c.copySource;
        state.lumiqProject = c.lumiq;
        EXPECT_TRUE(copyPaste.paste().answer.refused);
        EXPECT_EQ(state.objects.size(), 1u);
        EXPECT_FALSE(state.isModified());
    }
}

// Both forgetCopySource and a copy made with nothing selected leave nothing to paste.
TEST_F(CopyPasteTest, CopyWithNothingSelectedAndDismissForgetTheSource)
{
    addObject(10, 10, 5);
    state.selectedObject = 0;
    copyPaste.copy();
    EXPECT_TRUE(copyPaste.canPaste());
    copyPaste.forgetCopySource();
    EXPECT_FALSE(copyPaste.canPaste());
    copyPaste.copy();
    state.selectedObject = -1;
    copyPaste.copy();
    EXPECT_FALSE(copyPaste.canPaste());
}

// Object 1's pending panel edits are stored before the paste. When the store refuses, the paste is
// refused, the selection returns to object 1 and nothing is added.
TEST_F(CopyPasteTest, PendingEditsAreStoredFirstAndARefusalStopsThePaste)
{
    addObject(10, 10, 5);
    addObject(60, 10, 5);
    state.selectedObject = 0;
    copyPaste.copy();
    editor.editedObjectIndex = 1;  // the panel holds typed edits of object 1
    state.selectedObject = 1;

    bool accept = false;
    int stores = 0;
    EditorHooks hooks = log.hooks();
    // Counts the calls and answers with `accept`, showing that each paste stores exactly once.
    hooks.commitPendingPropertyEdits = [&] {
        ++stores;
        return accept;
    };
    copyPaste.setHooks(hooks);
    EXPECT_TRUE(copyPaste.paste().answer.refused);
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(state.objects.size(), 2u);
    EXPECT_EQ(state.selectedObject, 1);  // back on the object whose field is wrong
    EXPECT_FALSE(state.isModified());

    // Once the store accepts, the paste goes on and the panel no longer edits any object (-1).
    accept = true;
    EXPECT_FALSE(copyPaste.paste().answer.refused);
    EXPECT_EQ(stores, 2);
    EXPECT_EQ(state.objects.size(), 3u);
    EXPECT_EQ(editor.editedObjectIndex, -1);
    EXPECT_GE(log.count("show"), 1);
}

}  // namespace
