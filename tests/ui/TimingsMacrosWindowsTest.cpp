// The macro editor and the timings window driven as the installer does: macros
// and their steps, a timing with its events on the month calendar, saved, opened
// again and dumped to a panel on the loopback, whose scene and timing files then
// hold exactly what the windows built.
#include "LoopbackPanelFixture.h"

#include "core/tables/MacroTable.h"
#include "core/tables/TimingCalendar.h"
#include "core/tables/TimingEventText.h"
#include "core/tables/TimingTable.h"
#include "device/panelfiles/BinaryTableFiles.h"
#include "functions/TimingsController.h"
#include "i18n/LanguagePlan.h"
#include "support/FileBytes.h"
#include "support/FindControl.h"
#include "support/UserInput.h"
#include "ui/common/LanguageApplier.h"
#include "ui/device/TransferWindow.h"
#include "ui/functions/TimingCalendarGrid.h"
#include "ui/functions/TimingsWindow.h"
#include "ui/functions/TimingsWindowNames.h"
#include "ui/scripts/MacrosWindow.h"
#include "ui/scripts/MacrosWindowNames.h"

#include "support/GrabForLook.h"
#include "support/ScopedLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

namespace Macros = MacrosWindowNames;

// Copies a whole byte table into a QByteArray so its contents can be compared. QByteArray copies
// the bytes, so the snapshot stays as it was while the table is edited later.
template <std::size_t N>
QByteArray bytesOf(const std::array<std::uint8_t, N>& table)
{
    // N comes from the array type, so the snapshot always spans the full table, used entries or
    // not.
    return QByteArray(reinterpret_cast<const char*>(table.data()), qsizetype(N));
}

// Fixture over the loopback panel that takes the macro and timings windows from its window set, so
// each test drives both windows on one project state. The macro window's question is routed
// through a lambda instead of a dialog: each asked text is appended to questions, and the reply is
// whatever answer holds at that moment. A test therefore sets answer before it triggers an action
// that asks.
class TimingsMacrosWindows : public LoopbackPanelFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs before the window pointers are read from windows().
        LoopbackPanelFixture::SetUp();
        macros = windows().macrosWindow();
        timings = windows().timingsWindow();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // window.
        ASSERT_NE(macros, nullptr);
        ASSERT_NE(timings, nullptr);
        // The parent and button set are ignored. Only the text is kept, so tests can count how
        // many questions were asked and check their wording.
        macros->setQuestion([this](QWidget*, const QString& text, QMessageBox::StandardButtons) {
            questions << text;
            return answer;
        });
    }

    // Closes the macro, timings and transfer windows, skipping any that are null, before the base
    // fixture tears the panel down.
    void TearDown() override
    {
        for (QWidget* window : {static_cast<QWidget*>(macros), static_cast<QWidget*>(timings),
                                static_cast<QWidget*>(windows().transferWindow())})
            if (window)
                window->close();
        LoopbackPanelFixture::TearDown();
    }

    // "Cambiar nombre": the caption editor that opens in the tree.
    QLineEdit* startRenaming()
    {
        // Triggers the rename action, then looks for the in-place editor among the line edits in
        // the tree's viewport. Only a visible one counts. If no editor opened, nullptr is
        // returned, and the callers assert against that.
        triggerAction(macros, Macros::kRenameMacroItem);
        for (QLineEdit* editor :
             findControl<QTreeWidget>(macros, Macros::kTree)->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

    // Ends the tree's caption editing as Return does: the text is committed, the editor closed.
    void finishEditing(QLineEdit* editor)
    {
        QAbstractItemDelegate* delegate = findControl<QTreeWidget>(macros, Macros::kTree)->itemDelegate();
        // commitData comes first so the typed text reaches the model before closeEditor removes
        // the editor. In the other order the text would be lost. Callers then process events
        // before they read the table.
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    }

    void clickCell(int row, int column)
    {
        // The click lands at the centre of the cell's rect, as the grid reports it, so the test
        // does not depend on cell sizes or on the language.
        auto* grid = findControl<TimingCalendarGrid>(timings, TimingsWindowNames::kCalendar);
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->cellRect(row, column).center());
    }

    MacrosWindow* macros = nullptr;
    TimingsWindow* timings = nullptr;
    QStringList questions;
    // Yes by default, so any action that asks goes ahead unless the test sets another answer.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

}  // namespace

