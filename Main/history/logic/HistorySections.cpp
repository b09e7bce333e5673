/*
 * Describes each history section as data, a table with its columns and a list of pieces, and turns
 * stored records into entry texts from that description. An EntryForm picks the pieces of one form
 * and finds their columns once for a query; its entry() then runs for each row and joins literals
 * and shown values. The values pass through a ShownForms, which remembers the texts it has made
 * for dates, times and numbers, so one object should serve many rows. Each entry also carries its
 * date and time in stored form with their digits, and the comparisons at the end order texts by
 * these.
 */
#include "HistorySections.h"

#include "core/AppError.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"

#include <QDate>
#include <QStringBuilder>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Korvane::History {
namespace {

constexpr const char* kBreak = "\r\n";
constexpr const char* kNotesLabel = "  Notes : ";

// A piece is shown when its `forms` mask holds the form being built and its `entries` mask holds
// the kind of the entry, with or without notes. The defaults show it everywhere.
Piece lit(const char* text, unsigned forms = EveryForm, unsigned entries = EitherEntry)
{
    return {Value::Literal, text, forms, entries};
}

Piece col(Value value, const char* column, unsigned forms = EveryForm, unsigned entries = EitherEntry)
{
    return {value, column, forms, entries};
}

// The date and time that open an entry, and the blanks after each.
QList<Piece> opening(const char* date, const char* time)
{
    return {col(Value::Date, date), lit("  "), col(Value::Time, time)};
}

// The label and the notes are both limited to entries with notes, so an entry without them goes
// straight from the percentage to the line breaks.
QList<Piece> bodyFatPieces()
{
    return opening("Date", "Time") +
           QList<Piece>{lit("  "),
                        lit("A body fat test was  completed and it is indicated that bodyfat percentage is "),
                        col(Value::Text, "Percent"),
                        lit(kNotesLabel, EveryForm, NotesEntry),
                        col(Value::Text, "Notes", EveryForm, NotesEntry),
                        lit(kBreak),
                        lit(kBreak)};
}

// The ending of a weight entry: in grouped order the notes start a line of their own.
QList<Piece> weightNotes()
{
    return {lit(kBreak, Grouped, NotesEntry), lit(kNotesLabel, EveryForm, NotesEntry),
            col(Value::Text, "Weight_Notes", EveryForm, NotesEntry)};
}

// An entry with notes ends in two breaks in every form. One without notes ends in two as well,
// except in the chronological history of all dates, where the last piece is masked out and a
// single break remains.
QList<Piece> bodyWeightPieces()
{
    return opening("Weight_Date", "Weight_Time") +
           QList<Piece>{lit("  "), lit("A body weight was logged at a weight of   "),
                        col(Value::Number, "Weight_Pounds")} +
           weightNotes() +
           QList<Piece>{lit(kBreak), lit(kBreak, EveryForm, NotesEntry),
                        lit(kBreak, ~ChronologicalAllDates, PlainEntry)};
}

QList<Piece> relativeWeightPieces()
{
    return opening("Weight_Date", "Weight_Time") +
           QList<Piece>{lit("  "),
                        lit("A relative body weight calculation has been done.The current weight which is compared "
                            "against the height weight tables as a comparison is "),
                        col(Value::Text, "Weight_Percent"),
                        lit(" % of target weight"),
                        lit("The weight comparison uses a mid weight from the height weight tables of "),
                        col(Value::Number, "Weight_Mid_Weight")} +
           weightNotes() + QList<Piece>{lit(kBreak), lit(kBreak)};
}

// The two notes labels have opposite form masks, so an entry with notes gets exactly one of them:
// without leading blanks in the grouped history of a range, with two blanks in the other forms.
QList<Piece> targetWeightPieces()
{
    return opening("Target_Date", "Target_Time") +
           QList<Piece>{lit("  "),
                        lit("A Target body weight calculation has been done.The target weight with a current "
                            "bodyfat % of  "),
                        col(Value::Number, "Target_Percent"),
                        lit("  And a desired bodyfat % of "),
                        col(Value::Number, "Target_Percent_Desired"),
                        lit(" at a current bodyweight of "),
                        col(Value::Number, "Target_Pounds"),
                        lit(" is a bodyweight of "),
                        col(Value::Number, "Target_Weight"),
                        lit("Notes : ", GroupedRange, NotesEntry),
                        lit(kNotesLabel, ~GroupedRange, NotesEntry),
                        col(Value::Text, "Target_Notes", EveryForm, NotesEntry),
                        lit(kBreak),
                        lit(kBreak)};
}

// The notes here are a plain text piece, shown even when empty, because the section names no notes
// column and so has no separate kind of entry for them. The chronological history of all dates
// gets a break before the sentence and a third one at the end.
QList<Piece> measurementPieces()
{
    // Label and girth, in the order shown: the left upper arm three times, as the sheet always had it.
    static const std::pair<const char*, const char*> girths[] = {{" Left Upper Arm = ", "LeftUpperArm"},
                                                                 {"  Right Upper Arm = ", "RightUpperArm"},
                                                                 {"  Left Upper Arm = ", "LeftUpperArm"},
                                                                 {"  Left Upper Arm = ", "LeftUpperArm"},
                                                                 {"  Left Forearm = ", "LeftForeArm"},
                                                                 {"  Right Forearm = ", "RightForeArm"},
                                                                 {"  Left Quadricep = ", "LeftQuad"},
                                                                 {"  Right Quadricep = ", "RightQuad"},
                                                                 {"  Left Calf = ", "LeftGastroc"},
                                                                 {"  Right Calf = ", "RightGastroc"},
                                                                 {"  Left Soleus = ", "LeftSoleus"},
                                                                 {"  Right Soleus = ", "RightSoleus"},
                                                                 {"  Waist = ", "Umbilicus"},
                                                                 {"  Hips = ", "Hips"},
                                                                 {"  Shoulders = ", "Shoulders"},
                                                                 {"  Chest = ", "Chest"}};
    QList<Piece> pieces =
        opening("Date", "Time") + QList<Piece>{lit("  "), lit(kBreak, ChronologicalAllDates),
                                               lit("Body measurements were taken. Notes : "), col(Value::Text, "Notes"),
                                               lit("  Measurements taken are as follows : ")};
    for (const auto& [label, column] : girths) {
        pieces << lit(label) << col(Value::Number, column);
    }
    return pieces + QList<Piece>{lit(kBreak), lit(kBreak), lit(kBreak, ChronologicalAllDates)};
}

// A heart-rate entry: its opening sentence, then the test's values by label.
QList<Piece> heartRatePieces(const char* sentence, const QList<std::pair<const char*, const char*>>& values)
{
    // The blanks and the break after the time exclude each other: the chronological history of all
    // dates starts the sentence on a new line, the other forms keep it on the same line.
    QList<Piece> pieces = opening("Heart_Date", "Heart_Time") +
                          QList<Piece>{lit("  ", ~ChronologicalAllDates),
                                       lit(kBreak, ChronologicalAllDates),
                                       lit(sentence),
                                       col(Value::Text, "Heart_Notes"),
                                       lit(" The calculation was based on the following data recorded during the "
                                           "test. Age = "),
                                       col(Value::Number, "Heart_age")};
    for (const auto& [label, column] : values) {
        pieces << lit(label) << col(Value::Number, column);
    }
    return pieces + QList<Piece>{lit(kBreak), lit(kBreak)};
}

// The description is a Raw value, so its own leading and trailing blanks are kept, where a Text
// value would be trimmed. The gap before it is four blanks in grouped order and five in
// chronological.
QList<Piece> taskPieces()
{
    return opening("Task_Date", "Task_Time") + QList<Piece>{lit("    ", Grouped), lit("     ", Chronological),
                                                            col(Value::Raw, "Task_Description"), lit(kBreak),
                                                            lit(kBreak)};
}

} // namespace

