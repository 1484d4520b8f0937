/*
 * Compiles through CompilerPipeline on windows-1252 bytes, then turns its log lines and
 * diagnostics into QStrings and moves the generated texts and image into a CompiledScript.
 */
#include "scripts/ScriptCompiler.h"

#include "core/Windows1252.h"

#include <utility>

CompiledScript ScriptCompiler::compile(const QString& source, const CompileLog& log, const ParsedHook& parsed)
{
    return compileBytes(Windows1252::encode(source).toStdString(), log, parsed);
}

CompiledScript ScriptCompiler::compileBytes(std::string source, const CompileLog& log, const ParsedHook& parsed)
{
    TextSink lines;
    // Without a log the sink stays empty; otherwise each entry is decoded as UTF-8, and holding
    // `log` by reference is sound because the pipeline finishes inside this call.
    if (log)
        lines = [&log](std::string_view entry) {
            log(QString::fromUtf8(entry.data(), qsizetype(entry.size())));
        };
    PipelineResult compiled = CompilerPipeline::run(std::move(source), lines, parsed);
    CompiledScript result;
    result.outcome = compiled.outcome;
    result.errors.reserve(qsizetype(compiled.errors.size()));
    for (const std::string& error : compiled.errors)
        result.errors.append(QString::fromUtf8(error.data(), qsizetype(error.size())));
    result.intermediateCode = std::move(compiled.intermediateCode);
    result.assemblyText = std::move(compiled.assemblyText);
    result.image = compiled.image;
    return result;
}
