// The thermostat editor's rules without a window: which pages a thermostat
// offers, what every choice and typed text stores, and what closing copies or
// refuses. Every case ends by looking at the thermostat's own fields.
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "functions/PidPresets.h"
#include "functions/ThermostatButtonRows.h"
#include "functions/ThermostatEditorController.h"
#include "functions/ThermostatEditorNames.h"
#include "functions/ThermostatFields.h"
#include "functions/ThermostatIcons.h"
#include "i18n/Translation.h"

#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QLocale>
#include <QRegularExpression>

#include <functional>

namespace {

namespace names = ThermostatEditorNames;
using F = ThermostatField;
using C = ThermostatChoice;
using Panel = ThermostatEditorView::Panel;

// A project holding one thermostat at index 0, selected.
class ThermostatEditorTest : public ::testing::Test {
protected:
    // Runs buildTranslations before each test, since the captions and closing messages checked
    // below are looked up through translate and hasEnglish.
    void SetUp() override { buildTranslations(); }

    // Appends a new thermostat, makes it the selected object, sets the project's Lumiq flag to 1
    // or 0, and sets whether the editor takes it from the status bar. It does not open the
    // controller; callers do that. The returned reference points at the object owned by
    // state.objects, so it stays valid while the vector holds it.
    ThermostatObject& makeThermostat(bool interno, bool lumiq, bool fromStatusBar)
    {
        auto object = std::make_unique<ThermostatObject>();
        object->Interno = interno;
        // The reference is taken before the move: afterwards the local unique_ptr is empty, but
        // the object it owned stays where it is.
        ThermostatObject& thermostat = *object;
        state.objects.push_back(std::move(object));
        // Selects the element just appended. After objects.clear() that is index 0, which several
        // tests read back.
        state.selectedObject = int(state.objects.size()) - 1;
        state.lumiqProject = lumiq ? 1 : 0;
        editor.statusBarThermostat = fromStatusBar;
        return thermostat;
    }
    // A thermostat that is not Interno, in a plan project, opened from the plan: the full case
    // with page entries 0 to 2, as the first opening case shows.
    ThermostatObject& openExternal()
    {
        ThermostatObject& t = makeThermostat(false, false, false);
        EXPECT_TRUE(controller.open());
        return t;
    }
    // Interno, Lumiq and from the status bar: the one case that shows all five page entries and
    // the general rows.
    ThermostatObject& openStatusBarThermostat()
    {
        ThermostatObject& t = makeThermostat(true, true, true);
        EXPECT_TRUE(controller.open());
        return t;
    }

    // Each helper reads or drives the controller. Every call sees the view as the last action left
    // it. type returns the text the edit keeps after filtering, for example "2 " becomes "2/".
    const ThermostatEditorView& view() const { return controller.view(); }
    const ThermostatEditView& edit(F field) const { return view().edit(field); }
    const ThermostatListView& list(C choice) const { return view().list(choice); }
    QString type(F field, const QString& text) { return controller.editText(field, text); }
    void choose(C choice, int index) { controller.choose(choice, index); }

