// Opening damaged and malicious project files, and saving that never loses the
// previous file.

#include "ProjectFileTestSupport.h"

#include "core/DiskSync.h"
#include "core/OnOffObject.h"
#include "core/ProjectState.h"
#include "core/ScratchFolder.h"
#include "projectfile/ProjectArchive.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectSaver.h"
#include "support/ScopedLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <unistd.h>
#include <zip.h>

using namespace projectfile_test;

namespace {

// A small project with the OldProject marker, one on-off object labelled "nuevo" and four maps.
// Map 0 is "a.jpg", map 1 is "b" with no extension, map 2 is empty and map 3 is "c.jpg". Archives
// built from it pair it with at most a few plan pictures.
const QByteArray kSmallProject = "<?xml version=\"1.0\"?><Project><OldProject>1</OldProject>"
                                 "<Objects><Object Type=\"1\"><Label>nuevo</Label></Object></Objects>"
                                 "<Maps><Map>a.jpg</Map><Map>b</Map><Map/><Map>c.jpg</Map></Maps></Project>";

// Sets the declared uncompressed size of `entry` in both zip headers.
void patchDeclaredSize(const QString& zipPath, const QByteArray& entry, quint32 size)
{
    // The size is patched in the bytes of the whole file and written back over it. The compressed
    // data is left as it is, so the archive now declares a size its data does not have.
    QByteArray bytes = readFile(zipPath);
    // Visits each occurrence of a header signature. It reads the name length as a 16-bit
    // little-endian value and compares the name. When the name is `entry`, it writes `size` as a
    // 32-bit little-endian value. A signature that occurs by chance inside compressed data is
    // skipped when the name does not match.
    const auto patch = [&](const char* signature, int nameLengthAt, int nameAt, int sizeAt) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4)) {
            const int nameLength = quint8(bytes[at + nameLengthAt]) | (quint8(bytes[at + nameLengthAt + 1]) << 8);
            if (bytes.mid(at + nameAt, nameLength) != entry)
                continue;
            for (int i = 0; i < 4; ++i)
                bytes[at + sizeAt + i] = char((size >> (8 * i)) & 0xFF);
        }
    };
    // Local file header: the name length is at offset 26, the name at 30 and the uncompressed size
    // at 22.
    patch("PK\x03\x04", 26, 30, 22);
    // Central directory header: the name length is at offset 28, the name at 46 and the
    // uncompressed size at 24.
    patch("PK\x01\x02", 28, 46, 24);
    writeFile(QFileInfo(zipPath).absolutePath(), QFileInfo(zipPath).fileName(), bytes);
}

// A project that has been opened from an archive: what a failed open must keep.
class OpenedProject : public ::testing::Test {
protected:
    // Builds a full project, saves it and opens it again, so the state holds an unpacked archive
    // folder and a project path. The modified flag is then set, so the snapshot can also show that
    // a failed open leaves the flag alone.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fillFullProject(state, dir.path());
        const QString path = dir.filePath(QStringLiteral("good.dknx"));
        QString error;
        ASSERT_TRUE(ProjectFile().save(state, path, &error)) << error.toStdString();
        ASSERT_TRUE(ProjectFile().open(state, path, &error)) << error.toStdString();
        state.markModified();
        // The XML of a valid archive, reused to build an archive whose document sits in a
        // subfolder.
        goodXml = archiveEntry(path, QStringLiteral("proyecto.dknx"));
        before = snapshot();
    }

    // What a refused open must leave as it was. This includes the list of files in the unpacked
    // folder, so a refused open may neither delete that folder nor unpack into it. The defaulted
    // == compares each member.
    struct Snapshot {
        QString projectFilePath;
        size_t objects;
        std::vector<QString> planImagePaths;
        QString archiveFolder;
        QStringList archiveFiles;
        bool modified;
        bool operator==(const Snapshot&) const = default;
    };

    Snapshot snapshot() const
    {
        return {state.projectFilePath, state.objects.size(), state.planImagePaths, state.archiveFolder,
                filesBelow(state.archiveFolder), state.isModified()};
    }

    // Opening `path` must fail with a message that names the file and the
    // reason (`messagePart`, in English) and leave the project as it was.
    void expectRefused(const QString& path, const char* messagePart)
    {
        // The reasons are matched in English, whatever language the tests run in.
        const ScopedLanguage english(ScopedLanguage::English);
        QString error;
        EXPECT_FALSE(ProjectFile().open(state, path, &error)) << path.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(messagePart), Qt::CaseInsensitive))
            << error.toStdString() << " / expected: " << messagePart;
        // The message shows the path with native separators.
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
        EXPECT_TRUE(snapshot() == before) << path.toStdString();
    }

    QTemporaryDir dir;
    ProjectState state;
    QByteArray goodXml;
    Snapshot before;
};

