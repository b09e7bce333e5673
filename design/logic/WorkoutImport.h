#pragma once

#include "DesignNumbers.h"
#include "RunProgress.h"

#include "logic/WorkoutKind.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

namespace Korvane {

// Reads a training file into the user's designs of the kind: the workout under a newly drawn design
// number, the groups, exercises and list values the user lacks, the groups loaded for it and its
// note. Nothing is stored until the whole file has passed its checks, and then all of it is stored in
// one transaction.
class WorkoutImport
{
public:
    // The draw of design numbers is the import window's, kept from one run to the next.
    WorkoutImport(QSqlDatabase db, DesignNumbers& numbers);

    enum class Outcome
    {
        Imported,
        Corrupt,       // the file failed the structure check
        OtherCategory, // the file's workout is of another kind than the design area's
        Exists,        // the user has a design of the names
        NumbersUsed,   // the user holds all 999 design numbers of the kind
    };
    struct Result
    {
        Outcome outcome;
        QString message; // for any outcome but Imported
        qint32 designId = 0;
    };
    Result run(const QByteArray& content, WorkoutKind kind, qint32 user, RunProgress& progress);

    static QString existsMessage(WorkoutKind kind);

private:
    QSqlDatabase m_db;
    DesignNumbers& m_numbers;
};

} // namespace Korvane
