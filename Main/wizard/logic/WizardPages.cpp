#include "WizardPages.h"

namespace Korvane::Wizard {
namespace {

const QString kContinue = QStringLiteral("Click next to continue");

QString openingProperty(const QString& kind)
{
    if (kind == QLatin1String("Weights")) {
        return QStringLiteral("ExersiseEntryForm");
    }
    return kind == QLatin1String("Cardio") ? QStringLiteral("ExersiseCardioForm")
                                           : QStringLiteral("ExersiseStretchingForm");
}

} // namespace

const std::vector<PageText>& pages()
{
    static const std::vector<PageText> texts{
        {QString(),
         QStringLiteral("This wizard will assist you in starting your fitness program.  Take your time and complete "
                        "each section.  Items to complete will include the following:"),
         {QStringLiteral("- Check your health status"), QStringLiteral("- Manage groups and exercises"),
          QStringLiteral("- Enter target heart range information"), QStringLiteral("- Enter 1 rep max information"),
          QStringLiteral("- Create your first workout"), QStringLiteral("- Schedule and print  your workouts"),
          QStringLiteral("- Enter results of your completed workout")},
         QString(),
         kContinue},
        {QStringLiteral("Health Status Questionaire - PAR-Q"),
         QStringLiteral("PAR-Q has been designed to identify the small number of adults for whom physical activity "
                        "might be inappropriate or those who should have medical advice concerning the type of "
                        "activity most suitable for them. "),
         {},
         QStringLiteral("Click for PAR-Q Questionaire "),
         kContinue},
        {QStringLiteral("Manage Exercise Groups"),
         QStringLiteral("Choose the type of group you would like to manage. You can add or delete groups as you like. "
                        "These groups are like containers that hold your exercises. Become familiar with all of the "
                        "groups. "),
         {},
         QStringLiteral("Click to Manage Groups"),
         kContinue},
        {QStringLiteral("Manage Exercises"),
         QStringLiteral("Choose the type of exercises you would like to manage. You can add or delete exercises as you "
                        "like. Exercises are contained in  groups and are used to build work outs. Become familiar "
                        "with all of the exercises. "),
         {},
         QStringLiteral("Click to Manage Exercises"),
         kContinue},
        {QStringLiteral("Gather More Information"),
         QStringLiteral("You may not have all of the information to finish building your program. At this time you "
                        "can choose to print a report that will help you gather the information that you need to "
                        "complete this wizard."),
         {},
         QStringLiteral("Click for Program Worksheet"),
         kContinue},
        {QStringLiteral("Training Intensity Assessments"),
         QStringLiteral("These two tests are used to help you find your training intensity. This intensity is based "
                        "on your current physical condition. If you filled out a program work sheet in the previous "
                        "screen, use that information to complete each test."),
         {},
         QStringLiteral("Click to Enter Test Information"),
         kContinue},
        {QStringLiteral("Workout Designers"),
         QStringLiteral("There are many pre built routines that can be used or you can create one of your own. The "
                        "workouts can be edited to suit your needs. Enter each of the areas and create a workout or "
                        "edit an existing workout."),
         {},
         QStringLiteral("Click to Enter the Workout Design Area"),
         kContinue},
        {QStringLiteral("Workout Scheduling and Workout Sheet"),
         QStringLiteral("In the scheduling area you can put together, mix and match stretching, cardio and "
                        "weightlifting workouts and view them before you schedule them. The printing button will take "
                        "you to an interface that will allow you to print your workout sheets."),
         {},
         QStringLiteral("Click to Schedule or Print Worksheet"),
         kContinue},
        {QStringLiteral("Completed Workout Entry Areas"),
         QStringLiteral("The workout entry area is where you can enter completed workouts. The workouts that have been "
                        "scheduled will only need to be edited if there has been a change to the routine."),
         {},
         QStringLiteral("Click to Enter Completed Workouts."),
         QStringLiteral("Click Finish to exit")},
    };
    return texts;
}

const std::vector<PageButton>& pageButtons()
{
    using A = ButtonAction;
    static const std::vector<PageButton> buttons{
        {"cmdParq", -1, 1, "&Par-Q", A::MainCommand, "mnuHealthStatus", nullptr, nullptr,
         "Opens the health status questionnaire (PAR-Q)."},
        {"cmdPrintParq", -1, 1, "P&rint", A::QuestionnaireReport, "mnuParq", nullptr, nullptr,
         "Shows your stored questionnaires in the report viewer."},
        {"cmdAction", 0, 2, "Stretching", A::MainCommand, "mnuStretchingGroup", nullptr, nullptr,
         "Opens your stretching exercise groups."},
        {"cmdAction", 1, 2, "Cardio", A::MainCommand, "mnuCardioGroup", nullptr, nullptr,
         "Opens your cardio exercise groups."},
        {"cmdAction", 2, 2, "Weights", A::MainCommand, "mnuWeightsGroup", nullptr, nullptr,
         "Opens your weights exercise groups; the wizard waits until you close them."},
        {"cmdExerciseAction", 0, 3, "Stretching", A::MainCommand, "mnuStretchingExercises", nullptr, nullptr,
         "Opens the exercises of your stretching groups."},
        {"cmdExerciseAction", 1, 3, "Cardio", A::MainCommand, "mnuCardioExerscises", nullptr, nullptr,
         "Opens the exercises of your cardio groups."},
        {"cmdExerciseAction", 2, 3, "Weights", A::MainCommand, "mnuWeightsExercises", nullptr, nullptr,
         "Opens the exercises of your weights groups."},
        {"cmdReport", -1, 4, "R&eport", A::WorksheetReport, "mnuWizardReport", nullptr, nullptr,
         "Shows the program worksheet, to gather what the tests ask, in the report viewer."},
        {"cmdHeartRate", -1, 5, "&HRR", A::MainCommand, "mnuHeartRateReserve", nullptr, "Click to enter HRR test area",
         "Opens the heart rate reserve test, dated the day chosen on the main window's calendar."},
        {"cmdMaxRep", -1, 5, "1 Rep &Max", A::MainCommand, "mnuWeightCalc", nullptr, nullptr,
         "Opens the one repetition maximum estimates."},
        {"cmdDesign", 0, 6, "Stretchi&ng", A::Designer, "mnuFlexibilityDesign", "Stretching", nullptr,
         "Opens the stretching workout designer."},
        {"cmdDesign", 1, 6, "C&ardio", A::Designer, "mnuCardioTrainingDesign", "Cardio", nullptr,
         "Opens the cardio workout designer."},
        {"cmdDesign", 2, 6, "Wei&ghts", A::Designer, "mnuStrengthTrainingDesign", "Weights", nullptr,
         "Opens the weights workout designer."},
        {"cmdDesign", 3, 7, "&Schedule", A::ScheduleFromWizard, "mnuSchedule", nullptr, nullptr,
         "Opens the workout scheduling window."},
        {"cmdPrint", -1, 7, "&Worksheet", A::MainCommand, "mnuWorkOutSheets", nullptr, nullptr,
         "Opens the workout sheet options, to print your workout sheets."},
        {"cmdEntry", 0, 8, "S&tretching", A::EntryGrid, "mnuStretchingEntry", "Stretching", nullptr,
         "Opens the stretching grid to log a completed workout of the day chosen on the main window's calendar."},
        {"cmdEntry", 1, 8, "&Cardio", A::EntryGrid, "mnuCardioEntry", "Cardio", nullptr,
         "Opens the cardio grid to log a completed workout of the day chosen on the main window's calendar."},
        {"cmdEntry", 2, 8, "&Weights", A::EntryGrid, "mnuWeightsEntry", "Weights", nullptr,
         "Opens the weights grid to log a completed workout of the day chosen on the main window's calendar."},
    };
    return buttons;
}

bool canOpenComponent(const ComponentValues& values)
{
    return values.trainerId != 0 && !values.firstName.isEmpty() && !values.lastName.isEmpty();
}

QString componentClass(ButtonAction action)
{
    return action == ButtonAction::Designer ? QStringLiteral("JVQDES.clsProgramDesign")
                                            : QStringLiteral("JVQENT.clsExersiseEntry");
}

Components::PropertyList componentProperties(const PageButton& button, const ComponentValues& v)
{
    const QString kind = QLatin1String(button.kindWord);
    if (button.action == ButtonAction::Designer) {
        // The stretching designer is told the signed-in user, the other two the user record window's.
        const qint32 trainee = kind == QLatin1String("Stretching") ? v.trainerId : v.custTraineeId;
        return {{QStringLiteral("TrainerId"), v.trainerId},
                {QStringLiteral("DatabaseLoc"), v.databaseLoc},
                {QStringLiteral("TraineeId"), QString::number(trainee)},
                {QStringLiteral("LastName"), v.lastName},
                {QStringLiteral("HelpFileLoc"), v.helpFileLoc},
                {QStringLiteral("ContextHelpLoc"), v.contextHelpLoc},
                {QStringLiteral("ProgramForm"), kind}};
    }
    // PersonID carries the whole user number, so users past 32767 open their grids too.
    return {{QStringLiteral("CurrentDate"), v.currentDate},
            {QStringLiteral("TrainerId"), v.trainerId},
            {QStringLiteral("DatabaseLoc"), v.databaseLoc},
            {QStringLiteral("FirstName"), v.firstName},
            {QStringLiteral("PersonID"), v.trainerId},
            {QStringLiteral("LastName"), v.lastName},
            {openingProperty(kind), true}};
}

QString reportKey(ButtonAction action)
{
    return action == ButtonAction::QuestionnaireReport ? QStringLiteral("Parq") : QStringLiteral("WizardWorkSheets");
}

QString noQuestionnaireToPrint()
{
    return QStringLiteral(
        "There are no PAR-Q records to show. Please press the PAR-Q button to the left and fill out a PAR-Q  ");
}

} // namespace Korvane::Wizard
