// Compile throughput of the script compiler on generated scripts.
#include "scripts/ScriptCompiler.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
