#include "EveryWindow.h"

#include "DesignerWindow.h"
#include "SaveAsWindow.h"
#include "activity/frmActivityGroups.h"
#include "activity/frmActivityItems.h"
#include "activity/frmActivityLookup.h"
#include "activity/frmActivityReports.h"
#include "activity/frmCardioLog.h"
#include "activity/frmFindActivity.h"
#include "dialogs/frmErrorForm.h"
#include "dialogs/frmMessageBox.h"
#include "dialogs/frmStatus.h"
#include "fitness/frmEstimates.h"
#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmHeartRate.h"
#include "fitness/frmParq.h"
#include "fitness/frmRestingLookup.h"
#include "fitness/frmRurBodyFat.h"
#include "fitness/frmRurBodyWeight.h"
#include "fitness/frmRurMeasurments.h"
#include "frmCardioGrid.h"
#include "frmEditRecords.h"
#include "frmExcersiseGroup.h"
#include "frmExerciseGroups.h"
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
#include "history/frmRurProfile.h"
#include "history/frmViewProfiles.h"
#include "logic/WorkoutValues.h"
#include "schedule/frmFindScheduledWorkout.h"
#include "schedule/frmProgramSchedule.h"
#include "schedule/frmScheduleLookup.h"
#include "shell/frmAbout.h"
#include "shell/frmBackup.h"
#include "shell/frmMain.h"
#include "signin/frmLogin.h"
#include "signin/frmTip.h"
#include "signin/vadOdaZevizaradu.h"
#include "tasks/frmAddTask.h"
#include "tasks/frmRurTasking.h"
#include "testing/frmTestingReports.h"
#include "users/frmSetPassword.h"
#include "users/frmTraineeEdit.h"
#include "users/frmTraineeEntry.h"
#include "viewer/frmVantorReports.h"
#include "wizard/frmAppWizard.h"
#include "worksheets/frmCalendarLookup.h"
#include "worksheets/frmExerciseResults.h"
#include "worksheets/frmFilter.h"
#include "worksheets/frmReportOptions.h"
#include "worksheets/frmTestingEntry.h"
#include "worksheets/frmWorkOutSchedule.h"
#include "worksheets/frmWorkoutLookup.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <tuple>

