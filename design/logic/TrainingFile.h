#pragma once

#include "logic/WorkoutKind.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Korvane {

struct ValueList;

// The training file (".trn"): one workout as lines of fields joined by "|", each line scrambled as a
// whole and ended by CR LF. Line kinds, in the order a file holds them: one header, the exercise rows,
// each loaded group followed by its members, the list values (cardio and stretching), at most one note.
namespace TrainingFile {

enum LineKind
{
    Header = 1,   // category, type, program, workout
    Exercise = 2, // the cells of one exercise row
    Group = 3,    // group
    Member = 4,   // group, exercise
    Value = 5,    // one entry of the kind's value list
    Note = 6,     // type, program, workout, text
};

// The kind a line's first field names exactly; 0 for none.
int lineKind(const QString& firstField);

// Fields after these are never read.
constexpr int ReadFields = 13;
// The largest file the import reads.
constexpr qint64 LargestFile = 1024 * 1024;

// The fields of an exercise line after its kind: how many, and which of them hold numbers.
int exerciseCells(WorkoutKind kind);
bool isNumberCell(int cell);

// The list whose every entry a file of the kind carries as a value line: cardio options, stretching
// body parts; nullptr for weights.
const ValueList* valueLineList(WorkoutKind kind);

// A value from the database as a field: a missing text empty, a missing number "0", any other value
// without the blanks around it; numbers in their plain form with "." whatever the locale.
QString field(const QVariant& value, bool number);

// A number field read back as a typed number is read: "." or "," as the decimal separator; nothing
// unless it is a number a grid's cell takes.
std::optional<double> numberOf(const QString& field);

// Whether a value can stand in a field as it is: it holds no "|" and no line break, which would
// change the structure of its line, and no NUL.
bool travels(const QString& value);

// A note's text on one line: each line break (CR LF, CR or LF) becomes one blank, so that the whole
// text stands in the note's field and every reader of the format reads it back.
QString oneLine(const QString& text);

// A plain line as the file stores it: scrambled, ended by CR LF.
QByteArray storedLine(const QStringList& fields);

// The plain lines of a file's content: ended by CR LF, a CR alone or an LF alone, unscrambled; the
// content read as UTF-8, or as Windows-1252 when it is not valid UTF-8 (as the older platform wrote it).
QStringList plainLines(const QByteArray& content);

// The fields of a plain line, a field the line lacks read as empty.
QString fieldAt(const QStringList& fields, int position);

// What reading a chosen file found.
enum class Readable
{
    Read,
    Missing,    // nothing under the name
    NotAFile,   // a folder, a pipe, a device
    Unreadable, // there, but the user may not read it (or a folder on the way), or the disk failed to
    TooLarge,
};
struct ReadFile
{
    Readable outcome;
    QByteArray content;
};
// Reads a regular file up to LargestFile; never waits on a pipe or device.
ReadFile read(const QString& path);
// The message for a file that could not be read, empty for one that was.
QString refusalOf(Readable outcome);

// The header of a chosen file as the selection check reads it: its first line's second to fifth
// fields.
struct FileHeader
{
    QString category;
    WorkoutNames names;
};
enum class Selection
{
    Accepted,
    FirstLineEmpty,
    OtherCategory, // or a name missing
};
Selection select(const QByteArray& content, const QString& category, FileHeader* header);
QString otherCategoryMessage(const QString& category);
QString corruptMessage();

// The whole file checked line by line: no empty line; one header, the lines before it passed over;
// the field counts of every later line by the header's category, its fields whole, its numbers those
// a grid's cell takes; at least one exercise line; a note of the header's workout only. The header of
// a sound file, its names without the blanks around them; nothing for a file that fails.
std::optional<FileHeader> checkStructure(const QStringList& lines);

// Why the export must not write to the path: an entry there that is no regular file, or the
// database the connection has open; empty when it may.
QString targetRefusal(const QString& path, const QSqlDatabase& db);

} // namespace TrainingFile
} // namespace Korvane
