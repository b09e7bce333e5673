#pragma once

#include <QDate>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

namespace Korvane::MainWindowData {

// The days of the given date's month on which the user has a weights, cardio or stretching workout
// scheduled.
QSet<int> scheduledDays(const QSqlDatabase& db, qint32 user, const QDate& inMonth);

// The user's tasks of the day, earliest first: each the time ("h:mm" and the locale's AM or PM
// text), three blanks and the description, followed by an empty line. Empty without tasks.
QString tasksText(const QSqlDatabase& db, qint32 user, const QDate& day);

// True when the user has saved at least one health-screening questionnaire.
bool hasQuestionnaire(const QSqlDatabase& db, qint32 user);

} // namespace Korvane::MainWindowData
