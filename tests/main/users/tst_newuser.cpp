// A new user: the number chosen, the rows and starter data written together, the checks of the
// new-user window, and that a refusal, a failure or a cancelled set-up leaves nothing of the user
// behind.
#include "TestSupport.h"

#include "dialogs/HelpWindow.h"
#include "shell/MainWindowOpener.h"
#include "shell/frmMain.h"
#include "users/frmTraineeEntry.h"
#include "users/logic/NewUser.h"
#include "users/logic/UserColumns.h"

#include "core/AppError.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/PasswordHash.h"
#include "core/Prompts.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <numeric>

using namespace Korvane;

namespace {

// The trailing blanks belong to the expected text. It is compared whole with the logged prompt, so
// trimming it here would fail windowSaveCheckNamesTheMissingFields.
const QString kFillIn = QStringLiteral("Please fill in all required fields before you save.   ");
const QString kNameTaken = QStringLiteral("There is already a trainee with this First and last name");
const QString kLoginTaken = QStringLiteral("Another user already signs in with this user name. Please choose Close "
                                           "from the File menu and start again with a different user name.");
// Shown for text that is no complete calendar date, such as 02/30/2000 or 12/31/19. kInvalidDate
// below is for a real date whose age falls outside 1 to 99.
const QString kFullDate = QStringLiteral("Please enter a full date in the format MM/DD/YYYY ");
const QString kInvalidDate =
    QStringLiteral("You have entered an invalid date. Please check the date you have entered.");
// Has to equal the base colour the window gives a refused box, since tinted() compares the two
// exactly.
const QColor kTint(224, 224, 224);

// The rows that hold the user number, in every user-number column.
int rowsOfUser(qint32 user)
{
    // Counts matches per column, not distinct rows: a row that holds the number in two listed
    // columns adds two. The sum therefore serves for "none at all", "plenty" or a comparison
    // between two users, not as an exact row count.
    int rows = 0;
    for (const auto& [table, column] : Testing::fixtureUserColumns()) {
        // Table and column names cannot be bound as SQL parameters, so they are put into the text;
        // the user number is bound to the placeholder.
        rows += Sql::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, column), {user}).toInt();
    }
    return rows;
}

// A complete record with awkward values on purpose: blanks around the names and city, an
// apostrophe, and a birthday on 29 February. Tests change single fields of their own copy, and
// createWritesTheUsersRowsAndStarterData spells out what each value becomes in the database.
NewUserRecord dana()
{
    NewUserRecord user;
    user.userNumber = 1;
    user.loginName = QStringLiteral("dana");
    // Static, so the password is hashed on the first call and the same hash serves the later calls
    // in this run.
    static const QString hash = PasswordHash::hash(QStringLiteral("Secret 1"));
    user.passwordHash = hash;
    user.firstName = QStringLiteral("  Dana ");
    user.lastName = QStringLiteral("O'Neil ");
    user.title = QStringLiteral("Dr.");
    user.birthDate = QDate(2000, 2, 29);
    user.age = 26;
    user.sex = QStringLiteral("F");
    // Feet and inches are stored as one height in inches: 5 * 12 + 10 = 70.
    user.heightFeet = 5;
    user.heightInches = 10;
    user.phone = QStringLiteral("(555)123-4567");
    user.emergencyPhone = QStringLiteral("(555)987-6543");
    user.city = QStringLiteral(" Springfield ");
    user.notes = QStringLiteral("Knee surgery 2019");
    return user;
}

// Searches the application's top-level widgets for a frmMain. One that exists but is hidden does
// not count as open.
bool mainWindowOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return qobject_cast<const frmMain*>(window) != nullptr && window->isVisible();
    });
}

// Runs the statements, one a line.
void runStatements(const QString& statements)
{
    // Splitting is by line, not by semicolon, so a trigger body with its inner semicolons stays
    // whole as long as it is written on one line. An empty text gives no statements, which the "no
    // users" row relies on.
    for (const QString& statement : statements.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        Sql::exec(statement);
    }
}

} // namespace

// The store and the field rules are tested by direct calls, the window through its boxes, buttons
// and actions. A test that uses the database or the window creates its Testing::Sandbox first, so
// that the window already finds the test's database when it opens and draws its user number.
class TestNewUser : public QObject
{
    Q_OBJECT

private:
    // The window deletes itself after a successful save or an exit, and the QPointer then turns
    // null. Tests wait for that, and cleanup() can delete the pointer in either case.
    QPointer<frmTraineeEntry> m_window;

    // Looks in whatever window m_window points to at the moment; twoWindowsNeverFightOverANumber
    // relies on this when it swaps the pointer to fill in a second window.
    template <class T> T* child(const char* name) const { return Testing::child<T>(m_window, QLatin1String(name)); }

    bool tinted(const char* name) const { return child<QWidget>(name)->palette().color(QPalette::Base) == kTint; }

