// Copy, paste and the editor's keys in the real main window: two objects on a
// plan, one copied with Ctrl+C and pasted through the canvas popup, the clone
// moved with Ctrl+Right on the grid, the other deleted with Ctrl+Delete; the
// saved project opens again with the clone and the positions.
#include "MainWindowFixture.h"

#include "objectconfig/PropertyPanelNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CopyPasteKeysRoadTest : public MainWindowFixture {
protected:
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(main, Qt::Key(code), modifiers);
    }

    bool pasteEnabled()
    {
        main->prepareObjectPopupMenu();
        return menuItem(MainWindowNames::kPasteObjectItem)->isEnabled();
    }
};

TEST_F(CopyPasteKeysRoadTest, CopiedPastedMovedAndDeletedObjectsAreSavedAndReopened)
{
    startPlanWithTwoIcons();
    control<QCheckBox>(MainWindowNames::kGridCheck)->click();  // grid of 10
    ASSERT_TRUE(state().gridEnabled);

    click(QPoint(400, 240));
    ASSERT_EQ(state().selectedObject, 1);
    state().objects[1]->objectLabel = QStringLiteral("Luz pasillo");
    EXPECT_FALSE(pasteEnabled());
    key(Qt::Key_C);
    EXPECT_TRUE(pasteEnabled());

    // The popup opened at (603, 300) pastes the clone there.
    press(QPoint(603, 300), Qt::RightButton);
    release(QPoint(603, 300), Qt::RightButton);
    state().clearModified();
    menuItem(MainWindowNames::kPasteObjectItem)->trigger();
    ASSERT_EQ(state().objects.size(), 3u);
    EXPECT_EQ(state().selectedObject, 2);
    EXPECT_EQ(state().objects[2]->objectLabel, QStringLiteral("Luz pasillo"));
    EXPECT_TRUE(state().isModified());

    key(Qt::Key_Right);  // to the next grid line
    EXPECT_EQ(QPoint(state().objects[2]->Left, state().objects[2]->Top), QPoint(610, 300));
    key(Qt::Key_Right, Qt::NoModifier);  // without Ctrl: nothing
    EXPECT_EQ(state().objects[2]->Left, 610);

    click(QPoint(120, 120));
    ASSERT_EQ(state().selectedObject, 0);
    key(Qt::Key_Delete, Qt::NoModifier);  // Delete alone deletes nothing outside rooms mode
    ASSERT_EQ(state().objects.size(), 3u);
    key(Qt::Key_Delete);
    ASSERT_EQ(state().objects.size(), 2u);

    const QString path = work.filePath(QStringLiteral("copia.dknx"));
    asker->files.push_back(path);
    control<QToolButton>(MainWindowNames::kSaveAsButton)->click();
    chooseKind("plan");
    asker->files.push_back(path);
    control<QToolButton>(MainWindowNames::kOpenProjectButton)->click();
    ASSERT_EQ(state().objects.size(), 2u);
    EXPECT_EQ(QPoint(state().objects[0]->Left, state().objects[0]->Top), QPoint(380, 220));
    EXPECT_EQ(QPoint(state().objects[1]->Left, state().objects[1]->Top), QPoint(610, 300));
    EXPECT_EQ(state().objects[1]->objectLabel, QStringLiteral("Luz pasillo"));
    EXPECT_EQ(state().objects[1]->iconName, state().objects[0]->iconName);
    EXPECT_FALSE(pasteEnabled());  // Open forgets the copy
}

TEST_F(CopyPasteKeysRoadTest, KeysInPanelFieldsStayThereAndAClickThereForgetsTheCopy)
{
    startPlanWithTwoIcons();
    click(QPoint(400, 240));
    ASSERT_EQ(state().selectedObject, 1);
    key(Qt::Key_C);
    ASSERT_TRUE(pasteEnabled());

    // Made a button in the panel, which then shows its name field.
    auto* kind = control<QComboBox>(PropertyPanelNames::kKindList);
    chooseItem(kind, 0);
    auto* name = control<QLineEdit>(PropertyPanelNames::kNameEdit);
    ASSERT_TRUE(name->isVisible());
    ASSERT_TRUE(pasteEnabled());
    state().clearModified();
    for (QWidget* field : {static_cast<QWidget*>(name), static_cast<QWidget*>(kind)}) {
        field->setFocus();
        // (Ctrl+C is not sent to the combo: the test's key carries the letter, which a combo searches for.)
        const bool combo = field == kind;
        for (int code : {int(Qt::Key_Delete), int(Qt::Key_Right), int(Qt::Key_Up), combo ? 0 : int(Qt::Key_C)}) {
            if (code == 0)
                continue;
            QTest::keyClick(field, Qt::Key(code), Qt::ControlModifier);
            // Keys a field leaves alone reach the window, which leaves them too.
            QTest::keyClick(main, Qt::Key(code), Qt::ControlModifier);
        }
    }
    ASSERT_EQ(state().objects.size(), 2u);
    EXPECT_EQ(QPoint(state().objects[1]->Left, state().objects[1]->Top), QPoint(380, 220));
    EXPECT_FALSE(state().isModified());
    EXPECT_TRUE(pasteEnabled());

    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_FALSE(pasteEnabled());
}

}  // namespace
