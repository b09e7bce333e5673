#include "TaskText.h"
#include "Tasks.h"

#include <QLocale>

namespace Korvane::TaskText {

QString time(const std::optional<QTime>& time)
{
    if (!time) {
        return {};
    }
    const QLocale locale;
    // The hour on the 12-hour clock and the minutes of two digits, in the locale's digits.
    const int hour = time->hour() % 12 == 0 ? 12 : time->hour() % 12;
    const QString minutes = (time->minute() < 10 ? locale.zeroDigit() : QString()) + locale.toString(time->minute());
    return locale.toString(hour) + QLatin1Char(':') + minutes + QLatin1Char(' ') +
           (time->hour() < 12 ? locale.amText() : locale.pmText());
}

QString dayList(const QList<Task>& tasks)
{
    QString text;
    for (const Task& task : tasks) {
        text += time(task.time) + QStringLiteral("   ") + task.description.trimmed() + QStringLiteral("\r\n\r\n");
    }
    return text;
}

} // namespace Korvane::TaskText
