// Feeds arbitrary text to the script compiler; it must never crash, hang or
// read or write out of bounds, whatever the source holds.
#include "scripts/ScriptCompiler.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string source(reinterpret_cast<const char*>(data), size);
    const CompiledScript bytes = ScriptCompiler::compileBytes(source, [](const QString&) {});

    // The same input read as UTF-8 Unicode text, through the code-page conversion.
    const CompiledScript text = ScriptCompiler::compile(QString::fromUtf8(source.data(), static_cast<qsizetype>(size)));

    // A failure always says why.
    const auto explained = [](const CompiledScript& compiled) {
        const bool failed = compiled.outcome == CompileOutcome::SyntaxError ||
                            compiled.outcome == CompileOutcome::SemanticError;
        return !failed || !compiled.errors.isEmpty();
    };
    if (!explained(bytes) || !explained(text))
        __builtin_trap();
    return 0;
}
