// The icon-pair import and delete windows' rules: pictures read when chosen,
// pairs stored relative to the project, removal that keeps every object's picture.
#include "PlanEditorFixture.h"
#include "core/CustomPanelObject.h"
#include "core/PanelButton.h"
#include "editor/IconPairImport.h"
#include "editor/IconPairRemoval.h"
#include "editor/ImportedIconList.h"
#include "support/MaskedBitmap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace planeditor_test;

namespace {

// Imports pairs through IconPairImport, and places objects that name an imported picture by its
// index in the list.
class IconPairDialogsTest : public PlanEditorTest {
protected:
    // Writes a 40 by 40 BMP filled with the background colour under the project directory and
    // returns its path.
    QString bitmap(const QString& name) { return writePicture(name, 40, 40, kBackgroundRgb, "BMP"); }

    // Imports `pairs` pairs through the import window's rules.
    void importPairs(int pairs)
    {
        // Pair i is chosen as iconos/off<i>.bmp and then iconos/on<i>.bmp, so the list holds off
        // then on; pair 2, for example, sits at entries 4 and 5.
        for (int i = 0; i < pairs; ++i) {
            ASSERT_FALSE(import.chooseOff(bitmap(QStringLiteral("iconos/off%1.bmp").arg(i))).refused);
            ASSERT_FALSE(import.chooseOn(bitmap(QStringLiteral("iconos/on%1.bmp").arg(i))).refused);
            ASSERT_FALSE(import.importChosen().refused);
        }
    }

    // A plan object placed from imported picture `index`.
    int addImportedObject(int index)
    {
        const int object = addObject(10 * index, 10);
        // iconNumber and Hint are both derived from the picture index, the same two fields that
        // the removal test later checks.
        state.objects[object]->iconNumber = ImportedIconList::iconNumber(index);
        state.objects[object]->Hint = ImportedIconList(state).picturePath(index);
        return object;
    }

