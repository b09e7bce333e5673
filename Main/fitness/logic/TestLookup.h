#pragma once

#include "fitness/logic/TestEditTarget.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace Korvane::TestLookup {

// Where a kind of test is stored: its table, the row's key, the owner's user number, the date and
// time that order and show a row, and the value some lines show.
struct Source
{
    const char* table;
    const char* key;
    const char* user;
    const char* date;
    const char* time;
    const char* value; // nullptr where the lines show no value
};

// How a line shows a null value: as an empty text or as 0.
enum class ValueFlag
{
    None, // the lines show no value
    Text,
    Numeric,
};

// What listing does to the "Value" heading.
enum class ValueHeading
{
    Keep,            // left as it is
    Blank,           // emptied
    BlankWhenListed, // emptied when rows are listed
};

// One lookup mode: which rows the list shows, how, and what a double click on a line does.
struct Mode
{
    const char* name;
    const Source* source;
    const char* filter; // a further condition with one "?" for filterValue; nullptr for none
    QVariant filterValue;
    const char* testName; // the fixed test name of every line
    ValueFlag value;
    ValueHeading heading;
    const char* status;
    // An edit mode hands the row to this window with the test word; a delete mode removes the row
    // and lists the mode again.
    const char* editWindow;
    const char* testWord; // nullptr: none
    // The mode a delete mode lists in after a deletion; nullptr: the same mode.
    const char* listedAfterDelete = nullptr;

    bool edits() const { return editWindow != nullptr; }
};

// The thirty modes.
const QList<Mode>& modes();
// The mode of the name, compared exactly and with case; nullptr for none.
const Mode* find(const QString& name);

// One list line: its text and the key of the row it shows.
struct Line
{
    qint64 key = 0;
    QString text;
};

// The user's rows of the mode, oldest first: date, tab, time of day ("hh:mm AMPM"), tab, the test
// name and, where the mode shows a value, tab and the value.
QList<Line> lines(const QSqlDatabase& db, const Mode& mode, qint32 user);

// A line taken apart at its tabs: date, time, test name, and the last of any further fields as the
// value.
struct Fields
{
    QString date;
    QString time;
    QString testName;
    QString value;
};
Fields split(const QString& line);

// Deletes the user's row that has the key; false when it is no longer stored.
bool remove(const QSqlDatabase& db, const Mode& mode, qint32 user, qint64 key);

// What an edit mode hands to the row's window.
TestRecordHandOver handOver(const Mode& mode, qint64 key, const Fields& fields);

} // namespace Korvane::TestLookup