// The result is tested as a bit against the `forms` masks of the pieces, so it has to be one of
// the four single forms and not a combination such as Grouped.
Form formOf(Order order, bool range)
{
    if (order == Order::Grouped) {
        return range ? GroupedRange : GroupedAllDates;
    }
    return range ? ChronologicalRange : ChronologicalAllDates;
}

const QList<Section>& sections()
{
    // Each row gives the flag, the tables with their column prefixes, the columns of user, date,
    // time and notes, a further condition on the records, and the pieces. Column names are written
    // without the prefix: "Percent" with "BodyFatW_" is read as "BodyFatW_Percent". A null notes
    // column means that the section's entries are not told apart by notes. The list is built once,
    // on first use, and lives until the program ends, so references into it stay valid.
    static const QList<Section> all{
        {"Option_Tasks", {{"TaskSchedule", ""}}, "Task_TraineeId", "Task_Date", "Task_Time", nullptr, "", taskPieces()},
        {"Option_Body_Measure", {{"Measurements", ""}}, "TraineeId", "Date", "Time", nullptr, "", measurementPieces()},
        {"Option_HeartRR",
         {{"HeartRateReserve", ""}},
         "Heart_TraineeId",
         "Heart_Date",
         "Heart_Time",
         nullptr,
         "",
         heartRatePieces("A heart rate reserve calculation was entered. Notes : ",
                         {{" Resting Heart Rate = ", "Heart_Resting"},
                          {" Intensity = ", "Heart_Intensity"},
                          {" Target Heart Rate = ", "Target_HR"}})},
        {"Option_PercentMaxHR",
         {{"PercentMaxHeartRate", ""}},
         "Heart_TraineeId",
         "Heart_Date",
         "Heart_Time",
         nullptr,
         "",
         heartRatePieces("A percent max heart rate calculation was entered. Notes : ",
                         {{" Intensity = ", "Heart_Intensity"}, {" Target Heart Rate = ", "Heart_Target"}})},
        // The men's tests, or the women's when the men's table has none in the span.
        {"Option_BodyFat",
         {{"BodyFat_Men", "BodyFatM_"}, {"BodyFat_Women", "BodyFatW_"}},
         "TraineeId",
         "Date",
         "Time",
         "Notes",
         "",
         bodyFatPieces()},
        // A row of the weight log without a weight only keeps the standing target.
        {"Option_BodyWeight",
         {{"BodyWeight_Log", ""}},
         "Weight_TraineeId",
         "Weight_Date",
         "Weight_Time",
         "Weight_Notes",
         "Weight_Pounds <> 0 AND Weight_Pounds <> ''",
         bodyWeightPieces()},
        {"Option_Relative_Weight",
         {{"Relative_Weight", ""}},
         "Weight_TraineeId",
         "Weight_Date",
         "Weight_Time",
         "Weight_Notes",
         "",
         relativeWeightPieces()},
        {"Option_Target_Weight",
         {{"Target_Weight", ""}},
         "Target_TraineeId",
         "Target_Date",
         "Target_Time",
         "Target_Notes",
         "",
         targetWeightPieces()},
    };
    return all;
}

