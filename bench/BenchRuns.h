#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace Korvane::Bench {

// The test suite's smoke run (KORVANE_BENCH_SMOKE set in the environment): every benchmark once, at
// its smallest size, to show that it still runs to its end. Read at registration, before main().
bool smokeRun();

// What a benchmark registers: its count in a measured run, one in the smoke run.
int repetitions(int measured);
int iterations(int measured);

// The size of a benchmark's data: `measured` in a measured run, `smallest` in the smoke run.
int sized(int measured, int smallest);

// The sizes a benchmark registers: all of them in a measured run, the first alone in the smoke run.
std::vector<std::int64_t> sizes(std::initializer_list<std::int64_t> measured);

// The real time of each benchmark that ran, by its name (with its arguments, without the
// aggregate's suffix): the median of its repetitions, or its one run's time.
class Results
{
public:
    void add(const std::string& name, bool median, double milliseconds);
    // The time in milliseconds; 0 when the benchmark did not run (filtered out, or failed).
    double milliseconds(const std::string& name) const;

private:
    struct Time
    {
        double milliseconds = 0;
        bool median = false;
    };
    std::map<std::string, Time> m_times;
};

// The middle of the values, or the mean of the two middle ones; 0 for none.
double median(std::vector<double> values);

// A summary printed after the benchmarks have run, such as a ratio and its target.
void addSummary(std::function<void(const Results&)> summary);

// Prints how much longer a time is than its floor, beside its target: "what: 14.0 ms - 5.0 ms =
// 9.0 ms (target: at most 10.0 ms) met". Nothing when either time is missing.
void printMargin(const char* what, double milliseconds, double floor, double most);

// Prints a time beside its target: "what: 12.0 ms (target: under 150 ms)". Nothing when it is missing.
void printTime(const char* what, double milliseconds, const char* target);

// Runs the benchmarks the command line names, then the summaries. 1 when a benchmark reported an
// error, so that the smoke run fails. `defaults` are flags of the benchmark library that the command
// line can still change.
int runBenchmarks(int argc, char** argv, const std::vector<std::string>& defaults = {});

} // namespace Korvane::Bench
