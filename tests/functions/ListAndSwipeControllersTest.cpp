// The extra address lists of the selected object and the swipe default
// actions: what is stored, what is refused, and when the project is marked.
#include "core/BlindObject.h"
#include "core/DimmerObject.h"
#include "core/KnxAddress.h"
#include "core/OnOffObject.h"
#include "core/ProjectState.h"
#include "functions/AddressListController.h"
#include "functions/AddressListWindowNames.h"
#include "functions/SwipeActionsController.h"
#include "functions/SwipeActionsWindowNames.h"
#include "i18n/Translation.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the address list tests. SetUp builds the translations before every test, and each
// test starts from a fresh ProjectState with no objects.
class AddressListTest : public ::testing::Test {
protected:
    void SetUp() override { buildTranslations(); }

    // Appends a default-constructed object of Kind to the project and selects it by its index. For
    // example, with two objects already present, the new one is at index 2. The returned reference
    // stays valid after later pushes because the object lives behind a unique_ptr that
    // state.objects owns.
    template <class Kind>
    Kind& select()
    {
        auto object = std::make_unique<Kind>();
        // The reference is taken before the move, because the local unique_ptr is empty after
        // push_back.
        Kind& ref = *object;
        state.objects.push_back(std::move(object));
        state.selectedObject = int(state.objects.size()) - 1;
        return ref;
    }

    ProjectState state;
};

// The number passed to the controller picks which list of the selected object is edited. For a
// dimmer, 2 reaches DN, as the size checks on dimmer.DN show. A list that was never edited shows
// the single line "0/0/0".
TEST_F(AddressListTest, AddAndRemoveOnTheListOfTheKindAndNumber)
{
    DimmerObject& dimmer = select<DimmerObject>();
    AddressListController dn(state, 2);
    EXPECT_EQ(dn.lines(), QStringList{"0/0/0"});

    // 0/0/0 and unfinished texts are refused with the field named; nothing marked.
    for (const char* text : {"0/0/0", "", "1/2/", "1//3", "1/2"}) {
        // The second argument is the field name given to the refusal. Every refused text names the
        // address edit control, whatever went wrong with it.
        const RuleOutcome refused = dn.add(QString::fromUtf8(text), "Dirección Grupo");
        EXPECT_TRUE(refused.refused) << text;
        EXPECT_EQ(refused.control(), AddressListWindowNames::kAddressEdit);
    }
    EXPECT_FALSE(state.isModified());
    EXPECT_EQ(dimmer.DN.size(), 1u);

    // Seven additions on top of the initial line fill the list to eight. The ninth addition is
    // refused without changing the list or marking the project.
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(dn.add(QStringLiteral("1/1/%1").arg(i), "D").changed);
    EXPECT_EQ(dimmer.DN.size(), 8u);
    EXPECT_TRUE(state.isModified());
    // The flag is cleared here so the refused ninth add can be shown to leave it unset.
    state.clearModified();
    const RuleOutcome ninth = dn.add("2/2/2", "D");
    EXPECT_TRUE(ninth.refused) << "a full list says so";
    EXPECT_EQ(dimmer.DN.size(), 8u);
    EXPECT_FALSE(state.isModified());

    // Removing the first line makes the second the row's own address.
    EXPECT_TRUE(dn.remove(0).changed);
    EXPECT_EQ(dn.firstAddress(), parseGroupAddress("1/1/1"));
    EXPECT_EQ(dn.lines().front(), "1/1/1");

    // Another number, another list; a number without a list shows nothing.
    AddressListController level(state, 4);
    EXPECT_EQ(level.lines(), QStringList{"0/0/0"});
    // On a dimmer, number 6 has no list: hasList is false, lines is empty, and add reports no
    // change.
    AddressListController none(state, 6);
    EXPECT_FALSE(none.hasList());
    EXPECT_TRUE(none.lines().isEmpty());
    EXPECT_FALSE(none.add("1/2/3", "D").changed);
}

