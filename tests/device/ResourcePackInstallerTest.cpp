#include "device/ResourcePackInstaller.h"

#include "ZipBuilder.h"
#include "QtPrinters.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below `root`, relative, sorted.
QStringList tree(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

TEST(ResourcePackInstallerTest, EntryNames)
{
    const struct {
        const char* name;
        bool allowed;
    } cases[] = {
        {"Resources/a.bmp", true},
        {"Iconos bmp/sub/b.bmp", true},
        {"Yatu Backgrounds/", true},
        {"Demo BGs/x.jpg", true},
        {"Resources", true},
        {"../x", false},
        {"/etc/x", false},
        {"a\\..\\..\\x", false},
        {"Resources\\..\\..\\x", false},
        {"Resources/../../x", false},
        {"Resources/./x", false},
        {"Resources//x", false},
        {"resources/a.bmp", false},  // names are case-sensitive
        {"Yatu backgrounds/a.jpg", false},
        {"Demo Themes/t.xml", false},
        {"Ejecutables/skins", false},
        {"Update/actualizado", false},
        {"x.txt", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourcePackInstaller::isAllowedEntryName(c.name), c.allowed) << c.name;
}

class ResourcePackInstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString& folder : ResourcePackInstaller::folders())
            put(folder + "/old.txt", "old " + folder.toUtf8());
        put("Update/actualizado", "keep");
        put("Demo Themes/t.xml", "keep");
        put("Ejecutables/skins", "keep");
        before = tree(app.path());
    }

    void put(const QString& relative, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(app.filePath(relative)).absolutePath());
        QFile file(app.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir app;
    QStringList before;
};

TEST_F(ResourcePackInstallTest, AGoodPackReplacesTheFourFoldersOnly)
{
    const QByteArray pack = ZipBuilder()
                                .file("Resources/new.bmp", "N")
                                .file("Iconos bmp/sub/i.bmp", "I")
                                .file("Yatu Backgrounds/y.jpg", "Y")
                                .file("Demo BGs/d.jpg", "D")
                                .file("Update/actualizado", "bad")
                                .file("Ejecutables/skins", "bad")
                                .bytes();
    QString error;
    ASSERT_TRUE(ResourcePackInstaller::install(pack, app.path(), &error)) << error.toStdString();
    EXPECT_EQ(tree(app.path()),
              (QStringList{"Demo BGs/d.jpg", "Demo Themes/t.xml", "Ejecutables/skins", "Iconos bmp/sub/i.bmp",
                           "Resources/new.bmp", "Update/actualizado", "Yatu Backgrounds/y.jpg"}));
    EXPECT_EQ(readAll(app.filePath("Update/actualizado")), QByteArray("keep"));
    EXPECT_EQ(readAll(app.filePath("Resources/new.bmp")), QByteArray("N"));
}

TEST_F(ResourcePackInstallTest, UnsafeEntriesAreLeftOut)
{
    QTemporaryDir outside;
    const QByteArray pack = ZipBuilder()
                                .file("Resources/ok.bmp", "ok")
                                .file("../qivo-pack-escape", "escape")
                                .file(outside.filePath("abs"), "escape")
                                .file("a\\..\\..\\x", "escape")
                                .file("Resources/../../y", "escape")
                                .link("Resources/link", outside.path().toUtf8())
                                .file("top.txt", "outside the four")
                                .bytes();
    QString error;
    ASSERT_TRUE(ResourcePackInstaller::install(pack, app.path(), &error)) << error.toStdString();
    EXPECT_EQ(tree(app.path()), (QStringList{"Demo Themes/t.xml", "Ejecutables/skins", "Resources/ok.bmp",
                                             "Update/actualizado"}));
    EXPECT_FALSE(QFileInfo::exists(outside.filePath("abs")));
    EXPECT_TRUE(tree(outside.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(app.path()).absolutePath() + "/qivo-pack-escape"));
}

TEST_F(ResourcePackInstallTest, ABombOrABrokenPackLeavesTheFoldersAsTheyWere)
{
    ResourcePackInstaller::Limits limits;
    limits.compressionRatio = 100;
    const QByteArray bomb = ZipBuilder()
                                .file("Resources/a.bmp", "fine")
                                .file("Resources/zeros.bin", QByteArray(4 << 20, '\0'))
                                .bytes();
    QString error;
    EXPECT_FALSE(ResourcePackInstaller::install(bomb, app.path(), &error, limits));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(tree(app.path()), before);

    limits = {};
    limits.totalBytes = 10;
    const QByteArray large = ZipBuilder().file("Resources/a.bmp", QByteArray(11, 'a')).bytes();
    EXPECT_FALSE(ResourcePackInstaller::install(large, app.path(), &error, limits));
    EXPECT_EQ(tree(app.path()), before);

    EXPECT_FALSE(ResourcePackInstaller::install("not a zip at all", app.path(), &error));
    QByteArray corrupt = ZipBuilder().file("Resources/a.bmp", QByteArray(5000, 'q')).bytes();
    corrupt[52] = char(corrupt[52] ^ 0x55);  // inside the compressed data
    EXPECT_FALSE(ResourcePackInstaller::install(corrupt, app.path(), &error));
    EXPECT_EQ(tree(app.path()), before);
    EXPECT_EQ(readAll(app.filePath("Resources/old.txt")), QByteArray("old Resources"));
}

}  // namespace
