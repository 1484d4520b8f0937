// The README's run command builds everything the program runs: what the targets
// of scripts/run.sh make holds every helper program of the application folder,
// and with it a Lumiq project's transfer goes through.

#include "DeviceFixture.h"

#include "core/AppPaths.h"
#include "device/panelfiles/SkinProgram.h"
#include "device/panelfiles/TransferPackage.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

using namespace device_test;

namespace {

// The targets named after "--target" in the run script.
QStringList runScriptTargets()
{
    QFile script(QStringLiteral(QIVO_SOURCE_DIR "/scripts/run.sh"));
    if (!script.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(script.readAll());
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("--target +([^\\n]+)")).match(text);
    return match.hasMatch() ? match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
}

// The direct inputs (explicit, implicit and order-only) of each node, as the
// build tool's query lists them; empty with a message when it cannot run.
QSet<QString> queryInputs(const QStringList& nodes, QString* error)
{
    QProcess ninja;
    ninja.start(QStringLiteral(QIVO_MAKE_PROGRAM),
                QStringList{QStringLiteral("-C"), QStringLiteral(QIVO_BINARY_DIR), QStringLiteral("-t"),
                            QStringLiteral("query")} +
                    nodes);
    if (!ninja.waitForFinished(60000) || ninja.exitCode() != 0) {
        *error = QString::fromUtf8(ninja.readAllStandardOutput() + ninja.readAllStandardError());
        return {};
    }
    QSet<QString> inputs;
    bool inInputs = false;
    for (const QByteArray& raw : ninja.readAllStandardOutput().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(QLatin1String("  input:")))
            inInputs = true;
        else if (!line.startsWith(QLatin1String("    ")))
            inInputs = false;
        else if (inInputs)
            inputs.insert(line.trimmed().remove(QRegularExpression(QStringLiteral("^\\|\\|? "))));
    }
    return inputs;
}

// Every build target and program that building `targets` goes through, relative
// to the build folder. Objects, sources and libraries are not followed.
QSet<QString> buildClosure(const QStringList& targets, QString* error)
{
    QSet<QString> seen(targets.begin(), targets.end());
    QStringList next = targets;
    while (!next.isEmpty()) {
        const QSet<QString> inputs = queryInputs(next, error);
        if (!error->isEmpty())
            return {};
        next.clear();
        for (const QString& input : inputs) {
            if (seen.contains(input))
                continue;
            seen.insert(input);
            const bool leaf = input.startsWith(QLatin1Char('/')) || input.contains(QLatin1String("CMakeFiles/")) ||
                              input.contains(QLatin1String("_autogen"));
            if (!leaf)
                next << input;
        }
    }
    return seen;
}

QString inBuildFolder(const QString& path)
{
    return QDir(QStringLiteral(QIVO_BINARY_DIR)).relativeFilePath(path);
}

}  // namespace

class RunCommand : public DeviceProject {};

TEST_F(RunCommand, BuildsEverythingTheProgramRuns)
{
    if (!QFileInfo(QStringLiteral(QIVO_MAKE_PROGRAM)).fileName().startsWith(QStringLiteral("ninja")))
        GTEST_SKIP() << "the build graph is read through Ninja";
    const QStringList targets = runScriptTargets();
    ASSERT_FALSE(targets.isEmpty()) << "scripts/run.sh names no build target";
    QString error;
    const QSet<QString> inputs = buildClosure(targets, &error);
    ASSERT_FALSE(inputs.isEmpty()) << error.toStdString();

    EXPECT_TRUE(inputs.contains(inBuildFolder(QStringLiteral(QIVO_BUILD_APP_DIR "/qivo-knx"))));
    EXPECT_TRUE(inputs.contains(QStringLiteral("qivo_resources")));
    EXPECT_TRUE(inputs.contains(inBuildFolder(SkinProgram::programPath()))) << SkinProgram::programPath().toStdString();
    // Whatever helper program the build leaves in "Ejecutables" comes with the run command too.
    QDirIterator helpers(QStringLiteral(QIVO_BUILD_APP_DIR "/Ejecutables"), QDir::Files | QDir::Executable,
                         QDirIterator::Subdirectories);
    while (helpers.hasNext()) {
        const QString helper = inBuildFolder(helpers.next());
        EXPECT_TRUE(inputs.contains(helper)) << helper.toStdString();
    }

    // With those programs, a Lumiq project's package is built, skin sheets included.
    state.lumiqProject = 1;
    TransferPackageOptions options;
    options.skinTimeoutMs = 30000;
    const TransferPackage package = buildTransferPackage(state, options);
    ASSERT_TRUE(package.ok) << package.errorMessage.toStdString();
    for (const QString& sheet : SkinProgram::sheetNames(3))
        EXPECT_TRUE(package.localPaths().contains(transfer(sheet))) << sheet.toStdString();
}
