// The date and time, technical alarm, presence simulation, intrusion and bus
// filter windows on the offscreen platform: driven through their controls,
// saved, opened again, dumped to a loopback panel; their look in both languages.

#include "core/ProjectState.h"
#include "device/panelfiles/PanelUploadPlan.h"
#include "functions/AlarmsWindowNames.h"
#include "functions/BusFilterWindowNames.h"
#include "functions/DateTimeWindowNames.h"
#include "functions/IntrusionWindowNames.h"
#include "functions/PresenceSimulationWindowNames.h"
#include "i18n/LanguagePlan.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectSaver.h"
#include "support/FileBytes.h"
#include "support/FindControl.h"
#include "support/FtpServerFixture.h"
#include "support/PanelFolders.h"
#include "support/GrabForLook.h"
#include "support/ScopedLanguage.h"
#include "support/TransferDump.h"
#include "support/UserInput.h"
#include "ui/common/LanguageApplier.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/functions/AlarmsWindow.h"
#include "ui/functions/BusFilterWindow.h"
#include "ui/functions/DateTimeWindow.h"
#include "ui/functions/FixOrPutBackBox.h"
#include "ui/functions/IntrusionWindow.h"
#include "ui/functions/PresenceSimulationWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Each line is followed by CR LF, the line ending the panel files are compared with; {"1", "2"}
// gives "1\r\n2\r\n", and an empty list gives empty bytes.
QByteArray crlf(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The five windows over one project state, as the start-up makes them.
struct FiveWindows {
    explicit FiveWindows(ProjectState& state)
        : dateTime(state), alarms(state), presence(state), intrusion(state), busFilter(state)
    {
    }
    // The windows as their shared QDialog base, in member order, for the loops that open,
    // retranslate, grab or close each one.
    QList<QDialog*> all() { return {&dateTime, &alarms, &presence, &intrusion, &busFilter}; }

    // Members are built in this order over the same state and destroyed in reverse when the holder
    // leaves its scope.
    DateTimeWindow dateTime;
    AlarmsWindow alarms;
    PresenceSimulationWindow presence;
    IntrusionWindow intrusion;
    BusFilterWindow busFilter;
};

class AddressFunctionWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The full-road test saves its project file here; an invalid folder stops the test before
        // anything runs.
        ASSERT_TRUE(folder.isValid());
        // Two imported names for the date and time combos to list: 2561 is 1/2/1 (1·2048 + 2·256 +
        // 1) and 2562 is 1/2/2, the first part counting 2048 per step and the middle one 256.
        state.importedGroupAddresses = {{QStringLiteral("Hora central"), 2561}, {QStringLiteral("Fecha central"), 2562}};
    }

    // The captions compared below are the Spanish ones; as the first member it is set before the
    // folder and the state and undone after them.
    ScopedLanguage spanish{ScopedLanguage::Spanish};
    QTemporaryDir folder;
    ProjectState state;
};

