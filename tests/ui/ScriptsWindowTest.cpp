// The script window on the offscreen platform: the tree and its menu, the
// editor with its line column, the execution address and start-up flag, the
// two compile commands and the debug area; and how it looks in both languages.
#include "support/FindControl.h"
#include "support/GrabForLook.h"
#include "support/SwitchLanguage.h"
#include "support/UserInput.h"
#include "ui/scripts/ScriptsWindow.h"
#include "ui/scripts/ScriptsWindowNames.h"

#include "core/ProjectState.h"
#include "functions/ScriptTemplates.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "scripts/CompileLogBook.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/VclColor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using namespace ScriptsWindowNames;

class ScriptsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildTranslations();
        state.importedGroupAddresses = {{QStringLiteral("Luz salón"), 2563}};
        window = std::make_unique<ScriptsWindow>(state, book);
        window->show();
    }
    void TearDown() override
    {
        closeMessages();
        window.reset();
        setLanguageIndex(0);
    }

    template <class T>
    T* control(const char* name)
    {
        return findControl<T>(window.get(), name);
    }
    QTreeWidget* tree() { return control<QTreeWidget>(kTree); }
    QTreeWidgetItem* root() { return tree()->topLevelItem(0); }
    QPlainTextEdit* editor() { return control<QPlainTextEdit>(kEditor); }
    QString log() { return control<QPlainTextEdit>(kLog)->toPlainText(); }
    void menu(const char* item) { triggerAction(window.get(), item); }
    // A click on the script at `position` (-1: the root).
    void select(int position) { selectTreeItem(tree(), position); }
    void typeCode(const QString& code) { retype(editor(), code); }
    void typeAddress(const QString& text) { retype(control<QLineEdit>(kAddressEdit), text); }
    void saveAndCompile(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(control<QToolButton>(kSaveAndCompileButton), Qt::LeftButton, modifiers);
    }
    QMessageBox* message() { return messageBoxNamed(window.get(), kMessage); }
    void closeMessages() { deleteMessageBoxes(window.get()); }
    QStringList labels() { return treeItemTexts(tree()); }

    ProjectState state;
    CompileLogBook book;
    std::unique_ptr<ScriptsWindow> window;
};

