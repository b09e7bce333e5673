#pragma once

// The worksheet window tests' fixture: the report object that records what is printed, and the user's
// scheduled and completed workouts.

#include "EveryWindow.h"

#include "worksheets/frmReportOptions.h"
#include "worksheets/logic/WorkSheetOptions.h"

#include "core/Database.h"
#include "core/Prompts.h"

namespace Korvane::Testing::SheetWindowTests {

inline const QDate kDay(2004, 1, 10);

// What the stand-in was asked to print: the key, the six switches as "101010" in the report's order,
// and the rows the fill found.
struct Print
{
    QString key;
    QString switches;
    qint64 rows;
};

inline QList<Print>& prints()
{
    static QList<Print> recorded;
    return recorded;
}

inline bool& failNextPrint()
{
    static bool fail = false;
    return fail;
}

// One scheduled exercise of a kind ("WorkOutSchedule", "CardioSchedule", "StretchingSchedule").
inline void schedule(const QString& table, qint32 user, const QDate& date,
                     const QString& time = QStringLiteral("07:30:00"), int log = 11)
{
    const QString prefix = table == QLatin1String("WorkOutSchedule") ? QStringLiteral("Schedule_") : table + '_';
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2Log, %2ID, %2Type, %2Program, %2Name, %2TraineeID, %2TrainerNum, "
                             "%2Date, %2Time) VALUES (?, 4, 'Strength', 'Spring', 'Legs', ?, ?, ?, ?)")
                  .arg(table, prefix),
              {log, user, user, date.toString(Qt::ISODate), time});
}

inline frmReportOptions* openSheetOptions()
{
    return frmReportOptions::SelectReportOptions(QStringLiteral("WorkOuts"), QStringLiteral("crWorkOutSheet"), 5, true);
}

inline QStringList messagesShown()
{
    QStringList texts;
    for (const PromptRequest& request : Prompts::log()) {
        texts << request.text;
    }
    return texts;
}

} // namespace Korvane::Testing::SheetWindowTests