    // The window as the sign-in leaves it: a new account's login, the window open and active.
    void openWindow()
    {
        // Set before the window is built, as the sign-in would have done. A save that stops must
        // leave this mode as it is.
        g().gstrTraineeMode = QStringLiteral("New");
        // The login name and the clear password come in through the constructor, not from boxes.
        // The login name "Dana" is thus separate from the first name typed later, though the two
        // look alike.
        m_window = new frmTraineeEntry(QStringLiteral("Dana"), QStringLiteral("Secret 1"));
        // The window itself just emits signedIn; this connection is what brings up the main window
        // that mainWindowOpen() looks for.
        connect(m_window, &frmTraineeEntry::signedIn, &showMainWindow);
        m_window->show();
        // A failed QVERIFY in a helper marks the test as failed but returns from the helper alone,
        // so the calling test still runs on.
        QVERIFY(Testing::waitUntilActive(m_window));
    }

    // Every required field filled in; the inches are left empty.
    void fillIn()
    {
        // The leading blank is deliberate: the row must hold "Dana", while a save that stops must
        // leave " Dana" in the box as typed.
        child<QLineEdit>("txtFirstName")->setText(QStringLiteral(" Dana"));
        child<QLineEdit>("txtLastName")->setText(QStringLiteral("O'Neil"));
        child<QComboBox>("cboTitle")->setEditText(QStringLiteral("Ms."));
        child<QLineEdit>("fpMaskBirthDay")->setText(QStringLiteral("06/20/1980"));
        // Agrees with the birth date on the fixed day 10 March 2026: the 46th birthday, 20 June
        // 2026, is still ahead.
        child<QLineEdit>("fpTraineeAge")->setText(QStringLiteral("45"));
        child<QComboBox>("cboTraineeSex")->setEditText(QStringLiteral("F"));
        // Six feet with no inches chosen is saved as 6 * 12 + 0 = 72.
        child<QComboBox>("cboHeight_0")->setCurrentText(QStringLiteral("6"));
        // Typed as bare digits; the box's mask turns them into (555)987-6543, the form that is
        // stored.
        child<QLineEdit>("fpMaskEmergency")->setText(QStringLiteral("5559876543"));
        child<QLineEdit>("txtCity")->setText(QStringLiteral("Springfield"));
    }

    // Moves the focus as the Tab key would, so that the check tied to leaving a box runs. The
    // starting box must really have the focus first, or nothing would be left and the check would
    // not run; the comparison in between makes sure of it.
    void leave(const char* from, const char* to)
    {
        child<QWidget>(from)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(from));
        child<QWidget>(to)->setFocus(Qt::TabFocusReason);
    }