TEST_F(AddressFunctionWindows, DateAndTimeHoldValidTextAtOnceAndAskAboutARefusedOneAtClose)
{
    // This window writes to the state as its fields change, with no OK step, unlike the intrusion
    // window below.
    DateTimeWindow window(state);
    window.open();
    EXPECT_FALSE(state.isModified());  // showing changes nothing
    auto* combo = findControl<QComboBox>(&window, DateTimeWindowNames::kTimeActuationCombo);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Accionamiento Hora"));
    EXPECT_EQ(combo->count(), 2);  // the imported names, refilled at the showing

    // Spaces are taken as separators: "1 2 3" is stored at once as 2563 (1·2048 + 2·256 + 3) and
    // is later shown as 1/2/3.
    focusAndRetype(&window, DateTimeWindowNames::kTimeActuationEdit, QStringLiteral("1 2 3"));
    EXPECT_EQ(state.timeActuationAddress, 2563);
    EXPECT_TRUE(state.isModified());

    // A name chosen in the fourth combo changes only the fourth address.
    emit findControl<QComboBox>(&window, DateTimeWindowNames::kDateNotificationCombo)->activated(1);
    // Index 1 is "Fecha central", so its 2562 fills the edit as 1/2/2 and goes to the state, while
    // the time actuation typed before keeps 2563.
    EXPECT_EQ(findControl<QLineEdit>(&window, DateTimeWindowNames::kDateNotificationEdit)->text(),
              QStringLiteral("1/2/2"));
    EXPECT_EQ(state.dateNotificationAddress, 2562);
    EXPECT_EQ(findControl<QComboBox>(&window, DateTimeWindowNames::kDateNotificationCombo)->currentText(),
              QStringLiteral("Fecha central"));
    EXPECT_EQ(state.timeActuationAddress, 2563);

    // An unfinished address is never stored; closing names it and waits.
    focusAndRetype(&window, DateTimeWindowNames::kTimeNotificationEdit, QStringLiteral("4/5/"));
    // The partial "4/5/" leaves the stored value at 0, where the state started.
    EXPECT_EQ(state.timeNotificationAddress, 0);
    // reject() stands for the user's close: while a field does not parse, the window stays open
    // and asks about it, naming the field.
    window.reject();
    EXPECT_TRUE(window.isVisible());
    QMessageBox* question = messageBoxNamed(&window, kFixOrPutBackBoxName);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->text().contains(QStringLiteral("Notificación Hora"))) << question->text().toStdString();
    window.reject();  // closing again while it asks: still one question
    EXPECT_EQ(window.findChildren<QMessageBox*>().size(), 1);
    // While the question is open, the refused edit also carries the "error" property.
    EXPECT_TRUE(
        findControl<QLineEdit>(&window, DateTimeWindowNames::kTimeNotificationEdit)->property("error").toBool());
    // Fix it: the window stays; then put the stored value back: it closes.
    answerMessageBox(question, kFixButtonName);
    EXPECT_TRUE(window.isVisible());
    window.reject();
    // The second close asks again; Put back drops the unfinished text in favour of the stored
    // value, and the window closes.
    answerMessageBox(messageBoxNamed(&window, kFixOrPutBackBoxName), kPutBackButtonName);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(state.timeNotificationAddress, 0);

    // Shown again: the held addresses, no mark.
    window.open();
    EXPECT_EQ(findControl<QLineEdit>(&window, DateTimeWindowNames::kTimeActuationEdit)->text(),
              QStringLiteral("1/2/3"));
    EXPECT_EQ(findControl<QLineEdit>(&window, DateTimeWindowNames::kTimeNotificationEdit)->text(),
              QStringLiteral("0/0/0"));
    // Shown again, the edit has lost its error mark along with the refused text.
    EXPECT_FALSE(
        findControl<QLineEdit>(&window, DateTimeWindowNames::kTimeNotificationEdit)->property("error").toBool());
    window.reject();
    EXPECT_FALSE(window.isVisible());
    // Answered boxes may stay as children of the window; they are deleted before the window goes
    // out of scope.
    deleteMessageBoxes(&window);
}