    ProjectState state;
    EditorState editor;
    // Declared after state and editor, so both are built before the controller is given references
    // to them.
    ThermostatEditorController controller{state, editor};
};

// --- the three cases of opening ---

struct OpeningCase {
    // Trace label of the case.
    const char* name;
    bool interno, lumiq, fromStatusBar;
    bool full;
    // Visibility of the five page entries, in the order of names::kPageEntries.
    bool entries[5];
    // Expected index in the "Interno"/"Externo" list.
    int typeIndex;
    bool typeEnabled;
    bool generalRows;  // info panel, chronos and lock rows
    // Whether the pages' internal note is visible.
    bool note;
};

// For each case, a new thermostat is opened on page 0 and checked, then closed without changes.
// The closing checks show that the stored defaults, such as Kp 20 and LimitEnabled 0, survive
// untouched.
TEST_F(ThermostatEditorTest, EachCaseOffersItsPagesAndTypeList)
{
    const OpeningCase cases[] = {
        {"external, plan project", false, false, false, true, {true, true, true, false, false}, 1, false, false, false},
        {"object 0 from the status bar", true, true, true, true, {true, true, true, true, true}, 0, false, true, false},
        {"internal plan object of a Lumiq project", true, true, false, false, {true, false, false, false, false}, 0,
         true, false, true},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first makes the new thermostat index 0, which the dynamic_cast below reads.
        state.objects.clear();
        makeThermostat(c.interno, c.lumiq, c.fromStatusBar);
        // Clears the flag after building, so the isModified check at the end covers only the
        // open/close pair.
        state.clearModified();
        ASSERT_TRUE(controller.open());
        EXPECT_EQ(controller.fullCase(), c.full);
        EXPECT_EQ(controller.currentPage(), 0);
        for (int e = 0; e < 5; ++e)
            EXPECT_EQ(view().pages.entries[std::size_t(e)].visible, c.entries[e]) << names::kPageEntries[e];
        EXPECT_TRUE(view().pages.entries[0].highlighted);
        EXPECT_EQ(view().front, Panel::General);
        EXPECT_EQ(list(C::Type).index, c.typeIndex);
        EXPECT_EQ(list(C::Type).enabled, c.typeEnabled);
        EXPECT_EQ(list(C::Type).items, (QStringList{"Interno", "Externo"}));
        const ThermostatEditorView::General& g = view().general;
        for (const auto& [row, shown] :
             {std::pair{names::kInfoPanelList, g.infoPanel.visible},
              std::pair{names::kChronosList, g.chronos.visible}, std::pair{names::kLockList, g.lock.visible},
              std::pair{names::kLockCaption, g.lockCaption.visible}})
            EXPECT_EQ(shown, c.generalRows) << row;
        EXPECT_EQ(view().pages.internalNote.visible, c.note);
        // Only an internal thermostat that shows no note offers the calibration edit. That is the
        // status-bar case, not the internal plan object.
        EXPECT_EQ(edit(F::Calibration).visible, c.interno && !c.note);
        // Opening and closing without a change leave the project as it was.
        EXPECT_EQ(controller.close(), RuleOutcome::unchanged());
        EXPECT_FALSE(state.isModified());
        // A dynamic_cast to a reference throws std::bad_cast if index 0 holds no thermostat.
        const auto& t = dynamic_cast<const ThermostatObject&>(*state.objects[0]);
        EXPECT_EQ(t.Interno, c.interno);
        EXPECT_EQ(t.LimitEnabled, 0);
        EXPECT_EQ(t.Kp, 20);
    }
}

TEST_F(ThermostatEditorTest, OpensOnlyOnAThermostat)
{
    // A plain PlanObject at the selection makes open fail, and so does no selection (-1). Closing
    // with nothing open refuses nothing.
    state.objects.push_back(std::make_unique<PlanObject>());
    state.selectedObject = 0;
    EXPECT_FALSE(controller.open());
    state.selectedObject = -1;
    EXPECT_FALSE(controller.open());
    EXPECT_FALSE(controller.close().refused);
}

TEST_F(ThermostatEditorTest, TheTypeChoiceTurnsALumiqPlanThermostatExternal)
{
    // Internal on a Lumiq project, with absolute limits stored. Choosing "Externo" clears Interno,
    // fires onTypeChanged once, resets editor.editedObjectIndex to -1 and marks the project. The
    // page entries then shrink to the first three and the note disappears.
    ThermostatObject& t = makeThermostat(true, true, false);
    t.LimitEnabled = 2;
    editor.editedObjectIndex = 0;
    int typeChanges = 0;
    controller.onTypeChanged = [&] { ++typeChanges; };
    ASSERT_TRUE(controller.open());
    choose(C::Type, 1);
    EXPECT_FALSE(t.Interno);
    EXPECT_EQ(typeChanges, 1);
    EXPECT_EQ(editor.editedObjectIndex, -1);
    EXPECT_TRUE(state.isModified());
    for (int e = 0; e < 5; ++e)
        EXPECT_EQ(view().pages.entries[std::size_t(e)].visible, e < 3) << names::kPageEntries[e];
    EXPECT_FALSE(view().pages.internalNote.visible);
    // Back to internal: the absolute limits stay absolute through the closing copy.
    choose(C::Type, 0);
    EXPECT_TRUE(t.Interno);
    EXPECT_EQ(typeChanges, 2);
    EXPECT_TRUE(view().pages.internalNote.visible);
    EXPECT_FALSE(controller.close().refused);
    EXPECT_EQ(t.LimitEnabled, 2);
}

TEST_F(ThermostatEditorTest, TheFullCaseKeepsTheTypeListShut)
{
    // In the full case the type list is disabled (typeEnabled false in the first opening case).
    // Choosing "Interno" changes neither Interno nor the modified flag.
    ThermostatObject& t = openExternal();
    choose(C::Type, 0);
    EXPECT_FALSE(t.Interno);
    EXPECT_FALSE(state.isModified());
}

// --- General page ---

TEST_F(ThermostatEditorTest, GeneralChoicesStoreAtOnce)
{
    // General choices take effect at once. InfoPanel writes state.statusBarMode and fires
    // onStatusBarModeChanged, Chronos writes state.enableChronos, and Lock writes the thermostat's
    // LockEnabled.
    ThermostatObject& t = openStatusBarThermostat();
    int redraws = 0;
    controller.onStatusBarModeChanged = [&] { ++redraws; };
    EXPECT_EQ(list(C::InfoPanel).index, 2);
    choose(C::InfoPanel, 1);
    EXPECT_EQ(state.statusBarMode, 1);
    EXPECT_EQ(redraws, 1);
    choose(C::Chronos, 1);
    EXPECT_EQ(state.enableChronos, 1);
    EXPECT_FALSE(edit(F::LockAddress).visible);
    // Lock index 0 stores LockEnabled 0 and shows the address field; index 1 hides the field
    // again.
    choose(C::Lock, 0);
    EXPECT_EQ(t.LockEnabled, 0);
    EXPECT_TRUE(edit(F::LockAddress).visible);  // the address field: its list and its edit
    EXPECT_EQ(edit(F::LockAddress).text, "0/0/0");
    EXPECT_EQ(type(F::LockAddress, "3/1/7"), "3/1/7");
    // "3/1/7" is stored as main<<11 | middle<<8 | sub: 6144 + 256 + 7 = 6407.
    EXPECT_EQ(t.DLock, (3 << 11) | (1 << 8) | 7);
    choose(C::Lock, 1);
    EXPECT_FALSE(edit(F::LockAddress).visible);
    // Hiding the field does not clear the address already stored.
    EXPECT_EQ(t.DLock, (3 << 11) | (1 << 8) | 7);
    EXPECT_TRUE(state.isModified());
}

TEST_F(ThermostatEditorTest, AddressesTypedOrChosenReachTheirSettings)
{
    ThermostatObject& t = openStatusBarThermostat();
    // Imported names with their addresses. Entry 1, "Frío", holds 1<<11 | 6, which chooseName
    // below writes and shows as "1/0/6".
    state.importedGroupAddresses = {{"Calefacción", (1 << 11) | 5}, {"Frío", (1 << 11) | 6}};
    // Pairs an edit with a pointer to member, so one loop can check each setting through
    // t.*row.field.
    struct Row {
        F edit;
        int ThermostatObject::*field;
    };
    const Row rows[] = {
        {F::HeatPwm, &ThermostatObject::CalorON},     {F::CoolPwm, &ThermostatObject::FrioON},
        {F::HeatContinuous, &ThermostatObject::PWMC}, {F::CoolContinuous, &ThermostatObject::PWMF},
        {F::Reference, &ThermostatObject::DRef},      {F::Calibration, &ThermostatObject::Desv}};
    // n gives each field its own sub address, 1 to 6, so a value stored on the wrong field would
    // show up.
    int n = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(ThermostatFields::objectName(row.edit));
        // A blank becomes "/", a letter vanishes; only a complete address is stored.
        EXPECT_EQ(type(row.edit, "2 "), "2/");
        EXPECT_EQ(t.*row.field, 0);
        EXPECT_EQ(type(row.edit, "2/3x"), "2/3");
        EXPECT_EQ(t.*row.field, 0);
        EXPECT_EQ(type(row.edit, QStringLiteral("2/3/%1").arg(n)), QStringLiteral("2/3/%1").arg(n));
        // For n = 1: 2<<11 | 3<<8 | 1 = 4096 + 768 + 1 = 4865.
        EXPECT_EQ(t.*row.field, (2 << 11) | (3 << 8) | n);
        ++n;
    }
    // Internal mode-change addresses: entries 7 heat, 6 cool, 8 auto.
    choose(C::Controller, 2);
    // These edits are reachable because Controller index 2 is the choice under which the
    // change-address panel is visible, as the internal modes test checks.
    type(F::HeatSending, "4/0/1");
    type(F::CoolStatus, "4/0/2");
    type(F::AutoSending, "4/0/3");
    // "4/0/1" is 4<<11 | 0 | 1 = 8193, stored in entry 7's DA. "4/0/2" goes to entry 6's DN.
    EXPECT_EQ(t.Buttons_Interno[7].DA, (4 << 11) | 1);
    EXPECT_EQ(t.Buttons_Interno[6].DN, (4 << 11) | 2);
    EXPECT_EQ(t.Buttons_Interno[8].DA, (4 << 11) | 3);
    // A name chosen in a list writes its address and marks the project.
    state.clearModified();
    // Index 1 is the second imported entry.
    controller.chooseName(F::HeatPwm, 1);
    EXPECT_EQ(edit(F::HeatPwm).text, "1/0/6");
    EXPECT_EQ(t.CalorON, (1 << 11) | 6);
    EXPECT_TRUE(state.isModified());
    // The probe address waits for the closing copy.
    type(F::ProbeAddress, "5/5/5");
    // Unlike the other addresses, SensorDir stays 0 until close copies it.
    EXPECT_EQ(t.SensorDir, 0);
    EXPECT_FALSE(controller.close().refused);
    EXPECT_EQ(t.SensorDir, (5 << 11) | (5 << 8) | 5);
}

