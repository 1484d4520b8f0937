// The main window's project commands, project kinds, save questions, dump and
// window openers, driven through the window's controls.
#include "MainWindowFixture.h"

#include "core/StartupAdvice.h"
#include "core/ThermostatObject.h"
#include "objectconfig/PropertyPanelNames.h"
#include "ui/device/FirmwareUpdateWindow.h"
#include "ui/device/RemoteDesktopWindow.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/UpdateFinderWindow.h"
#include "ui/editor/IndividualAddressWindow.h"
#include "ui/editor/LocationWindow.h"
#include "ui/editor/ScreenSaverWindow.h"
#include "ui/editor/SelectPlansRoomsWindow.h"
#include "ui/editor/SelectPlansRoomsWindowNames.h"
#include "ui/editor/SelectProjectWindowNames.h"
#include "ui/functions/AlarmsWindow.h"
#include "ui/functions/BusFilterWindow.h"
#include "ui/functions/DateTimeWindow.h"
#include "ui/functions/IntrusionWindow.h"
#include "ui/functions/LogicGatesWindow.h"
#include "ui/functions/PresenceSimulationWindow.h"
#include "ui/functions/TimingsWindow.h"
#include "ui/scripts/MacrosWindow.h"
#include "ui/scripts/PollingWindow.h"
#include "ui/scripts/ScriptsWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QComboBox>
#include <QPushButton>
#include <algorithm>