TEST_F(TimingsMacrosWindows, MacrosAndATimingAreSavedReopenedAndDumped)
{
    chooseKind("plan");

    // Two macros; the first gets a signed byte and a pause, the second a new name.
    state().importedGroupAddresses.push_back({QString::fromUtf8("Luz salón"), (1 << 11) | (2 << 8) | 3});
    // The imported address above packs 1, 2 and 3 with shifts of 11 and 8 (2048 + 512 + 3 = 2563).
    // The address field shows it as 1/2/3, and its name appears in the names list.
    main->showMacrosWindow();
    ASSERT_TRUE(macros->isVisible());
    triggerAction(macros, Macros::kAddMacroItem);
    triggerAction(macros, Macros::kAddMacroItem);
    EXPECT_EQ(treeItemTexts(macros, Macros::kTree), (QStringList{"Macro0", "Macro1"}));
    selectTreeItem(macros, Macros::kTree, 0);
    // The info panel is hidden while a macro is selected.
    EXPECT_FALSE(findControl<QWidget>(macros, Macros::kInfoPanel)->isVisible());
    // The address is typed with spaces and the field shows it back with slashes.
    retype(macros, Macros::kAddressEdit, QStringLiteral("1 2 3"));
    EXPECT_EQ(findControl<QLineEdit>(macros, Macros::kAddressEdit)->text(), QStringLiteral("1/2/3"));
    EXPECT_EQ(findControl<QComboBox>(macros, Macros::kAddressNames)->currentText(), QString::fromUtf8("Luz salón"));
    // Type index 2 with value -5 is listed as "DPT 6.* (-5)". Type index 6 with 1500 becomes a
    // pause, "sleep(1500) ms.".
    chooseItem(macros, Macros::kTypeCombo, 2);
    retype(macros, Macros::kValueEdit, QStringLiteral("-5"));
    findControl<QToolButton>(macros, Macros::kAddStepButton)->click();
    chooseItem(macros, Macros::kTypeCombo, 6);
    retype(macros, Macros::kValueEdit, QStringLiteral("1500"));
    findControl<QToolButton>(macros, Macros::kAddStepButton)->click();
    auto* steps = findControl<QListWidget>(macros, Macros::kStepList);
    ASSERT_EQ(steps->count(), 2);
    EXPECT_EQ(steps->item(0)->text(), QStringLiteral("1/2/3 -> DPT 6.* (-5)"));
    EXPECT_EQ(steps->item(1)->text(), QStringLiteral("sleep(1500) ms."));
    // A refused step names its field, marks it and stores nothing.
    retype(macros, Macros::kAddressEdit, QStringLiteral("1/2"));
    // A two-part address is refused: the field gets a true "error" property, a message box
    // appears, and the step count stays at 2.
    findControl<QToolButton>(macros, Macros::kAddStepButton)->click();
    EXPECT_TRUE(findControl<QLineEdit>(macros, Macros::kAddressEdit)->property("error").toBool());
    EXPECT_NE(macros->findChild<QMessageBox*>(Macros::kMessage), nullptr);
    // The box is deleted so that the later findChild for kMessage can only find a new box, from
    // the refused rename.
    delete macros->findChild<QMessageBox*>(Macros::kMessage);
    EXPECT_EQ(steps->count(), 2);
    retype(macros, Macros::kAddressEdit, QStringLiteral("1/2/3"));
    // Typing a valid address again clears the error property.
    EXPECT_FALSE(findControl<QLineEdit>(macros, Macros::kAddressEdit)->property("error").toBool());
    selectTreeItem(macros, Macros::kTree, 1);
    // Macros sit as children of the tree's single top-level item, so child(1) is the second macro.
    // Setting its text directly counts as a rename, and the name label follows it.
    findControl<QTreeWidget>(macros, Macros::kTree)->topLevelItem(0)->child(1)->setText(0, QStringLiteral("Noche"));
    EXPECT_EQ(findControl<QLabel>(macros, Macros::kNameLabel)->text(), QStringLiteral("Noche"));
    // "Cambiar nombre" edits the caption in place.
    QLineEdit* editor = startRenaming();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Noches"));
    finishEditing(editor);
    // Lets queued events run before the stored name is read from the table.
    QApplication::processEvents();
    EXPECT_EQ(macroRecord(std::as_const(state().macroTable), 1).name(), QStringLiteral("Noches"));
    editor = startRenaming();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Noche"));
    finishEditing(editor);
    QApplication::processEvents();
    // Renaming "Noches" back to the shorter "Noche" would show a leftover trailing "s" if only the
    // leading characters of the stored name were replaced.
    EXPECT_EQ(macroRecord(std::as_const(state().macroTable), 1).name(), QStringLiteral("Noche"));
    // A name another macro has is refused and the tree shows the stored name again.
    findControl<QTreeWidget>(macros, Macros::kTree)->topLevelItem(0)->child(1)->setText(0, QStringLiteral("Macro0"));
    QApplication::processEvents();
    // The duplicate "Macro0" is refused: the tree shows the stored "Noche" again, and a message
    // box is left open.
    EXPECT_EQ(treeItemTexts(macros, Macros::kTree), (QStringList{"Macro0", "Noche"}));
    EXPECT_NE(macros->findChild<QMessageBox*>(Macros::kMessage), nullptr);
    delete macros->findChild<QMessageBox*>(Macros::kMessage);
    macros->close();

    // A timing of "Noche": every day at 07:30, and at 21:00 on the 10th of the shown month.
    main->showTimingsWindow();
    ASSERT_TRUE(timings->isVisible());
    // With nothing selected, the timings window shows its info page.
    EXPECT_TRUE(findControl<QWidget>(timings, TimingsWindowNames::kInfoPage)->isVisible());
    // Adding a timing first shows a list with both macros. Clicking item 1 ("Noche") creates the
    // timing for it.
    triggerAction(timings, TimingsWindowNames::kAddAction);
    auto* scenes = findControl<QListWidget>(timings, TimingsWindowNames::kScenesList);
    ASSERT_TRUE(scenes->isVisible());
    ASSERT_EQ(scenes->count(), 2);
    QTest::mouseClick(scenes->viewport(), Qt::LeftButton, Qt::NoModifier,
                      scenes->visualItemRect(scenes->item(1)).center());
    EXPECT_EQ(treeItemTexts(timings, TimingsWindowNames::kTree), QStringList{"Noche"});
    // The top-level caption carries the count of timings in parentheses.
    EXPECT_EQ(findControl<QTreeWidget>(timings, TimingsWindowNames::kTree)->topLevelItem(0)->text(0),
              QStringLiteral("Temporizaciones(1)"));
    selectTreeItem(timings, TimingsWindowNames::kTree, 0);
    ASSERT_TRUE(findControl<QWidget>(timings, TimingsWindowNames::kEditorPage)->isVisible());
    auto* picker = findControl<QTimeEdit>(timings, TimingsWindowNames::kTimePicker);
    picker->setTime(QTime(7, 30));
    findControl<QPushButton>(timings, TimingsWindowNames::kEventCommands[0])->click();
    // Year and month are read from the controller's calendar, so the 10th is found in whatever
    // month is shown when the test runs.
    const int month = timings->controller().calendar().month();
    const QDate first(timings->controller().calendar().year(), month, 1);
    const TimingCalendar::Cell tenth = TimingCalendar::cellOfDay(first.year(), month, 10);
    clickCell(tenth.row, tenth.column);
    picker->setTime(QTime(21, 0));
    findControl<QPushButton>(timings, TimingsWindowNames::kEventCommands[3])->click();
    // Record 0 points at macro index 1 and holds two events. The 10th's cell shows the 21:00 entry
    // in long time text.
    const ConstTiming timing = timingRecord(std::as_const(state().timingTable), 0);
    EXPECT_EQ(timing.macro(), 1);
    EXPECT_EQ(timing.usedEventCount(), 2);
    EXPECT_EQ(timings->controller().cell(tenth.row, tenth.column).entry, longTimeText(QTime(21, 0)));
    EXPECT_TRUE(state().isModified());

    // Saved, opened again: the tables come back byte for byte.
    const QString path = saveAs("escenas.dknx");
    // Saving clears the modified flag, and the snapshots are taken from the saved state.
    ASSERT_FALSE(state().isModified());
    const QByteArray macroBytes = bytesOf(state().macroTable);
    const QByteArray timingBytes = bytesOf(state().timingTable);
    // Queues the saved path as the answer to the file dialog that openProject asks for.
    asker->files.push_back(path);
    ASSERT_TRUE(main->openProject());
    // Reopening must rebuild both tables byte for byte, and the timings tree must list "Noche"
    // again.
    EXPECT_EQ(bytesOf(state().macroTable), macroBytes);
    EXPECT_EQ(bytesOf(state().timingTable), timingBytes);
    EXPECT_EQ(treeItemTexts(timings, TimingsWindowNames::kTree), QStringList{"Noche"});

    // Dumped: the panel gets the macro table raw and the timing packed.
    ASSERT_TRUE(dumpToLoopback());
    // The scene file on the loopback server holds the macro table unchanged. The timing file must
    // equal what BinaryTableFiles::timingsHidden packs from the state: 64 records of the packed
    // size.
    EXPECT_EQ(fileBytesOrMissing(server.localPath(QStringLiteral("/Domvirel/scenes_hidden.data"))), macroBytes);
    const QByteArray packed = fileBytesOrMissing(server.localPath(QStringLiteral("/Domvirel/tempos_hidden.data")));
    EXPECT_EQ(packed, BinaryTableFiles::timingsHidden(state()));
    ASSERT_EQ(packed.size(), 64 * BinaryTableFiles::kPackedTimingRecordSize);
    EXPECT_EQ(packed[0], 1);       // the macro "Noche"
    EXPECT_EQ(packed[2], 1);       // enabled
    EXPECT_EQ(packed[4], 0);       // + Year
    EXPECT_EQ(packed[4 + 12], 3);  // + Day
}

