#pragma once

#include "users/logic/StartUpOptions.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace Korvane {

// Gives a new user copies of the template rows (user number 0): the value lists, the wizard's
// categories, the activities, the notes and display profiles, the starter designs, groups and
// exercises, then the user's start-up switches. All of it happens in one transaction: a failure
// leaves no row of the new user behind.
class Provisioning
{
public:
    // The progress window's total when every template table holds rows.
    static constexpr int TotalSteps = 155;
    static constexpr qint16 StepSize = 5;

    using Switches = StartUpSwitches;

    // Called with StepSize for each template table that holds rows, and once more after the
    // starter groups and exercises.
    using Progress = std::function<void(qint16 steps)>;

    // Throws AppError when the user number is not a new user's (0 or less, or it still owns rows)
    // or when a copy fails; nothing is then changed.
    static Switches provision(const QSqlDatabase& db, qint32 userNumber, const QString& firstName,
                              const QString& lastName, const Progress& progress);

    // The tables a new user's rows are copied into, with their user-number columns.
    static QList<QPair<QString, QString>> targetTables();
};

} // namespace Korvane
