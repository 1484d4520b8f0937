// Rooms mode: the room tree stands for the current room's objects in list
// order; Subir, copy and move act on the selected object, store the panel's
// pending edits first and stop when the panel refuses them.
#include "PlanEditorFixture.h"

#include <QFile>
#include <functional>

#include "editor/PlanBackgroundLoader.h"
#include "editor/RoomsController.h"
#include "i18n/Translation.h"
#include "objectconfig/PropertyPanelTestObjects.h"

using namespace planeditor_test;
using panel_test::configuredObject;
using panel_test::describe;

namespace {

// Fixture for RoomsController: the controller shares the fixture's state, editor and renderer
// through a background loader, and the panel's pending-edit hook is replaced by one that each test
// steers through accept.
class RoomsControllerTest : public PlanEditorTest {
protected:
    void SetUp() override
    {
        PlanEditorTest::SetUp();
        // Both flags are needed for the room tree to show; TreeIsHiddenOutsideRoomsMode clears
        // each in turn and the tree hides.
        state.yatuProject = true;
        state.roomsMode = true;
        // Starts from the logging hooks so every other hook call is still recorded in log; only
        // the commit of pending edits is overridden.
        EditorHooks hooks = log.hooks();
        // Logs "pending" before answering, so a test can check it ran first, and returns accept,
        // which a test sets to false to make every command stop before touching anything.
        hooks.commitPendingPropertyEdits = [this] {
            log.calls.push_back("pending");
            return accept;
        };
        rooms.setHooks(hooks);
        // Room 4 is the current room, the one buildRoomAt2_5_9 fills.
        editor.currentPlan = 4;
    }

    // Room 4's objects at list indexes 2, 5 and 9; other rooms fill the gaps.
    void buildRoomAt2_5_9()
    {
        // Eleven objects at x = 0, 10, ..., 100 labelled o0 to o10; only 2, 5 and 9 go to room 4,
        // the rest to room 1, so room 4's neighbours in the list are never next to each other.
        for (int i = 0; i < 11; ++i) {
            const bool inRoom = i == 2 || i == 5 || i == 9;
            addObject(10 * i, 0, inRoom ? 4 : 1, QStringLiteral("o%1").arg(i));
        }
    }

    // Gives the whole list order across every room, so a test can check that a reorder touched
    // only the indexes it expects.
    QStringList labels() const
    {
        QStringList list;
        for (const auto& object : state.objects)
            list << object->objectLabel;
        return list;
    }

