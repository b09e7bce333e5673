#pragma once

#include <QString>

class QWidget;

#include <functional>
#include <vector>

// How a listing grows with its rows beside the bare query of the same rows: each is timed over a
// fixture of the command line's size and over one of a sixteenth of it.
namespace Korvane::Bench {

// The main() of a growth benchmark: Qt (offscreen unless a display is chosen), then `body` at the
// command line's size: the first argument that is a whole number, or `fallbackSize`; never less than
// 16, so that the smaller fixture holds at least one, and 16 in the smoke run.
int runGrowthBenchmark(int argc, char** argv, int fallbackSize, const std::function<void(int size)>& body);

// A listing's median time and its query's, in milliseconds, and how much longer the listing takes: the
// median of each pass's listing less its query where they take turns, the difference of the medians otherwise.
struct ListAndQuery
{
    double list = 0;
    double query = 0;
    double over = 0;
};

// The median, in milliseconds, of `passes` runs of `run` after one run that is not timed.
double medianMilliseconds(const std::function<void()>& run, int passes = 7);
// The medians of each of `runs` as medianMilliseconds has it, the runs taking turns pass by pass, so
// that a spell of a busier machine weighs on all of them alike.
std::vector<double> mediansInTurns(const std::vector<std::function<void()>>& runs, int passes = 7);
// The same with `between` run after each run of any of them, untimed.
std::vector<double> mediansInTurns(const std::vector<std::function<void()>>& runs, int passes,
                                   const std::function<void()>& between);
// A listing and its query timed in turns, as mediansInTurns times them.
ListAndQuery inTurns(const std::function<void()>& list, const std::function<void()>& query, int passes = 7);
// The same, with `between` run after each run of either, untimed: to put back what a run changed.
ListAndQuery inTurns(const std::function<void()>& list, const std::function<void()>& query, int passes,
                     const std::function<void()>& between);

// A listing and its bare query at both sizes.
struct Growth
{
    ListAndQuery small;
    ListAndQuery large;

    double listGrowth() const { return large.list / small.list; }
    double queryGrowth() const { return large.query / small.query; }
};

// Times the listing and the query of `measure`, which builds a fixture of the given size and times
// them, at size / 16 and at size; prints both and their growth beside each other under
// `title`.
Growth measureGrowth(const QString& title, int size, const std::function<ListAndQuery(int)>& measure);

// The targets of a listing that a family reaches: at ten years of daily entries (`tenYears`, or the
// run's size when it is smaller, as in the smoke run) the listing at most `mostOver` milliseconds
// over its query, measured again by `measure` when the run's size is larger; and its growth over the
// run's sixteen times within 1.3 times the query's, a growth measurement at any size.
void printFamilyTargets(const QString& what, int size, int tenYears, const Growth& growth,
                        const std::function<ListAndQuery(int)>& measure, double mostOver);
// The first of those targets alone: the listing at most `mostOver` milliseconds over its query at ten years.
void printTenYearsTarget(const QString& what, int size, int tenYears, const Growth& growth,
                         const std::function<ListAndQuery(int)>& measure, double mostOver);

// Lets the window lay out and paint what it shows, as the event loop would once it is shown or changed;
// paints it when the event loop had nothing to paint.
void paintNow(QWidget* window);

// `show` bringing its window up to date with the window painted (paintNow), and `query`, the bare query
// of what it lists, timed in turns (inTurns); the window is closed and deleted afterwards.
ListAndQuery medianShownBesideQuery(const std::function<QWidget*()>& show, const std::function<void()>& query,
                                    int passes = 7);

// Prints a target beside its figure: "target: <what> <figure> (limit <limit>): met" or "NOT met".
void printTarget(const QString& what, double figure, double limit, const char* unit);

} // namespace Korvane::Bench