// --- limits ---

struct LimitCase {
    bool interno;
    // index is the position in the limit list; stored is the LimitEnabled that choosing it writes.
    int index;
    int stored;
    bool relative;
    // Expected y positions of the panels; -1 for a panel that is hidden.
    int relativeTop;
    bool absolute;
    int absoluteTop;
    // Whether the placebo list and its caption are shown.
    bool placebo;
};

TEST_F(ThermostatEditorTest, LimitListAndPanelsForEveryChoice)
{
    // Internal thermostats offer four limit kinds, each stored as its index. External ones offer
    // two, and index 1 is stored as 2, absolute. With both panels (internal 3), the relative panel
    // sits at 136 and the absolute one below it at 344.
    const LimitCase cases[] = {
        {true, 0, 0, false, -1, false, -1, false}, {true, 1, 1, true, 136, false, -1, true},
        {true, 2, 2, false, -1, true, 136, true},  {true, 3, 3, true, 136, true, 344, true},
        {false, 0, 0, false, -1, false, -1, false}, {false, 1, 2, false, -1, true, 136, true},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.interno ? "internal " : "external ") << c.index);
        state.objects.clear();
        // Using c.interno as fromStatusBar makes the internal cases the full status-bar case. The
        // external cases are the plan kind on a Lumiq project.
        ThermostatObject& t = makeThermostat(c.interno, true, c.interno);
        ASSERT_TRUE(controller.open());
        controller.choosePage(ThermostatEditorController::PageLimits);
        EXPECT_EQ(view().front, Panel::Limits);
        EXPECT_TRUE(view().pages.entries[2].highlighted);
        EXPECT_EQ(list(C::LimitKind).items.size(), c.interno ? 4 : 2);
        choose(C::LimitKind, c.index);
        EXPECT_EQ(t.LimitEnabled, c.stored);
        EXPECT_EQ(list(C::LimitKind).index, c.index);
        EXPECT_EQ(view().limits.relativePanel.visible, c.relative);
        EXPECT_EQ(view().limits.relativePanel.top, c.relativeTop);
        EXPECT_EQ(view().limits.absolutePanel.visible, c.absolute);
        EXPECT_EQ(view().limits.absolutePanel.top, c.absoluteTop);
        EXPECT_EQ(list(C::Placebo).visible, c.placebo);
        EXPECT_EQ(view().limits.placeboCaption.visible, c.placebo);
        // Closing keeps the choice: the closing copy writes the same LimitEnabled.
        EXPECT_FALSE(controller.close().refused);
        EXPECT_EQ(t.LimitEnabled, c.stored);
    }
}

TEST_F(ThermostatEditorTest, BothLimitsOnAnExternalThermostatShowAsAbsoluteAndCloseAsAbsolute)
{
    // LimitEnabled 3 has no entry in an external thermostat's two-item list. It shows as index 1
    // with only the absolute panel, and closing rewrites it to 2.
    ThermostatObject& t = makeThermostat(false, true, false);
    t.LimitEnabled = 3;
    ASSERT_TRUE(controller.open());
    controller.choosePage(ThermostatEditorController::PageLimits);
    EXPECT_EQ(list(C::LimitKind).index, 1);
    EXPECT_TRUE(view().limits.absolutePanel.visible);
    EXPECT_EQ(view().limits.absolutePanel.top, 136);
    EXPECT_FALSE(view().limits.relativePanel.visible);
    EXPECT_FALSE(controller.close().refused);
    EXPECT_EQ(t.LimitEnabled, 2);
}

TEST_F(ThermostatEditorTest, TemperaturesAreDecimalsWithCommaOrPoint)
{
    // A default-constructed QLocale copies the current default, so it can be restored at the end
    // of the test.
    const QLocale previous;
    // With a Spanish default, temperatures are shown with a decimal comma, and typing accepts
    // either a comma or a point.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    ThermostatObject& t = openStatusBarThermostat();
    // Set after open, yet the field shows "16,5": the Limits page is built only when it is chosen
    // below.
    t.TempMin = 16.5;
    controller.choosePage(ThermostatEditorController::PageLimits);
    // "3" and "25" are the stored defaults TempDesv 3 and TempMax 25. The maximum prints as a
    // whole number.
    EXPECT_EQ(edit(F::Deviation).text, "3");
    EXPECT_EQ(edit(F::Minimum).text, "16,5");
    EXPECT_EQ(edit(F::Maximum).text, "25");
    type(F::Deviation, "2,5");
    type(F::Minimum, "18.5");
    type(F::Maximum, "24");
    EXPECT_DOUBLE_EQ(t.TempDesv, 2.5);
    EXPECT_DOUBLE_EQ(t.TempMin, 18.5);
    EXPECT_DOUBLE_EQ(t.TempMax, 24.0);
    EXPECT_FALSE(controller.close().refused);
    EXPECT_DOUBLE_EQ(t.TempDesv, 2.5);
    EXPECT_DOUBLE_EQ(t.TempMin, 18.5);
    EXPECT_DOUBLE_EQ(t.TempMax, 24.0);
    QLocale::setDefault(previous);
}

TEST_F(ThermostatEditorTest, ABoundWaitsForTheOtherOne)
{
    // Each bound is checked against the other's stored value. A minimum of 30 is held back while
    // the maximum is 25, and is stored once a maximum of 35 makes it fit.
    ThermostatObject& t = openStatusBarThermostat();
    controller.choosePage(ThermostatEditorController::PageLimits);
    type(F::Minimum, "30");  // above the maximum 25: not stored yet
    EXPECT_DOUBLE_EQ(t.TempMin, 15.0);
    type(F::Maximum, "35");  // now the minimum fits as well
    EXPECT_DOUBLE_EQ(t.TempMax, 35.0);
    EXPECT_DOUBLE_EQ(t.TempMin, 30.0);
}

