#pragma once

#include "HistoryLoad.h"

#include <functional>

namespace Korvane::History {

// Loads the user's display profile as LoadSelectedProfile does, on a connection of its own to the
// file of `db` on another thread, and gives the history to `show` on the calling thread: a
// chronological one as soon as its text is built, while the other thread writes its work table.
// Returns when the load has ended, with both work tables written, or raises its failure (even one
// after the text was shown). A database without a file of its own loads on the calling thread.
Loaded LoadAndShow(const QSqlDatabase& db, qint32 user, const QString& profile, const Span& span,
                   const std::function<void(const Loaded&)>& show);

} // namespace Korvane::History
