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

// The window folders inside ui have an order of their own, from the bottom: the
// shared widgets and look, the windows of each area (which do not use each
// other), the main window, the start-up with the window registry.
const QHash<QString, int>& windowFolderRanks()
{
    static const QHash<QString, int> ranks{
        {"ui/common", 0},  {"ui/device", 1}, {"ui/functions", 1}, {"ui/objectconfig", 1},
        {"ui/scripts", 1}, {"ui/editor", 2}, {"ui/app", 3},
    };
    return ranks;
}

// The device layer's subjects have an order of their own, from the bottom: the
// shared pieces at its top, the FTP and HTTP transport, the panel files and the
// remote desktop (which do not use each other), the updates.
const QHash<QString, int>& deviceFolderRanks()
{
    static const QHash<QString, int> ranks{
        {"device", 0},         {"device/transport", 1}, {"device/panelfiles", 2}, {"device/remotedesktop", 2},
        {"device/updates", 3},
    };
    return ranks;
}

// The order inside a layer that has folders of its own, or null.
const QHash<QString, int>* nestedRanks(const QString& layer)
{
    if (layer == QLatin1String("ui"))
        return &windowFolderRanks();
    if (layer == QLatin1String("device"))
        return &deviceFolderRanks();
    return nullptr;
}

bool isSourceFile(const QString& path)
{
    return path.endsWith(QLatin1String(".h")) || path.endsWith(QLatin1String(".cpp")) ||
           path.endsWith(QLatin1String(".inc"));
}

// Why a file of folder `ownFolder` may not use folder `usedFolder` in the order
// `ranks`, or an empty text when it may.
QString climbAmong(const QHash<QString, int>& ranks, const QString& ownFolder, const QString& usedFolder)
{
    if (!ranks.contains(usedFolder))
        return {};  // a library header
    if (!ranks.contains(ownFolder))
        return QStringLiteral("folder \"%1\" has no place in the layer order").arg(ownFolder);
    if (usedFolder == ownFolder || ranks.value(usedFolder) < ranks.value(ownFolder))
        return {};
    return QStringLiteral("%1 is not below %2").arg(usedFolder, ownFolder);
}

// The first `depth` folders of the file at `path` ("ui/editor/MainWindow.h", 2:
// "ui/editor"; "device/BackgroundTask.h", 2: "device").
QString foldersOf(const QString& path, int depth)
{
    const QStringList folders = path.section(QLatin1Char('/'), 0, -2).split(QLatin1Char('/'));
    return folders.mid(0, depth).join(QLatin1Char('/'));
}