// A refused text stays through every build of its page, closing names it, and
// only correcting or discarding it ends that; a new opening starts from what
// the thermostat holds.
TEST_F(ThermostatEditorTest, ARefusedTextStaysWhenItsPageIsBuiltAgain)
{
    struct Case {
        const char* name;
        int page;  // the page the field stands on
        F edit;
        const char* control;  // the control closing blames
        const char* text;     // refused
        // Actions that build the field's page again.
        std::function<void(ThermostatEditorController&)> rebuild;
        const char* stored;  // what discarding shows
    } cases[] = {
        {"minimum above the maximum, then \"Ambos\"", ThermostatEditorController::PageLimits, F::Minimum,
         names::kMinimumEdit, "30", [](ThermostatEditorController& c) { c.choose(C::LimitKind, 3); }, "15"},
        {"maximum not a number, then another page and back", ThermostatEditorController::PageLimits,
         F::Maximum, names::kMaximumEdit, "2x",
         [](ThermostatEditorController& c) {
             // Leaving for the PID page and coming back rebuilds the Limits page.
             c.choosePage(ThermostatEditorController::PagePid);
             c.choosePage(ThermostatEditorController::PageLimits);
         },
         "25"},
        {"negative deviation, then \"Consigna relativa\"", ThermostatEditorController::PageLimits,
         F::Deviation, names::kDeviationEdit, "-1",
         [](ThermostatEditorController& c) {
             // Two limit-kind choices, each of which rebuilds the Limits page.
             c.choose(C::LimitKind, 3);
             c.choose(C::LimitKind, 1);
         },
         "3"},
        {"unfinished lock address, then the lock list", ThermostatEditorController::PageGeneral,
         F::LockAddress, names::kLockAddressEdit, "1/2/",
         [](ThermostatEditorController& c) { c.choose(C::Lock, 0); }, "0/0/0"},
        {"unfinished heat address, then the controller change list", ThermostatEditorController::PageModes,
         F::HeatSending, names::kHeatSendingEdit, "3/",
         [](ThermostatEditorController& c) { c.choose(C::ControllerChange, 1); }, "0/0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.objects.clear();
        ThermostatObject& t = makeThermostat(true, true, true);
        // LockEnabled 0 shows the lock address edit on the General page, which the lock case types
        // into.
        t.LockEnabled = 0;
        t.LimitEnabled = 2;  // absolute limits
        ASSERT_TRUE(controller.open());
        controller.choosePage(c.page);
        ASSERT_TRUE(edit(c.edit).visible);
        type(c.edit, QString::fromUtf8(c.text));
        // The rebuild runs once before the refused close and once after it, so the typed text must
        // survive both.
        c.rebuild(controller);
        EXPECT_EQ(edit(c.edit).text, QString::fromUtf8(c.text)) << "the page build keeps what the user typed";
        const RuleOutcome refused = controller.close();
        EXPECT_TRUE(refused.refused) << "closing names it";
        EXPECT_EQ(refused.controls, QStringList{QLatin1String(c.control)});
        c.rebuild(controller);
        EXPECT_EQ(edit(c.edit).text, QString::fromUtf8(c.text));
        EXPECT_TRUE(edit(c.edit).refused) << "still marked";
        // All four stored values are checked in every case, which shows that no refused text
        // reached any setting.
        EXPECT_DOUBLE_EQ(t.TempMin, 15.0);
        EXPECT_DOUBLE_EQ(t.TempMax, 25.0);
        EXPECT_DOUBLE_EQ(t.TempDesv, 3.0);
        EXPECT_EQ(t.DLock, 0);
        // Replaces the refused text with the thermostat's stored value, c.stored, after which
        // close succeeds.
        controller.discardRefusedFields();
        EXPECT_EQ(edit(c.edit).text, QString::fromUtf8(c.stored));
        EXPECT_FALSE(controller.close().refused);

        // Typed and left behind without closing: the next opening shows the stored value.
        ASSERT_TRUE(controller.open());
        controller.choosePage(c.page);
        // Opening again without closing drops what was typed, so the page shows the stored value
        // once more.
        type(c.edit, QString::fromUtf8(c.text));
        ASSERT_TRUE(controller.open());
        controller.choosePage(c.page);
        EXPECT_EQ(edit(c.edit).text, QString::fromUtf8(c.stored));
        EXPECT_FALSE(controller.close().refused);
    }
}

// --- PID controller ---

TEST_F(ThermostatEditorTest, PresetsWriteTheirValuesAndStayChosen)
{
    ThermostatObject& t = openStatusBarThermostat();
    controller.choosePage(ThermostatEditorController::PagePid);
    EXPECT_EQ(view().front, Panel::Pid);
    // Seven entries. Index 0, "Personalizado", holds the thermostat's own values; each entry from
    // 1 up is a preset from PidPresets::all and writes Kp, Ki, T and Preset = its index.
    EXPECT_EQ(list(C::Preset).items.size(), 7);
    EXPECT_EQ(list(C::Preset).index, 0);
    const auto presets = PidPresets::all();
    // Starts at 1 because entry 0 is no preset with fixed values.
    for (int i = 1; i < int(presets.size()); ++i) {
        SCOPED_TRACE(presets[std::size_t(i)].caption);
        choose(C::Preset, i);
        EXPECT_EQ(t.Kp, presets[std::size_t(i)].Kp);
        EXPECT_EQ(t.Ki, presets[std::size_t(i)].Ki);
        EXPECT_EQ(t.T, presets[std::size_t(i)].T);
        EXPECT_EQ(t.Preset, i);
        EXPECT_EQ(edit(F::Kp).text, QString::number(presets[std::size_t(i)].Kp));
        EXPECT_EQ(edit(F::Period).text, QString::number(presets[std::size_t(i)].T));
        EXPECT_EQ(list(C::Preset).index, i);
    }
    // Preset 1 writes Kp 10, Ki 1 and T 120.
    choose(C::Preset, 1);
    EXPECT_EQ(t.Kp, 10);
    EXPECT_EQ(t.Ki, 1);
    EXPECT_EQ(t.T, 120);
    // "Personalizado" writes the thermostat's own values back.
    type(F::Kp, "1");
    // After typing Kp 1, choosing "Personalizado" shows Kp "1" and period "120": the thermostat's
    // current values, the period left by preset 1.
    choose(C::Preset, 0);
    EXPECT_EQ(edit(F::Kp).text, "1");
    EXPECT_EQ(edit(F::Period).text, "120");
    // A value typed by hand makes the choice "Personalizado".
    choose(C::Preset, 2);
    // A valid value typed by hand is stored at once and sets Preset back to 0.
    type(F::Ki, "7");
    EXPECT_EQ(t.Ki, 7);
    EXPECT_EQ(t.Preset, 0);
    EXPECT_EQ(list(C::Preset).index, 0);
    // A text that is no whole number stores nothing and leaves the choice.
    choose(C::Preset, 4);
    // "3.5" is not a whole number, so T keeps preset 4's 30 and Preset stays 4. Discarding then
    // shows "30" again.
    type(F::Period, "3.5");
    EXPECT_EQ(t.T, 30);
    EXPECT_EQ(t.Preset, 4);
    controller.discardRefusedFields();
    EXPECT_EQ(edit(F::Period).text, "30");
    EXPECT_FALSE(controller.close().refused);
    // The values preset 4 wrote, Kp 10, Ki 3 and T 30, are what closing keeps.
    EXPECT_EQ(t.Kp, 10);
    EXPECT_EQ(t.Ki, 3);
    EXPECT_EQ(t.T, 30);
    EXPECT_EQ(t.Preset, 4);
}

// --- sensor ---

TEST_F(ThermostatEditorTest, TheProbePanelAndItsReset)
{
    ThermostatObject& t = openStatusBarThermostat();
    controller.choosePage(ThermostatEditorController::PageSensor);
    EXPECT_EQ(view().front, Panel::Sensor);
    EXPECT_FALSE(view().sensor.probePanel.visible);
    choose(C::ProbeEnabled, 1);
    EXPECT_TRUE(view().sensor.probePanel.visible);
    type(F::ProbeAddress, "6/1/2");
    // The label shows the slider value divided by 100 with one decimal: 50 gives "0.5" and 100
    // gives "1.0".
    controller.moveWeight(50);
    EXPECT_EQ(view().sensor.weightValue.text, "0.5");
    controller.moveWeight(100);
    EXPECT_EQ(view().sensor.weightValue.text, "1.0");
    controller.moveWeight(50);
    choose(C::ShownProbe, 2);
    EXPECT_TRUE(view().sensor.probePanel.visible);
    // Nothing of the probe is stored before closing.
    EXPECT_EQ(t.SensorEnabled, 0);
    EXPECT_EQ(t.SensorWeight, 0);
    // Returns done() rather than unchanged(), because the closing copy changed the probe settings.
    EXPECT_EQ(controller.close(), RuleOutcome::done()) << "the closing copy stored the probe";
    EXPECT_EQ(t.SensorEnabled, 1);
    EXPECT_EQ(t.SensorDir, (6 << 11) | (1 << 8) | 2);
    EXPECT_EQ(t.SensorWeight, 50);
    EXPECT_EQ(t.ShowSonda, 2);

    // Switched off: the probe's controls go back to none, and closing stores that.
    ASSERT_TRUE(controller.open());
    // On reopening, the controls are read back from what close stored.
    EXPECT_EQ(edit(F::ProbeAddress).text, "6/1/2");
    EXPECT_EQ(view().sensor.weight, 50);
    EXPECT_TRUE(view().sensor.probePanel.visible);
    state.clearModified();
    // Switching the probe off resets the controls to address "0/0/0", weight 0 and shown probe 0.
    // The thermostat keeps its values until close copies those zeros.
    choose(C::ProbeEnabled, 0);
    EXPECT_FALSE(view().sensor.probePanel.visible);
    EXPECT_EQ(edit(F::ProbeAddress).text, "0/0/0");
    EXPECT_EQ(view().sensor.weight, 0);
    EXPECT_EQ(view().sensor.weightValue.text, "0.0");
    EXPECT_EQ(list(C::ShownProbe).index, 0);
    EXPECT_FALSE(controller.close().refused);
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(t.SensorEnabled, 0);
    EXPECT_EQ(t.SensorDir, 0);
    EXPECT_EQ(t.SensorWeight, 0);
    EXPECT_EQ(t.ShowSonda, 0);
}

// --- button rows ---

TEST_F(ThermostatEditorTest, SlotHits)
{
    // slotAt maps an x within a row to a slot, or -1 for a gap or outside. x 1 and 53 hit slot 0,
    // 54 is a gap, 55 starts slot 1, 269 is still slot 4, and 0 and 270 fall outside.
    const std::pair<int, int> cases[] = {{0, -1}, {1, 0}, {53, 0}, {54, -1}, {55, 1}, {216, -1}, {269, 4}, {270, -1}};
    for (const auto& [x, slot] : cases)
        EXPECT_EQ(ThermostatButtonRows::slotAt(x), slot) << "x " << x;
}

TEST_F(ThermostatEditorTest, ValueTyping)
{
    // valueText drops anything but digits and caps the value at 255. "300" and "256" give "255",
    // "1x2" gives "12", and an empty text stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"300", "255"}, {"12a", "12"}, {"", ""}, {"255", "255"}, {"256", "255"}, {"0", "0"}, {"1x2", "12"}};
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(ThermostatButtonRows::valueText(QString::fromLatin1(typed)), QLatin1String(kept)) << typed;
}

TEST_F(ThermostatEditorTest, PlacingSelectingAndDeletingButtons)
{
    ThermostatObject& t = openExternal();
    controller.choosePage(ThermostatEditorController::PageModes);
    EXPECT_EQ(view().front, Panel::Modes);
    controller.showIconPicker();
    EXPECT_TRUE(view().modes.iconPicker.visible);
    // A click on a gap places nothing and releases the icon.
    controller.pickIcon(15);  // confort_off
    // x 54 is the gap after slot 0, so nothing is placed and the picked icon is released to -1.
    controller.pressRow(1, 54);
    EXPECT_EQ(controller.pickedIcon(), -1);
    for (const ThermostatButton& b : t.Buttons)
        EXPECT_FALSE(b.Exist);
    EXPECT_FALSE(state.isModified());

    controller.pickIcon(15);
    // Button indexes run on across the rows. Row 1 holds slots 0 to 4, so x 60, slot 1 of its row,
    // is button 6 in row 2.
    controller.pressRow(2, 60);  // slot 6
    ASSERT_TRUE(t.Buttons[6].Exist);
    EXPECT_EQ(t.Buttons[6].IconName, "confort_off");
    EXPECT_EQ(t.Buttons[6].Icon, 92);
    EXPECT_FALSE(t.Buttons[6].button.isNull());
    EXPECT_EQ(controller.selectedSlot(), 6);
    EXPECT_TRUE(view().modes.buttonPanel.visible);
    EXPECT_FALSE(edit(F::ButtonValue).visible);  // a "Binario" row sends no value
    EXPECT_TRUE(state.isModified());
    type(F::ButtonSending, "1/1/1");
    type(F::ButtonStatus, "1/1/2");
    // "1/1/1" is 2048 + 256 + 1 = 2305 for DA, and "1/1/2" is 2306 for DN.
    EXPECT_EQ(t.Buttons[6].DA, (1 << 11) | (1 << 8) | 1);
    EXPECT_EQ(t.Buttons[6].DN, (1 << 11) | (1 << 8) | 2);

    // The selected button carries the orange frame.
    const QImage row = controller.rowImage(2);
    // Two pixels on the frame around button 6's icon, one near its left edge and one near its top,
    // must carry the frame colour.
    const int x = ThermostatButtonRows::iconX(6);
    EXPECT_EQ(row.pixelColor(x + 1, 20), QColor(255, 170, 51));
    EXPECT_EQ(row.pixelColor(x + 20, 1), QColor(255, 170, 51));

    // Delete: the slot is empty, its icon stays in the record, and it selects nothing.
    state.clearModified();
    controller.deleteButton();
    EXPECT_FALSE(t.Buttons[6].Exist);
    EXPECT_EQ(t.Buttons[6].DA, 0);
    EXPECT_EQ(t.Buttons[6].DN, 0);
    EXPECT_EQ(t.Buttons[6].Icon, 92);
    EXPECT_TRUE(state.isModified());
    EXPECT_FALSE(view().modes.buttonPanel.visible);
    // Pressing the now-empty slot selects nothing and keeps the panel hidden.
    controller.pressRow(2, 60);
    EXPECT_EQ(controller.selectedSlot(), -1);
    EXPECT_FALSE(view().modes.buttonPanel.visible);
}

TEST_F(ThermostatEditorTest, AByteRowSharesItsAddresses)
{
    ThermostatObject& t = openExternal();
    controller.choosePage(ThermostatEditorController::PageModes);
    // Row1Control 1 stores ControlRow1 1, and the value edit appears for buttons in that row.
    choose(C::Row1Control, 1);
    EXPECT_EQ(t.ControlRow1, 1);
    controller.pickIcon(0);
    // The icon picked at index 0 is placed in row 1, slot 2.
    controller.pressRow(1, 110);  // slot 2
    type(F::ButtonSending, "2/2/2");
    type(F::ButtonStatus, "2/2/3");
    EXPECT_TRUE(edit(F::ButtonValue).visible);
    // Capped at 255 as in ValueTyping, and stored on the button straight away.
    EXPECT_EQ(type(F::ButtonValue, "300"), "255");
    EXPECT_EQ(t.Buttons[2].Value, 255);
    EXPECT_EQ(type(F::ButtonValue, "12a"), "12");
    EXPECT_EQ(t.Buttons[2].Value, 12);

    // A new button in slot 4 takes slot 2's addresses and value 0.
    controller.pickIcon(1);
    // x 220 falls in slot 4 of row 1, between slot 4's first and last hits.
    controller.pressRow(1, 220);
    ASSERT_TRUE(t.Buttons[4].Exist);
    EXPECT_EQ(t.Buttons[4].DA, t.Buttons[2].DA);
    EXPECT_EQ(t.Buttons[4].DN, t.Buttons[2].DN);
    EXPECT_EQ(t.Buttons[4].Value, 0);
    EXPECT_EQ(edit(F::ButtonSending).text, "2/2/2");
    // Typing while slot 4 is selected changes the whole row.
    type(F::ButtonSending, "3/3/3");
    EXPECT_EQ(t.Buttons[2].DA, (3 << 11) | (3 << 8) | 3);
    EXPECT_EQ(t.Buttons[4].DA, (3 << 11) | (3 << 8) | 3);
    // The value belongs to each button alone: slot 2 keeps 12 while the addresses change.
    EXPECT_EQ(t.Buttons[2].Value, 12);

    // A button of its own addresses keeps them when selected in a "Byte" row:
    // selecting shows, it never stores.
    t.Buttons[0] = t.Buttons[2];
    // A DA of 7 alone shows as "0/0/7", since main and middle are both zero.
    t.Buttons[0].DA = 7;
    state.clearModified();
    // x 10 is slot 0.
    controller.pressRow(1, 10);
    EXPECT_EQ(controller.selectedSlot(), 0);
    EXPECT_EQ(edit(F::ButtonSending).text, "0/0/7");
    EXPECT_EQ(t.Buttons[2].DA, (3 << 11) | (3 << 8) | 3);
    EXPECT_EQ(t.Buttons[0].DA, 7);
    EXPECT_FALSE(state.isModified());

    // Choosing a row's type forgets the selection.
    choose(C::Row1Control, 0);
    EXPECT_EQ(controller.selectedSlot(), -1);
    EXPECT_FALSE(view().modes.buttonPanel.visible);
}

// A refused address of a button, left in every way the modes page offers: the
// text stays in the edit, nothing reaches a button, and closing names the field.
TEST_F(ThermostatEditorTest, ARefusedButtonAddressStaysHoweverItsPanelIsLeft)
{
    constexpr int kFirst = 10, kSecond = 64, kGap = 54;  // x of slots 0 and 1 and of the gap between
    // Builds the stored form, for example address(1, 1, 4) = 2048 + 256 + 4 = 2308.
    const auto address = [](int main, int middle, int sub) { return (main << 11) | (middle << 8) | sub; };
    struct Case {
        const char* what;
        std::function<void(ThermostatEditorController&)> leave;
        int selectedAfter;  // -2: whatever the page build leaves
    };
    const Case cases[] = {
        {"another button selected", [](ThermostatEditorController& c) { c.pressRow(1, kSecond); }, 1},
        {"a click beside the rows", [](ThermostatEditorController& c) { c.pressModesBackground(); }, -1},
        {"a click beside, then another button",
         [](ThermostatEditorController& c) {
             c.pressModesBackground();
             c.pressRow(1, kSecond);
         },
         1},
        {"another button and back",
         [](ThermostatEditorController& c) {
             c.pressRow(1, kSecond);
             c.pressRow(1, kFirst);
         },
         0},
        {"the gap between the buttons", [](ThermostatEditorController& c) { c.pressRow(1, kGap); }, 0},
        {"the row's control type chosen", [](ThermostatEditorController& c) { c.choose(C::Row1Control, 0); },
         -1},
        {"another page and back",
         [](ThermostatEditorController& c) {
             c.choosePage(ThermostatEditorController::PagePid);
             c.choosePage(ThermostatEditorController::PageModes);
         },
         -2},
    };
    // One unfinished address for each of the two button address edits.
    const struct {
        F field;
        const char* control;
        const char* text;
    } fields[] = {{F::ButtonStatus, names::kButtonStatusEdit, "4/5/"},
                  {F::ButtonSending, names::kButtonSendingEdit, "4/"}};
    for (const auto& field : fields) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << field.control << ", " << c.what);
            state.objects.clear();
            ThermostatObject& t = openExternal();
            controller.choosePage(ThermostatEditorController::PageModes);
            // Places buttons 0 and 1 with distinct addresses: sub 4 for slot 0 and sub 5 for slot
            // 1.
            for (const int x : {kFirst, kSecond}) {
                controller.pickIcon(0);
                controller.pressRow(1, x);
                const int sub = x == kFirst ? 4 : 5;
                type(F::ButtonSending, QStringLiteral("1/1/%1").arg(sub));
                type(F::ButtonStatus, QStringLiteral("1/2/%1").arg(sub));
            }
            // Slot 0 is selected again so the bad text is typed for it. Clearing the flag right
            // after lets isModified show that nothing was stored since.
            controller.pressRow(1, kFirst);
            ASSERT_EQ(controller.selectedSlot(), 0);
            state.clearModified();

            type(field.field, QString::fromLatin1(field.text));
            c.leave(controller);
            // -2 skips the selection check in the page-switch case.
            if (c.selectedAfter != -2) {
                EXPECT_EQ(controller.selectedSlot(), c.selectedAfter);
            }
            EXPECT_EQ(edit(field.field).text, QString::fromLatin1(field.text)) << "the typed text stays";
            const RuleOutcome refused = controller.close();
            EXPECT_TRUE(refused.refused) << "closing names it";
            EXPECT_EQ(refused.controls, QStringList{QLatin1String(field.control)});
            // The message contains the field's caption.
            EXPECT_TRUE(refused.message.contains(ThermostatFields::caption(field.field)))
                << refused.message.toStdString();
            EXPECT_EQ(t.Buttons[0].DA, address(1, 1, 4));
            EXPECT_EQ(t.Buttons[0].DN, address(1, 2, 4));
            EXPECT_EQ(t.Buttons[1].DA, address(1, 1, 5));
            EXPECT_EQ(t.Buttons[1].DN, address(1, 2, 5));
            // No stored address changed, and the project stayed unmarked.
            EXPECT_FALSE(state.isModified());

            // Discarding shows what the selected button holds, and the window closes.
            controller.discardRefusedFields();
            EXPECT_FALSE(controller.close().refused);
            // Only when button 1 ended up selected is its stored status address expected in the
            // edit.
            if (controller.selectedSlot() == 1) {
                EXPECT_EQ(edit(F::ButtonStatus).text, QStringLiteral("1/2/5"));
            }
            EXPECT_EQ(t.Buttons[0].DN, address(1, 2, 4));
            EXPECT_EQ(t.Buttons[1].DN, address(1, 2, 5));
        }
    }
}

