#pragma once

#include "core/MyScript.h"
#include "scripts/CompileLog.h"
#include "scripts/InstructionImage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class Script;

// A listing's own step in the compile sequence: runs once the source has
// parsed cleanly, before the semantic check writes its lines.
using ParsedHook = std::function<void(const Script& tree)>;

// What one compilation ended with.
enum class CompileOutcome {
    Success,        // `image` holds the script's instructions
    SyntaxError,    // `errors` holds the parser's lines
    SemanticError,  // `errors` holds the semantic check's lines
    OutOfBounds,    // the program needs more than the image's 1024 slots
};

// The result of compiling one script's source text.
struct CompiledScript {
    CompileOutcome outcome = CompileOutcome::SyntaxError;
    QStringList errors;             // diagnostics, "Error line(N): ..." and the like
    std::string intermediateCode;   // once both checks passed
    std::string assemblyText;       // once both checks passed, gotos resolved
    InstructionImage::Bytes image;  // the encoded instructions (all FF until encoded)

    CompiledScript() { image.fill(0xFF); }
    bool succeeded() const { return outcome == CompileOutcome::Success; }
};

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

// The script compiler's entry points: scanner, parser, semantic check,
// intermediate code, code generator and instruction image, run in that order.
// Nothing here shows a window; the compiler's own lines go to the `log` sink.
class ScriptCompiler {
public:
    // Panel file numbers: scripts that run at start-up take 90..99 (90 + how many
    // start-up scripts were written before), the others their list position.
    static constexpr int kFirstStartupNumber = 90;
    static constexpr int kStartupNumbers = 10;
    static constexpr int kOrdinaryNumbers = 90;
    static constexpr int kFileSize = 2 + InstructionImage::kBytes;  // 4098

    // Compiles one source text (converted to windows-1252, '?' for what it cannot
    // hold). The parser writes "Syntax is correct\n" and the semantic check
    // "Semantic is correct" to `log` as they pass.
    static CompiledScript compile(const QString& source, const CompileLog& log = {}, const ParsedHook& parsed = {});

    // The same for source bytes already in windows-1252.
    static CompiledScript compileBytes(std::string source, const CompileLog& log = {},
                                       const ParsedHook& parsed = {});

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
    static ScriptTransferResult compileAll(const std::vector<MyScript>& scripts, const QString& outputFolder,
                                           const CompileLog& log = {}, const ScriptFileWriter& write = {});

    // The 4098 bytes of a compiled script file: the execution address, high
    // byte first, then the 4096-byte instruction image.
    static QByteArray compiledScriptFile(int address, const InstructionImage::Bytes& image);

    // "script_%02u.data".
    static QString fileName(int number);
};
