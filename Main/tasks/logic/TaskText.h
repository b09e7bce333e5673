#pragma once

#include <QString>
#include <QTime>

#include <optional>

namespace Korvane::TaskText {

// A task's time as the windows show it: "h:mm" and the locale's morning or afternoon text; empty
// for a task without a time.
QString time(const std::optional<QTime>& time);

} // namespace Korvane::TaskText