TEST_F(ScriptsWindowTest, ScriptsAreAddedEditedAndCompiled)
{
    EXPECT_EQ(root()->text(0), QStringLiteral("Scripts(0)"));
    EXPECT_FALSE(control<QScrollArea>(kEditingArea)->isVisible());
    for (int i = 0; i < 3; ++i)
        menu(kAddScriptItem);
    EXPECT_EQ(root()->text(0), QStringLiteral("Scripts(3)"));
    EXPECT_EQ(labels(), (QStringList{"Script1", "Script2", "Script3"}));
    EXPECT_TRUE(state.isModified());

    // The first script: code, an imported address and the start-up flag.
    select(0);
    ASSERT_TRUE(control<QScrollArea>(kEditingArea)->isVisible());
    typeCode(QStringLiteral("enciende o1;\n\tapaga o2;"));
    EXPECT_EQ(control<QStatusBar>(kEditorStatusBar)->currentMessage(), QStringLiteral("Line: 2"));
    EXPECT_EQ(control<QPlainTextEdit>(kLineNumbers)->toPlainText(), QStringLiteral("1  \n2  \n3  "));
    typeAddress(QStringLiteral("1/2/3"));
    EXPECT_EQ(control<QComboBox>(kAddressNames)->currentText(), QStringLiteral("Luz salón"));
    QTest::mouseClick(control<QCheckBox>(kStartCheck), Qt::LeftButton);
    EXPECT_EQ(state.Scripts[0].Start, 1);
    EXPECT_EQ(root()->child(0)->foreground(0).color(), vclColor(0x33AAFF));
    EXPECT_EQ(root()->child(1)->foreground(0).color(), vclColor(0x6B6B6B));

    saveAndCompile();
    EXPECT_TRUE(control<QWidget>(kDebugPanel)->isVisible());
    EXPECT_EQ(state.Scripts[0].Code, QStringLiteral("enciende o1;\n\tapaga o2;"));
    EXPECT_EQ(state.Scripts[0].Address, 0);  // stored on the next selection, not here
    EXPECT_EQ(book.entries().last(), QStringLiteral("SUCCESS"));
    EXPECT_TRUE(log().endsWith(QStringLiteral("Semantic is correct\n\nSUCCESS"))) << log().toStdString();

    // The second script has an error; Ctrl lists what is stored, not what is typed.
    select(1);
    EXPECT_EQ(state.Scripts[0].Address, 2563);
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    typeCode(QStringLiteral("enciende o1"));
    saveAndCompile();
    EXPECT_EQ(book.entries().mid(book.entries().size() - 2),
              (QStringList{"Incorrect syntax\b", "Error line(1): Expected \";\" after expression"}));
    typeCode(QStringLiteral("apaga o2;"));
    saveAndCompile(Qt::ControlModifier);
    EXPECT_EQ(state.Scripts[1].Code, QStringLiteral("enciende o1"));
    EXPECT_EQ(book.entries().at(1), QStringLiteral("lexeme: \"enciende\"   token: ENCIENDE"));
    EXPECT_EQ(book.entries().last(), QStringLiteral("Error line(1): Expected \";\" after expression"));

    // Back to the first: everything stored is shown again.
    select(0);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("enciende o1;\n\tapaga o2;"));
    EXPECT_EQ(control<QLineEdit>(kAddressEdit)->text(), QStringLiteral("1/2/3"));
    EXPECT_TRUE(control<QCheckBox>(kStartCheck)->isChecked());
    EXPECT_EQ(state.Scripts[1].Code, QStringLiteral("apaga o2;"));  // stored when leaving it

    // The debug listing down to the bytes, and the debug area's own buttons.
    saveAndCompile(Qt::ControlModifier);
    EXPECT_TRUE(book.entries().contains(QStringLiteral("Direccion: 2563")));
    EXPECT_TRUE(log().contains(QStringLiteral("001  004  002  000  ")));
    control<QToolButton>(kDebugClearButton)->click();
    EXPECT_TRUE(log().isEmpty());
    EXPECT_TRUE(book.entries().isEmpty());
    control<QToolButton>(kDebugCloseButton)->click();
    EXPECT_FALSE(control<QWidget>(kDebugPanel)->isVisible());

    // A template replaces the editor's text.
    auto* templates = control<QComboBox>(kTemplateChooser);
    EXPECT_FALSE(templates->isVisible());
    emit templates->activated(2);
    EXPECT_EQ(editor()->toPlainText(), ScriptTemplates::text(1));

    // Closing stores the script being edited.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(state.Scripts[0].Code, ScriptTemplates::text(1));
}

TEST_F(ScriptsWindowTest, RefusedCommandsKeepWhatWasTyped)
{
    for (int i = 0; i < 3; ++i)
        menu(kAddScriptItem);
    select(1);
    typeCode(QStringLiteral("enciende o1;"));
    typeAddress(QStringLiteral("1/2/"));

    // An unfinished address: the selection and the closing are refused, naming the field.
    select(2);
    ASSERT_NE(message(), nullptr);
    EXPECT_TRUE(message()->text().contains(QStringLiteral("Dirección de accionamiento"))) << message()->text().toStdString();
    EXPECT_EQ(tree()->currentItem(), root()->child(1));
    EXPECT_EQ(control<QLineEdit>(kAddressEdit)->text(), QStringLiteral("1/2/"));
    EXPECT_TRUE(window->findChild<GroupAddressField*>()->isRefused());
    closeMessages();
    window->close();
    EXPECT_TRUE(window->isVisible());
    ASSERT_NE(message(), nullptr);
    closeMessages();
    EXPECT_EQ(state.Scripts[1].Address, 0);
    typeAddress(QStringLiteral("1/2/4"));
    EXPECT_FALSE(window->findChild<GroupAddressField*>()->isRefused());

    // A duplicate name goes back to the stored one.
    root()->child(1)->setText(0, QStringLiteral("Script1"));
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->text(), QStringLiteral("No puede haber dos scripts con el mismo nombre"));
    EXPECT_EQ(labels(), (QStringList{"Script1", "Script2", "Script3"}));
    closeMessages();
    root()->child(1)->setText(0, QStringLiteral("Riego"));
    EXPECT_EQ(state.Scripts[1].Name, QStringLiteral("Riego"));
    EXPECT_EQ(state.Scripts[1].Address, 2564);

    // The eleventh start-up flag: the box goes back.
    for (int i = 0; i < 10; ++i)
        state.Scripts.push_back(ProjectScript{0, 1, QStringLiteral("Arranque%1").arg(i), {}});
    window->hide();
    window->show();
    select(0);
    QTest::mouseClick(control<QCheckBox>(kStartCheck), Qt::LeftButton);
    ASSERT_NE(message(), nullptr);
    EXPECT_FALSE(control<QCheckBox>(kStartCheck)->isChecked());
    EXPECT_EQ(state.Scripts[0].Start, 0);
    closeMessages();

    // Deleting the current last script makes the one before it current.
    select(12);
    menu(kDeleteScriptItem);
    EXPECT_EQ(root()->text(0), QStringLiteral("Scripts(12)"));
    EXPECT_EQ(tree()->currentItem(), root()->child(11));
    EXPECT_EQ(editor()->toPlainText(), state.Scripts[11].Code);
    // The root: nothing to delete.
    select(-1);
    EXPECT_FALSE(control<QScrollArea>(kEditingArea)->isVisible());
    menu(kDeleteScriptItem);
    EXPECT_EQ(state.Scripts.size(), 12u);
}

