#pragma once

#include "BenchRuns.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The main() of every benchmark program: Qt first (offscreen unless a display is chosen), then the
// benchmarks given on the command line and the summaries. Ends with 1 when a benchmark reported an
// error.
#define KORVANE_BENCHMARK_MAIN()                                                                                       \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {                                                          \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        }                                                                                                              \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setQuitOnLastWindowClosed(false);                                                                \
        return Korvane::Bench::runBenchmarks(argc, argv);                                                              \
    }
