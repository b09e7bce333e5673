#include "MainStatus.h"

#include "tasks/logic/MainWindowData.h"

namespace Korvane::MainStatus {

QString questionnaireReminder(const QSqlDatabase& db, qint32 user)
{
    return MainWindowData::hasQuestionnaire(db, user)
               ? QStringLiteral("Welcome to Korvane!")
               : QStringLiteral("Please press F9 to fill out a health status questionaire. ");
}

} // namespace Korvane::MainStatus
