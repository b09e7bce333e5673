// korvane-screenshot OUTPUT.png [WINDOW [LOOKUP MODE]]: signs a sample user in over a fresh database and
// saves a picture of a window (main, tasks, addtask, password, about, backup, newuser, edituser,
// exercises, weights, cardio, stretching, measurements, lookup, finder), to check its layout on a real X server
// (see scripts/screenshot-main.sh).
#include "WorkoutGrid.h"
#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmRurMeasurments.h"
#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmFindWorkout.h"
#include "frmGroupExercises.h"
#include "frmStretchingGrid.h"
#include "shell/frmAbout.h"
#include "shell/frmBackup.h"
#include "shell/frmMain.h"
#include "tasks/frmAddTask.h"
#include "tasks/frmRurTasking.h"
#include "users/frmSetPassword.h"
#include "users/frmTraineeEdit.h"
#include "users/frmTraineeEntry.h"

#include "PromptDialogs.h"
#include "core/Components.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/IniFile.h"
#include "core/Schema.h"
#include "core/SignIn.h"
#include "users/logic/Provisioning.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QTimer>

using namespace Korvane;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/korvane.svg")));
    const QString output = app.arguments().value(1, QStringLiteral("main-window.png"));
    const QString which = app.arguments().value(2, QStringLiteral("main"));
    QTemporaryDir folder;
    Deliverable::setFolder(folder.path());
    // The settings the program comes with, as an installation has them.
    QFile::copy(QStringLiteral(KORVANE_PROGRAM_DIR "/JVQUtil.ini"),
                QDir(folder.path()).filePath(QStringLiteral("JVQUtil.ini")));
    CommonGui::install();
    IniFile::setValue(Components::registryPath(folder.path()), QStringLiteral("Classes"),
                      QStringLiteral("Tray.Glintbay"), QStringLiteral(KORVANE_PROGRAM_DIR "/libGlintbay.so"));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
    Schema::create(path);
    const QSqlDatabase db = Database::open(path);
    Provisioning::provision(db, 7, QStringLiteral("Ann"), QStringLiteral("Lee"), {});
    const QDate today = QDate::currentDate();
    Sql::exec(QStringLiteral("INSERT INTO WorkOutSchedule (Schedule_TraineeID, Schedule_Date) VALUES (7, ?), (7, ?)"),
              {today.toString(Qt::ISODate), today.addDays(3).toString(Qt::ISODate)});
    Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Date, Task_Time, Task_Description) "
                             "VALUES (7, ?, '07:30', 'Walk the dog'), (7, ?, '18:00', 'Swim lessons with Sam')"),
              {today.toString(Qt::ISODate), today.toString(Qt::ISODate)});
    // A day's measurements, targets, and a week of each kind of test for the lookup.
    Sql::exec(
        QStringLiteral("INSERT INTO TargetValues VALUES (7, 'Lee', 'Ann', ?, 12, 10.5, 22, 14.5, 13, 30, 38, 44.5, "
                       "38, 'Before the summer')"),
        {today.toString(Qt::ISODate)});
    for (int day = 0; day < 7; ++day) {
        const QString date = today.addDays(-7 * day).toString(Qt::ISODate);
        Sql::exec(
            QStringLiteral("INSERT INTO Measurements (TraineeId, Date, Time, Chest) VALUES (7, ?, '07:15:00', 38)"),
            {date});
        Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TraineeId, Weight_Date, Weight_Time, "
                                 "Weight_Pounds) VALUES (7, ?, '19:45:00', ?)"),
                  {date, 151.5 - day});
        Sql::exec(QStringLiteral("INSERT INTO BodyFat_Women (BodyFatW_TraineeId, BodyFatW_Date, BodyFatW_Time, "
                                 "BodyFatW_Percent, BodyFatW_ChkTest) VALUES (7, ?, '20:05:00', ?, 1)"),
                  {date, 24.25 - day / 2.0});
    }
    g().glngTrainerId = 7;
    g().gstrFirstName = QStringLiteral("Ann");
    g().gstrLastName = QStringLiteral("Lee");
    g().gstrDatabaseLoc = path;

    frmMain* main = frmMain::instance();
    main->RelogonUser();
    main->PopulateCalendar();
    g().gdtmCurrentDate = today;
    QWidget* window = main;
    if (which == QLatin1String("tasks")) {
        window = frmRurTasking::showTasks();
    } else if (which == QLatin1String("addtask")) {
        window = frmAddTask::showAddTask();
    } else if (which == QLatin1String("password")) {
        window = frmSetPassword::showWindow(main);
    } else if (which == QLatin1String("about")) {
        window = frmAbout::showWindow(main);
    } else if (which == QLatin1String("backup")) {
        window = frmBackup::showBackup(main);
        main->hide();
    } else if (which == QLatin1String("newuser")) {
        window = new frmTraineeEntry(QStringLiteral("dana"), QStringLiteral("pw"));
        window->show();
    } else if (which == QLatin1String("edituser")) {
        window = frmTraineeEdit::showEditor();
    } else if (which == QLatin1String("measurements")) {
        window = frmRurMeasurments::showMeasurements();
    } else if (which == QLatin1String("lookup")) {
        window = frmFindTestsEntered::LoadRecords(app.arguments().value(3, QStringLiteral("WmDelete3PointA")));
    } else if (which == QLatin1String("exercises")) {
        window = frmGroupExercises::showWindow(main, QStringLiteral("Weights"), true);
    } else if (which == QLatin1String("weights")) {
        Sql::exec(QStringLiteral(
                      "INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_Type, Schedule_Program, Schedule_Name, "
                      "Schedule_TraineeID, Schedule_TrainerNum, Schedule_Date, Schedule_Time, Schedule_Exersise, "
                      "Schedule_Sets, Schedule_Reps, Schedule_Weight, Schedule_Tempo, Schedule_Rest, Schedule_Max) "
                      "VALUES (1, 'Strength', 'Spring Base', 'Day A', 7, 7, ?, '18:30:00', 'Barbell Back Squat', 3, "
                      "8, 185, '2-0-2', 90, 75), (1, 'Strength', 'Spring Base', 'Day A', 7, 7, ?, '18:30:00', "
                      "'Bench Press', 3, 10, 135, '', 60, 70)"),
                  {today.toString(Qt::ISODate), today.toString(Qt::ISODate)});
        frmExersiseGrid* grid = frmExersiseGrid::showWindow();
        grid->LoadSelectedWeightWorkout(QStringLiteral("Strength"), QStringLiteral("Spring Base"),
                                        QStringLiteral("Day A"), today, QTime(18, 30), true);
        window = grid;
    } else if (which == QLatin1String("cardio")) {
        Sql::exec(QStringLiteral(
                      "INSERT INTO CardioSchedule (CardioSchedule_Log, CardioSchedule_Type, CardioSchedule_Program, "
                      "CardioSchedule_Name, CardioSchedule_TraineeID, CardioSchedule_TrainerNum, CardioSchedule_Date, "
                      "CardioSchedule_Time, CardioSchedule_Exersise, CardioSchedule_Duration, "
                      "CardioSchedule_Intensity, CardioSchedule_HRH, CardioSchedule_Options, CardioSchedule_Rest) "
                      "VALUES (1, 'Endurance', 'Spring Base', 'Intervals', 7, 7, ?, '07:00:00', 'Stationary Bike', "
                      "20, 60, NULL, 'Level 6 hills', 2), (1, 'Endurance', 'Spring Base', 'Intervals', 7, 7, ?, "
                      "'07:00:00', 'Rowing Machine', 10, 70, NULL, '', 1)"),
                  {today.toString(Qt::ISODate), today.toString(Qt::ISODate)});
        Sql::exec(QStringLiteral("INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age, "
                                 "Heart_Resting) VALUES (7, ?, '08:00:00', 40, 70)"),
                  {today.addDays(-30).toString(Qt::ISODate)});
        frmCardioGrid* grid = frmCardioGrid::showWindow();
        grid->LoadSelectedCardioWorkout(QStringLiteral("Endurance"), QStringLiteral("Spring Base"),
                                        QStringLiteral("Intervals"), today, QTime(7, 0), true);
        grid->findChild<QCheckBox*>(QStringLiteral("chkAuto"))->setChecked(true);
        grid->findChild<WorkoutGrid*>(QStringLiteral("SSDBCardioGrid"))->pick(1, 2, QStringLiteral("70"));
        window = grid;
    } else if (which == QLatin1String("stretching")) {
        Sql::exec(QStringLiteral("INSERT INTO StretchingSchedule (StretchingSchedule_Log, StretchingSchedule_Type, "
                                 "StretchingSchedule_Program, StretchingSchedule_Name, StretchingSchedule_TraineeID, "
                                 "StretchingSchedule_TrainerNum, StretchingSchedule_Date, StretchingSchedule_Time, "
                                 "StretchingSchedule_Exersise, StretchingSchedule_WarmUp, StretchingSchedule_Hold, "
                                 "StretchingSchedule_Rest, StretchingSchedule_Part) VALUES (1, 'Static Training', "
                                 "'Limber', 'Evening', 7, 7, ?, '19:00:00', 'Seated Hamstring Stretch', 5, 30, 15, "
                                 "'Hamstrings'), (1, 'Static Training', 'Limber', 'Evening', 7, 7, ?, '19:00:00', "
                                 "'Standing Calf Stretch', 5, 45, 15, 'Calves')"),
                  {today.toString(Qt::ISODate), today.toString(Qt::ISODate)});
        frmStretchingGrid* grid = frmStretchingGrid::showWindow();
        grid->LoadSelectedStretchingWorkout(QStringLiteral("Static Training"), QStringLiteral("Limber"),
                                            QStringLiteral("Evening"), today, QTime(19, 0), true);
        window = grid;
    } else if (which == QLatin1String("finder")) {
        // Eight logged weights workouts of four rows each, under long names, in the mode asked for.
        const QStringList workouts{"Lower Body Power Day", "Upper Body Hypertrophy", "Full Body Circuit"};
        for (int day = 0; day < 8; ++day) {
            for (int row = 0; row < 4; ++row) {
                Sql::exec(QStringLiteral("INSERT INTO ExersiseLog (Exersise_WorkOutId, Exersise_TraineeID, "
                                         "Exersise_TrainerNum, Exersise_Date, Exersise_Time, Exersise_WorkOutType, "
                                         "Exersise_ProgramName, Exersise_WorkOutName, Exersise_Name) VALUES (?, 7, "
                                         "7, ?, ?, 'Hypertrophy Strength', 'Spring Base Building 2024', ?, 'Squat')"),
                          {day + 1, today.addDays(-2 * day).toString(Qt::ISODate),
                           day % 2 == 0 ? QStringLiteral("06:30:00") : QStringLiteral("18:45:00"),
                           workouts.at(day % workouts.size())});
            }
        }
        window = frmFindWorkout::LoadTodaysSchedule(app.arguments().value(3, QStringLiteral("Completed Weights")), 7,
                                                    today, QString());
    }
    QTimer::singleShot(1500, &app, [&] {
        window->grab().save(output);
        QApplication::exit(0);
    });
    return QApplication::exec();
}