    IconPairImport import{state};
    IconPairRemoval removal{state};
};

// With only the on picture chosen, the import is refused with a message, and that choice is kept.
TEST_F(IconPairDialogsTest, ImportNeedsBothReadablePicturesAndKeepsWhatWasChosen)
{
    const QString on = bitmap(QStringLiteral("on.bmp"));
    ASSERT_FALSE(import.chooseOn(on).refused);
    EXPECT_EQ(import.importChosen().message, QStringLiteral("Debe cargar ambos iconos"));
    EXPECT_EQ(import.onPath(), on);  // the on picture stays chosen
    EXPECT_FALSE(import.onPicture().isNull());

    // A file that is no picture is refused when chosen, and the box keeps nothing.
    const QString broken = dir.filePath(QStringLiteral("broken.bmp"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a bitmap");
    file.close();
    // A file that cannot be read as a picture is refused when it is chosen, and the project stays
    // unmodified.
    EXPECT_TRUE(import.chooseOff(broken).refused);
    EXPECT_TRUE(import.offPath().isEmpty());
    EXPECT_EQ(ImportedIconList(state).count(), 0);
    EXPECT_FALSE(state.isModified());
}

// The 32-bit bitmaps that ImageMagick and GIMP write (BITMAPV4 and V5 headers
// with alpha masks) are ordinary icons: chosen, shown and imported.
TEST_F(IconPairDialogsTest, ThirtyTwoBitBitmapsWithAlphaMasksAreImported)
{
    // A transparent image with an opaque 20 by 20 square, so the alpha channel must survive the
    // trip through the bitmap file.
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            picture.setPixel(x, y, qRgba(30, 60, 200, 255));
    for (const auto info : {masked_bitmap::V4, masked_bitmap::V5}) {
        SCOPED_TRACE(int(info));
        for (const char* name : {"iconos/off.bmp", "iconos/on.bmp"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QDir().mkpath(QFileInfo(file).path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(masked_bitmap::write(picture, info));
        }
        EXPECT_EQ(import.chooseOff(dir.filePath(QStringLiteral("iconos/off.bmp"))).message, QString());
        EXPECT_EQ(import.chooseOn(dir.filePath(QStringLiteral("iconos/on.bmp"))).message, QString());
        // The on picture read back must equal the written image pixel for pixel once converted to
        // ARGB32.
        EXPECT_EQ(import.onPicture().convertToFormat(QImage::Format_ARGB32), picture);
        EXPECT_EQ(import.importChosen().message, QString());
    }
    // Two header kinds, each importing one pair with the same names, give four entries, so entry 3
    // is the second on picture.
    ASSERT_EQ(state.importedIcons.size(), 4u);
    EXPECT_EQ(state.importedIcons[3].path, QStringLiteral("iconos/on.bmp"));
}

// Three pairs give six entries stored with paths relative to the project. Each import clears both
// chosen paths, and the removal window names pairs by number.
TEST_F(IconPairDialogsTest, ImportedPairsAreStoredRelativeToTheProjectAndTheWindowEmpties)
{
    importPairs(3);
    ASSERT_EQ(state.importedIcons.size(), 6u);
    EXPECT_EQ(state.importedIcons[4].path, QStringLiteral("iconos/off2.bmp"));
    EXPECT_EQ(state.importedIcons[5].path, QStringLiteral("iconos/on2.bmp"));
    EXPECT_TRUE(import.onPath().isEmpty());
    EXPECT_TRUE(import.offPath().isEmpty());
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(removal.pairNames(), QStringList({"0", "1", "2"}));
    EXPECT_FALSE(removal.offPicture(2).isNull());
    EXPECT_FALSE(removal.onPicture(2).isNull());
}

// Removing pair 1 (entries 2 and 3) shifts the later pictures down by two. Every object and panel
// element is renumbered, so the Hint it recorded still equals picturePath of its new index.
TEST_F(IconPairDialogsTest, RemovingAPairKeepsEveryObjectsPicture)
{
    importPairs(3);
    const int usesPair0 = addImportedObject(1);
    const int usesPair2Off = addImportedObject(4);
    const int usesPair2On = addImportedObject(5);
    auto panel = std::make_unique<CustomPanelObject>();
    auto element = std::make_unique<PanelButton>();
    element->iconNumber = ImportedIconList::iconNumber(5);
    panel->Elements.push_back(std::move(element));
    state.objects.push_back(std::move(panel));
    state.clearModified();

    EXPECT_FALSE(removal.remove(1).refused);
    EXPECT_EQ(removal.pairNames(), QStringList({"0", "1"}));
    EXPECT_TRUE(state.isModified());
    // Each object still names the file it shows.
    EXPECT_EQ(state.objects[usesPair0]->iconNumber, 1001);
    EXPECT_EQ(state.objects[usesPair2Off]->iconNumber, 1002);
    EXPECT_EQ(state.objects[usesPair2On]->iconNumber, 1003);
    EXPECT_EQ(static_cast<CustomPanelObject&>(*state.objects.back()).Elements[0]->iconNumber, 1003);
    ImportedIconList icons(state);
    EXPECT_EQ(icons.picturePath(2), state.objects[usesPair2Off]->Hint);
    EXPECT_EQ(icons.picturePath(3), state.objects[usesPair2On]->Hint);
}

// A pair in use is refused with a message that includes how many users it has, here 2, and nothing
// changes. An index with no pair is refused as well.
TEST_F(IconPairDialogsTest, APairInUseIsNotRemovedAndTheWindowSaysByHowMany)
{
    importPairs(2);
    addImportedObject(2);
    addImportedObject(3);
    state.clearModified();
    const QString refusal = removal.remove(1).message;
    EXPECT_TRUE(refusal.contains(QLatin1String("2"))) << refusal.toStdString();
    EXPECT_EQ(state.importedIcons.size(), 4u);
    EXPECT_FALSE(state.isModified());
    EXPECT_TRUE(removal.remove(5).refused);  // no such pair
}

// Trimming the list to three entries leaves pair 1 with only its off picture. That pair is still
// listed, has a null on picture and is removed on its own, leaving two entries.
TEST_F(IconPairDialogsTest, AnIncompleteLastPairIsShownAndRemovedAlone)
{
    importPairs(1);
    ASSERT_TRUE(ImportedIconList(state).loadImportedIcons(dir.filePath(QStringLiteral("iconos"))) == 0);
    // A third picture makes pair 1 incomplete.
    while (state.importedIcons.size() > 3)
        state.importedIcons.pop_back();
    ASSERT_EQ(removal.pairNames(), QStringList({"0", "1"}));
    EXPECT_FALSE(removal.offPicture(1).isNull());
    EXPECT_TRUE(removal.onPicture(1).isNull());
    // An index with no pair also gives a null picture.
    EXPECT_TRUE(removal.onPicture(7).isNull());
    EXPECT_FALSE(removal.remove(1).refused);
    EXPECT_EQ(state.importedIcons.size(), 2u);
}

}  // namespace