    bool accept = true;
    // Declared before rooms so it is already built when rooms is built from it; members are
    // constructed in declaration order.
    PlanBackgroundLoader loader{state, editor, renderer};
    RoomsController rooms{state, editor, renderer, loader};
};

TEST_F(RoomsControllerTest, TreeListsTheRoomInListOrderAndNodesLeadToTheirObjects)
{
    buildRoomAt2_5_9();
    // Node text is "label - type name"; giving object 5 KindBlind turns its node into "Persiana"
    // while the others stay "No tipo".
    state.objects[5]->objectTypeCode = KindBlind;
    const RoomTreeModel tree = rooms.roomTree();
    EXPECT_TRUE(tree.visible);
    EXPECT_EQ(tree.nodes, QStringList({"o2 - No tipo", "o5 - Persiana", "o9 - No tipo"}));
    EXPECT_EQ(rooms.objectOfNode(0), 2);
    EXPECT_EQ(rooms.objectOfNode(2), 9);
    // A node past the end, or an object of another room (3 is in room 1), maps to -1.
    EXPECT_EQ(rooms.objectOfNode(3), -1);
    EXPECT_EQ(rooms.nodeOfObject(5), 1);
    EXPECT_EQ(rooms.nodeOfObject(3), -1);

    // A press on a node selects that node's own object, even one lying under another.
    state.objects[9]->Left = state.objects[5]->Left;
    // Object 9 now lies on object 5's position, yet node 1 still selects 5: the node maps to a
    // list index, not to a point on the plan.
    ASSERT_FALSE(rooms.selectNode(1).answer.refused);
    EXPECT_EQ(state.selectedObject, 5);
}

TEST_F(RoomsControllerTest, TreeIsHiddenOutsideRoomsMode)
{
    addObject(0, 0, 4);
    // Case 0 is not a yatu project, case 1 is not in rooms mode, case 2 has both but is also a
    // lumiq project; each hides the tree with no nodes.
    for (auto kind : {0, 1, 2}) {
        state.yatuProject = kind != 0;
        state.roomsMode = kind != 1;
        state.lumiqProject = kind == 2 ? 1 : 0;
        const RoomTreeModel tree = rooms.roomTree();
        EXPECT_FALSE(tree.visible) << kind;
        EXPECT_TRUE(tree.nodes.isEmpty());
    }
}

TEST_F(RoomsControllerTest, SubirSwapsWithTheRoomsPreviousObjectOnly)
{
    buildRoomAt2_5_9();
    const QStringList before = labels();
    state.selectedObject = 9;
    const EditOutcome outcome = rooms.upNodeRoom();
    ASSERT_FALSE(outcome.answer.refused);
    QStringList expected = before;
    expected.swapItemsAt(5, 9);
    EXPECT_EQ(labels(), expected);
    EXPECT_EQ(state.selectedObject, 5);
    EXPECT_EQ(rooms.roomTree().nodes, QStringList({"o2 - No tipo", "o9 - No tipo", "o5 - No tipo"}));
    EXPECT_TRUE(state.isModified());
    // The pending panel edits are stored before anything else is done.
    EXPECT_EQ(log.calls.front(), "pending");
    EXPECT_EQ(log.count("tree"), 1);
}

TEST_F(RoomsControllerTest, SubirOnTheFirstNodeOrWithoutSelectionChangesNothing)
{
    buildRoomAt2_5_9();
    const QStringList before = labels();
    // 2 is the room's first object, -1 is no selection and 3 belongs to room 1; each is refused
    // with the list and the selection left as they were.
    for (int selected : {2, -1, 3 /* another room */}) {
        state.selectedObject = selected;
        EXPECT_TRUE(rooms.upNodeRoom().answer.refused) << selected;
        EXPECT_EQ(labels(), before);
        EXPECT_EQ(state.selectedObject, selected);
    }
    EXPECT_FALSE(state.isModified());
}

TEST_F(RoomsControllerTest, NamedRoomsKeepTheirRoomIndexes)
{
    state.planNames[0] = QStringLiteral("Cocina");
    state.planNames[2] = QStringLiteral("Baño");
    state.planNames[3] = QStringLiteral("Baño");
    const std::vector<RoomEntry> entries = rooms.namedRooms();
    const std::vector<RoomEntry> expected = {{"Cocina", 0}, {"Baño", 2}, {"Baño", 3}};
    EXPECT_EQ(entries, expected);
    editor.currentPlan = 3;
    // currentRoomEntry gives the position in entries of the current plan's room, matched by room
    // index, so plan 3 finds entry 2; unnamed plan 1 gives -1.
    EXPECT_EQ(rooms.currentRoomEntry(entries), 2);  // the second Baño, not the first
    editor.currentPlan = 1;
    EXPECT_EQ(rooms.currentRoomEntry(entries), -1);
}

TEST_F(RoomsControllerTest, CopyOfEveryKindIsCompleteAppendedAndIndependent)
{
    // Every panel kind plus KindNone; each round appends a configured source in room 4 and its
    // copy into room 2.
    std::vector<int> kinds = panel_test::panelKinds();
    kinds.push_back(KindNone);
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        auto object = configuredObject(kind);
        object->planIndex = 4;
        state.objects.push_back(std::move(object));
        const int source = int(state.objects.size()) - 1;
        state.selectedObject = source;
        // Cleared so isModified below can only come from the copy.
        state.clearModified();

        ASSERT_FALSE(rooms.copyNode(2).answer.refused);
        ASSERT_EQ(int(state.objects.size()), source + 2);
        // The copy must match a clone of the source in every described field except its room.
        auto expected = state.objects[source]->clone();
        expected->planIndex = 2;
        EXPECT_EQ(describe(*state.objects.back()), describe(*expected));
        EXPECT_EQ(state.objects.back()->objectTypeCode, kind);
        EXPECT_EQ(state.selectedObject, source);
        EXPECT_EQ(state.objects[source]->planIndex, 4);
        EXPECT_TRUE(state.isModified());
        // Room 2 is made current only to check the copy is its last node, then room 4 is restored
        // for the next round.
        editor.currentPlan = 2;
        EXPECT_EQ(rooms.objectOfNode(int(rooms.roomObjects().size()) - 1), source + 1);  // listed last
        editor.currentPlan = 4;
    }
    // The thermostat's lists are its own.
    const auto kindIt = std::find(kinds.begin(), kinds.end(), int(KindThermostat));
    // Each kind added its source then its copy, so kind i's source is at 2 * i and its copy at 2 *
    // i + 1; the third kind, for example, has its source at 4 and copy at 5.
    const int source = int(kindIt - kinds.begin()) * 2;
    auto& original = static_cast<ThermostatObject&>(*state.objects[source]);
    auto& copy = static_cast<ThermostatObject&>(*state.objects[source + 1]);
    const QString before = describe(original);
    // Changing the copy's DN list and a button label leaves the original's description unchanged,
    // so the copy holds its own containers.
    copy.DN.push_back(999);
    copy.Buttons[1].Label = QStringLiteral("otro");
    EXPECT_EQ(describe(original), before);
}