TEST_F(AddressFunctionWindows, AlarmsAndPresenceAddRefuseAndRemoveThroughTheirControls)
{
    // Each add or remove in the alarms window goes straight into the state.
    AlarmsWindow alarms(state);
    alarms.open();
    // The colon is not taken into the name, and Alarmas.dat puts a colon between name and address;
    // the "ó" arrives as key text without a key code.
    typeKeys(findControl<QLineEdit>(&alarms, AlarmsWindowNames::kNameEdit), QStringLiteral("Agua: sótano"));
    EXPECT_EQ(findControl<QLineEdit>(&alarms, AlarmsWindowNames::kNameEdit)->text(), QStringLiteral("Agua sótano"));
    clickButton(&alarms, AlarmsWindowNames::kAddButton);  // address still 0/0/0: refused, named
    ASSERT_NE(messageBoxNamed(&alarms, kRefusalMessageName), nullptr);
    EXPECT_TRUE(state.technicalAlarms.empty());
    // The refused add marks the address edit, which still holds 0/0/0.
    EXPECT_TRUE(findControl<QLineEdit>(&alarms, AlarmsWindowNames::kAddressEdit)->property("error").toBool());
    deleteMessageBoxes(&alarms);
    // 3/1/4 is 3·2048 + 1·256 + 4 = 6404.
    focusAndRetype(&alarms, AlarmsWindowNames::kAddressEdit, QStringLiteral("3/1/4"));
    clickButton(&alarms, AlarmsWindowNames::kAddButton);
    ASSERT_EQ(state.technicalAlarms.size(), 1u);
    // The list shows "name (address)", and a successful add empties the name and resets the
    // address to 0/0/0 for the next entry.
    EXPECT_EQ(findControl<QListWidget>(&alarms, AlarmsWindowNames::kList)->item(0)->text(),
              QStringLiteral("Agua sótano (3/1/4)"));
    EXPECT_EQ(findControl<QLineEdit>(&alarms, AlarmsWindowNames::kNameEdit)->text(), QString());
    EXPECT_EQ(findControl<QLineEdit>(&alarms, AlarmsWindowNames::kAddressEdit)->text(), QStringLiteral("0/0/0"));
    // No row is picked by hand, yet the one entry goes, from both the state and the list.
    clickButton(&alarms, AlarmsWindowNames::kRemoveButton);
    EXPECT_TRUE(state.technicalAlarms.empty());
    EXPECT_EQ(findControl<QListWidget>(&alarms, AlarmsWindowNames::kList)->count(), 0);
    alarms.reject();

    PresenceSimulationWindow presence(state);
    presence.open();
    focusAndRetype(&presence, PresenceSimulationWindowNames::kAddressEdit, QStringLiteral("1/2/3"));
    clickButton(&presence, PresenceSimulationWindowNames::kAddButton);
    // "1/02/3" reads as the same 2563 as "1/2/3", so it is refused as a repeat, and the message
    // names the address in its held form.
    focusAndRetype(&presence, PresenceSimulationWindowNames::kAddressEdit, QStringLiteral("1/02/3"));
    clickButton(&presence, PresenceSimulationWindowNames::kAddButton);
    ASSERT_NE(messageBoxNamed(&presence, kRefusalMessageName), nullptr);
    EXPECT_TRUE(messageBoxNamed(&presence, kRefusalMessageName)->text().contains(QStringLiteral("1/2/3")));
    EXPECT_EQ(state.presenceSimulationAddresses, std::vector<int>{2563});
    deleteMessageBoxes(&presence);
    presence.reject();
}