// A valid address is stored on the button it was typed for as it is typed:
// selecting another button then shows that button's own addresses.
TEST_F(ThermostatEditorTest, AValidButtonAddressStaysWithItsButtonWhenAnotherIsSelected)
{
    ThermostatObject& t = openExternal();
    controller.choosePage(ThermostatEditorController::PageModes);
    // Places buttons with icon 0 at x 10 (slot 0) and x 64 (slot 1). The one placed last stays
    // selected.
    for (const int x : {10, 64}) {
        controller.pickIcon(0);
        controller.pressRow(1, x);
    }
    type(F::ButtonStatus, "1/2/5");  // on button 1, the one placed last
    controller.pressRow(1, 10);
    type(F::ButtonStatus, "4/5/6");
    type(F::ButtonSending, "4/5/7");
    controller.pressRow(1, 64);
    EXPECT_EQ(controller.selectedSlot(), 1);
    EXPECT_EQ(t.Buttons[0].DN, (4 << 11) | (5 << 8) | 6);
    EXPECT_EQ(t.Buttons[0].DA, (4 << 11) | (5 << 8) | 7);
    EXPECT_EQ(t.Buttons[1].DN, (1 << 11) | (2 << 8) | 5);
    // Button 1's sending address was never typed, so it stays 0 and shows as "0/0/0".
    EXPECT_EQ(t.Buttons[1].DA, 0);
    EXPECT_EQ(edit(F::ButtonStatus).text, "1/2/5");
    EXPECT_EQ(edit(F::ButtonSending).text, "0/0/0");
    EXPECT_FALSE(controller.close().refused);
    EXPECT_EQ(t.Buttons[0].DN, (4 << 11) | (5 << 8) | 6);
    EXPECT_EQ(t.Buttons[1].DN, (1 << 11) | (2 << 8) | 5);
}

