/*
 * Runs the registered benchmarks, keeps one time for each name and hands those times to the
 * summaries. Benchmarks register their counts and sizes through the smoke-aware helpers, and
 * addSummary queues callbacks in a shared list. runBenchmarks then merges the flags, runs
 * everything through a reporter that wraps the usual display, and calls the summaries in the order
 * they were added. A missing time travels as 0, which the print functions take as a reason to
 * print nothing.
 */
#include "BenchRuns.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Korvane::Bench {
namespace {

// The list lives inside the function so that it is built on first use, even when a static
// initialiser in another file adds a summary before main().
std::vector<std::function<void(const Results&)>>& summaries()
{
    static std::vector<std::function<void(const Results&)>> all;
    return all;
}

// Passes every run on to the usual display, and notes the times and the errors.
class NotingReporter : public benchmark::BenchmarkReporter
{
public:
    explicit NotingReporter(benchmark::BenchmarkReporter* display) : m_display(display) {}

    bool ReportContext(const Context& context) override
    {
        // The library sets the streams on this reporter alone, so they are handed on before the
        // display prints its first line.
        m_display->SetOutputStream(&GetOutputStream());
        m_display->SetErrorStream(&GetErrorStream());
        return m_display->ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // A failed run leaves no time behind, so its summary finds 0, but the display below
            // still shows it.
            if (run.error_occurred) {
                m_failed = true;
                continue;
            }
            // With repetitions the library also reports aggregates such as the mean and the
            // deviation; the median is the one kept.
            const bool median = run.run_type == Run::RT_Aggregate;
            if (median && run.aggregate_name != "median") {
                continue;
            }
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) {
                name += "/" + run.run_name.args;
            }
            // The adjusted time is in the run's own unit and the multiplier is that unit's count
            // in a second: 2500 microseconds * 1000 / 1000000 gives 2.5 ms.
            m_results.add(name, median,
                          run.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit));
        }
        m_display->ReportRuns(runs);
    }

    void Finalize() override { m_display->Finalize(); }

    bool failed() const { return m_failed; }
    const Results& results() const { return m_results; }

private:
    benchmark::BenchmarkReporter* m_display;
    Results m_results;
    bool m_failed = false;
};

} // namespace

bool smokeRun()
{
    static const bool smoke = [] {
        const char* value = std::getenv("KORVANE_BENCH_SMOKE");
        // A variable that is set but empty counts as a measured run. The answer is fixed at the
        // first call.
        return value != nullptr && *value != '\0';
    }();
    return smoke;
}

int sized(int measured, int smallest)
{
    return smokeRun() ? smallest : measured;
}

int repetitions(int measured)
{
    return sized(measured, 1);
}

int iterations(int measured)
{
    return sized(measured, 1);
}

std::vector<std::int64_t> sizes(std::initializer_list<std::int64_t> measured)
{
    if (smokeRun() && measured.size() > 0) {
        return {*measured.begin()};
    }
    return measured;
}

void Results::add(const std::string& name, bool median, double milliseconds)
{
    Time& time = m_times[name];
    // Single runs overwrite one another until a median arrives; after that, only another median
    // replaces it.
    if (median || !time.median) {
        time = {milliseconds, median};
    }
}

double Results::milliseconds(const std::string& name) const
{
    const auto found = m_times.find(name);
    return found == m_times.end() ? 0.0 : found->second.milliseconds;
}

void addSummary(std::function<void(const Results&)> summary)
{
    summaries().push_back(std::move(summary));
}

void printMargin(const char* what, double milliseconds, double floor, double most)
{
    if (milliseconds <= 0 || floor <= 0) {
        return;
    }
    const double margin = milliseconds - floor;
    std::printf("%s: %.1f ms - %.1f ms = %.1f ms (target: at most %.1f ms) %s\n", what, milliseconds, floor, margin,
                most, margin <= most ? "met" : "NOT met");
}

void printTime(const char* what, double milliseconds, const char* target)
{
    if (milliseconds <= 0) {
        return;
    }
    std::printf("%s: %.1f ms (target: %s)\n", what, milliseconds, target);
}

int runBenchmarks(int argc, char** argv, const std::vector<std::string>& defaults)
{
    // The smoke run measures nothing: one pass of each benchmark is enough.
    std::vector<std::string> flags = defaults;
    if (smokeRun()) {
        flags.emplace_back("--benchmark_min_time=0.000001");
    }
    // The defaults come before the command line's own flags, which the library reads last.
    std::vector<char*> arguments(argv, argv + argc);
    for (std::string& flag : flags) {
        // Each flag goes in right after the program's name, so {a, b} ends up as b, a and then the
        // command line's own. The pointers lead into the strings of flags, which must stay
        // unchanged while arguments is in use.
        arguments.insert(arguments.begin() + 1, flag.data());
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    NotingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    // The summaries run even after an error, so the times that were measured still get printed.
    for (const auto& summary : summaries()) {
        summary(reporter.results());
    }
    if (reporter.failed()) {
        std::fprintf(stderr, "A benchmark reported an error.\n");
        return 1;
    }
    return 0;
}

double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    // The values are a copy, so sorting leaves the caller's order alone. For 9, 1, 4, 2 the middle
    // pair is 2 and 4, which gives 3.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace Korvane::Bench