namespace {

// Compared as written, without translate(), unlike the other message texts, so any change to the
// main window's wording of the save question must be made here too.
const QString kSaveQuestion = QStringLiteral("El proyecto ha cambiado. ¿Desea guardar los cambios realizados?");

// True when every element of any container with begin() and end() equals `value`; for example
// {0xFF, 0xFF} with 0xFF gives true, and a single 0 anywhere gives false. An empty table also
// gives true, because all_of over an empty range is true.
bool allBytes(const auto& table, std::uint8_t value)
{
    return std::all_of(table.begin(), table.end(), [value](auto b) { return b == value; });
}

using MainWindowProjectTest = MainWindowFixture;

// Fills the project with non-default values, then presses New and checks field by field which
// values New resets and which it keeps (the logic gates and the presence simulation).
TEST_F(MainWindowProjectTest, NewResetsTheProjectAndAsksForTheKind)
{
    ProjectState& s = state();
    // The object exists but the project counts as unchanged, so New must empty the objects without
    // asking the save question.
    makeModifiedProject();
    s.clearModified();
    // Indexes 3 and 2 lie inside the 100-entry vectors that the checks after New compare against,
    // so a reset that only shrank or skipped entries would be caught.
    s.planImagePaths[3] = QStringLiteral("plan3.png");
    s.planNames[2] = QStringLiteral("Cocina");
    s.projectFilePath = work.filePath("old.dknx");
    // Zeroes in the macro and timing tables make the later all-0xFF checks prove that New refilled
    // them.
    s.macroTable[0] = 0;
    s.timingTable[0] = 0;
    // Values that New is expected to leave alone, so the checks below show that they survive.
    s.logicGateTable[5] = 7;
    s.presenceSimulationAddresses = {5};
    // Format 0 here and 1 after New show that New sets the current format rather than keeping the
    // old one.
    s.currentFormatProject = 0;
    s.Scripts.resize(1);
    s.importedGroupAddresses = {{QStringLiteral("Luz"), 0x0901}};
    s.technicalAlarms = {{QStringLiteral("Agua"), 0x0902}};
    s.adminCode = QStringLiteral("1234");
    s.changeThemeAddress = 9;
    s.busFilterLines = {QStringLiteral("1/1/1")};
    s.locationName = QStringLiteral("Madrid");
    // The only object is selected, so New has to move the selection back to -1 once the object
    // list is empty.
    s.selectedObject = 0;

    // Driven through the toolbar button rather than by calling newProject(), so the button's
    // wiring is tested as well.
    control<QToolButton>(MainWindowNames::kNewProjectButton)->click();

    // The scripted asker records every question asked; an empty list shows that the unchanged
    // project was not asked about.
    EXPECT_TRUE(asker->questions.empty()) << "an unchanged project is not asked about";
    EXPECT_TRUE(s.objects.empty());
    EXPECT_EQ(s.selectedObject, -1);
    // New keeps each vector at 100 entries and empties every one, including the entries set above.
    EXPECT_EQ(s.planImagePaths, std::vector<QString>(100));
    EXPECT_EQ(s.planNames, std::vector<QString>(100));
    EXPECT_TRUE(s.projectFilePath.isEmpty());
    // With the file path cleared, the caption holds only the fixed text and its trailing space,
    // with no file name.
    EXPECT_EQ(main->windowTitle(), "QiVO KNX ");
    EXPECT_TRUE(allBytes(s.macroTable, 0xFF));
    EXPECT_TRUE(allBytes(s.timingTable, 0xFF));
    EXPECT_EQ(s.logicGateTable[5], 7) << "New keeps the logic gates";
    EXPECT_EQ(s.presenceSimulationAddresses, std::vector<int>{5}) << "and the presence simulation";
    EXPECT_EQ(s.currentFormatProject, 1) << "a new project is of the current format";
    EXPECT_TRUE(s.Scripts.empty());
    EXPECT_TRUE(s.importedGroupAddresses.empty());
    EXPECT_TRUE(s.technicalAlarms.empty());
    EXPECT_TRUE(s.adminCode.isEmpty());
    EXPECT_EQ(s.changeThemeAddress, 0);
    EXPECT_TRUE(s.busFilterLines.isEmpty());
    EXPECT_TRUE(s.locationName.isEmpty());
    EXPECT_FALSE(s.isModified());
    EXPECT_EQ(editor().currentPlan, 0);

    // The kind stays unchosen while the kind dialog is open and modal; only a button in the dialog
    // settles it.
    EXPECT_FALSE(editor().projectKindChosen);
    SelectProjectWindow* dialog = windows().selectProjectWindow();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    control<QToolButton>(
        SelectProjectWindowNames::kPlanPanelButton);  // the dialog is a child of the main window
    // The dialog's own button is clicked directly, so projectKindChosen is set by the dialog and
    // not by the test.
    dialog->findChild<QAbstractButton*>(SelectProjectWindowNames::kPlanPanelButton)->click();
    EXPECT_TRUE(editor().projectKindChosen);
    EXPECT_FALSE(s.isModified()) << "choosing the kind of a new project changes nothing to save";
}

// Saves a Lumiq project with general parameters and reopens it, so the property panel shows them,
// then checks that New clears what the panel shows.
TEST_F(MainWindowProjectTest, NewEmptiesThePropertyPanelsGeneralParameters)
{
    // An opened project's administrator code and theme-change address are on show.
    chooseKind("lumiq");
    // Set on the state only; the save and reopen below are what put these values into the panel's
    // fields.
    state().adminCode = QStringLiteral("1234");
    state().changeThemeAddress = 2305;
    const QString path = saveAs("general.dknx");
    // The scripted file queue answers the open dialog with the file that was just saved.
    asker->files.push_back(path);
    ASSERT_TRUE(main->openProject());
    auto* adminCode = control<QLineEdit>(PropertyPanelNames::kAdminCodeEdit);
    auto* changeTheme = control<QLineEdit>(PropertyPanelNames::kChangeThemeEdit);
    ASSERT_EQ(adminCode->text(), "1234");
    // The panel shows the stored address 2305 as "1/1/1"; after New the test expects "0/0/0".
    ASSERT_EQ(changeTheme->text(), "1/1/1");

    // The same QLineEdit pointers are checked after New, so the panel has to update its existing
    // fields rather than create new ones.
    control<QToolButton>("SpeedButtonNewProject")->click();
    EXPECT_TRUE(state().adminCode.isEmpty());
    // Converted to std::string so that gtest prints the actual text if the check fails.
    EXPECT_EQ(adminCode->text().toStdString(), "") << "the panel shows the new project's values";
    EXPECT_EQ(changeTheme->text().toStdString(), "0/0/0");
}

// How a command that asks the save question is driven and how to tell whether
// it went on after the answer.
enum class Command { New, Open, Close, Salir };
// YesSaveAsCancelled answers Yes on a never-saved project, so the save goes through Save as, whose
// chooser gets an empty path; YesSaveFails answers Yes while the project's path lies inside a
// folder that is really a file.
enum class Answer { Cancel, No, YesSaveAsCancelled, YesSaveFails };

// One command and one answer to the save question, with goesOn as the expected outcome of that
// pair.
struct SaveCase {
    Command command;
    Answer answer;
    bool goesOn;
};

// Builds the test name from the two enum values, for example "Open_No". The arrays are indexed by
// enum value, so they must list the names in the enums' declaration order.
std::string caseName(const ::testing::TestParamInfo<SaveCase>& info)
{
    static const char* const commands[] = {"New", "Open", "Close", "Salir"};
    static const char* const answers[] = {"Cancel", "No", "YesSaveAsCancelled", "YesSaveFails"};
    return std::string(commands[int(info.param.command)]) + "_" + answers[int(info.param.answer)];
}

// TEST_P needs the parameter interface, so it is mixed into the main-window fixture.
class SaveQuestionTest : public MainWindowFixture, public ::testing::WithParamInterface<SaveCase> {};

// Each case makes a modified project, scripts one answer, runs one command and judges whether the
// command went on by a sign that depends on the command.
TEST_P(SaveQuestionTest, OnlyNoOrASuccessfulSaveLetsTheCommandGoOn)
{
    const SaveCase c = GetParam();
    makeModifiedProject();
    // This path never has to exist; the test only checks whether the open dialog took it from the
    // file queue.
    const QString openMarker = work.filePath("chosen-to-open.dknx");
    switch (c.answer) {
    case Answer::Cancel:
        asker->answers = {QMessageBox::Cancel};
        break;
    case Answer::No:
        asker->answers = {QMessageBox::No};
        break;
    case Answer::YesSaveAsCancelled:
        asker->answers = {QMessageBox::Yes};
        // An empty path as the chooser's answer counts as a cancelled Save as.
        asker->files = {QString()};  // the Save as dialog is cancelled
        break;
    case Answer::YesSaveFails:
        asker->answers = {QMessageBox::Yes};
        // With a path already set, Yes saves straight to it without a chooser, and the write into
        // the non-folder fails.
        state().projectFilePath = unwritablePath();
        break;
    }
    // The marker is queued after any Save as answer. In YesSaveAsCancelled the queue is {"",
    // marker}: the cancelled Save as takes "" and the command stops, so the marker stays and
    // wentOn is false.
    if (c.command == Command::Open)
        asker->files.push_back(openMarker);

    bool wentOn = false;
    switch (c.command) {
    case Command::New:
        main->findChild<QAction*>(MainWindowNames::kNewItem)->trigger();
        // New went on only if the objects were emptied and the kind dialog opened.
        wentOn = state().objects.empty() && windows().selectProjectWindow()->isVisible();
        break;
    case Command::Open:
        main->findChild<QAction*>(MainWindowNames::kOpenItem)->trigger();
        wentOn = asker->files.empty();  // the open dialog took its answer
        break;
    case Command::Close:
        // close() reports whether the window accepted the close, and the window must stay visible
        // exactly when it refused.
        wentOn = main->close();
        EXPECT_EQ(main->isVisible(), !wentOn);
        break;
    case Command::Salir:
        // Quit ends the message loop with 0. If the save question stops it, the guard timer ends
        // the loop with 99 after 300 ms, so the result is not 0.
        wentOn = runLoop([this] { main->findChild<QAction*>(MainWindowNames::kQuitItem)->trigger(); }) == 0;
        break;
    }

    // Whatever the answer, each command asks exactly one question, with the fixed text and all
    // three buttons.
    ASSERT_EQ(asker->questions.size(), 1u);
    EXPECT_EQ(asker->questions[0].text, kSaveQuestion);
    EXPECT_EQ(asker->questions[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(wentOn, c.goesOn);
    // A command that does not go on must leave both the modified flag and the single object in
    // place.
    if (!c.goesOn) {
        // The changes are never dropped.
        EXPECT_TRUE(state().isModified());
        EXPECT_EQ(state().objects.size(), 1u);
    }
    // The save error is shown without blocking, which lets the test look it up by name afterwards.
    if (c.answer == Answer::YesSaveFails) {
        EXPECT_NE(messageBox(kErrorMessageBoxName), nullptr) << "a failed save is reported";
        EXPECT_FALSE(messageBox(kErrorMessageBoxName)->isModal());
    }
}

// Four commands times four answers make 16 cases. Only No lets a command go on; a save that
// succeeds is not among these answers.
INSTANTIATE_TEST_SUITE_P(
    AllCommands, SaveQuestionTest,
    ::testing::Values(SaveCase{Command::New, Answer::Cancel, false}, SaveCase{Command::New, Answer::No, true},
                      SaveCase{Command::New, Answer::YesSaveAsCancelled, false},
                      SaveCase{Command::New, Answer::YesSaveFails, false},
                      SaveCase{Command::Open, Answer::Cancel, false}, SaveCase{Command::Open, Answer::No, true},
                      SaveCase{Command::Open, Answer::YesSaveAsCancelled, false},
                      SaveCase{Command::Open, Answer::YesSaveFails, false},
                      SaveCase{Command::Close, Answer::Cancel, false}, SaveCase{Command::Close, Answer::No, true},
                      SaveCase{Command::Close, Answer::YesSaveAsCancelled, false},
                      SaveCase{Command::Close, Answer::YesSaveFails, false},
                      SaveCase{Command::Salir, Answer::Cancel, false}, SaveCase{Command::Salir, Answer::No, true},
                      SaveCase{Command::Salir, Answer::YesSaveAsCancelled, false},
                      SaveCase{Command::Salir, Answer::YesSaveFails, false}),
    caseName);

// The Save button on a project with no file falls back to Save as. saveSuffixes records the
// suffixes the chooser offered, and the only one expected is dknx.
TEST_F(MainWindowProjectTest, SaveOfANeverSavedProjectIsSaveAsProposingDknx)
{
    makeModifiedProject();
    // The empty answer cancels the Save as chooser.
    asker->files = {QString()};
    control<QToolButton>(MainWindowNames::kSaveButton)->click();
    EXPECT_EQ(asker->saveSuffixes, QStringList{"dknx"});
    EXPECT_TRUE(state().isModified()) << "a cancelled Save as saves nothing";
    EXPECT_TRUE(state().projectFilePath.isEmpty());
    // The caption expected for a modified project that has no file.
    EXPECT_EQ(main->windowTitle(), ".");
}

// Saving through the menu item to a path whose folder is a file must fail without changing the
// modified flag, the path or the caption, and must report the error.
TEST_F(MainWindowProjectTest, FailedSaveKeepsTheProjectModifiedAndItsCaption)
{
    makeModifiedProject();
    const QString path = unwritablePath();
    state().projectFilePath = path;
    // Captured before the save so that any change to the caption by the failed save would be seen.
    const QString caption = main->windowTitle();
    main->findChild<QAction*>(MainWindowNames::kSaveItem)->trigger();
    EXPECT_TRUE(state().isModified());
    EXPECT_EQ(state().projectFilePath, path);
    EXPECT_EQ(main->windowTitle(), caption);
    QMessageBox* error = messageBox(kErrorMessageBoxName);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
}

// Closing a project without changes accepts at once, asks nothing and empties the objects.
TEST_F(MainWindowProjectTest, ClosingAnUnchangedProjectAsksNothing)
{
    makeModifiedProject();
    state().clearModified();
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(asker->questions.empty());
    EXPECT_TRUE(state().objects.empty());
}

// --- project kinds ---

struct KindCase {
    // `choice` is both chooseKind's word and the test name; `lumiq` is an int because it is
    // compared with the int state().lumiqProject.
    const char* choice;
    int lumiq;
    bool yatu;
    bool rooms;
};

class ProjectKindTest : public MainWindowFixture, public ::testing::WithParamInterface<KindCase> {};

// Derives two flags from the case and checks each group of controls against them. For example,
// "plans" gives lumiq false and rooms false, so plan is true; "rooms" gives plan false, which
// hides the plan tools and shows the rooms background.
TEST_P(ProjectKindTest, TheKindDecidesTheToolsOnOffer)
{
    const KindCase k = GetParam();
    chooseKind(QLatin1String(k.choice));
    EXPECT_EQ(state().lumiqProject, k.lumiq);
    EXPECT_EQ(state().yatuProject, k.yatu);
    EXPECT_EQ(state().roomsMode, k.rooms);
    EXPECT_TRUE(editor().projectKindChosen);
    EXPECT_FALSE(state().isModified());

    const bool lumiq = k.lumiq == 1;
    // Plan-panel tools belong to every kind that is neither Lumiq nor rooms, which includes the
    // door-phone "plans" kind.
    const bool plan = !lumiq && !k.rooms;
    const auto shown = [this](const char* name) { return control<QWidget>(name)->isVisible(); };
    for (const char* name : {MainWindowNames::kLoadPlanButton, MainWindowNames::kDeletePlanButton,
                             MainWindowNames::kNextPlanButton, MainWindowNames::kPreviousPlanButton,
                             MainWindowNames::kPlanChooser})
        EXPECT_EQ(shown(name), !k.rooms) << name;
    // The plan chooser is shown for every kind except rooms but enabled only when `plan` holds, so
    // on a Lumiq project it is shown yet disabled.
    EXPECT_EQ(control<QComboBox>(MainWindowNames::kPlanChooser)->isEnabled(), plan);
    EXPECT_EQ(shown(MainWindowNames::kGridCheck), plan);
    for (const char* name : {MainWindowNames::kTechnicalAlarmsButton, MainWindowNames::kIntrusionButton,
                             MainWindowNames::kPresenceSimulationButton})
        EXPECT_EQ(shown(name), plan) << name;
    EXPECT_EQ(shown(MainWindowNames::kScreenSaverButton), !lumiq);
    for (const char* name : {MainWindowNames::kGeneralSettingsButton, MainWindowNames::kDefaultActionButton,
                             MainWindowNames::kThemeButton})
        EXPECT_EQ(shown(name), lumiq) << name;
    EXPECT_EQ(shown(IconPaletteNames::kImportedHeading), !lumiq);
    EXPECT_EQ(shown(MainWindowNames::kRoomsBackground), k.rooms);
    // The plan-panel kind item is checked for every kind except Lumiq, the door-phone kinds
    // included.
    EXPECT_EQ(menuItem(MainWindowNames::kPlanPanelKindItem)->isChecked(), !lumiq);
    EXPECT_EQ(menuItem(MainWindowNames::kLumiqKindItem)->isChecked(), lumiq);
    for (const char* name : {MainWindowNames::kIntrusionItem, MainWindowNames::kPresenceSimulationItem,
                             MainWindowNames::kLocationItem, MainWindowNames::kTimingsItem,
                             MainWindowNames::kRemoveIconItem, MainWindowNames::kRemoveAllIconsItem})
        EXPECT_EQ(menuItem(name)->isVisible(), !lumiq) << name;
    // Compared through translate(), so the check holds in whichever language the test runs.
    EXPECT_EQ(menuItem(MainWindowNames::kImportIconItem)->text(),
              translate(lumiq ? "Importar tema de apariencia" : "Importar Icono"));
    EXPECT_EQ(menuItem(MainWindowNames::kImportIconsItem)->text(),
              translate(lumiq ? "Exportar tema de apariencia" : "Importar Iconos"));
    // The clock timer runs only on a Lumiq project.
    EXPECT_EQ(main->findChild<QTimer*>(MainWindowNames::kClockTimer)->isActive(), lumiq);
}

// Each instance is named by its choice word, for example ".../rooms".
INSTANTIATE_TEST_SUITE_P(EachKind, ProjectKindTest,
                         ::testing::Values(KindCase{"plan", 0, false, false}, KindCase{"lumiq", 1, false, false},
                                           KindCase{"plans", 0, true, false}, KindCase{"rooms", 0, true, true}),
                         [](const auto& info) { return std::string(info.param.choice); });

// Switching a plan project to Lumiq asks first. Cancel leaves everything as it was; Yes empties
// the project down to the status-bar thermostat.
TEST_F(MainWindowProjectTest, BotoneraOnAPlanProjectAsksThenStartsAnEmptyLumiqProject)
{
    chooseKind("plan");
    makeModifiedProject();
    state().clearModified();
    // A picture, a plan name, a theme background and a theme index, so the checks show which of
    // them the switch keeps.
    state().planImagePaths[5] = QStringLiteral("plan5.png");
    state().planNames[5] = QStringLiteral("Salón");
    state().themes[0].background = QStringLiteral("fondo.jpg");
    state().currentTheme = 2;

    asker->answers = {QMessageBox::Cancel};
    menuItem(MainWindowNames::kLumiqKindItem)->trigger();
    ASSERT_EQ(asker->questions.size(), 1u);
    EXPECT_EQ(asker->questions[0].text, QStringLiteral("¿Desea cambiar el tipo de proyecto a Lumiq?"));
    // This question offers only Yes and Cancel, with no No.
    EXPECT_EQ(asker->questions[0].buttons, QMessageBox::Yes | QMessageBox::Cancel);
    EXPECT_EQ(state().lumiqProject, 0) << "Cancel changes nothing";
    EXPECT_EQ(state().objects.size(), 1u);
    EXPECT_TRUE(menuItem(MainWindowNames::kPlanPanelKindItem)->isChecked());
    EXPECT_FALSE(menuItem(MainWindowNames::kLumiqKindItem)->isChecked());

    asker->answers = {QMessageBox::Yes};
    menuItem(MainWindowNames::kLumiqKindItem)->trigger();
    EXPECT_EQ(state().lumiqProject, 1);
    ASSERT_EQ(state().objects.size(), 1u);
    auto* thermostat = dynamic_cast<ThermostatObject*>(state().objects[0].get());
    ASSERT_NE(thermostat, nullptr) << "object 0 is the status-bar thermostat";
    EXPECT_TRUE(thermostat->Interno);
    // The thermostat is internal and sits at (-1, -1), off the plan.
    EXPECT_EQ(QPoint(thermostat->Left, thermostat->Top), QPoint(-1, -1));
    // After the switch every picture path is empty except index 0, which takes theme 0's
    // background.
    std::vector<QString> paths(100);
    paths[0] = QStringLiteral("fondo.jpg");
    EXPECT_EQ(state().planImagePaths, paths);
    EXPECT_EQ(state().planNames[5], "Salón");
    EXPECT_EQ(state().currentTheme, 0);
    EXPECT_TRUE(main->findChild<QTimer*>(MainWindowNames::kClockTimer)->isActive());
    EXPECT_TRUE(state().isModified()) << "the emptied project differs from its file";

    // Again on a Lumiq project: no question, objects kept.
    asker->questions.clear();
    menuItem(MainWindowNames::kLumiqKindItem)->trigger();
    EXPECT_TRUE(asker->questions.empty());
    EXPECT_EQ(state().objects.size(), 1u);
}

// Switching a Lumiq project to the plan panel asks, then removes every object and picture but
// keeps the plan names.
TEST_F(MainWindowProjectTest, VornaOnALumiqProjectAsksThenEmptiesItKeepingThePlanNames)
{
    chooseKind("lumiq");
    // A thermostat and a plain object, so the check below shows that both kinds of object are
    // removed.
    state().objects.push_back(std::make_unique<ThermostatObject>());
    state().objects.push_back(std::make_unique<PlanObject>());
    state().planNames[1] = QStringLiteral("Página 2");
    state().planImagePaths[1] = QStringLiteral("p.jpg");

    asker->answers = {QMessageBox::Yes};
    menuItem(MainWindowNames::kPlanPanelKindItem)->trigger();
    ASSERT_EQ(asker->questions.size(), 1u);
    EXPECT_EQ(asker->questions[0].text, QStringLiteral("¿Desea cambiar el tipo de proyecto a VORNA/KABRIX/YATU?"));
    EXPECT_EQ(state().lumiqProject, 0);
    EXPECT_TRUE(state().objects.empty()) << "the status-bar thermostat goes too";
    EXPECT_EQ(state().planImagePaths, std::vector<QString>(100));
    EXPECT_EQ(state().planNames[1], "Página 2");
    EXPECT_FALSE(main->findChild<QTimer*>(MainWindowNames::kClockTimer)->isActive());
}

// Leaving the door-phone rooms kind for the plan panel asks nothing, keeps the object and marks
// the project modified, even though it was unmodified just before.
TEST_F(MainWindowProjectTest, VornaOnADoorPhoneRoomsProjectKeepsItsObjectsWithoutAQuestion)
{
    chooseKind("rooms");
    makeModifiedProject();
    state().clearModified();
    menuItem(MainWindowNames::kPlanPanelKindItem)->trigger();
    EXPECT_TRUE(asker->questions.empty());
    EXPECT_EQ(state().objects.size(), 1u);
    EXPECT_FALSE(state().yatuProject);
    EXPECT_FALSE(control<QWidget>(MainWindowNames::kRoomsBackground)->isVisible());
    EXPECT_TRUE(state().isModified()) << "the project's kind changed";
}

// A cancelled switch to Lumiq must leave the rooms project's data, its modified flag, its visible
// controls, its menu checks and its clock timer exactly as they were.
TEST_F(MainWindowProjectTest, BotoneraCancelledOnADoorPhoneRoomsProjectChangesNothing)
{
    chooseKind("rooms");
    makeModifiedProject();
    state().clearModified();
    state().planImagePaths[2] = QStringLiteral("room2.jpg");
    asker->answers = {QMessageBox::Cancel};
    menuItem(MainWindowNames::kLumiqKindItem)->trigger();
    ASSERT_EQ(asker->questions.size(), 1u);
    EXPECT_EQ(asker->questions[0].text, QStringLiteral("¿Desea cambiar el tipo de proyecto a Lumiq?"));
    EXPECT_EQ(state().lumiqProject, 0);
    EXPECT_TRUE(state().yatuProject);
    EXPECT_TRUE(state().roomsMode);
    EXPECT_EQ(state().objects.size(), 1u);
    EXPECT_EQ(state().planImagePaths[2], "room2.jpg");
    EXPECT_FALSE(state().isModified());
    EXPECT_TRUE(control<QWidget>(MainWindowNames::kRoomsBackground)->isVisible());
    EXPECT_FALSE(control<QWidget>(MainWindowNames::kCanvas)->isVisible());
    EXPECT_FALSE(control<QWidget>(MainWindowNames::kLoadPlanButton)->isVisible());
    EXPECT_FALSE(control<QWidget>(MainWindowNames::kThemeButton)->isVisible());
    EXPECT_TRUE(menuItem(MainWindowNames::kPlanPanelKindItem)->isChecked());
    EXPECT_FALSE(menuItem(MainWindowNames::kLumiqKindItem)->isChecked());
    EXPECT_FALSE(main->findChild<QTimer*>(MainWindowNames::kClockTimer)->isActive());
}

// Before the door-phone button is pressed, its two follow-up buttons are hidden or disabled.
// Pressing it keeps the dialog open, hides the button itself and reveals both follow-ups; only a
// follow-up closes the dialog and sets the kind.
TEST_F(MainWindowProjectTest, DoorPhonePictureOnlyRevealsPlansAndRooms)
{
    ASSERT_TRUE(main->newProject());
    SelectProjectWindow* dialog = windows().selectProjectWindow();
    EXPECT_FALSE(
        dialog->findChild<QPushButton*>(SelectProjectWindowNames::kDoorPhonePlansButton)->isVisible());
    EXPECT_FALSE(
        dialog->findChild<QPushButton*>(SelectProjectWindowNames::kDoorPhoneRoomsButton)->isEnabled());
    dialog->findChild<QToolButton*>(SelectProjectWindowNames::kDoorPhoneButton)->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->findChild<QToolButton*>(SelectProjectWindowNames::kDoorPhoneButton)->isVisible());
    EXPECT_TRUE(
        dialog->findChild<QPushButton*>(SelectProjectWindowNames::kDoorPhonePlansButton)->isVisible());
    EXPECT_TRUE(
        dialog->findChild<QPushButton*>(SelectProjectWindowNames::kDoorPhoneRoomsButton)->isEnabled());
    EXPECT_FALSE(editor().projectKindChosen);
    dialog->findChild<QPushButton*>(SelectProjectWindowNames::kDoorPhonePlansButton)->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(state().yatuProject);
    EXPECT_FALSE(state().roomsMode);
    // The next time the dialog opens as at first.
    ASSERT_TRUE(main->newProject());
    EXPECT_TRUE(dialog->findChild<QToolButton*>(SelectProjectWindowNames::kDoorPhoneButton)->isVisible());
    EXPECT_FALSE(
        dialog->findChild<QPushButton*>(SelectProjectWindowNames::kDoorPhonePlansButton)->isVisible());
}

// Showing the door-phone choice once does not make the dialog grow.
TEST_F(MainWindowProjectTest, TheKindDialogKeepsItsSize)
{
    // processEvents lets pending layout work finish before each size is measured, so the
    // comparison sees the dialog's settled size.
    SelectProjectWindow* dialog = windows().selectProjectWindow();
    ASSERT_TRUE(main->newProject());
    QApplication::processEvents();
    const QSize first = dialog->size();
    for (int round = 0; round < 2; ++round) {
        dialog->findChild<QAbstractButton*>(SelectProjectWindowNames::kDoorPhoneButton)->click();
        QApplication::processEvents();
        EXPECT_EQ(dialog->size(), first) << "with the door-phone choice shown";
        dialog->findChild<QAbstractButton*>(SelectProjectWindowNames::kDoorPhonePlansButton)->click();
        ASSERT_FALSE(dialog->isVisible());
        // Keeps New from asking the save question before the dialog is shown again.
        state().clearModified();
        ASSERT_TRUE(main->newProject());
        QApplication::processEvents();
        EXPECT_EQ(dialog->size(), first) << "shown again, round " << round;
    }
}

// Three rounds of the kind dialog show that its check box is stored on closing: checked goes with
// 0, unchecked with 1, both in the state and in the file read back from the application folder.
TEST_F(MainWindowProjectTest, ClosingTheKindDialogStoresTheStartupAdvice)
{
    ASSERT_TRUE(main->newProject());
    SelectProjectWindow* dialog = windows().selectProjectWindow();
    // The fixture's config.ini holds 0, and the box starts checked.
    EXPECT_TRUE(dialog->findChild<QCheckBox*>(SelectProjectWindowNames::kAdviceCheck)->isChecked())
        << "config.ini holds 0";
    dialog->findChild<QToolButton*>(SelectProjectWindowNames::kPlanPanelButton)->click();
    EXPECT_EQ(readShowAdviceOnStartup(appDir()), 0);

    ASSERT_TRUE(main->newProject());
    dialog->findChild<QCheckBox*>(SelectProjectWindowNames::kAdviceCheck)->setChecked(false);
    dialog->findChild<QToolButton*>(SelectProjectWindowNames::kLumiqButton)->click();
    EXPECT_EQ(state().showAdviceOnStartup, 1);
    EXPECT_EQ(readShowAdviceOnStartup(appDir()), 1);

    ASSERT_TRUE(main->newProject());
    EXPECT_FALSE(dialog->findChild<QCheckBox*>(SelectProjectWindowNames::kAdviceCheck)->isChecked());
    dialog->findChild<QCheckBox*>(SelectProjectWindowNames::kAdviceCheck)->setChecked(true);
    dialog->findChild<QToolButton*>(SelectProjectWindowNames::kPlanPanelButton)->click();
    EXPECT_EQ(state().showAdviceOnStartup, 0);
    // The next start opens no dialog.
    StartUp next({});
    next.start();
    EXPECT_FALSE(next.windows().mainWindow()->findChild<QTimer*>(MainWindowNames::kStartTimer)->isActive());
}

// Choosing rooms in the plans-or-rooms dialog closes it and switches the window to the rooms view:
// the rooms background is shown and the canvas is hidden.
TEST_F(MainWindowProjectTest, OpenModeDialogSwitchesToTheDoorPhoneKind)
{
    chooseKind("plan");
    state().yatuProject = true;
    SelectPlansRoomsWindow* dialog = windows().selectPlansRoomsWindow();
    dialog->open();
    dialog->findChild<QAbstractButton*>(SelectPlansRoomsWindowNames::kRoomsButton)->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(state().yatuProject);
    EXPECT_TRUE(state().roomsMode);
    EXPECT_TRUE(control<QWidget>(MainWindowNames::kRoomsBackground)->isVisible());
    EXPECT_FALSE(control<QWidget>(MainWindowNames::kCanvas)->isVisible());
}

// --- dump and the other windows ---

TEST_F(MainWindowProjectTest, DumpIsRefusedUntilTheProjectHasAFile)
{
    // With no file path the dump is refused by a non-modal notice and the transfer window stays
    // hidden.
    makeModifiedProject();
    control<QToolButton>(MainWindowNames::kTransferButton)->click();
    QMessageBox* refusal = messageBox(MainWindowNames::kProjectNotSavedMessage);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->text(), translate("Debe guardar cambios antes de volcar el projecto"));
    EXPECT_FALSE(refusal->isModal());
    EXPECT_FALSE(windows().transferWindow()->isVisible());
    // The notice is closed before the second attempt.
    refusal->close();

    // Saved but changed since: the transfer window opens.
    state().projectFilePath = work.filePath("saved.dknx");
    menuItem(MainWindowNames::kTransferItem)->trigger();
    EXPECT_TRUE(windows().transferWindow()->isVisible());
    EXPECT_TRUE(windows().transferWindow()->isModal());
}

// The window is fetched through a function so that each case reads it from the live Windows
// object.
struct OpenerCase {
    const char* item;
    std::function<QWidget*(Windows&)> window;
    bool needsSavedProject;
    bool modal;
};

// For each menu item: with no file path, windows that need a saved project stay hidden and a
// refusal appears; after a path is set the item opens the window. The window's modality is then
// checked and it is closed before the next case.
TEST_F(MainWindowProjectTest, MenuItemsOpenTheirWindows)
{
    const OpenerCase cases[] = {
        {MainWindowNames::kTechnicalAlarmsItem, [](Windows& w) -> QWidget* { return w.alarmsWindow(); },
         true, true},
        {MainWindowNames::kIntrusionItem, [](Windows& w) -> QWidget* { return w.intrusionWindow(); },
         true, true},
        {MainWindowNames::kPresenceSimulationItem,
         [](Windows& w) -> QWidget* { return w.presenceSimulationWindow(); }, true, true},
        {MainWindowNames::kIndividualAddressItem,
         [](Windows& w) -> QWidget* { return w.individualAddressWindow(); }, false, true},
        {MainWindowNames::kDateTimeItem, [](Windows& w) -> QWidget* { return w.dateTimeWindow(); }, false,
         true},
        {MainWindowNames::kLocationItem, [](Windows& w) -> QWidget* { return w.locationWindow(); }, false,
         false},
        {MainWindowNames::kMacrosItem, [](Windows& w) -> QWidget* { return w.macrosWindow(); }, false,
         true},
        {MainWindowNames::kTimingsItem, [](Windows& w) -> QWidget* { return w.timingsWindow(); }, false,
         false},
        {MainWindowNames::kLogicGatesItem, [](Windows& w) -> QWidget* { return w.logicGatesWindow(); },
         false, false},
        {MainWindowNames::kScriptsItem, [](Windows& w) -> QWidget* { return w.scriptsWindow(); }, false,
         true},
        {MainWindowNames::kFilterItem, [](Windows& w) -> QWidget* { return w.busFilterWindow(); }, false,
         true},
        {MainWindowNames::kPollingItem, [](Windows& w) -> QWidget* { return w.pollingWindow(); }, false,
         true},
        {MainWindowNames::kFirmwareUpdateItem,
         [](Windows& w) -> QWidget* { return w.firmwareUpdateWindow(); }, false, true},
        {MainWindowNames::kRemoteDesktopItem,
         [](Windows& w) -> QWidget* { return w.remoteDesktopWindow(); }, false, true},
    };
    for (const OpenerCase& c : cases) {
        SCOPED_TRACE(c.item);
        QWidget* window = c.window(windows());
        ASSERT_NE(window, nullptr);
        // Cleared in every round so that a path set by an earlier case does not open this window.
        state().projectFilePath.clear();
        menuItem(c.item)->trigger();
        EXPECT_EQ(window->isVisible(), !c.needsSavedProject);
        if (c.needsSavedProject) {
            QMessageBox* refusal = messageBox(MainWindowNames::kProjectNotSavedMessage);
            ASSERT_NE(refusal, nullptr);
            EXPECT_EQ(refusal->text(), translate("Guarde el proyecto para hacer cambios en este apartado"));
            // Deleted so that the next case's lookup under the same name cannot return this box.
            delete refusal;
            state().projectFilePath = work.filePath("saved.dknx");
            menuItem(c.item)->trigger();
            EXPECT_TRUE(window->isVisible());
        }
        EXPECT_EQ(window->isModal(), c.modal);
        window->close();
    }
}

// A fresh project has no file, so the screen-saver button only shows the refusal.
TEST_F(MainWindowProjectTest, ScreenSaverNeedsASavedProject)
{
    control<QToolButton>(MainWindowNames::kScreenSaverButton)->click();
    QMessageBox* refusal = messageBox(MainWindowNames::kProjectNotSavedMessage);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->text(), translate("Debe guardar cambios antes de configurar el salvapantallas"));
    EXPECT_FALSE(windows().screenSaverWindow()->isVisible());
}

