#pragma once

#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace Korvane {
struct Task;
}

namespace Korvane::TaskText {

// A task's time as the windows show it: "h:mm" and the locale's morning or afternoon text; empty
// for a task without a time.
QString time(const std::optional<QTime>& time);

// A day's tasks as the main window lists them: each the time, three blanks and the description,
// followed by an empty line. Empty without tasks.
QString dayList(const QList<Task>& tasks);

} // namespace Korvane::TaskText
