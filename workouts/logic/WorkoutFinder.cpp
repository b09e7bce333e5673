#include "WorkoutFinder.h"

#include "GridTables.h"
#include "WorkoutRows.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QSqlQuery>

namespace Korvane::WorkoutFinder {
namespace {

// listing, source, line key, on the day, hand-over, deletes, status, caption
const ListingRule kToday{Listing::Today,
                         Source::Schedule,
                         LineKey::Time,
                         true,
                         HandOver::Grid,
                         false,
                         "The following workout has been scheduled for today. ",
                         nullptr};
const ListingRule kScheduled{Listing::Scheduled,
                             Source::Schedule,
                             LineKey::Number,
                             false,
                             HandOver::Grid,
                             false,
                             "The following workouts have been scheduled. ",
                             "Scheduled Workouts Lookup"};
const ListingRule kCompleted{Listing::Completed,
                             Source::Log,
                             LineKey::NumberOrZero,
                             false,
                             HandOver::Grid,
                             true,
                             "The following workouts have been completed. ",
                             "Completed Workouts Lookup"};
const ListingRule kExport{Listing::Export,
                          Source::Log,
                          LineKey::NumberOrZero,
                          false,
                          HandOver::Export,
                          false,
                          "Double click a workout you want to export. ",
                          "Export Completed Workouts"};

WorkoutRows ownerOf(const QSqlDatabase& db, const Mode& mode)
{
    const GridKind& kind = *GridKind::of(mode.kind);
    return WorkoutRows(db, kind, mode.rule->source == Source::Schedule ? kind.schedule : kind.log);
}

// Whether a row starts the next workout's line: its key differs from the one before. A row the key
// does not count stays out of the list and leaves the key before as it was. Times compare as their
// texts, numbers as numbers (a missing one as 0).
class KeyWalk
{
public:
    explicit KeyWalk(LineKey key) : m_key(key) {}

    bool startsLine(const QVariant& value)
    {
        if (value.isNull() && m_key != LineKey::NumberOrZero) {
            return false;
        }
        if (m_key == LineKey::Time) {
            QString time = value.toString();
            if (time == m_previousTime) {
                return false;
            }
            m_previousTime = std::move(time);
            return true;
        }
        const qint64 number = value.toLongLong();
        if (number == m_previousNumber) {
            return false;
        }
        m_previousNumber = number;
        return true;
    }

private:
    LineKey m_key;
    QString m_previousTime;
    qint64 m_previousNumber = 0;
};

// Makes a text like the one before share the one before's copy, so that a run of lines keeps one;
// true when they are alike.
bool shareLike(QString& text, const QString& before)
{
    if (text != before) {
        return false;
    }
    text = before;
    return true;
}

} // namespace

const std::array<Mode, 12>& modes()
{
    using K = WorkoutKind;
    static const std::array<Mode, 12> table{{
        // word, kind, listing, name as stored
        {"Weights", K::Weights, &kToday, false},
        {"All Weights", K::Weights, &kScheduled, false},
        {"Completed Weights", K::Weights, &kCompleted, false},
        {"Export Weights", K::Weights, &kExport, false},
        {"Cardio", K::Cardio, &kToday, false},
        {"All Cardio", K::Cardio, &kScheduled, false},
        {"Completed Cardio", K::Cardio, &kCompleted, false},
        {"Export Cardio", K::Cardio, &kExport, false},
        {"Stretching", K::Stretching, &kToday, true},
        {"All Stretching", K::Stretching, &kScheduled, true},
        {"Completed Stretching", K::Stretching, &kCompleted, false},
        {"Export Stretching", K::Stretching, &kExport, false},
    }};
    return table;
}

const Mode* find(const QString& word)
{
    for (const Mode& mode : modes()) {
        if (word == QLatin1String(mode.word)) {
            return &mode;
        }
    }
    return nullptr;
}

const Mode& modeOf(WorkoutKind kind, Listing listing)
{
    for (const Mode& mode : modes()) {
        if (mode.kind == kind && mode.rule->listing == listing) {
            return mode;
        }
    }
    Q_UNREACHABLE();
}

QList<Line> lines(const QSqlDatabase& db, const Mode& mode, qint32 user, const QDate& day)
{
    const ListingRule& rule = *mode.rule;
    QSqlQuery rows = ownerOf(db, mode).heads(user, rule.onTheDay ? std::optional<QDate>(day) : std::nullopt);
    KeyWalk walk(rule.key);
    QList<Line> listed;
    while (rows.next()) {
        if (!walk.startsLine(rows.value(rule.key == LineKey::Time ? 5 : 0))) {
            continue;
        }
        const Line* before = listed.isEmpty() ? nullptr : &listed.constLast();
        Line line;
        WorkoutKey& key = line.workout.key;
        key.user = user;
        key.names = {rows.value(2).toString(), rows.value(1).toString(), rows.value(3).toString()};
        line.storedTime = rows.value(5).toString();
        if (before != nullptr) {
            const WorkoutNames& namesBefore = before->workout.key.names;
            shareLike(key.names.type, namesBefore.type);
            shareLike(key.names.program, namesBefore.program);
            shareLike(key.names.workout, namesBefore.workout);
        }
        // A date read as stored is the date the line shows; any other text shows as the list writes it.
        const QVariant storedDate = rows.value(4);
        key.date = QDate::fromString(storedDate.toString(), Qt::ISODate);
        if (!key.date.isValid()) {
            line.storedDate = storedDate.toString();
        }
        // The lines of a list share a few times of day: a time like the line before's is read once.
        if (before != nullptr && shareLike(line.storedTime, before->storedTime)) {
            key.time = before->workout.key.time;
        } else {
            key.time = SystemFormats::storedTime(line.storedTime);
        }
        line.workout.number = rows.value(0).toInt();
        listed.append(std::move(line));
    }
    return listed;
}

QString field(const Line& line, Column column, const Mode& mode, const SystemFormats::ListedForms& forms)
{
    const WorkoutKey& key = line.workout.key;
    switch (column) {
    case TypeColumn:
        return key.names.type.trimmed();
    case ProgramColumn:
        return key.names.program.trimmed();
    case NameColumn:
        return mode.nameAsStored ? key.names.workout : key.names.workout.trimmed();
    case DateColumn:
        return key.date.isValid() ? forms.date(key.date) : forms.date(line.storedDate);
    case TimeColumn:
        return forms.time(line.storedTime);
    case ColumnCount:
        break;
    }
    return {};
}

QStringList fields(const Line& line, const Mode& mode, const SystemFormats::ListedForms& forms)
{
    QStringList fields;
    for (int column = 0; column < ColumnCount; ++column) {
        fields << field(line, static_cast<Column>(column), mode, forms);
    }
    return fields;
}

bool remove(const QSqlDatabase& db, const Mode& mode, const ListedWorkout& workout)
{
    if (!mode.rule->deletes) {
        return false;
    }
    return WorkoutStore(db, *GridKind::of(mode.kind)).removeLogged(workout.key, workout.number);
}

} // namespace Korvane::WorkoutFinder
