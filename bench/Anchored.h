#pragma once

#include <QString>

#include <functional>

class QSqlDatabase;

namespace Korvane::Bench {

// A piece of the program's work beside its anchor, in milliseconds: each one's median over passes taken in
// turns, and the median of each pass's program less its anchor.
struct BesideAnchor
{
    double program = 0;
    double anchor = 0;
    double over = 0;

    double ratio() const { return anchor > 0 ? program / anchor : 0; }
};

// Times `work`, the program's, in turns with its anchor, each `passes` times after one run that is not timed: the
// very statements `work` runs on the connection, as it ran them (statementsRunBy), through SQLite's own C API on
// a connection of its own (SqliteAnchor::replay). `between`, where given, runs after each run of either, untimed:
// it puts back what the run changed, so that every run meets the same tables. The statements of the program's
// first run are run once by the anchor too, untimed, so that its connection holds what the program's keeps from a
// first run (its own work tables); the anchor then runs those of a later run, the ones every run after the first
// runs.
BesideAnchor timeBesideItsStatements(const QSqlDatabase& db, const std::function<void()>& work, int passes,
                                     const std::function<void()>& between = {});

// The same where the anchor's statements are those of a part of the work alone: `part`, run beside the work for
// them, and `rest`, the work's other part, run as the program runs it after the statements in the anchor's turn
// (the pages laid out from the rows the part wrote).
BesideAnchor timeBesideStatementsOf(const QSqlDatabase& db, const std::function<void()>& work,
                                    const std::function<void()>& part, const std::function<void()>& rest, int passes);

// The rows of the table on the program's shared connection: those a fill left in its work table.
int rowsIn(const QString& table);

// Prints "<what>: 12.30 ms, its statements through SQLite's C API 10.10 ms (1.22x), 2.10 ms over them (the
// median of the passes)".
void printBesideAnchor(const QString& what, const BesideAnchor& times);

} // namespace Korvane::Bench
