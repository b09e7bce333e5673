// The activity log without its windows: the duration and calorie arithmetic, the body weight the
// calories use, the stored activities and the catalogue of activity groups a new user starts with.
#include "TestSupport.h"

#include "activity/logic/ActivityCatalogue.h"
#include "activity/logic/ActivityEnergy.h"
#include "activity/logic/ActivityLog.h"
#include "activity/logic/BodyWeightLookup.h"

#include "core/AppError.h"
#include "core/Database.h"

#include <QLocale>
#include <QSqlQuery>
#include <QTest>

using namespace Korvane;

namespace {

// The other test user is 6. Several queries and expected rows below spell out 5 and 6 as literals,
// so changing this number means changing those too.
constexpr qint32 kUser = 5;
// The apostrophe in the last name is deliberate: the name goes into every activity saved for Dana,
// and saveStoresOneRow expects it back unaltered.
const ActivityOwner kDana{kUser, QStringLiteral("Dana"), QStringLiteral("O'Neil")};

// The result goes through QVariant::toInt(), which turns NULL or a non-number into 0.
int count(const QString& sql, const QVariantList& values = {})
{
    return Sql::scalar(sql, values).toInt();
}

// Reads the user's own copy of the activity, not the template rows of user 0. A NULL would turn
// into 0 here, which is why the caller insists on a MET above 0.
double starterMet(const QString& activity)
{
    return Sql::scalar(QStringLiteral("SELECT Activity_Met FROM Activity_Values WHERE Activity_TraineeNum = ? AND "
                                      "Activity_Exercise = ?"),
                       {kUser, activity})
        .toDouble();
}

// Fills in only the name, the date and the two times. The remaining fields keep the defaults of
// LoggedActivity, and tests that need more set them on the returned copy.
LoggedActivity walk(const QString& name, const QDate& date, const QTime& begin, const QTime& end)
{
    LoggedActivity activity;
    activity.name = name;
    activity.date = date;
    activity.begin = begin;
    activity.end = end;
    return activity;
}

// Builds a new object on the current connection at each call, so what one call leaves for the next
// is read back through the database rather than from a kept object.
ActivityCatalogue catalogue()
{
    return ActivityCatalogue(Database::connection());
}

ActivityLogStore logStore()
{
    return ActivityLogStore(Database::connection());
}

} // namespace

// Checks the arithmetic, the weight lookup, the activity log and the catalogue against a real
// database. Qt Test runs init() before and cleanup() after each test function, and again for each
// row of its _data function, so rows cannot depend on what another row stored. Refused or failing
// changes are checked by taking a digest of the database before the call and comparing it
// afterwards: an exception alone is not enough, the data must be untouched as well.
class TestActivityLog : public QObject
{
    Q_OBJECT

private:
    // Owned here so that it lives from init() to cleanup(), spanning the whole of a test row.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    // Expected texts such as "572.7" and "07:05 PM" are US English, so the locale of the machine
    // must not decide them. The default is set once, before the first sandbox is made.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Dana, user 5, with the starter catalogue; Kim, user 6, with a group of the same name.
    void init()
    {
        // The sandbox comes first because the inserts after it need its database.
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::addUser(kUser, QStringLiteral("dana"), kDana.firstName, kDana.lastName);
        // The insert names no columns, so it depends on the number and order of the columns in
        // TrainerInformation.
        Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (6, 'kim', 'x', 'Kim', 'Park')"));
        // Dana has a Sports group too, from the starter catalogue. Removing hers in
        // removeGroupsAllOrNothing therefore shows whether the deletion keeps to one user.
        Sql::exec(QStringLiteral("INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, "
                                 "Activity_Exercise, Activity_Met) VALUES (6, 'Sports', 'Curling', 4)"));
    }

    // Destroys the old sandbox before init() builds the next. The assignment in init() alone would
    // construct the new one while the old one was still alive.
    void cleanup() { m_sandbox.reset(); }

