// The dump's compilations write their lines into the program's compile log.
#include "device/panelfiles/ScriptTransfer.h"

#include "core/ProjectState.h"
#include "scripts/CompileLogBook.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(ScriptTransferLog, CompilerLinesReachTheCompileLog)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ProjectState state;
    state.Scripts = {ProjectScript{0, 0, "Luces", "enciende o1;"}, ProjectScript{0, 1, "Riego", "enciende o1"}};
    CompileLogBook log;
    log.append(QStringLiteral("earlier line"));
    QStringList paths;
    QStringList warnings;
    ASSERT_TRUE(ScriptTransfer::buildScriptTransferFiles(state, folder.path(), paths, nullptr, &warnings, log.sink()));
    EXPECT_EQ(paths.size(), 1);
    // Nothing is emptied; the good script passes both checks, the other fails the first.
    EXPECT_EQ(log.entries(), (QStringList{"earlier line", "Syntax is correct\n", "Semantic is correct"}));
}

}  // namespace