TEST_F(ThermostatEditorTest, InternalModesPageShowsTheChangeAddressesOnlyForAuto)
{
    ThermostatObject& t = openStatusBarThermostat();
    // Set after open but before the Modes page is built, so the page shows it: "0/0/99" under
    // controller choice 2.
    t.Buttons_Interno[7].DA = 99;
    controller.choosePage(ThermostatEditorController::PageModes);
    EXPECT_EQ(view().front, Panel::ControllerModes);
    EXPECT_TRUE(view().controllerModes.addressPanel.visible);
    // Controller 0 stores TypeController 0 and hides both the address panel and the change list;
    // choice 2 shows the panel again.
    choose(C::Controller, 0);
    EXPECT_EQ(t.TypeController, 0);
    EXPECT_FALSE(view().controllerModes.addressPanel.visible);
    EXPECT_FALSE(list(C::ControllerChange).visible);
    choose(C::Controller, 2);
    EXPECT_TRUE(view().controllerModes.addressPanel.visible);
    EXPECT_EQ(edit(F::HeatSending).text, "0/0/99");
    choose(C::ControllerChange, 1);
    EXPECT_EQ(t.PerController, 1);
}

// --- closing with a field that holds no valid value ---

struct BadField {
    const char* page;  // nullptr: the field is on no page that needs choosing
    ThermostatField edit;
    const char* control;  // the control closing blames
    const char* text;
};

