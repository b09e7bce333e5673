#pragma once

#include "HistoryLoad.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>

namespace Korvane::ProfileViewer {

// The names of the user's display profiles, each once, in ascending order: only rows that carry the
// user's number in both user columns (never the templates or another user's). A row without a name
// gives an empty name.
QStringList profileNames(const QSqlDatabase& db, qint32 user);

// What Load hands the history: all dates (no dates), or the two pickers' dates as they stand.
History::Span span(bool allDates, const QDate& from, const QDate& to);

} // namespace Korvane::ProfileViewer