TEST_F(OpenedProject, FilesThatCannotBeLoadedChangeNothing)
{
    // Half an archive: it starts like an archive, but the central directory at its end is gone.
    const QString truncated = dir.filePath(QStringLiteral("truncated.dknx"));
    QFile::copy(dir.filePath(QStringLiteral("good.dknx")), truncated);
    QFile(truncated).resize(QFileInfo(truncated).size() / 2);

    // These archives are valid but hold no usable project. One has no document at all, one has a
    // document that is not XML, and one has the document under "sub/", which does not count.
    writeZip(dir.filePath(QStringLiteral("nodocument.dknx")), {{"Plano0.jpg", pictureBytes("JPG")}});
    writeZip(dir.filePath(QStringLiteral("notxml.dknx")), {{"proyecto.dknx", "PK not xml <<<"}});
    writeZip(dir.filePath(QStringLiteral("nested.dknx")), {{"sub/proyecto.dknx", goodXml}});

    expectRefused(dir.filePath(QStringLiteral("missing.dknx")), "cannot be opened");
    // An empty file and a one-byte file are both refused as too short.
    expectRefused(writeFile(dir.path(), QStringLiteral("empty.dknx"), ""), "too short");
    expectRefused(writeFile(dir.path(), QStringLiteral("one.dknx"), "P"), "too short");
    // Starts with the local header signature but is not an archive.
    expectRefused(writeFile(dir.path(), QStringLiteral("pk.dknx"), "PK\x03\x04 garbage"), "not a readable project archive");
    expectRefused(truncated, "not a readable project archive");
    expectRefused(dir.filePath(QStringLiteral("nodocument.dknx")), "holds no project");
    expectRefused(dir.filePath(QStringLiteral("nested.dknx")), "holds no project");
    expectRefused(dir.filePath(QStringLiteral("notxml.dknx")), "not a readable project");
    expectRefused(writeFile(dir.path(), QStringLiteral("bad.xml"), "<Project><Objects></Project>"),
                  "not a readable project");
    expectRefused(writeFile(dir.path(), QStringLiteral("other.xml"), "<?xml version=\"1.0\"?><Themes/>"),
                  "no \"Project\"");
    // A folder given as the project path is refused like a missing file.
    expectRefused(dir.path(), "cannot be opened");  // a folder
}