    // The expected figures follow MET x pounds / 2.2 x hours. For the first row, 165 / 2.2 is 75
    // kg, and 8 x 75 x 0.5 gives 300. A more exact pound factor such as 2.2046 would give about
    // 299.4 and fail.
    void caloriesOfStarterActivities_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<double>("pounds");
        QTest::addColumn<QTime>("begin");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("MET 8, 165 lb, 30 min")
            << "Cycling, 12-13.9 mph, moderate" << 165.0 << QTime(7, 0) << QTime(7, 30) << "300" << 300;
        // 7 x 180 / 2.2 x 1 is 572.727..., shown with one decimal as 572.7 and stored as the whole
        // number 573.
        QTest::newRow("MET 7, 180 lb, 60 min")
            << "Jogging, general" << 180.0 << QTime(18, 0) << QTime(19, 0) << "572.7" << 573;
        // 3.5 x 150 / 2.2 x 0.75 is 178.977..., which rounds to 179.0 and is shown without the
        // empty decimal.
        QTest::newRow("MET 3.5, 150 lb, 7:00 to 7:45 AM")
            << "Walking for pleasure" << 150.0 << QTime(7, 0) << QTime(7, 45) << "179" << 179;
        // The empty name makes the test use MET 0 instead of looking up an activity.
        QTest::newRow("MET 0") << "" << 150.0 << QTime(7, 0) << QTime(7, 45) << "0" << 0;
    }

    void caloriesOfStarterActivities()
    {
        QFETCH(QString, activity);
        QFETCH(double, pounds);
        QFETCH(QTime, begin);
        QFETCH(QTime, end);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        const double met = activity.isEmpty() ? 0 : starterMet(activity);
        // Stops here if the starter activity has no usable MET, instead of failing later with a
        // puzzling calorie figure.
        QVERIFY(activity.isEmpty() || met > 0);
        const std::optional<int> minutes = ActivityEnergy::minutes(begin, end);
        QVERIFY(minutes);
        // The stored number is derived from the figure as shown, not from the raw product, so
        // rounding happens in two steps: first to one decimal, then to a whole number.
        const double figure = ActivityEnergy::shownCalories(ActivityEnergy::calories(met, pounds, *minutes));
        QCOMPARE(ActivityEnergy::numberText(figure), shown);
        QCOMPARE(int(ActivityEnergy::storedCalories(figure)), stored);
    }

    // Halves go to the even neighbour: 150.5 falls to 150 while 151.5 rises to 152. Both are exact
    // in binary, so they are true ties. The upper limit applies after rounding: 32767.4 becomes
    // 32767 and fits, whereas 32767.5 would become 32768 and is refused.
    void storedCaloriesRoundHalvesToEven_data()
    {
        QTest::addColumn<double>("shown");
        QTest::addColumn<int>("stored"); // -1: too large for the column
        QTest::newRow("150.5") << 150.5 << 150;
        QTest::newRow("151.5") << 151.5 << 152;
        QTest::newRow("the largest that fits") << 32767.4 << 32767;
        QTest::newRow("32767.5") << 32767.5 << -1;
        QTest::newRow("far too large") << 99999.0 << -1;
    }

    void storedCaloriesRoundHalvesToEven()
    {
        QFETCH(double, shown);
        QFETCH(int, stored);
        if (stored >= 0) {
            QCOMPARE(int(ActivityEnergy::storedCalories(shown)), stored);
            return;
        }
        try {
            ActivityEnergy::storedCalories(shown);
            QFAIL("no overflow");
        } catch (const AppError& error) {
            // The number is compared as well as the type, so an AppError raised for some other
            // reason does not pass as an overflow.
            QCOMPARE(error.number(), ErrorNumber::Overflow);
        }
        // Saved with such a figure, the activity stores nothing.
        LoggedActivity activity = walk(QStringLiteral("Marathon"), QDate(2004, 1, 5), QTime(6, 0), QTime(23, 0));
        // The figure is put straight into the activity, so add() itself has to meet the overflow
        // while saving.
        activity.calories = shown;
        const QByteArray before = Testing::databaseDigest();
        QVERIFY_THROWS_EXCEPTION(AppError, logStore().add(kDana, activity, std::nullopt));
        QCOMPARE(Testing::databaseDigest(), before);
    }

    // Both times belong to one day, so an end past midnight counts as before the beginning and is
    // refused, not wrapped around. The longest duration in whole minutes is therefore 0:00 to
    // 23:59, which is 23 x 60 + 59 = 1439.
    void durationNeedsAnEndAfterTheBeginning_data()
    {
        QTest::addColumn<QTime>("begin");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<int>("minutes"); // -1: refused
        QTest::newRow("7:00 to 7:45 AM") << QTime(7, 0) << QTime(7, 45) << 45;
        QTest::newRow("the whole day") << QTime(0, 0) << QTime(23, 59) << 1439;
        QTest::newRow("equal times") << QTime(1, 0) << QTime(1, 0) << -1;
        QTest::newRow("11:00 PM to 12:30 AM") << QTime(23, 0) << QTime(0, 30) << -1;
    }

    void durationNeedsAnEndAfterTheBeginning()
    {
        QFETCH(QTime, begin);
        QFETCH(QTime, end);
        QFETCH(int, minutes);
        // A refused duration comes back as an empty optional and is mapped to the -1 of the data
        // row.
        QCOMPARE(ActivityEnergy::minutes(begin, end).value_or(-1), minutes);
        if (minutes < 0) {
            const QByteArray before = Testing::databaseDigest();
            // The store must refuse the same times by itself, even when the caller has not asked
            // for the minutes first.
            QVERIFY_THROWS_EXCEPTION(
                AppError,
                logStore().add(kDana, walk(QStringLiteral("Walk"), QDate(2004, 1, 5), begin, end), std::nullopt));
            QCOMPARE(Testing::databaseDigest(), before);
        }
    }

    // The rows fix the order of choice. A weight on the day itself comes first, then one from the
    // latest date before it, then one from the nearest date after it, but no later than today.
    // Within the chosen date the latest time wins. Entries of 0 pounds and those of other users do
    // not count.
    void weightForTheActivityDay_data()
    {
        QTest::addColumn<QStringList>("weights"); // "date time pounds" of user 5; "user 6 ..." for Kim's
        QTest::addColumn<QDate>("day");
        QTest::addColumn<double>("pounds"); // 0: none
        const QDate day(2004, 1, 10);       // today is 2004-01-20
        // The winning entry is inserted before the earlier one of the same date, so taking the
        // last inserted row would give 150 instead of 152.
        QTest::newRow("the later of two entries on the date")
            << QStringList{"2004-01-10 19:00:00 152", "2004-01-10 07:00:00 150", "2004-01-09 20:00:00 149"} << day
            << 152.0;
        // The 8th and the 12th are both two days from the 10th; the earlier date is preferred,
        // giving 149 rather than 151.
        QTest::newRow("the latest date before")
            << QStringList{"2004-01-05 21:00:00 148", "2004-01-08 06:00:00 149", "2004-01-12 06:00:00 151"} << day
            << 149.0;
        QTest::newRow("0 pounds skipped")
            << QStringList{"2004-01-10 07:00:00 150", "2004-01-10 19:00:00 0"} << day << 150.0;
        // With nothing on or before the 10th, the nearest later date is the 15th. Its evening
        // entry, 153, beats both its morning entry and the one from the 17th.
        QTest::newRow("five days later, not after today")
            << QStringList{"2004-01-15 07:00:00 151", "2004-01-15 20:00:00 153", "2004-01-17 06:00:00 155"} << day
            << 153.0;
        QTest::newRow("today's own") << QStringList{"2004-01-20 06:00:00 154"} << day << 154.0;
        QTest::newRow("one after today never") << QStringList{"2004-01-21 06:00:00 160"} << day << 0.0;
        QTest::newRow("none at all") << QStringList{} << day << 0.0;
        QTest::newRow("another user's never") << QStringList{"user 6 2004-01-10 07:00:00 170"} << day << 0.0;
        // The 22nd lies after today but before the activity day. The limit of today holds only for
        // weights later than the activity, so this one is used.
        QTest::newRow("a future day, a weight before it")
            << QStringList{"2004-01-22 07:00:00 158"} << QDate(2004, 1, 25) << 158.0;
        QTest::newRow("a future day with none") << QStringList{"2004-01-26 07:00:00 158"} << QDate(2004, 1, 25) << 0.0;
    }

    void weightForTheActivityDay()
    {
        QFETCH(QStringList, weights);
        QFETCH(QDate, day);
        QFETCH(double, pounds);
        // Each entry is taken by value because the user prefix is cut off below.
        for (QString weight : weights) {
            int user = kUser;
            if (weight.startsWith(QLatin1String("user 6 "))) {
                user = 6;
                // Seven characters are the length of "user 6 ", which leaves the same three parts
                // as in Dana's entries.
                weight.remove(0, 7);
            }
            const QStringList parts = weight.split(QLatin1Char(' '));
            Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TraineeId, Weight_Date, Weight_Time, "
                                     "Weight_Pounds) VALUES (?, ?, ?, ?)"),
                      {user, parts.at(0), parts.at(1), parts.at(2).toDouble()});
        }
        // Today is passed in, so the outcome does not depend on the clock of the machine.
        const std::optional<double> found =
            BodyWeightLookup::poundsFor(m_sandbox->db(), kUser, day, QDate(2004, 1, 20));
        // Mapping "none" to 0 is unambiguous, since an entry of 0 pounds must never be the one
        // found.
        QCOMPARE(found.value_or(0), pounds);
    }

    // The activity carries a weight of 150 in both rows, but the weight is stored only along with
    // a calorie figure. Without one, the calories become 0 and the weight NULL.
    void saveStoresOneRow_data()
    {
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<QStringList>("stored"); // Tot_Time, Calories, Weight
        QTest::newRow("with a figure") << true << QStringList{"45", "179", "150"};
        QTest::newRow("without a figure") << false << QStringList{"45", "0", "NULL"};
    }

    void saveStoresOneRow()
    {
        QFETCH(bool, calculated);
        QFETCH(QStringList, stored);
        // The name keeps its trailing blank in the stored row. The 30 seconds of the end time are
        // dropped, giving 07:45:00 and a total of 45 minutes.
        LoggedActivity activity =
            walk(QStringLiteral("Farmer's walk "), QDate(2004, 1, 5), QTime(7, 0), QTime(7, 45, 30));
        // The smiley is one character but two UTF-16 units, so the text is 255 units long. The row
        // must hold 253 characters: a cut through the pair would leave half of it behind and make
        // the length 254.
        activity.notes = QString(253, QLatin1Char('n')) + QStringLiteral("\U0001F600"); // the smiley goes whole
        activity.met = 3.5;
        activity.distance = 2.5;
        activity.rpe = 12;
        activity.options = QStringLiteral("Park loop");
        activity.averageHeartRate = 118;
        activity.weight = 150;
        if (calculated) {
            activity.calories = 179;
        }
        // Passing no key to replace makes this a new row; the returned key must be its
        // Activity_Id.
        const qint64 key = logStore().add(kDana, activity, std::nullopt);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Log")), 1);
        QCOMPARE(
            Testing::firstRow(QStringLiteral("SELECT Activity_Id, Activity_TraineeId, Activity_FName, Activity_LName, "
                                             "Activity_Name, Activity_Date, Activity_Beg_Time, Activity_End_Time, "
                                             "length(Activity_Notes), Activity_Met, Activity_Distance, Activity_Rpe, "
                                             "Activity_Options, Activity_AvgHr FROM Activity_Log")),
            (QStringList{QString::number(key), "5", "Dana", "O'Neil", "Farmer's walk ", "2004-01-05", "07:00:00",
                         "07:45:00", "253", "3.5", "2.5", "12", "Park loop", "118"}));
        QCOMPARE(Testing::firstRow(
                     QStringLiteral("SELECT Activity_Tot_Time, Activity_Calories, Activity_Weight FROM Activity_Log")),
                 stored);
    }

    void replacingSavesAllOrNothing_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::newRow("saved") << false;
        QTest::newRow("the insert fails") << true;
    }

    void replacingSavesAllOrNothing()
    {
        QFETCH(bool, failing);
        const LoggedActivity old = walk(QStringLiteral("Walk"), QDate(2004, 1, 5), QTime(7, 0), QTime(7, 45));
        const qint64 first = logStore().add(kDana, old, std::nullopt);
        // Two rows alike in all but the key, so the replacement must find its target by key and
        // not by content.
        const qint64 twin = logStore().add(kDana, old, std::nullopt);
        if (failing) {
            // The trigger is created after the two saves above, so that only the insert of the
            // replacement fails.
            Sql::exec(QStringLiteral(
                "CREATE TRIGGER broken BEFORE INSERT ON Activity_Log BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        }
        // Taken once the trigger exists, so that creating it does not count as a change.
        const QByteArray before = Testing::databaseDigest();
        LoggedActivity edited = old;
        edited.end = QTime(8, 0);
        try {
            logStore().add(kDana, edited, twin);
            QVERIFY(!failing);
        } catch (const AppError&) {
            QVERIFY(failing);
            // The twin must still be there: if its removal had already run when the insert failed,
            // it has to be rolled back.
            QCOMPARE(Testing::databaseDigest(), before);
            return;
        }
        // The edited activity took the twin's place; the first stays as it was.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Log")), 2);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Log WHERE Activity_Id = ? AND "
                                      "Activity_End_Time = '07:45:00'"),
                       {first}),
                 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Log WHERE Activity_End_Time = '08:00:00'")), 1);
    }

    // Saved out of order on purpose. "Walk" is from the day before and comes first; "Bike" and
    // "Swim" both begin at 7:00, so the name decides between them, although Bike ends later.
    void linesComeByDateBeginAndName()
    {
        const QDate day(2004, 1, 5);
        const qint64 late = logStore().add(kDana, walk("Yoga", day, QTime(19, 5), QTime(20, 0)), std::nullopt);
        const qint64 swim = logStore().add(kDana, walk("Swim", day, QTime(7, 0), QTime(7, 30)), std::nullopt);
        const qint64 earlier =
            logStore().add(kDana, walk("Walk", day.addDays(-1), QTime(21, 0), QTime(21, 30)), std::nullopt);
        const qint64 bike = logStore().add(kDana, walk("Bike", day, QTime(7, 0), QTime(9, 0)), std::nullopt);
        ActivityOwner kim = kDana;
        // Only the user number differs and the name stays Dana's, so lines() must select by number
        // to leave this activity out.
        kim.user = 6;
        logStore().add(kim, walk("Curling", day, QTime(7, 0), QTime(9, 0)), std::nullopt);

        QList<qint64> keys;
        QStringList texts;
        for (const ActivityLogStore::Line& line : logStore().lines(kUser)) {
            keys << line.key;
            texts << line.text;
        }
        QCOMPARE(keys, (QList<qint64>{earlier, bike, swim, late}));
        // A line holds date, beginning, end and name separated by tabs. This one has evening
        // times, which shows the 12-hour form: 19:05 becomes 07:05 PM.
        QCOMPARE(texts.constLast(), QStringLiteral("1/5/04\t07:05 PM\t08:00 PM\tYoga"));
    }

    void storedRowComesBackAsSaved()
    {
        LoggedActivity activity = walk(QStringLiteral("Farmer's walk"), QDate(2004, 1, 5), QTime(19, 5), QTime(20, 0));
        activity.notes = QStringLiteral("Windy");
        activity.calories = 151.5;
        activity.met = 4.3;
        activity.distance = 1.5;
        activity.rpe = 14;
        activity.options = QStringLiteral("Uphill");
        activity.averageHeartRate = 121;
        activity.weight = 148.5;
        const qint64 key = logStore().add(kDana, activity, std::nullopt);
        const std::optional<LoggedActivity> stored = logStore().stored(kUser, key);
        QVERIFY(stored);
        QCOMPARE(stored->key, key);
        QCOMPARE(stored->name, activity.name);
        QCOMPARE(stored->date, activity.date);
        QCOMPARE(stored->begin, activity.begin);
        QCOMPARE(stored->end, activity.end);
        QCOMPARE(stored->notes, activity.notes);
        // The calories do not come back as given: 151.5 is rounded to the even whole number 152
        // when saved.
        QCOMPARE(stored->calories, std::optional<double>(152));
        QCOMPARE(stored->met, activity.met);
        QCOMPARE(stored->distance, activity.distance);
        QCOMPARE(stored->rpe, activity.rpe);
        QCOMPARE(stored->options, activity.options);
        QCOMPARE(stored->averageHeartRate, activity.averageHeartRate);
        QCOMPARE(stored->weight, activity.weight);
        QVERIFY(!logStore().stored(6, key)); // another user's key finds nothing
    }

    void aNewUserGetsTheStarterCatalogue()
    {
        const QList<ActivityCatalogue::Group> groups = catalogue().groups(kUser);
        QStringList names;
        int activities = 0;
        for (const ActivityCatalogue::Group& group : groups) {
            names << group.shown;
            // Activities are looked up by the stored form of the group name, whereas the shown
            // form is what the user reads.
            activities += catalogue().activities(kUser, group.stored).size();
        }
        QCOMPARE(names.size(), 13);
        QCOMPARE(activities, 237);
        QCOMPARE(names.constFirst(), QStringLiteral("Bicycling"));
        // The template rows belong to user 0. Joining on name and MET counts Dana's rows that
        // agree with a template, so a copy with a changed MET would lower the count below 237.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Values a JOIN Activity_Values t ON "
                                      "t.Activity_TraineeNum = 0 AND t.Activity_Exercise = a.Activity_Exercise AND "
                                      "t.Activity_Met = a.Activity_Met WHERE a.Activity_TraineeNum = 5")),
                 237);
    }

    // Only a truly empty group name counts as empty; blanks alone make a valid group, unlike the
    // activity names in addActivity. Letter case is ignored when looking for duplicates.
    void addGroup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("added"); // ActivityCatalogue::Added
        QTest::newRow("empty") << "" << int(ActivityCatalogue::Added::Empty);
        QTest::newRow("blanks only") << "  " << int(ActivityCatalogue::Added::Added);
        QTest::newRow("a group in another letter case") << "bICYCLING" << int(ActivityCatalogue::Added::Duplicate);
        QTest::newRow("a group of another user only") << "Curling club" << int(ActivityCatalogue::Added::Added);
        QTest::newRow("an apostrophe") << "Kids' games" << int(ActivityCatalogue::Added::Added);
    }

    void addGroup()
    {
        QFETCH(QString, name);
        QFETCH(int, added);
        // Counts the rows of all users, so a stray row written for someone else would show up too.
        const int before = count(QStringLiteral("SELECT count(*) FROM Activity_Values"));
        QCOMPARE(int(catalogue().addGroup(kUser, name)), added);
        const bool stored = added == int(ActivityCatalogue::Added::Added);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Values")), before + (stored ? 1 : 0));
        if (stored) {
            // A group has no table of its own: a new one exists as a row without activity and MET.
            // The highest Activity_Id is the row just added, and its name is kept exactly as
            // typed.
            QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Activity_Group, Activity_Exercise, Activity_Met FROM "
                                                      "Activity_Values ORDER BY Activity_Id DESC LIMIT 1")),
                     (QStringList{name, "NULL", "NULL"}));
            // The same name again, in any letter case, is refused.
            QCOMPARE(catalogue().addGroup(kUser, name.toUpper()), ActivityCatalogue::Added::Duplicate);
        }
    }

    // Duplicates are sought within one group, ignoring letter case and surrounding blanks in the
    // activity name, and blanks around the group name as well. The same activity may therefore
    // exist in two groups.
    void addActivity_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("met"); // empty: none
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("listed"); // the added activity as listed: name and MET
        using A = ActivityCatalogue::Added;
        QTest::newRow("an empty name") << "Running"
                                       << ""
                                       << "" << int(A::Empty) << "";
        QTest::newRow("blanks only") << "Running"
                                     << "   "
                                     << "" << int(A::Empty) << "";
        QTest::newRow("a duplicate in the group") << "Running"
                                                  << " jogging, GENERAL "
                                                  << "7" << int(A::Duplicate) << "";
        QTest::newRow("the group's name typed with blanks") << " Running "
                                                            << "Jogging, general"
                                                            << "7" << int(A::Duplicate) << "";
        QTest::newRow("the same name in another group") << "Walking"
                                                        << "Jogging, general"
                                                        << "7" << int(A::Added) << "Jogging, general 7";
        // The listed name has lost its trailing blank, though the row in the table keeps it, and a
        // missing MET is listed as 0.
        QTest::newRow("no MET") << "Running"
                                << "Trail run "
                                << "" << int(A::Added) << "Trail run 0";
        QTest::newRow("an apostrophe") << "Walking"
                                       << "Farmer's walk"
                                       << "4.25" << int(A::Added) << "Farmer's walk 4.25";
    }

    void addActivity()
    {
        QFETCH(QString, group);
        QFETCH(QString, name);
        QFETCH(QString, met);
        QFETCH(int, added);
        QFETCH(QString, listed);
        const QByteArray before = Testing::databaseDigest();
        // An empty text means that no MET was given, which is passed on as an empty optional and
        // not as 0.
        const std::optional<double> value = met.isEmpty() ? std::nullopt : std::optional<double>(met.toDouble());
        const ActivityCatalogue::AddedActivity result = catalogue().addActivity(kUser, group, name, value);
        QCOMPARE(int(result.outcome), added);
        if (added != int(ActivityCatalogue::Added::Added)) {
            QCOMPARE(Testing::databaseDigest(), before);
            return;
        }
        QCOMPARE(result.activity.name + QLatin1Char(' ') + ActivityEnergy::numberText(result.activity.met), listed);
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Activity_Group, Activity_Exercise FROM Activity_Values WHERE "
                                                  "Activity_Id = ?"),
                                   {result.activity.key}),
                 (QStringList{group, name}));
        // Listed with the group's activities, and refused as a duplicate of itself.
        bool listedInGroup = false;
        // Compared by key, because the name in the list can differ in its blanks from the name as
        // typed.
        for (const ActivityCatalogue::Activity& activity : catalogue().activities(kUser, group)) {
            listedInGroup = listedInGroup || activity.key == result.activity.key;
        }
        QVERIFY(listedInGroup);
        QCOMPARE(catalogue().addActivity(kUser, group, name, value).outcome, ActivityCatalogue::Added::Duplicate);
    }

    // Puts the same name into two groups, so that a removal going by name instead of key would
    // take both rows. A second removal of the same key reports false.
    void removeActivityTakesOnlyItsRow()
    {
        const qint64 walking =
            catalogue().addActivity(kUser, QStringLiteral("Walking"), QStringLiteral("Stairs"), 8).activity.key;
        const qint64 conditioning =
            catalogue()
                .addActivity(kUser, QStringLiteral("Conditioning Exercise"), QStringLiteral("Stairs"), 8)
                .activity.key;
        QVERIFY(catalogue().removeActivity(kUser, conditioning));
        QVERIFY(!catalogue().removeActivity(kUser, conditioning));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Values WHERE Activity_Exercise = 'Stairs'")), 1);
        QCOMPARE(catalogue().met(kUser, walking), std::optional<double>(8));
        // The key exists, but under user 5, so asking as user 6 must find nothing to remove.
        QVERIFY(!catalogue().removeActivity(6, walking)); // not another user's
    }

    void removeGroupsAllOrNothing_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::newRow("three groups") << false;
        QTest::newRow("a failure at the second") << true;
    }

    void removeGroupsAllOrNothing()
    {
        QFETCH(bool, failing);
        // Logs an activity named in the Running group, which is removed below. The log entry must
        // outlive its group, as the last check shows.
        logStore().add(kDana, walk(QStringLiteral("Jogging, general"), QDate(2004, 1, 5), QTime(7, 0), QTime(8, 0)),
                       std::nullopt);
        QCOMPARE(catalogue().addGroup(kUser, QStringLiteral("Kids' games")), ActivityCatalogue::Added::Added);
        if (failing) {
            // Running is the second group in the list, so Kids' games has been dealt with when the
            // deletion is aborted. The digest then shows whether that first group came back.
            Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE DELETE ON Activity_Values WHEN "
                                     "OLD.Activity_Group = 'Running' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        }
        const QByteArray before = Testing::databaseDigest();
        // Covers the template rows of user 0 and Kim's own Sports group, neither of which may
        // shrink.
        const int others = count(QStringLiteral("SELECT count(*) FROM Activity_Values WHERE Activity_TraineeNum <> 5"));
        const QVariantList groups{QStringLiteral("Kids' games"), QStringLiteral("Running"), QStringLiteral("Sports")};
        try {
            catalogue().removeGroups(kUser, groups);
            QVERIFY(!failing);
        } catch (const AppError&) {
            QVERIFY(failing);
            QCOMPARE(Testing::databaseDigest(), before);
            return;
        }
        // 13 starter groups and the added one make 14; taking away three leaves 11.
        QCOMPARE(catalogue().groups(kUser).size(), 11);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Values WHERE Activity_TraineeNum = 5 AND "
                                      "Activity_Group IN ('Kids'' games', 'Running', 'Sports')")),
                 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Values WHERE Activity_TraineeNum <> 5")), others);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Log")), 1);
    }
};

// Runs under QCoreApplication, so no display is needed. The moc output is included after it
// because the class with Q_OBJECT is defined in a .cpp and has no header to be processed.
QTEST_GUILESS_MAIN(TestActivityLog)

#include "tst_activitylog.moc"
