// The thermostat editor as the user sees it, in both languages and on every
// page: no caption is cut and no control lies outside the window (setting
// QIVO_THERMOSTAT_GRABS to a folder keeps the pictures for a look by eye);
// and closing it with a field that holds no valid value.
#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "functions/ThermostatEditorController.h"
#include "functions/ThermostatEditorNames.h"
#include "ui/common/DarkStyle.h"
#include "ui/functions/ThermostatEditorWindow.h"

#include "support/FindControl.h"
#include "support/ScopedLanguage.h"
#include "support/UserInput.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

namespace names = ThermostatEditorNames;

class ThermostatEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        applyDarkStyle();
        auto own = std::make_unique<ThermostatObject>();
        own->Interno = true;
        own->LimitEnabled = 3;
        own->LockEnabled = 0;
        own->SensorEnabled = 1;
        state.objects.push_back(std::move(own));
        auto key = std::make_unique<ThermostatObject>();
        key->ControlRow1 = 1;
        state.objects.push_back(std::move(key));
        state.lumiqProject = 1;
        state.importedGroupAddresses = {{QStringLiteral("Calefacción planta baja"), 2049}};
    }

    void pressOn(const char* name, QPoint point = QPoint(5, 5))
    {
        pressMouseOn(findControl(window.get(), name), point);
    }

    // Every shown label holds its whole text, and every shown control lies inside the window.
    void expectNothingCut(const std::string& where)
    {
        const QRect inside = window->rect();
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window.get()) || widget->isWindow())
                continue;
            const QRect area(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
            EXPECT_TRUE(inside.contains(area)) << where << ": " << widget->objectName().toStdString()
                                                << " lies outside the window";
            auto* label = qobject_cast<QLabel*>(widget);
            if (!label || label->text().isEmpty())
                continue;
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->fontMetrics().horizontalAdvance(label->text());
            const int room = label->wordWrap() ? label->height() : label->contentsRect().width();
            EXPECT_LE(needed, room) << where << ": " << label->objectName().toStdString() << " \""
                                    << label->text().toStdString() << "\" is cut";
        }
    }

    void grab(const QString& name)
    {
        const QString folder = qEnvironmentVariable("QIVO_THERMOSTAT_GRABS");
        if (!folder.isEmpty())
            window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    ProjectState state;
    EditorState editor;
    std::unique_ptr<ThermostatEditorWindow> window;
};

TEST_F(ThermostatEditorWindowTest, EveryPageFitsInBothLanguages)
{
    for (const auto language : {ScopedLanguage::Spanish, ScopedLanguage::English}) {
        ScopedLanguage scoped(language);
        const QString suffix = language == ScopedLanguage::Spanish ? QStringLiteral("es") : QStringLiteral("en");
        window = std::make_unique<ThermostatEditorWindow>(state, editor);

        // The panel's own thermostat from the status bar: all five pages.
        editor.statusBarThermostat = true;
        state.selectedObject = 0;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        for (const char* entry : names::kPageEntries) {
            pressOn(entry);
            expectNothingCut(suffix.toStdString() + " " + entry);
            grab(suffix + QLatin1Char('_') + QLatin1String(entry));
        }
        window->close();
        ASSERT_FALSE(window->isVisible());

        // A key: the modes page with a "Byte" row, its button panel and the icon picker.
        editor.statusBarThermostat = false;
        state.selectedObject = 1;
        window->show();
        pressOn(names::kModesEntry);
        clickButton(window.get(), names::kAddButton);
        clickButton(window.get(), "confort_off");
        pressOn(names::kRowPictures[0], QPoint(10, 20));
        clickButton(window.get(), names::kAddButton);
        expectNothingCut(suffix.toStdString() + " external modes");
        grab(suffix + QStringLiteral("_external_modes"));
        window->close();
        window.reset();
    }
}

TEST_F(ThermostatEditorWindowTest, ABadFieldKeepsTheWindowOpenUntilItIsCorrectedOrDiscarded)
{
    editor.statusBarThermostat = true;
    state.selectedObject = 0;
    const auto& own = dynamic_cast<const ThermostatObject&>(*state.objects[0]);
    for (const char* answer : {names::kCorrectButton, names::kDiscardButton}) {
        SCOPED_TRACE(answer);
        window = std::make_unique<ThermostatEditorWindow>(state, editor);
        window->show();
        pressOn(names::kPidEntry);
        auto* kp = window->findChild<QLineEdit*>(QLatin1String(names::kKpEdit));
        ASSERT_NE(kp, nullptr);
        kp->selectAll();
        QTest::keyClicks(kp, QStringLiteral("1a"));
        pressOn(names::kGeneralEntry);
        window->close();
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(kp->styleSheet().isEmpty()) << "the field is marked";
        auto* box = window->findChild<QMessageBox*>(QLatin1String(names::kRefusalMessage));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains(QStringLiteral("Constante proporcional (Kp)")));
        answerMessageBox(box, answer);
        if (answer == names::kCorrectButton) {
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(kp->isVisible()) << "the field's page is in front";
            kp->selectAll();
            QTest::keyClicks(kp, QStringLiteral("12"));
            EXPECT_TRUE(kp->styleSheet().isEmpty());
            window->close();
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(own.Kp, 12);
        } else {
            EXPECT_FALSE(window->isVisible());
            // "1" was a whole number while typing: it stays, the letter is gone.
            EXPECT_EQ(own.Kp, 1);
            EXPECT_EQ(kp->text(), QStringLiteral("1"));
        }
        window.reset();
    }
}

// "30" as the minimum, above the maximum, stays in its field when the limits
// page is built again by the choice of "Ambos", and the window does not close
// over it: closing names it, and discarding puts the stored minimum back.
TEST_F(ThermostatEditorWindowTest, ARefusedLimitStaysWhenThePageIsBuiltAgain)
{
    editor.statusBarThermostat = true;
    state.selectedObject = 0;
    auto& own = dynamic_cast<ThermostatObject&>(*state.objects[0]);
    own.LimitEnabled = 2;
    window = std::make_unique<ThermostatEditorWindow>(state, editor);
    window->show();
    pressOn(names::kLimitsEntry);
    auto* minimum = window->findChild<QLineEdit*>(QLatin1String(names::kMinimumEdit));
    ASSERT_NE(minimum, nullptr);
    ASSERT_TRUE(minimum->isVisible());
    minimum->selectAll();
    minimum->insert(QStringLiteral("30"));  // pasted: typed, its "3" would fit and be stored
    chooseItem(findControl<QComboBox>(window.get(), names::kLimitKindList), 3);
    EXPECT_EQ(own.LimitEnabled, 3);
    EXPECT_EQ(minimum->text(), QStringLiteral("30")) << "the page build keeps the refused text";
    EXPECT_DOUBLE_EQ(own.TempMin, 15.0);

    window->close();
    EXPECT_TRUE(window->isVisible()) << "the window does not close over it";
    auto* box = window->findChild<QMessageBox*>(QLatin1String(names::kRefusalMessage));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QStringLiteral("Temperatura mínima")));
    EXPECT_FALSE(minimum->styleSheet().isEmpty()) << "the field is marked";
    answerMessageBox(box, names::kDiscardButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_DOUBLE_EQ(own.TempMin, 15.0);
    EXPECT_EQ(minimum->text(), QStringLiteral("15"));
}

}  // namespace
