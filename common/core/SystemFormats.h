#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace Korvane::SystemFormats {

// Dates and times as the user's locale writes them (the short date, the time with seconds).
QString shortDate(const QDate& date);
QString time(const QTime& time);

// The stored forms: ISO text.
QString isoDate(const QDate& date);

} // namespace Korvane::SystemFormats
