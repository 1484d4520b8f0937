#include "scripts/CompilerPipeline.h"

#include "scripts/CodeGenerator.h"
#include "scripts/LargeTextMemory.h"
#include "scripts/SemanticCheck.h"
#include "scripts/SyntaxAnalysis.h"

#include <algorithm>
#include <utility>

namespace {

// The back half of a compile: from the checked intermediate code to the image.
void assembleResult(IntermediateCode& intermediate, CodeGenerator& generator, PipelineResult& result)
{
    generator.finish();
    // The generator has read the intermediate code: its text can move into the result.
    result.intermediateCode = std::move(intermediate.text);
    if (generator.temporariesExhausted) {
        // The semantic check counts temporaries first; this only guards the image.
        result.assemblyText = std::move(generator.assemblyText);
        result.outcome = CompileOutcome::SemanticError;
        result.errors.push_back("semantic: expression too complex (no temporary variable left)");
        return;
    }
    result.image = generator.encode();
    result.assemblyText = std::move(generator.assemblyText);
    result.outcome = generator.outOfBounds ? CompileOutcome::OutOfBounds : CompileOutcome::Success;
}

// A compile with nobody to see the tree: each statement's operands are
// checked, and its intermediate code and assembly written, as soon as it has
// parsed, and its nodes freed at once. The work and the lines are those of the
// whole-tree sequence, in the same order: the operand lines count only once
// the names over the whole script have passed, and the code only once both
// have. Memory stays near the size of the source and its outputs, instead of
// holding the tree and every intermediate item of a large script.
PipelineResult compileStatementAtATime(std::string source, const TextSink& log, bool keepTexts)
{
    PipelineResult result;
    const std::size_t sourceBytes = source.size();
    SyntaxAnalysis analysis(std::move(source), log);
    IntermediateCode intermediate;
    // The intermediate text is a little longer than the source: reserving
    // spares most regrowth copies.
    if (keepTexts) {
        intermediate.text.reserve(sourceBytes * 3 / 2);
        adviseLargePages(intermediate.text);
    }
    CodeGenerator generator(intermediate);
    // The assembly is up to about six times as long as the source (a long sum
    // of constants); a reserve touches no memory until the text reaches it, so
    // one that large spares every regrowth copy. Capped for sources far
    // beyond any script.
    constexpr std::size_t kLargestSizedSource = std::size_t{64} << 20;
    generator.reserve(std::min(sourceBytes, kLargestSizedSource) * 6 + 4096);
    generator.keepAssemblyText = keepTexts;
    std::vector<std::string> operandErrors;
    bool operandsOk = true;
    analysis.statementParsed = [&](const Statement& statement) {
        operandsOk = SemanticCheck::checkOperands(statement, operandErrors) && operandsOk;
        if (!operandsOk)
            return;  // no code will be kept: stop generating it
        statement.generate(intermediate);
        generator.assembleItems(0);
        intermediate.items.clear();
        if (!keepTexts)
            intermediate.text.clear();  // the next statement's text takes its place, in cache
    };
    const std::unique_ptr<Script> tree = analysis.parse();
    if (!analysis.ok || !tree) {
        result.outcome = CompileOutcome::SyntaxError;
        result.errors = std::move(analysis.errors);
        return result;
    }
    std::vector<std::string> nameErrors;
    if (!SemanticCheck::checkNames(analysis, nameErrors)) {
        result.outcome = CompileOutcome::SemanticError;
        result.errors = std::move(nameErrors);
        return result;
    }
    if (!operandsOk) {
        result.outcome = CompileOutcome::SemanticError;
        result.errors = std::move(operandErrors);
        return result;
    }
    if (log)
        log("Semantic is correct");
    assembleResult(intermediate, generator, result);
    if (!keepTexts)
        result.intermediateCode.clear();  // the last statement's alone
    return result;
}

}  // namespace

PipelineResult CompilerPipeline::run(std::string source, const TextSink& log, const ParsedHook& parsed)
{
    if (!parsed)
        return compileStatementAtATime(std::move(source), log, true);
    PipelineResult result;
    SyntaxAnalysis analysis(std::move(source), log);
    const std::unique_ptr<Script> tree = analysis.parse();
    if (!analysis.ok || !tree) {
        result.outcome = CompileOutcome::SyntaxError;
        result.errors = std::move(analysis.errors);
        return result;
    }
    parsed(*tree);
    analysis.checkSemantics(*tree);
    if (!analysis.ok) {
        result.outcome = CompileOutcome::SemanticError;
        result.errors = std::move(analysis.errors);
        return result;
    }

    IntermediateCode intermediate;
    tree->generate(intermediate);
    CodeGenerator generator(intermediate);
    generator.reserve(intermediate.items.size() * 16);
    generator.assembleItems(0);
    assembleResult(intermediate, generator, result);
    return result;
}

PipelineResult CompilerPipeline::runForImage(std::string source)
{
    return compileStatementAtATime(std::move(source), {}, false);
}
