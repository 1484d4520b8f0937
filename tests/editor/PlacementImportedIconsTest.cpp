// Imported icons: folder and pair imports, removal, icon numbers from 1000, and
// placing objects from them.
#include "PlanEditorFixture.h"

#include "editor/ImportedIconList.h"

#include <QFile>

using namespace planeditor_test;

namespace {

// Each test gets a fresh fixture whose icon list is bound to the base fixture's ProjectState. The
// tests read and edit that state's importedIcons vector directly, next to the list's own calls.
class PlacementImportedIconsTest : public PlanEditorTest {
protected:
    // Base-class members are built before this one, so state already exists when the list binds to
    // it.
    ImportedIconList icons{state};

    // Writes a 40 x 40 BMP into the project folder and returns its absolute path. The colour lets
    // a test tell two pictures apart.
    QString bitmap(const QString& relative, QRgb colour = qRgb(10, 200, 10))
    {
        return writePicture(relative, 40, 40, colour, "BMP");
    }
};

TEST_F(PlacementImportedIconsTest, FolderImportTakesLowerCaseBmpFilesByBareName)
{
    bitmap(QStringLiteral("set/a.bmp"));
    bitmap(QStringLiteral("set/b.BMP"));
    bitmap(QStringLiteral("set/c.bmp"));
    QFile text(dir.filePath(QStringLiteral("set/d.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    QFile damaged(dir.filePath(QStringLiteral("set/e.bmp")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM broken");
    damaged.close();

    // Of the five files, b.BMP with its upper-case extension, the text file and the unreadable
    // e.bmp stay out, so only a and c come in. The return value 0 says the folder could be listed.
    EXPECT_EQ(icons.importFolder(dir.filePath(QStringLiteral("set"))), 0);
    ASSERT_EQ(icons.count(), 2);
    // The stored paths are bare file names. They are sorted first because the test does not assert
    // the order of the folder listing.
    QStringList names{state.importedIcons[0].path, state.importedIcons[1].path};
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.bmp"), QStringLiteral("c.bmp")}));
    EXPECT_EQ(ImportedIconList::panelHeight(icons.count()), 104);
    const PaletteIcon second = icons.paletteIcon(1);
    // A palette tag is 1000 plus the entry's index, so entry 1 places objects as 1001.
    EXPECT_EQ(second.tag, 1001);
    // The hint is the imported folder joined with the stored bare name.
    EXPECT_EQ(second.hint, dir.filePath(QStringLiteral("set/")) + state.importedIcons[1].path);
    EXPECT_EQ(second.glyph.size(), QSize(40, 40));
    EXPECT_TRUE(state.isModified());
}

TEST_F(PlacementImportedIconsTest, FolderImportStopsAt65Entries)
{
    for (int i = 0; i < 70; ++i)
        bitmap(QStringLiteral("many/icon%1.bmp").arg(i));
    // Seventy files are written but only 65 are kept.
    EXPECT_EQ(icons.importFolder(dir.filePath(QStringLiteral("many"))), 0);
    EXPECT_EQ(icons.count(), 65);
    // 65 entries are 32 whole pairs plus one lone off picture, and that lone picture still counts
    // as a pair, giving 33.
    EXPECT_EQ(icons.pairCount(), 33);  // the last pair lacks its on picture
    EXPECT_EQ(ImportedIconList::panelHeight(65), 245);
    EXPECT_EQ(ImportedIconList::layoutPosition(5), QPoint(112, 104));
}

TEST_F(PlacementImportedIconsTest, FolderImportEmptiesTheListFirstEvenWhenNothingComes)
{
    bitmap(QStringLiteral("one/a.bmp"));
    icons.importFolder(dir.filePath(QStringLiteral("one")));
    ASSERT_EQ(icons.count(), 1);
    QDir().mkpath(dir.filePath(QStringLiteral("empty")));
    // Importing an empty folder still returns 0 and leaves the list empty, so the earlier entry is
    // dropped before the folder is read.
    EXPECT_EQ(icons.importFolder(dir.filePath(QStringLiteral("empty"))), 0);
    EXPECT_EQ(icons.count(), 0);
}

TEST_F(PlacementImportedIconsTest, FolderThatCannotBeListedKeepsThePresentIcons)
{
    bitmap(QStringLiteral("one/a.bmp"));
    bitmap(QStringLiteral("one/b.bmp"));
    icons.importFolder(dir.filePath(QStringLiteral("one")));
    ASSERT_EQ(icons.count(), 2);
    // The flag is cleared so the check below sees only what the failed import did.
    state.clearModified();
    // A folder that cannot be listed returns 1, and neither the entries nor the modified flag
    // change.
    EXPECT_EQ(icons.importFolder(dir.filePath(QStringLiteral("no such folder"))), 1);
    EXPECT_EQ(icons.count(), 2);
    EXPECT_FALSE(state.isModified());
}

TEST_F(PlacementImportedIconsTest, PairImportStoresPathsRelativeToTheProjectFolder)
{
    // Three earlier pairs fill entries 0 to 5, so the new pair lands at 6 and 7.
    for (int i = 0; i < 3; ++i)
        ASSERT_FALSE(icons
                         .importPair(bitmap(QStringLiteral("old/off%1.bmp").arg(i)),
                                     bitmap(QStringLiteral("old/on%1.bmp").arg(i)))
                         .refused);
    state.clearModified();
    const QString off = bitmap(QStringLiteral("iconos/fan_off.bmp"));
    const QString on = bitmap(QStringLiteral("iconos/fan_on.bmp"));
    EXPECT_FALSE(icons.importPair(off, on).refused);
    ASSERT_EQ(icons.count(), 8);
    // Paths are stored relative to the folder of house.dknx, the fixture's project file.
    EXPECT_EQ(state.importedIcons[6].path, QStringLiteral("iconos/fan_off.bmp"));
    EXPECT_EQ(state.importedIcons[7].path, QStringLiteral("iconos/fan_on.bmp"));
    EXPECT_EQ(icons.paletteIcon(6).tag, 1006);
    EXPECT_EQ(icons.paletteIcon(7).tag, 1007);
    // picturePath turns the stored relative path back into the absolute path that was given.
    EXPECT_EQ(icons.picturePath(7), on);
    EXPECT_TRUE(state.isModified());
}

TEST_F(PlacementImportedIconsTest, PairImportNeedsTwoReadablePictures)
{
    const QString on = bitmap(QStringLiteral("on.bmp"));
    EXPECT_EQ(icons.importPair(QString(), on).message, QStringLiteral("Debe cargar ambos iconos"));
    // A picture file that does not exist is refused. The empty path above is answered with a
    // message as well.
    EXPECT_TRUE(icons.importPair(dir.filePath(QStringLiteral("missing.bmp")), on).refused);
    EXPECT_EQ(icons.count(), 0);
    EXPECT_FALSE(state.isModified());
}

TEST_F(PlacementImportedIconsTest, RemovingAPairRenumbersTheLaterPictures)
{
    for (int i = 0; i < 3; ++i)
        icons.importPair(bitmap(QStringLiteral("off%1.bmp").arg(i)), bitmap(QStringLiteral("on%1.bmp").arg(i)));
    // Removing pair 1 takes entries 2 and 3 out of six, so off2 moves from index 4 to index 2.
    EXPECT_TRUE(icons.removePair(1));
    ASSERT_EQ(icons.count(), 4);
    EXPECT_EQ(state.importedIcons[2].path, QStringLiteral("off2.bmp"));
    // Former pair 2 is now pair 1: its pictures place objects as 1002 and 1003.
    EXPECT_EQ(icons.paletteIcon(2).tag, 1002);
    // Four entries hold only pairs 0 and 1, so pair 2 is answered false.
    EXPECT_FALSE(icons.removePair(2));
    // An incomplete last pair is removed alone.
    state.importedIcons.pop_back();
    // With three entries, pair 1 is the lone off2 picture, and removing it leaves 2.
    EXPECT_TRUE(icons.removePair(1));
    EXPECT_EQ(icons.count(), 2);
    icons.removeAll();
    EXPECT_EQ(icons.count(), 0);
}

TEST_F(PlacementImportedIconsTest, EntriesReadFromAProjectFileResolveAgainstItsFolder)
{
    bitmap(QStringLiteral("pics/lamp.bmp"));
    // The stored path uses a backslash, as a project file may hold it. picturePath resolves it
    // against the project folder with forward slashes.
    state.importedIcons.push_back(ImportedIcon{QStringLiteral("pics\\lamp.bmp"), QImage()});
    EXPECT_EQ(icons.picturePath(0), dir.filePath(QStringLiteral("pics/lamp.bmp")));
}

TEST_F(PlacementImportedIconsTest, ObjectsPlacedFromAnImportedIconTakeItsNumberAndPath)
{
    showPlanWithBackground();
    icons.importPair(bitmap(QStringLiteral("off.bmp"), qRgb(1, 1, 1)), bitmap(QStringLiteral("on.bmp"), qRgb(2, 2, 2)));
    PaletteIcon on = icons.paletteIcon(1);
    // Index 1 is the on picture of the only pair.
    ASSERT_FALSE(placement.placeObject(on).answer.refused);
    const PlanObject& placed = *state.objects.back();
    EXPECT_EQ(placed.iconNumber, 1001);
    // iconName is the decimal text of the tag.
    EXPECT_EQ(placed.iconName, QStringLiteral("1001"));
    EXPECT_EQ(placed.Hint, dir.filePath(QStringLiteral("on.bmp")));
    EXPECT_EQ(log.count("tree"), 0);  // imported icons do not rebuild the room tree
    // Removing every imported icon leaves placed objects with their own bitmaps.
    icons.removeAll();
    EXPECT_FALSE(placed.glyph().isNull());
}

}  // namespace
