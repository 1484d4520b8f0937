#include "scripts/ScriptCompiler.h"

#include "core/Windows1252.h"
#include "i18n/Translation.h"
#include "scripts/CodeGenerator.h"
#include "scripts/SemanticCheck.h"
#include "scripts/SyntaxAnalysis.h"

#include <QDir>
#include <QSaveFile>
#include <deque>

namespace {

// File numbers for ordinary scripts: their list position, while that stays below
// the start-up numbers; scripts further down take, in list order, the numbers
// left free by start-up scripts standing in the first 90 positions. -1: none left.
std::vector<int> ordinaryNumbers(const std::vector<MyScript>& scripts)
{
    std::deque<int> free;
    for (std::size_t i = 0; i < scripts.size() && i < ScriptCompiler::kOrdinaryNumbers; ++i) {
        if (scripts[i].Start != 0)
            free.push_back(static_cast<int>(i));
    }
    std::vector<int> numbers(scripts.size(), -1);
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        if (scripts[i].Start != 0)
            continue;
        if (i < static_cast<std::size_t>(ScriptCompiler::kOrdinaryNumbers)) {
            numbers[i] = static_cast<int>(i);
        } else if (!free.empty()) {
            numbers[i] = free.front();
            free.pop_front();
        }
    }
    return numbers;
}

QString nameList(const QStringList& names)
{
    QString list;
    for (const QString& name : names)
        list += QStringLiteral("\n- ") + name;
    return list;
}

}  // namespace

CompiledScript ScriptCompiler::compile(const QString& source, const CompileLog& log, const ParsedHook& parsed)
{
    return compileBytes(Windows1252::encode(source).toStdString(), log, parsed);
}

namespace {

// The back half of a compile: from the checked intermediate code to the image.
void assembleResult(IntermediateCode& intermediate, CodeGenerator& generator, CompiledScript& result)
{
    generator.finish();
    // The generator has read the intermediate code: its text can move into the result.
    result.intermediateCode = std::move(intermediate.text);
    if (generator.temporariesExhausted) {
        // The semantic check counts temporaries first; this only guards the image.
        result.assemblyText = std::move(generator.assemblyText);
        result.outcome = CompileOutcome::SemanticError;
        result.errors.append(QStringLiteral("semantic: expression too complex (no temporary variable left)"));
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
CompiledScript compileStatementAtATime(std::string source, const CompileLog& log)
{
    CompiledScript result;
    const std::size_t sourceBytes = source.size();
    SyntaxAnalysis analysis(std::move(source), log);
    IntermediateCode intermediate;
    // The intermediate text is a little longer than the source, the assembly
    // about half as long again: reserving spares most regrowth copies.
    intermediate.text.reserve(sourceBytes * 3 / 2);
    CodeGenerator generator(intermediate);
    generator.reserve(sourceBytes * 2);
    QStringList operandErrors;
    bool operandsOk = true;
    analysis.statementParsed = [&](const Sentencia& statement) {
        operandsOk = SemanticCheck::checkOperands(statement, operandErrors) && operandsOk;
        if (!operandsOk)
            return;  // no code will be kept: stop generating it
        statement.generate(intermediate);
        generator.assembleItems(0);
        intermediate.items.clear();
    };
    const std::unique_ptr<Script> tree = analysis.parse();
    if (!analysis.ok || !tree) {
        result.outcome = CompileOutcome::SyntaxError;
        result.errors = analysis.errors;
        return result;
    }
    QStringList nameErrors;
    if (!SemanticCheck::checkNames(analysis, nameErrors)) {
        result.outcome = CompileOutcome::SemanticError;
        result.errors = nameErrors;
        return result;
    }
    if (!operandsOk) {
        result.outcome = CompileOutcome::SemanticError;
        result.errors = operandErrors;
        return result;
    }
    if (log)
        log(QStringLiteral("Semantic is correct"));
    assembleResult(intermediate, generator, result);
    return result;
}

}  // namespace

CompiledScript ScriptCompiler::compileBytes(std::string source, const CompileLog& log, const ParsedHook& parsed)
{
    if (!parsed)
        return compileStatementAtATime(std::move(source), log);
    CompiledScript result;
    SyntaxAnalysis analysis(std::move(source), log);
    const std::unique_ptr<Script> tree = analysis.parse();
    if (!analysis.ok || !tree) {
        result.outcome = CompileOutcome::SyntaxError;
        result.errors = analysis.errors;
        return result;
    }
    if (parsed)
        parsed(*tree);
    analysis.checkSemantics(*tree);
    if (!analysis.ok) {
        result.outcome = CompileOutcome::SemanticError;
        result.errors = analysis.errors;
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

QByteArray ScriptCompiler::compiledScriptFile(int address, const InstructionImage::Bytes& image)
{
    QByteArray bytes;
    bytes.reserve(kFileSize);
    bytes.append(static_cast<char>((address >> 8) & 0xFF));
    bytes.append(static_cast<char>(address & 0xFF));
    bytes.append(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    return bytes;
}

QString ScriptCompiler::fileName(int number)
{
    return QStringLiteral("script_%1.data").arg(number, 2, 10, QLatin1Char('0'));
}

namespace {

// One file replaced whole and on the disk before the call returns.
bool writeSynced(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *reason = file.errorString();
    return false;
}

}  // namespace

ScriptTransferResult ScriptCompiler::compileAll(const std::vector<MyScript>& scripts, const QString& outputFolder,
                                                const CompileLog& log, const ScriptFileWriter& write)
{
    const ScriptFileWriter& writeFile = write ? write : ScriptFileWriter(writeSynced);
    ScriptTransferResult result;
    const std::vector<int> ordinary = ordinaryNumbers(scripts);
    int startupWritten = 0;
    const QDir folder(outputFolder);

    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const MyScript& script = scripts[i];
        const CompiledScript compiled = compile(script.Code, log);
        switch (compiled.outcome) {
        case CompileOutcome::SyntaxError:
        case CompileOutcome::SemanticError:
            result.failedScripts.append(script.Name);
            continue;
        case CompileOutcome::OutOfBounds:
            result.outOfBoundsScripts.append(script.Name);
            result.messages.append(QStringLiteral("Script ") + script.Name + QStringLiteral(" out of bounds"));
            continue;
        case CompileOutcome::Success:
            break;
        }

        int number = -1;
        if (script.Start != 0) {
            if (startupWritten < kStartupNumbers)
                number = kFirstStartupNumber + startupWritten++;
        } else {
            number = ordinary[i];
        }
        if (number < 0) {
            result.unnumberedScripts.append(script.Name);
            continue;
        }

        const QString path = folder.filePath(fileName(number));
        QString reason;
        if (!writeFile(path, compiledScriptFile(script.Address, compiled.image), &reason)) {
            result.messages.append(translate(QStringLiteral("No se ha podido escribir el script %1 en %2: %3"))
                                       .arg(script.Name, QDir::toNativeSeparators(path), reason));
            continue;
        }
        result.writtenFiles.append(path);
    }

    if (!result.failedScripts.isEmpty())
        result.messages.append(translate(QStringLiteral("Los siguientes scripts contienen errores y no serán transferidos:\n")) +
                               nameList(result.failedScripts));
    if (!result.unnumberedScripts.isEmpty())
        result.messages.append(
            translate(
                QStringLiteral("Demasiados scripts para el panel: admite como máximo %1 scripts que no se "
                               "ejecutan al arrancar y %2 que sí. Estos scripts no se han transferido:"))
                .arg(kOrdinaryNumbers)
                .arg(kStartupNumbers) +
            nameList(result.unnumberedScripts));
    return result;
}
