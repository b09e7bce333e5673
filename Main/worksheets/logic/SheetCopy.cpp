#include "SheetCopy.h"

#include "logic/GridTables.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>

#include <memory>

namespace Korvane::SheetCopy {
namespace {

using modInterfaceGlobals::ConvertNull;

int indexOf(WorkoutKind kind)
{
    return static_cast<int>(kind);
}

int codeOf(WorkoutKind kind)
{
    return 3 - indexOf(kind);
}

// A workout's date and time as one text, to the second, whether stored with seconds or without;
// a value that is no date or time stays as it is.
QString moment(const QString& date, const QString& time)
{
    const QDate day = QDate::fromString(date, Qt::ISODate);
    QTime at = QTime::fromString(time, QStringLiteral("HH:mm:ss"));
    if (!at.isValid()) {
        at = QTime::fromString(time, QStringLiteral("HH:mm"));
    }
    return (day.isValid() ? SystemFormats::isoDate(day) : date) + QLatin1Char(' ') +
           (at.isValid() ? at.toString(QStringLiteral("HH:mm:ss")) : time);
}

// The user's notes of one origin, read once and found by a workout's kind, names (letter case not
// counting), date and time to the second; of two that match, the one stored first.
class Notes
{
public:
    explicit Notes(QSqlQuery notes)
    {
        while (notes.next()) {
            // A note missing part of its key matches no workout.
            bool complete = true;
            for (int column = 0; column < 6; ++column) {
                complete = complete && !notes.value(column).isNull();
            }
            if (complete) {
                const QString found =
                    key(notes.value(0).toInt(), notes.value(1).toString(), notes.value(2).toString(),
                        notes.value(3).toString(), notes.value(4).toString(), notes.value(5).toString());
                if (!m_texts.contains(found)) {
                    m_texts.insert(found, ConvertNull(notes.value(6), 0).toString());
                }
            }
        }
    }

    // The note of the workout, the empty text when it has none.
    QString text(int code, const QString& workout, const QString& type, const QString& program, const QString& date,
                 const QString& time) const
    {
        return m_texts.value(key(code, workout, type, program, date, time));
    }

private:
    static QString key(int code, const QString& workout, const QString& type, const QString& program,
                       const QString& date, const QString& time)
    {
        return QStringList{QString::number(code), workout.toCaseFolded(), type.toCaseFolded(), program.toCaseFolded(),
                           moment(date, time)}
            .join(QChar(0x1f));
    }

