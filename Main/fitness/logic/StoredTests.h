#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTime>
#include <QVariantList>

#include <optional>

namespace Korvane::StoredTests {

// Where a kind of test is stored: its table, the row's key and the owner's user number.
struct Table
{
    const char* name;
    const char* key;
    const char* user;
};

// Adds the test's row with the INSERT statement, in one transaction with the removal of the user's
// row it replaces, if any: a failure leaves the replaced row stored.
void add(const QSqlDatabase& db, const Table& table, qint32 user, const QString& insert, const QVariantList& values,
         std::optional<qint64> replacing);

// A time of day as a test stores it: to the minute, "HH:mm:00".
QString minuteOf(const QTime& time);

} // namespace Korvane::StoredTests
