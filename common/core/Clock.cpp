/*
 * Answers both time queries from one replaceable moment: while that moment is valid time stands
 * still, otherwise the system clock is read.
 */
#include "Clock.h"

namespace Korvane::Clock {
namespace {
QDateTime& fixedMoment()
{
    static QDateTime moment;
    return moment;
}
} // namespace

QDateTime now()
{
    return fixedMoment().isValid() ? fixedMoment() : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setFixed(const QDateTime& moment)
{
    fixedMoment() = moment;
}

void reset()
{
    fixedMoment() = QDateTime();
}

} // namespace Korvane::Clock