    QHash<QString, QString> m_texts;
};

std::unique_ptr<WorkoutRows> ownerOf(const QSqlDatabase& db, Origin origin, WorkoutKind kind)
{
    const GridKind& grid = *GridKind::of(kind);
    if (origin == Origin::Scheduled) {
        return std::make_unique<ScheduleRows>(db, grid);
    }
    return std::make_unique<LogRows>(db, grid);
}

bool carriesNotes(const Selection& selection)
{
    return std::any_of(selection.columns.begin(), selection.columns.end(),
                       [](const Column& column) { return column.value == Value::Note; });
}

// Adds the rows of one kind to the rows to write.
void copyKind(const Selection& selection, const WorkoutRows& owner, WorkoutKind kind, const SheetRange& range,
              const std::optional<Notes>& notes, QJsonArray& rows)
{
    const int index = indexOf(kind);
    const WorkoutTable& table = owner.table();
    // The workout's key first (number, type, program, name, date, time), then each copied column.
    QList<const char*> read{table.id, table.type, table.program, table.name, table.date, table.time};
    for (const Column& column : selection.columns) {
        if (column.sources.at(index) != nullptr && (column.value == Value::Number || column.value == Value::Text)) {
            read << column.sources.at(index);
        }
    }
    const bool day = range.first == range.last;
    QSqlQuery query = owner.sheetRows(
        range, (day ? selection.dayOrders : selection.periodOrders).at(static_cast<std::size_t>(index)), read);
    double lastNumber = 0;
    while (query.next()) {
        if (selection.onePerOccurrence) {
            const double number = ConvertNull(query.value(0), 1).toDouble();
            if (number == lastNumber) {
                continue;
            }
            lastNumber = number;
        }
        QJsonArray row;
        int source = 6;
        for (const Column& column : selection.columns) {
            if (column.sources.at(index) == nullptr) {
                row.append(QJsonValue::Null);
                continue;
            }
            switch (column.value) {
            case Value::Number:
            case Value::Text:
                row.append(ConvertNull(query.value(source++), column.value == Value::Number ? 1 : 0).toString());
                break;
            case Value::Note:
                row.append(
                    notes->text(GridKind::of(kind)->notesCode, ConvertNull(query.value(3), 0).toString(),
                                ConvertNull(query.value(1), 0).toString(), ConvertNull(query.value(2), 0).toString(),
                                ConvertNull(query.value(4), 0).toString(), ConvertNull(query.value(5), 0).toString()));
                break;
            case Value::Code:
                row.append(codeOf(kind));
                break;
            }
        }
        rows.append(row);
    }
}

} // namespace

Column only(WorkoutKind kind, const char* target, Value value, const char* source)
{
    Column column{target, value, {nullptr, nullptr, nullptr}};
    column.sources.at(static_cast<std::size_t>(indexOf(kind))) = source != nullptr ? source : target;
    return column;
}

Column code(const char* target)
{
    return {target, Value::Code, {target, target, target}};
}

QList<Column> scheduledHead()
{
    const auto head = [](const char* target, Value value, const char* cardio, const char* stretching) {
        return Column{target, value, {target, cardio, stretching}};
    };
    return {
        head("Schedule_Log", Value::Number, "CardioSchedule_Log", "StretchingSchedule_Log"),
        head("Schedule_ID", Value::Number, "CardioSchedule_ID", "StretchingSchedule_ID"),
        head("Schedule_Type", Value::Text, "CardioSchedule_Type", "StretchingSchedule_Type"),
        head("Schedule_Program", Value::Text, "CardioSchedule_Program", "StretchingSchedule_Program"),
        head("Schedule_Name", Value::Text, "CardioSchedule_Name", "StretchingSchedule_Name"),
        head("Schedule_TraineeID", Value::Text, "CardioSchedule_TraineeID", "StretchingSchedule_TraineeID"),
        head("Schedule_Date", Value::Text, "CardioSchedule_Date", "StretchingSchedule_Date"),
        head("Schedule_Time", Value::Text, "CardioSchedule_Time", "StretchingSchedule_Time"),
        head("Schedule_Day", Value::Text, "CardioSchedule_Day", "StretchingSchedule_Day"),
        head("Schedule_FName", Value::Text, "CardioSchedule_FName", "StretchingSchedule_Fname"),
        head("Schedule_LName", Value::Text, "CardioSchedule_LName", "StretchingSchedule_LName"),
    };
}

qint64 refill(const QSqlDatabase& db, const char* workTable, const Selection& selection, const SheetRequest& request)
{
    const SheetRange range = selection.range(request);
    std::optional<Notes> notes;
    QJsonArray rows;
    for (WorkoutKind kind : selection.kinds) {
        const std::unique_ptr<WorkoutRows> owner = ownerOf(db, selection.origin, kind);
        if (!notes && carriesNotes(selection)) {
            notes.emplace(owner->datedNotes(request.user)); // the three kinds share their notes table
        }
        copyKind(selection, *owner, kind, range, notes, rows);
    }

    // The rows go in as one bound array, read back in the order they were added.
    QStringList targets;
    QStringList values;
    for (const Column& column : selection.columns) {
        values << QStringLiteral("json_extract(value, '$[%1]')").arg(targets.size());
        targets << QLatin1String(column.target);
    }
    return Sql::refill(
        QLatin1String(workTable),
        QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM json_each(?) ORDER BY key")
            .arg(QLatin1String(workTable), targets.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
        {QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact))}, db);
}

} // namespace Korvane::SheetCopy
