#include "StoredTests.h"

#include "core/UserPresence.h"

#include "core/Database.h"

namespace Korvane::StoredTests {

void add(const QSqlDatabase& db, const Table& table, qint32 user, const QString& insert, const QVariantList& values,
         std::optional<qint64> replacing)
{
    Transaction transaction(db);
    UserPresence::require(db, user);
    if (replacing) {
        Sql::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?")
                      .arg(QLatin1String(table.name), QLatin1String(table.key), QLatin1String(table.user)),
                  {*replacing, user}, db);
    }
    Sql::exec(insert, values, db);
    transaction.commit();
}

QString minuteOf(const QTime& time)
{
    return QTime(time.hour(), time.minute()).toString(QStringLiteral("HH:mm:ss"));
}

} // namespace Korvane::StoredTests
