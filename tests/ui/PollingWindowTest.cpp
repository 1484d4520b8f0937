// The polling window on the offscreen platform: the check of the minutes as
// the user types, the refused closing, and how it looks in both languages.
#include "ui/scripts/PollingWindow.h"

#include "core/ProjectState.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "ui/scripts/PollingWindowNames.h"
#include "support/GrabForLook.h"
#include "support/SwitchLanguage.h"
#include "support/UserInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

using namespace PollingWindowNames;

// Fixture for the polling window: each test gets a fresh ProjectState and a PollingWindow built on
// it, after the translations are built.
class PollingWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildTranslations();
        window = std::make_unique<PollingWindow>(state);
    }
    void TearDown() override
    {
        // Message boxes are looked up through the window, so they are deleted while it still
        // exists; the language goes back to index 0 for the next test.
        closeMessages();
        window.reset();
        setLanguageIndex(0);
    }

    // Children are found by object name; each getter returns null when no such child exists.
    QLineEdit* minutes() { return window->findChild<QLineEdit*>(kMinutesEdit); }
    QLabel* marker() { return window->findChild<QLabel*>(kNotANumberMarker); }
    QMessageBox* message() { return messageBoxNamed(window.get(), kMessage); }
    void closeMessages() { deleteMessageBoxes(window.get()); }
    void type(const QString& keys) { retype(minutes(), keys); }

    ProjectState state;
    std::unique_ptr<PollingWindow> window;
};

TEST_F(PollingWindowTest, MinutesAreCheckedAsTheyAreTyped)
{
    window->show();
    EXPECT_TRUE(marker()->isHidden());
    EXPECT_EQ(minutes()->text(), QStringLiteral("1"));
    EXPECT_FALSE(state.isModified());

    // Each case gives the typed text, whether the not-a-number marker shows, the text left in the
    // field and in the project, and whether a message box appears. For example, "0" is a number
    // but not above 0, so it is replaced by "1" with a message; "5a", "" and "$1F" stay as typed
    // and are marked.
    struct Case {
        QString typed;
        bool marked;
        QString shown;
        bool message;
    } cases[] = {
        {"15", false, "15", false}, {"0", false, "1", true},  {"-3", false, "1", true},
        {"5a", true, "5a", false},  {"", true, "", false},    {"$1F", true, "$1F", false},
    };
    for (const Case& c : cases) {
        type(c.typed);
        EXPECT_EQ(!marker()->isHidden(), c.marked) << c.typed.toStdString();
        EXPECT_EQ(minutes()->text(), c.shown) << c.typed.toStdString();
        // The project's setting follows the field, even while the text is marked.
        EXPECT_EQ(state.pollingMinutes, c.shown) << c.typed.toStdString();
        EXPECT_EQ(message() != nullptr, c.message) << c.typed.toStdString();
        if (c.message) {
            EXPECT_EQ(message()->text(), QStringLiteral("El número debe ser mayor de 0"));
        }
        // Closed each round so the next case's message check sees only its own box.
        closeMessages();

        // While marked the window stays open with its message.
        window->close();
        // Closing is refused only while marked: the window stays visible and shows a second
        // message.
        EXPECT_EQ(window->isVisible(), c.marked) << c.typed.toStdString();
        if (c.marked) {
            ASSERT_NE(message(), nullptr);
            EXPECT_EQ(message()->text(),
                      QStringLiteral("Comprueba que el \"Tiempo entre polling\" introducido es un número válido"));
            closeMessages();
        }
        // Shown again because an unmarked close hides the window.
        window->show();
    }
    // Typing changed the project, after the check at the start found it unmodified.
    EXPECT_TRUE(state.isModified());
}

TEST_F(PollingWindowTest, ShowsAndEditsTheProjectSetting)
{
    // An opened project's values, a stored 0 among them, are shown and checked.
    state.initialPolling = false;
    // A stored 0 is corrected to "1" when the window is shown, with the same message as when it is
    // typed.
    state.pollingMinutes = QStringLiteral("0");
    window->show();
    EXPECT_FALSE(window->findChild<QCheckBox*>(kInitialPollingCheck)->isChecked());
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(minutes()->text(), QStringLiteral("1"));
    EXPECT_EQ(state.pollingMinutes, QStringLiteral("1"));
    closeMessages();

    // Cleared so that only the checkbox click can mark the project modified.
    state.clearModified();
    QTest::mouseClick(window->findChild<QCheckBox*>(kInitialPollingCheck), Qt::LeftButton);
    EXPECT_TRUE(state.initialPolling);
    EXPECT_TRUE(state.isModified());
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PollingWindowTest, LooksRightInBothLanguages)
{
    for (const bool english : {false, true}) {
        // Index 0 is Spanish and index 1 is English, matching the captions checked below.
        switchLanguage({window.get()}, english ? 1 : 0);
        window->show();
        // Typing "5a" makes the marker visible, so its label is measured too.
        type(QStringLiteral("5a"));  // the marker shows too
        QApplication::processEvents();
        EXPECT_EQ(window->findChild<QLabel*>(kMinutesCaption)->text(),
                  english ? "Time between polling" : "Tiempo entre polling");
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                // The text of each visible label must fit its content width.
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                    << label->objectName().toStdString();
            }
        }
        const QString box = window->findChild<QCheckBox*>(kInitialPollingCheck)->text();
        EXPECT_LE(window->findChild<QCheckBox*>(kInitialPollingCheck)->sizeHint().width(),
                  window->findChild<QCheckBox*>(kInitialPollingCheck)->width())
            << box.toStdString();
        const QRect inside = window->rect();
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // Top-level widgets such as message boxes are skipped; every other visible child must
            // lie inside the window, in window coordinates.
            if (child->isVisible() && !child->isWindow()) {
                EXPECT_TRUE(inside.contains(QRect(child->mapTo(window.get(), QPoint()), child->size())))
                    << child->objectName().toStdString();
            }
        }
        saveGrabForLook(window.get(), QLatin1String(english ? "polling_en.png" : "polling_es.png"));
        // A valid value lets the close succeed, so the next language starts hidden.
        type(QStringLiteral("1"));
        window->close();
    }
}

}  // namespace
