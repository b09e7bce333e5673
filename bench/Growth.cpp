#include "Growth.h"

#include "BenchMain.h"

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
        return false;
    }
};

} // namespace

int runGrowthBenchmark(int argc, char** argv, int fallbackSize, const std::function<void(int size)>& body)
{
    return withQApplication(argc, argv, [&] {
        body(sized(sizeArgument(argc, argv, fallbackSize), 16));
        return 0;
    });
}

double medianMilliseconds(const std::function<void()>& run, int passes)
{
    run();
    std::vector<double> times;
    for (int pass = 0; pass < passes; ++pass) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

Growth measureGrowth(const QString& title, int size, const std::function<std::pair<double, double>(int)>& measure)
{
    Growth growth;
    std::tie(growth.smallList, growth.smallQuery) = measure(size / 16);
    std::tie(growth.list, growth.query) = measure(size);
    std::printf("%s, %d against %d (16x), median milliseconds:\n", qPrintable(title), size, size / 16);
    std::printf("  listing  %9.2f -> %9.2f   growth %6.2fx\n", growth.smallList, growth.list, growth.listGrowth());
    std::printf("  query    %9.2f -> %9.2f   growth %6.2fx\n", growth.smallQuery, growth.query, growth.queryGrowth());
    std::fflush(stdout);
    return growth;
}

void paintNow(QWidget* window)
{
    PaintCount paints;
    QCoreApplication::instance()->installEventFilter(&paints);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&paints);
    if (paints.count == 0) {
        window->repaint();
    }
}

double medianShownAndPainted(const std::function<QWidget*()>& show)
{
    QWidget* window = nullptr;
    const double time = medianMilliseconds([&] {
        window = show();
        paintNow(window);
    });
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return time;
}

void printTarget(const QString& what, double figure, double limit, const char* unit)
{
    std::printf("target: %s %.2f%s (limit %.2f%s): %s\n", qPrintable(what), figure, unit, limit, unit,
                figure <= limit ? "met" : "NOT met");
    std::fflush(stdout);
}

} // namespace Korvane::Bench
