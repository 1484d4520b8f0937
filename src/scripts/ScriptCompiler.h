#pragma once

#include "scripts/CompileLog.h"
#include "scripts/CompilerPipeline.h"
#include "scripts/InstructionImage.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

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

// The script compiler's entry points for the program: CompilerPipeline's
// scanner, parser, semantic check, intermediate code, code generator and
// instruction image, with its lines and diagnostics as Qt texts. Nothing here
// shows a window; the compiler's own lines go to the `log` sink.
class ScriptCompiler {
public:
    // Compiles one source text (converted to windows-1252, '?' for what it cannot
    // hold). The parser writes "Syntax is correct\n" and the semantic check
    // "Semantic is correct" to `log` as they pass.
    static CompiledScript compile(const QString& source, const CompileLog& log = {}, const ParsedHook& parsed = {});

    // The same for source bytes already in windows-1252.
    static CompiledScript compileBytes(std::string source, const CompileLog& log = {},
                                       const ParsedHook& parsed = {});
};