TEST_F(OpenedProject, TheRefusalIsWrittenInTheChosenLanguage)
{
    // The same refusal is checked once in each language. The expected texts are complete, so they
    // also fix where the quoted path goes.
    const QString path = writeFile(dir.path(), QStringLiteral("empty.dknx"), "");
    const QString shown = QDir::toNativeSeparators(path);
    const struct {
        ScopedLanguage::Language language;
        QString expected;
    } cases[] = {
        {ScopedLanguage::Spanish,
         QString::fromUtf8("No se puede abrir el proyecto \"%1\": el archivo es demasiado corto "
                           "para ser un proyecto.")
             .arg(shown)},
        {ScopedLanguage::English,
         QStringLiteral("The project \"%1\" cannot be opened: the file is too short to be a project.")
             .arg(shown)},
    };
    for (const auto& c : cases) {
        const ScopedLanguage language(c.language);
        QString error;
        EXPECT_FALSE(ProjectFile().open(state, path, &error));
        EXPECT_EQ(error, c.expected);
    }
    // Two refused opens in a row still leave the project as it was.
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(OpenedProject, EntriesPastTheSizeBoundsAreRefused)
{
    const QString big = dir.filePath(QStringLiteral("big.dknx"));
    writeZip(big, {{"proyecto.dknx", kSmallProject}, {"Plano0.jpg", QByteArray(4096, 'x')}});
    // 600 << 20 = 629145600 declared bytes. That is above 512 MiB (536870912), so the entry is
    // refused from its header alone.
    patchDeclaredSize(big, "Plano0.jpg", 600u << 20);
    expectRefused(big, "larger than the 512 MiB");

    const QString bomb = dir.filePath(QStringLiteral("bomb.dknx"));
    writeZip(bomb, {{"proyecto.dknx", kSmallProject}, {"Plano0.jpg", QByteArray(4096, 'x')}});
    // 100 << 20 = 104857600 declared bytes, well under 512 MiB. Against the few compressed bytes
    // of 4096 repeated letters, it is the ratio that refuses the entry.
    patchDeclaredSize(bomb, "Plano0.jpg", 100u << 20);
    expectRefused(bomb, "compression ratio");
}

TEST(ProjectArchiveBounds, TheBytesReallyInflatedAreCountedNotTheDeclaredSize)
{
    QTemporaryDir dir;
    const QString liar = dir.filePath(QStringLiteral("liar.dknx"));
    writeZip(liar, {{"proyecto.dknx", kSmallProject}, {"Plano0.jpg", QByteArray(4096, 'x')}});
    // The entry declares 10 bytes but inflates to 4096. A limit of 1000 catches it only when the
    // inflated bytes themselves are counted.
    patchDeclaredSize(liar, "Plano0.jpg", 10);
    const ScopedLanguage english(ScopedLanguage::English);
    ProjectArchive::Limits limits;
    limits.pictureBytes = 1000;
    QString error;
    QTemporaryDir out;
    EXPECT_FALSE(ProjectArchive::extract(liar, out.path(), &error, limits));
    EXPECT_TRUE(error.contains(QLatin1String("\"Plano0.jpg\" is larger than the 1000 bytes")))
        << error.toStdString();

    limits = ProjectArchive::Limits();
    // The picture alone reaches 4096 bytes and the XML comes on top, so the total goes past this
    // limit.
    limits.totalBytes = 4096;
    QTemporaryDir out2;
    EXPECT_FALSE(ProjectArchive::extract(liar, out2.path(), &error, limits));
    EXPECT_TRUE(error.contains(QLatin1String("more than the 4096 bytes"))) << error.toStdString();

    // A damaged entry is caught by its checksum.
    QByteArray bytes = readFile(liar);
    // The first "Plano0.jpg" in the file is the name in the local header, which comes before the
    // central directory. The name is 10 bytes long, and the data follows it directly since this
    // header has no extra field.
    const qsizetype data = bytes.indexOf("Plano0.jpg") + 10;  // local header name, then the deflated data
    // Flipping bits of one deflated byte leaves the headers intact. Extracting with the default
    // limits must still fail.
    bytes[data + 3] = char(bytes[data + 3] ^ 0x55);
    writeFile(dir.path(), QStringLiteral("liar.dknx"), bytes);
    QTemporaryDir out3;
    EXPECT_FALSE(ProjectArchive::extract(liar, out3.path(), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(OpenedProject, OnlyTheNamesOfTheFormatAreUnpacked)
{
    // Names unique to this run, so that other programs' files in /tmp do not matter.
    const QByteArray evil = "evil-" + QByteArray::number(::getpid()) + ".txt";
    const QString outside = QDir::tempPath() + QStringLiteral("/qivo-test-abs-") + QString::fromLatin1(evil);
    const QByteArray picture = pictureBytes("JPG");
    const QString path = dir.filePath(QStringLiteral("evil.dknx"));
    // Entries that try to leave the unpacked folder (relative, absolute, with a backslash, in a
    // subfolder), a link and names outside the format's pattern sit next to the valid entries. The
    // leading-zero index, index 100, the bad extension, the lowercase prefix and the extra suffix
    // are all outside the pattern.
    writeZip(path, {
                       {"../" + evil, "x"},
                       {"../../" + evil, "x"},
                       {outside.toUtf8(), "x"},
                       {"..\\" + evil, "x"},
                       {"sub/Plano0.jpg", "x"},
                       {"proyecto.dknx", kSmallProject},
                       {"Plano0.jpg", picture},
                       {"Plano0.jpX", "second entry of the same name"},  // renamed below
                       {"Plano1", picture},
                       {"Plano3.jpg", "/etc/passwd", true},
                       {"Plano05.jpg", picture},
                       {"Plano100.jpg", picture},
                       {"Plano2.j-g", picture},
                       {"plano4.jpg", picture},
                       {"proyecto.dknx.exe", "x"},
                   });
    // libzip writes no two entries of one name; rename the second one in place.
    writeFile(dir.path(), QStringLiteral("evil.dknx"), readFile(path).replace("Plano0.jpX", "Plano0.jpg"));
    QString error;
    QStringList leftOut;
    // The open succeeds in spite of all that. Of the two Plano0.jpg entries, the first is the one
    // unpacked.
    ASSERT_TRUE(ProjectFile().open(state, path, &error, &leftOut)) << error.toStdString();
    EXPECT_EQ(filesBelow(state.archiveFolder), (QStringList{"Plano0.jpg", "Plano1", "proyecto.dknx"}));
    // Each entry left out is named with its reason, for the user to be told.
    const QString notAllowed = QStringLiteral("nombre que un proyecto no admite");
    // The reasons come in the order of the entries in the archive. No language is set here, and
    // they are given in Spanish.
    EXPECT_EQ(leftOut, (QStringList{
                           "\"../" + QString::fromLatin1(evil) + "\": " + notAllowed,
                           "\"../../" + QString::fromLatin1(evil) + "\": " + notAllowed,
                           "\"" + outside + "\": " + notAllowed,
                           "\"..\\" + QString::fromLatin1(evil) + "\": " + notAllowed,
                           "\"sub/Plano0.jpg\": " + notAllowed,
                           "\"Plano0.jpg\": entrada repetida; se ha usado la primera",
                           "\"Plano3.jpg\": es un enlace, no un archivo",
                           "\"Plano05.jpg\": " + notAllowed,
                           "\"Plano100.jpg\": " + notAllowed,
                           "\"Plano2.j-g\": " + notAllowed,
                           "\"plano4.jpg\": " + notAllowed,
                           "\"proyecto.dknx.exe\": " + notAllowed,
                       }));
    // The plans follow the maps. Plan 0 comes from Plano0.jpg and plan 1 from the Plano1 entry,
    // which has no extension. Plan 2 has an empty map, so it gets no picture. Plan 3's entry was
    // the link.
    EXPECT_EQ(readFile(state.planImagePaths[0]), picture);
    EXPECT_EQ(state.planImagePaths[1], state.archiveFolder + QStringLiteral("/Plano1"));
    EXPECT_TRUE(state.planImagePaths[2].isEmpty());
    EXPECT_TRUE(state.planImagePaths[3].isEmpty());  // the link was not unpacked
    EXPECT_FALSE(QFileInfo::exists(outside));
    const QString scratch = ScratchFolder::path();
    // Nothing of the evil name shows up in any folder a relative or absolute entry could reach:
    // the scratch folder, its parent, the test folder or the working folder.
    for (const QString& folder : {scratch, QFileInfo(scratch).absolutePath(), dir.path(), QDir::currentPath()})
        EXPECT_FALSE(QFileInfo::exists(folder + QLatin1Char('/') + QString::fromLatin1(evil))) << folder.toStdString();
    EXPECT_EQ(filesBelow(scratch).filter(QString::fromLatin1(evil)), QStringList());
    ASSERT_EQ(state.objects.size(), 1u);
    EXPECT_EQ(state.objects[0]->objectLabel, QStringLiteral("nuevo"));
}

TEST_F(OpenedProject, ASuccessfulOpenReplacesTheProjectAndItsUnpackedFolder)
{
    // Kept to check that a successful open deletes the previous open's unpacked folder.
    const QString previousFolder = state.archiveFolder;
    const QString path = dir.filePath(QStringLiteral("other.dknx"));
    writeZip(path, {{"proyecto.dknx", kSmallProject}, {"Plano0.jpg", pictureBytes("JPG")}});
    QString error;
    ASSERT_TRUE(ProjectFile().open(state, path, &error)) << error.toStdString();
    EXPECT_EQ(state.projectFilePath, path);
    EXPECT_FALSE(state.isModified());
    EXPECT_EQ(state.objects.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(previousFolder));
    // The new archive is unpacked into a fresh folder below the scratch folder.
    EXPECT_TRUE(state.archiveFolder.startsWith(ScratchFolder::path() + QLatin1Char('/')));
    EXPECT_TRUE(state.invariantsHold());
}

// A 632-byte JPEG that declares 20000 × 20000 pixels, as a plan picture and as
// an imported icon: the open keeps both references as the file says, decodes
// neither and loses nothing for the next save.
TEST_F(OpenedProject, OversizedPicturesAreKeptButNeverDecoded)
{
    // Read from the test data. The size check shows that a tiny file is enough to declare this
    // many pixels.
    const QByteArray huge = readFile(QStringLiteral(QIVO_TEST_DATA_DIR "/pictures/declares_20000x20000.jpg"));
    ASSERT_LT(huge.size(), 1024);
    writeFile(dir.path(), QStringLiteral("icono.jpg"), huge);
    const QString path = dir.filePath(QStringLiteral("enorme.dknx"));
    writeZip(path, {{"proyecto.dknx", "<?xml version=\"1.0\"?><Project><Maps><Map>enorme.jpg</Map></Maps>"
                                      "<ImportedIcons><ImportedIcon Name=\"icono.jpg\">icono.jpg</ImportedIcon>"
                                      "</ImportedIcons></Project>"},
                    {"Plano0.jpg", huge}});
    QString error;
    ASSERT_TRUE(ProjectFile().open(state, path, &error)) << error.toStdString();
    ASSERT_EQ(state.importedIcons.size(), 1u);
    // The imported icon is listed with its path, but its picture was never decoded.
    EXPECT_TRUE(state.importedIcons[0].picture.isNull());
    EXPECT_EQ(state.importedIcons[0].path, QStringLiteral("icono.jpg"));
    ASSERT_FALSE(state.planImagePaths[0].isEmpty());

    const QString again = dir.filePath(QStringLiteral("otra.dknx"));
    ASSERT_TRUE(ProjectFile().save(state, again, &error)) << error.toStdString();
    // Saving again copies the plan picture's bytes unchanged into the new archive.
    EXPECT_EQ(archiveEntry(again, QStringLiteral("Plano0.jpg")), huge);
}

// The pictures of this project live in the folder unpacked from the very file being overwritten.
// The save must read them before it replaces that file.
TEST_F(OpenedProject, SavingOverTheOpenedFileKeepsItsPictures)
{
    const QString path = state.projectFilePath;
    QString error;
    ASSERT_TRUE(ProjectFile().save(state, path, &error)) << error.toStdString();
    // Plans with a picture keep their numbers, and the entry takes the extension of the source
    // file with its case (FLOOR.PNG gives Plano2.PNG).
    EXPECT_EQ(archiveEntryNames(path), (QStringList{"proyecto.dknx", "Plano0.jpg", "Plano2.PNG", "Plano3"}));
    EXPECT_EQ(archiveEntry(path, QStringLiteral("Plano2.PNG")), readFile(dir.filePath(QStringLiteral("pics/FLOOR.PNG"))));
}

// Fixture whose target already holds plain bytes. The state points at that target, is modified and
// holds one object. expectOldFileKept checks that a failed save leaves those bytes, leaves no
// other file in the folder, and keeps the path and the modified flag.
class FailedSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        target = dir.filePath(QStringLiteral("project.dknx"));
        oldBytes = "the previous file";
        writeFile(dir.path(), QStringLiteral("project.dknx"), oldBytes);
        state.projectFilePath = target;
        state.markModified();
        state.objects.push_back(std::make_unique<OnOffObject>());
    }

    void expectOldFileKept()
    {
        EXPECT_EQ(readFile(target), oldBytes);
        EXPECT_EQ(filesBelow(dir.path()), QStringList{"project.dknx"}) << "no temporary file is left behind";
        EXPECT_EQ(state.projectFilePath, target);
        EXPECT_TRUE(state.isModified());
    }

    QTemporaryDir dir;
    QString target;
    QByteArray oldBytes;
    ProjectState state;
};

// Saves over an existing file that go through.
class SaveOverAFile : public FailedSave {};

// A plan picture the project only refers to and that is gone (a project copied
// without its pictures) never stops the save: the plan keeps its path, the
// archive goes without the picture, and the user is told which it was.
TEST_F(SaveOverAFile, APlanPictureThatIsGoneIsNamedAndTheSaveGoesThrough)
{
    const QByteArray present = pictureBytes("PNG");
    // Plan 0 has a real picture. The plans checked below have none: 5 points to a missing file, 7
    // to a folder, and 9 to a relative path that does not exist.
    state.planImagePaths[0] = writeFile(dir.path(), QStringLiteral("plan.png"), present);
    QDir(dir.path()).mkdir(QStringLiteral("folder.jpg"));
    struct Gone {
        int plan;
        QString path;
    } gone[] = {
        {5, dir.filePath(QStringLiteral("gone.jpg"))},        // no such file
        {7, dir.filePath(QStringLiteral("folder.jpg"))},      // a folder in its place
        {9, QStringLiteral("elsewhere/relative.bmp")},          // relative to the project's folder
    };
    for (const Gone& g : gone)
        state.planImagePaths[size_t(g.plan)] = g.path;
    const ScopedLanguage english(ScopedLanguage::English);

    const ProjectSaver::Result result = ProjectSaver(state).save();
    ASSERT_EQ(result.outcome, ProjectSaver::Outcome::Saved) << result.errorMessage.toStdString();
    EXPECT_FALSE(state.isModified());
    ASSERT_EQ(result.missingPictures.size(), 3) << result.missingPictures.join('\n').toStdString();
    for (size_t i = 0; i < std::size(gone); ++i) {
        const QString& line = result.missingPictures[qsizetype(i)];
        // Maps are numbered from 1 in the message, so plan 5 is "map 6". A relative path is shown
        // resolved against the project's folder.
        EXPECT_TRUE(line.startsWith(QStringLiteral("The image of map %1, ").arg(gone[i].plan + 1))) << line.toStdString();
        EXPECT_TRUE(line.contains(QDir::toNativeSeparators(QDir(dir.path()).absoluteFilePath(gone[i].path))))
            << line.toStdString();
    }
    // Only the present picture goes into the archive, while the XML keeps every path as it was.
    EXPECT_EQ(archiveEntryNames(target), (QStringList{"proyecto.dknx", "Plano0.png"}));
    EXPECT_EQ(archiveEntry(target, QStringLiteral("Plano0.png")), present);
    const QByteArray xml = archiveEntry(target, QStringLiteral("proyecto.dknx"));
    for (const Gone& g : gone)
        EXPECT_TRUE(xml.contains("<Map>" + g.path.toUtf8() + "</Map>")) << "the plan keeps its path";
}

TEST_F(FailedSave, APictureThatVanishesWhileWritingKeepsThePreviousFile)
{
    // The picture is there when checked, but unreadable when the archive is written.
    const QString picture = writeFile(dir.path(), QStringLiteral("sub/pic.jpg"), pictureBytes("JPG"));
    state.planImagePaths[0] = picture;
    ProjectSaver saver(state, [&] {});
    QString error;
    ProjectArchive::Entry entry{QStringLiteral("Plano0.jpg"), picture};
    // The picture and its folder are removed after the entry was made, so ProjectArchive::write
    // meets a file that is gone while it writes.
    QFile::remove(picture);
    QDir(dir.path()).rmdir(QStringLiteral("sub"));
    EXPECT_FALSE(ProjectArchive::write(target, dir.filePath(QStringLiteral("project.dknx")), {entry}, &error));
    EXPECT_FALSE(error.isEmpty());
    expectOldFileKept();
}

TEST_F(FailedSave, AnUnwritableTargetIsReported)
{
    // Since project.dknx is a file, nothing can be created under it. The failure leaves the
    // existing file untouched.
    const QString blocked = dir.filePath(QStringLiteral("project.dknx/inside.dknx"));  // parent is a file
    const ProjectSaver::Result result = ProjectSaver(state).saveAs(blocked);
    EXPECT_EQ(result.outcome, ProjectSaver::Outcome::Failed);
    EXPECT_FALSE(result.errorMessage.isEmpty());
    expectOldFileKept();
}

TEST_F(FailedSave, AReadOnlyFolderOrFileIsReported)
{
    // Root ignores these permission bits, so neither save would fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to root";
    // First the target is read-only, then the folder is read-only while the target is writable.
    // Both saves must fail.
    QFile::setPermissions(target, QFile::ReadOwner);
    EXPECT_EQ(ProjectSaver(state).save().outcome, ProjectSaver::Outcome::Failed);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(ProjectSaver(state).save().outcome, ProjectSaver::Outcome::Failed);
    // Write permission is given back before the checks, so the folder can be listed and then
    // removed when the test ends.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    expectOldFileKept();
}

// A save killed before its final rename leaves its temporary archive beside the
// project; the next save of the same file removes those of processes that are
// gone, and nothing else.
TEST_F(FailedSave, TheNextSaveRemovesWhatKilledSavesLeftAndNothingElse)
{
    // /bin/true ends at once. Its id names the leftovers of a save whose process is gone.
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"), {});
    ASSERT_TRUE(ended.waitForStarted(10000));
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(10000));
    const QString own = QString::number(QCoreApplication::applicationPid());
    const QString dead = QString::number(gone);
    struct Leftover {
        QString name;
        bool removed;
    } leftovers[] = {
        {"project.dknx.qivo-save-" + dead + "-aB3dE9", true},
        {"project.dknx.qivo-save-" + dead + "-aB3dE9.x7kq2m", true},  // libzip's own, inside a killed save
        {"project.dknx.qivo-save-" + own + "-aB3dE9", false},         // its process still runs
        {"project.dknx.qivo-save-" + dead + "-aB3dE", false},
        {"other.dknx.qivo-save-" + dead + "-aB3dE9", false},
        {"project.dknx.backup", false},
        {"project.dknx.x7kq2m", false},
        {"project.dknx.qivo-save-" + dead + "-link12", false},       // a link
        {"project.dknx.qivo-save-" + dead + "-fold12", false},       // a folder
    };
    for (const Leftover& leftover : leftovers) {
        // The link is made before kept.bin exists and points to it. Removing the link must not
        // touch its target.
        if (leftover.name.endsWith(QLatin1String("link12")))
            ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("kept.bin")), dir.filePath(leftover.name)));
        else if (leftover.name.endsWith(QLatin1String("fold12")))
            ASSERT_TRUE(QDir(dir.path()).mkdir(leftover.name));
        else
            writeFile(dir.path(), leftover.name, "left over");
    }
    writeFile(dir.path(), QStringLiteral("kept.bin"), "the link's target");
    // The new archive must take these permissions from the file it replaces, including the group
    // read bit.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    ASSERT_EQ(ProjectSaver(state).save().outcome, ProjectSaver::Outcome::Saved);
    for (const Leftover& leftover : leftovers) {
        const QFileInfo info(dir.filePath(leftover.name));
        // A link whose target is gone reports exists() as false, so isSymLink() counts it as still
        // there.
        EXPECT_EQ(info.exists() || info.isSymLink(), !leftover.removed) << leftover.name.toStdString();
    }
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("kept.bin"))), QByteArray("the link's target"));
    // The state holds no pictures, so the new archive has only the document.
    EXPECT_EQ(archiveEntryNames(target), QStringList{"proyecto.dknx"});
    EXPECT_EQ(QFile::permissions(target), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser |
                                              QFile::WriteUser);
    // The save itself leaves nothing of its own.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("project.dknx.qivo-save-") + own + u'*'}).size() == 1);
}

