#include "SystemFormats.h"

#include "Helpers.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace Korvane::SystemFormats {
namespace {

// The long time format carries the seconds; the time zone it may add is left out.
QString timeWithSeconds(const QLocale& locale)
{
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.replace(zone, QStringLiteral(" "));
    return format.trimmed();
}

} // namespace

QString shortDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString time(const QTime& time)
{
    return time.toString(timeWithSeconds(QLocale()));
}

QString clockTime(const QTime& time)
{
    return QLocale().toString(time, QStringLiteral("hh:mm AP"));
}

QString storedNumber(const QVariant& stored)
{
    if (stored.isNull()) {
        return {};
    }
    bool isNumber = false;
    const double value = stored.toDouble(&isNumber);
    if (!isNumber) {
        return stored.toString().trimmed();
    }
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

QString isoDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QTime storedTime(const QString& text)
{
    return QTime::fromString(text, Qt::ISODate);
}

ListedForms::ListedForms()
    : m_shortDate(m_locale.dateFormat(QLocale::ShortFormat)), m_longTime(timeWithSeconds(m_locale)),
      m_am(m_locale.amText().toUpper()), m_pm(m_locale.pmText().toUpper())
{}

QString ListedForms::date(const QVariant& stored) const
{
    const QString text = modInterfaceGlobals::ConvertNull(stored, 0).toString();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid()) {
        return m_locale.toString(date, m_shortDate);
    }
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (moment.isValid()) {
        return m_locale.toString(moment.date(), m_shortDate) + QLatin1Char(' ') + moment.time().toString(m_longTime);
    }
    return text;
}

QString ListedForms::time(const QVariant& stored) const
{
    const QString text = modInterfaceGlobals::ConvertNull(stored, 0).toString();
    auto written = m_times.constFind(text);
    if (written != m_times.constEnd()) {
        return *written;
    }
    const QTime time = storedTime(text);
    if (!time.isValid()) {
        return text;
    }
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return *m_times.insert(text, QStringLiteral("%1:%2 %3")
                                     .arg(hour, 2, 10, QLatin1Char('0'))
                                     .arg(time.minute(), 2, 10, QLatin1Char('0'))
                                     .arg(time.hour() < 12 ? m_am : m_pm));
}

QString ListedForms::longTime(const QTime& time) const
{
    return time.toString(m_longTime);
}

} // namespace Korvane::SystemFormats
