// Compile throughput of the script compiler on generated scripts, and on 0.3,
// 3 and 8 MB beside `luac5.4 -o /dev/null` on Lua source of the same size, in
// process and as whole processes (the command-line compiler script_compile).
//
//   build/bench/bench_script_compiler
#include "BenchSupport.h"
#include "device/panelfiles/ScriptFiles.h"
#include "scripts/ScriptCompiler.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// One block of every statement form; `blocks` copies with distinct labels.
std::string generatedScript(int blocks)
{
    std::string text = "# generated\r\n";
    for (int i = 0; i < blocks; ++i) {
        const std::string n = std::to_string(i);
        text += "etiqueta" + n + ":\r\n";
        text += "var1 = (var2 + " + n + ") * g_var3 - param / 2;\r\n";
        text += "if (var1 >= " + std::to_string(i % 1000) + ") goto etiqueta" + n + ";\r\n";
        text += "if (var4 != var5) if (g_var32 < 7) enciende o" + std::to_string(i % 16 + 1) + ";\r\n";
        text += "regula o3 " + std::to_string(i % 256) + "; espera 500; apaga o2;\r\n";
        text += "envia_telegrama(1/2/" + std::to_string(i % 256) + ", dpt9, 21.5, write);\r\n";
        text += "envia_telegrama(1/2/3, dpt1, var7, read);\r\n";
    }
    return text;
}

void compileAndCount(benchmark::State& state, const std::string& source)
{
    for (auto _ : state) {
        CompiledScript compiled = ScriptCompiler::compileBytes(source);
        benchmark::DoNotOptimize(compiled.image);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.size()));
}

// A script that fills most of the image: what a real panel script costs.
void BM_CompileScriptThatFits(benchmark::State& state)
{
    const std::string source = generatedScript(30);
    if (!ScriptCompiler::compileBytes(source).succeeded())
        state.SkipWithError("generated script does not compile");
    compileAndCount(state, source);
}
BENCHMARK(BM_CompileScriptThatFits);