TEST_F(TimingsMacrosWindows, DeletedMacroAndThePurgeReachTheOpenTimingsWindow)
{
    // Five macros M0 to M4 take indices 0 to 4. Timing 0 uses M2 and timing 1 uses M4.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(addMacro(state().macroTable, QStringLiteral("M%1").arg(i)), i);
    const DateTimeValue now = DateTimeValue::now();
    ASSERT_EQ(createTiming(state().timingTable, 2, now), 0);
    ASSERT_EQ(createTiming(state().timingTable, 4, now), 1);
    main->showTimingsWindow();
    EXPECT_EQ(treeItemTexts(timings, TimingsWindowNames::kTree), (QStringList{"M2", "M4"}));

    main->showMacrosWindow();
    selectTreeItem(macros, Macros::kTree, 2);
    // Answering No to the delete question leaves everything as it was: one question asked, both
    // timings kept, the project unmodified.
    answer = QMessageBox::No;
    triggerAction(macros, Macros::kDeleteMacroItem);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(countTimings(state().timingTable), 2);
    EXPECT_FALSE(state().isModified());

    answer = QMessageBox::Yes;
    // With Yes, M2 stays in the tree at index 2 as "[Deleted]". Its timing is removed, so only M4
    // is listed and the caption count drops to 1.
    triggerAction(macros, Macros::kDeleteMacroItem);
    EXPECT_TRUE(state().isModified());
    EXPECT_EQ(treeItemTexts(macros, Macros::kTree).value(2), QStringLiteral("[Deleted]"));
    EXPECT_EQ(treeItemTexts(timings, TimingsWindowNames::kTree), QStringList{"M4"});
    EXPECT_EQ(findControl<QTreeWidget>(timings, TimingsWindowNames::kTree)->topLevelItem(0)->text(0),
              QStringLiteral("Temporizaciones(1)"));
    macros->close();

    // The purge after a complete upload renumbers; the window follows the table.
    purgeDeletedMacros(state().macroTable, state().timingTable);
    // The purge removes the deleted M2, so M4 moves from index 4 to 3. The signal for a finished
    // transfer is what brings the open timings window up to date.
    emit windows().transferWindow()->transferFinished(true);
    EXPECT_EQ(timingRecord(std::as_const(state().timingTable), 0).macro(), 3);
    EXPECT_EQ(treeItemTexts(timings, TimingsWindowNames::kTree), QStringList{"M4"});

    // Clear-all, once agreed, empties both tables and both windows, and marks the project.
    state().clearModified();
    main->showMacrosWindow();
    // Cancel leaves the four macros that remain after the purge and does not mark the project.
    answer = QMessageBox::Cancel;
    macros->clearAllMacros();
    EXPECT_EQ(countMacros(state().macroTable), 4);
    EXPECT_FALSE(state().isModified());
    answer = QMessageBox::Yes;
    // With Yes, both tables and both trees are emptied and the project is marked.
    macros->clearAllMacros();
    EXPECT_EQ(countMacros(state().macroTable), 0);
    EXPECT_TRUE(state().isModified());
    EXPECT_TRUE(treeItemTexts(macros, Macros::kTree).isEmpty());
    EXPECT_TRUE(treeItemTexts(timings, TimingsWindowNames::kTree).isEmpty());
}

