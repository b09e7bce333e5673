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
    const SystemFormats::ListedForms forms;
    // The lines of a list share a few times of day: a time like the line before's is read once.
    QString timeText;
    QTime time;
    QList<Line> listed;
    while (rows.next()) {
        const QVariant key = rows.value(rule.key == LineKey::Time ? 5 : 0);
        if (!walk.startsLine(key)) {
            continue;
        }
        const QVariant type = rows.value(1);
        const QVariant program = rows.value(2);
        const QVariant name = rows.value(3);
        const QVariant storedDate = rows.value(4);
        const QString storedTime = rows.value(5).toString();
        // A date read as stored is the date the line shows; any other text shows as the list writes it.
        const QDate date = QDate::fromString(storedDate.toString(), Qt::ISODate);
        if (listed.isEmpty() || storedTime != timeText) {
            timeText = storedTime;
            time = SystemFormats::storedTime(timeText);
        }
        Line line;
        using SystemFormats::storedText;
        line.fields =
            QStringList{storedText(type), storedText(program), mode.nameAsStored ? name.toString() : storedText(name),
                        date.isValid() ? forms.date(date) : forms.date(storedDate), forms.time(storedTime)};
        line.workout.key = {user, {program.toString(), type.toString(), name.toString()}, date, time};
        line.workout.number = rows.value(0).toInt();
        listed.append(std::move(line));
    }
    return listed;
}

bool remove(const QSqlDatabase& db, const Mode& mode, const ListedWorkout& workout)
{
    if (!mode.rule->deletes) {
        return false;
    }
    return WorkoutStore(db, *GridKind::of(mode.kind)).removeLogged(workout.key, workout.number);
}

} // namespace Korvane::WorkoutFinder
