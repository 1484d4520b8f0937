// Compile throughput of the script compiler on generated scripts, and on 0.3,
// 3 and 8 MB of scripts of four shapes (every statement form, telegram sends,
// nested ifs with labels and gotos, arithmetic assignments) beside
// `luac5.4 -o /dev/null` on Lua source of the same shape and size, in process
// and as whole processes (the command-line compiler script_compile).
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

// One block of every statement form, numbered i for distinct labels.
std::string statementsBlock(int i)
{
    const std::string n = std::to_string(i);
    return "etiqueta" + n + ":\r\n" +
           "var1 = (var2 + " + n + ") * g_var3 - param / 2;\r\n" +
           "if (var1 >= " + std::to_string(i % 1000) + ") goto etiqueta" + n + ";\r\n" +
           "if (var4 != var5) if (g_var32 < 7) enciende o" + std::to_string(i % 16 + 1) + ";\r\n" +
           "regula o3 " + std::to_string(i % 256) + "; espera 500; apaga o2;\r\n" +
           "envia_telegrama(1/2/" + std::to_string(i % 256) + ", dpt9, 21.5, write);\r\n" +
           "envia_telegrama(1/2/3, dpt1, var7, read);\r\n";
}

// `blocks` blocks of every statement form.
std::string generatedScript(int blocks)
{
    std::string text = "# generated\r\n";
    for (int i = 0; i < blocks; ++i)
        text += statementsBlock(i);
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
    std::vector<ProjectScript> scripts(static_cast<std::size_t>(state.range(0)));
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


// One shape of script for the comparison with luac: a block of script text
// and the Lua block of the same structure (the same calls with address-like
// arguments, the same ifs, labels and gotos, the same arithmetic), each with
// its number n for distinct labels and varying constants.
struct Shape {
    const char* name;
    std::string (*scriptBlock)(int n);
    std::string (*luaBlock)(int n);
};

// Every statement form: the blocks of the scripts above. Its Lua has no
// telegram sends and the padding makes up for them.
std::string statementsLuaBlock(int n)
{
    const std::string k = std::to_string(n);
    return "::etiqueta" + k + "::\n" + "var1 = (var2 + " + k + ") * g_var3 - param / 2\n" +
           "if var1 >= " + std::to_string(n % 1000) + " then goto etiqueta" + k + " end\n" +
           "if var4 ~= var5 then if g_var32 < 7 then enciende(o" + std::to_string(n % 100 % 16 + 1) + ") end end\n" +
           "regula(o3, " + std::to_string(n % 100 % 256) + "); espera(500); apaga(o2)\n";
}

// Mostly telegram sends: group addresses, every datapoint type, constant and
// variable values, both options, between a label, a wait and a conditional goto.
std::string telegramsBlock(int n)
{
    const std::string k = std::to_string(n);
    const std::string low = std::to_string(n % 256);
    return "envios" + k + ":\r\n" +
           "envia_telegrama(1/2/" + low + ", dpt1, 1, write);\r\n" +
           "envia_telegrama(3/4/" + low + ", dpt5, var" + std::to_string(n % 10 + 1) + ", write);\r\n" +
           "envia_telegrama(10/7/" + low + ", dpt7, " + std::to_string(n % 60000) + ", read);\r\n" +
           "envia_telegrama(31/0/" + low + ", dpt9, 21.5, write);\r\n" +
           "send_telegram(0/1/" + low + ", dpt1, g_var" + std::to_string(n % 32 + 1) + ", escribir);\r\n" +
           "espera 500;\r\n" +
           "if (var1 == " + std::to_string(n % 10) + ") goto envios" + k + ";\r\n";
}

std::string telegramsLuaBlock(int n)
{
    const std::string k = std::to_string(n);
    const std::string low = std::to_string(n % 256);
    return "::envios" + k + "::\n" +
           "envia_telegrama(\"1/2/" + low + "\", \"dpt1\", 1, \"write\")\n" +
           "envia_telegrama(\"3/4/" + low + "\", \"dpt5\", var" + std::to_string(n % 10 + 1) + ", \"write\")\n" +
           "envia_telegrama(\"10/7/" + low + "\", \"dpt7\", " + std::to_string(n % 60000) + ", \"read\")\n" +
           "envia_telegrama(\"31/0/" + low + "\", \"dpt9\", 21.5, \"write\")\n" +
           "send_telegram(\"0/1/" + low + "\", \"dpt1\", g_var" + std::to_string(n % 32 + 1) + ", \"escribir\")\n" +
           "espera(500)\n" +
           "if var1 == " + std::to_string(n % 10) + " then goto envios" + k + " end\n";
}

// Control flow: ifs nested three deep, labels, gotos forward and back, waits
// and switching under conditions.
std::string branchesBlock(int n)
{
    const std::string k = std::to_string(n);
    return "inicio" + k + ":\r\n" +
           "if (var1 > " + std::to_string(n % 100) + ") if (var2 <= var3) if (g_var4 != 7) goto fin" + k + ";\r\n" +
           "if (param == 2) espera 1000;\r\n" +
           "if (var5 < var6) if (g_var" + std::to_string(n % 32 + 1) + " >= 10) goto inicio" + k + ";\r\n" +
           "if (var7 == var8) enciende o" + std::to_string(n % 16 + 1) + ";\r\n" +
           "espera var9;\r\n" +
           "fin" + k + ":\r\n";
}

std::string branchesLuaBlock(int n)
{
    const std::string k = std::to_string(n);
    return "::inicio" + k + "::\n" +
           "if var1 > " + std::to_string(n % 100) + " then if var2 <= var3 then if g_var4 ~= 7 then goto fin" + k +
           " end end end\n" +
           "if param == 2 then espera(1000) end\n" +
           "if var5 < var6 then if g_var" + std::to_string(n % 32 + 1) + " >= 10 then goto inicio" + k + " end end\n" +
           "if var7 == var8 then enciende(o" + std::to_string(n % 16 + 1) + ") end\n" +
           "espera(var9)\n" +
           "::fin" + k + "::\n";
}

// Assignments with arithmetic: sums, products, quotients, parentheses,
// integer and real constants, variables and globals.
std::string arithmeticBlock(int n)
{
    const std::string k = std::to_string(n % 1000);
    const std::string global = "g_var" + std::to_string(n % 32 + 1);
    return "var1 = (var2 + " + k + ") * " + global + " - param / 2;\r\n" +
           "var4 = var1 * 3 + (var5 - 7) / (var6 + 1);\r\n" +
           global + " = ((var1 + var2) * (var3 - var4)) / 5 + 21.5;\r\n" +
           "var8 = var8 + 1;\r\n" +
           "var9 = var10 * " + k + " - g_var2 * g_var3 + var7 / 4;\r\n";
}

std::string arithmeticLuaBlock(int n)
{
    const std::string k = std::to_string(n % 1000);
    const std::string global = "g_var" + std::to_string(n % 32 + 1);
    return "var1 = (var2 + " + k + ") * " + global + " - param / 2\n" +
           "var4 = var1 * 3 + (var5 - 7) / (var6 + 1)\n" +
           global + " = ((var1 + var2) * (var3 - var4)) / 5 + 21.5\n" +
           "var8 = var8 + 1\n" +
           "var9 = var10 * " + k + " - g_var2 * g_var3 + var7 / 4\n";
}

const Shape kShapes[] = {
    {"statements", statementsBlock, statementsLuaBlock},
    {"telegrams", telegramsBlock, telegramsLuaBlock},
    {"branches", branchesBlock, branchesLuaBlock},
    {"arithmetic", arithmeticBlock, arithmeticLuaBlock},
};

// Script text of about `bytes` bytes: whole blocks of the shape.
std::string scriptOfSize(const Shape& shape, std::size_t bytes)
{
    std::string text = "# generated\r\n";
    for (int n = 0; text.size() < bytes; ++n)
        text += shape.scriptBlock(n);
    return text;
}

// Lua source of exactly `bytes` bytes with the shape's statements, in
// functions of 100 blocks (Lua's labels are local to a function).
std::string luaSourceOfSize(const Shape& shape, std::size_t bytes)
{
    std::string text;
    for (int function = 0; text.size() < bytes; ++function) {
        text += "function f" + std::to_string(function) + "(var2, param)\n";
        for (int i = 0; i < 100; ++i)
            text += shape.luaBlock(function * 100 + i);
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
// A compile of 0.3 MB takes a few milliseconds, where a moment's load on the
// machine weighs most: more rounds steady its medians at little cost.
constexpr int kSmallRounds = 21;
constexpr std::size_t kSmallBytes = 1'000'000;

// Throughput on 0.3, 3 and 8 MB of generated script of one shape beside the
// anchor `luac5.4 -o /dev/null` on Lua source of the same shape and byte size.
// Each of the seven rounds (21 for 0.3 MB) compiles in this process, runs luac
// and runs the command-line compiler (script_compile, the compiler alone,
// without Qt, statically linked), one after the other, so that the machine's
// load falls on all three alike; the counters are medians. In process:
// compiler_MBps against luac_MBps, their ratio `ratio`; whole processes:
// process_ms against luac_ms, their ratio `process_ratio` (at least 1 means as
// fast as the anchor).
void compileAgainstLuac(benchmark::State& state, const Shape& shape)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * 100'000;
    const std::string source = scriptOfSize(shape, bytes);
    const QString luac = QStandardPaths::findExecutable("luac5.4");
    if (luac.isEmpty()) {
        state.SkipWithError("luac5.4 is not installed (lua5.4)");
        return;
    }
    QTemporaryDir folder;
    const QString scriptPath = writtenFile(folder, "generated.txt", source);
    const QString luaPath = writtenFile(folder, "generated.lua", luaSourceOfSize(shape, source.size()));
    if (scriptPath.isEmpty() || luaPath.isEmpty()) {
        state.SkipWithError("cannot write the sources");
        return;
    }
    // Every stage must run: a script the checks refuse would skip the back end.
    const CompileOutcome outcome = ScriptCompiler::compileBytes(source).outcome;
    if (outcome == CompileOutcome::SyntaxError || outcome == CompileOutcome::SemanticError) {
        state.SkipWithError("the generated script does not pass the checks");
        return;
    }
    const int expectedExit = exitCodeFor(outcome);

    std::vector<double> inProcess, luacRuns, compilerRuns;
    std::string error;
    for (auto _ : state) {
        const int rounds = source.size() < kSmallBytes ? kSmallRounds : kRounds;
        for (int round = 0; round < rounds; ++round) {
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
// One benchmark per shape: BM_CompileAgainstLuac/<shape>/x100kB:<size>.
void registerCompileAgainstLuac()
{
    for (const Shape& shape : kShapes) {
        benchmark::RegisterBenchmark((std::string("BM_CompileAgainstLuac/") + shape.name).c_str(),
                                     [&shape](benchmark::State& state) { compileAgainstLuac(state, shape); })
            ->ArgName("x100kB")
            ->Arg(3)
            ->Arg(30)
            ->Arg(80)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    registerCompileAgainstLuac();
    return runBenchmarks(argc, argv);
}