// Luces, and Riego in the morning and in the evening; the morning Riego is
// selected when the macro editor deletes Luces. The records move down under the
// window: "Habilitada" still reaches the morning timing, never the evening one.
TEST_F(TimingsMacrosWindows, DeletingAnEarlierMacroLeavesTheSelectedTimingSelected)
{
    // Timing 0 runs Luces. Timings 1 and 2 both run Riego and are told apart only by their first
    // event, sunrise for the morning one and sunset for the evening one.
    ASSERT_EQ(addMacro(state().macroTable, QStringLiteral("Luces")), 0);
    ASSERT_EQ(addMacro(state().macroTable, QStringLiteral("Riego")), 1);
    const DateTimeValue now = DateTimeValue::now();
    ASSERT_EQ(createTiming(state().timingTable, 0, now), 0);
    ASSERT_EQ(createTiming(state().timingTable, 1, now), 1);  // morning
    ASSERT_EQ(createTiming(state().timingTable, 1, now), 2);  // evening
    ASSERT_TRUE(appendTimingEvent(state().timingTable, 1, TimingEventKind::SunrisePlus, now.toDays()));
    ASSERT_TRUE(appendTimingEvent(state().timingTable, 2, TimingEventKind::SunsetPlus, now.toDays()));
    // True when the first event of the given record is of the given kind. Used to follow the Riego
    // timings after they move.
    const auto runs = [this](int record, std::int32_t kind) {
        return timingRecord(std::as_const(state().timingTable), record).event(0).kind() == kind;
    };
    main->showTimingsWindow();
    // Tree item 1 is timing 1, the morning Riego.
    selectTreeItem(timings, TimingsWindowNames::kTree, 1);
    auto* enabled = findControl<QCheckBox>(timings, TimingsWindowNames::kEnabledCheck);
    ASSERT_TRUE(enabled->isChecked());

    main->showMacrosWindow();
    selectTreeItem(macros, Macros::kTree, 0);
    answer = QMessageBox::Yes;
    triggerAction(macros, Macros::kDeleteMacroItem);
    // Deleting Luces drops its timing, so the morning Riego moves to record 0 and the evening one
    // to record 1.
    ASSERT_EQ(countTimings(state().timingTable), 2);
    ASSERT_TRUE(runs(0, TimingEventKind::SunrisePlus));
    ASSERT_TRUE(runs(1, TimingEventKind::SunsetPlus));
    macros->close();

    auto* tree = findControl<QTreeWidget>(timings, TimingsWindowNames::kTree);
    // The selection follows the moved record to child 0 rather than staying on the row it had.
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0)->child(0)) << "the morning Riego, moved up";
    EXPECT_TRUE(enabled->isChecked());
    // Unchecking acts on record 0, the morning timing, and leaves the evening one enabled.
    enabled->click();
    EXPECT_FALSE(timingRecord(std::as_const(state().timingTable), 0).isEnabled()) << "the morning Riego";
    EXPECT_TRUE(timingRecord(std::as_const(state().timingTable), 1).isEnabled()) << "the evening Riego";
}