TEST_F(AddressFunctionWindows, IntrusionWritesOnOkOnlyAndNamesTheBadValue)
{
    IntrusionWindow window(state);
    window.open();
    // An untouched window shows the default arming time, 30, with the range 0-1800 as the
    // placeholder.
    EXPECT_EQ(findControl<QLineEdit>(&window, IntrusionWindowNames::kArmingTimeEdit)->text(), QStringLiteral("30"));
    EXPECT_EQ(findControl<QLineEdit>(&window, IntrusionWindowNames::kArmingTimeEdit)->placeholderText(),
              QStringLiteral("0-1800"));
    // A number beyond the range is pulled back into it as it is typed: 2000 becomes 1800 and -5
    // becomes 0.
    focusAndRetype(&window, IntrusionWindowNames::kArmingTimeEdit, QStringLiteral("2000"));
    EXPECT_EQ(findControl<QLineEdit>(&window, IntrusionWindowNames::kArmingTimeEdit)->text(),
              QStringLiteral("1800"));
    focusAndRetype(&window, IntrusionWindowNames::kDisarmingTimeEdit, QStringLiteral("-5"));
    EXPECT_EQ(findControl<QLineEdit>(&window, IntrusionWindowNames::kDisarmingTimeEdit)->text(),
              QStringLiteral("0"));
    // An unfinished trigger address makes OK refuse: the window stays, the message names the field
    // "Disparo alarma", and the state keeps its default settings because nothing is written until
    // an OK succeeds.
    focusAndRetype(&window, IntrusionWindowNames::kTriggerEdit, QStringLiteral("1/2/"));
    clickButton(&window, IntrusionWindowNames::kOkButton);
    EXPECT_TRUE(window.isVisible());
    ASSERT_NE(messageBoxNamed(&window, kRefusalMessageName), nullptr);
    EXPECT_TRUE(messageBoxNamed(&window, kRefusalMessageName)->text().contains(QStringLiteral("Disparo alarma")));
    EXPECT_EQ(state.intrusionSettings, ProjectState::IntrusionSettings{});
    deleteMessageBoxes(&window);

    // Closed without OK: discarded.
    window.reject();
    // Shown again, the edits come from the state: the clamped times and the unfinished trigger are
    // gone, and so is the trigger's error mark.
    window.open();
    EXPECT_EQ(findControl<QLineEdit>(&window, IntrusionWindowNames::kArmingTimeEdit)->text(), QStringLiteral("30"));
    EXPECT_EQ(findControl<QLineEdit>(&window, IntrusionWindowNames::kTriggerEdit)->text(), QStringLiteral("0/0/0"));
    EXPECT_FALSE(findControl<QLineEdit>(&window, IntrusionWindowNames::kTriggerEdit)->property("error").toBool());
    window.reject();
}

TEST_F(AddressFunctionWindows, TheBusFilterAddsWithEnterAndChecksHandTypedLinesAtClose)
{
    BusFilterWindow window(state);
    window.open();
    clickButton(&window, BusFilterWindowNames::kAddButton);  // "0/0/0" right after opening
    ASSERT_NE(messageBoxNamed(&window, kRefusalMessageName), nullptr);
    deleteMessageBoxes(&window);
    // A two-part address is accepted too; Return in the edit adds it just as the Add button does.
    focusAndRetype(&window, BusFilterWindowNames::kAddressEdit, QStringLiteral("1/2"));
    QTest::keyClick(findControl<QLineEdit>(&window, BusFilterWindowNames::kAddressEdit), Qt::Key_Return);
    // Lines are stored as text, in the form typed, not as numbers.
    EXPECT_EQ(state.busFilterLines, QStringList{QStringLiteral("1/2")});

    // The lines also show in a text editor the user may change by hand; its text is checked only
    // at the close.
    auto* memo = findControl<QPlainTextEdit>(&window, BusFilterWindowNames::kLines);
    // The cursor goes to the end so that the typed text comes after the line just added.
    memo->moveCursor(QTextCursor::End);
    // This adds an empty line and a bad one: only the bad one is named, and the empty line is left
    // out of what is stored.
    typeKeys(memo, QStringLiteral("\n\n1//2"));
    window.reject();
    EXPECT_TRUE(window.isVisible());
    QMessageBox* question = messageBoxNamed(&window, kFixOrPutBackBoxName);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->text().contains(QStringLiteral("1//2")));
    answerMessageBox(question, kFixButtonName);
    // After Fix the cursor is still at the end, so two Backspaces take "1//2" to "1/".
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(memo, Qt::Key_Backspace);
    typeKeys(memo, QStringLiteral("2/2"));  // "1//2" becomes "1/2/2""
    // Every line now parses, so the close goes through and the state takes the two lines, without
    // the empty one.
    window.reject();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(state.busFilterLines, (QStringList{QStringLiteral("1/2"), QStringLiteral("1/2/2")}));
    deleteMessageBoxes(&window);
}

