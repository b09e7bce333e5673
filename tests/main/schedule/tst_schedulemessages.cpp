// What the scheduling window tells without the window: the messages of each save's outcome in
// their order, the first clashing kind by the window's order, and whether the save then ends; the
// refusals of a range before and after the question; the weekdays the Occurs Each list offers.
#include "schedule/logic/ScheduleMessages.h"

#include "core/SystemFormats.h"

#include <QTest>

using namespace Korvane;

// Exercises the message functions of the schedule logic with hand-built values and without a
// database. The helpers build one ScheduleResult per outcome, scheduleReport() turns it into
// messages, and the test flattens those into "caption: text" lines, so a single list comparison
// checks caption, wording, number and order. Later tests cover the range and weekday refusals and
// the weekday list. The metatype declaration lets a ScheduleResult travel through a QTest data
// column, from addColumn to QFETCH.
Q_DECLARE_METATYPE(ScheduleResult)

namespace {

// Compared exactly, including the spacing in front of it: the clash texts end in two spaces of
// their own, while the no-day text needs a space added before this sentence.
const QString kNoChanges = QStringLiteral("There have been no changes to the database at this time");
const QString kNotice = QStringLiteral("Schedule Notice");
const QString kInformation = QStringLiteral("Korvane Information");
const QDate kTuesday(2024, 4, 2);

// Leaves everything but the dates at its default. The same plan goes to scheduleReport() for each
// row, so differences between rows come from the result alone.
SchedulePlan oneDay()
{
    SchedulePlan plan;
    plan.from = kTuesday;
    plan.to = kTuesday;
    return plan;
}

ScheduleResult outcome(ScheduleResult::Outcome what)
{
    ScheduleResult result;
    result.outcome = what;
    return result;
}

// Keeps the kinds in the order given, so a row can list them differently from the order in which
// the report must look for them.
ScheduleResult clash(const QList<WorkoutKind>& kinds)
{
    ScheduleResult result = outcome(ScheduleResult::Outcome::Clash);
    result.clashing = kinds;
    return result;
}

ScheduleResult missing(WorkoutKind kind)
{
    ScheduleResult result = outcome(ScheduleResult::Outcome::MissingDesign);
    result.kind = kind;
    return result;
}

// A save on the one day: each turn's rows written and its design's rows.
ScheduleResult saved(const QList<ScheduleResult::Turn>& turns)
{
    // A turn reads as kind, rows written, rows in the design: {Cardio, 0, 2} is a cardio design of
    // two rows of which none was written.
    ScheduleResult result = outcome(ScheduleResult::Outcome::Saved);
    result.turns = turns;
    result.days = {kTuesday};
    return result;
}

// Joining both parts means a wrong caption fails the comparison just as a wrong text does.
QString told(const QString& caption, const QString& text)
{
    return caption + QStringLiteral(": ") + text;
}

} // namespace

