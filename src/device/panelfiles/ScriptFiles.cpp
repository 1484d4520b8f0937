/*
 * Compiles every project script and writes each successful one as a numbered script file in the
 * output folder. ordinaryNumbers fixes the file numbers of scripts that do not run at start-up;
 * start-up scripts take consecutive numbers from kFirstStartupNumber. compileAll gathers failed,
 * out-of-bounds and unnumbered scripts into messages for the user. The writer can be supplied;
 * without one, each file is saved and synced through QSaveFile.
 */
#include "device/panelfiles/ScriptFiles.h"

#include "i18n/Translation.h"
#include "scripts/CompiledScriptFile.h"
#include "scripts/ScriptCompiler.h"

#include <QDir>
#include <QSaveFile>
#include <deque>

namespace {

// File numbers for ordinary scripts: their list position, while that stays below
// the start-up numbers; scripts further down take, in list order, the numbers
// left free by start-up scripts standing in the first 90 positions. -1: none left.
std::vector<int> ordinaryNumbers(const std::vector<ProjectScript>& scripts)
{
    // free holds, in list order, the positions below kOrdinaryNumbers that start-up scripts
    // occupy; ordinary scripts past that limit take them first come, first served.
    std::deque<int> free;
    for (std::size_t i = 0; i < scripts.size() && i < ScriptFiles::kOrdinaryNumbers; ++i) {
        if (scripts[i].Start != 0)
            free.push_back(static_cast<int>(i));
    }
    std::vector<int> numbers(scripts.size(), -1);
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        if (scripts[i].Start != 0)
            continue;
        // With start-up scripts at positions 2 and 5, the first two ordinary scripts at or past
        // kOrdinaryNumbers get 2 and 5, and any later ones stay at -1.
        if (i < static_cast<std::size_t>(ScriptFiles::kOrdinaryNumbers)) {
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

// How the messages name a script. A name of blanks would name nothing ("- "),
// so such a script is named by its position in the script list, counted from 1
// as the user counts the list's rows.
QString shownName(const ProjectScript& script, std::size_t index)
{
    if (!script.Name.trimmed().isEmpty())
        return script.Name;
    return translate(QStringLiteral("script %1 (sin nombre)")).arg(index + 1);
}

}  // namespace

QByteArray ScriptFiles::compiledScriptFile(int address, const InstructionImage::Bytes& image)
{
    const CompiledScriptFile::Bytes file = CompiledScriptFile::bytes(address, image);
    // The compiled bytes are copied into a QByteArray of the same length.
    return QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
}

QString ScriptFiles::fileName(int number)
{
    // Only the bare file name is built here; compileAll joins it to the output folder.
    return QStringLiteral("script_%1.data").arg(number, 2, 10, QLatin1Char('0'));
}

namespace {

// One file replaced whole and on the disk before the call returns.
bool writeSynced(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    // commit replaces the target only once every byte was written, so a failure leaves any old
    // file in place.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *reason = file.errorString();
    return false;
}

}  // namespace

ScriptTransferResult ScriptFiles::compileAll(const std::vector<ProjectScript>& scripts, const QString& outputFolder,
                                                const CompileLog& log, const ScriptFileWriter& write)
{
    // An empty ScriptFileWriter falls back to writeSynced.
    const ScriptFileWriter& writeFile = write ? write : ScriptFileWriter(writeSynced);
    ScriptTransferResult result;
    const std::vector<int> ordinary = ordinaryNumbers(scripts);
    int startupWritten = 0;
    const QDir folder(outputFolder);
    QStringList failedShown;
    QStringList unnumberedShown;

    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const ProjectScript& script = scripts[i];
        const CompiledScript compiled = ScriptCompiler::compile(script.Code, log);
        switch (compiled.outcome) {
        case CompileOutcome::SyntaxError:
        case CompileOutcome::SemanticError:
            // failedScripts keeps the raw name, possibly blank, while failedShown holds the
            // readable name used in the summary message.
            result.failedScripts.append(script.Name);
            failedShown.append(shownName(script, i));
            continue;
        case CompileOutcome::OutOfBounds:
            result.outOfBoundsScripts.append(script.Name);
            // An out-of-bounds script gets a message of its own at once, while syntax and semantic
            // errors are gathered into one list message after the loop.
            result.messages.append(QStringLiteral("Script ") + shownName(script, i) + QStringLiteral(" out of bounds"));
            continue;
        case CompileOutcome::Success:
            break;
        }

        int number = -1;
        // Start-up numbers go in list order to start-up scripts that compiled, so one that fails
        // to compile uses up no number. Once kStartupNumbers are given out, the rest go
        // unnumbered.
        if (script.Start != 0) {
            if (startupWritten < kStartupNumbers)
                number = kFirstStartupNumber + startupWritten++;
        } else {
            // Ordinary numbers were fixed by position beforehand, so a script that fails to
            // compile leaves its number unused rather than passing it on.
            number = ordinary[i];
        }
        if (number < 0) {
            result.unnumberedScripts.append(script.Name);
            unnumberedShown.append(shownName(script, i));
            continue;
        }

        const QString path = folder.filePath(fileName(number));
        QString reason;
        // A failed write adds a message naming the script and the native path, then moves on; only
        // paths that were written reach writtenFiles.
        if (!writeFile(path, compiledScriptFile(script.Address, compiled.image), &reason)) {
            result.messages.append(translate(QStringLiteral("No se ha podido escribir el script %1 en %2: %3"))
                                       .arg(shownName(script, i), QDir::toNativeSeparators(path), reason));
            continue;
        }
        result.writtenFiles.append(path);
    }

    // The summary messages come after any per-script messages added in the loop.
    if (!result.failedScripts.isEmpty())
        result.messages.append(translate(QStringLiteral("Los siguientes scripts contienen errores y no serán transferidos:\n")) +
                               nameList(failedShown));
    if (!result.unnumberedScripts.isEmpty())
        result.messages.append(
            translate(
                QStringLiteral("Demasiados scripts para el panel: admite como máximo %1 scripts que no se "
                               "ejecutan al arrancar y %2 que sí. Estos scripts no se han transferido:"))
                .arg(kOrdinaryNumbers)
                .arg(kStartupNumbers) +
            nameList(unnumberedShown));
    return result;
}
