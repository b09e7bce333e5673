#pragma once

#include "BenchRuns.h"
#include "ScratchFolder.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

namespace Korvane::Bench {

// Runs a benchmark program's work under Qt (offscreen unless a display is chosen), with a scratch folder
// for the program's own files; its exit status.
inline int withQApplication(int& argc, char** argv, const std::function<int()>& run)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const ScratchFolder scratch;
    return run();
}

} // namespace Korvane::Bench

// The main() of every benchmark program: Qt first, then the benchmarks given on the command line and
// the summaries. Ends with 1 when a benchmark reported an error. The arguments, if any, are flags of the
// benchmark library that the command line can still change.
#define KORVANE_BENCHMARK_MAIN(...)                                                                                    \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        return Korvane::Bench::withQApplication(                                                                       \
            argc, argv, [&] { return Korvane::Bench::runBenchmarks(argc, argv, {__VA_ARGS__}); });                     \
    }