TEST_F(ThermostatEditorTest, ClosingNamesEveryBadFieldAndStoresNothingOfIt)
{
    // Minimum 26 is above the default maximum 25, and maximum "14,5" is below the default minimum
    // 15. The other cases are unfinished addresses, texts that are no whole number or no number,
    // an empty text and a negative deviation.
    const BadField cases[] = {
        {"pid", ThermostatField::HeatPwm, names::kHeatPwmEdit, "1/2/"},
        {"pid", ThermostatField::CoolContinuous, names::kCoolContinuousEdit, "1//3"},
        {"limits", ThermostatField::Reference, names::kReferenceEdit, "1/2"},
        {"pid", ThermostatField::Kp, names::kKpEdit, "1a"},
        {"pid", ThermostatField::Ki, names::kKiEdit, "2.5"},
        {"pid", ThermostatField::Period, names::kPeriodEdit, ""},
        {"sensor", ThermostatField::Calibration, names::kCalibrationEdit, "4/"},
        {"sensor", ThermostatField::ProbeAddress, names::kProbeAddressEdit, "9/9"},
        {"limits", ThermostatField::Deviation, names::kDeviationEdit, "-1"},
        {"limits", ThermostatField::Deviation, names::kDeviationEdit, "abc"},
        {"limits", ThermostatField::Minimum, names::kMinimumEdit, "26"},
        {"limits", ThermostatField::Maximum, names::kMaximumEdit, "14,5"},
        {"limits", ThermostatField::Minimum, names::kMinimumEdit, ""},
    };
    for (const BadField& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control << " \"" << c.text << "\"");
        state.objects.clear();
        ThermostatObject& t = makeThermostat(true, true, true);
        // With the probe enabled, the probe address and the weight are among what the closing copy
        // stores.
        t.SensorEnabled = 1;
        ASSERT_TRUE(controller.open());
        state.clearModified();
        // One good change on each side of the bad field: both are kept.
        type(F::CoolPwm, "1/1/1");
        type(c.edit, QString::fromUtf8(c.text));
        controller.moveWeight(40);
        const RuleOutcome refused = controller.close();
        EXPECT_TRUE(refused.refused);
        EXPECT_EQ(refused.controls, QStringList{QLatin1String(c.control)});
        EXPECT_TRUE(edit(c.edit).refused);
        EXPECT_FALSE(refused.message.isEmpty());
        // Nothing of it reached the thermostat, and no default took its place.
        EXPECT_EQ(t.CalorON, 0);
        EXPECT_EQ(t.PWMF, 0);
        EXPECT_EQ(t.DRef, 0);
        // The defaults are Kp 20, Ki 10 and T 1; none was replaced.
        EXPECT_EQ(t.Kp, 20);
        EXPECT_EQ(t.Ki, 10);
        EXPECT_EQ(t.T, 1);
        EXPECT_EQ(t.Desv, 0);
        EXPECT_EQ(t.SensorDir, 0);
        EXPECT_DOUBLE_EQ(t.TempDesv, 3.0);
        EXPECT_DOUBLE_EQ(t.TempMin, 15.0);
        EXPECT_DOUBLE_EQ(t.TempMax, 25.0);
        // The weight moved after the bad field also waits for a close that succeeds.
        EXPECT_EQ(t.SensorWeight, 0);
        // The good address typed before the bad field was stored as it was typed.
        EXPECT_EQ(t.FrioON, (1 << 11) | (1 << 8) | 1);
        // Discarding puts the stored value back; then closing copies the rest.
        controller.discardRefusedFields();
        EXPECT_FALSE(edit(c.edit).refused);
        EXPECT_FALSE(controller.close().refused);
        // After discarding, close stores the weight 40 that was moved after the bad field.
        EXPECT_EQ(t.SensorWeight, 40);
        EXPECT_EQ(t.Kp, 20);
        EXPECT_DOUBLE_EQ(t.TempMin, 15.0);
        EXPECT_TRUE(state.isModified());
    }
}

