#pragma once

#include <QSqlDatabase>
#include <QString>

namespace Korvane::DesignPreview {

// A design of the user, by the names that identify it (without regard to letter case or to blanks
// around them).
struct DesignName
{
    QString program;
    QString type;
    QString workout;

    bool isEmpty() const { return program.isEmpty() && type.isEmpty() && workout.isEmpty(); }
};

// Empties the connection's own preview work table (Sql::ownWorkTable) and copies into it every row
// of the user's chosen designs: weights, then cardio, then stretching, each design's rows in their
// order, each with its design's note; texts trimmed, a missing number as 0 and a missing text as an
// empty text. A kind given as three empty texts copies nothing. Runs in the caller's transaction, or
// in one of its own.
void fill(const QSqlDatabase& db, qint32 user, const DesignName& weights, const DesignName& cardio,
          const DesignName& stretching);

} // namespace Korvane::DesignPreview
