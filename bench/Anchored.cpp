/*
 * Sets the time of a piece of work beside that of its own SQL statements replayed on a separate
 * anchor connection to the same database. Both public timing functions end in timeBeside, which
 * records, replays and checks the statements before inTurns does any timing. The first column of
 * that result is the program's, the second the anchor's.
 */
#include "Anchored.h"

#include "Growth.h"
#include "RanStatements.h"
#include "SqliteAnchor.h"

#include "core/Database.h"

#include <QSqlDatabase>

#include <cstdio>

namespace Korvane::Bench {

namespace {

BesideAnchor timeBeside(const QSqlDatabase& db, const std::function<void()>& work, const std::function<void()>& part,
                        const std::function<void()>& rest, int passes, const std::function<void()>& between)
{
    const auto tidy = [&] {
        if (between) {
            between();
        }
    };
    SqliteAnchor anchor(db.databaseName());
    const RanStatements first = statementsRunBy(db, part);
    // The tables go back after each recording and after the replay, so the second recording and
    // the passes start from the same contents as the first.
    tidy();
    anchor.replay(first);
    tidy();
    const RanStatements later = statementsRunBy(db, part);
    tidy();
    anchor.check(later);
    const ListAndQuery times = inTurns(
        work,
        [&] {
            // The rest counts as anchor time, so it drops out of the difference: work of 30 ms
            // beside statements of 12 ms and a rest of 8 ms leaves 10 ms over.
            anchor.replay(later);
            if (rest) {
                rest();
            }
        },
        passes, tidy);
    return {times.list, times.query, times.over};
}

} // namespace

BesideAnchor timeBesideItsStatements(const QSqlDatabase& db, const std::function<void()>& work, int passes,
                                     const std::function<void()>& between)
{
    return timeBeside(db, work, work, {}, passes, between);
}

BesideAnchor timeBesideStatementsOf(const QSqlDatabase& db, const std::function<void()>& work,
                                    const std::function<void()>& part, const std::function<void()>& rest, int passes)
{
    return timeBeside(db, work, part, rest, passes, {});
}

int rowsIn(const QString& table)
{
    // A placeholder cannot stand for a table name, so the name goes into the text as given and
    // must be a valid identifier.
    return Sql::scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
}

void printBesideAnchor(const QString& what, const BesideAnchor& times)
{
    std::printf("%s: %.2f ms, its statements through SQLite's C API %.2f ms (%.2fx), %.2f ms over them (the median "
                "of the passes)\n",
                qPrintable(what), times.program, times.anchor, times.ratio(), times.over);
    std::fflush(stdout);
}

} // namespace Korvane::Bench
