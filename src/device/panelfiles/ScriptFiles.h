#pragma once

#include "core/ProjectScript.h"
#include "scripts/CompileLog.h"
#include "scripts/InstructionImage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// What compiling every script of a project for the panel did.
struct ScriptTransferResult {
    QStringList writtenFiles;        // full paths of the files written, in list order: upload these
    QStringList failedScripts;       // names of scripts with syntax or semantic errors
    QStringList outOfBoundsScripts;  // names of scripts too large for the image
    QStringList unnumberedScripts;   // names left out because the panel's file numbers ran out
    QStringList messages;            // the texts to show the user, one message box each, in order
};

// Writes one compiled script file whole; false with the reason otherwise.
using ScriptFileWriter = std::function<bool(const QString& path, const QByteArray& bytes, QString* reason)>;

// The panel's compiled script files: their numbers, their bytes, and the
// compile of every script of a project into them.
class ScriptFiles {
public:
    // Panel file numbers: scripts that run at start-up take 90..99 (90 + how many
    // start-up scripts were written before), the others their list position.
    static constexpr int kFirstStartupNumber = 90;
    static constexpr int kStartupNumbers = 10;
    static constexpr int kOrdinaryNumbers = 90;

    // Compiles every script for a dump to the panel and writes one
    // "script_NN.data" file into `outputFolder` (which must exist) per script
    // that compiled cleanly. Scripts with errors are named in one message under
    // the translated heading "Los siguientes scripts contienen errores y no
    // serán transferidos:\n"; a script too large gets "Script <name> out of
    // bounds"; no two scripts share a file number, and scripts beyond the
    // panel's 90 ordinary and 10 start-up numbers are named in a message of
    // their own. Earlier files in the folder are left alone. Each file is
    // written by `write`; without one it is replaced whole and flushed to the
    // disk before the next (a caller writing a batch passes its own writer and
    // flushes the batch once).
    static ScriptTransferResult compileAll(const std::vector<ProjectScript>& scripts, const QString& outputFolder,
                                           const CompileLog& log = {}, const ScriptFileWriter& write = {});

    // The 4098 bytes of a compiled script file (CompiledScriptFile).
    static QByteArray compiledScriptFile(int address, const InstructionImage::Bytes& image);

    // "script_%02u.data".
    static QString fileName(int number);
};
