#include "EveryWindow.h"

#include "DesignerWindow.h"
#include "activity/frmActivityGroups.h"
#include "activity/frmActivityItems.h"
#include "activity/frmActivityLookup.h"
#include "activity/frmActivityReports.h"
#include "activity/frmCardioLog.h"
#include "activity/frmFindActivity.h"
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
#include "frmErrorForm.h"
#include "frmExcersiseGroup.h"
#include "frmExerciseGroups.h"
#include "frmExersiseGrid.h"
#include "frmFindWorkout.h"
#include "frmGroupExercises.h"
#include "frmLoadGroup.h"
#include "frmMessageBox.h"
#include "frmStatus.h"
#include "frmStretchingGrid.h"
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
#include "worksheets/frmTestingEntry.h"

#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QTest>

#include <tuple>

namespace Korvane::Testing {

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
    row("testing reports", {status},
        [] { return frmTestingReports::SelectReportOptions(QStringLiteral("Cardio Target H/R")); });
    row("body weight testing", {"lblTraineeId", "lblTargetBw", "lblRelativeWeight_0", "lblRelativeWeight_1", status},
        [] { return frmRurBodyWeight::PassValues(QString(), QString(), 5, QDate(2004, 1, 5), QString()); });
    row("error report", {"lblErrors_0", "lblErrors_1", "lblErrors_2", "lblErrors_3", "lblErrors_4"},
        [] { return new frmErrorForm; });
    row("message box", {}, [] { return new frmMessageBox; });
    row("progress", {"lblWait"}, [] { return new frmStatus; });
}

} // namespace Korvane::Testing
