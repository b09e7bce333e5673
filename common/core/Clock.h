#pragma once

#include <QDateTime>

namespace Korvane::Clock {

// The current local date and time; a test can fix it.
QDateTime now();
QDate today();
void setFixed(const QDateTime& moment);
void reset();

} // namespace Korvane::Clock
