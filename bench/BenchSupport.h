#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

// The median of a list of measurements (the mean of the middle two for an even count).
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
