#pragma once

#include "TestSupport.h"

#include "core/Database.h"

#include <QLocale>

namespace Korvane::Testing {

// Dana's (user 5) completed and scheduled workouts, with another user's (8) at the same times:
// - 2004-01-05 06:30 stretching "Flex" "Spring" "Day A";
// - 2004-01-15 19:05 weights "Circuit" "Spring" "Day A" of eight exercises (with a note), cardio
//   "Endurance" "Winter's Base" "Ride" (with a note) and stretching "Flex" "Spring" "Reach";
// - 2004-01-20 07:30 cardio "Endurance" "Winter's Base" "Ride", 18:00 weights "Circuit" "Spring" "Day B";
// - 2004-01-22 19:05 weights "Circuit" "Spring" "Day A" again;
// - scheduled on 2004-02-02: cardio "Endurance" "Spring" "Ride" of two exercises and weights
//   "Circuit" "Spring" "Morning" at 07:30, weights "Circuit" "Spring" "Evening" and then "Late" at 18:00.
// Numbers are shown as in the United States.
inline void addCompletedWorkouts()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    addLogin(5);
    addLogin(8);
    QString weights = QStringLiteral(
        "INSERT INTO ExersiseLog (Exersise_TraineeID, Exersise_TrainerNum, Exersise_FirstName, Exersise_LastName, "
        "Exersise_Date, Exersise_Time, Exersise_WorkOutType, Exersise_ProgramName, Exersise_WorkOutName, "
        "Exersise_Name, Exersise_Sets, Exersise_Reps, Exersise_Weight, Exersise_Tempo, Exersise_Rest, Exersise_Max) "
        "VALUES ");
    QStringList rows;
    for (int exercise = 1; exercise <= 8; ++exercise) {
        rows << QStringLiteral("(5, 5, 'Dana', 'Lee', '2004-01-15', '19:05:00', 'Circuit', 'Spring', 'Day A', "
                               "'Move %1', 3, 10, %2, '2-0-2', 60, NULL)")
                    .arg(exercise)
                    .arg(exercise * 10);
    }
    rows << QStringLiteral("(5, 5, 'Dana', 'Lee', '2004-01-20', '18:00:00', 'Circuit', 'Spring', 'Day B', 'Squat', "
                           "3, 8, 100, NULL, 90, 80)")
         << QStringLiteral("(5, 5, 'Dana', 'Lee', '2004-01-22', '19:05:00', 'Circuit', 'Spring', 'Day A', 'Squat', "
                           "3, 8, 100, NULL, 90, 80)")
         << QStringLiteral("(8, 8, 'Sam', 'Roe', '2004-01-15', '19:05:00', 'Circuit', 'Spring', 'Day A', 'Press', "
                           "3, 8, 50, NULL, 90, 80)");
    Sql::exec(weights + rows.join(QStringLiteral(", ")));
    for (const char* statement : {
             "INSERT INTO CardioLog (Cardio_TraineeID, Cardio_TrainerNum, Cardio_FirstName, Cardio_LastName, "
             "Cardio_Date, Cardio_Time, Cardio_Type, Cardio_ProgramName, Cardio_WorkOutName, Cardio_Name, "
             "Cardio_Duration, Cardio_Intensity, Cardio_Hr, Cardio_Options, Cardio_Rest) VALUES "
             "(5, 5, 'Dana', 'Lee', '2004-01-15', '19:05:00', 'Endurance', 'Winter''s Base', 'Ride', 'Bike', "
             "30, 6, 140, 'Hills', NULL), "
             "(5, 5, 'Dana', 'Lee', '2004-01-20', '07:30:00', 'Endurance', 'Winter''s Base', 'Ride', 'Bike', "
             "20, 5, 130, NULL, 2), "
             "(8, 8, 'Sam', 'Roe', '2004-01-20', '07:30:00', 'Endurance', 'Winter''s Base', 'Ride', 'Row', "
             "20, 5, 130, NULL, 2)",
             "INSERT INTO StretchingLog (Stretching_TraineeID, Stretching_TrainerNum, Stretching_FirstName, "
             "Stretching_LastName, Stretching_Date, Stretching_Time, Stretching_Type, Stretching_Program, "
             "Stretching_Name, Stretching_Exersise, Stretching_WarmUp, Stretching_Hold, Stretching_Part) VALUES "
             "(5, 5, 'Dana', 'Lee', '2004-01-05', '06:30:00', 'Flex', 'Spring', 'Day A', 'Reach', 5, 30, 'Back'), "
             "(5, 5, 'Dana', 'Lee', '2004-01-15', '19:05:00', 'Flex', 'Spring', 'Reach', 'Lunge', 5, 20, 'Hips')",
             "INSERT INTO Entered_Notes (Notes_Trainer, Notes_WorkOut, Notes_Type, Notes_Program, Notes_Date, "
             "Notes_Time, Notes_Workout_Type, Notes_Text) VALUES "
             "(5, 'Day A', 'Circuit', 'Spring', '2004-01-15', '19:05:00', 1, 'Felt strong'), "
             "(5, 'Ride', 'Endurance', 'Winter''s Base', '2004-01-15', '19:05:00', 2, 'Windy')",
             "INSERT INTO WorkOutSchedule (Schedule_TraineeID, Schedule_TrainerNum, Schedule_Date, Schedule_Time, "
             "Schedule_Type, Schedule_Program, Schedule_Name, Schedule_Exersise) VALUES "
             "(5, 5, '2004-02-02', '18:00:00', 'Circuit', 'Spring', 'Evening', 'Squat'), "
             "(5, 5, '2004-02-02', '18:00:00', 'Circuit', 'Spring', 'Late', 'Press'), "
             "(5, 5, '2004-02-02', '07:30:00', 'Circuit', 'Spring', 'Morning', 'Row'), "
             "(8, 8, '2004-02-02', '07:30:00', 'Circuit', 'Spring', 'Theirs', 'Row')",
             "INSERT INTO CardioSchedule (CardioSchedule_TraineeID, CardioSchedule_TrainerNum, CardioSchedule_Date, "
             "CardioSchedule_Time, CardioSchedule_Type, CardioSchedule_Program, CardioSchedule_Name, "
             "CardioSchedule_Exersise) VALUES "
             "(5, 5, '2004-02-02', '07:30:00', 'Endurance', 'Spring', 'Ride', 'Bike'), "
             "(5, 5, '2004-02-02', '07:30:00', 'Endurance', 'Spring', 'Ride', 'Row')",
         }) {
        Sql::exec(QLatin1String(statement));
    }
}

// A date of the fixture as the lists show it.
inline QString shortDate(const char* iso)
{
    return QLocale().toString(QDate::fromString(QLatin1String(iso), Qt::ISODate), QLocale::ShortFormat);
}

// A list line of the fixture: type, program, workout, date and time joined by tabs.
inline QString line(const char* type, const char* program, const char* workout, const char* isoDate, const char* time)
{
    return QStringList{QString::fromUtf8(type), QString::fromUtf8(program), QString::fromUtf8(workout),
                       shortDate(isoDate), QLatin1String(time)}
        .join(QLatin1Char('\t'));
}

} // namespace Korvane::Testing
