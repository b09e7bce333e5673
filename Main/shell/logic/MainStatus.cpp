/*
 * Chooses the status line's text from the user's stored questionnaires and names the command whose
 * key that text mentions.
 */
#include "MainStatus.h"

#include "fitness/logic/Parq.h"

namespace Korvane::MainStatus {

QString questionnaireReminder(const QSqlDatabase& db, qint32 user)
{
    return ParqStore(db).any(user) ? QStringLiteral("Welcome to Korvane!")
                                   : QStringLiteral("Please press F9 to fill out a health status questionaire. ");
}

QStringList commandsNamedByTheStatusLine()
{
    // The F9 in the reminder is this command's shortcut in MainMenus::definitions(), so the text
    // and the key must change together.
    return {QStringLiteral("mnuHealthStatus")};
}

} // namespace Korvane::MainStatus