// Flags are compared by content, so any string with the same characters finds its section. An
// unknown flag throws rather than giving an empty section.
const Section& section(const char* flag)
{
    for (const Section& each : sections()) {
        if (std::strcmp(each.flag, flag) == 0) {
            return each;
        }
    }
    throw AppError(ErrorNumber::ProviderFailure, QStringLiteral("No history section %1").arg(QLatin1String(flag)));
}

// Both orders hold the same nine flags, and only ScheduleFlag changes place: fifth in grouped
// order, before the body fat tests, and seventh in chronological order, after the body weights. A
// section added to the table needs its flag in both lists.
const QList<const char*>& runOrder(Order order)
{
    static const QList<const char*> grouped{
        "Option_Tasks",   "Option_Body_Measure", "Option_HeartRR",         "Option_PercentMaxHR", ScheduleFlag,
        "Option_BodyFat", "Option_BodyWeight",   "Option_Relative_Weight", "Option_Target_Weight"};
    static const QList<const char*> chronological{
        "Option_Tasks",      "Option_Body_Measure", "Option_HeartRR",         "Option_PercentMaxHR", "Option_BodyFat",
        "Option_BodyWeight", ScheduleFlag,          "Option_Relative_Weight", "Option_Target_Weight"};
    return order == Order::Grouped ? grouped : chronological;
}

namespace {

// A Number or Text piece's value as shown, numbers written by `numbers`.
template <typename Numbers> QString shownNumberOrText(Value value, const QVariant& stored, Numbers&& numbers)
{
    // A Number piece shows a null as "0", so its sentence never lacks a figure. A Text piece goes
    // by the type stored: a number is written as one, anything else is shown as trimmed text.
    if (value == Value::Number) {
        return stored.isNull() ? QStringLiteral("0") : numbers(stored);
    }
    return modVtrUtility::isNumberType(stored) ? numbers(stored) : stored.toString().trimmed();
}

} // namespace

