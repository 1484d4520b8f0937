// The stored language choice: "Config.xml" in the application folder.
#include "core/AppPaths.h"
#include "i18n/Translation.h"
#include "projectfile/LanguageSettingFile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <optional>

namespace {

// Each test runs with its own temporary folder as the app folder, so the setting file is
// settingPath(); the language index is reset to 0 before and after each test.
class LanguageSetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        setAppDir(folder.path());
        buildTranslations();
        setLanguageIndex(0);
    }
    void TearDown() override
    {
        setAppDir(QString());
        setLanguageIndex(0);
    }

    QString settingPath() const { return folder.filePath(QStringLiteral("Config.xml")); }

    // Writes raw bytes with no checks, so tests can store damaged content; the file closes when it
    // leaves scope, and a failed open ends only this helper.
    void writeSetting(const QByteArray& content) const
    {
        QFile file(settingPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir folder;
};

// For each language, the test saves, checks the file's exact shape with pugixml, then sets the
// other language and loads, so only a real read can bring back the saved value.
TEST_F(LanguageSetting, StoredChoiceComesBack)
{
    for (int language : {1, 0}) {
        setLanguageIndex(language);
        QString message;
        ASSERT_TRUE(LanguageSettingFile().save(&message)) << message.toStdString();

        // The file holds exactly a declaration and Configuration/Language.
        pugi::xml_document document;
        // parse_declaration keeps the XML declaration as a node; without it, first_child would be
        // Configuration and the declaration check would fail.
        ASSERT_TRUE(document.load_file(QFile::encodeName(settingPath()).constData(),
                                       pugi::parse_default | pugi::parse_declaration));
        const pugi::xml_node declaration = document.first_child();
        ASSERT_EQ(declaration.type(), pugi::node_declaration);
        EXPECT_STREQ(declaration.attribute("version").value(), "1.0");
        EXPECT_STREQ(declaration.attribute("encoding").value(), "UTF-8");
        const pugi::xml_node root = document.child("Configuration");
        ASSERT_TRUE(root);
        // Configuration must have exactly one child node, so the saved file holds no other
        // elements, comments or text beside Language.
        EXPECT_EQ(std::distance(root.begin(), root.end()), 1);
        // as_int(-1) gives -1 when Language is missing or empty, which matches neither language.
        EXPECT_EQ(root.child("Language").text().as_int(-1), language);

        setLanguageIndex(1 - language);
        LanguageSettingFile().load();
        EXPECT_EQ(languageIndex(), language);
    }
}

TEST_F(LanguageSetting, SavingReplacesEverythingTheFileHeld)
{
    // The old file has an extra Theme element and a comment after the root; saving must write the
    // whole file anew instead of editing it.
    writeSetting(
        "<?xml version=\"1.0\"?><Configuration><Language>0</Language><Theme>3</Theme>"
        "</Configuration><!-- old -->");
    setLanguageIndex(1);
    ASSERT_TRUE(LanguageSettingFile().save(nullptr));

    QFile file(settingPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_FALSE(content.contains("Theme"));
    EXPECT_FALSE(content.contains("old"));
    EXPECT_TRUE(content.contains("<Language>1</Language>"));
}

TEST_F(LanguageSetting, ReadsTheStoredNumber)
{
    struct Case {
        const char* content;
        int expected;
    };
    // Each case starts from the opposite language, so a load that changes nothing fails; the last
    // case shows that a declaration, CRLF line ends and spaces around the number still read as 0.
    const Case cases[] = {
        {"<Configuration><Language>0</Language></Configuration>", 0},
        {"<Configuration><Language>1</Language></Configuration>", 1},
        {"<Configuration><Language>7</Language></Configuration>", 1},  // any other number is English
        {"<Configuration><Language>-1</Language></Configuration>", 1},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Configuration>\r\n  <Language> 0 </Language>\r\n"
         "</Configuration>\r\n",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        writeSetting(c.content);
        setLanguageIndex(1 - c.expected);
        LanguageSettingFile().load();
        EXPECT_EQ(languageIndex(), c.expected);
    }
}

TEST_F(LanguageSetting, DamagedSettingLeavesTheLanguageAsItWas)
{
    // None of these is read: hex such as 0x1, a number too large for an int, and a Language that
    // is not a direct child of Configuration all count as damaged, not as numbers mapped to 1.
    const std::optional<QByteArray> damaged[] = {
        std::nullopt,  // no file at all
        QByteArray(),
        QByteArray("Language=1"),
        QByteArray("<Configuration><Language>0</Language>"),  // not closed
        QByteArray("<Settings><Language>0</Language></Settings>"),
        QByteArray("<Configuration/>"),
        QByteArray("<Configuration><Language/></Configuration>"),
        QByteArray("<Configuration><Language>abc</Language></Configuration>"),
        QByteArray("<Configuration><Language>0x1</Language></Configuration>"),
        QByteArray("<Configuration><Language>99999999999</Language></Configuration>"),
        QByteArray("<Configuration><Group><Language>0</Language></Group></Configuration>"),
    };
    for (const std::optional<QByteArray>& content : damaged) {
        SCOPED_TRACE(content ? content->constData() : "(no file)");
        // The old file is removed first, so the nullopt case really has no file and each case
        // reads only its own content.
        QFile::remove(settingPath());
        if (content)
            writeSetting(*content);
        // Both starting languages are tried, so a load that fell back to a fixed value would fail
        // one of them.
        for (int before : {0, 1}) {
            setLanguageIndex(before);
            LanguageSettingFile().load();
            EXPECT_EQ(languageIndex(), before);
        }
    }
}

TEST_F(LanguageSetting, FailedSaveIsReportedAndChangesNothing)
{
    // A folder that does not exist cannot receive the file.
    setAppDir(folder.filePath(QStringLiteral("gone")));
    setLanguageIndex(1);
    QString message;
    EXPECT_FALSE(LanguageSettingFile().save(&message));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Error in: ModuloCarga::salvarIdioma @ Line: 140\n\n")))
        << message.toStdString();
    // The message is longer than the header alone, so some detail about the failure follows it.
    EXPECT_GT(message.size(), QStringLiteral("Error in: ModuloCarga::salvarIdioma @ Line: 140\n\n").size());
    EXPECT_EQ(languageIndex(), 1);
    EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("gone"))).exists());
}

