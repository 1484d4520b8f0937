// Switching the project kind: which switch asks, what agreeing empties, the
// status-bar thermostat as object 0 of a Lumiq project, and the modified flag.
#include "core/EditorState.h"
#include "core/PlanObject.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "editor/ProjectKindSwitch.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// `question()` must return these exact confirmation texts, and an empty `QString` means the switch
// asks nothing.
const QString kToPlanQuestion = QStringLiteral("¿Desea cambiar el tipo de proyecto a VORNA/KABRIX/YATU?");
const QString kToLumiqQuestion = QStringLiteral("¿Desea cambiar el tipo de proyecto a Lumiq?");

// A door-phone project starts either in plan mode or in rooms mode, and both count as the
// DoorPhone kind.
enum class From { Plan, DoorPhonePlans, DoorPhoneRooms, Lumiq };

// `emptied` is both the expected result of `switchTo` and whether objects, pictures and indices
// are cleared. `modified` is the expected `isModified()` afterwards.
struct KindCase {
    const char* name;
    From from;
    bool kindChosen;  // false right after New, until the kind dialog's choice
    ProjectKind to;
    QString question;
    bool emptied;
    bool modified;
    bool roomsModeAfter;
};

// gtest uses this overload to print the case's name instead of its raw bytes in failure messages.
void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << c.name;
}

// Once a kind has been chosen, only switches into or out of Lumiq ask and empty the project. Rooms
// to Plan keeps the objects and rooms mode but marks the project modified. A switch to the same
// kind changes nothing. Before a kind is chosen, no switch asks, empties or marks the project.
const KindCase kKindCases[] = {
    {"PlanToLumiqAsksAndEmpties", From::Plan, true, ProjectKind::Lumiq, kToLumiqQuestion, true, true, false},
    {"RoomsToLumiqAsksAndEmpties", From::DoorPhoneRooms, true, ProjectKind::Lumiq, kToLumiqQuestion, true, true,
     false},
    {"LumiqToLumiqKeepsAll", From::Lumiq, true, ProjectKind::Lumiq, QString(), false, false, false},
    {"LumiqToPlanAsksAndEmpties", From::Lumiq, true, ProjectKind::Plan, kToPlanQuestion, true, true, false},
    {"RoomsToPlanKeepsObjects", From::DoorPhoneRooms, true, ProjectKind::Plan, QString(), false, true, true},
    {"PlanToPlanChangesNothing", From::Plan, true, ProjectKind::Plan, QString(), false, false, false},
    {"PlanToDoorPhoneKeepsObjects", From::Plan, true, ProjectKind::DoorPhone, QString(), false, true, false},
    {"DoorPhoneToDoorPhoneChangesNothing", From::DoorPhonePlans, true, ProjectKind::DoorPhone, QString(), false,
     false, false},
    {"NewLumiqToPlanAsksNothing", From::Lumiq, false, ProjectKind::Plan, QString(), false, false, false},
    {"NewPlanToLumiqAsksNothing", From::Plan, false, ProjectKind::Lumiq, QString(), false, false, false},
    {"NewRoomsToDoorPhoneAsksNothing", From::DoorPhoneRooms, false, ProjectKind::DoorPhone, QString(), false, false,
     true},
};

class ProjectKindSwitchTest : public ::testing::TestWithParam<KindCase> {
protected:
    // A Lumiq start puts the status-bar thermostat at index 0 before the objects on plans 0 and 1.
    // Index 1 is therefore the plan 0 object in Lumiq and the plan 1 object otherwise.
    void SetUp() override
    {
        const KindCase& c = GetParam();
        state.lumiqProject = c.from == From::Lumiq ? 1 : 0;
        state.yatuProject = c.from == From::DoorPhonePlans || c.from == From::DoorPhoneRooms;
        state.roomsMode = c.from == From::DoorPhoneRooms;
        if (c.from == From::Lumiq)
            state.objects.push_back(ThermostatObject::makeStatusBarThermostat());
        for (int plan : {0, 1}) {
            auto object = std::make_unique<PlanObject>();
            object->planIndex = plan;
            state.objects.push_back(std::move(object));
        }
        state.planImagePaths[1] = QStringLiteral("plan1.png");
        state.planNames[1] = QStringLiteral("Salón");
        state.selectedObject = 1;
        editor.copySource = 1;
        editor.editedObjectIndex = 1;
        editor.statusBarSelected = true;
        editor.projectKindChosen = c.kindChosen;
    }

    ProjectState state;
    EditorState editor;
};

