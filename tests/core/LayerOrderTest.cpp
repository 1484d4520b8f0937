// Each folder of src/ uses only the folders below it. This reads every
// `#include "..."` of the tree and names the file and the include that climbs.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// The order of the layers, from the bottom. Folders of one rank do not use
// each other either.
const QHash<QString, int>& layerRanks()
{
    static const QHash<QString, int> ranks{
        {"i18n", 0},   {"core", 1},         {"scripts", 2},   {"projectfile", 2}, {"device", 3},
        {"editor", 4}, {"objectconfig", 4}, {"functions", 5}, {"ui", 6},          {"app", 7},
    };
    return ranks;
}

bool isSourceFile(const QString& path)
{
    return path.endsWith(QLatin1String(".h")) || path.endsWith(QLatin1String(".cpp")) ||
           path.endsWith(QLatin1String(".inc"));
}

// Why `include` may not appear in the file at `relativePath` (e.g. "core/Objeto.h"),
// or an empty text when it may.
QString climbOf(const QString& relativePath, const QString& include)
{
    const QString ownFolder = relativePath.section(QLatin1Char('/'), 0, 0);
    const QString usedFolder = include.section(QLatin1Char('/'), 0, 0);
    const auto& ranks = layerRanks();
    if (!include.contains(QLatin1Char('/')) || !ranks.contains(usedFolder))
        return {};  // a file beside it, or a library header
    if (!ranks.contains(ownFolder))
        return QStringLiteral("folder \"%1\" has no place in the layer order").arg(ownFolder);
    if (usedFolder == ownFolder) {
        // Inside the windows the start-up is on top: nothing else uses ui/app.
        const bool startUp = relativePath.startsWith(QLatin1String("ui/app/"));
        if (ownFolder == QLatin1String("ui") && !startUp && include.startsWith(QLatin1String("ui/app/")))
            return QStringLiteral("only the start-up (ui/app) uses ui/app");
        return {};
    }
    if (ranks.value(usedFolder) >= ranks.value(ownFolder))
        return QStringLiteral("%1 is not below %2").arg(usedFolder, ownFolder);
    return {};
}

// Every climbing include under `root`, as "file: #include \"...\" (reason)".
QStringList findClimbs(const QString& root)
{
    static const QRegularExpression includeLine(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    QStringList climbs;
    QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relativePath = QDir(root).relativeFilePath(path);
        if (!isSourceFile(path) || relativePath.contains(QLatin1String("/tools/")))
            continue;  // separate helper programs are not part of the layers
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            climbs << relativePath + QStringLiteral(": cannot be read");
            continue;
        }
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            const QRegularExpressionMatch match = includeLine.match(line);
            if (!match.hasMatch())
                continue;
            const QString reason = climbOf(relativePath, match.captured(1));
            if (!reason.isEmpty())
                climbs << QStringLiteral("%1: #include \"%2\" (%3)").arg(relativePath, match.captured(1), reason);
        }
    }
    climbs.sort();
    return climbs;
}

void writeFile(const QDir& root, const QString& relativePath, const QByteArray& content)
{
    ASSERT_TRUE(root.mkpath(QFileInfo(root.filePath(relativePath)).path()));
    QFile file(root.filePath(relativePath));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(LayerOrder, NoFolderOfTheSourceTreeUsesAFolderAboveIt)
{
    const QString root = QStringLiteral(QIVO_SOURCE_DIR "/src");
    ASSERT_TRUE(QDir(root).exists());
    const QStringList climbs = findClimbs(root);
    EXPECT_TRUE(climbs.isEmpty()) << climbs.join(QLatin1Char('\n')).toStdString();
}

TEST(LayerOrder, TheCheckNamesEveryClimbOfAFixtureTree)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir root(folder.path());
    // Allowed: downwards, within a folder, library headers, files beside.
    writeFile(root, "core/Objeto.h", "#include \"i18n/Translation.h\"\n#include <QString>\n#include \"Local.h\"\n");
    writeFile(root, "editor/Placement.cpp", "#include \"editor/Placement.h\"\n#include \"device/Ftp.h\"\n");
    writeFile(root, "ui/app/StartUp.cpp", "#include \"ui/app/DarkStyle.h\"\n#include \"ui/editor/Main.h\"\n");
    writeFile(root, "app/main.cpp", "#include \"ui/app/StartUp.h\"\n");
    // Climbs.
    writeFile(root, "i18n/Translation.cpp", "#include \"projectfile/ProjectFile.h\"\n");
    writeFile(root, "core/Bad.cpp", "  #  include \"editor/PlanRenderer.h\"\n");
    writeFile(root, "scripts/Compiler.cpp", "#include \"projectfile/ProjectXml.h\"\n");
    writeFile(root, "objectconfig/Panel.cpp", "#include \"editor/PlanRenderer.h\"\n");
    writeFile(root, "ui/editor/MainWindow.cpp", "#include \"ui/app/Windows.h\"\n");
    writeFile(root, "newarea/Thing.cpp", "#include \"core/Objeto.h\"\n");

    const QStringList expected{
        "core/Bad.cpp: #include \"editor/PlanRenderer.h\" (editor is not below core)",
        "i18n/Translation.cpp: #include \"projectfile/ProjectFile.h\" (projectfile is not below i18n)",
        "newarea/Thing.cpp: #include \"core/Objeto.h\" (folder \"newarea\" has no place in the layer order)",
        "objectconfig/Panel.cpp: #include \"editor/PlanRenderer.h\" (editor is not below objectconfig)",
        "scripts/Compiler.cpp: #include \"projectfile/ProjectXml.h\" (projectfile is not below scripts)",
        "ui/editor/MainWindow.cpp: #include \"ui/app/Windows.h\" (only the start-up (ui/app) uses ui/app)",
    };
    EXPECT_EQ(findClimbs(root.path()), expected);
}

}  // namespace
