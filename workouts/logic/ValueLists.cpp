/*
 * Manages the lists of values a user can choose from in a workout's columns, each kept in a table
 * of its own. A fixed inventory describes each list: its table and columns, what input it accepts,
 * how values are stored and how wide they may be. find() picks a description by kind and column,
 * and the other functions take it as a parameter, so one set of statements serves all the tables.
 * Typed text passes a check, is converted to its stored form and then to its listed form, and only
 * that last form is compared with what is already there.
 */
#include "ValueLists.h"

#include "StoredNames.h"
#include "core/Deliverable.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/Helpers.h"

#include <QLocale>
#include <QSet>
#include <QSqlQuery>

#include <cmath>
#include <limits>
#include <vector>

namespace Korvane {
namespace {

using Input = ValueList::Input;
using Storage = ValueList::Storage;

const std::vector<ValueList>& inventory()
{
    using K = WorkoutKind;
    // Static, so the pointers that find() gives out stay valid until the program ends. The vector
    // must not change after it is built, and a kind must not repeat a column number, since find()
    // returns the first match.
    static const std::vector<ValueList> lists{
        {K::Weights, 1, "DefaultSets", "Sets", "Sets_TrainerNum", Input::Numeric, Storage::Integer, false, {3, 3, 3}},
        {K::Weights, 2, "DefaultReps", "Reps", "Reps_TrainerNum", Input::Numeric, Storage::Integer, false, {3, 3, 3}},
        {K::Weights,
         3,
         "DefaultWeight",
         "Weight",
         "Weight_TrainerNum",
         Input::Numeric,
         Storage::Integer,
         false,
         {3, 3, 4}},
        {K::Weights,
         4,
         "DefaultTempo",
         "Tempo",
         "Tempo_TrainerNum",
         Input::NotEmpty,
         Storage::Text,
         false,
         {25, 23, 25}},
        {K::Weights, 5, "DefaultRest", "Rest", "Rest_TrainerNum", Input::Numeric, Storage::Integer, false, {3, 3, 3}},
        {K::Weights, 6, "DefaultMax", "Max", "Max_TrainerNum", Input::Numeric, Storage::Integer, false, {3, 3, 3}},
        {K::Cardio,
         1,
         "DefaultCardio_Duration",
         "Duration_Time",
         "Duration_TrainerNum",
         Input::Numeric,
         Storage::Text,
         false,
         {3, 3, 3}},
        {K::Cardio,
         2,
         "DefaultCardio_Intensity",
         "Intensity_Percent",
         "Intensity_TrainerNum",
         Input::Numeric,
         Storage::Number,
         false,
         {3, 3, 3}},
        {K::Cardio,
         3,
         "DefaultCardio_HRH",
         "HRH_HeartRate",
         "HRH_TrainerNum",
         Input::Numeric,
         Storage::Number,
         false,
         {3, 3, 3}},
        {K::Cardio,
         4,
         "DefaultCardio_Options",
         "Options_Values",
         "Options_TrainerNum",
         Input::NotEmpty,
         Storage::Text,
         false,
         {40, 40, 40}},
        {K::Cardio,
         5,
         "DefaultCardio_Rest",
         "Rest_Time",
         "Rest_TrainerNum",
         Input::Numeric,
         Storage::Number,
         false,
         {3, 3, 3}},
        {K::Stretching,
         1,
         "DefaultStretch_Warmup",
         "Stretching_Warmup",
         "Stretching_TrainerNum",
         Input::Numeric,
         Storage::Number,
         true,
         {3, 3, 3}},
        {K::Stretching,
         2,
         "DefaultStretch_Hold",
         "Stretching_Hold",
         "Stretching_TrainerNum",
         Input::Numeric,
         Storage::Number,
         true,
         {3, 3, 3}},
        {K::Stretching,
         3,
         "DefaultStretch_Rest",
         "Stretching_Rest",
         "Stretching_TrainerNum",
         Input::Numeric,
         Storage::Number,
         true,
         {3, 3, 3}},
        {K::Stretching,
         4,
         "DefaultStretch_Part",
         "Stretching_Part",
         "Stretching_TrainerNum",
         Input::NotEmpty,
         Storage::Text,
         true,
         {25, 20, 25}},
    };
    return lists;
}

// The number a text spells, in the user's locale or the C locale.
double numberOf(const QString& text)
{
    // Text that is not a number counts as 0, so callers check it with passes() first.
    return modVtrUtility::readNumber(text).value_or(0);
}

// How a stored value is listed.
QString listedValue(const ValueList& list, const QVariant& value)
{
    // The flag decides whether a null is listed as a zero or as an empty text; in the inventory
    // only the stretching lists set it.
    return modInterfaceGlobals::ConvertNull(value, list.nullAsZero ? 1 : 0).toString();
}

// The value a typed text is stored as.
QVariant storedValue(const ValueList& list, const QString& text)
{
    switch (list.storage) {
    case Storage::Integer: {
        // Halves go to the even neighbour under the default rounding mode: 2.5 is stored as 2 and
        // 3.5 as 4. The range is checked on the rounded number and before the cast, because
        // casting a double that does not fit is undefined.
        const double rounded = std::nearbyint(numberOf(text));
        if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max()) {
            throw AppError(ErrorNumber::Overflow, QStringLiteral("Overflow"));
        }
        return static_cast<qint32>(rounded);
    }
    case Storage::Number:
        // Fractions are kept here, so 7.5 stays 7.5, unlike in the Integer lists.
        return numberOf(text);
    case Storage::Text:
        break;
    }
    // Also reached by a list that accepts only numbers but stores text, such as the cardio
    // duration: its value is kept as typed, trimmed and cut to the width, not converted.
    return StoredNames::stored(text, list.width());
}

bool passes(const ValueList& list, const QString& text)
{
    // For lists that are not numeric, any text with something other than blanks will do.
    return list.input == Input::Numeric ? modVtrUtility::CheckNumeric(text) : !text.trimmed().isEmpty();
}

} // namespace

