#include "scripts/ScriptListing.h"

#include "core/Windows1252.h"
#include "scripts/LexicalAnalysis.h"
#include "scripts/ListingSink.h"
#include "scripts/Script.h"
#include "scripts/ScriptCompiler.h"
#include "scripts/TokenCode.h"

#include <QLocale>

namespace {

const QString kSyntaxHeader = QStringLiteral("========== Testing syntax analyzer ==========");
const QString kSemanticHeader = QStringLiteral("========== Testing semantic analyzer ==========");
// The failure lines end with a backspace, as the panel's tools have always written them.
const QString kIncorrectSyntax = QStringLiteral("Incorrect syntax\b");
const QString kIncorrectSemantic = QStringLiteral("Incorrect semantic\b");
const QString kAsterisks = QString(52, QLatin1Char('*'));
// The dump covers the first 256 instructions, not the whole image.
constexpr int kDumpBytes = 1024;

// A sink that appends every entry of the compiler to `entries`.
CompileLog collectInto(QStringList& entries)
{
    return [&entries](const QString& entry) { entries.append(entry); };
}

// The tree listing into `log`, its values with this machine's decimal separator.
ListingSink listingSink(const CompileLog& log)
{
    ListingSink sink;
    sink.write = [&log](std::string_view entry) {
        log(QString::fromUtf8(entry.data(), qsizetype(entry.size())));
    };
    sink.decimalPoint = QLocale::system().decimalPoint().toStdString();
    return sink;
}

// The failure header and the analysis' own lines.
void appendFailure(QStringList& entries, const CompiledScript& compiled)
{
    entries.append(compiled.outcome == CompileOutcome::SyntaxError ? kIncorrectSyntax : kIncorrectSemantic);
    entries.append(compiled.errors);
}

bool failedChecks(const CompiledScript& compiled)
{
    return compiled.outcome == CompileOutcome::SyntaxError || compiled.outcome == CompileOutcome::SemanticError;
}

// One line per instruction, "%03u  " per byte, until the first unused one
// (whose line stays empty).
void appendByteDump(QStringList& entries, const InstructionImage::Bytes& image)
{
    for (int position = 0; position < kDumpBytes; ++position) {
        if (position % 4 == 0) {
            entries.append(QString());
            if (image[std::size_t(position)] == 0xFF)
                return;
        }
        entries.last() += QStringLiteral("%1  ").arg(image[std::size_t(position)], 3, 10, QLatin1Char('0'));
    }
}

}  // namespace

QStringList ScriptListing::lexicalListing(const QString& code)
{
    QStringList entries{QStringLiteral("========== Testing lexical analyzer ==========")};
    LexicalAnalysis lexer(Windows1252::encode(code).toStdString());
    int token = 0;
    do {
        token = lexer.nextToken();
        entries.append(QStringLiteral("lexeme: \"") + Windows1252::decode(lexer.lexeme) +
                       QStringLiteral("\"   token: ") + QLatin1StringView(tokenName(token)));
    } while (token != STOP && token != LEX_ERROR && token != 0);
    return entries;
}

QStringList ScriptListing::saveAndCompile(const QString& code)
{
    QStringList entries = lexicalListing(code);
    entries.append(kSyntaxHeader);
    const CompiledScript compiled = ScriptCompiler::compile(
        code, collectInto(entries), [&entries](const Script&) { entries.append(kSemanticHeader); });
    if (failedChecks(compiled)) {
        appendFailure(entries, compiled);
        return entries;
    }
    if (compiled.outcome == CompileOutcome::OutOfBounds)
        entries << QString() << QStringLiteral("ERROR!!! Script size out of bounds") << QString();
    else
        entries << QString() << QStringLiteral("SUCCESS");
    return entries;
}

QStringList ScriptListing::debugListing(const QString& code, int address)
{
    QStringList entries = lexicalListing(code);
    entries.append(kSyntaxHeader);
    const CompileLog log = collectInto(entries);
    const CompiledScript compiled = ScriptCompiler::compile(code, log, [&entries, &log](const Script& tree) {
        entries.append(QStringLiteral("========== Printing tree =========="));
        tree.print(listingSink(log));
        entries.append(kSemanticHeader);
    });
    if (failedChecks(compiled)) {
        appendFailure(entries, compiled);
        return entries;
    }
    // Code generation writes nothing to the log, so its texts are listed from the result.
    entries << QStringLiteral("========== Generating code ==========")
            << Windows1252::decode(compiled.intermediateCode);
    entries << QStringLiteral("========== Final code ==========") << Windows1252::decode(compiled.assemblyText);
    entries << QStringLiteral("========== Final code Binario ==========");
    entries << kAsterisks << QStringLiteral("Direccion: %1").arg(address);
    appendByteDump(entries, compiled.image);
    entries << kAsterisks;
    return entries;
}
