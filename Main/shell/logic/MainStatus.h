#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Korvane::MainStatus {

// The main window's status line once the user's questionnaires are known: the welcome when the
// user has stored one, else the reminder to fill one out.
QString questionnaireReminder(const QSqlDatabase& db, qint32 user);

// The main window's commands whose keys its status line names ("press F9"): their keys work from
// every window of the program, so that what the line tells to press works whatever window has the
// keyboard.
QStringList commandsNamedByTheStatusLine();

} // namespace Korvane::MainStatus