// --- language and timers ---

TEST_F(MainWindowProjectTest, LanguageItemsSwitchAndMarkTheMenu)
{
    // Switching to English retranslates menus, actions and tooltips, stores the choice in
    // Config.xml and moves the check mark between the two items.
    menuItem(MainWindowNames::kEnglishItem)->trigger();
    EXPECT_EQ(languageIndex(), 1);
    EXPECT_EQ(control<QMenu>(MainWindowNames::kFileMenu)->title(), translate("Archivo"));
    EXPECT_EQ(menuItem(MainWindowNames::kSaveItem)->text(), translate("Guardar"));
    EXPECT_EQ(control<QToolButton>(MainWindowNames::kLoadPlanButton)->toolTip(), translate("Cargar Plano"));
    EXPECT_TRUE(QFile::exists(appFolder.filePath("Config.xml"))) << "the choice is stored";
    EXPECT_TRUE(menuItem(MainWindowNames::kEnglishItem)->isChecked());
    EXPECT_FALSE(menuItem(MainWindowNames::kSpanishItem)->isChecked());
    menuItem(MainWindowNames::kSpanishItem)->trigger();
    EXPECT_EQ(languageIndex(), 0);
    EXPECT_TRUE(menuItem(MainWindowNames::kSpanishItem)->isChecked());
    EXPECT_FALSE(menuItem(MainWindowNames::kEnglishItem)->isChecked());
}