TEST_F(RoomsControllerTest, MoveIntoTheCurrentRoomOrAnother)
{
    buildRoomAt2_5_9();
    const QStringList before = labels();
    state.selectedObject = 5;
    // Moving into the current room changes no data and keeps the selection, so the project is not
    // marked; only the panel is committed.
    ASSERT_FALSE(rooms.moveNode(4).answer.refused);
    EXPECT_EQ(state.objects[5]->planIndex, 4);
    EXPECT_EQ(state.selectedObject, 5);
    EXPECT_FALSE(state.isModified());
    EXPECT_EQ(log.count("commit"), 1);  // the panel is cleared

    // Moving to room 7 keeps the object's list place but takes it out of room 4, so the selection
    // is dropped and o5 leaves the tree.
    ASSERT_FALSE(rooms.moveNode(7).answer.refused);
    EXPECT_EQ(labels(), before);  // its place in the list is kept
    EXPECT_EQ(state.objects[5]->planIndex, 7);
    EXPECT_EQ(state.selectedObject, -1);
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(rooms.roomTree().nodes, QStringList({"o2 - No tipo", "o9 - No tipo"}));
    EXPECT_TRUE(rooms.moveNode(7).answer.refused);  // nothing selected any more
}

TEST_F(RoomsControllerTest, RefusedCommitStopsSubirCopyAndMove)
{
    buildRoomAt2_5_9();
    // With the panel refusing, each of the four commands must stop before changing anything and
    // before any commit.
    accept = false;
    // Object 9 is both the one being edited and, below, the selected one each command acts on.
    editor.editedObjectIndex = 9;
    const QStringList before = labels();
    const std::vector<std::function<EditOutcome()>> commands = {
        [this] { return rooms.upNodeRoom(); },
        [this] { return rooms.copyNode(1); },
        [this] { return rooms.moveNode(1); },
        [this] { return rooms.prepareCopyMove(); },
    };
    for (const auto& command : commands) {
        // Reset each round so a command that changed the selection would show up in the next
        // check.
        state.selectedObject = 9;
        const EditOutcome outcome = command();
        EXPECT_TRUE(outcome.answer.refused);
        EXPECT_TRUE(outcome.answer.message.isEmpty());  // the panel has said what is wrong
        EXPECT_EQ(labels(), before);
        EXPECT_EQ(state.objects[9]->planIndex, 4);
        EXPECT_EQ(state.selectedObject, 9);
    }
    EXPECT_FALSE(state.isModified());
    EXPECT_EQ(log.count("commit"), 0);
}