// A large script (far beyond the image): scanner, parser, checks and generator throughput.
void BM_CompileLargeScript(benchmark::State& state)
{
    compileAndCount(state, generatedScript(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_CompileLargeScript)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A project's worth of scripts compiled and written for a dump.
void BM_CompileAllForDump(benchmark::State& state)
{
    QTemporaryDir folder;
    std::vector<MyScript> scripts(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        scripts[i].Name = QStringLiteral("script %1").arg(i);
        scripts[i].Code = QString::fromStdString(generatedScript(10));
        scripts[i].Start = i % 10 == 0 ? 1 : 0;
    }
    for (auto _ : state) {
        const ScriptTransferResult result = ScriptFiles::compileAll(scripts, folder.path());
        benchmark::DoNotOptimize(result.writtenFiles.size());
    }
}
BENCHMARK(BM_CompileAllForDump)->Arg(100)->Unit(benchmark::kMillisecond);


// Script text of about `bytes` bytes: whole blocks of every statement form.
std::string generatedScriptOfSize(std::size_t bytes)
{
    std::string text = generatedScript(1);
    const std::size_t blockSize = text.size();
    return generatedScript(static_cast<int>(std::max<std::size_t>(1, bytes / blockSize)));
}

// Lua source of exactly `bytes` bytes with the same kinds of statements
// (labels, arithmetic, conditional gotos, calls), in functions of 100 blocks.
std::string luaSourceOfSize(std::size_t bytes)
{
    std::string text;
    for (int function = 0; text.size() < bytes; ++function) {
        text += "function f" + std::to_string(function) + "(var2, param)\n";
        for (int i = 0; i < 100; ++i) {
            const std::string n = std::to_string(function * 100 + i);
            text += "::etiqueta" + n + "::\n";
            text += "var1 = (var2 + " + n + ") * g_var3 - param / 2\n";
            text += "if var1 >= " + std::to_string((function * 100 + i) % 1000) + " then goto etiqueta" + n + " end\n";
            text += "if var4 ~= var5 then if g_var32 < 7 then enciende(o" + std::to_string(i % 16 + 1) + ") end end\n";
            text += "regula(o3, " + std::to_string(i % 256) + "); espera(500); apaga(o2)\n";
        }
        text += "end\n";
    }
    // Cut at the last whole function, then pad with comment lines to the size.
    text.resize(text.rfind("\nend\n", bytes - 5) + 5);
    while (text.size() < bytes) {
        const std::size_t room = bytes - text.size();
        text += room >= 4 ? "--" + std::string(std::min<std::size_t>(room - 3, 76), '-') + "\n" : std::string(room, '\n');
    }
    return text;
}

// A file of the temporary folder holding `bytes`; empty when it cannot be written.
QString writtenFile(const QTemporaryDir& folder, const QString& name, const std::string& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return {};
    return path;
}

// Seconds one run of `program` takes from start to exit, or a negative number
// when it cannot start or its exit code is not `expectedExit` (the reason in `error`).
double processSeconds(const QString& program, const QStringList& arguments, int expectedExit, std::string* error)
{
    const auto start = std::chrono::steady_clock::now();
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != expectedExit) {
        *error = QFileInfo(program).fileName().toStdString() + " failed: " +
                 process.readAllStandardError().left(500).toStdString();
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The exit code of the command-line compiler for a compile that ended so.
int exitCodeFor(CompileOutcome outcome)
{
    switch (outcome) {
    case CompileOutcome::Success:
        return 0;
    case CompileOutcome::SyntaxError:
    case CompileOutcome::SemanticError:
        return 1;
    case CompileOutcome::OutOfBounds:
        return 2;
    }
    return 3;
}

constexpr int kRounds = 7;

// Throughput on 0.3, 3 and 8 MB of generated script beside the anchor
// `luac5.4 -o /dev/null` on Lua source of the same byte size. Each of the
// seven rounds compiles in this process, runs luac and runs the command-line
// compiler (script_compile, the compiler alone, without Qt, statically linked), one
// after the other, so that the machine's load falls on all three alike; the
// counters are medians. In process: compiler_MBps against luac_MBps, their
// ratio `ratio`; whole processes: process_ms against luac_ms, their ratio
// `process_ratio` (at least 1 means as fast as the anchor).
void BM_CompileAgainstLuac(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * 100'000;
    const std::string source = generatedScriptOfSize(bytes);
    const QString luac = QStandardPaths::findExecutable("luac5.4");
    if (luac.isEmpty()) {
        state.SkipWithError("luac5.4 is not installed (lua5.4)");
        return;
    }
    QTemporaryDir folder;
    const QString scriptPath = writtenFile(folder, "generated.txt", source);
    const QString luaPath = writtenFile(folder, "generated.lua", luaSourceOfSize(source.size()));
    if (scriptPath.isEmpty() || luaPath.isEmpty()) {
        state.SkipWithError("cannot write the sources");
        return;
    }
    const int expectedExit = exitCodeFor(ScriptCompiler::compileBytes(source).outcome);

    std::vector<double> inProcess, luacRuns, compilerRuns;
    std::string error;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const auto start = std::chrono::steady_clock::now();
            CompiledScript compiled = ScriptCompiler::compileBytes(source);
            inProcess.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::DoNotOptimize(compiled.image);
            luacRuns.push_back(processSeconds(luac, {"-o", "/dev/null", luaPath}, 0, &error));
            compilerRuns.push_back(
                processSeconds(QStringLiteral(QIVO_SCRIPT_COMPILE), {"-o", "/dev/null", scriptPath}, expectedExit, &error));
            if (luacRuns.back() < 0 || compilerRuns.back() < 0) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
        state.SetIterationTime(median(inProcess));
    }
    const double megabytes = double(source.size()) / 1e6;
    const double compiler = median(inProcess);
    const double anchor = median(luacRuns);
    const double process = median(compilerRuns);
    state.SetBytesProcessed(static_cast<int64_t>(source.size()));
    state.counters["MB"] = megabytes;
    state.counters["compiler_MBps"] = megabytes / compiler;
    state.counters["luac_MBps"] = megabytes / anchor;
    state.counters["ratio"] = anchor / compiler;
    state.counters["process_ms"] = process * 1e3;
    state.counters["luac_ms"] = anchor * 1e3;
    state.counters["process_ratio"] = anchor / process;
}
BENCHMARK(BM_CompileAgainstLuac)
    ->ArgName("x100kB")
    ->Arg(3)
    ->Arg(30)
    ->Arg(80)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