// The whole road: a saved plan project, all five windows filled through their
// controls, saved, opened again, and dumped to a loopback panel.
TEST_F(AddressFunctionWindows, WhatTheWindowsTakeIsSavedReopenedAndReachesThePanel)
{
    // The project file lies in the fixture's temporary folder and is removed with it.
    const QString projectFile = folder.filePath("casa.dknx");
    // Saving once gives the state a file; the save after the filling writes it again, and the
    // reopen reads it.
    ASSERT_EQ(ProjectSaver(state).saveAs(projectFile).outcome, ProjectSaver::Outcome::Saved);
    {
        // The windows live only in this block, so they are gone before the state is saved and read
        // back.
        FiveWindows w(state);
        w.dateTime.open();
        // These three are 1/0/1 = 2049, 1/0/2 = 2050 and 1/0/3 = 2051; the fourth address comes
        // from "Fecha central" (2562).
        focusAndRetype(&w.dateTime, DateTimeWindowNames::kTimeActuationEdit, QStringLiteral("1/0/1"));
        focusAndRetype(&w.dateTime, DateTimeWindowNames::kTimeNotificationEdit, QStringLiteral("1/0/2"));
        focusAndRetype(&w.dateTime, DateTimeWindowNames::kDateActuationEdit, QStringLiteral("1/0/3"));
        emit findControl<QComboBox>(&w.dateTime, DateTimeWindowNames::kDateNotificationCombo)->activated(1);
        w.dateTime.reject();
        ASSERT_FALSE(w.dateTime.isVisible());

        w.alarms.open();
        // Each name is typed without clearing the edit, because every successful add empties it;
        // 2/0/1 = 4097 and 2/0/2 = 4098.
        for (const auto& [name, address] : {std::pair{"Humo", "2/0/1"}, std::pair{"Agua", "2/0/2"}}) {
            typeKeys(findControl<QLineEdit>(&w.alarms, AlarmsWindowNames::kNameEdit), QString::fromUtf8(name));
            focusAndRetype(&w.alarms, AlarmsWindowNames::kAddressEdit, QString::fromLatin1(address));
            clickButton(&w.alarms, AlarmsWindowNames::kAddButton);
        }
        w.alarms.reject();

        w.presence.open();
        // 3/0/1 = 6145, 3/0/2 = 6146 and 3/0/3 = 6147; removing row 1 leaves 6145 and 6147.
        for (const char* address : {"3/0/1", "3/0/2", "3/0/3"}) {
            focusAndRetype(&w.presence, PresenceSimulationWindowNames::kAddressEdit, QString::fromLatin1(address));
            clickButton(&w.presence, PresenceSimulationWindowNames::kAddButton);
        }
        findControl<QListWidget>(&w.presence, PresenceSimulationWindowNames::kList)->setCurrentRow(1);
        clickButton(&w.presence, PresenceSimulationWindowNames::kRemoveButton);
        w.presence.reject();

        // 4/0/1 to 4/0/4 are 8193 to 8196; the times and the repeat box reach the state only on
        // OK.
        w.intrusion.open();
        focusAndRetype(&w.intrusion, IntrusionWindowNames::kArmingAddressEdit, QStringLiteral("4/0/1"));
        focusAndRetype(&w.intrusion, IntrusionWindowNames::kNotificationEdit, QStringLiteral("4/0/2"));
        focusAndRetype(&w.intrusion, IntrusionWindowNames::kTriggerEdit, QStringLiteral("4/0/3"));
        focusAndRetype(&w.intrusion, IntrusionWindowNames::kActivationEdit, QStringLiteral("4/0/4"));
        focusAndRetype(&w.intrusion, IntrusionWindowNames::kArmingTimeEdit, QStringLiteral("45"));
        focusAndRetype(&w.intrusion, IntrusionWindowNames::kDisarmingTimeEdit, QStringLiteral("15"));
        clickButton(&w.intrusion, IntrusionWindowNames::kRepeatCheck);
        clickButton(&w.intrusion, IntrusionWindowNames::kOkButton);
        ASSERT_FALSE(w.intrusion.isVisible());

        w.busFilter.open();
        // 5/0/1 = 10241 is added into the text editor; "5/1", typed on a line of its own, is the
        // two-part form, 5·2048 + 1·256 = 10496.
        focusAndRetype(&w.busFilter, BusFilterWindowNames::kAddressEdit, QStringLiteral("5/0/1"));
        clickButton(&w.busFilter, BusFilterWindowNames::kAddButton);
        auto* memo = findControl<QPlainTextEdit>(&w.busFilter, BusFilterWindowNames::kLines);
        memo->moveCursor(QTextCursor::End);
        typeKeys(memo, QStringLiteral("\n5/1"));
        w.busFilter.reject();
        ASSERT_FALSE(w.busFilter.isVisible());
    }
    EXPECT_TRUE(state.isModified());
    ASSERT_EQ(ProjectSaver(state).save().outcome, ProjectSaver::Outcome::Saved);

    ProjectState reopened;
    QString message;
    ASSERT_TRUE(ProjectFile().open(reopened, projectFile, &message)) << message.toStdString();
    // The imported names are copied over by hand so that the date combo can name 2562 again.
    reopened.importedGroupAddresses = state.importedGroupAddresses;
    {
        FiveWindows w(reopened);
        w.dateTime.open();
        EXPECT_EQ(findControl<QLineEdit>(&w.dateTime, DateTimeWindowNames::kTimeActuationEdit)->text(),
                  QStringLiteral("1/0/1"));
        // The 2562 chosen in the combo shows as 1/2/2, with its imported name.
        EXPECT_EQ(findControl<QLineEdit>(&w.dateTime, DateTimeWindowNames::kDateNotificationEdit)->text(),
                  QStringLiteral("1/2/2"));
        EXPECT_EQ(findControl<QComboBox>(&w.dateTime, DateTimeWindowNames::kDateNotificationCombo)->currentText(),
                  QStringLiteral("Fecha central"));
        w.alarms.open();
        EXPECT_EQ(findControl<QListWidget>(&w.alarms, AlarmsWindowNames::kList)->count(), 2);
        EXPECT_EQ(findControl<QListWidget>(&w.alarms, AlarmsWindowNames::kList)->item(1)->text(),
                  QStringLiteral("Agua (2/0/2)"));
        w.presence.open();
        // Two of the three presence addresses remain, in the order they were added.
        EXPECT_EQ(findControl<QListWidget>(&w.presence, PresenceSimulationWindowNames::kList)->count(), 2);
        EXPECT_EQ(findControl<QListWidget>(&w.presence, PresenceSimulationWindowNames::kList)->item(1)->text(),
                  QStringLiteral("3/0/3"));
        w.intrusion.open();
        EXPECT_EQ(findControl<QLineEdit>(&w.intrusion, IntrusionWindowNames::kActivationEdit)->text(),
                  QStringLiteral("4/0/4"));
        EXPECT_EQ(findControl<QLineEdit>(&w.intrusion, IntrusionWindowNames::kArmingTimeEdit)->text(),
                  QStringLiteral("45"));
        EXPECT_TRUE(findControl<QCheckBox>(&w.intrusion, IntrusionWindowNames::kRepeatCheck)->isChecked());
        w.busFilter.open();
        // The added line and the hand-typed line, one per text line.
        EXPECT_EQ(findControl<QPlainTextEdit>(&w.busFilter, BusFilterWindowNames::kLines)->toPlainText(),
                  QStringLiteral("5/0/1\n5/1"));
        for (QDialog* window : w.all())
            window->reject();
    }

    // The dump: the five files reach the panel with exactly what was entered.
    FtpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/ftp_server.py")};
    // The Python FTP server from the test peers folder serves a panel on loopback; its error text
    // is reported if it cannot start.
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    ASSERT_TRUE(makePanelFolders(server));
    // The dump goes to the panel at deviceIp, here the loopback host where the server listens.
    reopened.deviceIp = QStringLiteral("127.0.0.1");
    ASSERT_TRUE(dumpThroughTransferWindow(reopened, server));

    // Reads the file the server stored at the panel path under /Domvirel/.
    const auto onPanel = [&](const char* name) { return fileBytesOrMissing(server.localPath(QStringLiteral("/Domvirel/") + name)); };
    // The four date and time addresses as decimal numbers, one per CR LF line.
    EXPECT_EQ(onPanel("date_time.dat"), crlf({"2049", "2050", "2051", "2562"}));
    // Each alarm is written as name:address.
    EXPECT_EQ(onPanel("Alarmas.dat"), crlf({"Humo:4097", "Agua:4098"}));
    EXPECT_EQ(onPanel("SimulacionPresencia.dat"), crlf({"6145", "6147"}));
    // The four addresses, then the arming and disarming times, then 1 for the repeat box.
    EXPECT_EQ(onPanel("IntrusionKNX.dat"), crlf({"8193", "8194", "8195", "8196", "45", "15", "1"}));
    // The added 5/0/1 and the hand-typed 5/1, as 10241 and 10496.
    EXPECT_EQ(onPanel("filtrado.dat"), crlf({"10241", "10496"}));
}