TEST_F(TimingsMacrosWindows, ShowingNeverWrites)
{
    // The macro is hidden with setState(1) and the timing is disabled before the snapshots are
    // taken. The window then has to show non-default values without writing them back.
    ASSERT_EQ(addMacro(state().macroTable, QStringLiteral("Oculta")), 0);
    macroRecord(state().macroTable, 0).setState(1);
    ASSERT_EQ(createTiming(state().timingTable, 0, DateTimeValue::now()), 0);
    timingRecord(state().timingTable, 0).setEnabled(false);
    const QByteArray macroBytes = bytesOf(state().macroTable);
    const QByteArray timingBytes = bytesOf(state().timingTable);

    main->showMacrosWindow();
    selectTreeItem(macros, Macros::kTree, 0);
    EXPECT_TRUE(findControl<QCheckBox>(macros, Macros::kHiddenCheck)->isChecked());
    // Index -1 clears the selection, which brings back the info panel or info page.
    selectTreeItem(macros, Macros::kTree, -1);
    EXPECT_TRUE(findControl<QWidget>(macros, Macros::kInfoPanel)->isVisible());
    macros->close();
    main->showTimingsWindow();
    selectTreeItem(timings, TimingsWindowNames::kTree, 0);
    EXPECT_FALSE(findControl<QCheckBox>(timings, TimingsWindowNames::kEnabledCheck)->isChecked());
    selectTreeItem(timings, TimingsWindowNames::kTree, -1);
    EXPECT_TRUE(findControl<QWidget>(timings, TimingsWindowNames::kInfoPage)->isVisible());

    // Showing and deselecting in both windows leaves both tables byte for byte as before, and the
    // project unmodified.
    EXPECT_EQ(bytesOf(state().macroTable), macroBytes);
    EXPECT_EQ(bytesOf(state().timingTable), timingBytes);
    EXPECT_FALSE(state().isModified());
}