TEST_P(ProjectKindSwitchTest, AsksEmptiesAndSetsTheKind)
{
    const KindCase& c = GetParam();
    const std::size_t objectsBefore = state.objects.size();
    ProjectKindSwitch kinds(state, editor);
    // The question is checked before `switchTo`, because switching changes the kind that the
    // question depends on.
    EXPECT_EQ(kinds.question(c.to), c.question);

    EXPECT_EQ(kinds.switchTo(c.to), c.emptied);

    EXPECT_TRUE(editor.projectKindChosen);
    EXPECT_EQ(state.lumiqProject, c.to == ProjectKind::Lumiq ? 1 : 0);
    EXPECT_EQ(state.yatuProject, c.to == ProjectKind::DoorPhone);
    EXPECT_EQ(state.roomsMode, c.roomsModeAfter);
    EXPECT_EQ(state.isModified(), c.modified);
    EXPECT_EQ(state.planNames[1], QStringLiteral("Salón")) << "plan names outlive every switch";
    // An emptied Lumiq target keeps exactly one new thermostat, marked Interno and placed at
    // (-1,-1). Any other target keeps no objects. The picture paths go back to `kPlanCount` empty
    // strings, and every index falls to -1.
    if (c.emptied) {
        const std::size_t expected = c.to == ProjectKind::Lumiq ? 1 : 0;
        ASSERT_EQ(state.objects.size(), expected);
        if (expected == 1) {
            auto* thermostat = dynamic_cast<ThermostatObject*>(state.objects[0].get());
            ASSERT_NE(thermostat, nullptr) << "object 0 of a Lumiq project is the status-bar thermostat";
            EXPECT_TRUE(thermostat->Interno);
            EXPECT_EQ(QPoint(thermostat->Left, thermostat->Top), QPoint(-1, -1));
        }
        EXPECT_EQ(state.planImagePaths, std::vector<QString>(ProjectState::kPlanCount));
        EXPECT_EQ(state.selectedObject, -1);
        EXPECT_EQ(editor.copySource, -1);
        EXPECT_EQ(editor.editedObjectIndex, -1);
        EXPECT_FALSE(editor.statusBarSelected);
    } else {
        EXPECT_EQ(state.objects.size(), objectsBefore);
        EXPECT_EQ(state.planImagePaths[1], QStringLiteral("plan1.png"));
        EXPECT_EQ(state.selectedObject, 1);
        EXPECT_EQ(editor.copySource, 1);
    }
    // `invariantsHold()` must pass after every switch, whether the project was emptied or not.
    EXPECT_TRUE(state.invariantsHold());
}

// The name generator gives each instance its case name as the test name.
INSTANTIATE_TEST_SUITE_P(EachSwitch, ProjectKindSwitchTest, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The thermostat is relabelled and an extra object is added. Switching to Plan removes both, and
// switching back to Lumiq builds a new thermostat with an empty label rather than keeping the old
// one.
TEST(ProjectKindSwitchBack, LumiqAgainStartsFromAFreshStatusBarThermostat)
{
    ProjectState state;
    EditorState editor;
    ProjectKindSwitch kinds(state, editor);
    kinds.switchTo(ProjectKind::Lumiq);
    ASSERT_EQ(state.objects.size(), 1u);
    state.objects[0]->objectLabel = QStringLiteral("Salón");
    state.objects.push_back(std::make_unique<PlanObject>());

    EXPECT_TRUE(kinds.switchTo(ProjectKind::Plan));
    EXPECT_TRUE(state.objects.empty()) << "the status-bar thermostat goes with the Lumiq kind";
    EXPECT_TRUE(kinds.switchTo(ProjectKind::Lumiq));
    ASSERT_EQ(state.objects.size(), 1u);
    auto* thermostat = dynamic_cast<ThermostatObject*>(state.objects[0].get());
    ASSERT_NE(thermostat, nullptr);
    EXPECT_TRUE(thermostat->objectLabel.isEmpty());
}

struct PageCase {
    int currentPlan;
    int planAfter;
};

class LumiqFirstThemeTest : public ::testing::TestWithParam<PageCase> {};

// `showFirstLumiqTheme` selects theme 0 and copies its background into plan 0's picture path. It
// also moves a current plan outside pages 0..3 back to page 0.
TEST_P(LumiqFirstThemeTest, ThemeZeroGivesThePagesTheirBackground)
{
    ProjectState state;
    EditorState editor;
    state.themes[0].background = QStringLiteral("fondo.jpg");
    state.currentTheme = 2;
    editor.currentPlan = GetParam().currentPlan;

    ProjectKindSwitch(state, editor).showFirstLumiqTheme();

    EXPECT_EQ(state.currentTheme, 0);
    EXPECT_EQ(state.planImagePaths[0], QStringLiteral("fondo.jpg"));
    EXPECT_EQ(editor.currentPlan, GetParam().planAfter) << "a Lumiq project has four pages";
}

// Plans 4 and 99 lie outside the four Lumiq pages, while 0 and 3 lie inside.
INSTANTIATE_TEST_SUITE_P(Pages, LumiqFirstThemeTest,
                         ::testing::Values(PageCase{0, 0}, PageCase{3, 3}, PageCase{4, 0}, PageCase{99, 0}));

}  // namespace
