// Compile throughput of the script compiler on generated scripts, and on 0.3,
// 3 and 8 MB beside `luac5.4 -o /dev/null` on Lua source of the same size.
//
//   build/bench/bench_script_compiler
#include "BenchSupport.h"
#include "scripts/ScriptCompiler.h"

#include <QFile>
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
        const ScriptTransferResult result = ScriptCompiler::compileAll(scripts, folder.path());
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

// Seconds `luac5.4 -o /dev/null` takes on the Lua source (best of three runs),
// or a negative number when it is missing or fails.
double luacSeconds(const std::string& source, std::string* error)
{
    const QString luac = QStandardPaths::findExecutable("luac5.4");
    if (luac.isEmpty()) {
        *error = "luac5.4 is not installed (lua5.4)";
        return -1;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("generated.lua");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(source.data(), qint64(source.size())) != qint64(source.size())) {
        *error = "cannot write the Lua source";
        return -1;
    }
    file.close();
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        QProcess process;
        process.start(luac, {"-o", "/dev/null", path});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            *error = "luac5.4 failed: " + process.readAllStandardError().toStdString();
            return -1;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = best < 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

// Throughput on 0.3, 3 and 8 MB of generated script beside the anchor
// `luac5.4 -o /dev/null` on Lua source of the same byte size, measured in the
// same run: counters give both in MB/s and the ratio compiler / anchor (at
// least 1 means as fast as the anchor).
void BM_CompileAgainstLuac(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * 100'000;
    const std::string source = generatedScriptOfSize(bytes);
    double best = -1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CompiledScript compiled = ScriptCompiler::compileBytes(source);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(compiled.image);
        best = best < 0 ? seconds : std::min(best, seconds);
    }
    std::string error;
    const double anchor = luacSeconds(luaSourceOfSize(source.size()), &error);
    if (anchor < 0) {
        state.SkipWithError(error.c_str());
        return;
    }
    const double megabytes = double(source.size()) / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.size()));
    state.counters["MB"] = megabytes;
    state.counters["compiler_MBps"] = megabytes / best;
    state.counters["luac_MBps"] = megabytes / anchor;
    state.counters["ratio"] = anchor / best;
}
BENCHMARK(BM_CompileAgainstLuac)
    ->ArgName("x100kB")
    ->Arg(3)
    ->Arg(30)
    ->Arg(80)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
