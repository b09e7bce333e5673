// korvane-screenshot OUTPUT.png [WINDOW [LOOKUP MODE]]: signs a sample user in over a fresh database and
// saves a picture of a window (the main window by default; the names are those compared below), to
// check its layout on a real X server (see scripts/screenshot-main.sh).
#include "DesignerWindow.h"
#include "GridOfKind.h"
#include "SaveAsWindow.h"
#include "WorkoutGrid.h"
#include "activity/frmActivityGroups.h"
#include "activity/frmActivityItems.h"
#include "activity/frmActivityLookup.h"
#include "activity/frmActivityReports.h"
#include "activity/frmCardioLog.h"
#include "activity/frmFindActivity.h"
#include "dialogs/FileChooser.h"
#include "fitness/frmEstimates.h"
#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmHeartRate.h"
#include "fitness/frmParq.h"
#include "fitness/frmRestingLookup.h"
#include "fitness/frmRurBodyFat.h"
#include "fitness/frmRurBodyWeight.h"
#include "fitness/frmRurMeasurments.h"
#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmExportWorkout.h"
#include "frmFindImage.h"
#include "frmFindWorkout.h"
#include "frmGroupExercises.h"
#include "frmGroupsEntry.h"
#include "frmImportStatus.h"
#include "frmImportWorkout.h"
#include "frmLoadGroup.h"
#include "frmStretchingGrid.h"
#include "history/frmRurHistory.h"
#include "history/frmRurOptions.h"
#include "history/frmViewProfiles.h"
#include "logic/DesignerVariants.h"
#include "logic/TrainingFile.h"
#include "schedule/frmFindScheduledWorkout.h"
#include "schedule/frmProgramSchedule.h"
#include "schedule/frmScheduleLookup.h"
#include "shell/WizardOpener.h"
#include "shell/frmAbout.h"
#include "shell/frmBackup.h"
#include "shell/frmMain.h"
#include "signin/frmLogin.h"
#include "signin/logic/StartUp.h"
#include "tasks/frmAddTask.h"
#include "tasks/frmRurTasking.h"
#include "testing/frmTestingReports.h"
#include "users/frmSetPassword.h"
#include "users/frmTraineeEdit.h"
#include "users/frmTraineeEntry.h"
#include "viewer/frmVantorReports.h"
#include "widgets/YesNoPair.h"
#include "wizard/frmAppWizard.h"
#include "worksheets/frmCalendarLookup.h"
#include "worksheets/frmExerciseResults.h"
#include "worksheets/frmFilter.h"
#include "worksheets/frmReportOptions.h"
#include "worksheets/frmTestingEntry.h"
#include "worksheets/frmWorkOutSchedule.h"
#include "worksheets/frmWorkoutLookup.h"

#include "SampleSchemes.h"
#include "WindowRules.h"
#include "core/Components.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/IniFile.h"
#include "core/Schema.h"
#include "core/SignIn.h"
#include "dialogs/PromptDialogs.h"
#include "logic/ExerciseGroups.h"
#include "logic/LoadedGroups.h"
#include "logic/WorkoutStore.h"
#include "logic/WorkoutValues.h"
#include "look/ProgramPictures.h"
#include "users/logic/Provisioning.h"

#include <QApplication>
#include <QBuffer>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>

#include <optional>
#include <utility>

using namespace Korvane;