// While the kind dialog is open, showPendingUpdates shows nothing and leaves its timer running for
// a later try; once a kind is chosen, it shows the update finder without blocking and stops the
// timer.
TEST_F(MainWindowProjectTest, PendingUpdatesWaitForTheKindDialog)
{
    ASSERT_TRUE(main->newProject());
    main->findChild<QTimer*>(MainWindowNames::kPendingUpdatesTimer)->start();
    main->showPendingUpdates();
    EXPECT_FALSE(windows().updateFinderWindow()->isVisible());
    EXPECT_TRUE(main->findChild<QTimer*>(MainWindowNames::kPendingUpdatesTimer)->isActive());

    windows()
        .selectProjectWindow()->findChild<QToolButton*>(SelectProjectWindowNames::kPlanPanelButton)
        ->click();
    main->showPendingUpdates();
    EXPECT_TRUE(windows().updateFinderWindow()->isVisible());
    EXPECT_FALSE(windows().updateFinderWindow()->isModal());
    EXPECT_FALSE(main->findChild<QTimer*>(MainWindowNames::kPendingUpdatesTimer)->isActive());
}

TEST_F(MainWindowProjectTest, UserUpdateCheckReplacesTheAutomaticOne)
{
    // Checking by hand stops the automatic check's timer and shows the finder at once.
    main->findChild<QTimer*>(MainWindowNames::kUpdateCheckTimer)->start();
    menuItem(MainWindowNames::kCheckUpdatesItem)->trigger();
    EXPECT_FALSE(main->findChild<QTimer*>(MainWindowNames::kUpdateCheckTimer)->isActive());
    EXPECT_TRUE(windows().updateFinderWindow()->isVisible());
}

