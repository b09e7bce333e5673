/*
 * Times pieces of work against each other and judges the results against limits. The timing
 * functions for several runs all rest on timesInTurns, which warms each run up once and then
 * alternates them pass by pass; the callers reduce its columns to medians. measureGrowth applies a
 * caller's measurement at two sizes, and the target functions take its result, measuring once more
 * only when neither size will do. For windows, paintNow makes the painting happen inside the timed
 * part, since no event loop is running to do it later.
 */
#include "Growth.h"

#include "BenchMain.h"
#include "BenchRuns.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Korvane::Bench {

namespace {

// The size a growth benchmark runs at, its larger fixture: the first argument that is a whole number,
// or `fallback`; never less than 16, so that the smaller fixture holds at least one.
int sizeArgument(int argc, char** argv, int fallback)
{
    for (int arg = 1; arg < argc; ++arg) {
        bool number = false;
        // The whole argument must parse, so flags and values such as 12.5 are passed over. An
        // argument of 5 is raised to 16.
        const int size = QString::fromLocal8Bit(argv[arg]).toInt(&number);
        if (number) {
            return std::max(16, size);
        }
    }
    return fallback;
}

// Counts the paints of widgets.
class PaintCount : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            ++count;
        }
        // Returning false lets the event go on to its widget; true would swallow the paint being
        // timed.
        return false;
    }
};

// Each run's times, in milliseconds, of `passes` passes after one that is not timed, the runs taking turns;
// `between`, where given, after each run, untimed.
std::vector<std::vector<double>> timesInTurns(const std::vector<std::function<void()>>& runs, int passes,
                                              const std::function<void()>& between = {})
{
    const auto tidy = [&] {
        if (between) {
            between();
        }
    };
    // The untimed round bears one-time costs such as filling caches, and it is tidied like the
    // others so that the first timed pass meets the same state.
    for (const auto& run : runs) {
        run();
        tidy();
    }
    std::vector<std::vector<double>> times(runs.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t run = 0; run < runs.size(); ++run) {
            QElapsedTimer timer;
            timer.start();
            runs.at(run)();
            // The clock is read before tidy, which keeps the clean-up out of the figure.
            times.at(run).push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            tidy();
        }
    }
    return times;
}

} // namespace

int runGrowthBenchmark(int argc, char** argv, int fallbackSize, const std::function<void(int size)>& body)
{
    return withQApplication(argc, argv, [&] {
        body(sized(sizeArgument(argc, argv, fallbackSize), 16));
        return 0;
    });
}

std::vector<double> mediansInTurns(const std::vector<std::function<void()>>& runs, int passes)
{
    return mediansInTurns(runs, passes, {});
}

std::vector<double> mediansInTurns(const std::vector<std::function<void()>>& runs, int passes,
                                   const std::function<void()>& between)
{
    std::vector<double> medians;
    for (const std::vector<double>& runTimes : timesInTurns(runs, passes, between)) {
        medians.push_back(median(runTimes));
    }
    return medians;
}

ListAndQuery inTurns(const std::function<void()>& list, const std::function<void()>& query, int passes)
{
    return inTurns(list, query, passes, {});
}

ListAndQuery inTurns(const std::function<void()>& list, const std::function<void()>& query, int passes,
                     const std::function<void()>& between)
{
    const std::vector<std::vector<double>> times = timesInTurns({list, query}, passes, between);
    std::vector<double> over;
    for (int pass = 0; pass < passes; ++pass) {
        // The difference is taken within a pass, where both sides met similar conditions. Listings
        // of 10, 20, 30 beside queries of 9, 12, 28 differ by 1, 8, 2, so the median is 2, while
        // the medians themselves lie 8 apart.
        over.push_back(times.at(0).at(std::size_t(pass)) - times.at(1).at(std::size_t(pass)));
    }
    return {median(times.at(0)), median(times.at(1)), median(over)};
}

double medianMilliseconds(const std::function<void()>& run, int passes)
{
    return mediansInTurns({run}, passes).front();
}

Growth measureGrowth(const QString& title, int size, const std::function<ListAndQuery(int)>& measure)
{
    // Braces evaluate from left to right, so the small fixture is measured first. The division
    // drops the remainder: a size of 100 is set against 6.
    const Growth growth{measure(size / 16), measure(size)};
    std::printf("%s, %d against %d (16x), median milliseconds:\n", qPrintable(title), size, size / 16);
    std::printf("  listing  %9.2f -> %9.2f   growth %6.2fx\n", growth.small.list, growth.large.list,
                growth.listGrowth());
    std::printf("  query    %9.2f -> %9.2f   growth %6.2fx\n", growth.small.query, growth.large.query,
                growth.queryGrowth());
    std::fflush(stdout);
    return growth;
}

void printFamilyTargets(const QString& what, int size, int tenYears, const Growth& growth,
                        const std::function<ListAndQuery(int)>& measure, double mostOver)
{
    constexpr double kMostGrowth = 1.3;
    // A listing that grows 20x while its query grows 16x gives 1.25, which is within the limit.
    printTarget(what + QStringLiteral("'s growth against its query's"), growth.listGrowth() / growth.queryGrowth(),
                kMostGrowth, "x");
    printTenYearsTarget(what, size, tenYears, growth, measure, mostOver);
}

void printTenYearsTarget(const QString& what, int size, int tenYears, const Growth& growth,
                         const std::function<ListAndQuery(int)>& measure, double mostOver)
{
    ListAndQuery ten = growth.large;
    // This case must come before the next, which would also hold. With tenYears at 3650, a size of
    // 58400 reuses the small result, 10000 measures again, and 3650 or less keeps the large one.
    if (size / 16 == tenYears) {
        ten = growth.small;
    } else if (size > tenYears) {
        ten = measure(tenYears);
    }
    std::printf("%s at %d days: listing %.2f, query %.2f median milliseconds; the listing over its query, the "
                "median of the passes: %.2f\n",
                qPrintable(what), std::min(size, tenYears), ten.list, ten.query, ten.over);
    printTarget(what + QStringLiteral(" over its query at ten years"), ten.over, mostOver, " ms");
}

void paintNow(QWidget* window)
{
    PaintCount paints;
    // A filter on the application object sees the events of every widget in this thread, so a
    // paint of a child counts as well as one of the window.
    QCoreApplication::instance()->installEventFilter(&paints);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&paints);
    if (paints.count == 0) {
        // Unlike update(), repaint() paints before it returns, so the cost falls within the
        // caller's timing.
        window->repaint();
    }
}

ListAndQuery medianShownBesideQuery(const std::function<QWidget*()>& show, const std::function<void()>& query,
                                    int passes)
{
    QWidget* window = nullptr;
    const ListAndQuery times = inTurns(
        [&] {
            // The warm-up round calls this even when passes is 0, so window is set before it is
            // closed below. Only the window of the last call is closed.
            window = show();
            paintNow(window);
        },
        query, passes);
    window->close();
    // processEvents() does not carry out deferred deletions, so a window that deletes itself on
    // closing would otherwise linger into the next measurement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return times;
}

void printTarget(const QString& what, double figure, double limit, const char* unit)
{
    // The limit itself still counts as met.
    std::printf("target: %s %.2f%s (limit %.2f%s): %s\n", qPrintable(what), figure, unit, limit, unit,
                figure <= limit ? "met" : "NOT met");
    std::fflush(stdout);
}

} // namespace Korvane::Bench