// Shows one value without remembering it. A date or time that can't be read is shown as its
// trimmed text, so an odd record still appears in the history. A literal gives nothing, since its
// words are in the piece and not in a stored value.
QString shown(Value value, const QVariant& stored)
{
    switch (value) {
    case Value::Literal:
        return {};
    case Value::Raw:
        return stored.isNull() ? QString() : stored.toString();
    case Value::Number:
    case Value::Text:
        return shownNumberOrText(value, stored, SystemFormats::storedNumber);
    case Value::Date: {
        const QString text = stored.toString().trimmed();
        const QDate date = QDate::fromString(text, Qt::ISODate);
        return date.isValid() ? SystemFormats::shortDate(date) : text;
    }
    case Value::Time: {
        const QString text = stored.toString().trimmed();
        const QTime time = SystemFormats::storedTime(text);
        return time.isValid() ? SystemFormats::time(time) : text;
    }
    }
    return {};
}

namespace {

// A text the work table stores as text, never as a null.
QString stored(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// Follows the same rules as shown(), but writes numbers through the texts this object keeps. Raw
// values, and dates or times passed here, go to shown() and are not remembered.
QString ShownForms::shownValue(Value value, const QVariant& stored)
{
    if (value != Value::Number && value != Value::Text) {
        return shown(value, stored);
    }
    // A stored number is written once per load; a text that reads as one each time.
    return shownNumberOrText(value, stored, [this](const QVariant& each) {
        return modVtrUtility::isNumberType(each) && !each.isNull() ? number(each) : m_numbers(each);
    });
}

const QString& ShownForms::number(const QVariant& stored)
{
    // The key is the bit pattern of the value as a double, so an integer 80 and a real 80.0 share
    // one text. memcpy() is the well-defined way to read those bits.
    const double value = stored.toDouble();
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    auto found = m_shownNumbers.constFind(bits);
    if (found == m_shownNumbers.constEnd()) {
        found = m_shownNumbers.insert(bits, m_numbers.once(stored));
    }
    return *found;
}

ShownForms::ShownForms() : m_shortDate(QLocale(), QLocale().dateFormat(QLocale::ShortFormat))
{
    // Only dates get places by day. `m_times.byDay` stays unset, so times are looked up by their
    // text.
    m_dates.byDay.emplace();
}

namespace {

// The lowest qint64 lies far outside the Julian days of four-digit years, so it can't be mistaken
// for a date.
constexpr qint64 kNoDay = std::numeric_limits<qint64>::min();

// The day of a text in the stored form of a date, or kNoDay.
qint64 dayOf(const QString& text)
{
    // The digits are taken apart again as year, month and day: "2024-03-05" gives 20240305, then
    // 2024, 3 and 5. A text of the right form that names no day, such as "2024-02-30", fails
    // isValid() and gets kNoDay.
    const qint64 digits = digitsOf(text, StoredDateForm);
    if (digits < 0) {
        return kNoDay;
    }
    const QDate date(int(digits / 10000), int(digits / 100 % 100), int(digits % 100));
    return date.isValid() ? date.toJulianDay() : kNoDay;
}

// Days kept one after the other at least, however few of them are made; beyond, as many as eight for each made.
constexpr qint64 kDaysAtLeast = 4096;
// Allowing more room as more days are made keeps the unused places in proportion, so a single date
// centuries away can't fill the memory with empty ones.
constexpr qint64 kDaysForEachMade = 8;

} // namespace

// Gives the place of a day in one unbroken row of days starting at m_first, or null when reaching
// that day would stretch the row too far. The row grows only at its ends, which in a deque leaves
// the existing elements where they are, so a pointer kept to an earlier place stays good.
ShownForms::Forms* ShownForms::ByDay::place(qint64 day)
{
    if (m_days.empty()) {
        m_first = day;
    }
    const qint64 from = std::min(m_first, day);
    const qint64 to = std::max(m_first + qint64(m_days.size()) - 1, day);
    // `to - from` is one less than the number of days covered. After one day is made the limit is
    // still 4096, so a day 4095 away gets a place and one 4096 away does not. After 1000 days it
    // is 8 * 1001 = 8008.
    if (to - from >= std::max(kDaysAtLeast, kDaysForEachMade * (m_kept + 1))) {
        return nullptr;
    }
    // With days 100 to 102 held, asking for 98 adds two places in front and moves m_first to 98;
    // asking for 105 instead adds three at the back.
    for (; m_first > day; --m_first) {
        m_days.emplace_front();
    }
    while (m_first + qint64(m_days.size()) <= day) {
        m_days.emplace_back();
    }
    Forms& place = m_days[std::size_t(day - m_first)];
    // A null `iso` marks a place not yet made. The caller must fill it with a non-null one, or the
    // same day would be counted and made again at the next call.
    if (place.iso.isNull()) {
        ++m_kept; // the caller makes its forms
    }
    return &place;
}

// Finds the forms of a stored text in three steps: the text of the last call, then the place of
// its day, then the table by text. The key is the untrimmed text, so "2024-03-05" with a blank
// after it misses the day's place and gets an entry of its own. Use the returned reference before
// asking the same Known again, as a later insertion into its table may move the entries.
template <typename Make> const ShownForms::Forms& ShownForms::forms(Known& known, const QVariant& stored, Make&& make)
{
    const QString key = stored.toString();
    if (known.last != nullptr && key == known.lastKey && !known.lastKey.isNull()) {
        return *known.last;
    }
    const qint64 day = known.byDay ? dayOf(key) : kNoDay;
    if (Forms* place = day != kNoDay ? known.byDay->place(day) : nullptr) {
        if (place->iso.isNull()) {
            *place = make(stored, key.trimmed());
        }
        known.last = place;
    } else {
        auto found = known.forms.constFind(key);
        if (found == known.forms.constEnd()) {
            found = known.forms.insert(key, make(stored, key.trimmed()));
        }
        // The pointer is set again after every insertion, so it never points to where an entry was
        // before the table grew.
        known.last = &*found;
    }
    known.lastKey = key;
    return *known.last;
}

const ShownForms::Forms& ShownForms::date(const QVariant& stored)
{
    return forms(m_dates, stored, [this](const QVariant& value, const QString& text) {
        // A stored "yyyy-MM-dd" is its own stored form.
        if (text.size() == 10) {
            const QDate date = SystemFormats::storedDate(text);
            if (date.isValid()) {
                return Forms{m_shortDate.write(date), text, digitsOf(text, StoredDateForm)};
            }
        }
        // Only the first ten characters decide the stored form, so "2024-03-05 00:00:00" is
        // ordered as "2024-03-05". A text that is no date is kept whole as its own stored form;
        // its digits are then normally -1, and it is compared as text.
        const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
        const QString iso = History::stored(date.isValid() ? SystemFormats::isoDate(date) : text);
        return Forms{shown(Value::Date, value), iso, digitsOf(iso, StoredDateForm)};
    });
}

const ShownForms::Forms& ShownForms::time(const QVariant& stored)
{
    return forms(m_times, stored, [](const QVariant& value, const QString& text) {
        const QTime time = SystemFormats::storedTime(text);
        // An unreadable time keeps its trimmed text, and stored() makes sure that it is never
        // null.
        const QString iso = History::stored(time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : text);
        return Forms{shown(Value::Time, value), iso, digitsOf(iso, StoredTimeForm)};
    });
}

Entry ShownForms::entry(const QVariant& date, const QVariant& time, QString text)
{
    // Both references can be held together because dates and times are kept in separate tables:
    // looking up the time can't move the date's forms.
    const Forms& day = this->date(date);
    const Forms& at = this->time(time);
    return {day.iso, at.iso, std::move(text), day.digits, at.digits};
}

// Does the work that is the same for all rows: pieces of other forms are dropped, and names are
// turned into column indexes with the table's prefix in front. A literal has no column and gets
// -1. The result fits only rows with the column layout of the `columns` given.
EntryForm::EntryForm(const Section& section, const SectionTable& table, Form form, const Sql::Rows& columns)
{
    const QString prefix = QLatin1String(table.prefix);
    const auto column = [&](const char* name) { return columns.columnOf(prefix + QLatin1String(name)); };
    for (const Piece& piece : section.pieces) {
        if ((piece.forms & form) != 0) {
            m_parts.append({piece.value, QLatin1String(piece.value == Value::Literal ? piece.text : ""),
                            piece.value == Value::Literal ? -1 : column(piece.text), piece.entries});
        }
    }
    m_date = column(section.date);
    m_time = column(section.time);
    if (section.notes != nullptr) {
        m_notes = column(section.notes);
    }
}

// Notes decide the kind of entry by their shown text and not by being null: notes of blanks only
// are trimmed to nothing, so the entry counts as plain and gets no label.
Entry EntryForm::entry(const Sql::Rows& row, ShownForms& forms) const
{
    // The date, the time and the notes are read once, however many pieces show them.
    const QVariant date = row.value(m_date);
    const QVariant time = row.value(m_time);
    const QVariant notes = m_notes >= 0 ? row.value(m_notes) : QVariant();
    const auto value = [&](int column) {
        if (column == m_date) {
            return date;
        }
        if (column == m_time) {
            return time;
        }
        return m_notes >= 0 && column == m_notes ? notes : row.value(column);
    };
    const bool withNotes = m_notes >= 0 && !forms.shownValue(Value::Text, notes).isEmpty();
    const unsigned kind = withNotes ? NotesEntry : PlainEntry;
    QString text;
    // Reserves the length of the longest text built so far, so that after a few rows most texts
    // need no further growth. This const method updates m_longest, so an EntryForm is not for use
    // by two threads at once.
    text.reserve(m_longest);
    for (const Part& part : m_parts) {
        if ((part.entries & kind) == 0) {
            continue;
        }
        switch (part.value) {
        case Value::Literal:
            text += part.literal;
            break;
        case Value::Date:
            text += forms.shownDate(value(part.column));
            break;
        case Value::Time:
            text += forms.shownTime(value(part.column));
            break;
        // Raw, Number and Text all end here, and shownValue() tells them apart.
        default:
            text += forms.shownValue(part.value, value(part.column));
        }
    }
    m_longest = std::max(m_longest, text.size());
    // The pieces have usually just shown this date and time, so both lookups are answered from the
    // last text remembered.
    return forms.entry(date, time, std::move(text));
}

// Each text below is built in one piece of memory (QStringBuilder): a history holds one line for each scheduled
// workout.
QString scheduleHeading(const QVariant& date, const QVariant& time, const QVariant& day, ShownForms& forms)
{
    // The joined expression refers to its parts and becomes a QString only on return. Holding it
    // in an `auto` variable would leave it referring to temporaries already gone.
    const QLatin1String gap("   ");
    return forms.shownDate(date) % gap % forms.shownTime(time) % gap % forms.shownValue(Value::Text, day) %
           QLatin1String(kBreak);
}

QString scheduleLine(const QVariant& type, const QVariant& program, const QVariant& name, ShownForms& forms)
{
    const QLatin1String gap("       ");
    return forms.shownValue(Value::Text, type) % gap % forms.shownValue(Value::Text, program) % gap %
           forms.shownValue(Value::Text, name) % QLatin1String(kBreak);
}

// Each '9' in the form stands for one digit, and any other character must match exactly. With the
// form "9999-99-99", "2024-03-05" gives 20240305, while "2024-3-5" fails on its length. No match
// gives -1, which can't be a real result as those start at 0. The form must have few enough digits
// to fit a qint64.
qint64 digitsOf(const QString& text, const char* form)
{
    const auto length = qsizetype(std::strlen(form));
    if (text.size() != length) {
        return -1;
    }
    qint64 digits = 0;
    for (qsizetype at = 0; at < length; ++at) {
        const char16_t character = text.at(at).unicode();
        if (form[at] != '9') {
            if (character != char16_t(form[at])) {
                return -1;
            }
        } else if (character >= u'0' && character <= u'9') {
            digits = digits * 10 + (character - u'0');
        } else {
            return -1;
        }
    }
    return digits;
}

// Texts of one form have the same length and differ only in digits, so comparing the numbers gives
// the order of the texts at less cost. Both digits must therefore come from the same form. If
// either is -1, the whole texts are compared, which keeps a mixture of both kinds in one
// consistent order for a sort.
int inCodePointOrder(const QString& a, qint64 aDigits, const QString& b, qint64 bDigits)
{
    if (aDigits >= 0 && bDigits >= 0) {
        return aDigits < bDigits ? -1 : aDigits > bDigits ? 1 : 0;
    }
    return inCodePointOrder(a, b);
}

// UTF-16 code units follow the code points except where a surrogate meets a unit from U+E000 up.
int inCodePointOrder(const QString& a, const QString& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype at = 0; at < common; ++at) {
        const char16_t left = a.at(at).unicode();
        const char16_t right = b.at(at).unicode();
        if (left == right) {
            continue;
        }
        const auto ranked = [](char16_t unit) {
            // Moves the surrogates above all other units: those from U+E000 go down by 0x800 to
            // 0xD800-0xF7FF, and the surrogates go up by 0x2000 to 0xF800-0xFFFF. So U+FF01 ranks
            // 0xF701 and comes before U+1F600, whose first unit 0xD83D ranks 0xF83D. By plain
            // units it would come after.
            return unit < 0xD800 ? unit : unit >= 0xE000 ? char16_t(unit - 0x800) : char16_t(unit + 0x2000);
        };
        return ranked(left) < ranked(right) ? -1 : 1;
    }
    // When one text is the start of the other, the shorter comes first: "08:15" before "08:15:30".
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

} // namespace Korvane::History