// Watches the waits for the disk of one save: what stood on the disk at each,
// and fails the wait of one kind when asked to.
class WatchedDisk : public DiskSync {
public:
    // What one wait saw: its kind, its path, the entry names of the file waited for, and the
    // target's bytes at that moment.
    struct Wait {
        bool folder;
        QString path;
        QStringList entriesOfPath;  // of the file waited for (a folder has none)
        QByteArray target;          // the target's bytes at that moment
    };

    // failFolder: with none, every wait goes to the system. With true, folder waits fail. With
    // false, file waits fail.
    WatchedDisk(QString target, std::optional<bool> failFolder) : target_(std::move(target)), failFolder_(failFolder) {}

    bool syncFile(const QString& path, QString* reason) const override { return watch(false, path, reason); }
    bool syncFolder(const QString& path, QString* reason) const override { return watch(true, path, reason); }

    mutable std::vector<Wait> waits;

private:
    bool watch(bool folder, const QString& path, QString* reason) const
    {
        // Recorded before the wait, so the order of waits and what stood on the disk at each of
        // them can be checked afterwards.
        waits.push_back({folder, path, folder ? QStringList() : archiveEntryNames(path), readFile(target_)});
        // An empty optional never equals a bool, so with none set every wait is passed to the
        // system's DiskSync.
        if (failFolder_ != folder)
            return folder ? DiskSync::system().syncFolder(path, reason) : DiskSync::system().syncFile(path, reason);
        *reason = QStringLiteral("Input/output error");
        return false;
    }

