#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

class QSqlDatabase;

namespace Korvane::Bench {

// One run of a statement on a connection: its text, the values bound to it (by their place, a null
// for one left unbound; a decimal to the fifteen digits SQLite writes it with), the rows stepped to,
// and the statement as SQLite wrote it out with its values.
struct RanStatement
{
    QString sql;
    QVariantList values;
    long long rows = 0;
    QByteArray expanded;
};

using RanStatements = std::vector<RanStatement>;

// Every statement the program ran on the connection, in their order, while `work` ran: taken from
// SQLite's own trace of the connection, so that nothing the data layer runs is left out (a trigger's
// statements belong to the statement that fired them).
RanStatements statementsRunBy(const QSqlDatabase& db, const std::function<void()>& work);

} // namespace Korvane::Bench