// Save and compile runs on the release of any mouse button over the button,
// and not when the button is left before the release; nothing without a script.
TEST_F(ScriptsWindowTest, SaveAndCompileRunsOnReleaseOverTheButton)
{
    auto* button = control<QToolButton>(kSaveAndCompileButton);
    saveAndCompile();
    EXPECT_TRUE(book.entries().isEmpty());
    menu(kAddScriptItem);
    select(0);
    typeCode(QStringLiteral("enciende o1;"));
    QTest::mouseClick(button, Qt::RightButton);
    EXPECT_EQ(book.entries().last(), QStringLiteral("SUCCESS"));
    book.clear();
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    EXPECT_TRUE(book.entries().isEmpty());
}

// Save and compile stores the text alone: an unfinished address is neither
// stored nor refused there, and waits in its field for the next selection.
TEST_F(ScriptsWindowTest, SaveAndCompileLeavesTheAddress)
{
    state.Scripts = {ProjectScript{2563, 0, QStringLiteral("Luces"), {}}, ProjectScript{0, 0, QStringLiteral("Riego"), {}}};
    window->hide();
    window->show();
    select(0);
    typeCode(QStringLiteral("enciende o1;"));
    for (const QString& text : {QStringLiteral("1/2/4"), QStringLiteral("1/2/")}) {
        SCOPED_TRACE(text.toStdString());
        typeAddress(text);
        saveAndCompile();
        EXPECT_EQ(message(), nullptr);
        EXPECT_EQ(state.Scripts[0].Code, QStringLiteral("enciende o1;"));
        EXPECT_EQ(state.Scripts[0].Address, 2563);
        EXPECT_EQ(book.entries().last(), QStringLiteral("SUCCESS"));
        EXPECT_EQ(control<QLineEdit>(kAddressEdit)->text(), text);
        EXPECT_FALSE(window->findChild<GroupAddressField*>()->isRefused());
    }
    select(1);  // the unfinished address is refused here, as on every selection
    ASSERT_NE(message(), nullptr);
    closeMessages();
    typeAddress(QStringLiteral("1/2/4"));
    select(1);
    EXPECT_EQ(state.Scripts[0].Address, 2564);
}

