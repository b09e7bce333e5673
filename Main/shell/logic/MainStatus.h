#pragma once

#include <QSqlDatabase>
#include <QString>

namespace Korvane::MainStatus {

// The main window's status line once the user's questionnaires are known: the welcome when the
// user has stored one, else the reminder to fill one out.
QString questionnaireReminder(const QSqlDatabase& db, qint32 user);

} // namespace Korvane::MainStatus
