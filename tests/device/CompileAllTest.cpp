// Compiling every script of a project into the panel's "script_NN.data" files.
#include "device/panelfiles/ScriptFiles.h"
#include "scripts/ScriptTestSupport.h"
#include "support/ScopedLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using scripttest::repeated;

ProjectScript script(const QString& name, const QString& code, int start = 0, int address = 0)
{
    ProjectScript s;
    s.Name = name;
    s.Code = code;
    s.Start = start;
    s.Address = address;
    return s;
}

class CompileAll : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QStringList fileNames(const QStringList& paths) const
    {
        QStringList names;
        for (const QString& path : paths)
            names << QFileInfo(path).fileName();
        return names;
    }

    QByteArray contents(const QString& name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(CompileAll, NothingToDoForNoScripts)
{
    const ScriptTransferResult result = ScriptFiles::compileAll({}, folder.path());
    EXPECT_TRUE(result.writtenFiles.isEmpty());
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(CompileAll, NumbersStartupScriptsFrom90AndOthersByPosition)
{
    const std::vector<ProjectScript> scripts = {
        script("a", "enciende o1;"), script("b", "enciende o2;", 1), script("c", "enciende o3;"),
        script("d", "enciende o4;", 1), script("e", "enciende o5;"),
    };
    const ScriptTransferResult result = ScriptFiles::compileAll(scripts, folder.path());
    EXPECT_EQ(fileNames(result.writtenFiles),
              QStringList({"script_00.data", "script_90.data", "script_02.data", "script_91.data", "script_04.data"}));
    EXPECT_EQ(result.writtenFiles.first(), QDir(folder.path()).filePath("script_00.data"));
    EXPECT_TRUE(result.messages.isEmpty());
}

TEST_F(CompileAll, FileIsTheAddressThenTheImage)
{
    const struct {
        int address;
        char high;
        char low;
    } cases[] = {{2563, 0x0A, 0x03}, {0, 0x00, 0x00}, {-1, char(0xFF), char(0xFF)}, {-2, char(0xFF), char(0xFE)}};
    for (const auto& c : cases) {
        const ScriptTransferResult result =
            ScriptFiles::compileAll({script("s", "regula o3 50;", 0, c.address)}, folder.path());
        ASSERT_EQ(result.writtenFiles.size(), 1);
        const QByteArray bytes = contents("script_00.data");
        ASSERT_EQ(bytes.size(), 4098);
        EXPECT_EQ(bytes[0], c.high) << c.address;
        EXPECT_EQ(bytes[1], c.low) << c.address;
        EXPECT_EQ(bytes.mid(2, 4), QByteArray("\x01\x04\x05\x32", 4));
        EXPECT_EQ(bytes.mid(6), QByteArray(4092, char(0xFF)));
    }
}

TEST_F(CompileAll, ScriptsWithErrorsAreListedUnderOneHeading)
{
    QStringList log;
    const std::vector<ProjectScript> scripts = {
        script("Luces", "enciende o1"), script("Bien", "apaga o1;"), script("Riego", "goto nada;"),
    };
    const ScriptTransferResult result = ScriptFiles::compileAll(
        scripts, folder.path(), [&log](const QString& entry) { log << entry; });
    EXPECT_EQ(result.failedScripts, QStringList({"Luces", "Riego"}));
    EXPECT_EQ(fileNames(result.writtenFiles), QStringList({"script_01.data"}));
    ASSERT_EQ(result.messages.size(), 1);
    EXPECT_EQ(result.messages.first(),
              QString::fromUtf8("Los siguientes scripts contienen errores y no serán transferidos:\n\n- Luces\n- Riego"));
    // The analyses still write their success lines, as in every compilation.
    EXPECT_EQ(log, QStringList({"Syntax is correct\n", "Semantic is correct", "Syntax is correct\n"}));
}

// A script whose name is blank is named by its row in the script list, in the
// language in force, wherever the dump's messages name scripts.
TEST_F(CompileAll, AScriptWithABlankNameIsNamedByItsRow)
{
    const struct {
        ScopedLanguage::Language language;
        QString blank;
        QString errors;
        QString tooLarge;
    } cases[] = {
        {ScopedLanguage::Spanish, "",
         QString::fromUtf8("Los siguientes scripts contienen errores y no serán transferidos:\n\n- Luces\n- script 3 (sin nombre)"),
         "Script script 4 (sin nombre) out of bounds"},
        {ScopedLanguage::English, "   ",
         "The following scripts contain errors and won't be transferred:\n\n- Luces\n- script 3 (unnamed)",
         "Script script 4 (unnamed) out of bounds"},
    };
    for (const auto& c : cases) {
        const ScopedLanguage language(c.language);
        const std::vector<ProjectScript> scripts = {
            script("Luces", "enciende o1"), script("Bien", "apaga o1;"), script(c.blank, "goto nada;"),
            script(c.blank, QString::fromStdString(repeated("espera 1;", 1025))),
        };
        const ScriptTransferResult result = ScriptFiles::compileAll(scripts, folder.path());
        EXPECT_EQ(result.failedScripts, QStringList({"Luces", c.blank}));
        EXPECT_EQ(result.messages, QStringList({c.tooLarge, c.errors}));
    }
}

TEST_F(CompileAll, ScriptTooLargeHasItsOwnMessage)
{
    const std::vector<ProjectScript> scripts = {
        script("Grande", QString::fromStdString(repeated("espera 1;", 1025))), script("Luces", "enciende o1"),
        script("Corto", "enciende o1;"),
    };
    const ScriptTransferResult result = ScriptFiles::compileAll(scripts, folder.path());
    EXPECT_EQ(result.outOfBoundsScripts, QStringList({"Grande"}));
    EXPECT_EQ(fileNames(result.writtenFiles), QStringList({"script_02.data"}));
    EXPECT_EQ(result.messages,
              QStringList({"Script Grande out of bounds",
                           QString::fromUtf8("Los siguientes scripts contienen errores y no serán transferidos:\n\n- Luces")}));
}

TEST_F(CompileAll, FailedStartupScriptTakesNoNumber)
{
    const std::vector<ProjectScript> scripts = {script("x", "goto x", 1), script("y", "enciende o1;", 1)};
    const ScriptTransferResult result = ScriptFiles::compileAll(scripts, folder.path());
    EXPECT_EQ(fileNames(result.writtenFiles), QStringList({"script_90.data"}));
}

TEST_F(CompileAll, LeavesEarlierFilesAlone)
{
    QFile old(folder.filePath("script_07.data"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const ScriptTransferResult result = ScriptFiles::compileAll({script("a", "enciende o1;")}, folder.path());
    EXPECT_EQ(fileNames(result.writtenFiles), QStringList({"script_00.data"}));
    EXPECT_EQ(contents("script_07.data"), "old");
}

TEST_F(CompileAll, NoTwoScriptsShareAFile)
{
    // 97 scripts, start-up ones at positions 3 and 10: the ordinary scripts at
    // positions 90 and 91 take the numbers 3 and 10 that those left free; the
    // five after them find no number.
    std::vector<ProjectScript> scripts;
    for (int i = 0; i < 97; ++i)
        scripts.push_back(script(QStringLiteral("s%1").arg(i), "enciende o1;", (i == 3 || i == 10) ? 1 : 0));
    const ScopedLanguage english(ScopedLanguage::English);
    const ScriptTransferResult result = ScriptFiles::compileAll(scripts, folder.path());

    const QStringList names = fileNames(result.writtenFiles);
    EXPECT_EQ(names.size(), 92);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names[3], "script_90.data");
    EXPECT_EQ(names[10], "script_91.data");
    EXPECT_EQ(names[90], "script_03.data");
    EXPECT_EQ(names[91], "script_10.data");
    for (const QString& name : names)
        EXPECT_EQ(name.size(), QStringLiteral("script_00.data").size()) << name.toStdString();
    EXPECT_EQ(result.unnumberedScripts, QStringList({"s92", "s93", "s94", "s95", "s96"}));
    ASSERT_EQ(result.messages.size(), 1);
    EXPECT_TRUE(result.messages.first().startsWith("Too many scripts for the panel"));
    EXPECT_TRUE(result.messages.first().endsWith("\n- s92\n- s93\n- s94\n- s95\n- s96"));
}

TEST_F(CompileAll, AtMostTenStartupScripts)
{
    std::vector<ProjectScript> scripts;
    for (int i = 0; i < 12; ++i)
        scripts.push_back(script(QStringLiteral("start%1").arg(i), "enciende o1;", 1));
    const ScriptTransferResult result = ScriptFiles::compileAll(scripts, folder.path());
    EXPECT_EQ(result.writtenFiles.size(), 10);
    EXPECT_EQ(fileNames(result.writtenFiles).last(), "script_99.data");
    EXPECT_EQ(result.unnumberedScripts, QStringList({"start10", "start11"}));
    EXPECT_FALSE(QFile::exists(folder.filePath("script_100.data")));
}

TEST_F(CompileAll, UnwritableFolderIsReported)
{
    const QString missing = folder.filePath("no/such/folder");
    // The message follows the language and names the script and the file.
    const struct {
        ScopedLanguage::Language language;
        const char* start;
    } cases[] = {{ScopedLanguage::Spanish, "No se ha podido escribir el script a en "},
                 {ScopedLanguage::English, "Script a could not be written to "}};
    for (const auto& c : cases) {
        const ScopedLanguage language(c.language);
        const ScriptTransferResult result =
            ScriptFiles::compileAll({script("a", "enciende o1;")}, missing);
        EXPECT_TRUE(result.writtenFiles.isEmpty());
        ASSERT_EQ(result.messages.size(), 1);
        const QString& message = result.messages.first();
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.start))) << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(missing + "/script_00.data")))
            << message.toStdString();
    }
}

TEST(ScriptFileName, TwoDigitsAtLeast)
{
    EXPECT_EQ(ScriptFiles::fileName(0), "script_00.data");
    EXPECT_EQ(ScriptFiles::fileName(7), "script_07.data");
    EXPECT_EQ(ScriptFiles::fileName(91), "script_91.data");
}

}  // namespace
