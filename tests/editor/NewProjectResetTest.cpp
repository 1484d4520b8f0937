// New: which project fields it keeps and which it clears, and that the file
// written after it is that of a fresh project carrying only the kept settings.
#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/PlanObject.h"
#include "core/ProjectState.h"
#include "editor/NewProjectReset.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileTestSupport.h"
#include "projectfile/ProjectXml.h"
#include "projectfile/ProjectXmlWriter.h"

#include <QDate>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Kept means the field must still hold the altered value after New; Cleared means it must equal
// the value of a default-constructed ProjectState.
enum class AfterNew { Kept, Cleared };

// One project field: how to give it a value a fresh project does not have,
// how to carry it from one project to another, and how to compare it.
struct FieldCase {
    const char* name;
    AfterNew afterNew;
    std::function<void(ProjectState&)> alter;
    std::function<void(const ProjectState&, ProjectState&)> carry;
    std::function<bool(const ProjectState&, const ProjectState&)> same;
};

// Lets googletest print a parameter by its name in failure output instead of dumping the struct's
// bytes.
void PrintTo(const FieldCase& c, std::ostream* out)
{
    *out << c.name;
}

// Builds a case from a pointer to a ProjectState member; the alter callback receives a reference
// to the member itself, so each table entry only writes the new value.
template <auto Field>
FieldCase field(const char* name, AfterNew afterNew, std::function<void(decltype(ProjectState().*Field)&)> alter)
{
    // carry copies the member and same uses its operator==, so this helper only fits members that
    // are copy-assignable and comparable.
    return {name, afterNew, [alter](ProjectState& s) { alter(s.*Field); },
            [](const ProjectState& from, ProjectState& to) { to.*Field = from.*Field; },
            [](const ProjectState& a, const ProjectState& b) { return a.*Field == b.*Field; }};
}

// A list of move-only or picture-holding entries: compared by size; New only empties it.
template <auto Field>
FieldCase emptiedList(const char* name, std::function<void(decltype(ProjectState().*Field)&)> alter)
{
    return {name, AfterNew::Cleared, [alter](ProjectState& s) { alter(s.*Field); },
            [](const ProjectState&, ProjectState&) {},
            [](const ProjectState& a, const ProjectState& b) { return (a.*Field).size() == (b.*Field).size(); }};
}

// Short names keep the table rows on one line each.
constexpr AfterNew kKept = AfterNew::Kept;
constexpr AfterNew kCleared = AfterNew::Cleared;

using S = ProjectState;

