// The installer's road with scripts through the real program: three scripts
// written and compiled in the script window, the project saved and opened
// again, then dumped to a panel on the loopback, whose folder receives the
// compiled files while the dump's compiler lines reach the window's log.
#include "LoopbackPanelFixture.h"

#include "support/FileBytes.h"
#include "support/FindControl.h"
#include "support/UserInput.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/TransferWindowNames.h"
#include "ui/scripts/ScriptsWindow.h"
#include "ui/scripts/ScriptsWindowNames.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace ScriptsWindowNames;

class ScriptsRoadTest : public LoopbackPanelFixture {
protected:
    ScriptsWindow* scripts() { return windows().scriptsWindow(); }
    template <class T>
    T* inScripts(const char* name)
    {
        return findControl<T>(scripts(), name);
    }
    QTreeWidgetItem* scriptNode(int position)
    {
        return inScripts<QTreeWidget>(kTree)->topLevelItem(0)->child(position);
    }
    void openScripts()
    {
        menuItem(MainWindowNames::kScriptsItem)->trigger();
        ASSERT_TRUE(scripts()->isVisible());
    }
    void select(int position) { selectTreeItem(scripts(), kTree, position); }
    // Writes `code` into the script at `position` and saves and compiles it.
    QString writeScript(int position, const QString& code)
    {
        select(position);
        retype(inScripts<QPlainTextEdit>(kEditor), code);
        QTest::mouseClick(inScripts<QToolButton>(kSaveAndCompileButton), Qt::LeftButton);
        return inScripts<QPlainTextEdit>(kLog)->toPlainText();
    }
};

TEST_F(ScriptsRoadTest, ScriptsAreWrittenSavedReopenedAndDumped)
{
    chooseKind("plan");
    loadPlanPicture(writePicture("planta.png", QSize(800, 480)));

    openScripts();
    for (int i = 0; i < 3; ++i)
        inScripts<QAction>(kAddScriptItem)->trigger();
    EXPECT_TRUE(writeScript(0, "enciende o1;").endsWith("SUCCESS"));

    // The second runs at start-up and on 1/2/3.
    select(1);
    retype(inScripts<QLineEdit>(kAddressEdit), "1/2/3");
    QTest::mouseClick(inScripts<QCheckBox>(kStartCheck), Qt::LeftButton);
    EXPECT_TRUE(writeScript(1, "apaga o1;\nenciende o2;").endsWith("SUCCESS"));

    // The third fails first, then is mended.
    EXPECT_TRUE(writeScript(2, "enciende o1").contains("Incorrect syntax"));
    EXPECT_TRUE(writeScript(2, "apaga o2;").endsWith("SUCCESS"));
    // A blank name is a name like any other: kept, saved and dumped.
    scriptNode(2)->setText(0, QString());
    EXPECT_EQ(state().Scripts[2].Name, QString());
    scripts()->close();
    EXPECT_FALSE(scripts()->isVisible());
    EXPECT_TRUE(state().isModified());

    // Saved, a new project, and opened again: the scripts are as written.
    const QString path = saveAs("scripts.dknx");
    ASSERT_TRUE(QFile::exists(path));
    chooseKind("plan");
    EXPECT_TRUE(state().Scripts.empty());
    asker->files.push_back(path);
    control<QToolButton>(MainWindowNames::kOpenProjectButton)->click();
    ASSERT_EQ(state().projectFilePath, path);
    openScripts();
    EXPECT_EQ(inScripts<QTreeWidget>(kTree)->topLevelItem(0)->text(0), QStringLiteral("Scripts(3)"));
    select(1);
    EXPECT_EQ(scriptNode(1)->text(0), QStringLiteral("Script2"));
    EXPECT_EQ(inScripts<QPlainTextEdit>(kEditor)->toPlainText(), QStringLiteral("apaga o1;\nenciende o2;"));
    EXPECT_EQ(inScripts<QLineEdit>(kAddressEdit)->text(), QStringLiteral("1/2/3"));
    EXPECT_TRUE(inScripts<QCheckBox>(kStartCheck)->isChecked());
    EXPECT_EQ(scriptNode(2)->text(0), QString());
    EXPECT_EQ(state().Scripts[2].Name, QString());
    scripts()->close();
    EXPECT_FALSE(state().isModified());

    // The dump: one file per script, the start-up one numbered 90, with its
    // address in the first two bytes; the compiler's lines reach the log.
    const QString logBefore = inScripts<QPlainTextEdit>(kLog)->toPlainText();
    ASSERT_TRUE(dumpToLoopback())
        << windows().transferWindow()->findChild<QLabel*>(TransferWindowNames::kStatusLabel)
               ->text()
               .toStdString();
    const QByteArray first = fileBytes(server.localPath(QStringLiteral("/Domvirel/script_00.data")));
    const QByteArray startup = fileBytes(server.localPath(QStringLiteral("/Domvirel/script_90.data")));
    const QByteArray third = fileBytes(server.localPath(QStringLiteral("/Domvirel/script_02.data")));
    ASSERT_EQ(first.size(), 4098);
    ASSERT_EQ(startup.size(), 4098);
    ASSERT_EQ(third.size(), 4098);
    EXPECT_EQ(first.left(2), QByteArray("\x00\x00", 2));
    EXPECT_EQ(startup.left(2), QByteArray("\x0A\x03", 2));
    EXPECT_FALSE(QFile::exists(server.localPath(QStringLiteral("/Domvirel/script_01.data"))));
    const QString logAfter = inScripts<QPlainTextEdit>(kLog)->toPlainText();
    EXPECT_TRUE(logAfter.startsWith(logBefore));
    EXPECT_EQ(logAfter.mid(logBefore.size()).count(QStringLiteral("Semantic is correct")), 3)
        << logAfter.mid(logBefore.size()).toStdString();
}

}  // namespace
