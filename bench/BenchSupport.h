#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// The main() of a benchmark program whose code under test needs a Qt
// application object (files, processes, sockets): runs the benchmarks the
// command line names, and refuses options it does not know.
inline int runBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