QString ValueList::mask() const
{
    // One mask character per allowed position: a numeric list of width 3 gives "###", a text list
    // of width 20 gives twenty "&".
    return QString(width(), input == Input::Numeric ? QLatin1Char('#') : QLatin1Char('&'));
}

int ValueList::width() const
{
    // A list has three widths, of which Deliverable::pick() chooses one, so the mask and the cut
    // in storedValue() change together.
    return Deliverable::pick(positions[0], positions[1], positions[2]);
}

namespace ValueLists {

const ValueList* find(WorkoutKind kind, qint32 column)
{
    for (const ValueList& list : inventory()) {
        if (list.kind == kind && list.column == column) {
            return &list;
        }
    }
    // Null tells the caller that this column has no list of values.
    return nullptr;
}

QStringList values(const QSqlDatabase& db, const ValueList& list, qint32 user, ValueOrder order)
{
    const QString value = StoredNames::quoted(list.valueColumn);
    // The rowid stays as the last sort key in both cases, so values that sort alike keep the order
    // in which they were stored.
    const QString byValue = order == ValueOrder::ByValue ? value + QStringLiteral(" COLLATE NOCASE, ") : QString();
    Sql::Query rows =
        Sql::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4rowid")
                      .arg(value, StoredNames::quoted(list.table), StoredNames::quoted(list.ownerColumn), byValue),
                  {user}, db);
    QStringList listed;
    while (rows.next()) {
        // Rows that list alike appear once, in the spelling of the first row read.
        StoredNames::addDistinct(listed, listedValue(list, rows.value(0)));
    }
    return listed;
}

Added add(const QSqlDatabase& db, const ValueList& list, qint32 user, const QString& text)
{
    // A text that fails the check is refused before any conversion, but a number too large for an
    // Integer list passes it and makes storedValue() throw instead.
    if (!passes(list, text)) {
        return Added::Refused;
    }
    const QVariant value = storedValue(list, text);
    // The comparison uses the value as it will be listed, not as typed: in an Integer list "3.2"
    // is stored as 3 and is found to be there already when 3 is listed.
    const QString shown = listedValue(list, value);
    for (const QString& entry : values(db, list, user)) {
        if (StoredNames::same(entry, shown)) {
            return Added::AlreadyListed;
        }
    }
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                  .arg(StoredNames::quoted(list.table), StoredNames::quoted(list.valueColumn),
                       StoredNames::quoted(list.ownerColumn)),
              {value, user}, db);
    return Added::Stored;
}

bool remove(const QSqlDatabase& db, const ValueList& list, qint32 user, const QString& entry)
{
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                                    .arg(StoredNames::quoted(list.valueColumn), StoredNames::quoted(list.table),
                                         StoredNames::quoted(list.ownerColumn)),
                                {user}, db);
    while (rows.next()) {
        // The entry is compared in its listed form, since that is what the caller got from
        // values(); a null row can thus be removed through the text it is listed as.
        if (StoredNames::same(listedValue(list, rows.value(1)), entry)) {
            const qint64 rowid = rows.value(0).toLongLong();
            // The rowid is copied out first, then the read is ended before the same connection
            // deletes the row.
            rows.finish();
            StoredNames::deleteRows(db, list.table, {rowid});
            return true;
        }
    }
    return false;
}

void addMissing(const QSqlDatabase& db, const ValueList& list, qint32 user, const QStringList& texts)
{
    // Holds keys instead of names, so each typed value needs one lookup and not a walk through the
    // whole list.
    QSet<QString> listed;
    for (const QString& entry : values(db, list, user)) {
        listed.insert(StoredNames::key(entry));
    }
    // Prepared once for the whole loop; the column order here is the order of the values passed to
    // insert.add() below.
    StoredNames::Inserter insert(db, list.table, {list.valueColumn, list.ownerColumn});
    for (const QString& text : texts) {
        if (!passes(list, text)) {
            // A refused text is passed over without a report, and the remaining ones are still
            // added.
            continue;
        }
        const QVariant value = storedValue(list, text);
        const QString shown = StoredNames::key(listedValue(list, value));
        if (!listed.contains(shown)) {
            insert.add({value, user});
            // Without this a value repeated within the texts would be stored twice, as the table
            // is not read again: of "5" and "5" only the first is inserted.
            listed.insert(shown);
        }
    }
}

} // namespace ValueLists
} // namespace Korvane
