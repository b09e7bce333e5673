#include "SystemFormats.h"

#include <QLocale>
#include <QRegularExpression>

namespace Korvane::SystemFormats {

QString shortDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString time(const QTime& time)
{
    // The long time format carries the seconds; the time zone it may add is left out.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.replace(zone, QStringLiteral(" "));
    return time.toString(format.trimmed());
}

QString isoDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace Korvane::SystemFormats