namespace {

// A grid's picture: its kind, the deliverable whose purpose it serves, and whether a drop-down list
// is shown open.
struct GridPicture
{
    WorkoutKind kind;
    DeliverableKind deliverable;
    bool listOpen = false;
};

// "weights", "weights-edit" or "weights-design", each with "-list" for an open drop-down list.
std::optional<GridPicture> gridPicture(QString which)
{
    const QString list = QStringLiteral("-list");
    const bool listOpen = which.endsWith(list);
    which.chop(listOpen ? list.size() : 0);
    const QStringList parts = which.split(QLatin1Char('-'));
    const std::optional<WorkoutKind> kind =
        kindFromWord(parts.first().left(1).toUpper() + parts.first().mid(1).toLower());
    if (!kind || parts.size() > 2) {
        return std::nullopt;
    }
    const QString purpose = parts.value(1);
    if (purpose.isEmpty()) {
        return GridPicture{*kind, DeliverableKind::ExerciseEntry, listOpen};
    }
    if (purpose == QLatin1String("edit")) {
        return GridPicture{*kind, DeliverableKind::MainProgram, listOpen};
    }
    if (purpose == QLatin1String("design")) {
        return GridPicture{*kind, DeliverableKind::ProgramDesign, listOpen};
    }
    return std::nullopt;
}

// The program of the weights sample: of 30 characters in the pictures of long names.
QString weightsProgram = QStringLiteral("Spring Strength O'Brien");

// A workout of the kind scheduled for today: its names and time.
std::pair<WorkoutNames, QTime> scheduleSample(WorkoutKind kind, const QDate& today)
{
    const QString date = today.toString(Qt::ISODate);
    switch (kind) {
    case WorkoutKind::Cardio:
        Sql::exec(QStringLiteral(
                      "INSERT INTO CardioSchedule (CardioSchedule_Log, CardioSchedule_ID, CardioSchedule_Type, "
                      "CardioSchedule_Program, CardioSchedule_Name, CardioSchedule_TraineeID, "
                      "CardioSchedule_TrainerNum, CardioSchedule_Date, CardioSchedule_Time, CardioSchedule_Exersise, "
                      "CardioSchedule_Duration, CardioSchedule_Intensity, CardioSchedule_HRH, CardioSchedule_Options, "
                      "CardioSchedule_Rest) VALUES (1, 12, 'Endurance', 'Spring Base', 'Intervals', 7, 7, ?, "
                      "'07:00:00', 'Stationary Bike', 20, 60, NULL, 'Level 6 hills', 2), (1, 12, 'Endurance', "
                      "'Spring Base', 'Intervals', 7, 7, ?, '07:00:00', 'Rowing Machine', 10, 70, NULL, '', 1)"),
                  {date, date});
        Sql::exec(QStringLiteral("INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age, "
                                 "Heart_Resting) VALUES (7, ?, '08:00:00', 40, 70)"),
                  {today.addDays(-30).toString(Qt::ISODate)});
        return {{QStringLiteral("Spring Base"), QStringLiteral("Endurance"), QStringLiteral("Intervals")}, QTime(7, 0)};
    case WorkoutKind::Stretching:
        Sql::exec(QStringLiteral("INSERT INTO StretchingSchedule (StretchingSchedule_Log, StretchingSchedule_ID, "
                                 "StretchingSchedule_Type, StretchingSchedule_Program, StretchingSchedule_Name, "
                                 "StretchingSchedule_TraineeID, StretchingSchedule_TrainerNum, "
                                 "StretchingSchedule_Date, StretchingSchedule_Time, StretchingSchedule_Exersise, "
                                 "StretchingSchedule_WarmUp, StretchingSchedule_Hold, StretchingSchedule_Rest, "
                                 "StretchingSchedule_Part) VALUES (1, 12, 'Static Training', 'Limber', 'Evening', 7, "
                                 "7, ?, '19:00:00', 'Seated Hamstring Stretch', 5, 30, 15, 'Hamstrings'), (1, 12, "
                                 "'Static Training', 'Limber', 'Evening', 7, 7, ?, '19:00:00', "
                                 "'Standing Calf Stretch', 5, 45, 15, 'Calves')"),
                  {date, date});
        return {{QStringLiteral("Limber"), QStringLiteral("Static Training"), QStringLiteral("Evening")}, QTime(19, 0)};
    case WorkoutKind::Weights:
        break;
    }
    // A long training type, names with an apostrophe and accents, and three-digit values.
    Sql::exec(QStringLiteral("INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_ID, Schedule_Type, Schedule_Program, "
                             "Schedule_Name, Schedule_TraineeID, Schedule_TrainerNum, Schedule_Date, Schedule_Time, "
                             "Schedule_Exersise, Schedule_Sets, Schedule_Reps, Schedule_Weight, Schedule_Tempo, "
                             "Schedule_Rest, Schedule_Max) VALUES (1, 12, 'Health / Fitness Program', ?, "
                             "'Jambes & Fessiers Lourds', 7, 7, ?, '18:30:00', 'Barbell Back Squat', 3, 8, "
                             "185, '2-0-2', 120, 75), (1, 12, 'Health / Fitness Program', ?, "
                             "'Jambes & Fessiers Lourds', 7, 7, ?, '18:30:00', 'Bench Press', 3, 10, 135, '', 60, 70)"),
              {weightsProgram, date, weightsProgram, date});
    return {{weightsProgram, QStringLiteral("Health / Fitness Program"), QStringLiteral("Jambes & Fessiers Lourds")},
            QTime(18, 30)};
}

// The grid of the picture, as its deliverable opens it on the kind's sample workout: logging it,
// editing it on the schedule, or editing the design it was scheduled from.
QWidget* showGridPicture(const GridPicture& picture, const QString& path, const QDate& today)
{
    const auto [names, time] = scheduleSample(picture.kind, today);
    const WorkoutKey key{7, names, today, time};
    if (picture.deliverable == DeliverableKind::ProgramDesign) {
        const WorkoutStore store(Database::connection(), *GridKind::of(picture.kind));
        WorkoutToSave design;
        design.key = key;
        design.rows = store.loadOccurrence(key).rows;
        design.notes = QStringLiteral("Keep the rests short and every movement under control.");
        design.designId = 12;
        store.saveDesign(design);
        gw().setNamesOf(picture.kind, names);
        gw().designIdOf(picture.kind) = 12;
    }
    // The grid serves the purpose of the deliverable it is shown in, over that deliverable's connection.
    Deliverable::setKind(picture.deliverable);
    Database::open(path);
    GridDialog* grid = showGridOfKind(picture.kind);
    if (picture.deliverable == DeliverableKind::MainProgram) {
        grid->LoadExercisesToEdit(names.type, names.program, names.workout, today, time, QStringLiteral("Lee"),
                                  QStringLiteral("Ann"), 7);
    } else if (picture.deliverable == DeliverableKind::ExerciseEntry) {
        switch (picture.kind) {
        case WorkoutKind::Weights:
            static_cast<frmExersiseGrid*>(grid)->LoadSelectedWeightWorkout(names.type, names.program, names.workout,
                                                                           today, time, true);
            break;
        case WorkoutKind::Cardio:
            static_cast<frmCardioGrid*>(grid)->LoadSelectedCardioWorkout(names.type, names.program, names.workout,
                                                                         today, time, true);
            break;
        case WorkoutKind::Stretching:
            static_cast<frmStretchingGrid*>(grid)->LoadSelectedStretchingWorkout(names.type, names.program,
                                                                                 names.workout, today, time, true);
            break;
        }
    }
    if (picture.kind == WorkoutKind::Cardio && picture.deliverable != DeliverableKind::ProgramDesign) {
        grid->findChild<QCheckBox*>(QStringLiteral("chkAuto"))->setChecked(true);
        grid->findChild<WorkoutGrid*>(QStringLiteral("SSDBCardioGrid"))->pick(1, 2, QStringLiteral("70"));
    }
    if (picture.listOpen) {
        // The second column's list dropped down on the first row, once the window is shown.
        auto* cells = grid->findChild<WorkoutGrid*>();
        cells->setEnabled(true);
        QTimer::singleShot(500, cells, [cells] {
            const QModelIndex cell = cells->model()->index(0, 1);
            cells->setCurrentIndex(cell);
            cells->edit(cell);
            if (auto* box = qobject_cast<QComboBox*>(cells->indexWidget(cell))) {
                box->showPopup();
            }
        });
    }
    return grid;
}

// A designer of the kind in the design library, listing a few designs, the first of them chosen.
QWidget* showDesigner(WorkoutKind kind, const QString& path)
{
    const DesignerVariant& variant = DesignerVariant::of(kind);
    const WorkoutTable& table = GridKind::of(kind)->design;
    const QStringList programs{"Spring Base Building 2024", "Summer Maintenance", "Spring Base Building 2024"};
    const QStringList workouts{"Lower Body Power Day", "Upper Body Circuit", "Recovery"};
    for (int design = 0; design < programs.size(); ++design) {
        const TrainingTypeOption& option = variant.options.at(static_cast<std::size_t>(design));
        Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (?, 7, ?, ?, ?, 'Squat')")
                      .arg(QLatin1String(table.table), QLatin1String(table.id), QLatin1String(table.user),
                           QLatin1String(table.type), QLatin1String(table.program), QLatin1String(table.name),
                           QLatin1String(table.exerciseColumns.front())),
                  {design + 20, QLatin1String(option.type), programs.at(design), workouts.at(design)});
    }
    Deliverable::setKind(DeliverableKind::ProgramDesign);
    Database::open(path);
    DesignerWindow* designer = showDesigner(kind);
    designer->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))->setCurrentRow(0);
    designer->pick(QStringLiteral("lstWorkouts_MouseDown"));
    return designer;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // KORVANE_SCHEME=dark or high-contrast pictures the windows under that colour scheme, set as a
    // desktop sets it before any window is made.
    if (const QString scheme = qEnvironmentVariable("KORVANE_SCHEME"); !scheme.isEmpty()) {
        QApplication::setPalette(SampleSchemes::named(scheme));
    }
    QApplication::setWindowIcon(ProgramPictures::icon());
    const QString output = app.arguments().value(1, QStringLiteral("main-window.png"));
    QString which = app.arguments().value(2, QStringLiteral("main"));
    // "-long" after a window's name pictures it for a user whose last name has 30 characters, with the
    // weights sample under a program name of 30 characters.
    const bool longNames = which.endsWith(QLatin1String("-long"));
    which.chop(longNames ? 5 : 0);
    const QString firstName = longNames ? QStringLiteral("Marie-Thérèse") : QStringLiteral("Ann");
    const QString lastName = longNames ? QStringLiteral("O'Sullivan-Brontë de la Vallée") : QStringLiteral("Lee");
    if (longNames) {
        weightsProgram = QStringLiteral("Spring Strength O'Brien Cycles");
    }
    QTemporaryDir folder;
    Deliverable::setFolder(folder.path());
    // The settings the program comes with, as an installation has them.
    QFile::copy(QStringLiteral(KORVANE_PROGRAM_DIR "/JVQUtil.ini"),
                QDir(folder.path()).filePath(QStringLiteral("JVQUtil.ini")));
    WindowRules::install();
    CommonGui::connectServices();
    IniFile::setValue(Components::registryPath(folder.path()), QStringLiteral("Classes"),
                      QStringLiteral("Tray.Glintbay"), QStringLiteral(KORVANE_PROGRAM_DIR "/libGlintbay.so"));
    // The database where an installation keeps it, which the login window opens.
    const QString path = StartUpSettings::databasePath(folder.path());
    QDir().mkpath(QFileInfo(path).path());
    Schema::create(path);
    const QSqlDatabase db = Database::open(path);
    // Ann's account, which saving a design checks for, and her own copies of the program's lists.
    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (7, 'ann', 'x', ?, ?)"), {firstName, lastName});
    Provisioning::provision(db, 7, firstName, lastName, {});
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
    g().gstrFirstName = firstName;
    g().gstrLastName = lastName;
    g().gstrDatabaseLoc = path;

    // The wizard's pictures show the design and entry buttons as the installed program has them.
    if (which.startsWith(QLatin1String("wizard-"))) {
        for (const auto& [className, library] : {std::pair{"JVQDES.clsProgramDesign", "/libJVQDes.so"},
                                                 std::pair{"JVQENT.clsExersiseEntry", "/libJVQEnt.so"}}) {
            IniFile::setValue(Components::registryPath(folder.path()), QStringLiteral("Classes"),
                              QLatin1String(className), QStringLiteral(KORVANE_PROGRAM_DIR) + QLatin1String(library));
        }
    }
    frmMain* main = frmMain::instance();
    main->RelogonUser();
    main->PopulateCalendar();
    g().gdtmCurrentDate = today;
    QWidget* window = main;
    if (which == QLatin1String("tasks")) {
        window = frmRurTasking::showTasks();
    } else if (which == QLatin1String("addtask")) {
        window = frmAddTask::showAddTask();
    } else if (which == QLatin1String("login")) {
        auto* login = new frmLogin;
        login->setAttribute(Qt::WA_DeleteOnClose);
        login->show();
        window = login;
        main->hide();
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
    } else if (which == QLatin1String("profiles")) {
        // Date Range chosen, with a profile picked.
        frmViewProfiles* viewer = frmViewProfiles::showWindow();
        viewer->findChild<QRadioButton*>(QStringLiteral("optDateRange_0"))->click();
        viewer->findChild<QComboBox*>(QStringLiteral("cboProfile"))->setCurrentIndex(0);
        window = viewer;
    } else if (which == QLatin1String("history")) {
        window =
            frmRurHistory::LoadSelectedProfile(app.arguments().value(3, QStringLiteral("All History")), {}, {}, false);
    } else if (which == QLatin1String("imagemanager")) {
        // Ann's first weights exercise with a picture and notes, in edit mode.
        const QStringList first = {Sql::scalar(QStringLiteral("SELECT Exercise FROM DefaultExercises WHERE "
                                                              "Exercise_TrainerNum = 7 ORDER BY rowid"))
                                       .toString(),
                                   Sql::scalar(QStringLiteral("SELECT Exercise_Group FROM DefaultExercises WHERE "
                                                              "Exercise_TrainerNum = 7 ORDER BY rowid"))
                                       .toString()};
        QImage picture(640, 400, QImage::Format_RGB32);
        picture.fill(QColor(70, 110, 160));
        QPainter painter(&picture);
        painter.fillRect(QRect(200, 80, 240, 240), QColor(240, 200, 80));
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "BMP");
        Sql::exec(QStringLiteral("UPDATE DefaultExercises SET Exercise_Picture = ?, Exercise_Notes = ? WHERE "
                                 "Exercise_TrainerNum = 7 AND Exercise = ?"),
                  {bytes, QStringLiteral("Keep the back flat and the elbows close to the body."), first.at(0)});
        window = frmFindImage::PassEditVariables(nullptr, first.at(0), first.at(1), QStringLiteral("Weights"),
                                                 QStringLiteral("Edit"));
    } else if (which == QLatin1String("groupsentry")) {
        // A weights workout loading two of Ann's groups, the first chosen.
        const QStringList groups = ExerciseGroups::names(db, WorkoutKind::Weights, 7).mid(0, 2);
        const WorkoutNames workout{QStringLiteral("Spring Strength"), QStringLiteral("Hypertrophy"),
                                   QStringLiteral("Upper Body")};
        LoadedGroups::save(db, WorkoutKind::Weights, 7, workout, groups);
        gw().gstrWorkoutCategory = QStringLiteral("Weights");
        gw().setNamesOf(WorkoutKind::Weights, workout);
        frmGroupsEntry* entry = frmGroupsEntry::showWindow(nullptr);
        entry->cboGetGroup_Click(0);
        window = entry;
    } else if (which == QLatin1String("profilemanager") || which == QLatin1String("addprofile")) {
        // The first of Ann's profiles picked.
        frmRurOptions* manager = frmRurOptions::showWindow(main);
        manager->findChild<QComboBox*>(QStringLiteral("cboProfile"))->setCurrentIndex(0);
        manager->cboProfile_Click(0);
        window = manager;
        if (which == QLatin1String("addprofile")) {
            manager->cmdAdd_Click();
            window = manager->addWindow();
        }
    } else if (which == QLatin1String("lookup")) {
        window = frmFindTestsEntered::LoadRecords(app.arguments().value(3, QStringLiteral("WmDelete3PointA")));
    } else if (which == QLatin1String("parq")) {
        // Every question answered, question 5 Yes, and the advice shown.
        frmParq* parq = frmParq::showParq();
        const QList<YesNoPair*> questions = parq->questions();
        for (int n = 0; n < questions.size(); ++n) {
            questions.at(n)->setAnswer(n == 4);
        }
        parq->imgCheckParq_Click();
        window = parq;
    } else if (which == QLatin1String("estimates") || which == QLatin1String("maxweights")) {
        // Stored maximums of three exercises, and the chest group's exercises in the estimator.
        for (const auto& [exercise, weight] : {std::pair{"Barbell Bench Press", 225}, std::pair{"Back Squat", 315},
                                               std::pair{"Standing Overhead Press", 135}}) {
            Sql::exec(
                QStringLiteral("INSERT INTO Max_Weight (WorkOut_TraineeNum, Workout_Method, WorkOut_Date, "
                               "WorkOut_Time, WorkOut_Exercise, WorkOut_Weight) VALUES (7, 5, ?, '18:30:00', ?, ?)"),
                {today.toString(Qt::ISODate), QLatin1String(exercise), weight});
        }
        if (which == QLatin1String("maxweights")) {
            window = frmLoadGroup::ViewRecords();
        } else {
            frmEstimates* estimates = frmEstimates::showEstimates();
            estimates->findChild<QComboBox*>(QStringLiteral("cboExercises"))
                ->addItem(QStringLiteral("Barbell Bench Press"));
            estimates->findChild<QComboBox*>(QStringLiteral("cboReps"))->setEditText(QStringLiteral("5"));
            estimates->findChild<QLineEdit*>(QStringLiteral("fpEstimates"))->setText(QStringLiteral("200"));
            estimates->imgCalculate_Click();
            window = estimates;
        }
    } else if (which == QLatin1String("heartrate")) {
        // A reserve test worked out for a 34-year-old.
        g().gintTraineeAge = 34;
        frmHeartRate* heartRate = frmHeartRate::PassValues(g().gstrFirstName, g().gstrLastName, 7, today,
                                                           QStringLiteral("Heart Rate Reserve"));
        heartRate->findChild<QLineEdit*>(QStringLiteral("txtResRestingHr"))->setText(QStringLiteral("62"));
        heartRate->findChild<QLineEdit*>(QStringLiteral("txtResIntensity"))->setText(QStringLiteral("70"));
        heartRate->cmdCalculate_Click(0);
        window = heartRate;
    } else if (which == QLatin1String("earliervalues")) {
        // Two weeks of morning weighings.
        for (int day = 0; day < 14; ++day) {
            Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TraineeId, Weight_Date, Weight_Time, "
                                     "Weight_Pounds) VALUES (7, ?, '07:30:00', ?)"),
                      {today.addDays(-day).toString(Qt::ISODate), 182.5 - day / 4.0});
        }
        window = frmRestingLookup::PassValues(4);
    } else if (which.startsWith(QLatin1String("activity"))) {
        // A week of walks and swims for the lookup, and today's walk in the entry window.
        for (int day = 0; day < 7; ++day) {
            Sql::exec(QStringLiteral("INSERT INTO Activity_Log (Activity_TraineeId, Activity_Name, Activity_Date, "
                                     "Activity_Beg_Time, Activity_End_Time) VALUES (7, 'Walking for pleasure', ?, "
                                     "'07:00:00', '07:45:00'), (7, 'Swimming laps, freestyle, slow', ?, '18:30:00', "
                                     "'19:15:00')"),
                      {today.addDays(-day).toString(Qt::ISODate), today.addDays(-day).toString(Qt::ISODate)});
        }
        frmCardioLog* entry = frmCardioLog::showActivityLog();
        window = entry;
        if (which == QLatin1String("activity")) {
            entry->GetGroups(QStringLiteral("Walking"));
            auto* activities = entry->findChild<QComboBox*>(QStringLiteral("cboActivity"));
            // Picked in the list as a person picks it: the list closes on the pick.
            const int walking = activities->findText(QStringLiteral("Walking for pleasure"));
            activities->setCurrentIndex(walking);
            activities->showPopup();
            activities->hidePopup();
            emit activities->activated(walking);
            entry->findChild<QTimeEdit*>(QStringLiteral("dtmBegTime"))->setTime(QTime(7, 0));
            entry->findChild<QTimeEdit*>(QStringLiteral("dtmEndTime"))->setTime(QTime(7, 45));
            entry->cmdCalculate_Click();
        } else if (which == QLatin1String("activitypick")) {
            window = frmActivityLookup::PassValues();
        } else if (which == QLatin1String("activitygroups")) {
            window = new frmActivityGroups(entry);
            window->show();
        } else if (which == QLatin1String("activitymanager")) {
            frmActivityItems* manager = frmActivityItems::showWindow();
            auto* groups = manager->findChild<QComboBox*>(QStringLiteral("cboActivityGroup"));
            const int walking = groups->findText(QStringLiteral("Walking"));
            groups->setCurrentIndex(walking);
            manager->cboActivityGroup_Click(walking);
            window = manager;
        } else if (which == QLatin1String("activitylookup")) {
            window = frmFindActivity::LoadRecords(QStringLiteral("Edit"));
        } else if (which == QLatin1String("activityreport") || which == QLatin1String("activityviewer")) {
            // The week's walks over a range, with details and a bar chart on a fixed axis; loaded into
            // the report viewer for "activityviewer".
            frmActivityReports* report = frmActivityReports::SelectReportOptions();
            report->findChild<QComboBox*>(QStringLiteral("cboReportName"))->setCurrentIndex(1);
            for (const char* box : {"chkShowDetails", "chkShowChart", "chkDateRange"}) {
                report->findChild<QCheckBox*>(QLatin1String(box))->setChecked(true);
            }
            report->findChild<QDateEdit*>(QStringLiteral("dtFrom"))->setDate(today.addDays(-6));
            report->findChild<QDateEdit*>(QStringLiteral("dtTo"))->setDate(today);
            report->findChild<QComboBox*>(QStringLiteral("cboChartStyle"))->setCurrentIndex(1);
            report->findChild<QCheckBox*>(QStringLiteral("chkAutoAxis"))->setChecked(false);
            report->findChild<QLineEdit*>(QStringLiteral("fpMinValue"))->setText(QStringLiteral("0"));
            report->findChild<QLineEdit*>(QStringLiteral("fpMaxValue"))->setText(QStringLiteral("500"));
            window = report;
            if (which == QLatin1String("activityviewer")) {
                g().gstrReportsLoc = QStringLiteral(KORVANE_PROGRAM_DIR "/Reports");
                frmVantorReports::installAsReportViewer();
                report->imgNew_Click();
                window = frmVantorReports::loaded();
            }
        }
    } else if (which == QLatin1String("bodyfat")) {
        // A woman's 3 Point B test, worked out.
        g().gstrTraineeSex = QStringLiteral("F");
        g().gintTraineeAge = 34;
        frmRurBodyFat* bodyFat = frmRurBodyFat::PassValues(g().gstrFirstName, g().gstrLastName, 7, today);
        bodyFat->findChild<QRadioButton*>(QStringLiteral("optWmBodyFat_1"))->setChecked(true);
        bodyFat->findChild<QLineEdit*>(QStringLiteral("txtWmBodyFat_4"))->setText(QStringLiteral("40"));
        bodyFat->cmdCalculate_Click(0);
        window = bodyFat;
    } else if (which == QLatin1String("worksheets")) {
        // A saved choice of three worksheets.
        Sql::exec(
            QStringLiteral("INSERT INTO Report_Preferences (Report_TraineeId, Report_Name, Report_Measurement, "
                           "Report_BodyWeight, Report_Weights_Log) VALUES (7, 'Data Entry WorkSheets', 1, 1, 1)"));
        window = frmTestingEntry::SelectReportOptions(QStringLiteral("Data Entry WorkSheets"),
                                                      QStringLiteral("crTestEntry"), 7, true);
    } else if (which == QLatin1String("workoutsheet")) {
        window = frmReportOptions::SelectReportOptions(QStringLiteral("WorkOuts"), QStringLiteral("crWorkOutSheet"), 7,
                                                       true);
    } else if (which == QLatin1String("scheduleprint") || which == QLatin1String("completedprint")) {
        window = frmWorkOutSchedule::SelectReportOptions(
            which == QLatin1String("scheduleprint") ? QStringLiteral("Schedule") : QStringLiteral("EnteredWorkouts"),
            QString(), 7, true);
    } else if (which == QLatin1String("testingreports") || which == QLatin1String("reportviewer")) {
        // The report as last saved: a range, chart and details, a fixed axis, HRR: the cardio target
        // report's options, or the body weight report shown in the report viewer, its weights and their
        // average charted.
        const bool viewer = which == QLatin1String("reportviewer");
        const QString report = viewer ? QStringLiteral("BodyWeight Report") : QStringLiteral("Cardio Target H/R");
        Sql::exec(QStringLiteral("INSERT INTO Report_Preferences (Report_TraineeId, Report_Name, Report_DateRange, "
                                 "Report_Beg_Date, Report_End_Date, Report_Chart_Included, Report_Details, "
                                 "Report_Chart_Name, Report_Min_Value, Report_Max_Value, Report_AutoAxis, "
                                 "Report_Check_Target, Report_Heart_Method) VALUES (7, ?, 1, ?, ?, "
                                 "1, 1, 'Line Chart w/Markers', 90, 180, ?, 0, 0)"),
                  {report, today.addDays(-30).toString(Qt::ISODate), today.toString(Qt::ISODate), viewer ? 1 : 0});
        frmTestingReports* options = frmTestingReports::SelectReportOptions(report);
        window = options;
        if (viewer) {
            for (int day = 0; day < 8; ++day) {
                Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TrainerId, Weight_TraineeId, Weight_Date, "
                                         "Weight_Time, Weight_Pounds) VALUES (7, 7, ?, '07:15:00', ?)"),
                          {today.addDays(-4 * day).toString(Qt::ISODate), 148.5 + day * 0.75});
            }
            frmVantorReports::installAsReportViewer();
            g().gstrReportsLoc = QStringLiteral(KORVANE_PROGRAM_DIR "/Reports");
            options->imgNew_Click();
            options->hide();
            main->hide();
            window = frmVantorReports::loaded();
            if (window == nullptr) {
                qFatal("The report did not show: %s", qPrintable(options->statusText()));
            }
        }
    } else if (which == QLatin1String("bodyweight")) {
        // A target worked out, with a standing target in the log.
        g().gstrTraineeSex = QStringLiteral("F");
        g().glngTraineeHeight = 66;
        Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TrainerId, Weight_TraineeId, Weight_Date, "
                                 "Weight_Time, Weight_Target) VALUES (7, 7, ?, '08:00:00', 140)"),
                  {today.toString(Qt::ISODate)});
        frmRurBodyWeight* bodyWeight = frmRurBodyWeight::showFor(QStringLiteral("Target BodyWeight"));
        bodyWeight->findChild<QLineEdit*>(QStringLiteral("fpTargetBW_0"))->setText(QStringLiteral("30"));
        bodyWeight->findChild<QLineEdit*>(QStringLiteral("fpTargetBW_1"))->setText(QStringLiteral("20"));
        bodyWeight->findChild<QLineEdit*>(QStringLiteral("fpTargetWeight"))->setText(QStringLiteral("150"));
        bodyWeight->cmdCalculate_Click(1);
        window = bodyWeight;
    } else if (which == QLatin1String("exercises")) {
        window = frmGroupExercises::showWindow(main, QStringLiteral("Weights"), true);
    } else if (which.startsWith(QLatin1String("designer-")) || which.startsWith(QLatin1String("saveas-"))) {
        // A designer, or the Save As it opens for the design chosen in it.
        const QString word = which.section(QLatin1Char('-'), 1);
        const WorkoutKind kind = kindFromWord(word.left(1).toUpper() + word.mid(1)).value_or(WorkoutKind::Weights);
        auto* designer = static_cast<DesignerWindow*>(showDesigner(kind, path));
        window = designer;
        if (which.startsWith(QLatin1String("saveas-"))) {
            SaveAsWindow::install();
            designer->mnuSaveAs_Click();
            const WorkoutNames names = gw().namesOf(kind);
            window = SaveAsWindow::PassWorkout(kind, names.type, names.program, names.workout);
        }
    } else if (const std::optional<GridPicture> picture = gridPicture(which)) {
        window = showGridPicture(*picture, path, today);
    } else if (which.startsWith(QLatin1String("schedul"))) {
        // Two weights designs and a cardio design to combine, and a weights workout scheduled today.
        scheduleSample(WorkoutKind::Weights, today);
        Sql::exec(QStringLiteral("INSERT INTO WeightDesign (WorkOut_ID, WorkOut_Type, WorkOut_Program, WorkOut_Name, "
                                 "WorkOut_Exersise, WorkOut_Sets, WorkOut_Reps, WorkOut_TrainerNum) VALUES (12, "
                                 "'Health / Fitness Program', 'Spring Strength O''Brien', 'Jambes & Fessiers Lourds', "
                                 "'Barbell Back Squat', 3, 8, 7), (13, 'Strength', 'Spring Base', 'Day B', "
                                 "'Deadlift', 3, 5, 7)"));
        Sql::exec(QStringLiteral("INSERT INTO CardioDesign (Cardio_ID, Cardio_Type, Cardio_Program, Cardio_Name, "
                                 "Cardio_Exersise, Cardio_Duration, Cardio_TrainerNum) VALUES (14, 'Endurance', "
                                 "'Spring Base', 'Intervals', 'Stationary Bike', 20, 7)"));
        frmProgramSchedule* schedule = frmProgramSchedule::WizardShowForm(false);
        schedule->LoadFindWorkout(WorkoutKind::Cardio, {QStringLiteral("Spring Base"), QStringLiteral("Endurance"),
                                                        QStringLiteral("Intervals")});
        schedule->LoadFindWorkout(WorkoutKind::Weights, {QStringLiteral("Spring Strength O'Brien"),
                                                         QStringLiteral("Health / Fitness Program"),
                                                         QStringLiteral("Jambes & Fessiers Lourds")});
        main->hide();
        window = schedule;
        if (which == QLatin1String("schedulelookup")) {
            window = frmScheduleLookup::LoadWorkOutDesigns(QStringLiteral("All Weights"), {});
        } else if (which == QLatin1String("scheduledlist")) {
            window = frmFindScheduledWorkout::EditScheduledWorkouts(QStringLiteral("All Weights"), 7);
        }
    } else if (which.startsWith(QLatin1String("wizard-"))) {
        // "wizard-1" to "wizard-9": the wizard resumed at that step.
        Sql::exec(QStringLiteral("INSERT INTO Parq (Parq_TraineeId) VALUES (7)"));
        Sql::exec(QStringLiteral("INSERT INTO App_Wizard (Wizard_UserId, Wizard_Saved_Point) VALUES (7, ?)"),
                  {which.mid(7).toInt()});
        window = openWizard(main);
    } else if (which.startsWith(QLatin1String("completed")) || which == QLatin1String("workoutsbydate")) {
        // Completed workouts of the three kinds on three days, under long names, and the same scheduled
        // today: the list ("completed"), its filter ("completedfilter"), the picker ("completedpicker")
        // and the day's scheduled workouts ("workoutsbydate").
        for (int day = 0; day < 3; ++day) {
            const QString date = today.addDays(-day).toString(Qt::ISODate);
            for (const char* table : {"ExersiseLog (Exersise_TraineeID, Exersise_Date, Exersise_Time, "
                                      "Exersise_WorkOutType, Exersise_ProgramName, Exersise_WorkOutName, "
                                      "Exersise_Name)",
                                      "CardioLog (Cardio_TraineeID, Cardio_Date, Cardio_Time, Cardio_Type, "
                                      "Cardio_ProgramName, Cardio_WorkOutName, Cardio_Name)",
                                      "WorkOutSchedule (Schedule_TraineeID, Schedule_Date, Schedule_Time, "
                                      "Schedule_Type, Schedule_Program, Schedule_Name, Schedule_Exersise)"}) {
                Sql::exec(QStringLiteral("INSERT INTO %1 VALUES (7, ?, ?, 'Hypertrophy Strength', "
                                         "'Spring Base Building 2024', 'Upper Body Hypertrophy', 'Squat')")
                              .arg(QLatin1String(table)),
                          {date, day % 2 == 0 ? QStringLiteral("06:30:00") : QStringLiteral("18:45:00")});
            }
        }
        if (which == QLatin1String("completedpicker")) {
            window = frmWorkoutLookup::LoadRecords(QStringLiteral("Weights"), {}, {});
        } else if (which == QLatin1String("workoutsbydate")) {
            window = frmCalendarLookup::LoadCalendar(today, [](const QString&, const QString&) {});
        } else {
            frmExerciseResults* results = frmExerciseResults::showWindow(main);
            window = results;
            if (which == QLatin1String("completedfilter")) {
                results->findChild<QAction*>(QStringLiteral("mnuByAll"))->trigger();
                window = results->filterWindow();
                window->findChild<QRadioButton*>(QStringLiteral("optTime_5"))->click();
            }
        }
    } else if (which == QLatin1String("export") || which == QLatin1String("import") ||
               which == QLatin1String("workoutstatus")) {
        // A design of long names in the export window, a training file of it chosen in the import
        // window, or the progress halfway.
        const QString type = QStringLiteral("Health / Fitness Program");
        const QString program = QStringLiteral("Spring Strength O'Brien");
        const QString workout = QStringLiteral("Jambes & Fessiers Lourds");
        const QString file = QDir(folder.path()).filePath(QStringLiteral("Jambes et Fessiers.trn"));
        main->hide();
        if (which == QLatin1String("export")) {
            frmExportWorkout* exporting = frmExportWorkout::instance();
            exporting->PassValues(type, program, workout, QStringLiteral("Weights"));
            FileChooser::setNextFileName(file);
            exporting->cmdExportLookup_Click();
            window = exporting;
        } else if (which == QLatin1String("import")) {
            QFile training(file);
            training.open(QIODevice::WriteOnly);
            training.write(TrainingFile::storedLine({"1", "Weights", type, program, workout}) +
                           TrainingFile::storedLine({"2", "Barbell Back Squat", "3", "8", "100", "", "0", "80"}));
            training.close();
            frmImportWorkout* importing = frmImportWorkout::PassProgramCategory(QStringLiteral("Weights"));
            FileChooser::setNextFileName(file);
            importing->cmdImportLookup_Click();
            window = importing;
        } else {
            frmImportStatus* status = frmImportStatus::showStatus();
            status->DisplayProcedures(50);
            window = status;
        }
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
        // An open drop-down list is a window of its own: the screen shows it with the window.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            const QRect area = window->frameGeometry().united(popup->geometry());
            window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(output);
        } else {
            window->grab().save(output);
        }
        QApplication::exit(0);
    });
    return QApplication::exec();
}
