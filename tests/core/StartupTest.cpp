// What the program entry does before any window exists: the command-line
// project, the start-up advice setting and the private scratch folder.
#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "core/ScratchFolder.h"
#include "core/StartupAdvice.h"
#include "core/StartupCommandLine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

}  // namespace

TEST(StartupCommandLine, NoArgumentNamesNoProject)
{
    auto state = std::make_unique<ProjectState>();
    EXPECT_TRUE(takeStartupProject(*state, {}).isEmpty());
    EXPECT_FALSE(state->startupProjectGiven);
    EXPECT_TRUE(state->startupProjectPath.isEmpty());
    EXPECT_FALSE(state->startupProjectZipped);
}

TEST(StartupCommandLine, FirstArgumentIsTheProjectAndItsFirstBytesTellIfZipped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        QByteArray bytes;
        bool zipped;
    } cases[] = {
        {"zipped.dknx", QByteArray("PK\x03\x04rest", 8), true},
        {"exactly-two.dknx", "PK", true},
        {"plain.dknx", "<?xml version=\"1.0\"?><Project/>", false},
        {"lower-case.dknx", "pk\x03\x04", false},
    };
    for (const auto& c : cases) {
        const QString path = writeFile(dir, c.name, c.bytes);
        auto state = std::make_unique<ProjectState>();
        EXPECT_TRUE(takeStartupProject(*state, {path, "ignored", "also ignored"}).isEmpty()) << c.name;
        EXPECT_TRUE(state->startupProjectGiven) << c.name;
        EXPECT_EQ(state->startupProjectPath, path);
        EXPECT_EQ(state->startupProjectZipped, c.zipped) << c.name;
    }
}

// On such a file the program says why it cannot use it and starts without it.
TEST(StartupCommandLine, UnusableProjectIsDroppedWithAReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString empty = writeFile(dir, "empty.dknx", "");
    const QString oneByte = writeFile(dir, "one.dknx", "P");
    const QString missing = dir.filePath("missing.dknx");
    QDir(dir.path()).mkdir("folder.dknx");
    const QString folder = dir.filePath("folder.dknx");

    for (const QString& path : {empty, oneByte, missing, folder}) {
        auto state = std::make_unique<ProjectState>();
        const QString problem = takeStartupProject(*state, {path});
        EXPECT_TRUE(problem.contains(path)) << problem.toStdString();
        EXPECT_FALSE(state->startupProjectGiven) << path.toStdString();
        EXPECT_TRUE(state->startupProjectPath.isEmpty());
        EXPECT_FALSE(state->startupProjectZipped);
        EXPECT_FALSE(inspectStartupProject(path).usable);
    }
}

TEST(StartupAdvice, ReadsTheSettingAndFallsBackToOne)
{
    const struct {
        const char* label;
        const char* contents;  // nullptr: no config.ini at all
        int expected;
    } cases[] = {
        {"no file", nullptr, 1},
        {"no section", "[Other]\nshow_advice_on_startup=0\n", 1},
        {"no key", "[CtrlValues]\nsomething=0\n", 1},
        {"zero", "[CtrlValues]\r\nshow_advice_on_startup=0\r\n", 0},
        {"one", "[CtrlValues]\nshow_advice_on_startup=1\n", 1},
        {"other whole number", "[CtrlValues]\nshow_advice_on_startup=7\n", 7},
        {"not a number", "[CtrlValues]\nshow_advice_on_startup=no\n", 1},
        {"fraction", "[CtrlValues]\nshow_advice_on_startup=0.5\n", 1},
        {"other spelling", "[ctrlvalues]\nShow_Advice_On_Startup=0\n", 0},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        if (c.contents)
            writeFile(dir, "config.ini", c.contents);
        EXPECT_EQ(readShowAdviceOnStartup(dir.path()), c.expected) << c.label;
    }
}

TEST(ScratchFolder, IsOnePrivateFolderOutsideTheApplicationFolder)
{
    const QString path = ScratchFolder::path();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(ScratchFolder::path(), path);
    EXPECT_EQ(ScratchFolder::filePath("proyecto.dknx"), QDir(path).filePath("proyecto.dknx"));
    EXPECT_FALSE(QDir::cleanPath(path).startsWith(QDir::cleanPath(appDir()) + "/"));
    EXPECT_NE(QDir::cleanPath(path), QDir::cleanPath(appDir() + "/temp"));
}
