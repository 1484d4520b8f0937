// The screen-saver editor's rules: the slide-show list, the selection steps and the switch.
#include "PlanEditorFixture.h"
#include "editor/ScreenSaverEditor.h"

#include <QFile>

using namespace planeditor_test;

namespace {

// Fixture whose picture helper writes a 64x48 image under the fixture's folder; the editor works
// directly on state.screenSaverImages.
class ScreenSaverEditorTest : public PlanEditorTest {
protected:
    QString picture(const QString& name) { return writePicture(name, 64, 48); }
    ScreenSaverEditor editor{state};
};

TEST_F(ScreenSaverEditorTest, AddingAndRemovingKeepsTheListInOrder)
{
    QImage preview;
    for (const char* name : {"a/A.png", "B.png", "c/C.jpg"})
        ASSERT_FALSE(editor.add(picture(QLatin1String(name)), &preview).refused);
    EXPECT_EQ(preview.size(), QSize(64, 48));
    // Entries are named by file base name, without folder or extension, while the state keeps the
    // full path.
    EXPECT_EQ(editor.entryNames(), QStringList({"A", "B", "C"}));
    EXPECT_TRUE(state.isModified());
    state.clearModified();

    EXPECT_TRUE(editor.remove(1));
    EXPECT_EQ(editor.entryNames(), QStringList({"A", "C"}));
    EXPECT_EQ(state.screenSaverImages[1], dir.filePath(QStringLiteral("c/C.jpg")));
    EXPECT_TRUE(state.isModified());

    // Two files of one name stay two entries.
    editor.add(picture(QStringLiteral("other/A.png")), nullptr);
    EXPECT_EQ(editor.entryNames(), QStringList({"A", "C", "A"}));
}

TEST_F(ScreenSaverEditorTest, AnUnreadablePictureIsRefusedAndNotStored)
{
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    // A file of non-image bytes and a file that does not exist are both refused, leaving the list
    // empty and the project unmarked.
    for (const QString& path : {broken, dir.filePath(QStringLiteral("missing.png"))}) {
        EXPECT_TRUE(editor.add(path, nullptr).refused);
        EXPECT_EQ(editor.count(), 0);
        EXPECT_FALSE(state.isModified());
    }
}

TEST_F(ScreenSaverEditorTest, SelectionStepsStayInTheList)
{
    struct Case {
        int entries;
        int selected;
        int previous;
        int next;
    };
    // previous and next return the new selection, kept within the list.
    const Case cases[] = {
        {0, -1, -1, -1},  // empty list: nothing moves
        {3, -1, -1, 0},   // next with nothing selected: the first entry
        {3, 0, 0, 1},     // previous on the first does nothing
        {3, 1, 0, 2},
        {3, 2, 1, 2},     // next on the last does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries, selected " << c.selected);
        // The list is refilled each case with the given number of placeholder paths.
        state.screenSaverImages.assign(c.entries, QStringLiteral("x.png"));
        EXPECT_EQ(editor.previous(c.selected), c.previous);
        EXPECT_EQ(editor.next(c.selected), c.next);
    }
    state.screenSaverImages.clear();
    // Removing from an empty list, or at -1, returns false and marks nothing.
    EXPECT_FALSE(editor.remove(0));
    EXPECT_FALSE(editor.remove(-1));
    EXPECT_FALSE(state.isModified());
}

TEST_F(ScreenSaverEditorTest, TheSwitchTogglesAndMarksTheProject)
{
    // Off by default; each toggle flips state.screenSaverEnabled, and the switch picture and hint
    // follow it.
    EXPECT_FALSE(editor.enabled());
    EXPECT_TRUE(editor.switchPicturePath().endsWith(QLatin1String("Screensaver_off.bmp")));
    EXPECT_EQ(editor.switchHint(), QStringLiteral("Activar salvapantallas"));
    editor.toggle();
    EXPECT_TRUE(state.screenSaverEnabled);
    EXPECT_TRUE(editor.switchPicturePath().endsWith(QLatin1String("Screensaver_on.bmp")));
    EXPECT_EQ(editor.switchHint(), QStringLiteral("Desactivar salvapantallas"));
    editor.toggle();
    EXPECT_FALSE(state.screenSaverEnabled);
    EXPECT_TRUE(state.isModified());
}

}  // namespace
