// What the "Create Workout Sheet" window keeps without its controls: the completed-workout flags
// through a choice's click and View Worksheet's settling, so that a kind set to None never prints
// what an earlier sheet loaded; the flags the completed-workout steps set, each the one its kind
// prints by; each kind's row; and what the sheet covers.
#include "worksheets/logic/WorkSheetOptions.h"

#include <QTest>

using namespace Korvane;
using namespace Korvane::WorkSheetOptions;

namespace {

// The flags as a row writes them: weights loaded, recent weights, show cardio, show stretching,
// recent stretching.
QString written(const Flags& flags)
{
    QStringList bits;
    for (bool flag :
         {flags.weightsLoaded, flags.recentWeights, flags.showCardio, flags.showStretching, flags.recentStretching}) {
        bits << (flag ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return bits.join(QLatin1Char(' '));
}

// The switch the sheet prints a kind's completed workout by.
bool prints(const SheetSwitches& on, Kind kind)
{
    return kind == Weights ? on.previousWorkOut : kind == Cardio ? on.showCardio : on.showStretching;
}

Flags allSet()
{
    return Flags{true, true, true, true, true};
}

} // namespace

class TestWorkSheetOptions : public QObject
{
    Q_OBJECT

private slots:
    void choicesSettleTheFlags_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("loader");
        QTest::addColumn<QString>("flags"); // after the click and the settling, before any loader ran
        QTest::newRow("weights, most recent")
            << int(Weights) << int(MostRecent) << int(Loader::MostRecent) << "0 1 1 1 1";
        QTest::newRow("weights, chosen") << int(Weights) << int(ChooseWorkout) << int(Loader::Chosen) << "1 0 1 1 1";
        QTest::newRow("weights, none") << int(Weights) << int(NoWorkout) << int(Loader::None) << "0 0 1 1 1";
        QTest::newRow("stretching, most recent")
            << int(Stretching) << int(MostRecent) << int(Loader::MostRecent) << "1 1 1 1 1";
        QTest::newRow("stretching, none") << int(Stretching) << int(NoWorkout) << int(Loader::None) << "1 1 1 0 0";
        QTest::newRow("cardio, chosen") << int(Cardio) << int(ChooseWorkout) << int(Loader::Chosen) << "1 1 1 1 1";
        QTest::newRow("cardio, none") << int(Cardio) << int(NoWorkout) << int(Loader::None) << "1 1 0 1 1";
    }

    void choicesSettleTheFlags()
    {
        QFETCH(int, kind);
        QFETCH(int, choice);
        QFETCH(int, loader);
        QFETCH(QString, flags);
        // What an earlier sheet left.
        Flags kept = allSet();
        kept.apply(choiceEffect(static_cast<Kind>(kind), static_cast<Choice>(choice)).flags);
        const SettleStep step = settle(static_cast<Kind>(kind), static_cast<Choice>(choice));
        kept.apply(static_cast<Kind>(kind), step);
        QCOMPARE(int(step.loader), loader);
        QCOMPARE(written(kept), flags);
        // Without a loader of this run the kind prints nothing the earlier sheet loaded.
        if (step.loader == Loader::None) {
            QVERIFY(!prints(switches(kept.choices(true, true, true)), static_cast<Kind>(kind)));
        }
    }

    void stepsSetTheFlagsTheirKindPrintsBy_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");  // the flags once the kind's step loaded a workout
        QTest::addColumn<QString>("recent"); // once the step kept "Most Recent Workout"; empty: none kept
        QTest::newRow("weights") << int(WorkoutKind::Weights) << "1 0 0 0 0"
                                 << "0 1 0 0 0";
        QTest::newRow("cardio") << int(WorkoutKind::Cardio) << "0 0 1 0 0" << QString();
        QTest::newRow("stretching") << int(WorkoutKind::Stretching) << "0 0 0 1 0"
                                    << "0 0 0 0 1";
    }

    void stepsSetTheFlagsTheirKindPrintsBy()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QFETCH(QString, recent);
        const auto workoutKind = static_cast<WorkoutKind>(kind);
        Flags loaded;
        loaded.steps().of(workoutKind).shown = true;
        QCOMPARE(written(loaded), shown);
        const SheetSwitches on = switches(loaded.choices(false, false, false));
        for (Kind each : {Stretching, Cardio, Weights}) {
            QCOMPARE(prints(on, each), each == kindOf(workoutKind));
        }
        Flags kept;
        bool* flag = kept.steps().of(workoutKind).recent;
        QCOMPARE(flag != nullptr, !recent.isEmpty());
        if (flag != nullptr) {
            *flag = true;
            QCOMPARE(written(kept), recent);
        }
    }

    void kindsKeepTheirRowAndWord()
    {
        for (WorkoutKind kind : allKinds()) {
            const Kind row = kindOf(kind);
            QCOMPARE(QLatin1String(kinds().at(static_cast<std::size_t>(row)).word), kindWord(kind));
            QCOMPARE(kindOfWord(kindWord(kind)), std::optional<Kind>(row));
        }
    }

    void sheetCoversTheRangeOrTheMinute_data()
    {
        QTest::addColumn<bool>("dateRange");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<bool>("minute");
        QTest::newRow("one workout") << false << QDate(2004, 3, 1) << true;
        QTest::newRow("a date range") << true << QDate(2004, 3, 20) << false;
    }

    void sheetCoversTheRangeOrTheMinute()
    {
        QFETCH(bool, dateRange);
        QFETCH(QDate, last);
        QFETCH(bool, minute);
        const QTime time(7, 30);
        const SheetRequest request = sheetRequest(12, dateRange, QDate(2004, 3, 1), QDate(2004, 3, 20), time);
        QCOMPARE(request.user, 12);
        QCOMPARE(request.member, 12);
        QCOMPARE(request.dates.first, QDate(2004, 3, 1));
        QCOMPARE(request.dates.last, last);
        QCOMPARE(request.dates.minute.has_value(), minute);
        QCOMPARE(request.dates.minute.value_or(time), time);
        QVERIFY(!request.names);
    }
};

QTEST_GUILESS_MAIN(TestWorkSheetOptions)

#include "tst_worksheetoptions.moc"