// A name is taken as typed, a blank one too; only another script's name is refused.
TEST_F(ScriptsWindowTest, BlankNameIsAccepted)
{
    menu(kAddScriptItem);
    menu(kAddScriptItem);
    select(1);
    root()->child(1)->setText(0, QString());
    EXPECT_EQ(message(), nullptr);
    EXPECT_EQ(state.Scripts[1].Name, QString());
    EXPECT_EQ(labels(), (QStringList{"Script1", ""}));
    root()->child(0)->setText(0, QStringLiteral("  "));
    EXPECT_EQ(message(), nullptr);
    EXPECT_EQ(state.Scripts[0].Name, QStringLiteral("  "));
    root()->child(0)->setText(0, QString());
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->text(), QStringLiteral("No puede haber dos scripts con el mismo nombre"));
    EXPECT_EQ(labels(), (QStringList{"  ", ""}));
    closeMessages();
    // The blank-named script is still edited and compiled as any other.
    select(1);
    EXPECT_TRUE(control<QScrollArea>(kEditingArea)->isVisible());
    typeCode(QStringLiteral("apaga o1;"));
    saveAndCompile();
    EXPECT_EQ(state.Scripts[1].Code, QStringLiteral("apaga o1;"));
}

// The log keeps the backspace that ends "Incorrect syntax", byte for byte, but
// draws nothing for it: the log looks as it would without the character.
TEST_F(ScriptsWindowTest, BackspaceInTheLogIsInvisible)
{
    menu(kAddScriptItem);
    select(0);
    typeCode(QStringLiteral("enciende o1"));
    saveAndCompile();
    const QStringList entries = book.entries();
    ASSERT_TRUE(entries.contains(QStringLiteral("Incorrect syntax\b")));
    EXPECT_TRUE(log().contains(QStringLiteral("Incorrect syntax\b\nError line(1)"))) << log().toStdString();

    saveGrabForLook(window.get(), QStringLiteral("scripts_syntax_error.png"));
    auto* memo = control<QPlainTextEdit>(kLog);
    const auto picture = [memo] {
        QApplication::processEvents();
        return memo->viewport()->grab().toImage();
    };
    const QImage shown = picture();
    book.clear();
    for (QString entry : entries)
        book.append(entry.remove(QChar(0x08)));
    EXPECT_FALSE(log().contains(QChar(0x08)));
    EXPECT_TRUE(picture() == shown);
    // The character itself is drawn nowhere: a log of backspaces alone is blank.
    book.clear();
    const QImage blank = picture();
    book.append(QString(8, QChar(0x08)));
    EXPECT_TRUE(picture() == blank);
}

// Dump lines written while the window was closed are in its log when it opens.
TEST_F(ScriptsWindowTest, LogShowsEveryCompilation)
{
    window->hide();
    book.sink()(QStringLiteral("Syntax is correct\n"));
    book.sink()(QStringLiteral("Semantic is correct"));
    window->show();
    EXPECT_EQ(log(), QStringLiteral("Syntax is correct\n\nSemantic is correct"));
}

TEST_F(ScriptsWindowTest, LooksRightInBothLanguages)
{
    state.Scripts = {ProjectScript{2563, 1, QStringLiteral("Luces"), QStringLiteral("enciende o1;")}};
    for (const bool english : {false, true}) {
        switchLanguage({window.get()}, english ? 1 : 0);
        window->hide();
        window->show();
        select(0);
        control<QToolButton>(kSaveAndCompileButton)->click();
        QTest::mouseClick(control<QToolButton>(kSaveAndCompileButton), Qt::LeftButton);
        QApplication::processEvents();

        EXPECT_EQ(control<QLabel>(kStartCaption)->text(), english ? "Run at startup" : "Ejecutar al arranque");
        EXPECT_EQ(control<QAction>(kAddScriptItem)->text(), english ? "Add script" : "Añadir script");
        EXPECT_EQ(control<QComboBox>(kTemplateChooser)->itemText(0),
                  english ? "Staircase light (no retrigger)" : "Luz escalera (no retriger)");
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Scripts"));
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                    << label->objectName().toStdString();
            }
        }
        for (QToolButton* button : window->findChildren<QToolButton*>())
            if (button->isVisible()) {
                EXPECT_LE(button->sizeHint().width(), button->width()) << button->objectName().toStdString();
            }
        const QRect inside = window->rect();
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible() && !child->isWindow()) {
                EXPECT_TRUE(inside.contains(QRect(child->mapTo(window.get(), QPoint()), child->size())))
                    << child->objectName().toStdString();
            }
        }
        saveGrabForLook(window.get(), QLatin1String(english ? "scripts_en.png" : "scripts_es.png"));
    }
}

}  // namespace
