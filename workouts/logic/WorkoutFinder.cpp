/*
 * Turns the stored rows of a user's workouts into a list with one line per workout, for twelve
 * modes kept as data. A mode, found by its word or by kind and listing, goes to lines(), which
 * reads the rows of the mode's source, lets a KeyWalk pick the row that starts each workout and
 * has Lines::add pack it. Lines keeps stored values and writes texts on request, with the forms
 * its caller passes. Lines::workout() gives back the stored key and number, which remove() needs
 * to delete a logged workout.
 */
#include "WorkoutFinder.h"

#include "GridTables.h"
#include "WorkoutRows.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QSet>
#include <QSqlQuery>

#include <bitset>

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
// The one rule with deletes set, so remove() acts for the completed listings alone; the export
// listing reads the same log by the same key.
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

    // Compares only with the last key counted, so the rows of one workout must arrive next to each
    // other. Under LineKey::Number the values 4, 4, null, 4, 7 start lines at the first 4 and at
    // 7: the null returns before the remembered key changes.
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
        // A null converts to 0 here, which is how NumberOrZero counts a missing number.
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
    // With this start value, rows numbered 0 ahead of any other number start no line: 0, 0, 3, 3,
    // 0 gives a line at the first 3 and one at the last 0.
    qint64 m_previousNumber = 0;
};

// The shapes of the dates met so far: what of a date its short form can show besides its digits,
// which are its month, whether its day has one or two digits, its weekday, and a year outside four
// digits.
class DateShapes
{
public:
    // True the first time a date of its shape is met.
    bool firstOf(const QDate& date)
    {
        int year = 0;
        int month = 0;
        int day = 0;
        date.getDate(&year, &month, &day);
        // Packs month, one or two day digits and weekday into one index from 0 to 167. Friday 15
        // March 2024 gives ((2 * 2 + 1) * 7) + 4 = 39, and so does Friday 22 March, which
        // therefore adds no new shape.
        const int form = ((month - 1) * 2 + (day >= 10 ? 1 : 0)) * 7 + date.dayOfWeek() - 1;
        if (year >= 1000 && year <= 9999) {
            const bool first = !m_fourDigitYears.test(form);
            m_fourDigitYears.set(form);
            return first;
        }
        // The form stays below kForms, so year and form cannot run into each other and each such
        // year has its own 168 shapes.
        const qint64 shape = qint64(year) * kForms + form;
        if (m_otherYears.contains(shape)) {
            return false;
        }
        m_otherYears.insert(shape);
        return true;
    }

private:
    static constexpr int kForms = 12 * 2 * 7;
    // Most years have four digits: their shapes are told apart by a bit each.
    std::bitset<kForms> m_fourDigitYears;
    QSet<qint64> m_otherYears;
};

} // namespace

const std::array<Mode, 12>& modes()
{
    using K = WorkoutKind;
    // Static, because find() and modeOf() hand out pointers and references into the table and
    // Lines keeps one for as long as it lives.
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
    // The table holds each pairing of the three kinds and four listings once, so the loop returns
    // for every declared pair. A new kind or listing needs its rows in the table first.
    Q_UNREACHABLE();
}

void Lines::add(const QVariant& number, const QVariant& type, const QVariant& program, const QVariant& name,
                const QVariant& date, const QVariant& time)
{
    Line line;
    line.number = number.toInt();
    // WorkoutNames starts with the program, while the row has the type first, hence the swapped
    // order. The names go in untrimmed, since workout() must return them as stored.
    line.names = m_names.indexOf({program.toString(), type.toString(), name.toString()});
    line.time = m_times.indexOf(time.toString());
    // A date read as stored is the date the line shows; any other text shows as the list writes it.
    const QString storedDate = date.toString();
    line.date = SystemFormats::storedDate(storedDate);
    if (!line.date.isValid()) {
        // The index is taken before the text is appended, so it points at the entry added next.
        // Repeated texts are not shared here.
        line.otherDate = static_cast<qint32>(m_otherDates.size());
        m_otherDates << storedDate;
    }
    m_lines.append(line);
}

