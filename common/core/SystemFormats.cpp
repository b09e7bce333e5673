#include "SystemFormats.h"

#include "Helpers.h"

#include <QDateTime>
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

QTime storedTime(const QString& text)
{
    for (const QString& format : {QStringLiteral("HH:mm:ss"), QStringLiteral("HH:mm")}) {
        const QTime time = QTime::fromString(text, format);
        if (time.isValid()) {
            return time;
        }
    }
    return {};
}

QString listedDate(const QVariant& stored)
{
    const QString text = modInterfaceGlobals::ConvertNull(stored, 0).toString();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid()) {
        return shortDate(date);
    }
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (moment.isValid()) {
        return shortDate(moment.date()) + QLatin1Char(' ') + time(moment.time());
    }
    return text;
}

QString listedTime(const QVariant& stored)
{
    const QString text = modInterfaceGlobals::ConvertNull(stored, 0).toString();
    const QTime time = storedTime(text);
    return time.isValid() ? QLocale().toString(time, QStringLiteral("hh:mm AP")) : text;
}

} // namespace Korvane::SystemFormats