private slots:
    void initTestCase() { Testing::refuseUnexpectedPrompts(); }

    // Ages and birthdays in the expected results are worked out from this day. A different date
    // would change, for example, the age 45 and the next birthday 2026-06-20.
    void init() { Clock::setFixed(QDateTime(QDate(2026, 3, 10), QTime(9, 0))); }

    void cleanup()
    {
        // Deleting a null pointer does nothing, so this also suits tests that opened no window or
        // whose window has already gone.
        delete m_window;
        Testing::closeLeftoverWindows();
        // The handler set in closeEndsTheProgramWithNothingStored refers to a local variable of
        // that test, so it must not stay in place for the tests that follow.
        Shutdown::setHandler({});
        Clock::reset();
    }

    void userNumberIsTheSmallestFree_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<qint32>("expected");
        // The empty text runs no statement, so the search starts from a database without users and
        // gives 1.
        QTest::newRow("no users") << QString() << 1;
        QTest::newRow("1, 2 and 3") << "INSERT INTO TrainerInformation (Trainer_Num) VALUES (1), (2), (3)" << 4;
        // Inserted in falling order, so the gap at 2 has to be found whatever order the rows were
        // written in.
        QTest::newRow("1 and 3") << "INSERT INTO TrainerInformation (Trainer_Num) VALUES (3), (1)" << 2;
        // Numbering starts at 1: rows with 0 or -1 neither block a number nor pull the result
        // below 1.
        QTest::newRow("0 and below never count")
            << "INSERT INTO TrainerInformation (Trainer_Num) VALUES (0), (-1)" << 1;
        // Three different tables hold one number each: 1 has a login, 2 just an exercise group, 3
        // just a customer row. A search of TrainerInformation alone would answer 2 and hand the
        // new user someone else's old data; looking at all three gives 4.
        QTest::newRow("rows left by a removed user")
            << "INSERT INTO TrainerInformation (Trainer_Num) VALUES (1)\n"
               "INSERT INTO Weights_Groups (Exercise_TrainerNum, Exercise_Group) VALUES (2, 'Old')\n"
               "INSERT INTO Customers (Cust_TraineeID) VALUES (3)"
            << 4;
    }

    void userNumberIsTheSmallestFree()
    {
        QFETCH(QString, rows);
        QFETCH(qint32, expected);
        Testing::Sandbox sandbox;
        runStatements(rows);
        QCOMPARE(NewUserStore::nextUserNumber(sandbox.db()), expected);
    }

    // A row in any user-number column keeps the number from a new user: from the draw, and from
    // the save when the number was proposed.
    void numberWithRowsInAnyUserColumnIsNeverGiven()
    {
        Testing::Sandbox sandbox;
        NewUserRecord record = dana();
        record.userNumber = 1;
        // One round for each user-number column: a single row with number 1 goes into that column
        // alone, and both ways of getting a number must then skip to 2. Since the transaction is
        // undone at the end of the round, no column can hide a gap in another.
        for (const auto& [table, column] : Testing::fixtureUserColumns()) {
            Transaction undo(sandbox.db()); // each column's case is taken back
            Sql::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (1)").arg(table, column));
            // Passed as the failure message, so a failing round names the table and column that
            // was overlooked.
            const QString where = table + QLatin1Char('.') + column;
            QVERIFY2(NewUserStore::nextUserNumber(sandbox.db()) == 2, qPrintable(where));
            // The record proposes 1, which the row just inserted has made unusable, so create()
            // must pick 2 by itself. What it writes here also goes when the round's transaction is
            // undone.
            QVERIFY2(NewUserStore::create(sandbox.db(), record, Clock::today()).userNumber == 2, qPrintable(where));
        }
    }

    void userColumnsAreTheFixturesList()
    {
        // Both lists are sorted, so their order is free, but a column missing from one, or listed
        // twice in one, fails the test. A new user-number column therefore has to be entered in
        // the program's list and in the fixtures' list.
        QList<QPair<QString, QString>> listed = UserColumns::all();
        QList<QPair<QString, QString>> expected = Testing::fixtureUserColumns();
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(listed, expected);
    }

    void createWritesTheUsersRowsAndStarterData()
    {
        Testing::Sandbox sandbox;
        // Collects what the progress callback is given. These are increments rather than a running
        // total: added up they must come to Provisioning::TotalSteps, which lets a progress bar
        // end exactly at its maximum.
        QList<qint16> progress;
        const NewUserStore::Created created =
            NewUserStore::create(sandbox.db(), dana(), Clock::today(), [&](qint16 steps) { progress << steps; });
        QCOMPARE(created.outcome, NewUserStore::Outcome::Saved);
        QCOMPARE(created.userNumber, 1);
        QVERIFY(created.switches.showWizard);
        QCOMPARE(std::accumulate(progress.cbegin(), progress.cend(), 0), Provisioning::TotalSteps);

        Sql::Query login = Sql::exec(QStringLiteral("SELECT Trainer_UserId, Trainer_PassWord, Trainer_Name, "
                                                    "Trainer_LastName FROM TrainerInformation WHERE Trainer_Num = 1"));
        QVERIFY(login.next());
        QCOMPARE(login.value(0).toString(), QStringLiteral("dana"));
        // First that the clear text does not appear in the stored value, then that the value still
        // verifies against the password. Neither check alone would show both.
        QVERIFY(!login.value(1).toString().contains(QStringLiteral("Secret")));
        QVERIFY(PasswordHash::verify(login.value(1).toString(), QStringLiteral("Secret 1")));
        QCOMPARE(login.value(2).toString(), QStringLiteral("Dana"));
        QCOMPARE(login.value(3).toString(), QStringLiteral("O'Neil"));
        QVERIFY(!login.next());

        // There is no WHERE clause, so together with the check for a second row this proves that
        // the save wrote a single customer record in the whole table.
        Sql::Query record = Sql::exec(QStringLiteral(
            "SELECT Cust_TraineeID, Cust_TrainerNum, Cust_FirstName, Cust_LastName, Cust_City, Cust_BirthDate, "
            "Cust_TraineeAge, Cust_TraineeSex, Cust_Height, Cust_ContactTitle, Cust_PhoneNumber, Cust_FaxNumber, "
            "Cust_EmergencyPhone, Cust_Notes FROM Customers"));
        QVERIFY(record.next());
        // In the order of the SELECT. The number stands in both the trainee and the trainer
        // column, the names and city have lost their outer blanks, 70 is the height in inches, and
        // the empty entry is the fax number, which the record does not have.
        const QStringList expected{
            "1",  "1",   "Dana",          "O'Neil", "Springfield",   "2000-02-29",       "26", "F",
            "70", "Dr.", "(555)123-4567", "",       "(555)987-6543", "Knee surgery 2019"};
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(record.value(i).toString(), expected.at(i));
        }
        QVERIFY(!record.next());

        // Born on 29 February: the birthday stands on 28 February in the years without it.
        Sql::Query dates = Sql::exec(QStringLiteral(
            "SELECT Trainee_Birthday, Trainee_Log_Date1, Trainee_Log_Date2, Trainee_Log_Date3, Trainee_Log_Date4, "
            "Trainee_Log_Date5, Trainee_Log_Date6, Trainee_Name FROM Trainee_Dates WHERE Trainee_Num = 1"));
        QVERIFY(dates.next());
        // The birth date, then the six birthdays that follow the fixed day, 10 March 2026. The
        // birthday of 2026 fell on 28 February and is past, so the list starts with 2027; 2028 and
        // 2032 are leap years and keep 29 February. The last entry is the name, which stays empty.
        const QStringList birthdays{"2000-02-29", "2027-02-28", "2028-02-29", "2029-02-28",
                                    "2030-02-28", "2031-02-28", "2032-02-29", ""};
        for (int i = 0; i < birthdays.size(); ++i) {
            QCOMPARE(dates.value(i).toString(), birthdays.at(i));
        }
        QVERIFY(!dates.next());

        // The starter data and the start-up switches came in the same save.
        QCOMPARE(
            Sql::scalar(QStringLiteral("SELECT count(*) FROM Program_Options WHERE Options_TraineeNum = 1")).toInt(),
            1);
        // Each table that the starter data is copied into must have at least one row for the new
        // user, and a failure names the table.
        for (const auto& [table, column] : Provisioning::targetTables()) {
            QVERIFY2(Sql::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 1").arg(table, column)).toInt() > 0,
                     qPrintable(table));
        }
    }

    void takenNumberGivesTheNextFree_data()
    {
        QTest::addColumn<qint32>("proposed");
        QTest::addColumn<qint32>("given");
        // A proposed number that is free is kept, even though 1 is smaller and free as well. User
        // 2 exists in this test, so proposing 2 falls back to the smallest free number, 1;
        // proposing 0 counts as no proposal and also gives 1.
        QTest::newRow("proposed and free") << 3 << 3;
        QTest::newRow("taken by another save meanwhile") << 2 << 1;
        QTest::newRow("none proposed") << 0 << 1;
    }

    void takenNumberGivesTheNextFree()
    {
        QFETCH(qint32, proposed);
        QFETCH(qint32, given);
        Testing::Sandbox sandbox;
        // Without a column list the values go in by position: number, login name, password, first
        // name, last name. A change to the table's columns has to be followed here and in the
        // other inserts of this form.
        Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (2, 'kim', 'x', 'Kim', 'Lee')"));
        NewUserRecord record = dana();
        record.userNumber = proposed;
        const NewUserStore::Created created = NewUserStore::create(sandbox.db(), record, Clock::today());
        QCOMPARE(created.outcome, NewUserStore::Outcome::Saved);
        QCOMPARE(created.userNumber, given);
        // The save that proposed 2 must have moved aside rather than replaced the user who holds
        // that number.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT Trainer_UserId FROM TrainerInformation WHERE Trainer_Num = 2"))
                     .toString(),
                 QStringLiteral("kim"));
        // The user's own login, record and date rows make up just a handful, so more than a
        // hundred shows that the starter data came in under the number given, not under the one
        // proposed.
        QVERIFY(rowsOfUser(given) > 100);
    }

    void refusalsAndFailuresWriteNothing_data()
    {
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<int>("outcome"); // -1: the save fails
        // Another user with rows in both tables. Each case adds its own statement after a line
        // break, because runStatements() splits there. This user is the sole row in each table, so
        // the updates below need no WHERE clause.
        const QString otherUser = QStringLiteral("INSERT INTO TrainerInformation VALUES (2, 'Kim', 'x', 'Kim', 'Lee')\n"
                                                 "INSERT INTO Customers (Cust_TraineeID, Cust_FirstName, "
                                                 "Cust_LastName) VALUES (2, 'Kim', 'Lee')");
        QTest::newRow("login name of another user, other case")
            << otherUser + "\nUPDATE TrainerInformation SET Trainer_UserId = 'DANA'"
            << int(NewUserStore::Outcome::LoginNameTaken);
        // Found in spite of the record's blanks and capitals: "  Dana " and "O'Neil " count as the
        // same name as 'dana' and 'o'neil'. The doubled apostrophe is SQL's way of writing one
        // inside a string.
        QTest::newRow("first and last name of another user, other case")
            << otherUser + "\nUPDATE Customers SET Cust_FirstName = 'dana', Cust_LastName = 'o''neil'"
            << int(NewUserStore::Outcome::NameTaken);
        // The trigger makes SQLite reject the insert partway through the save, so whatever was
        // written before it has to be rolled back.
        QTest::newRow("failure in the user's own rows")
            << otherUser + "\nCREATE TRIGGER full BEFORE INSERT ON Trainee_Dates BEGIN SELECT RAISE(ABORT, 'disk "
                           "full'); END"
            << -1;
        QTest::newRow("failure in the start-up switches, the last write")
            << otherUser + "\nCREATE TRIGGER full BEFORE INSERT ON Program_Options BEGIN SELECT RAISE(ABORT, 'disk "
                           "full'); END"
            << -1;
        // The source table is gone, so the copy fails after earlier tables have been filled; those
        // rows must disappear too.
        QTest::newRow("failure in the last copy") << otherUser + "\nDROP TABLE Default_Stretch" << -1;
        // The dash is a marker, not SQL: the test then clears the record's password hash instead
        // of running statements.
        QTest::newRow("no password") << QStringLiteral("-") << -1;
    }

    void refusalsAndFailuresWriteNothing()
    {
        QFETCH(QString, prepare);
        QFETCH(int, outcome);
        Testing::Sandbox sandbox;
        NewUserRecord record = dana();
        if (prepare == QLatin1String("-")) {
            record.passwordHash.clear();
        } else {
            runStatements(prepare);
        }
        // Taken after the preparation, so the comparison at the end covers just what create() did,
        // across the database and not merely in the user's own rows.
        const QByteArray before = Testing::databaseDigest();
        if (outcome < 0) {
            QVERIFY_THROWS_EXCEPTION(AppError, NewUserStore::create(sandbox.db(), record, Clock::today()));
        } else {
            const NewUserStore::Created created = NewUserStore::create(sandbox.db(), record, Clock::today());
            QCOMPARE(int(created.outcome), outcome);
            // A refusal is reported through the outcome, not by an exception, and comes with user
            // number 0.
            QCOMPARE(created.userNumber, 0);
        }
        QCOMPARE(Testing::databaseDigest(), before);
    }

    void birthDateGivesTheAge_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("age"); // empty: refused
        QTest::addColumn<QString>("status");
        const QDate today(2026, 3, 10);
        // clang-format off
        QTest::newRow("day before the first birthday") << "03/10/2025" << QDate(2026, 3, 9)  << ""   << kInvalidDate;
        // Ages from 1 to 99 are accepted. Born on 03/10/2025, the person turns 1 on 03/10/2026 and
        // is accepted, but is still 0 and refused the day before.
        QTest::newRow("first birthday")                << "03/10/2025" << today              << "1"  << QString();
        QTest::newRow("99")                            << "03/10/1927" << today              << "99" << QString();
        // One year earlier than the row above gives 100 and is refused, which fixes the upper
        // limit at 99.
        QTest::newRow("100")                           << "03/10/1926" << today              << ""   << kInvalidDate;
        QTest::newRow("born today")                    << "03/10/2026" << today              << ""   << kInvalidDate;
        QTest::newRow("born in the future")            << "01/01/2030" << today              << ""   << kInvalidDate;
        // For the age, someone born on 29 February has the birthday on 28 February, so 2001-02-28
        // already gives 1.
        QTest::newRow("29 February, on 28 February")   << "02/29/2000" << QDate(2001, 2, 28) << "1"  << QString();
        // The same holds in a leap year: on 28 February 2004 the age is 4, a day before the
        // calendar's 29 February. The stored birthdays differ here, as they keep the 29th in leap
        // years.
        QTest::newRow("29 February, fourth year")      << "02/29/2000" << QDate(2004, 2, 28) << "4"  << QString();
        QTest::newRow("no such day")                   << "02/30/2000" << today              << ""   << kFullDate;
        QTest::newRow("not a full date")               << "12/31/19"   << today              << ""   << kFullDate;
        // clang-format on
    }

    void birthDateGivesTheAge()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, today);
        QFETCH(QString, age);
        QFETCH(QString, status);
        // Today's date is passed in rather than read from the clock, so each row can have its own
        // day.
        const NewUserChecks::BirthDateVerdict verdict = NewUserChecks::birthDate(typed, today);
        QCOMPARE(verdict.birthDate.valid, !age.isEmpty());
        QCOMPARE(verdict.birthDate.text, age.isEmpty() ? QString() : typed);
        QCOMPARE(verdict.birthDate.refocus, age.isEmpty());
        QCOMPARE(verdict.age.text, age);
        QCOMPARE(verdict.birthDate.status, status);
        // A date out of range empties and tints the age too; a text that is no date leaves its colour.
        const auto ageColour =
            age.isEmpty() ? (status == kInvalidDate ? NewUserChecks::Colour::Tinted : NewUserChecks::Colour::Unchanged)
                          : NewUserChecks::Colour::Normal;
        QCOMPARE(verdict.age.colour, ageColour);
    }

    void fieldChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept"); // the text after the check; empty when refused
        QTest::addColumn<bool>("valid");
        // clang-format off
        QTest::newRow("title from the list")     << "title"  << "Mrs." << "Mrs." << true;
        // A title has to match a list entry exactly, full stop and capitals included; it is not
        // corrected the way a lower-case gender is.
        QTest::newRow("title without full stop") << "title"  << "Dr"   << ""     << false;
        QTest::newRow("title in lower case")     << "title"  << "dr."  << ""     << false;
        // Shows why the valid column is needed: the kept text is empty here as it is for a
        // refusal, yet the entry is accepted.
        QTest::newRow("no title (optional)")     << "title"  << ""     << ""     << true;
        QTest::newRow("gender in lower case")    << "gender" << "f"    << "F"    << true;
        QTest::newRow("other gender letter")     << "gender" << "x"    << ""     << false;
        QTest::newRow("no gender")               << "gender" << ""     << ""     << false;
        QTest::newRow("age")                     << "age"    << "7"    << "7"    << true;
        // Judged by its value, not by being filled in: 00 is zero and is refused like 0.
        QTest::newRow("age 00")                  << "age"    << "00"   << ""     << false;
        QTest::newRow("age 0")                   << "age"    << "0"    << ""     << false;
        QTest::newRow("age not a number")        << "age"    << "1a"   << ""     << false;
        // clang-format on
    }

    void fieldChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, valid);
        const NewUserChecks::Verdict verdict = field == QLatin1String("title")    ? NewUserChecks::title(typed)
                                               : field == QLatin1String("gender") ? NewUserChecks::gender(typed)
                                                                                  : NewUserChecks::age(typed);
        QCOMPARE(verdict.valid, valid);
        QCOMPARE(verdict.text, kept);
        // The same rules decide at the save whether the required fields are present.
        if (field != QLatin1String("title")) {
            // A complete set of entries, so that the one replaced below alone decides whether
            // something is missing. A bare "(555)" is enough to count as a phone number at this
            // point.
            NewUserChecks::Entries entries{"1", "Dana", "Lee", "06/20/1980", "(555)", "45", "F", "5"};
            (field == QLatin1String("gender") ? entries.gender : entries.age) = typed;
            QCOMPARE(NewUserChecks::missing(entries, Clock::today()).isEmpty(), valid);
        }
    }

    void windowSavesTheNewUser()
    {
        Testing::Sandbox sandbox;
        // Number 1 is taken before the window opens, so the window must propose 2. Inserted later,
        // the row would come after the number was drawn.
        Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (1, 'Kim', 'x', 'Kim', 'Lee')"));
        openWindow();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("New User Information"));
        QCOMPARE(child<QLineEdit>("txtTraineeID")->text(), QStringLiteral("2"));
        QVERIFY(!child<QLineEdit>("txtTraineeID")->isEnabled());
        QCOMPARE(m_window->statusText(), QStringLiteral("Please enter your new user information and press save....."));
        fillIn();
        // In spite of its name, this button runs the save; leaving without saving is the mnuExit
        // action.
        QTest::mouseClick(child<QToolButton>("imgExit"), Qt::LeftButton);

        // The window does not have to be gone when the click returns. QTRY_VERIFY keeps the event
        // loop running until the deletion has happened or its time limit is up.
        QTRY_VERIFY(m_window.isNull());
        QVERIFY(mainWindowOpen());
        QCOMPARE(g().glngTrainerId, 2);
        QCOMPARE(g().gstrFirstName, QStringLiteral("Dana"));
        QCOMPARE(g().gstrLastName, QStringLiteral("O'Neil"));
        QCOMPARE(g().gstrTraineeMode, QStringLiteral("New")); // the main window's own mode once it loads
        QCOMPARE(g().gintTraineeAge, qint16(45));
        QCOMPARE(g().gstrTraineeSex, QStringLiteral("F"));
        QCOMPARE(g().glngTraineeHeight, 72);
        // Inner joins over the four tables: a row comes back only if each has one for user 2, and
        // a duplicate in any of them would show up as a second row.
        Sql::Query rows = Sql::exec(QStringLiteral(
            "SELECT Trainer_UserId, Cust_FirstName, Cust_Height, Cust_EmergencyPhone, Cust_PhoneNumber, "
            "Cust_TraineeAge, Trainee_Log_Date1, Option_Show_Wizard, Trainer_PassWord FROM TrainerInformation "
            "JOIN Customers ON Cust_TraineeID = Trainer_Num JOIN Trainee_Dates ON Trainee_Num = Trainer_Num "
            "JOIN Program_Options ON Options_TraineeNum = Trainer_Num WHERE Trainer_Num = 2"));
        QVERIFY(rows.next());
        // This is the login name handed to the constructor; the value after it is the first name
        // from the box, stored without its leading blank.
        QCOMPARE(rows.value(0).toString(), QStringLiteral("Dana"));
        QCOMPARE(rows.value(1).toString(), QStringLiteral("Dana"));
        QCOMPARE(rows.value(2).toDouble(), 72.0);
        QCOMPARE(rows.value(3).toString(), QStringLiteral("(555)987-6543"));
        QCOMPARE(rows.value(4).toString(), QString());
        QCOMPARE(rows.value(5).toInt(), 45);
        // The first birthday after the fixed day 10 March 2026 is still in the same year, unlike
        // that of the record born in February.
        QCOMPARE(rows.value(6).toString(), QStringLiteral("2026-06-20"));
        QCOMPARE(rows.value(7).toInt(), 1);
        // The password the window was given at the sign-in is stored as its hash.
        QVERIFY(PasswordHash::verify(rows.value(8).toString(), QStringLiteral("Secret 1")));
        QVERIFY(!rows.next());
    }

    void twoWindowsNeverFightOverANumber()
    {
        Testing::Sandbox sandbox;
        openWindow();
        // Keeps hold of the first window, because m_window, and child() with it, moves on to the
        // second.
        QPointer<frmTraineeEntry> first = m_window;
        fillIn();
        m_window = new frmTraineeEntry(QStringLiteral("Kim"), QStringLiteral("Secret 2"));
        connect(m_window, &frmTraineeEntry::signedIn, &showMainWindow);
        m_window->show();
        fillIn();
        // The first name must differ, or the second save would be refused for a name already taken
        // before the number came into question.
        child<QLineEdit>("txtFirstName")->setText(QStringLiteral("Kim"));
        // Opening a window reserves nothing, so both propose 1. The number is settled at the save:
        // the first window gets 1, and the second finds it taken and gets 2.
        QCOMPARE(first->userNumber(), 1);
        QCOMPARE(m_window->userNumber(), 1);

        first->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
        QTRY_VERIFY(first.isNull());
        QCOMPARE(g().glngTrainerId, 1);
        m_window->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
        QTRY_VERIFY(m_window.isNull());
        // The change from 1 to 2 happens silently; the user is not asked about it.
        QVERIFY(Prompts::log().isEmpty());
        QCOMPARE(g().glngTrainerId, 2);
        QCOMPARE(g().gstrFirstName, QStringLiteral("Kim"));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT group_concat(Trainer_Num || Trainer_UserId) FROM "
                                            "TrainerInformation ORDER BY Trainer_Num"))
                     .toString(),
                 QStringLiteral("1Dana,2Kim"));
        // Each of them has the starter data, table by table.
        for (const auto& [table, column] : Provisioning::targetTables()) {
            const QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, column);
            // Inside this loop the name means the row count of user 1 and hides the window pointer
            // declared above.
            const int first = Sql::scalar(sql, {1}).toInt();
            QVERIFY2(first > 0, qPrintable(table));
            QCOMPARE(Sql::scalar(sql, {2}).toInt(), first);
        }
        QCOMPARE(rowsOfUser(2), rowsOfUser(1));
    }

    void windowSaveCheckNamesTheMissingFields_data()
    {
        // Each entry is a box name, which empties that box, or name=text, which puts that text in
        // instead.
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QStringList>("tinted");
        QTest::addColumn<QString>("focus");
        QTest::newRow("height in feet") << QStringList{"cboHeight_0"} << QStringList{"cboHeight_0"} << "cboHeight_0";
        QTest::newRow("gender") << QStringList{"cboTraineeSex"} << QStringList{"cboTraineeSex"} << "cboTraineeSex";
        // Emptied in the reverse of their order in the window: the focus must go to the first
        // missing box of the window, not to the one emptied first.
        QTest::newRow("first name and emergency phone")
            << QStringList{"fpMaskEmergency", "txtFirstName"} << QStringList{"txtFirstName", "fpMaskEmergency"}
            << "txtFirstName";
        QTest::newRow("age 00") << QStringList{"fpTraineeAge=00"} << QStringList{"fpTraineeAge"} << "fpTraineeAge";
        QTest::newRow("gender other than M or F")
            << QStringList{"cboTraineeSex=x"} << QStringList{"cboTraineeSex"} << "cboTraineeSex";
        QTest::newRow("name of blanks only")
            << QStringList{"txtLastName=   "} << QStringList{"txtLastName"} << "txtLastName";
    }

    void windowSaveCheckNamesTheMissingFields()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QStringList, tinted);
        QFETCH(QString, focus);
        Testing::Sandbox sandbox;
        openWindow();
        fillIn();
        for (const QString& entry : emptied) {
            const QString name = entry.section(QLatin1Char('='), 0, 0);
            // Without an equals sign this is an empty text. With "txtLastName=   " it is three
            // blanks, which the save must treat as missing.
            const QString text = entry.section(QLatin1Char('='), 1);
            if (auto* list = m_window->findChild<QComboBox*>(name)) {
                // The list of feet cannot be typed into, so it is emptied by selecting no entry;
                // the editable lists take the text directly.
                list->isEditable() ? list->setEditText(text) : list->setCurrentIndex(-1);
            } else {
                child<QLineEdit>(qPrintable(name))->setText(text);
            }
        }
        // Queued ahead, because the message comes up while trigger() is still running and needs
        // its answer there.
        Prompts::queueAnswers({PromptAnswer::Ok});
        m_window->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();

        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().at(0).text, kFillIn);
        QCOMPARE(Prompts::log().at(0).title, QStringLiteral("Korvane Dialogue"));
        QCOMPARE(m_window->statusText(), QStringLiteral("Please fill in all required fields...."));
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(qPrintable(focus)));
        // Goes through the required boxes, not just the expected ones, so a tint on a box that was
        // filled in properly fails as well.
        for (const char* name : {"txtTraineeID", "txtFirstName", "txtLastName", "fpMaskBirthDay", "fpMaskEmergency",
                                 "fpTraineeAge", "cboTraineeSex", "cboHeight_0"}) {
            // The fetched list has the same name as the member function and hides it; this->
            // reaches the function.
            QVERIFY2(this->tinted(name) == tinted.contains(QLatin1String(name)), name);
        }
        QVERIFY(m_window->isVisible());
        QCOMPARE(rowsOfUser(1), 0);
    }

    void windowKeepsEverythingWhenTheSaveStops_data()
    {
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<QList<PromptAnswer>>("answers");
        QTest::addColumn<QStringList>("prompts"); // "Warning" for the error frame's box, else the message
        // The other user has number 7, so the proposed number 1 stays free and the login name is
        // the sole reason for the refusal.
        QTest::newRow("login name of another user")
            << "INSERT INTO TrainerInformation VALUES (7, 'DANA', 'x', 'Kim', 'Lee')"
            << QList<PromptAnswer>{PromptAnswer::Ok} << QStringList{kLoginTaken};
        QTest::newRow("name of another user")
            << "INSERT INTO Customers (Cust_TraineeID, Cust_FirstName, Cust_LastName) VALUES (7, 'dana', 'O''Neil')"
            << QList<PromptAnswer>{PromptAnswer::Ok} << QStringList{kNameTaken};
        // The trigger stays in place, so Retry fails in the same way and shows a second warning;
        // Cancel then ends the attempt.
        QTest::newRow("save fails, retried, cancelled")
            << "CREATE TRIGGER full BEFORE INSERT ON Trainee_Dates BEGIN SELECT RAISE(ABORT, 'disk full'); END"
            << QList<PromptAnswer>{PromptAnswer::Retry, PromptAnswer::Cancel} << QStringList{"Warning", "Warning"};
        QTest::newRow("starter data fails, retried, cancelled")
            << "CREATE TRIGGER full BEFORE INSERT ON DefaultStretch_Exercise BEGIN SELECT RAISE(ABORT, 'disk full'); "
               "END"
            << QList<PromptAnswer>{PromptAnswer::Retry, PromptAnswer::Cancel} << QStringList{"Warning", "Warning"};
    }

    void windowKeepsEverythingWhenTheSaveStops()
    {
        QFETCH(QString, prepare);
        QFETCH(QList<PromptAnswer>, answers);
        QFETCH(QStringList, prompts);
        Testing::Sandbox sandbox;
        openWindow();
        fillIn();
        // Run after the window has opened and been filled in, so the obstacle first shows at the
        // save, as when another user is stored in the meantime.
        runStatements(prepare);
        const qint32 user = m_window->userNumber();
        QCOMPARE(user, 1);
        for (PromptAnswer answer : answers) {
            Prompts::queueAnswers({answer});
        }
        QTest::mouseClick(child<QToolButton>("imgExit"), Qt::LeftButton);

        QStringList asked;
        for (const PromptRequest& request : Prompts::log()) {
            // The wording of an error box is not compared, just that it is a warning; refusals
            // must match their message exactly.
            asked << (request.kind == PromptKind::Warning ? QStringLiteral("Warning") : request.text);
        }
        QCOMPARE(asked, prompts);
        QCOMPARE(rowsOfUser(user), 0);
        // The pointer is tested first, since the window may have deleted itself, and asking a null
        // pointer for its visibility would crash.
        QVERIFY(m_window && m_window->isVisible());
        QVERIFY(!mainWindowOpen());
        QCOMPARE(child<QLineEdit>("txtFirstName")->text(), QStringLiteral(" Dana"));
        QCOMPARE(g().gstrTraineeMode, QStringLiteral("New"));
        QCOMPARE(g().gstrFirstName, QString());
        if (prompts.contains(QStringLiteral("Warning"))) {
            // Matches any form whose name starts with frm, so the test does not depend on which
            // form reports the error.
            QVERIFY(sandbox.readLog().contains(QStringLiteral("Error Source Form: frm")));
        }
    }

    void leavingABoxChecksIt()
    {
        Testing::Sandbox sandbox;
        openWindow();
        child<QLineEdit>("fpMaskBirthDay")->setText(QStringLiteral("06/20/1980"));
        // Leaving the birth date works out the age as of the fixed day and puts it in the age box,
        // where nothing had been typed.
        leave("fpMaskBirthDay", "fpMaskPhone");
        QCOMPARE(child<QLineEdit>("fpTraineeAge")->text(), QStringLiteral("45"));

        child<QComboBox>("cboTraineeSex")->setEditText(QStringLiteral("f"));
        leave("cboTraineeSex", "fpMaskPhone");
        QCOMPARE(child<QComboBox>("cboTraineeSex")->currentText(), QStringLiteral("F"));

        // A refused box is emptied and says why, and lets the focus go on; the box the focus reached is
        // not checked meanwhile.
        child<QLineEdit>("fpMaskBirthDay")->clear();
        child<QComboBox>("cboTitle")->setEditText(QStringLiteral("dr."));
        leave("cboTitle", "fpMaskBirthDay");
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("fpMaskBirthDay"));
        QCOMPARE(child<QComboBox>("cboTitle")->currentText(), QString());
        QCOMPARE(m_window->statusText(), QStringLiteral("Please pick one of the title drop down entries.  "));
        QVERIFY(!tinted("fpMaskBirthDay"));

        // An empty title is allowed, so the focus can move on.
        leave("cboTitle", "fpMaskBirthDay");
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("fpMaskBirthDay"));

        // One day after the fixed today, so this is a real date but not a possible birth date.
        child<QLineEdit>("fpMaskBirthDay")->setText(QStringLiteral("03/11/2026"));
        leave("fpMaskBirthDay", "fpMaskPhone");
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("fpMaskPhone"));
        QCOMPARE(m_window->statusText(), kInvalidDate);
        QVERIFY(tinted("fpMaskBirthDay"));
        QVERIFY(tinted("fpTraineeAge"));
        // The 45 worked out earlier in this test must not remain beside a birth date that was
        // refused.
        QCOMPARE(child<QLineEdit>("fpTraineeAge")->text(), QString());
    }

    void closeEndsTheProgramWithNothingStored()
    {
        Testing::Sandbox sandbox;
        int ended = 0;
        // Counts the requests to end the program, so the test can go on and look at the database
        // afterwards.
        Shutdown::setHandler([&ended] { ++ended; });
        openWindow();
        fillIn();
        // close() returns false when the window turns the request down.
        QVERIFY(!m_window->close()); // the title bar offers no way out
        QVERIFY(m_window->isVisible());
        m_window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        QCOMPARE(ended, 1);
        QTRY_VERIFY(m_window.isNull());
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM TrainerInformation")).toInt(), 0);
    }

    void f1OpensTheWindowsHelpTopic()
    {
        Testing::Sandbox sandbox;
        openWindow();
        // Set once the window is open and before the key is pressed. The path starts from the
        // fixtures folder, a string literal supplied by the build, and leads to the program's own
        // help pages.
        g().gstrContextHelpLoc = QDir(QStringLiteral(KORVANE_TEST_FIXTURES)).filePath(QStringLiteral("../../help"));
        QTest::keyClick(m_window, Qt::Key_F1);
        // Checked before the pointer is used in the next line: the help window must exist once F1
        // has been handled.
        QVERIFY(modInterfaceGlobals::helpWindow() != nullptr);
        QCOMPARE(modInterfaceGlobals::helpWindow()->currentTopic().fileName(), QStringLiteral("new-user.html"));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc file has to be included after
// the class because a class with Q_OBJECT is declared in this source file rather than in a header.
QTEST_MAIN(TestNewUser)
#include "tst_newuser.moc"