// Built once on first call and shared by the parameterised suite and the whole-file test below, so
// a field added here is checked both on its own and in the written file.
const std::vector<FieldCase>& fieldCases()
{
    // Each alter must leave the field different from a fresh project, which the parameterised test
    // checks before anything else.
    static const std::vector<FieldCase> cases = {
        // What New empties: the project's own content.
        field<&S::locationName>("locationName", kCleared, [](QString& v) { v = QStringLiteral("Madrid"); }),
        field<&S::latitude>("latitude", kCleared, [](double& v) { v = 40.4; }),
        field<&S::longitude>("longitude", kCleared, [](double& v) { v = -3.7; }),
        field<&S::projectFilePath>("projectFilePath", kCleared, [](QString& v) { v = QStringLiteral("/p/a.dknx"); }),
        field<&S::adminCode>("adminCode", kCleared, [](QString& v) { v = QStringLiteral("1234"); }),
        field<&S::changeThemeAddress>("changeThemeAddress", kCleared, [](int& v) { v = 2305; }),
        field<&S::swipeUpActions>("swipeUpActions", kCleared, [](QStringList& v) { v = {QStringLiteral("1/1/1:33:1:0")}; }),
        field<&S::swipeDownActions>("swipeDownActions", kCleared, [](QStringList& v) { v = {QStringLiteral("x")}; }),
        field<&S::busFilterLines>("busFilterLines", kCleared, [](QStringList& v) { v = {QStringLiteral("1/1/1")}; }),
        // A project made now is written in the current format.
        field<&S::currentFormatProject>("currentFormatProject", kCleared, [](int& v) { v = 0; }),
        field<&S::selectedObject>("selectedObject", kCleared, [](int& v) { v = 0; }),
        field<&S::planImagePaths>("planImagePaths", kCleared, [](auto& v) { v[99] = QStringLiteral("p.png"); }),
        field<&S::planNames>("planNames", kCleared, [](auto& v) { v[0] = QStringLiteral("Cocina"); }),
        field<&S::screenSaverImages>("screenSaverImages", kCleared, [](auto& v) { v = {QStringLiteral("/a.jpg")}; }),
        field<&S::importedGroupAddresses>("importedGroupAddresses", kCleared,
                                          [](auto& v) { v = {{QStringLiteral("Luz"), 0x0901}}; }),
        field<&S::technicalAlarms>("technicalAlarms", kCleared, [](auto& v) { v = {{QStringLiteral("Agua"), 1}}; }),
        emptiedList<&S::Scripts>("Scripts", [](auto& v) { v.resize(2); }),
        field<&S::timingTable>("timingTable", kCleared, [](auto& v) { v[4103] = 0; }),
        field<&S::macroTable>("macroTable", kCleared, [](auto& v) { v[0] = 0; }),
        emptiedList<&S::objects>("objects", [](auto& v) { v.push_back(std::make_unique<PlanObject>()); }),
        emptiedList<&S::importedIcons>("importedIcons",
                                       [](auto& v) { v = {{QStringLiteral("off.png"), QImage()}}; }),
        // What New keeps: the installation's addresses and settings.
        field<&S::presenceSimulationAddresses>("presenceSimulationAddresses", kKept, [](auto& v) { v = {5}; }),
        field<&S::logicGateTable>("logicGateTable", kKept, [](auto& v) { v[5] = 7; }),
        field<&S::intrusionSettings>("intrusionSettings", kKept, [](auto& v) { v.Tarmado = 99; }),
        field<&S::deviceIndividualAddress>("deviceIndividualAddress", kKept, [](int& v) { v = 0x1105; }),
        field<&S::deviceIp>("deviceIp", kKept, [](QString& v) { v = QStringLiteral("10.0.0.9"); }),
        field<&S::statusBarMode>("statusBarMode", kKept, [](int& v) { v = 1; }),
        field<&S::enableChronos>("enableChronos", kKept, [](int& v) { v = 1; }),
        field<&S::gridSize>("gridSize", kKept, [](int& v) { v = 24; }),
        field<&S::gridEnabled>("gridEnabled", kKept, [](bool& v) { v = true; }),
        field<&S::screenSaverEnabled>("screenSaverEnabled", kKept, [](bool& v) { v = true; }),
        field<&S::currentTheme>("currentTheme", kKept, [](int& v) { v = 2; }),
        field<&S::standbyAddress>("standbyAddress", kKept, [](int& v) { v = 2306; }),
        field<&S::timeActuationAddress>("timeActuationAddress", kKept, [](int& v) { v = 1; }),
        field<&S::dateActuationAddress>("dateActuationAddress", kKept, [](int& v) { v = 2; }),
        field<&S::timeNotificationAddress>("timeNotificationAddress", kKept, [](int& v) { v = 3; }),
        field<&S::dateNotificationAddress>("dateNotificationAddress", kKept, [](int& v) { v = 4; }),
        field<&S::initialPolling>("initialPolling", kKept, [](bool& v) { v = false; }),
        field<&S::pollingMinutes>("pollingMinutes", kKept, [](QString& v) { v = QStringLiteral("15"); }),
        // The kind, until the kind dialog switches it.
        field<&S::lumiqProject>("lumiqProject", kKept, [](int& v) { v = 1; }),
        field<&S::yatuProject>("yatuProject", kKept, [](bool& v) { v = true; }),
        field<&S::roomsMode>("roomsMode", kKept, [](bool& v) { v = true; }),
        // Values of the last file read, and the run's own.
        field<&S::projectFormatVersion>("projectFormatVersion", kKept, [](QString& v) { v = QStringLiteral("v1.2"); }),
        field<&S::debugObjectCount>("debugObjectCount", kKept, [](int& v) { v = 9; }),
        field<&S::selectedPanelElement>("selectedPanelElement", kKept, [](int& v) { v = 3; }),
        field<&S::archiveFolder>("archiveFolder", kKept, [](QString& v) { v = QStringLiteral("/tmp/x/open-1"); }),
        field<&S::startupProjectGiven>("startupProjectGiven", kKept, [](bool& v) { v = true; }),
        field<&S::startupProjectZipped>("startupProjectZipped", kKept, [](bool& v) { v = true; }),
        field<&S::startupProjectPath>("startupProjectPath", kKept, [](QString& v) { v = QStringLiteral("/p/s.dknx"); }),
        field<&S::showAdviceOnStartup>("showAdviceOnStartup", kKept, [](int& v) { v = 0; }),
    };
    return cases;
}