TEST_F(MainWindowProjectTest, StartTimerRunsNewWithTheKindDialog)
{
    // Running the start step stops the start timer and runs New, which leaves the kind dialog open
    // with no kind chosen.
    main->startWithNewProject();
    EXPECT_FALSE(main->findChild<QTimer*>(MainWindowNames::kStartTimer)->isActive());
    EXPECT_FALSE(editor().projectKindChosen);
    EXPECT_TRUE(windows().selectProjectWindow()->isVisible());
}

TEST_F(MainWindowProjectTest, StartTimerStoppedByTheSaveQuestionKeepsTheKindInForce)
{
    // An icon placed before the timer fired, then New cancelled: the plan
    // project stays, and switching it to Lumiq still asks and empties it, so
    // that its object 0 is the status-bar thermostat.
    makeModifiedProject();
    // The save question gets Cancel, so New stops and the plan project keeps its object, and its
    // kind counts as chosen.
    asker->answers = {QMessageBox::Cancel};
    main->startWithNewProject();
    EXPECT_FALSE(windows().selectProjectWindow()->isVisible());
    EXPECT_TRUE(editor().projectKindChosen);
    EXPECT_EQ(state().objects.size(), 1u);

    asker->answers = {QMessageBox::Yes};
    menuItem(MainWindowNames::kLumiqKindItem)->trigger();
    // Two questions in all: the cancelled save question and the question about switching to Lumiq.
    EXPECT_EQ(asker->questions.size(), 2u);
    ASSERT_EQ(state().objects.size(), 1u);
    EXPECT_NE(dynamic_cast<ThermostatObject*>(state().objects[0].get()), nullptr);
}

}  // namespace
