#pragma once

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <deque>
#include <optional>

namespace Korvane::History {

// The two ways a profile lays the history out: section after section, or every entry by its date and
// time.
enum class Order
{
    Grouped,
    Chronological,
};

// The four forms of a section: its order, and whether it takes all dates or a range of them. Each is
// one bit, so that a piece of an entry can name the forms it belongs to.
enum Form : unsigned
{
    GroupedAllDates = 1,
    GroupedRange = 2,
    ChronologicalAllDates = 4,
    ChronologicalRange = 8,
    EveryForm = 15,
    Grouped = GroupedAllDates | GroupedRange,
    Chronological = ChronologicalAllDates | ChronologicalRange,
};
Form formOf(Order order, bool range);

// An entry is plain when its record has no notes, else a notes entry; a piece can belong to either.
enum EntryKind : unsigned
{
    PlainEntry = 1,
    NotesEntry = 2,
    EitherEntry = 3,
};

// What a piece of an entry shows: a literal, or a column of the record in one of its text forms.
enum class Value
{
    Literal,
    Date,   // the system's short date; empty for a null
    Time,   // the system's time; empty for a null
    Text,   // the value without the blanks around it (a number in its plain form); empty for a null
    Number, // a number in its plain form; 0 for a null
    Raw,    // the stored text as it stands; nothing for a null
};

struct Piece
{
    Value value;
    const char* text; // the literal, or the column's name after the table's prefix
    unsigned forms = EveryForm;
    unsigned entries = EitherEntry;
};

// A table a section reads, and the prefix of its columns.
struct SectionTable
{
    const char* name;
    const char* prefix;
};

// The records of one kind: the profile flag that switches it on, where its records are (the first
// table that has records of the user in the span serves), the columns it filters and dates them by,
// and the pieces of an entry.
struct Section
{
    const char* flag;
    QList<SectionTable> tables;
    const char* owner;
    const char* date;
    const char* time;
    const char* notes;     // nullptr: every entry is plain
    const char* condition; // a further condition of the records, or an empty text
    QList<Piece> pieces;
};

// The record sections, by their flag.
const QList<Section>& sections();
const Section& section(const char* flag);

// The flag of the scheduled workouts, a section of its own (one entry per date and time).
inline constexpr const char* ScheduleFlag = "Option_Schedule";

// The flags in the order the sections run in each order.
const QList<const char*>& runOrder(Order order);

// A stored value as a piece shows it.
QString shown(Value value, const QVariant& stored);

// One entry of the history, with the date and time the chronological order sorts it by (the stored
// forms the history's work table keeps), and the digits of those forms (digitsOf()).
struct Entry
{
    QString date;
    QString time;
    QString text;
    qint64 dateDigits = -1;
    qint64 timeDigits = -1;
};

// The values of one history in the forms it shows them, and its dates and times also in the forms it
// stores them, each date, time and number worked out once however many entries carry it. The shown
// forms are those of shown(), in the locale of the moment the forms were made; the stored forms are the
// ISO texts the history's work table keeps ("yyyy-MM-dd", "HH:mm:ss"), or the text as it stands when it
// is no date or time.
class ShownForms
{
public:
    ShownForms();
    // Each keeps where its last forms stand in its own tables.
    ShownForms(const ShownForms&) = delete;
    ShownForms& operator=(const ShownForms&) = delete;

    QString shownValue(Value value, const QVariant& stored);
    QString shownDate(const QVariant& stored) { return date(stored).shown; }
    QString shownTime(const QVariant& stored) { return time(stored).shown; }
    // The entry of the text at the stored date and time, in their stored forms.
    Entry entry(const QVariant& date, const QVariant& time, QString text);

private:
    struct Forms
    {
        QString shown;
        QString iso;
        qint64 digits = -1; // of the stored form
    };
    // The forms of the dates in the stored form, by their day: a history's records come day after day,
    // and their forms are found where they stand, one after the other, however many days the history has.
    // Days far apart from those kept are kept elsewhere.
    class ByDay
    {
    public:
        // Where the day's forms are or go (with a null stored form until they are made), or none.
        Forms* place(qint64 day);

    private:
        std::deque<Forms> m_days; // from m_first on
        qint64 m_first = 0;
        qint64 m_kept = 0; // the days made
    };
    // The forms of a stored date or time, from `known`; the last one asked for is kept at hand, as an
    // entry asks for its date and time twice: where it stands in `byDay` (dates) or `forms`, which only
    // forms() adds to.
    struct Known
    {
        QHash<QString, Forms> forms;
        std::optional<ByDay> byDay;
        QString lastKey;
        const Forms* last = nullptr;
    };
    template <typename Make> static const Forms& forms(Known& known, const QVariant& stored, Make&& make);
    const Forms& date(const QVariant& stored);
    const Forms& time(const QVariant& stored);
    const QString& number(const QVariant& stored);

    SystemFormats::StoredNumbers m_numbers;
    SystemFormats::DateForm m_shortDate; // the locale's short date, as shown() writes it
    Known m_dates;
    Known m_times;
    QHash<quint64, QString> m_shownNumbers; // by the bits of the number's double
};

// The entry of a section's records in one form, read from one of its tables: its pieces, with
// nothing added between them, each column found once among the records' columns.
class EntryForm
{
public:
    EntryForm(const Section& section, const SectionTable& table, Form form, const Sql::Rows& columns);

    // The entry of the record `row` stands on, with the date and time it is stored with.
    Entry entry(const Sql::Rows& row, ShownForms& forms) const;

private:
    struct Part
    {
        Value value;
        QLatin1String literal;
        int column;
        unsigned entries;
    };
    QList<Part> m_parts;
    int m_date;
    int m_time;
    int m_notes = -1;                // none: every entry is plain
    mutable qsizetype m_longest = 0; // of the entries' texts so far
};

// Compares two texts as the database orders text: by Unicode code point.
int inCodePointOrder(const QString& a, const QString& b);

// The stored forms of dates and times, `9` standing for a digit.
inline constexpr const char* StoredDateForm = "9999-99-99";
inline constexpr const char* StoredTimeForm = "99:99:99";
// The digits of a text in the form as one number, which orders such texts as their code points do; -1
// for a text of another form.
qint64 digitsOf(const QString& text, const char* form);
// inCodePointOrder() of two texts with their digitsOf(): where both have digits, by these.
int inCodePointOrder(const QString& a, qint64 aDigits, const QString& b, qint64 bDigits);

// The schedule's texts: the heading of a date and time, and the line of one workout.
QString scheduleHeading(const QVariant& date, const QVariant& time, const QVariant& day, ShownForms& forms);
QString scheduleLine(const QVariant& type, const QVariant& program, const QVariant& name, ShownForms& forms);
inline constexpr const char* LineBreak = "\r\n";

} // namespace Korvane::History
