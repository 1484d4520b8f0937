// The compiled scripts of a transfer: written whole into the transfer folder,
// replacing earlier files, with the failure of one file reported by name.
#include "device/panelfiles/ScriptTransfer.h"

#include "core/ProjectState.h"
#include "device/panelfiles/ScriptFiles.h"
#include "scripts/ScriptCompiler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each compiled script must replace an earlier file of the same name completely and leave no extra
// files beside it; the expected bytes are rebuilt from the same compiler and file builder, so the
// check is on what gets written, not on a fixed byte layout.
TEST(ScriptTransferFiles, ReplaceEarlierFilesWholeAndLeaveNoSideFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString earlier = QDir(folder.path()).filePath("script_00.data");
    {
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // This earlier file is longer than the new output, so a write that did not truncate would
        // leave its tail behind and fail the content check below.
        file.write("an older, longer file from the previous transfer");
    }
    ProjectState state;
    state.Scripts = {ProjectScript{0x1234, 0, "Luces", "enciende o1;"}, ProjectScript{0x0100, 1, "Arranque", "apaga o2;"}};
    QStringList paths;
    QString error;
    ASSERT_TRUE(ScriptTransfer::buildScriptTransferFiles(state, folder.path(), paths, &error, nullptr)) << error.toStdString();

    // Paths come back in script order: the script with second field 0 maps to script_00.data,
    // which reuses the earlier file's path, and the one with 1 maps to script_90.data.
    ASSERT_EQ(paths, (QStringList{earlier, QDir(folder.path()).filePath("script_90.data")}));
    for (std::size_t i = 0; i < state.Scripts.size(); ++i) {
        const ProjectScript& script = state.Scripts[i];
        const CompiledScript compiled = ScriptCompiler::compile(script.Code);
        EXPECT_EQ(contents(paths[qsizetype(i)]), ScriptFiles::compiledScriptFile(script.Address, compiled.image));
    }
    // Only the two script files may remain; a leftover temporary or backup file would add a name
    // here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"script_00.data", "script_90.data"}));
}

TEST(ScriptTransferFiles, AnUnwritableFileFailsTheTransferByName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A folder where the compiled file should go: the file cannot take its name.
    ASSERT_TRUE(QDir(folder.path()).mkdir("script_00.data"));
    ProjectState state;
    state.Scripts = {ProjectScript{0, 0, "Luces", "enciende o1;"}};
    QStringList paths;
    QString error;
    // On failure the returned paths stay empty and the error names both the script and the file
    // that could not be written.
    EXPECT_FALSE(ScriptTransfer::buildScriptTransferFiles(state, folder.path(), paths, &error, nullptr));
    EXPECT_TRUE(paths.isEmpty());
    EXPECT_TRUE(error.contains("Luces")) << error.toStdString();
    EXPECT_TRUE(error.contains("script_00.data")) << error.toStdString();
    // A filter of QDir::Files skips the folder that blocks the name, so this proves no partial
    // file was left under some other name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

}  // namespace
