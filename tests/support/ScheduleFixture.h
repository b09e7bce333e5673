#pragma once

#include "TestSupport.h"

#include "core/Database.h"

namespace Korvane::Testing {

// User 7's designs to schedule: "Strength" "Spring" "Legs", a weights design of three rows with a
// note (its second row without sets or tempo), and "Endurance" "Spring" "Ride", a cardio design of
// two rows without a note (its second row without rest). User 7 has a login row, as every user
// whose workouts are saved.
inline void addScheduleDesigns()
{
    addLogin(7);
    for (const char* statement : {
             "INSERT INTO WeightDesign (WorkOut_ID, WorkOut_Type, WorkOut_Program, WorkOut_Name, WorkOut_Exersise, "
             "WorkOut_Sets, WorkOut_Reps, WorkOut_Tempo, WorkOut_TrainerNum) VALUES "
             "(4, 'Strength', 'Spring', 'Legs', 'Squat', 3, 10, '2-0-2', 7), "
             "(4, 'Strength', 'Spring', 'Legs', 'Lunge', NULL, 12, NULL, 7), "
             "(4, 'Strength', 'Spring', 'Legs', 'Calf Raise', 2, 20, '1-1-1', 7)",
             "INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Text, "
             "Notes_Workout_Type) VALUES (7, 'Legs', 'Strength', 'Spring', ' Go deep ', 1)",
             "INSERT INTO CardioDesign (Cardio_ID, Cardio_Type, Cardio_Program, Cardio_Name, Cardio_Exersise, "
             "Cardio_Duration, Cardio_Rest, Cardio_TrainerNum) VALUES "
             "(9, 'Endurance', 'Spring', 'Ride', 'Bike', 30, 2, 7), "
             "(9, 'Endurance', 'Spring', 'Ride', 'Row', 10, NULL, 7)",
         }) {
        Sql::exec(QLatin1String(statement));
    }
}

} // namespace Korvane::Testing
