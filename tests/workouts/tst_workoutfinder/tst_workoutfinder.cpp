// The logged workout finder: its twelve modes, the hand-over of a chosen workout to a grid or to the
// export window, deleting a completed workout, and the grids' Workouts menus that open it.
#include "TestWorkoutFinder.h"

#include "TestSupport.h"

#include "logic/FinderTargets.h"
#include "logic/GridTables.h"
#include "logic/WorkoutValues.h"

#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

namespace {

// Copies user 7's rows of a table to user 8.
QStringList copyToOtherUser(const WorkoutTable& table)
{
    const QLatin1String name(table.table);
    return {QStringLiteral("CREATE TEMP TABLE copied AS SELECT * FROM %1 WHERE %2 = 7").arg(name, table.user),
            QStringLiteral("UPDATE copied SET %1 = 8, %2 = 8, %3 = NULL")
                .arg(QLatin1String(table.user), QLatin1String(table.userAgain), QLatin1String(table.order)),
            QStringLiteral("INSERT INTO %1 SELECT * FROM copied").arg(name), QStringLiteral("DROP TABLE copied")};
}

// The user's workouts of every kind, scheduled and logged, and another user's identical ones.
void fillFixture()
{
    using K = WorkoutKind;
    const QStringList four{"Squat", "Bench Press", "Row", "Curl"};
    execAll({
        // Today's weights workouts, the evening one stored first, and one without a time.
        scheduled(K::Weights, "4802, 'Strength', 'Spring Base', 'Evening Lift', '2024-03-05', '18:00:00'", four),
        scheduled(K::Weights, "4801, 'Strength', 'Spring Base', 'Morning Lift', '2024-03-05', '07:00:00'", four),
        scheduled(K::Weights, "4804, 'Strength', 'Spring Base', 'No Time', '2024-03-05', NULL", {"Squat"}),
        // Another day's, and one without an occurrence number.
        scheduled(K::Weights, "4803, 'Power', 'Spring Base', 'Day C', '2024-03-07', '07:00:00'", {"Clean", "Jerk"}),
        scheduled(K::Weights, "NULL, 'Strength', 'Spring Base', 'No Number', '2024-03-06', '12:00:00'", {"Squat"}),
        scheduled(K::Cardio, "5101, 'Endurance', 'Spring Base', 'Long Ride', '2024-03-09', '06:30:00'",
                  {"Bike", "Stretch"}),
        // A stretching routine whose name was stored with trailing blanks.
        scheduled(K::Stretching, "4901, 'Flexibility', 'Spring Base', 'Stretch A  ', '2024-03-05', '08:00:00'",
                  {"Hamstring Stretch", "Calf Stretch"}),
        // Logged weights workouts: rows without a number first, two workouts at one date and time,
        // rows without a number after them, and a workout without a time.
        weightsLog("NULL, 'Strength', 'Old Plan', 'No Id First', '2024-02-01', '09:00:00'"),
        weightsLog("71, 'Strength', 'Spring Base', 'Day A', '2024-03-02', '07:00:00'"),
        weightsLog("72, 'Strength', 'Spring Base', 'Day B', '2024-03-02', '07:00:00'"),
        weightsLog("NULL, 'Strength', 'Spring Base', 'No Id Later', '2024-03-03', '08:00:00'"),
        weightsLog("73, 'Strength', 'Spring Base', 'No Time Logged', '2024-03-04', NULL"),
        logged(K::Cardio, "61, 'Endurance', 'Spring Base', 'Intervals', '2024-03-01', '10:00:00'",
               {"Bike", "Rower", "Treadmill", "Elliptical", "Stairs"}),
        logged(K::Stretching, "81, 'Flexibility', 'Spring Base', ' Stretch B ', '2024-03-01', '19:30:00'",
               {"Neck Roll"}),
        // The cardio grid's calculator has a test to work from.
        "INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age, Heart_Resting) VALUES "
        "(7, '2024-01-10', '08:00:00', 40, 70)",
    });
    for (WorkoutKind kind : allKinds()) {
        execAll(copyToOtherUser(GridKind::of(kind)->schedule));
        execAll(copyToOtherUser(GridKind::of(kind)->log));
    }
}

// Grids and an export window that write down what they are handed.
class RecordingGrid : public WorkoutTarget
{
public:
    RecordingGrid(QString name, QStringList& calls) : m_name(std::move(name)), m_calls(calls) {}

    void loadSelectedWorkout(const QString& type, const QString& program, const QString& workout, const QDate& date,
                             const QTime& time, bool editMode) override
    {
        m_calls << m_name + QStringLiteral(": ") +
                       QStringList{type,
                                   program,
                                   workout,
                                   date.toString(Qt::ISODate),
                                   time.toString(QStringLiteral("HH:mm")),
                                   editMode ? "edit" : "new"}
                           .join(QLatin1Char('|'));
    }

private:
    QString m_name;
    QStringList& m_calls;
};

class RecordingExport : public ExportTarget
{
public:
    explicit RecordingExport(QStringList& calls) : m_calls(calls) {}

    void PassValues(const QString& type, const QString& program, const QString& workout, const QString& kindWord,
                    const QDate& date, const QTime& time) override
    {
        m_calls << QStringLiteral("export: ") + QStringList{type,
                                                            program,
                                                            workout,
                                                            kindWord,
                                                            date.toString(Qt::ISODate),
                                                            time.toString(QStringLiteral("HH:mm"))}
                                                    .join(QLatin1Char('|'));
    }

private:
    QStringList& m_calls;
};

} // namespace

void TestWorkoutFinder::recordHandOvers()
{
    for (WorkoutKind kind : allKinds()) {
        auto grid = std::make_shared<RecordingGrid>(kindWord(kind).toLower() + QStringLiteral(" grid"), m_calls);
        FinderTargets::setGridOpener(kind, [grid] { return grid.get(); });
    }
    auto exporter = std::make_shared<RecordingExport>(m_calls);
    FinderTargets::setExportOpener([exporter] { return exporter.get(); });
}

void TestWorkoutFinder::initTestCase()
{
    Testing::refuseUnexpectedPrompts();
    m_desktopFont = QApplication::font();
}

void TestWorkoutFinder::init()
{
    Deliverable::setKind(DeliverableKind::ExerciseEntry);
    QLocale::setDefault(kUnitedStates);
    m_sandbox = std::make_unique<Testing::Sandbox>();
    g().glngTrainerId = kUser;
    g().gstrFirstName = QStringLiteral("Ann");
    g().gstrLastName = QStringLiteral("Lee");
    g().gdtmCurrentDate = kToday;
    gw() = WorkoutValues();
    gw().gintPersonId = kUser;
    m_calls.clear();
    fillFixture();
}

void TestWorkoutFinder::cleanup()
{
    Testing::closeLeftoverWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(Prompts::queuedAnswers() == 0, "a prompt that was expected did not come");
    for (WorkoutKind kind : allKinds()) {
        FinderTargets::setGridOpener(kind, {});
    }
    FinderTargets::setExportOpener({});
    m_sandbox.reset();
    QApplication::setFont(m_desktopFont);
    QLocale::setDefault(kUnitedStates);
    Deliverable::setKind(DeliverableKind::MainProgram);
}

QTEST_MAIN(TestWorkoutFinder)
