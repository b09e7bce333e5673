#pragma once

#include "charts/ChartLayout.h"

#include <QObject>
#include <QSizeF>

#include <memory>

// Charts of many rows laid out ahead, each in a turn of the event loop of its own: a chart of years of
// daily readings is laid out in one go of Qt Charts, and the window waits on it, but not also on the
// rows read and the page laid out before it, nor on the page painted after it. The layout that asked
// for it goes on from where it stood once ChartsAhead::notifier() tells the chart is whole.
namespace Korvane::Reporting::ChartsAhead {

// The rows of a chart from which it is laid out ahead (a chart of fewer takes less than a page of
// rows, and is laid out when it is asked for).
constexpr qsizetype kManyRows = 1000;

// Whether the chart charts so many rows that it is laid out ahead.
bool chartsManyRows(const ChartData& chart);

// A layout asked for ahead.
class Job;

// Lays the chart out at the size, taking up to `room` more height (ReportPainter::layOutChart), in a
// turn of the event loop of its own.
std::shared_ptr<Job> start(const std::shared_ptr<const ChartData>& chart, const QSizeF& size, double room);

bool finished(const Job& job);

// The layout, laid out now where its turn has not come; taken once.
struct Taken
{
    ReportPainter::LaidOutChart chart;
    bool takesRoom = true;
};
Taken take(Job& job);

// Tells whoever waits on charts laid out ahead that one is whole.
class Notifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void chartLaidOut();
};
Notifier& notifier();

} // namespace Korvane::Reporting::ChartsAhead
