#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace Korvane::Bench {

// The longest time the event loop went without answering while this watches: the longest gap between
// the ticks of a 10 ms timer, less the 10 ms it waits.
class LoopStalls
{
public:
    LoopStalls()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(kTickMilliseconds);
        m_clock.start();
    }

    // Milliseconds, the last gap up to now included.
    double longestMilliseconds()
    {
        tick();
        return std::max(0.0, m_longest - kTickMilliseconds);
    }

private:
    static constexpr int kTickMilliseconds = 10;

    void tick()
    {
        const double now = m_clock.nsecsElapsed() / 1e6;
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_longest = 0;
};

} // namespace Korvane::Bench