// Why `include` may not appear in the file at `relativePath` (e.g. "core/Objeto.h"),
// or an empty text when it may.
QString climbOf(const QString& relativePath, const QString& include)
{
    if (!include.contains(QLatin1Char('/')))
        return {};  // a file beside it, or a library header
    const QString layer = foldersOf(relativePath, 1);
    const QHash<QString, int>* nested = nestedRanks(layer);
    if (nested && foldersOf(include, 1) == layer)
        return climbAmong(*nested, foldersOf(relativePath, 2), foldersOf(include, 2));
    return climbAmong(layerRanks(), layer, foldersOf(include, 1));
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
    writeFile(root, "ui/functions/AlarmasWindow.cpp", "#include \"ui/common/GroupAddressField.h\"\n");
    writeFile(root, "ui/editor/MainWindowCommands.cpp",
              "#include \"ui/editor/Windows.h\"\n#include \"ui/functions/ListWindow.h\"\n"
              "#include \"ui/device/TransferWindow.h\"\n#include \"ui/common/DarkStyle.h\"\n");
    writeFile(root, "device/updates/FirmwareUpdate.cpp",
              "#include \"device/panelfiles/PanelFileWriter.h\"\n#include \"device/transport/FtpClient.h\"\n"
              "#include \"device/BackgroundTask.h\"\n#include \"device/updates/Signature.h\"\n");
    writeFile(root, "device/remotedesktop/FrameDecodeTask.h", "#include \"device/BackgroundTask.h\"\n");
    writeFile(root, "device/panelfiles/UploadPlan.h", "#include \"device/transport/UploadRequest.h\"\n");
    writeFile(root, "ui/device/UpdateWindow.cpp", "#include \"device/updates/UpdateFinderModel.h\"\n");
    // Climbs.
    writeFile(root, "i18n/Translation.cpp", "#include \"projectfile/ProjectFile.h\"\n");
    writeFile(root, "core/Bad.cpp", "  #  include \"editor/PlanRenderer.h\"\n");
    writeFile(root, "scripts/Compiler.cpp", "#include \"projectfile/ProjectXml.h\"\n");
    writeFile(root, "objectconfig/Panel.cpp", "#include \"editor/PlanRenderer.h\"\n");
    writeFile(root, "ui/editor/MainWindow.cpp", "#include \"ui/app/Windows.h\"\n");
    writeFile(root, "newarea/Thing.cpp", "#include \"core/Objeto.h\"\n");
    writeFile(root, "ui/common/Windows.cpp", "#include \"ui/editor/MainWindow.h\"\n");
    writeFile(root, "ui/objectconfig/Opener.cpp", "#include \"ui/functions/ListWindow.h\"\n");
    writeFile(root, "ui/scripts/Macros.cpp", "#include \"ui/device/Transfer.h\"\n");
    writeFile(root, "ui/device/UpdateCheck.cpp", "#include \"ui/app/StartUp.h\"\n");
    writeFile(root, "ui/newer/A.cpp", "#include \"ui/common/Look.h\"\n");
    writeFile(root, "device/BackgroundTask.cpp", "#include \"device/transport/FtpClient.h\"\n");
    writeFile(root, "device/transport/FtpClient.cpp", "#include \"device/panelfiles/PanelTextFile.h\"\n");
    writeFile(root, "device/panelfiles/Swipes.cpp", "#include \"device/remotedesktop/TouchCommand.h\"\n");
    writeFile(root, "device/remotedesktop/Client.cpp", "#include \"device/updates/StatusLine.h\"\n");
    writeFile(root, "device/newer/A.cpp", "#include \"device/transport/FtpClient.h\"\n");
    writeFile(root, "core/Late.cpp", "#include \"device/transport/CurlTransfer.h\"\n");

    const QStringList expected{
        "core/Bad.cpp: #include \"editor/PlanRenderer.h\" (editor is not below core)",
        "core/Late.cpp: #include \"device/transport/CurlTransfer.h\" (device is not below core)",
        "device/BackgroundTask.cpp: #include \"device/transport/FtpClient.h\" (device/transport is not below device)",
        "device/newer/A.cpp: #include \"device/transport/FtpClient.h\" (folder \"device/newer\" has no place in the "
        "layer order)",
        "device/panelfiles/Swipes.cpp: #include \"device/remotedesktop/TouchCommand.h\" (device/remotedesktop is "
        "not below device/panelfiles)",
        "device/remotedesktop/Client.cpp: #include \"device/updates/StatusLine.h\" (device/updates is not below "
        "device/remotedesktop)",
        "device/transport/FtpClient.cpp: #include \"device/panelfiles/PanelTextFile.h\" (device/panelfiles is not "
        "below device/transport)",
        "i18n/Translation.cpp: #include \"projectfile/ProjectFile.h\" (projectfile is not below i18n)",
        "newarea/Thing.cpp: #include \"core/Objeto.h\" (folder \"newarea\" has no place in the layer order)",
        "objectconfig/Panel.cpp: #include \"editor/PlanRenderer.h\" (editor is not below objectconfig)",
        "scripts/Compiler.cpp: #include \"projectfile/ProjectXml.h\" (projectfile is not below scripts)",
        "ui/common/Windows.cpp: #include \"ui/editor/MainWindow.h\" (ui/editor is not below ui/common)",
        "ui/device/UpdateCheck.cpp: #include \"ui/app/StartUp.h\" (ui/app is not below ui/device)",
        "ui/editor/MainWindow.cpp: #include \"ui/app/Windows.h\" (ui/app is not below ui/editor)",
        "ui/newer/A.cpp: #include \"ui/common/Look.h\" (folder \"ui/newer\" has no place in the layer order)",
        "ui/objectconfig/Opener.cpp: #include \"ui/functions/ListWindow.h\" (ui/functions is not below "
        "ui/objectconfig)",
        "ui/scripts/Macros.cpp: #include \"ui/device/Transfer.h\" (ui/device is not below ui/scripts)",
    };
    EXPECT_EQ(findClimbs(root.path()), expected);
}

}  // namespace