TEST_F(AddressListTest, RemoveNeedsTwoAddressesAndALine)
{
    select<BlindObject>();
    AddressListController lamella(state, 4);
    EXPECT_FALSE(lamella.remove(0).changed) << "a single address stays";
    lamella.add("3/3/3", "D");
    // The flag is cleared so the refused removes below can be shown to leave it unset.
    state.clearModified();
    EXPECT_FALSE(lamella.remove(-1).changed) << "no line chosen";
    EXPECT_FALSE(lamella.remove(2).changed);
    EXPECT_FALSE(state.isModified());
    EXPECT_TRUE(lamella.remove(1).changed);
    EXPECT_EQ(lamella.lines(), QStringList{"0/0/0"});

    // An on/off object edits one list whatever number the row passes.
    state.objects.clear();
    // On an on/off object, controllers built with 2 and with 11 see the same list, so an address
    // added through one is listed by the other.
    select<OnOffObject>();
    AddressListController two(state, 2);
    AddressListController eleven(state, 11);
    two.add("5/5/5", "D");
    EXPECT_EQ(eleven.lines(), two.lines());
}

// Each accepted line has four colon-separated fields: the normalised address (1/02/3 becomes
// 1/2/3), a number that differs by type, and two value fields. For type 2, -5 gives 251, which is
// -5 + 256. For type 3, 65535 gives 255 and 255. For type 4, -300 gives -2 and 212, since -2*256 +
// 212 = -300. For type 6, 1500 gives 5 and 220, since 5*256 + 220 = 1500.
TEST(SwipeActions, LinesAsThePanelReadsThem)
{
    buildTranslations();
    struct Case {
        const char* address;
        int type;
        const char* value;
        const char* line;  // null: refused
    } cases[] = {
        {"1/2/3", 0, "1", "1/2/3:33:1:0"},     {"1/2/3", 1, "200", "1/2/3:34:200:0"},
        {"1/2/3", 2, "-5", "1/2/3:34:251:0"},  {"1/2/3", 3, "65535", "1/2/3:35:255:255"},
        {"1/2/3", 4, "-300", "1/2/3:35:-2:212"}, {"1/2/3", 6, "1500", "1/2/3:200:5:220"},
        {"1/02/3", 1, "7", "1/2/3:34:7:0"},    {"1/2/3", 5, "abc", nullptr},
        {"1/2/3", 1, "256", nullptr},          {"1/2/3", 1, "", nullptr},
        {"1/2/3", 2, "-", nullptr},            {"1/2/3", 6, "65536", nullptr},
        {"", 1, "5", nullptr},                 {"0/0/0", 1, "5", nullptr},
        {"1/2/", 1, "5", nullptr},
    };
    // Accepted lines must also pass problemOf, so building a line and checking a stored one agree.
    // Refused cases leave the text empty: values out of range (256 for type 1, 65536 for type 6),
    // non-numbers, an empty value, and addresses that are empty, 0/0/0 or unfinished.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + c.value);
        const auto line = SwipeActionsController::lineFor(QString::fromUtf8(c.address), "Dirección", c.type,
                                                          QString::fromUtf8(c.value));
        if (c.line) {
            EXPECT_EQ(line.text, QString::fromUtf8(c.line));
            EXPECT_FALSE(line.refusal.refused);
            EXPECT_FALSE(SwipeActionsController::problemOf(line.text)) << "its own lines pass the check";
        } else {
            EXPECT_TRUE(line.refusal.refused);
            EXPECT_TRUE(line.text.isEmpty());
        }
    }
    // Without an offered type the type is what is missing, whatever the value.
    for (const int type : {-1, 7}) {
        SCOPED_TRACE(type);
        // Types -1 and 7 are outside the offered ones. The refusal names the type combo with its
        // own message, and the value is never judged.
        const auto line = SwipeActionsController::lineFor("1/1/1", "D", type, "-300");
        EXPECT_TRUE(line.text.isEmpty());
        EXPECT_EQ(line.refusal.control(), SwipeActionsWindowNames::kTypeCombo);
        EXPECT_EQ(line.refusal.message, QString::fromUtf8("Elija un tipo de dato."));
    }
    // DPT 9 takes "," or ".": the same two bytes.
    const QString dot = SwipeActionsController::lineFor("1/2/3", "D", 5, "21.5").text;
    EXPECT_FALSE(dot.isEmpty());
    EXPECT_EQ(SwipeActionsController::lineFor("1/2/3", "D", 5, "21,5").text, dot);
}