namespace {

// What does not fit: a label or button whose one-line text is wider than itself,
// and a visible control that reaches outside the window.
QStringList layoutProblems(QWidget* window)
{
    // Collects one message per problem found among all descendants of the window. An empty list
    // means everything fits.
    QStringList problems;
    const QRect inside = window->rect();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Hidden widgets are skipped. Menus are skipped too, since a popup menu has a window of
        // its own and its geometry is not expected to lie inside this one.
        if (!widget->isVisibleTo(window) || qobject_cast<QMenu*>(widget))
            continue;
        // The widget's rect is mapped into window coordinates so it can be compared with the
        // window's own rect.
        const QRect at(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!inside.contains(at))
            problems << widget->objectName() + QStringLiteral(" lies outside the window");
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
            // Labels that do not wrap are measured one line at a time, since explicit line breaks
            // are laid out as separate lines. Each line must fit the contents width.
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                    problems << label->objectName() + QStringLiteral(" is cut: ") + line;
        }
        // A button counts as cut when it is narrower than its size hint, which covers its text.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && button->sizeHint().width() > button->width())
            problems << button->objectName() + QStringLiteral(" is cut: ") + button->text();
    }
    return problems;
}

}  // namespace

TEST_F(TimingsMacrosWindows, BothWindowsFitInBothLanguages)
{
    ASSERT_EQ(addMacro(state().macroTable, QStringLiteral("Luces del jardín")), 0);
    ASSERT_EQ(createTiming(state().timingTable, 0, DateTimeValue::now()), 0);
    state().locationName = QStringLiteral("Sevilla");
    for (const ScopedLanguage::Language language : {ScopedLanguage::Spanish, ScopedLanguage::English}) {
        const ScopedLanguage scoped(language);
        // The chosen language is applied to every window that exists, null entries left out,
        // before any window is shown.
        LanguageContext context;
        context.language = language;
        QList<QWidget*> all;
        for (QWidget* window : windows().all())
            if (window)
                all << window;
        applyLanguage(all, context);
        const char* suffix = language == ScopedLanguage::English ? "en" : "es";

        main->showMacrosWindow();
        selectTreeItem(macros, Macros::kTree, 0);
        QApplication::processEvents();
        EXPECT_EQ(layoutProblems(macros), QStringList()) << suffix;
        saveGrabForLook(macros, QStringLiteral("macros_%1.png").arg(QLatin1String(suffix)));
        macros->close();

        main->showTimingsWindow();
        selectTreeItem(timings, TimingsWindowNames::kTree, 0);
        // An event at 08:00 puts an entry into the calendar, so a filled cell is also measured.
        findControl<QTimeEdit>(timings, TimingsWindowNames::kTimePicker)->setTime(QTime(8, 0));
        findControl<QPushButton>(timings, TimingsWindowNames::kEventCommands[0])->click();
        QApplication::processEvents();
        EXPECT_EQ(layoutProblems(timings), QStringList()) << suffix;
        // Button 8 must read "+ " followed by the translation of "Amanecer", in each language.
        EXPECT_EQ(findControl<QPushButton>(timings, TimingsWindowNames::kEventCommands[8])->text(),
                  QStringLiteral("+ ") + translate(QStringLiteral("Amanecer")));
        saveGrabForLook(timings, QStringLiteral("tempos_%1.png").arg(QLatin1String(suffix)));
        // The macro choice of a new timing, and the hint shown while nothing is selected.
        triggerAction(timings, TimingsWindowNames::kAddAction);
        QApplication::processEvents();
        EXPECT_TRUE(findControl<QWidget>(timings, TimingsWindowNames::kScenesPage)->isVisible());
        EXPECT_EQ(layoutProblems(timings), QStringList()) << suffix;
        saveGrabForLook(timings, QStringLiteral("tempos_scenes_%1.png").arg(QLatin1String(suffix)));
        selectTreeItem(timings, TimingsWindowNames::kTree, -1);
        QApplication::processEvents();
        EXPECT_TRUE(findControl<QWidget>(timings, TimingsWindowNames::kInfoPage)->isVisible());
        EXPECT_EQ(layoutProblems(timings), QStringList()) << suffix;
        saveGrabForLook(timings, QStringLiteral("tempos_info_%1.png").arg(QLatin1String(suffix)));
        timings->close();
    }
}