// Runs once per FieldCase; the fixture itself holds no state.
class NewProjectFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(NewProjectFieldTest, KeepsOrClearsTheField)
{
    const FieldCase& field = GetParam();
    // fresh is the default state that Cleared fields are compared against; altered is the
    // reference for Kept fields.
    ProjectState fresh;
    ProjectState altered;
    field.alter(altered);
    // Guards the table itself: if alter left the default value, the check after New would pass for
    // Kept and Cleared alike and prove nothing.
    ASSERT_FALSE(field.same(altered, fresh)) << "the case must give the field a value of its own";

    // A separate state is altered and reset, so fresh and altered stay untouched as references.
    ProjectState state;
    field.alter(state);
    EditorState editor;
    resetForNewProject(state, editor);

    if (field.afterNew == AfterNew::Kept)
        EXPECT_TRUE(field.same(state, altered)) << field.name << " is kept by New";
    else
        EXPECT_TRUE(field.same(state, fresh)) << field.name << " is cleared by New";
    // Whatever New keeps or clears, the state it leaves must still satisfy ProjectState's own
    // consistency checks.
    EXPECT_TRUE(state.invariantsHold());
}

// The name generator turns each case name into the test name, so names must be unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachField, NewProjectFieldTest, ::testing::ValuesIn(fieldCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The XML of `state` as the project file holds it, with a fixed date and name.
QByteArray projectXml(const ProjectState& state)
{
    // The writer gets a fixed path and date, so the XML of two states differs only where the
    // states themselves differ.
    pugi::xml_document document;
    ProjectXmlWriter(state, QStringLiteral("/p/new.dknx"), QDate(2026, 1, 1)).write(document);
    return ProjectXml::serialize(document);
}

// Every field a project file holds, set as a full project sets it: what New
// does not keep must be written as a fresh project writes it, so a field added
// to the project and forgotten by New shows up here.
TEST(NewProject, WritesTheFileOfAFreshProjectWithOnlyTheKeptSettings)
{
    // The temporary directory holds the files that fillFullProject refers to and is removed when
    // the test ends.
    QTemporaryDir dir;
    ProjectState state;
    projectfile_test::fillFullProject(state, dir.path());
    // After the full project is filled, every case is altered too, so each listed field holds a
    // non-default value even where fillFullProject leaves it default.
    for (const FieldCase& field : fieldCases())
        field.alter(state);
    // Marked modified so that the final check proves New clears the flag.
    state.markModified();

    // The expected project is fresh apart from the carried Kept fields; emptiedList cases carry
    // nothing, so their lists stay empty.
    ProjectState expected;
    for (const FieldCase& field : fieldCases())
        if (field.afterNew == AfterNew::Kept)
            field.carry(state, expected);
    // The expected project also gets the default themes, because New loads them and the old
    // project's themes must not survive.
    ProjectFile().loadDefaultThemes(expected, resourcePath(QStringLiteral("default_theme_values.xml")));

    EditorState editor;
    resetForNewProject(state, editor);

    // firstDifference returns an empty string when the two documents match; otherwise it describes
    // the first place where they differ.
    EXPECT_EQ(projectfile_test::firstDifference(projectXml(expected), projectXml(state)), "");
    EXPECT_EQ(state.themes, expected.themes) << "the default themes, whatever the old project's were";
    EXPECT_FALSE(state.isModified());
}

// Checks the editor side of New: the plan index, the edit target, the drag, the copy source and
// the paste count go back to their start values, and the project kind must be chosen again.
TEST(NewProject, ForgetsTheEditingStateAndWaitsForTheKind)
{
    ProjectState state;
    state.objects.push_back(std::make_unique<PlanObject>());
    state.objects.push_back(std::make_unique<PlanObject>());
    EditorState editor;
    editor.currentPlan = 7;
    editor.editedObjectIndex = 1;
    editor.draggingObject = true;
    editor.draggedObjectIndex = 1;
    editor.copySource = 0;
    editor.pasteCount = 3;
    editor.projectKindChosen = true;

    resetForNewProject(state, editor);

    EXPECT_EQ(editor.currentPlan, 0);
    EXPECT_EQ(editor.editedObjectIndex, -1);
    EXPECT_FALSE(editor.draggingObject);
    EXPECT_EQ(editor.draggedObjectIndex, -1);
    EXPECT_EQ(editor.copySource, -1);
    EXPECT_EQ(editor.pasteCount, 0);
    EXPECT_FALSE(editor.projectKindChosen);
}

}  // namespace