TEST_F(ThermostatEditorTest, ACorrectedFieldLosesItsMarkAndCloses)
{
    ThermostatObject& t = openStatusBarThermostat();
    type(F::Kp, "1a");
    type(F::Maximum, "10");
    const RuleOutcome refused = controller.close();
    // Refused controls come in this order, Maximum before Kp, not in the order they were typed.
    EXPECT_EQ(refused.controls, (QStringList{names::kMaximumEdit, names::kKpEdit}));
    EXPECT_TRUE(refused.message.contains(translate("Constante proporcional (Kp)")));
    EXPECT_TRUE(refused.message.contains(translate("Temperatura máxima")));
    // Correcting one field clears only that field's mark.
    type(F::Kp, "15");
    EXPECT_FALSE(edit(F::Kp).refused);
    EXPECT_TRUE(edit(F::Maximum).refused);
    type(F::Maximum, "28");
    EXPECT_FALSE(edit(F::Maximum).refused);
    EXPECT_FALSE(controller.close().refused);
    EXPECT_EQ(t.Kp, 15);
    EXPECT_DOUBLE_EQ(t.TempMax, 28.0);
}

TEST_F(ThermostatEditorTest, AStoredOddValueIsNoRefusal)
{
    // Written by an older version: a minimum above the maximum stays as it was.
    ThermostatObject& t = makeThermostat(false, false, false);
    t.TempMin = 30;
    t.TempMax = 20;
    // DRef -2 is a stored value no one typed. Only typed texts are checked, so closing neither
    // refuses nor rewrites it, and the project stays unmarked.
    t.DRef = -2;
    ASSERT_TRUE(controller.open());
    EXPECT_FALSE(controller.close().refused);
    EXPECT_DOUBLE_EQ(t.TempMin, 30.0);
    EXPECT_EQ(t.DRef, -2);
    EXPECT_FALSE(state.isModified());
}

TEST_F(ThermostatEditorTest, CaptionsFollowTheLanguage)
{
    // English for this test only. translate then gives English text that differs from the Spanish
    // source.
    ScopedLanguage english(ScopedLanguage::English);
    openStatusBarThermostat();
    EXPECT_EQ(view().pages.entries[0].text, translate("General"));
    controller.choosePage(ThermostatEditorController::PageLimits);
    EXPECT_EQ(view().limits.kindCaption.text, translate("Límites de consigna"));
    EXPECT_NE(view().limits.kindCaption.text, "Límites de consigna");
    controller.choosePage(ThermostatEditorController::PageModes);
    // A row title is the translated "Fila" followed by the row number.
    EXPECT_EQ(view().modes.rows[0].title.text, translate("Fila") + " 1");
}

}  // namespace

namespace {

// Every text the editor shows has English: the captions and items of every
// page of both kinds of thermostat, what the address lists show while their
// address has no name, and the words of the closing message.
TEST_F(ThermostatEditorTest, EveryTextHasEnglish)
{
    QStringList texts;
    const auto collect = [&] { texts << view().texts(); };
    // The placeholders an address list shows while its address has no name.
    for (const ThermostatAddressField& field : ThermostatFields::addresses())
        texts << translate(QString::fromUtf8(field.placeholder));
    // The status-bar thermostat offers every page. The internal plan thermostat, turned external,
    // then covers pages 0 to 2 of the external kind.
    openStatusBarThermostat();
    for (int page = 0; page < ThermostatEditorController::PageCount; ++page) {
        controller.choosePage(page);
        collect();
    }
    state.objects.clear();
    makeThermostat(true, true, false);
    controller.open();
    collect();
    choose(C::Type, 1);
    for (int page = 0; page < 3; ++page) {
        controller.choosePage(page);
        collect();
    }
    // The words of the closing message and two further captions, added by hand.
    texts << "Corregir" << "Descartar" << "Estos campos no tienen un valor válido y no se han guardado:"
          << "Corríjalos o descarte lo escrito en ellos."
          << "no es una dirección de grupo completa (principal/intermedia/sub)" << "no es un número entero"
          << "no es un número" << "no puede ser negativa" << "es mayor que la temperatura máxima"
          << "es menor que la temperatura mínima" << "Configuración de los botones" << "Dirección sonda externa";
    // Each text is checked once.
    texts.removeDuplicates();
    for (const QString& text : texts) {
        // Numbers, addresses, row titles and the untranslated "Presets" are no texts to translate.
        static const QRegularExpression notWords(QStringLiteral("^([0-9./,]*|Fila [12]|Presets)$"));
        if (notWords.match(text).hasMatch())
            continue;
        EXPECT_TRUE(hasEnglish(text)) << text.toStdString();
    }
}

}  // namespace
