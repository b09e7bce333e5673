#pragma once

#include "RunProgress.h"

#include "logic/WorkoutKind.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <optional>

namespace Korvane {

// The workout an export writes: a design of the user, or a logged workout found by the date and the
// time (to the second) it was stored under.
struct ExportSource
{
    qint32 user = 0;
    WorkoutKind kind = WorkoutKind::Weights;
    WorkoutNames names;
    std::optional<QDate> date; // set for a logged workout
    QTime time;
};

// Writes one workout as a training file: the header and exercise lines, each loaded group with its
// members and the kind's list values, then the note on one line (its line breaks written as blanks).
// Only reads the database.
class WorkoutExport
{
public:
    WorkoutExport(QSqlDatabase db, ExportSource source);

    // The parts of the file in their order; false when the workout has no rows, or no loaded groups.
    bool writeRows();
    bool writeGroups();
    void writeNotes();
    const QByteArray& content() const { return m_content; }
    // Why the file written so far would not read back as the workout: the first value that cannot
    // stand in its field, or a number no grid's cell takes; empty when there is none.
    const QString& unfit() const { return m_unfit; }

    enum class Outcome
    {
        Written,
        NothingToExport, // no rows or no loaded groups: nothing was written
        Unfit,           // a value the file cannot carry as it is: nothing was written
        TargetRefused,   // the path names no file we may replace
    };
    struct Result
    {
        Outcome outcome;
        QString message;
    };
    // The whole run with the kind's steps and pauses. The file is replaced only once it is complete,
    // so a run that stops or fails leaves an earlier file at the path as it was.
    Result run(const QString& path, RunProgress& progress);

    static QString failureMessage();

private:
    enum class Field
    {
        Text,
        Number,
        Note, // a text written on one line
    };
    // A value of a line, named for the message that refuses it.
    struct Value
    {
        QString name;
        QString text;
        Field field = Field::Text;
    };
    // Adds the line of the kind and its values; the first value that is unfit is remembered.
    void add(int kind, const QList<Value>& values);
    QString category() const;

    QSqlDatabase m_db;
    ExportSource m_source;
    QByteArray m_content;
    QString m_unfit;
};

} // namespace Korvane