ListedWorkout Lines::workout(qsizetype line) const
{
    const Line& listed = m_lines.at(line);
    // For a stored text that is no date, the key carries an invalid date; the text itself serves
    // only for display.
    return {{m_user, m_names.values().at(listed.names), listed.date,
             SystemFormats::storedTime(m_times.values().at(listed.time))},
            listed.number};
}

QString Lines::nameField(const WorkoutNames& names, Column column) const
{
    switch (column) {
    case TypeColumn:
        return names.type.trimmed();
    case ProgramColumn:
        return names.program.trimmed();
    default:
        // Only this branch reads m_mode, so Lines built without a mode must stay empty of names.
        return m_mode->nameAsStored ? names.workout : names.workout.trimmed();
    }
}

QString Lines::dateField(const Line& line, const SystemFormats::ListedForms& forms) const
{
    return line.date.isValid() ? forms.date(line.date) : forms.date(m_otherDates.at(line.otherDate));
}

QString Lines::field(qsizetype line, Column column, const SystemFormats::ListedForms& forms) const
{
    const Line& listed = m_lines.at(line);
    switch (column) {
    case TypeColumn:
    case ProgramColumn:
    case NameColumn:
        return nameField(m_names.values().at(listed.names), column);
    case DateColumn:
        return dateField(listed, forms);
    case TimeColumn:
        return forms.time(m_times.values().at(listed.time));
    case ColumnCount:
        break;
    }
    return {};
}

QStringList Lines::fields(qsizetype line, const SystemFormats::ListedForms& forms) const
{
    QStringList fields;
    // Walks the enumerators in order, so a column added before ColumnCount appears here by itself
    // but needs its own case in field().
    for (int column = 0; column < ColumnCount; ++column) {
        fields << field(line, static_cast<Column>(column), forms);
    }
    return fields;
}

QStringList Lines::widthSamples(Column column, const SystemFormats::ListedForms& forms) const
{
    // Names that differ only in outer blanks can give the same text once trimmed, and the set
    // keeps one of them. The samples come back in no particular order.
    QSet<QString> samples;
    switch (column) {
    case TypeColumn:
    case ProgramColumn:
    case NameColumn:
        // Goes through the shared names rather than the lines, so the work grows with the number
        // of different names, not with the length of the list.
        for (const WorkoutNames& names : m_names.values()) {
            samples << nameField(names, column);
        }
        break;
    case TimeColumn:
        for (const QString& time : m_times.values()) {
            samples << forms.time(time);
        }
        break;
    case DateColumn: {
        DateShapes shapes;
        for (const Line& line : m_lines) {
            // Every text that is no date is sampled, because its width cannot be told from a
            // shape.
            if (!line.date.isValid() || shapes.firstOf(line.date)) {
                samples << dateField(line, forms);
            }
        }
        break;
    }
    case ColumnCount:
        break;
    }
    return samples.values();
}

Lines lines(const QSqlDatabase& db, const Mode& mode, qint32 user, const QDate& day)
{
    const ListingRule& rule = *mode.rule;
    // Without onTheDay the day is dropped and the rows of all dates are asked for.
    Sql::Rows rows = ownerOf(db, mode).heads(user, rule.onTheDay ? std::optional<QDate>(day) : std::nullopt);
    KeyWalk walk(rule.key);
    Lines listed(mode, user);
    while (rows.next()) {
        // Column 5 is the time and column 0 the number, the same positions add() is given below.
        // Names, date and the rest come from the row that starts the line; later rows of that
        // workout are skipped.
        if (walk.startsLine(rows.value(rule.key == LineKey::Time ? 5 : 0))) {
            listed.add(rows.value(0), rows.value(1), rows.value(2), rows.value(3), rows.value(4), rows.value(5));
        }
    }
    return listed;
}

bool remove(const QSqlDatabase& db, const Mode& mode, const ListedWorkout& workout)
{
    // Stops before a store is made, so the other listings never reach the database from here.
    if (!mode.rule->deletes) {
        return false;
    }
    return WorkoutStore(db, *GridKind::of(mode.kind)).removeLogged(workout.key, workout.number);
}

} // namespace Korvane::WorkoutFinder
