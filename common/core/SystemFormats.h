#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

namespace Korvane::SystemFormats {

// Dates and times as the user's locale writes them (the short date, the time with seconds).
QString shortDate(const QDate& date);
QString time(const QTime& time);

// The stored forms: ISO text.
QString isoDate(const QDate& date);
// A stored time of day ("HH:mm:ss", or "HH:mm"); invalid when the text is neither.
QTime storedTime(const QString& text);

// A stored date or time of day as a list line shows it: a null as an empty text, a stored date as the
// short date (followed by the time when it carries one), a stored time as "hh:mm AMPM" (the hour on
// the 12-hour clock and the locale's AM or PM), and anything else as its text without the blanks
// around it.
QString listedDate(const QVariant& stored);
QString listedTime(const QVariant& stored);

} // namespace Korvane::SystemFormats
