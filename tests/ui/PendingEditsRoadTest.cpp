// Commands that store the property panel's pending edits before they act, in
// the real main window: a name typed into the panel (no Enter) is stored by the
// command, and the command then acts on the objects as they are after that
// store. Each case starts from a Lumiq page with three keys and types into the
// first key's panel, as a user would before choosing the command.
#include "MainWindowFixture.h"

#include "objectconfig/PropertyPanelNames.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

// Where a click selects the key in a cell of the Lumiq page.
QPoint cellPoint(int column, int row)
{
    return QPoint(column == 0 ? 71 : 199, 45 + row * 105);
}

class PendingEditsRoadTest : public MainWindowFixture {
protected:
    // A new Lumiq page with the keys 1 at (0, 0), 2 at (1, 0) and 3 at (0, 1),
    // each a button named "Tecla <n>", nothing pending in the panel.
    void startLumiqWithThreeKeys()
    {
        state().clearModified();
        chooseKind("lumiq");
        control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
        for (int i = 0; i < 3; ++i)
            placeIcon("lighton");
        ASSERT_EQ(state().objects.size(), 4u) << "three keys and the status-bar thermostat";
        for (int index = 1; index <= 3; ++index) {
            selectKey(index);
            auto* kind = control<QComboBox>(PropertyPanelNames::kKindList);
            chooseItem(kind, 0);
            typeName(QStringLiteral("Tecla %1").arg(index));
        }
        click(QPoint(130, 450));  // the status bar: the last name is stored
        ASSERT_EQ(state().selectedObject, 0);
        for (int index = 1; index <= 3; ++index)
            ASSERT_EQ(state().objects[index]->objectLabel, QStringLiteral("Tecla %1").arg(index));
        ASSERT_EQ(cell(1), QPoint(0, 0));
        ASSERT_EQ(cell(2), QPoint(1, 0));
        ASSERT_EQ(cell(3), QPoint(0, 1));
    }

    QPoint cell(int index) { return QPoint(state().objects[index]->Left, state().objects[index]->Top); }

    void selectKey(int index)
    {
        const QPoint at = cell(index);
        click(cellPoint(at.x(), at.y()));
        ASSERT_EQ(state().selectedObject, index);
    }

    // Types into the panel's name field as the user does: the edit holds the
    // text, the object does not have it yet.
    void typeName(const QString& name)
    {
        auto* edit = control<QLineEdit>(PropertyPanelNames::kNameEdit);
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->isVisible());
        edit->selectAll();
        QTest::keyClicks(edit, name);
        ASSERT_EQ(edit->text(), name);
    }

    // Key 1 selected with "Salon" typed and not stored yet.
    void typeIntoFirstKey()
    {
        selectKey(1);
        typeName(QStringLiteral("Salon"));
        ASSERT_EQ(state().objects[1]->objectLabel, QStringLiteral("Tecla 1"));
    }
};

// The exchange of a key with its neighbour stores the typed name first; the
// selected key and its neighbour then change cells, both as stored.
TEST_F(PendingEditsRoadTest, AKeyExchangeStoresTheTypedNameAndSwapsTheStoredKeys)
{
    struct Exchange {
        const char* label;
        int selected;
        std::function<void()> run;
        int neighbour;
    };
    const auto item = [this](const char* name) {
        return [this, name] {
            main->prepareObjectPopupMenu();
            QAction* action = menuItem(name);
            ASSERT_NE(action, nullptr) << name;
            ASSERT_TRUE(action->isVisible()) << name;
            action->trigger();
        };
    };
    const auto key = [this](Qt::Key code) {
        return [this, code] { QTest::keyClick(main, code, Qt::ControlModifier); };
    };
    const std::vector<Exchange> exchanges = {
        {"popup: move down", 1, item(MainWindowNames::kSwapKeyDownItem), 3},
        {"popup: move right", 1, item(MainWindowNames::kSwapKeyRightItem), 2},
        {"popup: move up", 3, item(MainWindowNames::kSwapKeyUpItem), 1},
        {"popup: move left", 2, item(MainWindowNames::kSwapKeyLeftItem), 1},
        {"Ctrl+Down", 1, key(Qt::Key_Down), 3},
        {"Ctrl+Right", 1, key(Qt::Key_Right), 2},
        {"Ctrl+Up", 3, key(Qt::Key_Up), 1},
        {"Ctrl+Left", 2, key(Qt::Key_Left), 1},
    };
    for (const Exchange& exchange : exchanges) {
        SCOPED_TRACE(exchange.label);
        startLumiqWithThreeKeys();
        selectKey(exchange.selected);
        typeName(QStringLiteral("Salon"));
        const QPoint from = cell(exchange.selected);
        const QPoint to = cell(exchange.neighbour);
        state().clearModified();

        exchange.run();

        EXPECT_EQ(state().objects[exchange.selected]->objectLabel, QStringLiteral("Salon"));
        EXPECT_EQ(state().objects[exchange.neighbour]->objectLabel, QStringLiteral("Tecla %1").arg(exchange.neighbour));
        EXPECT_EQ(cell(exchange.selected), to);
        EXPECT_EQ(cell(exchange.neighbour), from);
        EXPECT_TRUE(state().isModified());
        EXPECT_EQ(state().objects.size(), 4u);
    }
}

