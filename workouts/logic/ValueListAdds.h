#pragma once

#include "ValueLists.h"

namespace Korvane::ValueLists {

// Adds each typed value as add() would, reading the user's values once: for many values at a time.
void addMissing(const QSqlDatabase& db, const ValueList& list, qint32 user, const QStringList& texts);

} // namespace Korvane::ValueLists
