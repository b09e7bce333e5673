/*
 * Puts off a chart's layout to a zero-delay timer and holds the result, or the exception thrown,
 * until it is taken. Whichever comes first, the timer's turn or the taking, does the layout, and
 * only the turn signals the notifier.
 */
#include "charts/ChartsAhead.h"

#include "charts/ChartData.h"

#include <QCoreApplication>
#include <QTimer>

#include <exception>
#include <optional>

namespace Korvane::Reporting::ChartsAhead {

class Job
{
public:
    Job(std::shared_ptr<const ChartData> chart, const QSizeF& size, double room)
        : m_chart(std::move(chart)), m_size(size), m_room(room)
    {}

    // A failed layout counts as done too, so that whoever waits takes it and meets the exception.
    bool done() const { return m_laidOut.has_value() || m_failure; }

    // What the layout throws is kept, and thrown again where the layout is taken.
    void layOut()
    {
        if (done()) {
            return;
        }
        try {
            Taken taken;
            taken.chart = ReportPainter::layOutChart(*m_chart, m_size, m_room, taken.takesRoom);
            m_laidOut = std::move(taken);
        } catch (...) {
            m_failure = std::current_exception();
        }
        // The chart's kept layouts hold this job, which holds the chart: letting go here breaks
        // the circle.
        m_chart.reset();
    }

    Taken take()
    {
        layOut();
        if (m_failure) {
            std::rethrow_exception(m_failure);
        }
        Taken taken = std::move(*m_laidOut);
        // From here done() is false again with the chart gone, so the job must not be laid out or
        // taken again.
        m_laidOut.reset();
        return taken;
    }

private:
    std::shared_ptr<const ChartData> m_chart; // until it is laid out
    QSizeF m_size;
    double m_room = 0;
    std::optional<Taken> m_laidOut;
    std::exception_ptr m_failure;
};

bool chartsManyRows(const ChartData& chart)
{
    return chart.rowCategories.size() >= kManyRows;
}

std::shared_ptr<Job> start(const std::shared_ptr<const ChartData>& chart, const QSizeF& size, double room)
{
    auto job = std::make_shared<Job>(chart, size, room);
    Notifier* told = &notifier();
    // Held weakly: a layout no longer waited on (its report closed) is not made.
    QTimer::singleShot(0, told, [weak = std::weak_ptr<Job>(job), told] {
        if (const std::shared_ptr<Job> waited = weak.lock(); waited && !waited->done()) {
            waited->layOut();
            emit told->chartLaidOut();
        }
    });
    return job;
}

bool finished(const Job& job)
{
    return job.done();
}

Taken take(Job& job)
{
    return job.take();
}

Notifier& notifier()
{
    // Made on the first call and owned by the application object, which deletes it: not to be
    // called after that.
    static Notifier* told = new Notifier(QCoreApplication::instance());
    return *told;
}

} // namespace Korvane::Reporting::ChartsAhead