    QString target_;
    std::optional<bool> failFolder_;
};

// The new archive reaches the disk before it takes the previous file's place,
// and its name reaches it before the save is reported done: a power cut leaves
// one file or the other, whole. A wait that fails is a failed save.
TEST_F(SaveOverAFile, TheNewArchiveIsOnTheDiskBeforeItReplacesTheFile)
{
    // The document and the picture sit in "staged/", apart from the target, the way a save passes
    // them in.
    const QString staged = writeFile(dir.path(), QStringLiteral("staged/proyecto.dknx"), "<Project/>");
    const QString picture = writeFile(dir.path(), QStringLiteral("staged/plan.jpg"), pictureBytes("JPG"));
    const std::vector<ProjectArchive::Entry> pictures{{QStringLiteral("Plano0.jpg"), picture}};
    const QStringList written{"proyecto.dknx", "Plano0.jpg"};
    const ScopedLanguage english(ScopedLanguage::English);

    {
        WatchedDisk disk(target, std::nullopt);
        QString error;
        ASSERT_TRUE(ProjectArchive::write(target, staged, pictures, &error, disk)) << error.toStdString();
        // There are exactly two waits. First comes the new archive's data, beside the target under
        // another name, while the old file is still in place. Then comes the folder, after the new
        // file has taken the target's name.
        ASSERT_EQ(disk.waits.size(), 2u);
        const WatchedDisk::Wait& file = disk.waits[0];
        EXPECT_FALSE(file.folder);
        EXPECT_EQ(QFileInfo(file.path).absolutePath(), dir.path()) << "beside the target";
        EXPECT_NE(QFileInfo(file.path).fileName(), QStringLiteral("project.dknx"));
        EXPECT_EQ(file.entriesOfPath, written) << "the whole new archive";
        EXPECT_EQ(file.target, oldBytes) << "the previous file still in place";
        const WatchedDisk::Wait& folder = disk.waits[1];
        EXPECT_TRUE(folder.folder);
        EXPECT_EQ(folder.path, dir.path());
        EXPECT_EQ(archiveEntryNames(target), written);
        EXPECT_EQ(folder.target, readFile(target)) << "the new file in place";
    }

    struct Case {
        const char* failing;
        bool folder;
        bool newFileInPlace;
    } cases[] = {
        {"the new file's data", false, false},
        {"the folder's names", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        // Each round starts again from the previous file.
        writeFile(dir.path(), QStringLiteral("project.dknx"), oldBytes);
        WatchedDisk disk(target, c.folder);
        QString error;
        EXPECT_FALSE(ProjectArchive::write(target, staged, pictures, &error, disk));
        EXPECT_TRUE(error.contains(QLatin1String("Input/output error"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(target))) << error.toStdString();
        if (c.newFileInPlace)
            EXPECT_EQ(archiveEntryNames(target), written);
        else
            EXPECT_EQ(readFile(target), oldBytes);
        // The temporary archive is gone in both cases, and the staged files are left alone.
        EXPECT_EQ(filesBelow(dir.path()),
                  (QStringList{"project.dknx", "staged/plan.jpg", "staged/proyecto.dknx"}))
            << "no temporary file is left behind";
    }
}

// The archive is compressed on several threads, yet holds byte for byte what
// libzip writes when it compresses the same files itself: the same deflate
// stream, sizes, checksums, times, modes and header fields.
TEST(ProjectArchiveBytes, TheArchiveIsWhatLibzipWritesOfTheSameFiles)
{
    QTemporaryDir dir;
    // A fixed seed, so the noise, which deflate cannot shrink, is the same on every run.
    std::mt19937 random(11);
    QByteArray noise(300000, Qt::Uninitialized);
    for (char& byte : noise)
        byte = char(random());
    QByteArray xml = "<?xml version=\"1.0\"?><Project>";
    // Grows the XML to at least 3 << 20 = 3145728 bytes. The comment on this line ties that size
    // to read chunks.
    while (xml.size() < (qsizetype(3) << 20))  // several read chunks
        xml += "<Object Type=\"1\"><Label>luz " + QByteArray::number(xml.size() % 977) + "</Label></Object>";
    xml += "</Project>";
    struct File {
        const char* entry;
        QByteArray content;
        // The files differ in size and in permissions, and one is empty, so the modes, sizes and
        // checksums in the headers are compared for each kind.
        QFile::Permissions permissions;
    } files[] = {
        {"proyecto.dknx", xml, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther},
        {"Plano0.jpg", noise, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther},
        {"Plano1.bmp", pictureBytes("BMP", 900, 700), QFile::ReadOwner | QFile::WriteOwner},
        {"Plano2", QByteArray(), QFile::ReadOwner | QFile::ReadGroup},
        {"Plano13.png", pictureBytes("PNG"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther},
    };
    std::vector<ProjectArchive::Entry> pictures;
    for (const File& file : files) {
        const QString path = writeFile(dir.path(), QStringLiteral("files/") + QLatin1String(file.entry), file.content);
        ASSERT_TRUE(QFile::setPermissions(path, file.permissions));
        // Every file but the document is passed as a picture. The document goes in separately, as
        // the staged path.
        if (&file != &files[0])
            pictures.push_back({QLatin1String(file.entry), path});
    }

    const QString reference = dir.filePath(QStringLiteral("reference.zip"));
    int code = 0;
    // The reference archive: the same files in the same order, with UTF-8 names and deflate at
    // level 6.
    zip_t* archive = zip_open(QFile::encodeName(reference).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const File& file : files) {
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("files/") + QLatin1String(file.entry)));
        zip_source_t* source = zip_source_file(archive, path.constData(), 0, -1);
        ASSERT_NE(source, nullptr);
        const zip_int64_t index = zip_file_add(archive, file.entry, source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0);
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    ASSERT_EQ(zip_close(archive), 0);

    const QString target = dir.filePath(QStringLiteral("project.dknx"));
    QString error;
    ASSERT_TRUE(ProjectArchive::write(target, dir.filePath(QStringLiteral("files/proyecto.dknx")), pictures, &error))
        << error.toStdString();
    const QByteArray written = readFile(target);
    // The sizes are compared first, so a mismatch reports a readable number before the byte
    // comparison.
    EXPECT_EQ(written.size(), readFile(reference).size());
    EXPECT_TRUE(written == readFile(reference));
    for (const File& file : files)
        EXPECT_EQ(archiveEntry(target, QLatin1String(file.entry)), file.content) << file.entry;
}

TEST(ProjectSaverTest, CommitsPendingEditsSavesAndClearsTheModifiedFlag)
{
    QTemporaryDir dir;
    ProjectState state;
    state.markModified();
    state.objects.push_back(std::make_unique<OnOffObject>());
    int commits = 0;
    // The callback stands for edits being committed before writing. The label it sets must end up
    // in the saved XML.
    ProjectSaver saver(state, [&] {
        ++commits;
        state.objects[0]->objectLabel = QStringLiteral("committed");
    });
    // Without a path, save asks for one. It neither writes a file nor clears the flag.
    EXPECT_EQ(saver.save().outcome, ProjectSaver::Outcome::NeedsPath);
    EXPECT_TRUE(state.isModified());

    const QString path = dir.filePath(QStringLiteral("p.dknx"));
    const ProjectSaver::Result result = saver.saveAs(path);
    EXPECT_EQ(result.outcome, ProjectSaver::Outcome::Saved) << result.errorMessage.toStdString();
    // The test only requires the callback to run at least once.
    EXPECT_GE(commits, 1);
    EXPECT_FALSE(state.isModified());
    EXPECT_EQ(state.projectFilePath, path);
    EXPECT_TRUE(archiveEntry(path, QStringLiteral("proyecto.dknx")).contains("<Label>committed</Label>"));
    // The folder holds only the archive, so the XML was staged in some other place.
    EXPECT_EQ(filesBelow(dir.path()), QStringList{"p.dknx"});  // the XML was staged elsewhere

    state.markModified();
    // After saveAs, the saver has a path, and a plain save uses it.
    EXPECT_EQ(saver.save().outcome, ProjectSaver::Outcome::Saved);
    EXPECT_FALSE(state.isModified());
}

TEST(ProjectArchiveNames, OnlyTheFormatsNamesAreAllowed)
{
    // Allowed names are proyecto.dknx, or "Plano" with an index from 0 to 99 written without
    // leading zeros, optionally followed by an extension of letters and digits. The rejected names
    // show that case matters, that an empty extension, a double dot, a space, a path part and a
    // trailing newline are not allowed, and that an index of 100 or a negative index is not
    // allowed either.
    for (const char* name : {"proyecto.dknx", "Plano0", "Plano99.JPG", "Plano7.jpeg2", "Plano10.png"})
        EXPECT_TRUE(ProjectArchive::isAllowedEntryName(QString::fromLatin1(name))) << name;
    for (const char* name : {"Plano100", "Plano01.jpg", "Plano0.", "Plano0.j/pg", "../Plano0.jpg", "/Plano0.jpg",
                             "Plano0.jpg/", "Plano0..jpg", "plano0.jpg", "Proyecto.dknx", "Plano0.jp g", "Plano-1",
                             "Plano0.jpg\n"})
        EXPECT_FALSE(ProjectArchive::isAllowedEntryName(QString::fromLatin1(name))) << name;
    // The extension comes from the file name only, after its last dot and with its case kept.
    // "/a.b/house" has a dot only in a folder, so it gets no extension, and "x.tar.gz" keeps only
    // "gz".
    EXPECT_EQ(ProjectArchive::pictureEntryName(0, QStringLiteral("D:\\pics\\house.JPG")), QStringLiteral("Plano0.JPG"));
    EXPECT_EQ(ProjectArchive::pictureEntryName(4, QStringLiteral("/a.b/house")), QStringLiteral("Plano4"));
    EXPECT_EQ(ProjectArchive::pictureEntryName(5, QStringLiteral("x.tar.gz")), QStringLiteral("Plano5.gz"));
}

}  // namespace
