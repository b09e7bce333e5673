/*
 * Fills a user's tables with made-up rows, one for each day, so that benchmarks have data of a
 * known size. Two fixed lists name the log and schedule tables and the columns that hold the
 * user's number. For each table the other columns are read from the database's own schema, and a
 * value is chosen by column name first and type second. The functions for whole lists wrap their
 * tables in one transaction, while the one for a single table leaves that to its caller.
 */
#include "UserRowGenerator.h"

#include "core/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

namespace Korvane::Bench {

const QList<LogTable>& logTables()
{
    // Built at the first call and kept, so the returned reference stays valid. The names go into
    // SQL and are compared with the schema's, so they must be spelled exactly as there.
    static const QList<LogTable> tables{
        {QStringLiteral("ExersiseLog"), {QStringLiteral("Exersise_TraineeID"), QStringLiteral("Exersise_TrainerNum")}},
        {QStringLiteral("CardioLog"), {QStringLiteral("Cardio_TraineeID"), QStringLiteral("Cardio_TrainerNum")}},
        {QStringLiteral("StretchingLog"),
         {QStringLiteral("Stretching_TraineeID"), QStringLiteral("Stretching_TrainerNum")}},
        {QStringLiteral("Entered_Notes"), {QStringLiteral("Notes_Trainer")}},
        {QStringLiteral("BodyWeight_Log"), {QStringLiteral("Weight_TraineeId"), QStringLiteral("Weight_TrainerId")}},
        {QStringLiteral("Activity_Log"), {QStringLiteral("Activity_TraineeId")}},
        {QStringLiteral("HeartRateReserve"), {QStringLiteral("Heart_TraineeId")}},
        {QStringLiteral("PercentMaxHeartRate"), {QStringLiteral("Heart_TraineeId")}},
        {QStringLiteral("Max_Weight"), {QStringLiteral("WorkOut_TraineeNum")}},
        {QStringLiteral("BodyFat_Men"), {QStringLiteral("BodyFatM_TraineeId"), QStringLiteral("BodyFatM_TrainerNum")}},
        {QStringLiteral("BodyFat_Women"),
         {QStringLiteral("BodyFatW_TraineeId"), QStringLiteral("BodyFatW_TrainerNum")}},
        {QStringLiteral("Target_Weight"), {QStringLiteral("Target_TraineeId"), QStringLiteral("Target_TrainerId")}},
        {QStringLiteral("Relative_Weight"), {QStringLiteral("Weight_TraineeId"), QStringLiteral("Weight_TrainerId")}},
        {QStringLiteral("Measurements"), {QStringLiteral("TraineeId"), QStringLiteral("TrainerNum")}},
    };
    return tables;
}

const QList<LogTable>& scheduleTables()
{
    static const QList<LogTable> tables{
        {QStringLiteral("WorkOutSchedule"),
         {QStringLiteral("Schedule_TraineeID"), QStringLiteral("Schedule_TrainerNum")}},
        {QStringLiteral("CardioSchedule"),
         {QStringLiteral("CardioSchedule_TraineeID"), QStringLiteral("CardioSchedule_TrainerNum")}},
        {QStringLiteral("StretchingSchedule"),
         {QStringLiteral("StretchingSchedule_TraineeID"), QStringLiteral("StretchingSchedule_TrainerNum")}},
        {QStringLiteral("TaskSchedule"), {QStringLiteral("Task_TraineeId")}},
    };
    return tables;
}

// Begins no transaction: outside one, SQLite commits each row by itself, which is far slower over
// many days. With zero days nothing is added.
void addDailyRows(const QSqlDatabase& db, const LogTable& table, qint32 user, const QDate& last, int days)
{
    struct Column
    {
        QString name;
        QString type;
    };
    QList<Column> columns;
    // The row key numbers itself.
    Sql::Query info = Sql::exec(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?) "
                                               "WHERE NOT (pk > 0 AND upper(type) = 'INTEGER')"),
                                {table.table}, db);
    while (info.next()) {
        columns.append({info.value(0).toString(), info.value(1).toString()});
    }
    QStringList names;
    QStringList marks;
    for (const Column& column : columns) {
        names << column.name;
        marks << QStringLiteral("?");
    }
    QSqlQuery insert(db);
    // Prepared once and run again for each day; only the bound values change.
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table.table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (int day = 0; day < days; ++day) {
        // Days run from oldest to newest: with 3 days ending on 10 March, day 0 is 8 March and day
        // 2 is 10 March.
        const QDate date = last.addDays(day - days + 1);
        for (int i = 0; i < columns.size(); ++i) {
            const Column& column = columns.at(i);
            QVariant value;
            // The order of these tests matters. User columns come first, or an integer one would
            // get the day's number; the comparison is case-sensitive, so a name in other case
            // would miss this branch.
            if (table.userColumns.contains(column.name)) {
                value = user;
            } else if (column.name.contains(QLatin1String("Date"), Qt::CaseInsensitive)) {
                // Chosen by name alone, before the type is looked at, so a date column gets ISO
                // text whatever its declared type.
                value = date.toString(Qt::ISODate);
            } else if (column.name.contains(QLatin1String("Time"), Qt::CaseInsensitive) &&
                       column.type == QLatin1String("TEXT")) {
                // Only text columns get a clock time; a numeric column with "Time" in its name
                // goes on to the number branches below.
                value = QStringLiteral("07:30:00");
            } else if (column.type == QLatin1String("INTEGER")) {
                value = day;
            } else if (column.type == QLatin1String("REAL")) {
                // Repeats every 40 days: day 0 gives 50, day 39 gives 89 and day 40 gives 50
                // again.
                value = 50.0 + day % 40;
            } else {
                value = QStringLiteral("Entry %1").arg(day);
            }
            // Place i fits because the marks were made from the same column list in the same
            // order.
            insert.bindValue(i, value);
        }
        if (!insert.exec()) {
            throw Database::toAppError(insert.lastError());
        }
    }
}

namespace {

// One commit covers all the tables: a year in the 14 log tables is 14 × 365 = 5,110 rows. If a row
// fails, the exception leaves before the commit is reached.
void addDailyRowsToEach(const QSqlDatabase& db, const QList<LogTable>& tables, qint32 user, const QDate& last, int days)
{
    Transaction transaction(db);
    for (const LogTable& table : tables) {
        addDailyRows(db, table, user, last, days);
    }
    transaction.commit();
}

} // namespace

void addDailyLogs(const QSqlDatabase& db, qint32 user, const QDate& last, int days)
{
    addDailyRowsToEach(db, logTables(), user, last, days);
}

void addDailySchedules(const QSqlDatabase& db, qint32 user, const QDate& last, int days)
{
    addDailyRowsToEach(db, scheduleTables(), user, last, days);
}

} // namespace Korvane::Bench
