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
    const int hour = time->hour() % 12 == 0 ? 12 : time->hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour)
        .arg(time->minute(), 2, 10, QLatin1Char('0'))
        .arg(time->hour() < 12 ? locale.amText() : locale.pmText());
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