// store takes the up and down lists as typed. One bad line refuses the whole store, names the up
// lines control and quotes that line in the message. Nothing is stored and the project is not
// marked.
TEST(SwipeActions, HandTypedLinesAreCheckedWhenStored)
{
    buildTranslations();
    ProjectState state;
    SwipeActionsController controller(state);
    for (const char* bad : {":34:1:0", "1/2/3:34:1", "1/2/3:99:1:0", "1/2/3:34:256:0", "1/2//3:34:1:0",
                            "1/2/3:34:-1:0", "1/2/3:35:-129:0", "a:b:c:d"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(SwipeActionsController::problemOf(QString::fromUtf8(bad)).has_value());
        const RuleOutcome refused = controller.store({"1/2/3:33:1:0", QString::fromUtf8(bad)}, {});
        EXPECT_TRUE(refused.refused);
        EXPECT_EQ(refused.control(), SwipeActionsWindowNames::kUpLines);
        EXPECT_TRUE(refused.message.contains(QString::fromUtf8(bad)));
        EXPECT_TRUE(state.swipeUpActions.isEmpty()) << "nothing stored";
        EXPECT_FALSE(state.isModified());
    }
    // Empty and blank lines are dropped before storing, so only one up line remains. The down list
    // is stored as given.
    EXPECT_TRUE(controller.store({"1/2/3:33:1:0", "", "  "}, {"4/5/6:35:-2:212"}).changed);
    EXPECT_EQ(state.swipeUpActions, QStringList{"1/2/3:33:1:0"}) << "empty lines dropped";
    EXPECT_EQ(state.swipeDownActions, QStringList{"4/5/6:35:-2:212"});
    EXPECT_TRUE(state.isModified());
    state.clearModified();
    // Storing lists equal to those already held reports no change and leaves the flag clear.
    EXPECT_FALSE(controller.store({"1/2/3:33:1:0"}, {"4/5/6:35:-2:212"}).changed);
    EXPECT_FALSE(state.isModified());
    // A bad line in the down list names the down lines control instead.
    const RuleOutcome down = controller.store({}, {"x"});
    EXPECT_EQ(down.control(), SwipeActionsWindowNames::kDownLines);
}

// A line added from the entry is stored at once, in its own list; a refused
// one stores nothing. A hand-typed list refused later leaves the added lines.
TEST(SwipeActions, AnAddedLineIsStoredAtOnce)
{
    buildTranslations();
    ProjectState state;
    state.swipeUpActions = {"1/1/1:33:0:0"};
    // The project starts with one up line. The expected lists in the cases are cumulative: the
    // refused third case (unfinished address) and fourth case (empty value) leave both lists as
    // the second case left them.
    SwipeActionsController controller(state);
    struct Case {
        SwipeActionsController::Direction direction;
        const char* address;
        int type;
        const char* value;
        QStringList up, down;  // the stored lists afterwards
    } cases[] = {
        {SwipeActionsController::Up, "1/2/3", 0, "1", {"1/1/1:33:0:0", "1/2/3:33:1:0"}, {}},
        {SwipeActionsController::Down, "4/5/6", 6, "1500", {"1/1/1:33:0:0", "1/2/3:33:1:0"}, {"4/5/6:200:5:220"}},
        {SwipeActionsController::Up, "1/2/", 0, "1", {"1/1/1:33:0:0", "1/2/3:33:1:0"}, {"4/5/6:200:5:220"}},
        {SwipeActionsController::Down, "4/5/6", 1, "", {"1/1/1:33:0:0", "1/2/3:33:1:0"}, {"4/5/6:200:5:220"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + c.value);
        state.clearModified();
        const SwipeActionsController::Line line = controller.add(c.direction, QString::fromUtf8(c.address), "D",
                                                                 c.type, QString::fromUtf8(c.value));
        EXPECT_EQ(state.swipeUpActions, c.up);
        EXPECT_EQ(state.swipeDownActions, c.down);
        // Both the modified flag and the line's presence in lines(direction) follow whether add
        // refused the line.
        EXPECT_EQ(state.isModified(), !line.refusal.refused);
        EXPECT_EQ(controller.lines(c.direction).contains(line.text), !line.refusal.refused);
    }
    // The hand-typed up list holds the unfinished address 1/2/, so the store is refused. The lines
    // already added by add stay stored.
    EXPECT_TRUE(
        controller.store({"1/1/1:33:0:0", "1/2/3:33:1:0", "1/2/:33:1:0"}, {"4/5/6:200:5:220"}).refused);
    EXPECT_EQ(state.swipeUpActions, (QStringList{"1/1/1:33:0:0", "1/2/3:33:1:0"}));
}

}  // namespace