namespace Korvane::Testing {
namespace {

// Shows the window in front with the keyboard, as a person's click on it leaves it, and lets it
// settle: what it does as it gets the keyboard (a status line's words, a layout grown for them) is
// done before the test looks at it.
void showInFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    if (!waitUntilActive(window)) {
        qFatal("the window %s did not become active", QTest::currentDataTag());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

} // namespace

// A fresh database with Dana Lee, user 5, signed in and about to edit her own record.
std::unique_ptr<Sandbox> signedInSandbox()
{
    auto sandbox = std::make_unique<Sandbox>();
    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (5, 'dana', 'x', 'Dana', 'Lee')"));
    Sql::exec(
        QStringLiteral("INSERT INTO Customers (Cust_TraineeID, Cust_TrainerNum, Cust_FirstName, Cust_LastName, "
                       "Cust_TraineeAge, Cust_TraineeSex, Cust_Height) VALUES (5, 5, 'Dana', 'Lee', 45, 'F', 72)"));
    SignInValues& signedIn = g();
    signedIn.glngTrainerId = 5;
    signedIn.glngTraineeId = 5;
    signedIn.gstrFirstName = QStringLiteral("Dana");
    signedIn.gstrLastName = QStringLiteral("Lee");
    signedIn.gstrTraineeMode = QStringLiteral("Edit");
    return sandbox;
}

std::unique_ptr<Sandbox> householdSandbox()
{
    std::unique_ptr<Sandbox> sandbox = signedInSandbox();
    if (!runFixtureScript(QStringLiteral("long_names.sql")) || !keepInstalledCopy(*sandbox)) {
        return {};
    }
    return sandbox;
}

bool keepInstalledCopy(const Sandbox& sandbox)
{
    return QDir(sandbox.folder()).mkpath(QStringLiteral("Data")) &&
           QFile::copy(sandbox.databasePath(), sandbox.path(QStringLiteral("Data/Pacewell-Data.mdb")));
}

void closeWindowsAndLibraries()
{
    closeWindowsAfterTest();
    for (const DeliverableKind library : {DeliverableKind::ProgramDesign, DeliverableKind::ExerciseEntry}) {
        Deliverable::setKind(library);
        Database::close();
    }
    Deliverable::setKind(DeliverableKind::MainProgram);
}

QPointer<QWidget> openRowActive(const Sandbox& sandbox)
{
    QFETCH(Opener, open);
    QPointer<QWidget> window = open();
    if (!Database::connection().isOpen()) {
        Database::open(sandbox.databasePath());
    }
    showInFront(window);
    return window;
}

QPointer<QWidget> openShown(const Opener& open, const Sandbox& sandbox)
{
    if (!Database::connection().isOpen()) {
        Database::open(sandbox.databasePath());
    }
    QPointer<QWidget> window = open();
    if (window == nullptr) {
        return window;
    }
    if (!Database::connection().isOpen()) {
        Database::open(sandbox.databasePath());
    }
    showInFront(window);
    return window;
}

void everyWindowRows()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("shown"); // what shows a value and explains itself too
    const auto row = [](const char* name, const QStringList& shown, Opener open) {
        QTest::newRow(name) << open << shown;
    };
    const QString status = QStringLiteral("pnlStatus");
    row("login", {"Label1"}, [] { return new frmLogin; });
    row("disclaimer", {}, [] { return new vadOdaZevizaradu; });
    row("tips", {"lblTipText"}, [] { return new frmTip; });
    row("program wizard", {}, [] { return new frmAppWizard(WizardHost{}); });
    row("new user", {status}, [] { return new frmTraineeEntry(QStringLiteral("dana"), QStringLiteral("pw")); });
    row("edit user", {status}, [] { return frmTraineeEdit::showEditor(); });
    row("set password", {"lblTrainerNum", "lblName", status}, [] { return new frmSetPassword; });
    row("main window", {"lblDate", "lblTrainerIdNum", "lblFirstName", status}, [] { return frmMain::instance(); });
    row("tasks", {status}, [] { return frmRurTasking::showTasks(); });
    row("add task", {status}, [] { return frmAddTask::showAddTask(); });
    row("about", {"lblVersion", "lblDescription", "lblDisclaimer", "Label1"}, [] { return new frmAbout; });
    row("backup", {"imgBackupIcon", status}, [] { return frmBackup::showBackup(frmMain::instance()); });
    row("report viewer", {"lblTraineeId", "lblLastName", "lblReport", "lblPageTotal"},
        [] { return frmVantorReports::instance(); });
    row("value lists", {status}, [] { return new frmEditRecords; });
    row("exercise group", {status}, [] { return new frmExcersiseGroup; });
    row("exercise groups", {status}, [] { return new frmExerciseGroups; });
    row("group exercises", {status}, [] { return new frmGroupExercises; });
    row("image manager", {"lblExercise", "Picture1", status}, [] {
        return frmFindImage::PassVariables(nullptr, QStringLiteral("Bench Press"), QStringLiteral("Chest"),
                                           QStringLiteral("Weights"));
    });
    row("groups entry", {status}, [] {
        gw().gstrWorkoutCategory = QStringLiteral("Weights");
        return frmGroupsEntry::showWindow(nullptr);
    });
    // Each grid in the purpose of each deliverable: logging, editing a scheduled workout, a design.
    const QStringList scheduled{status, "lblType", "lblProgram", "lblWorkoutName"};
    const QStringList design{status, "lblWorkOutId", "lblWorkOutType", "lblProgramName", "lblWorkOutName"};
    for (const auto& [deliverable, name, shownHere] :
         {std::tuple{DeliverableKind::ExerciseEntry, "entry", QStringList{status}},
          std::tuple{DeliverableKind::MainProgram, "scheduled", scheduled},
          std::tuple{DeliverableKind::ProgramDesign, "design", design}}) {
        const auto in = [kind = deliverable](auto make) {
            return [kind, make] {
                Deliverable::setKind(kind);
                return make();
            };
        };
        QTest::addRow("weights grid, %s", name) << Opener(in([] { return new frmExersiseGrid; })) << shownHere;
        QTest::addRow("cardio grid, %s", name) << Opener(in([] { return new frmCardioGrid; })) << shownHere;
        QTest::addRow("stretching grid, %s", name) << Opener(in([] { return new frmStretchingGrid; })) << shownHere;
    }
    for (const auto& [name, make] :
         {std::pair<const char*, Opener>{"weights designer", [] { return new frmWeightsDesign; }},
          std::pair<const char*, Opener>{"cardio designer", [] { return new frmCardioDesign; }},
          std::pair<const char*, Opener>{"stretching designer", [] { return new frmStretchingDesign; }}}) {
        row(name, {status}, [make = make] {
            Deliverable::setKind(DeliverableKind::ProgramDesign);
            return make();
        });
    }
    for (const auto& [name, kind] :
         {std::pair{"weights save as", WorkoutKind::Weights}, std::pair{"cardio save as", WorkoutKind::Cardio},
          std::pair{"stretching save as", WorkoutKind::Stretching}}) {
        row(name, {status}, [kind = kind] {
            Deliverable::setKind(DeliverableKind::ProgramDesign);
            Database::open(g().gstrDatabaseLoc); // the library's own connection, as its class opens it
            return SaveAsWindow::PassWorkout(kind, QStringLiteral("Periodization Training"),
                                             QStringLiteral("Spring Base Building 2024"),
                                             QStringLiteral("Lower Body Power Day 12"));
        });
    }
    row("workout finder", {status}, [] {
        Deliverable::setKind(DeliverableKind::ExerciseEntry);
        return new frmFindWorkout;
    });
    row("schedule workouts", {status}, [] { return frmProgramSchedule::WizardShowForm(true); });
    row("design lookup", {status}, [] { return new frmScheduleLookup; });
    row("scheduled workout lookup", {status}, [] { return new frmFindScheduledWorkout; });
    row("body measurements", {"lblTraineeId", status}, [] {
        Prompts::queueAnswers({PromptAnswer::Ok}); // no targets yet
        return frmRurMeasurments::showMeasurements();
    });
    row("tests entered lookup", {status}, [] { return new frmFindTestsEntered; });
    row("completed workouts", {status}, [] { return new frmExerciseResults; });
    row("filter completed workouts", {status},
        [] { return new frmFilter({}, [] { return CompletedWorkouts::Names{}; }); });
    row("completed-workout picker", {status}, [] { return new frmWorkoutLookup; });
    row("workouts by date", {status}, [] { return new frmCalendarLookup; });
    row("health status questionnaire",
        {"lblPersonId", "lblFirstName", "lblLastName", "lblTime", "lblDetermination", status},
        [] { return frmParq::showParq(); });
    row("estimate max weights", {"lblMaxCalc", status}, [] { return frmEstimates::showEstimates(); });
    row("max weight list", {"Label2_2", "lblLookup_0", "lblLookup_1", "lblLookup_2", status},
        [] { return frmLoadGroup::ViewRecords(); });
    row("target heart rate",
        {"lblTraineeId", "lblResTarget", "lblSixtyPercent", "lblEightyPercent", "lblMaxTarget", status}, [] {
            return frmHeartRate::PassValues(QString(), QString(), 5, QDate(2004, 1, 5),
                                            QStringLiteral("Heart Rate Reserve"));
        });
    row("earlier values", {"Label2_2", "lblLookup_0", status}, [] { return frmRestingLookup::PassValues(4); });
    row("activity log entry", {"lblCalorie", status}, [] { return frmCardioLog::PassValues(QDate(2004, 1, 5)); });
    row("activity group lookup", {status}, [] { return frmActivityLookup::PassValues(); });
    row("activity groups", {status}, [] { return new frmActivityGroups; });
    row("activity manager", {status}, [] { return frmActivityItems::showWindow(); });
    row("activity log lookup", {status}, [] { return frmFindActivity::LoadRecords(QStringLiteral("Edit")); });
    row("activity reporting", {status}, [] {
        Prompts::queueAnswers({PromptAnswer::Ok}); // no activities logged yet
        return frmActivityReports::SelectReportOptions();
    });
    row("body fat testing",
        {"lblTraineeId", "lblWmBodyFat_0", "lblWmBodyFat_1", "lblWmBodyFat_2", "lblMnBodyfat_0", "lblMnBodyfat_1",
         "lblMnBodyfat_2", status},
        [] { return frmRurBodyFat::PassValues(QString(), QString(), 5, QDate(2004, 1, 5)); });
    row("worksheet reports", {"lblReportName", status}, [] {
        return frmTestingEntry::SelectReportOptions(QStringLiteral("Data Entry WorkSheets"), QString(), 5, true);
    });
    row("create workout sheet", {"lblLookupWorkout_0", "lblLookupWorkout_1", "lblLookupWorkout_2", status},
        [] { return frmReportOptions::SelectReportOptions(QStringLiteral("WorkOuts"), QString(), 5, true); });
    for (const char* kind : {"Schedule", "EnteredWorkouts"}) {
        QTest::addRow("schedule print, %s", kind) << Opener([kind] {
            return frmWorkOutSchedule::SelectReportOptions(QLatin1String(kind), QString(), 5, true);
        }) << QStringList{status};
    }
    row("testing reports", {status},
        [] { return frmTestingReports::SelectReportOptions(QStringLiteral("Cardio Target H/R")); });
    row("body weight testing", {"lblTraineeId", "lblTargetBw", "lblRelativeWeight_0", "lblRelativeWeight_1", status},
        [] { return frmRurBodyWeight::PassValues(QString(), QString(), 5, QDate(2004, 1, 5), QString()); });
    row("profile data", {status}, [] {
        Prompts::queueAnswers({PromptAnswer::Ok}); // no profiles of her own yet
        return frmViewProfiles::showWindow();
    });
    row("history", {status}, [] { return frmRurHistory::instance(); });
    row("profile manager", {status}, [] { return frmRurOptions::showWindow(); });
    row("add profile", {}, [] { return new frmRurProfile; });
    row("error report", {"lblErrors_0", "lblErrors_1", "lblErrors_2", "lblErrors_3", "lblErrors_4"},
        [] { return new frmErrorForm; });
    row("message box", {}, [] { return new frmMessageBox; });
    row("message", {}, [] {
        auto* box = new frmMessageBox;
        box->prepare(QStringLiteral("There are no tests to show."), QStringLiteral("Body Weight Log"), false);
        return box;
    });
    row("progress", {"lblWait"}, [] { return new frmStatus; });
    const QStringList workoutFile{status, "lblWorkOutType", "lblProgramName", "lblWorkOutName"};
    row("export workout", workoutFile, [] {
        Deliverable::setKind(DeliverableKind::ProgramDesign);
        frmExportWorkout* window = frmExportWorkout::instance();
        window->PassValues(QStringLiteral("Strength"), QStringLiteral("Spring"), QStringLiteral("Day A"),
                           QStringLiteral("Weights"));
        return window;
    });
    row("import workout", {status}, [] {
        Deliverable::setKind(DeliverableKind::ProgramDesign);
        return frmImportWorkout::PassProgramCategory(QStringLiteral("Weights"));
    });
    row("workout file progress", {"Label1"}, [] { return frmImportStatus::showStatus(); });
}

QWidget* controlOf(QLineEdit* box)
{
    QWidget* parent = box->parentWidget();
    if (qobject_cast<QComboBox*>(parent) != nullptr || qobject_cast<QAbstractSpinBox*>(parent) != nullptr) {
        return parent;
    }
    return box;
}

bool breaksLines(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\t\\x{000B}\\x{000C}\\x{0085}\\x{2028}\\x{2029}]"));
    return text.contains(breaks);
}

bool EveryWindowTable::start()
{
    m_sandbox = signedInSandbox();
    return keepInstalledCopy(*m_sandbox);
}

void EveryWindowTable::end()
{
    closeWindowsAndLibraries();
    m_sandbox.reset();
}

QPointer<QWidget> EveryWindowTable::openActive()
{
    return openRowActive(*m_sandbox);
}

} // namespace Korvane::Testing