// The exchange's result and the typed name are what Save writes: the project
// opens again with both.
TEST_F(PendingEditsRoadTest, AnExchangedKeyAndItsTypedNameAreSavedAndReopened)
{
    startLumiqWithThreeKeys();
    typeIntoFirstKey();
    main->prepareObjectPopupMenu();
    menuItem(MainWindowNames::kSwapKeyDownItem)->trigger();
    typeName(QStringLiteral("Salon grande"));  // still key 1, now in the second row

    const QString path = saveAs("exchange.dknx");  // stores the second name first
    ASSERT_TRUE(QFile::exists(path));
    state().clearModified();
    chooseKind("lumiq");
    asker->files.push_back(path);
    control<QToolButton>(MainWindowNames::kOpenProjectButton)->click();
    ASSERT_EQ(state().objects.size(), 4u);
    std::map<QString, QPoint> cells;
    for (int index = 1; index <= 3; ++index)
        cells[state().objects[index]->objectLabel] = cell(index);
    const std::map<QString, QPoint> expected = {{QStringLiteral("Salon grande"), QPoint(0, 1)},
                                                {QStringLiteral("Tecla 2"), QPoint(1, 0)},
                                                {QStringLiteral("Tecla 3"), QPoint(0, 0)}};
    EXPECT_EQ(cells, expected);
}

// The other commands of a Lumiq page that store the pending edits before they
// act on the objects: each stores the typed name and then does its own work.
TEST_F(PendingEditsRoadTest, LumiqCommandsStoreTheTypedNameBeforeTheyAct)
{
    {
        SCOPED_TRACE("delete: the key goes, the others keep their names");
        startLumiqWithThreeKeys();
        typeIntoFirstKey();
        main->deleteSelectedObject();
        ASSERT_EQ(state().objects.size(), 3u);
        EXPECT_EQ(state().objects[1]->objectLabel, QStringLiteral("Tecla 2"));
        EXPECT_EQ(state().objects[2]->objectLabel, QStringLiteral("Tecla 3"));
    }
    {
        SCOPED_TRACE("save: the file has the typed name");
        startLumiqWithThreeKeys();
        typeIntoFirstKey();
        const QString path = saveAs("stored.dknx");
        EXPECT_EQ(state().objects[1]->objectLabel, QStringLiteral("Salon"));
        ProjectState reopened;
        QString error;
        ASSERT_TRUE(ProjectFile().open(reopened, path, &error)) << error.toStdString();
        ASSERT_EQ(reopened.objects.size(), 4u);
        EXPECT_EQ(reopened.objects[1]->objectLabel, QStringLiteral("Salon"));
    }
    {
        SCOPED_TRACE("next page: the typed name is stored before the page changes");
        startLumiqWithThreeKeys();
        typeIntoFirstKey();
        main->showNextPlan();
        EXPECT_EQ(state().objects[1]->objectLabel, QStringLiteral("Salon"));
    }
    {
        SCOPED_TRACE("kind switch: the typed name is stored before the question");
        startLumiqWithThreeKeys();
        typeIntoFirstKey();
        menuItem(MainWindowNames::kPlanPanelKindItem)->trigger();  // the question is answered Cancel
        EXPECT_EQ(state().lumiqProject, 1);
        EXPECT_EQ(state().objects[1]->objectLabel, QStringLiteral("Salon"));
    }
}

// The commands of a plan that store the pending edits before they act: two
// buttons, the first one's name typed and not stored when the command comes.
TEST_F(PendingEditsRoadTest, PlanCommandsStoreTheTypedNameBeforeTheyAct)
{
    const auto startPlanWithTwoButtons = [this] {
        state().clearModified();
        startPlanWithTwoIcons();
        for (const auto& [index, point] : {std::pair{0, QPoint(120, 120)}, std::pair{1, QPoint(400, 240)}}) {
            click(point);
            ASSERT_EQ(state().selectedObject, index);
            auto* kind = control<QComboBox>(PropertyPanelNames::kKindList);
            chooseItem(kind, 0);
            typeName(QStringLiteral("Boton %1").arg(index));
        }
        click(QPoint(120, 120));  // stores the second name
        ASSERT_EQ(state().selectedObject, 0);
        ASSERT_EQ(state().objects[1]->objectLabel, QStringLiteral("Boton 1"));
        typeName(QStringLiteral("Salon"));
        ASSERT_EQ(state().objects[0]->objectLabel, QStringLiteral("Boton 0"));
    };
    {
        SCOPED_TRACE("copy and paste: the copy carries the typed name");
        startPlanWithTwoButtons();
        QTest::keyClick(main, Qt::Key_C, Qt::ControlModifier);
        press(QPoint(603, 300), Qt::RightButton);
        release(QPoint(603, 300), Qt::RightButton);
        menuItem(MainWindowNames::kPasteObjectItem)->trigger();
        ASSERT_EQ(state().objects.size(), 3u);
        EXPECT_EQ(state().objects[0]->objectLabel, QStringLiteral("Salon"));
        EXPECT_EQ(state().objects[2]->objectLabel, QStringLiteral("Salon"));
    }
    {
        SCOPED_TRACE("bring to front: the stored object goes last");
        startPlanWithTwoButtons();
        main->bringSelectedObjectToFront();
        ASSERT_EQ(state().objects.size(), 2u);
        EXPECT_EQ(state().objects[0]->objectLabel, QStringLiteral("Boton 1"));
        EXPECT_EQ(state().objects[1]->objectLabel, QStringLiteral("Salon"));
        EXPECT_EQ(state().selectedObject, 1);
    }
    {
        SCOPED_TRACE("delete: the object goes, the other keeps its name");
        startPlanWithTwoButtons();
        main->deleteSelectedObject();
        ASSERT_EQ(state().objects.size(), 1u);
        EXPECT_EQ(state().objects[0]->objectLabel, QStringLiteral("Boton 1"));
    }
    {
        SCOPED_TRACE("next plan: the typed name is stored before the plan changes");
        startPlanWithTwoButtons();
        main->showNextPlan();
        EXPECT_EQ(state().objects[0]->objectLabel, QStringLiteral("Salon"));
    }
}

}  // namespace