TEST_F(RoomsControllerTest, CopyMoveWithoutNamedRoomsSaysSo)
{
    // prepareCopyMove refuses with a message while no room is named, passes once room 9 has a
    // name, and refuses silently with nothing selected.
    addObject(0, 0, 4);
    state.selectedObject = 0;
    EditOutcome outcome = rooms.prepareCopyMove();
    EXPECT_TRUE(outcome.answer.refused);
    EXPECT_FALSE(outcome.answer.message.isEmpty());
    state.planNames[9] = QStringLiteral("Garaje");
    outcome = rooms.prepareCopyMove();
    EXPECT_FALSE(outcome.answer.refused);
    state.selectedObject = -1;
    outcome = rooms.prepareCopyMove();
    EXPECT_TRUE(outcome.answer.refused);
    EXPECT_TRUE(outcome.answer.message.isEmpty());
}

TEST_F(RoomsControllerTest, RoomNameIsStoredAsTypedAndMarksTheProject)
{
    // The name is stored in planNames under the current plan exactly as typed, non-ASCII included;
    // storing the same name again marks nothing.
    rooms.setRoomName(QStringLiteral("Salón ñ €"));
    EXPECT_EQ(state.planNames[4], QStringLiteral("Salón ñ €"));
    EXPECT_EQ(rooms.roomName(), QStringLiteral("Salón ñ €"));
    EXPECT_TRUE(state.isModified());
    state.clearModified();
    rooms.setRoomName(QStringLiteral("Salón ñ €"));
    EXPECT_FALSE(state.isModified());
}

TEST_F(RoomsControllerTest, PictureThenColourLeavesTheColourAndABadFileKeepsIt)
{
    // Pictures are written into the fixture's folder and only their file name is stored; a second
    // choice replaces the first, and a file of non-image bytes is refused with a message, keeping
    // the stored path.
    const QString picture = writePicture(QStringLiteral("salon.png"), 300, 200, qRgb(1, 2, 3), "PNG");
    const QString colour = writePicture(QStringLiteral("azul.bmp"), 50, 50, qRgb(0, 0, 255), "BMP");
    ASSERT_FALSE(rooms.chooseRoomPicture(picture).answer.refused);
    EXPECT_EQ(state.planImagePaths[4], QStringLiteral("salon.png"));
    EXPECT_TRUE(state.isModified());
    ASSERT_FALSE(rooms.chooseRoomPicture(colour).answer.refused);
    EXPECT_EQ(state.planImagePaths[4], QStringLiteral("azul.bmp"));

    QFile damaged(dir.filePath(QStringLiteral("roto.jpg")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();
    const EditOutcome outcome = rooms.chooseRoomPicture(damaged.fileName());
    EXPECT_TRUE(outcome.answer.refused);
    EXPECT_FALSE(outcome.answer.message.isEmpty());
    EXPECT_EQ(state.planImagePaths[4], QStringLiteral("azul.bmp"));
}

TEST_F(RoomsControllerTest, ObjectTypeNamesInBothLanguages)
{
    struct Row {
        int kind;
        const char* spanish;
        const char* english;
    };
    // A null English text means that kind is checked only in Spanish; kind 11 and 100 fall back to
    // "No tipo".
    const Row rows[] = {{0, "No tipo", "No type"},       {1, "Botón", "Button"},
                        {2, "Regulador/Dimmer", nullptr}, {3, "Termostato", nullptr},
                        {4, "Controlador de Sonido", nullptr}, {5, "Persiana", nullptr},
                        {6, "Panel Personalizado", nullptr}, {7, "Escena", nullptr},
                        {8, "Cámara IP", nullptr},        {9, "Color Picker", "Color Picker"},
                        {10, "Gráfica", "Chart"},         {11, "No tipo", nullptr},
                        {100, "No tipo", nullptr}};
    for (const Row& row : rows)
        EXPECT_EQ(RoomsController::objectTypeName(row.kind), QString::fromUtf8(row.spanish)) << row.kind;
    // The translation table is built before switching to language 1, and language 0 is restored at
    // the end so later tests see Spanish.
    buildTranslations();
    setLanguageIndex(1);
    for (const Row& row : rows) {
        if (row.english) {
            EXPECT_EQ(RoomsController::objectTypeName(row.kind), QString::fromUtf8(row.english)) << row.kind;
        }
    }
    setLanguageIndex(0);
}

}  // namespace