// The start-up builds the table, then reads the stored language. The table is
// built once per process, so each case runs in a fresh test process.
TEST(StartupLanguage, TheStoredLanguageIsReadAfterTheTable)
{
    struct Case {
        const char* content;  // null: no file
        const char* expected;
    };
    // The child prints its language index and whether a stored choice was read; no file and "abc"
    // both give "language=0 chosen=0", so a damaged file counts as no choice.
    const Case cases[] = {
        {nullptr, "language=0 chosen=0"},
        {"<Configuration><Language>1</Language></Configuration>", "language=1 chosen=1"},
        {"<Configuration><Language>abc</Language></Configuration>", "language=0 chosen=0"},
        {"<Configuration><Language>7</Language></Configuration>", "language=1 chosen=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "(no file)");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        if (c.content) {
            QFile file(folder.filePath(QStringLiteral("Config.xml")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        // Runs this same test binary again, filtered to the disabled child test, with QIVO_APP_DIR
        // set to the case's folder and the offscreen platform so no display is needed.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QIVO_APP_DIR"), folder.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=StartupLanguageChild.DISABLED_ReportsLanguage"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        // Waits up to 60 seconds; exit code 0 means the child test itself passed.
        ASSERT_TRUE(child.waitForFinished(60000));
        ASSERT_EQ(child.exitCode(), 0);
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        EXPECT_TRUE(output.contains(QLatin1String(c.expected))) << output.toStdString();
    }
}

// Run only as the child of the test above.
TEST(StartupLanguageChild, DISABLED_ReportsLanguage)
{
    // The child follows the start-up order: it builds the table first and then loads the stored
    // language.
    buildTranslations();
    LanguageSettingFile().load();
    printf("language=%d chosen=%d\n", languageIndex(), languageChosen() ? 1 : 0);
    // Flushes so the line is in the pipe before the process ends and the parent reads its output.
    fflush(stdout);
}

}  // namespace