class TestScheduleMessages : public QObject
{
    Q_OBJECT

private slots:
    void eachOutcomeTellsItsMessages_data()
    {
        QTest::addColumn<ScheduleResult>("result");
        QTest::addColumn<QStringList>("messages"); // caption: text, in order
        QTest::addColumn<bool>("ended");
        const QString cardioClash = QStringLiteral(
            "There is already a Cardio training record created with these date and time parameter's.  Please edit "
            "the record that exists or delete it and reschedule this workout.  ");
        const QString stretchingClash = QStringLiteral(
            "There is already a flexibility training record created with these date and time parameter's  Please "
            "edit the record that exists or delete it and reschedule this workout.  ");
        const QString noCardio = QStringLiteral("There have been no cardio records added to the database  Please "
                                                "check to see that all parameters are entered ");
        const QString noWeights = QStringLiteral("There have been no weightlifting records added to the database  "
                                                 "Please check to see that all parameters are entered ");
        // The expected text comes from nothingToSchedule(), so this row pins the caption, the
        // single message and the end of the save, not the wording.
        QTest::newRow("nothing combined")
            << outcome(ScheduleResult::Outcome::NothingCombined)
            << QStringList{told(QStringLiteral("Korvane Database"), nothingToSchedule().text)} << true;
        // Weights is listed first and both kinds clash, yet one message is expected, the cardio
        // one. A report that took the first entry of the list, or told of each kind, would fail
        // here.
        QTest::newRow("clash: cardio before weights") << clash({WorkoutKind::Weights, WorkoutKind::Cardio})
                                                      << QStringList{told(kNotice, cardioClash + kNoChanges)} << false;
        QTest::newRow("clash: stretching alone")
            << clash({WorkoutKind::Stretching}) << QStringList{told(kNotice, stretchingClash + kNoChanges)} << false;
        QTest::newRow("the same stretching design")
            << outcome(ScheduleResult::Outcome::SameDesign)
            << QStringList{told(kInformation, QStringLiteral("There is already a record created with these exact "
                                                             "parameter's.  Please Change  the values entered so "
                                                             "there are no duplicate records.  ") +
                                                  kNoChanges)}
            << false;
        QTest::newRow("missing weights design")
            << missing(WorkoutKind::Weights)
            << QStringList{told(QStringLiteral("Korvane"),
                                QStringLiteral("There are no records to load. ") + kNoChanges)}
            << false;
        // A missing cardio design has another caption and another sentence than a missing weights
        // design, so the report has to look at the result's kind.
        QTest::newRow("missing cardio design")
            << missing(WorkoutKind::Cardio)
            << QStringList{told(kInformation,
                                QStringLiteral("There is no program matching the parameter's entered. ") + kNoChanges)}
            << false;
        // scheduleNoDay() is called with the same plan the test passes on, which leaves the
        // caption, the joining space and the closing sentence to be checked.
        QTest::newRow("no day") << outcome(ScheduleResult::Outcome::NoDay)
                                << QStringList{told(kNotice,
                                                    scheduleNoDay(oneDay()) + QStringLiteral(" ") + kNoChanges)}
                                << false;
        // Weights wrote 3 of 3 rows and cardio 0 of 2. The cardio warning comes first, then a
        // summary that counts the 3 strength exercises, leaves cardio out and adds the sentence
        // for one day.
        QTest::newRow("saved, cardio added nothing")
            << saved({{WorkoutKind::Weights, 3, 3}, {WorkoutKind::Cardio, 0, 2}})
            << QStringList{told(kInformation, noCardio),
                           told(kInformation, QStringLiteral("3 Strength Training Exercises added on ") +
                                                  SystemFormats::shortDate(kTuesday) +
                                                  QStringLiteral("  1 day was written to the schedule."))}
            << true;
        // With no row written in either turn there are two warnings, in the order of the turns,
        // and no summary after them. The save still counts as ended.
        QTest::newRow("saved, nothing written")
            << saved({{WorkoutKind::Weights, 0, 3}, {WorkoutKind::Cardio, 0, 2}})
            << QStringList{told(kInformation, noWeights), told(kInformation, noCardio)} << true;
    }

    void eachOutcomeTellsItsMessages()
    {
        QFETCH(ScheduleResult, result);
        QFETCH(QStringList, messages);
        QFETCH(bool, ended);
        const ScheduleReport report = scheduleReport(oneDay(), result);
        QStringList shown;
        for (const ScheduleMessage& message : report.messages) {
            shown << told(message.caption, message.text);
        }
        QCOMPARE(shown, messages);
        QCOMPARE(report.ended, ended);
    }

    void rangesAreRefusedBeforeAndAfterTheQuestion_data()
    {
        QTest::addColumn<bool>("range");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("weekdayChosen");
        QTest::addColumn<QString>("before"); // empty: none
        QTest::addColumn<QString>("after");
        const QString sameDay = QStringLiteral("The From date cannot be the same as the To date.");
        const QString noWeekday = QStringLiteral("Please select a day from the Occurs Each drop down");
        // Without a range, equal dates and an unchosen weekday are both accepted.
        QTest::newRow("one date on its own day") << false << kTuesday << false << QString() << QString();
        // The weekday is chosen here so that the equal dates are the one reason to refuse; the
        // next row does the reverse with dates a week apart.
        QTest::newRow("a range of one day") << true << kTuesday << true << sameDay << QString();
        QTest::newRow("a range without its weekday") << true << kTuesday.addDays(7) << false << QString() << noWeekday;
        QTest::newRow("a range with its weekday") << true << kTuesday.addDays(7) << true << QString() << QString();
    }

    void rangesAreRefusedBeforeAndAfterTheQuestion()
    {
        QFETCH(bool, range);
        QFETCH(QDate, to);
        QFETCH(bool, weekdayChosen);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Both functions return an optional text; no refusal becomes the empty string the rows use
        // for "none". The From date is kTuesday throughout.
        QCOMPARE(rangeRefusal(range, kTuesday, to).value_or(QString()), before);
        QCOMPARE(weekdayRefusal(range, weekdayChosen).value_or(QString()), after);
    }

    // The numbers follow Qt's weekdays, Monday 1 to Sunday 7, so the list opens with 7 and then
    // runs from 1 to 6. Sorting by number would put Sunday last.
    void weekdaysStartOnSunday()
    {
        const QList<std::pair<QString, int>> days = scheduleWeekdays();
        QStringList names;
        QList<int> numbers;
        for (const auto& [name, number] : days) {
            names << name;
            numbers << number;
        }
        QCOMPARE(names, (QStringList{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}));
        QCOMPARE(numbers, (QList<int>{7, 1, 2, 3, 4, 5, 6}));
    }
};

// Runs on a QCoreApplication, which is enough because no widget is created. The moc include below
// is needed since the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestScheduleMessages)

#include "tst_schedulemessages.moc"
