#pragma once

// The grid tests' fixture: the user's lists and scheduled workouts of each kind, the rows they show,
// and the texts the grids say.

#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "frmExersiseGrid.h"
#include "logic/WorkoutStore.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"

#include <QAction>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace Korvane::Testing::GridTests {

inline constexpr qint32 kUser = 7;
inline const QDate kDate(2024, 3, 5);
inline const QTime kTime(18, 30);
inline const WorkoutNames kScheduled{QStringLiteral("Spring Base"), QStringLiteral("Strength"),
                                     QStringLiteral("Day A")};

// One column of every row of a query, as text.
inline QStringList column(const QString& sql, const QVariantList& values = {})
{
    Sql::Query query = Sql::exec(sql, values);
    QStringList texts;
    while (query.next()) {
        QStringList cells;
        for (int index = 0; index < query.record().count(); ++index) {
            cells << query.value(index).toString();
        }
        texts << cells.join(QLatin1Char('|'));
    }
    return texts;
}

inline int count(const QString& sql)
{
    return Sql::scalar(sql).toInt();
}

template <class T> T* child(QWidget* window, const char* name)
{
    return Testing::child<T>(window, QLatin1String(name));
}

inline QAction* action(QWidget* window, const char* name)
{
    return child<QAction>(window, name);
}

inline const GridRows kScheduledRows{
    {"Squat", "3", "8", "185", "2-0-2", "90", "75"},
    {"Bench Press", "3", "10", "135", "", "60", ""},
    {"Row", "4", "10", "95", "", "60", "0"},
};

inline WorkoutToSave workoutAt(const QTime& time, const QString& notes)
{
    WorkoutToSave workout;
    workout.key = {kUser, kScheduled, kDate, time};
    workout.firstName = QStringLiteral(" Ann ");
    workout.lastName = QStringLiteral("Lee");
    workout.rows = kScheduledRows;
    workout.notes = notes;
    return workout;
}

inline qint32 nextId()
{
    static qint32 id = 100;
    return ++id;
}

inline void execAll(const QStringList& statements)
{
    for (const QString& statement : statements) {
        Sql::exec(statement);
    }
}

// The user's cardio lists, a heart-rate-reserve test (age 40, resting rate 70), and a cardio workout
// scheduled under the names, date and time of the weights one, with notes of its own kind.
inline void fillCardioFixture()
{
    execAll({
        "INSERT INTO DefaultCardio_Duration (Duration_Time, Duration_TrainerNum) VALUES ('5', 7), ('10', 7), ('15', "
        "7), "
        "('20', 8)",
        "INSERT INTO DefaultCardio_Intensity (Intensity_Percent, Intensity_TrainerNum) VALUES (100, 7), (60, 7), "
        "(70, 7), (70, 7)",
        "INSERT INTO DefaultCardio_HRH (HRH_HeartRate, HRH_TrainerNum) VALUES (140, 7), (120, 7)",
        "INSERT INTO DefaultCardio_Options (Options_Values, Options_TrainerNum) VALUES ('hills  ', 7), (NULL, 7), "
        "('Flat', 7)",
        "INSERT INTO DefaultCardio_Rest (Rest_Time, Rest_TrainerNum) VALUES (2, 7), (1, 7)",
        "INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age, Heart_Resting) VALUES "
        "(7, '2024-01-10', '08:00:00', 40, 70)",
        "INSERT INTO CardioSchedule (CardioSchedule_Log, CardioSchedule_Type, CardioSchedule_Program, "
        "CardioSchedule_Name, CardioSchedule_TraineeID, CardioSchedule_TrainerNum, CardioSchedule_Date, "
        "CardioSchedule_Time, CardioSchedule_Exersise, CardioSchedule_Duration, CardioSchedule_Intensity, "
        "CardioSchedule_HRH, CardioSchedule_Options, CardioSchedule_Rest) VALUES "
        "(5150, 'Strength', 'Spring Base', 'Day A', 7, 7, '2024-03-05', '18:30:00', 'Bike', 20, 70, 147, 'hills', 2), "
        "(5150, 'Strength', 'Spring Base', 'Day A', 7, 7, '2024-03-05', '18:30:00', 'Rower', 10, 60, NULL, NULL, 1)",
        "INSERT INTO Schedule_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, Notes_Time, "
        "Notes_Text, Notes_Workout_Type) VALUES (7, 'Day A', 'Strength', 'Spring Base', '2024-03-05', '18:30:00', "
        "'Easy spin', 2)",
    });
}

inline const GridRows kCardioRows{
    {"Bike", "20", "70", "147", "hills", "2"},
    {"Rower", "10", "60", "", "", "1"},
};