// Every window in both languages: the language pass finds its controls, no
// label is cut and no control lies outside the window. QIVO_GRAB_DIR
// names a folder where the pictures are kept for a look by eye.
TEST_F(AddressFunctionWindows, LookWholeInBothLanguages)
{
    // One set of windows serves both languages, so the English pass retranslates windows the
    // Spanish pass has already laid out.
    FiveWindows w(state);
    // 0 is Spanish and 1 is English, and the same number goes to the language context.
    for (const int language : {0, 1}) {
        const ScopedLanguage scoped(language == 0 ? ScopedLanguage::Spanish : ScopedLanguage::English);
        QList<QWidget*> windows;
        for (QDialog* window : w.all())
            windows << window;
        LanguageContext context;
        context.language = language;
        const LanguageApplyReport report = applyLanguage(windows, context);
        // These are the ids of the five windows in the translation table; missing controls
        // reported for other windows are passed over.
        const QStringList ours = {QStringLiteral("FormFechaHora"), QStringLiteral("FormAlarmas"),
                                  QStringLiteral("FormSimulacionPresencia"), QStringLiteral("FormIntrusion"),
                                  QStringLiteral("FormFiltrado")};
        for (const auto& missing : report.missingControls)
            EXPECT_FALSE(ours.contains(missing.window))
                << missing.window.toStdString() << " " << missing.control.toStdString();
        // Each of the five must be found in the table.
        for (const QString& id : ours)
            EXPECT_FALSE(report.missingWindows.contains(id)) << id.toStdString();
        for (QDialog* window : w.all()) {
            const QString id = window->objectName();
            // Each window is opened, sized to fit its contents and given a turn of the event loop,
            // so the layout is settled before the grab.
            window->open();
            window->adjustSize();
            QApplication::processEvents();
            const QImage picture = window->grab().toImage();
            EXPECT_FALSE(picture.isNull()) << id.toStdString();
            // A picture is kept as, for example, FormFechaHora_es.png.
            saveGrabForLook(picture, QStringLiteral("%1_%2.png").arg(id, language == 0 ? "es" : "en"));
            const QRect inside = window->rect();
            // Every shown child that is not a window of its own must lie wholly inside the window,
            // its place taken relative to the window.
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (!control->isVisible() || control->isWindow())
                    continue;
                const QRect where(control->mapTo(window, QPoint(0, 0)), control->size());
                EXPECT_TRUE(inside.contains(where)) << id.toStdString() << " " << control->objectName().toStdString();
                auto* label = qobject_cast<QLabel*>(control);
                // A label that does not wrap must have room for its whole text on one line;
                // wrapped and empty labels are passed over.
                if (label && !label->wordWrap() && !label->text().isEmpty()) {
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                        << id.toStdString() << " " << label->objectName().toStdString();
                }
            }
            window->reject();
        }
    }
}

}  // namespace
