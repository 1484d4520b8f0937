#include "core/AppSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

TEST(AppSettings, DefaultsWithoutSettingsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const AppSettings settings = AppSettings::load(dir.path());
    EXPECT_EQ(settings.updateServer, "");
    EXPECT_EQ(settings.connectivityProbe, "");
    EXPECT_EQ(settings.geolocationHost, "");
    EXPECT_EQ(settings.productPage, "");
    EXPECT_EQ(settings.ftpUser, "root");
    EXPECT_EQ(settings.ftpPassword, "Qw7rT2pz");
    EXPECT_EQ(settings.doorPhoneKernelSignature, "3.4.39 (root@");
    EXPECT_EQ(settings.publisherKey, "");
    EXPECT_TRUE(settings.automaticUpdateCheck);
}

TEST(AppSettings, FileOverridesWhatItNamesAndKeepsTheRest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath("settings.ini"),
              "updateServer=127.0.0.1:8080\r\n"
              "productPage=http://127.0.0.1/page?a=1,b=2\r\n"
              "ftpPassword=\"  spaced secret \"\r\n"
              "publisherKey=MCowBQYDK2VwAyEA+/=\r\n"
              "automaticUpdateCheck=false\r\n");
    const AppSettings settings = AppSettings::load(dir.path());
    EXPECT_EQ(settings.updateServer, "127.0.0.1:8080");
    EXPECT_EQ(settings.productPage, "http://127.0.0.1/page?a=1,b=2");  // a comma does not split it
    EXPECT_EQ(settings.ftpPassword, "  spaced secret ");
    EXPECT_EQ(settings.publisherKey, "MCowBQYDK2VwAyEA+/=");
    EXPECT_FALSE(settings.automaticUpdateCheck);
    EXPECT_EQ(settings.ftpUser, "root");
    EXPECT_EQ(settings.geolocationHost, "");
}

TEST(AppSettings, UpdateCheckSwitchReadsCommonSpellingsAndIgnoresNonsense)
{
    const struct {
        const char* text;
        bool expected;
    } cases[] = {{"0", false}, {"no", false}, {"OFF", false}, {"False", false},
                 {"1", true},  {"yes", true}, {"on", true},   {"maybe", true}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        writeFile(dir.filePath("settings.ini"), QByteArray("automaticUpdateCheck=") + c.text + "\n");
        EXPECT_EQ(AppSettings::load(dir.path()).automaticUpdateCheck, c.expected) << c.text;
    }
}

TEST(AppSettings, DoorPhoneSignatureKeepsItsDefaultUnlessSetToAText)
{
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"", "3.4.39 (root@"},                                      // no key
        {"doorPhoneKernelSignature=\n", "3.4.39 (root@"},           // blank: still recognised
        {"doorPhoneKernelSignature=  \n", "3.4.39 (root@"},
        {"doorPhoneKernelSignature=3.4.39 (root@yatu-build)\n", "3.4.39 (root@yatu-build)"},
        {"doorPhoneKernelSignature=4.9.1 (builder@\n", "4.9.1 (builder@"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        writeFile(dir.filePath("settings.ini"), QByteArray("ftpUser=root\n") + c.line);
        EXPECT_EQ(AppSettings::load(dir.path()).doorPhoneKernelSignature, QString::fromLatin1(c.expected)) << c.line;
    }
}
