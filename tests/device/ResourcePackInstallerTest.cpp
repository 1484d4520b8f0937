/*
 * Checks how ResourcePackInstaller turns zip entry names into paths in the application folder, and
 * how install applies a pack to a temporary copy of that folder. The fixture puts an old.txt in
 * each folder from folders() plus three other files, then records the sorted file tree. Each test
 * compares the tree after install with that record. A good pack replaces the folders it carries,
 * keeps the ones it lacks and unpacks its other entries at their own paths. A refused or failing
 * pack must leave the recorded tree unchanged and name the entry at fault.
 */
#include "device/updates/ResourcePackInstaller.h"

#include "ZipBuilder.h"
#include "QtPrinters.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every file below `root`, relative, sorted.
QStringList tree(const QString& root)
{
    QStringList files;
    // Hidden and system files are listed too, so no stray file can escape the comparison. Paths
    // are relative to the root, and sorting makes the comparison independent of the order in which
    // they were listed.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

TEST(ResourcePackInstallerTest, EntryTargets)
{
    const struct {
        const char* name;
        const char* target;  // empty: the entry may not be unpacked
    } cases[] = {
        {"Resources/a.bmp", "Resources/a.bmp"},
        {"Iconos bmp/sub/b.bmp", "Iconos bmp/sub/b.bmp"},
        {"Yatu Backgrounds/", "Yatu Backgrounds"},
        {"Demo BGs/x.jpg", "Demo BGs/x.jpg"},
        {"Resources", "Resources"},
        // The four folders whatever the case: the spelling "Yatu backgrounds" is the installed folder.
        {"Yatu backgrounds/a.jpg", "Yatu Backgrounds/a.jpg"},
        {"resources/a.bmp", "Resources/a.bmp"},
        {"ICONOS BMP/", "Iconos bmp"},
        // Anything else inside the application folder, at its own path.
        {"Demo Themes/t.xml", "Demo Themes/t.xml"},
        {"Ejecutables/skins", "Ejecutables/skins"},
        {"Update/actualizado", "Update/actualizado"},
        {"x.txt", "x.txt"},
        {"Resources\\sub\\a.bmp", "Resources/sub/a.bmp"},
        {"Resources\\", "Resources"},
        {"Update/settings.ini", "Update/settings.ini"},
        // Out of the folder, or onto what the program keeps for itself.
        {"../x", ""},
        {"/etc/x", ""},
        {"\\etc\\x", ""},
        {"a\\..\\..\\x", ""},
        {"Resources/../../x", ""},
        {"Resources/./x", ""},
        {"Resources//x", ""},
        {"settings.ini", ""},
        {"Config.xml", ""},
        {"config.XML", ""},
        {"qivo-knx", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourcePackInstaller::entryTarget(c.name), QString::fromLatin1(c.target)) << c.name;
}

class ResourcePackInstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each folder gets a file whose content names the folder, so a test can tell which folders
        // kept their old contents.
        for (const QString& folder : ResourcePackInstaller::folders())
            put(folder + "/old.txt", "old " + folder.toUtf8());
        put("Update/actualizado", "keep");
        put("Demo Themes/t.xml", "keep");
        put("Ejecutables/skins", "keep");
        // This record is what refused packs must leave untouched. A test that adds files of its
        // own must record it again.
        before = tree(app.path());
    }

    void put(const QString& relative, const QByteArray& content)
    {
        // Creates the parent folders first. The ASSERT in this void helper ends only the helper,
        // not the test.
        QDir().mkpath(QFileInfo(app.filePath(relative)).absolutePath());
        QFile file(app.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The temporary folder and everything in it are removed after each test.
    QTemporaryDir app;
    QStringList before;
};

// The pack spells one folder as "Yatu backgrounds", lacks two of the four,
// and carries files elsewhere in the application folder.
TEST_F(ResourcePackInstallTest, AGoodPackReplacesTheFoldersItCarriesAndUnpacksTheRest)
{
    const QByteArray pack = ZipBuilder()
                                .file("Yatu backgrounds/Rooms/y.jpg", "Y")
                                .file("resources/new.bmp", "N")
                                .file("Demo Themes/t.xml", "new theme")
                                .file("Demo Themes/more.xml", "more")
                                .file("Update/actualizado", "new marker")
                                .file("Ejecutables/skins", "#!/bin/sh\n", 0755)
                                .file("notes.txt", "top")
                                .bytes();
    QString error;
    ASSERT_TRUE(ResourcePackInstaller::install(pack, app.path(), &error)) << error.toStdString();
    // Resources and Yatu Backgrounds lost their old.txt, because a folder the pack carries is
    // replaced whole. Demo BGs and Iconos bmp keep theirs. Demo Themes keeps the overwritten t.xml
    // and gains more.xml.
    EXPECT_EQ(tree(app.path()),
              (QStringList{"Demo BGs/old.txt", "Demo Themes/more.xml", "Demo Themes/t.xml", "Ejecutables/skins",
                           "Iconos bmp/old.txt", "Resources/new.bmp", "Update/actualizado",
                           "Yatu Backgrounds/Rooms/y.jpg", "notes.txt"}));
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Yatu Backgrounds/Rooms/y.jpg")), QByteArray("Y"));
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Demo BGs/old.txt")), QByteArray("old Demo BGs"));
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Demo Themes/t.xml")), QByteArray("new theme"));
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Update/actualizado")), QByteArray("new marker"));
    // The entry's 0755 mode makes the installed file executable, and the entry without a mode
    // stays non-executable.
    EXPECT_TRUE(QFileInfo(app.filePath("Ejecutables/skins")).isExecutable());
    EXPECT_FALSE(QFileInfo(app.filePath("notes.txt")).isExecutable());
}

// An entry that would leave the folder, a link, or one onto the user's
// settings: the pack is refused, named, and nothing changes.
TEST_F(ResourcePackInstallTest, AnEntryThatMayNotBeUnpackedRefusesThePack)
{
    QTemporaryDir outside;
    const struct {
        const char* name;
        ZipBuilder pack;
        QString named;
    } cases[] = {
        {"parent", ZipBuilder().file("Resources/ok.bmp", "ok").file("../qivo-pack-escape", "x"), "../qivo-pack-escape"},
        {"absolute", ZipBuilder().file("Resources/ok.bmp", "ok").file(outside.filePath("abs"), "x"),
         outside.filePath("abs")},
        {"backslashes", ZipBuilder().file("Resources/ok.bmp", "ok").file("a\\..\\..\\x", "x"), "a\\..\\..\\x"},
        {"inner parent", ZipBuilder().file("Resources/ok.bmp", "ok").file("Resources/../../y", "x"),
         "Resources/../../y"},
        {"link", ZipBuilder().file("Resources/ok.bmp", "ok").link("Resources/link", outside.path().toUtf8()),
         "Resources/link"},
        {"settings", ZipBuilder().file("Resources/ok.bmp", "ok").file("settings.ini", "publisherKey=x"),
         "settings.ini"},
        {"a file for a folder", ZipBuilder().file("Demo BGs", "x").file("Resources/ok.bmp", "ok"), "Demo BGs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(ResourcePackInstaller::install(c.pack.bytes(), app.path(), &error));
        EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
        EXPECT_EQ(tree(app.path()), before);
        // The folder outside must stay empty, and nothing may appear next to the application
        // folder where the "../" entry points.
        EXPECT_TRUE(tree(outside.path()).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(app.path()).absolutePath() + "/qivo-pack-escape"));
    }
}

// Unpacked whole but unable to go in place (a file where the application
// folder has a folder; a folder of it that is a link): what was already put
// in place goes back, and the message names the entry.
TEST_F(ResourcePackInstallTest, APackThatCannotGoInPlaceLeavesEverythingAsItWas)
{
    QTemporaryDir outside;
    // The link points out of the application folder, and the tree is recorded again with the link
    // in it.
    ASSERT_TRUE(QFile::link(outside.path(), app.filePath("Linked")));
    before = tree(app.path());
    const struct {
        const char* name;
        QByteArray pack;
        QString named;
    } cases[] = {
        {"file over a folder", ZipBuilder().file("Resources/new.bmp", "N").file("Update", "x").bytes(), "Update"},
        {"through a link",
         ZipBuilder().file("Iconos bmp/new.bmp", "N").file("Linked/escape.txt", "x").bytes(), "Linked/escape.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(ResourcePackInstaller::install(c.pack, app.path(), &error));
        EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
        EXPECT_EQ(tree(app.path()), before);
        // The old files of folders the packs would have replaced are back in place, which shows
        // the earlier steps were undone.
        EXPECT_EQ(fileBytesOrMissing(app.filePath("Resources/old.txt")), QByteArray("old Resources"));
        EXPECT_EQ(fileBytesOrMissing(app.filePath("Iconos bmp/old.txt")), QByteArray("old Iconos bmp"));
        EXPECT_TRUE(tree(outside.path()).isEmpty());
    }
}

TEST_F(ResourcePackInstallTest, ABombOrABrokenPackLeavesTheFoldersAsTheyWere)
{
    ResourcePackInstaller::Limits limits;
    // A 4 MiB run of zeros compresses far beyond a ratio of 100, so the pack is refused even
    // though its other entry is fine.
    limits.compressionRatio = 100;
    const QByteArray bomb = ZipBuilder()
                                .file("Resources/a.bmp", "fine")
                                .file("Resources/zeros.bin", QByteArray(4 << 20, '\0'))
                                .bytes();
    QString error;
    EXPECT_FALSE(ResourcePackInstaller::install(bomb, app.path(), &error, limits));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(tree(app.path()), before);

    // The limits go back to their defaults before only the total size is lowered: an 11-byte entry
    // is over a total of 10.
    limits = {};
    limits.totalBytes = 10;
    const QByteArray large = ZipBuilder().file("Resources/a.bmp", QByteArray(11, 'a')).bytes();
    EXPECT_FALSE(ResourcePackInstaller::install(large, app.path(), &error, limits));
    EXPECT_EQ(tree(app.path()), before);

    EXPECT_FALSE(ResourcePackInstaller::install("not a zip at all", app.path(), &error));
    QByteArray corrupt = ZipBuilder().file("Resources/a.bmp", QByteArray(5000, 'q')).bytes();
    // Flipping a byte in the compressed data makes the entry fail to inflate or fail its check,
    // and that must refuse the whole pack.
    corrupt[52] = char(corrupt[52] ^ 0x55);  // inside the compressed data
    EXPECT_FALSE(ResourcePackInstaller::install(corrupt, app.path(), &error));
    EXPECT_EQ(tree(app.path()), before);
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Resources/old.txt")), QByteArray("old Resources"));
}

}  // namespace