TEST_F(TimingsMacrosWindows, NewProjectEmptiesTheOpenTimingsWindow)
{
    ASSERT_EQ(addMacro(state().macroTable, QStringLiteral("Luces")), 0);
    ASSERT_EQ(createTiming(state().timingTable, 0, DateTimeValue::now()), 0);
    main->showTimingsWindow();
    selectTreeItem(timings, TimingsWindowNames::kTree, 0);
    ASSERT_TRUE(findControl<QWidget>(timings, TimingsWindowNames::kEditorPage)->isVisible());

    // The new project opens the project selection window, which is closed before the timings
    // window is checked.
    ASSERT_TRUE(main->newProject());
    windows().selectProjectWindow()->close();
    EXPECT_TRUE(treeItemTexts(timings, TimingsWindowNames::kTree).isEmpty());
    EXPECT_EQ(findControl<QTreeWidget>(timings, TimingsWindowNames::kTree)->topLevelItem(0)->text(0),
              QStringLiteral("Temporizaciones(0)"));
    EXPECT_TRUE(findControl<QWidget>(timings, TimingsWindowNames::kInfoPage)->isVisible());
    // What the window still holds writes nothing into the new project.
    timings->runEventCommand(0);
    findControl<QCheckBox>(timings, TimingsWindowNames::kEnabledCheck)->click();
    for (std::uint8_t byte : state().timingTable)
        ASSERT_EQ(byte, 0xFF);
    EXPECT_FALSE(state().isModified());
}