// The user's stretching lists, out of order, with a null, a value twice and another user's values; a
// stretching workout scheduled under the names, date and time of the weights one, with notes of its
// own kind, and another stretching workout at that minute.
inline void fillStretchingFixture()
{
    execAll({
        "INSERT INTO DefaultStretch_Warmup (Stretching_Warmup, Stretching_TrainerNum) VALUES (10, 7), (5, 7), "
        "(NULL, 7), (15, 7), (5, 7), (2, 8)",
        "INSERT INTO DefaultStretch_Hold (Stretching_Hold, Stretching_TrainerNum) VALUES (30, 7), (15, 7), (60, 7)",
        "INSERT INTO DefaultStretch_Rest (Stretching_Rest, Stretching_TrainerNum) VALUES (10, 7)",
        "INSERT INTO DefaultStretch_Part (Stretching_Part, Stretching_TrainerNum) VALUES ('Hamstrings', 7), "
        "('calves', 7), ('Back', 7), ('hamstrings', 7), ('Arms', 8)",
        "INSERT INTO StretchingSchedule (StretchingSchedule_Log, StretchingSchedule_Type, StretchingSchedule_Program, "
        "StretchingSchedule_Name, StretchingSchedule_TraineeID, StretchingSchedule_TrainerNum, "
        "StretchingSchedule_Date, StretchingSchedule_Time, StretchingSchedule_Exersise, StretchingSchedule_WarmUp, "
        "StretchingSchedule_Hold, StretchingSchedule_Rest, StretchingSchedule_Part) VALUES "
        "(5150, 'Strength', 'Spring Base', 'Day A', 7, 7, '2024-03-05', '18:30:00', 'Hamstring Stretch', 5, 30, 15, "
        "'Hamstrings'), "
        "(5150, 'Strength', 'Spring Base', 'Day A', 7, 7, '2024-03-05', '18:30:00', 'Calf Stretch', NULL, 30, NULL, "
        "'Calves'), "
        "(5150, 'Strength', 'Spring Base', 'Day A', 7, 7, '2024-03-05', '18:30:00', 'Cat Stretch', 0, 15, 10, NULL), "
        "(5151, 'Strength', 'Spring Base', 'Day B', 7, 7, '2024-03-05', '18:30:00', 'Neck Roll', 2, 20, 10, 'Neck')",
        "INSERT INTO Schedule_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, Notes_Time, "
        "Notes_Text, Notes_Workout_Type) VALUES (7, 'Day A', 'Strength', 'Spring Base', '2024-03-05', '18:30:00', "
        "'Loosen up', 3)",
    });
}

inline const GridRows kStretchingRows{
    {"Hamstring Stretch", "5", "30", "15", "Hamstrings"},
    {"Calf Stretch", "", "30", "", "Calves"},
    {"Cat Stretch", "0", "15", "10", ""},
};

// What the tests of a kind take beside the weights fixture every test has.
inline void fillFixtureOf(WorkoutKind kind)
{
    if (kind == WorkoutKind::Cardio) {
        fillCardioFixture();
    } else if (kind == WorkoutKind::Stretching) {
        fillStretchingFixture();
    }
}

inline const GridRows& scheduledRowsOf(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Cardio:
        return kCardioRows;
    case WorkoutKind::Stretching:
        return kStretchingRows;
    case WorkoutKind::Weights:
        break;
    }
    return kScheduledRows;
}

// A workout of the kind and the names at the scheduled date and time.
inline WorkoutToSave workoutOf(WorkoutKind kind, const WorkoutNames& names, const QString& notes)
{
    WorkoutToSave workout = workoutAt(kTime, notes);
    workout.key.names = names;
    workout.rows = scheduledRowsOf(kind);
    return workout;
}

inline QStringList promptTexts()
{
    QStringList texts;
    for (const PromptRequest& request : Prompts::log()) {
        texts << request.text;
    }
    return texts;
}

// The number of the user's design of the scheduled names.
inline constexpr qint32 kDesignId = 42;

// What a save at the minute of a workout already stored says: in a message, and in the status line.
inline const QString kSameMinuteMessage =
    QStringLiteral("There is already a workout saved at this date and time. Please change the date or time and then "
                   "save or you can edit the existing workout that has already been completed.");
inline const QString kSameMinuteStatus = QStringLiteral("There is already a workout saved at this date and time.");

// One row per kind.
inline void addKinds()
{
    QTest::addColumn<WorkoutKind>("kind");
    for (WorkoutKind kind : allKinds()) {
        QTest::newRow(qPrintable(kindWord(kind))) << kind;
    }
}

} // namespace Korvane::Testing::GridTests
