#pragma once

#include "scripts/InstructionImage.h"
#include "scripts/TextSink.h"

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

// What the pipeline gives back: the outcome, the diagnostics as UTF-8 lines
// and, once both checks passed, the texts and the image.
struct PipelineResult {
    CompileOutcome outcome = CompileOutcome::SyntaxError;
    std::vector<std::string> errors;  // "Error line(N): ..." and the like
    std::string intermediateCode;
    std::string assemblyText;
    InstructionImage::Bytes image;  // all FF until encoded

    PipelineResult() { image.fill(0xFF); }
};

// The compiler itself: scanner, parser, semantic check, intermediate code,
// code generator and instruction image, in that order, on windows-1252 source
// bytes. It needs the standard library alone, so that a command-line compiler
// built on it starts as fast as any; ScriptCompiler gives the program its
// results as Qt texts.
class CompilerPipeline {
public:
    // The parser writes "Syntax is correct\n" and the semantic check "Semantic
    // is correct" to `log` as they pass; `parsed` sees the whole tree between them.
    static PipelineResult run(std::string source, const TextSink& log = {}, const ParsedHook& parsed = {});

    // The same compile for a caller that wants the outcome, the diagnostics
    // and the image alone (the command-line compiler): the intermediate code
    // and the text assembly are not kept (both texts of the result are
    // empty), so each statement's intermediate text is dropped once
    // assembled and the assembly is not copied out.
    static PipelineResult runForImage(std::string source);
};