// A macro from a project written elsewhere holds steps of a type byte the list
// has no text for: the line the installer picks is the step that goes.
TEST_F(TimingsMacrosWindows, RemovingALineRemovesItsOwnStep)
{
    ASSERT_EQ(addMacro(state().macroTable, QStringLiteral("Ajena")), 0);
    const MacroEntry macro = macroRecord(state().macroTable, 0);
    // Four steps written straight into the table, bypassing the window. Type 9 is the one the step
    // list has no text for.
    const struct {
        int address;
        std::uint8_t type;
        int value;
    } steps[] = {{0x0801, 0, 1}, {0x0802, 9, 7}, {0x0803, 1, 200}, {0x0804, 6, 500}};
    for (int k = 0; k < 4; ++k) {
        macro.step(k).setAddress(steps[k].address);
        macro.step(k).setType(steps[k].type);
        macro.step(k).setValue(steps[k].value);
    }
    main->showMacrosWindow();
    selectTreeItem(macros, Macros::kTree, 0);
    auto* lines = findControl<QListWidget>(macros, Macros::kStepList);
    ASSERT_EQ(lines->count(), 3);
    ASSERT_EQ(lines->item(1)->text(), QStringLiteral("1/0/3 -> DPT 5.* (200)"));

    QTest::mouseClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier,
                      lines->visualItemRect(lines->item(1)).center());
    findControl<QToolButton>(macros, Macros::kRemoveStepButton)->click();
    EXPECT_EQ(macros->findChild<QMessageBox*>(Macros::kMessage), nullptr);
    const ConstMacroEntry after = macroRecord(std::as_const(state().macroTable), 0);
    EXPECT_EQ(after.stepCount(), 3);
    EXPECT_EQ(after.step(0).address(), 0x0801);
    EXPECT_EQ(after.step(1).address(), 0x0802);  // the unlisted step stays
    EXPECT_EQ(after.step(1).type(), 9);
    EXPECT_EQ(after.step(2).address(), 0x0804);
    EXPECT_EQ(after.step(2).type(), 6);
    ASSERT_EQ(lines->count(), 2);
    EXPECT_EQ(lines->item(1)->text(), QStringLiteral("sleep(500) ms."));
    // The selection stays on row 1, which now shows the 500 ms pause.
    EXPECT_EQ(lines->currentRow(), 1);
    EXPECT_TRUE(state().isModified());
    saveGrabForLook(macros, QStringLiteral("macros_step_removed.png"));
}

// A deleted macro's "Oculta" box cannot be cleared: it shows the stored flag
// again at once, without a message, and nothing is written.
TEST_F(TimingsMacrosWindows, DeletedMacroKeepsItsHiddenBox)
{
    ASSERT_EQ(addMacro(state().macroTable, QStringLiteral("Luces")), 0);
    ASSERT_EQ(addMacro(state().macroTable, QStringLiteral("Riego")), 1);
    // Macro 1 is marked deleted before the snapshot, so its "Oculta" box starts checked.
    markMacroDeleted(state().macroTable, 1);
    const QByteArray stored = bytesOf(state().macroTable);
    main->showMacrosWindow();
    selectTreeItem(macros, Macros::kTree, 1);
    auto* box = findControl<QCheckBox>(macros, Macros::kHiddenCheck);
    ASSERT_TRUE(box->isChecked());
    // The click is undone at once: the box stays checked, no message appears, and the table and
    // the modified flag are untouched.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(macros->findChild<QMessageBox*>(Macros::kMessage), nullptr);
    EXPECT_EQ(bytesOf(state().macroTable), stored);
    EXPECT_FALSE(state().isModified());
    saveGrabForLook(macros, QStringLiteral("macros_deleted.png"));

    // A macro that is not deleted takes the change.
    selectTreeItem(macros, Macros::kTree, 0);
    ASSERT_FALSE(box->isChecked());
    // The same click on the macro that is not deleted checks the box and stores the hidden flag.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(macroRecord(std::as_const(state().macroTable), 0).isHidden());
}
