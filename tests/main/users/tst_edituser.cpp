// Editing the signed-in user's personal record: what the window shows of the stored record, its
// checks, the save in one transaction with the header and metrics brought up to date, and that a
// failed save, a refused one or leaving the window keeps the stored record as it was.
#include "TestSupport.h"

#include "dialogs/HelpWindow.h"
#include "shell/frmMain.h"
#include "users/frmTraineeEdit.h"
#include "users/logic/EditUser.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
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

using namespace Korvane;

namespace {

// The blanks at the end are part of the text the window shows and are compared too.
const QString kFillIn = QStringLiteral("Please fill in all required fields before you save.   ");
// Expected after opening a record and also after leaving a box whose entry was accepted.
const QString kReady = QStringLiteral("Please edit your user information and press save.....");
const QString kNoRecord = QStringLiteral("There are no user records matching your criteria....");
// The background of a box that a check has objected to. tinted() compares the exact colour, so
// another shade in the window would make the tests fail.
const QColor kTint(224, 224, 224);

// Dana Lee, user 5, signed in, and Kim Park, user 6.
void addUsers()
{
    // Dana's record is complete, so a save without edits passes the checks; Kim's rows are there
    // to show that a save for Dana leaves others alone. The first insert names no columns and
    // depends on their order in the table. The ages fit the fixed day 10 March 2026: born on 20
    // June 1980, Dana is still 45.
    for (const char* statement :
         {"INSERT INTO TrainerInformation VALUES (5, 'dana', 'x', 'Dana', 'Lee'), (6, 'kim', 'y', 'Kim', 'Park')",
          "INSERT INTO Customers (Cust_TraineeID, Cust_TrainerNum, Cust_FirstName, Cust_LastName, Cust_BirthDate, "
          "Cust_TraineeAge, Cust_TraineeSex, Cust_Height, Cust_EmergencyPhone, Cust_PhoneNumber, Cust_ContactTitle, "
          "Cust_City) VALUES (5, 5, 'Dana', 'Lee', '1980-06-20', 45, 'F', 72, '(555)987-6543', '', 'Ms.', "
          "'Springfield'), (6, 6, 'Kim', 'Park', '1990-01-02', 36, 'M', 70, '(555)111-2222', '', '', '')",
          "INSERT INTO Trainee_Dates (Trainee_Num, Trainee_Birthday, Trainee_Log_Date1) VALUES (5, '1980-06-20', "
          "'2020-06-20'), (6, '1990-01-02', '2027-01-02')"}) {
        Sql::exec(QLatin1String(statement));
    }
    // Sets the globals directly in place of a sign-in; the names let the tests see whether a save
    // has changed them.
    g().glngTrainerId = 5;
    g().gstrFirstName = QStringLiteral("Dana");
    g().gstrLastName = QStringLiteral("Lee");
}

// Runs the statements, one a line.
void runStatements(const QString& statements)
{
    // Empty lines are skipped, so an empty text runs nothing, which the data row "one row" relies
    // on.
    for (const QString& statement : statements.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        Sql::exec(statement);
    }
}

// Reads just the first row, with every selected column as text, so it also works for SELECT *.
// NULL comes out as an empty text, and a query without rows gives an empty list.
QStringList rowOf(const QString& sql)
{
    Sql::Query query = Sql::exec(sql);
    QStringList values;
    if (query.next()) {
        for (int i = 0; i < query.record().count(); ++i) {
            values << query.value(i).toString();
        }
    }
    return values;
}

} // namespace

// Each data row gets a new sandbox, a fixed clock and the two users. To show that nothing was
// stored, tests take a digest of the database before the action and compare it afterwards, which
// covers more than the rows of the edited user.
class TestEditUser : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // Becomes null once the window is destroyed. Tests wait for that with QTRY_VERIFY, which keeps
    // events running, since the window may go a little after the click that closes it.
    QPointer<frmTraineeEdit> m_window;

    template <class T> T* child(const char* name) const { return Testing::child<T>(m_window, QLatin1String(name)); }

    bool tinted(const char* name) const { return child<QWidget>(name)->palette().color(QPalette::Base) == kTint; }

    // The window as Edit User opens it for the user.
    void openWindow(qint32 user = 5, const QString& mode = QStringLiteral("Edit"))
    {
        // The window takes its mode and user from these globals when it opens, so both must be set
        // before showEditor.
        g().gstrTraineeMode = mode;
        g().glngTraineeId = user;
        m_window = frmTraineeEdit::showEditor();
        // QApplication::focusWidget reports a widget just while its window is active, so the focus
        // checks need this wait.
        QVERIFY(Testing::waitUntilActive(m_window));
    }

    // Sets a box as "name=text"; a list without typing loses its choice when no text is given.
    void enter(const QString& entry)
    {
        // Splits at the first "=", and everything after it is the text, so "cboHeight_0=" means an
        // empty entry.
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        const QString text = entry.section(QLatin1Char('='), 1);
        if (auto* list = m_window->findChild<QComboBox*>(name)) {
            if (list->isEditable()) {
                // Typing is simulated here, so the text need not be in the list; the check on
                // leaving the box decides about it.
                list->setEditText(text);
            } else {
                // findText gives -1 for a text the list does not have, and index -1 means no
                // choice.
                list->setCurrentIndex(list->findText(text));
            }
        } else {
            child<QLineEdit>(qPrintable(name))->setText(text);
        }
    }

    // Counts visible windows alone, so one that is closed but not yet destroyed is left out.
    static QList<frmTraineeEdit*> editWindows()
    {
        QList<frmTraineeEdit*> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* edit = qobject_cast<frmTraineeEdit*>(window); edit != nullptr && edit->isVisible()) {
                windows << edit;
            }
        }
        return windows;
    }

    void leave(const QString& from, const QString& to)
    {
        // The checks of a box run when it loses the focus. The comparison in between makes sure
        // that it had the focus at all; otherwise moving on would trigger nothing and the test
        // would check an untouched box.
        child<QWidget>(qPrintable(from))->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(qPrintable(from)));
        child<QWidget>(qPrintable(to))->setFocus(Qt::TabFocusReason);
    }

private slots:
    void initTestCase() { Testing::refusePromptsAndShutdowns(); }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        // Ages and birthdays are worked out from this day, 10 March 2026, so the expected dates in
        // the tests hold on whatever day they run.
        Clock::setFixed(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        addUsers();
    }

    void cleanup()
    {
        // Null, and so without effect, when the test has already closed the window. Windows go
        // before the sandbox, as their database goes with it.
        delete m_window;
        Testing::closeLeftoverWindows();
        m_sandbox.reset();
    }

    void windowShowsTheStoredRecord_data()
    {
        // The text is the SET part of an UPDATE, so one row can change several columns at once.
        QTest::addColumn<QString>("stored"); // the Customers columns changed before the window opens
        QTest::addColumn<QString>("feet");
        QTest::addColumn<QString>("inches");
        QTest::addColumn<QString>("age");
        QTest::addColumn<bool>("genderEditable");
        // clang-format off
        QTest::newRow("72 inches")     << "Cust_Height = 72"   << "6" << "0"  << "45" << false;
        QTest::newRow("51 inches")     << "Cust_Height = 51"   << "4" << "3"  << "45" << false;
        QTest::newRow("90 inches")     << "Cust_Height = 90"   << "7" << "6"  << "45" << false;
        // One inch below the smallest height the lists can show, as 91 is one above the largest.
        // Both boxes then stay empty instead of showing the nearest choice.
        QTest::newRow("50 inches")     << "Cust_Height = 50"   << ""  << ""   << "45" << false;
        QTest::newRow("91 inches")     << "Cust_Height = 91"   << ""  << ""   << "45" << false;
        // Lies within the range but is not a whole number, so it is left empty and not rounded.
        QTest::newRow("not whole")     << "Cust_Height = 70.5" << ""  << ""   << "45" << false;
        // The age is shown with two digits. The next row shows that a missing age reads "00" and
        // not empty.
        QTest::newRow("age 7")         << "Cust_TraineeAge = 7" << "6" << "0" << "07" << false;
        QTest::newRow("nothing stored")
            << "Cust_Height = NULL, Cust_TraineeAge = NULL, Cust_TraineeSex = NULL" << "" << "" << "00" << true;
        // clang-format on
    }

    void windowShowsTheStoredRecord()
    {
        QFETCH(QString, stored);
        QFETCH(QString, feet);
        QFETCH(QString, inches);
        QFETCH(QString, age);
        QFETCH(bool, genderEditable);
        // Column assignments cannot be bound as values, so they are put into the statement. The
        // update has to come before the window opens, because the record is read then.
        Sql::exec(QStringLiteral("UPDATE Customers SET %1 WHERE Cust_TraineeID = 5").arg(stored));
        openWindow();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Edit User Information"));
        QCOMPARE(m_window->statusText(), kReady);
        QCOMPARE(child<QLineEdit>("txtTraineeID")->text(), QStringLiteral("5"));
        QVERIFY(!child<QLineEdit>("txtTraineeID")->isEnabled());
        QCOMPARE(child<QLineEdit>("txtFirstName")->text(), QStringLiteral("Dana"));
        QCOMPARE(child<QLineEdit>("fpMaskBirthDay")->text(), QStringLiteral("06/20/1980"));
        // Stored without blanks as "(555)987-6543"; the window shows it in the form of its own
        // mask.
        QCOMPARE(child<QLineEdit>("fpMaskEmergency")->text(), QStringLiteral("(555) 987 - 6543"));
        QCOMPARE(child<QComboBox>("cboTitle")->currentText(), QStringLiteral("Ms."));
        QCOMPARE(child<QComboBox>("cboHeight_0")->currentText(), feet);
        QCOMPARE(child<QComboBox>("cboHeight_1")->currentText(), inches);
        QCOMPARE(child<QLineEdit>("fpTraineeAge")->text(), age);
        // The sex can be chosen just when none is stored; a stored one is locked.
        QCOMPARE(child<QComboBox>("cboTraineeSex")->isEnabled(), genderEditable);
    }

    void phoneNumbersFitEitherWindowsMask_data()
    {
        // Two masks are in use, with and without blanks, and a number may have been stored by
        // either window. Each row gives one stored form and what both boxes must make of it.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("editShows");
        QTest::addColumn<QString>("newUserShows");
        // clang-format off
        QTest::newRow("new-user window's")  << "(555)987-6543"    << "(555) 987 - 6543" << "(555)987-6543";
        QTest::newRow("edit window's")      << "(555) 987 - 6543" << "(555) 987 - 6543" << "(555)987-6543";
        // QLineEdit::text() leaves out the unfilled places of a mask but keeps its fixed
        // characters, so a missing area code reads "()" and the seven digits still stand in their
        // own places.
        QTest::newRow("without area code")  << "()555-1234"       << "() 555 - 1234"    << "()555-1234";
        QTest::newRow("typed in part")      << "(555) 12 - "      << "(555) 12 - "      << "(555)12-";
        QTest::newRow("digits only")        << "5559876543"       << "(555) 987 - 6543" << "(555)987-6543";
        // clang-format on
    }

    void phoneNumbersFitEitherWindowsMask()
    {
        QFETCH(QString, stored);
        QFETCH(QString, editShows);
        QFETCH(QString, newUserShows);
        // The same number goes into three columns, so one opening of the window tests all three
        // phone boxes.
        Sql::exec(QStringLiteral("UPDATE Customers SET Cust_PhoneNumber = ?, Cust_FaxNumber = ?, Cust_EmergencyPhone = "
                                 "? WHERE Cust_TraineeID = 5"),
                  {stored, stored, stored});
        openWindow();
        for (const char* box : {"fpMaskPhone", "fpMaskFax", "fpMaskEmergency"}) {
            QCOMPARE(child<QLineEdit>(box)->inputMask(), QStringLiteral("(999) 999 - 9999;_"));
            QCOMPARE(child<QLineEdit>(box)->text(), editShows);
        }
        // A bare box with the new-user mask stands in for that window, which need not be opened
        // for this.
        QLineEdit newUserBox;
        newUserBox.setInputMask(UserRecordChecks::CheckRules::newUser().phoneMask);
        QCOMPARE(newUserBox.inputMask(), QStringLiteral("(999)999-9999;_"));
        // The stored text is first refitted to the mask of the box, so that either stored form
        // ends up as the same number.
        newUserBox.setText(UserRecordChecks::fitPhoneNumber(stored, newUserBox.inputMask()));
        QCOMPARE(newUserBox.text(), newUserShows);

        // What the edit window stores, it shows again as it was.
        Prompts::queueAnswers({PromptAnswer::Ok});
        // In spite of its name, imgExit saves the record and then closes the window. Leaving
        // without a save is mnuExit.
        QTest::mouseClick(child<QToolButton>("imgExit"), Qt::LeftButton);
        // The old window must be gone before the next one opens, so that the text compared below
        // comes from the database and not from the old box.
        QTRY_VERIFY(m_window.isNull());
        openWindow();
        QCOMPARE(child<QLineEdit>("fpMaskPhone")->text(), editShows);
    }

    void saveStoresTheRecordInOneGo_data()
    {
        QTest::addColumn<QString>("modeAtSave");
        QTest::newRow("mode Edit") << "Edit";
        // A Delete User command declined while the window was open leaves the mode "Delete".
        QTest::newRow("mode changed meanwhile") << "Delete";
    }

    void saveStoresTheRecordInOneGo()
    {
        QFETCH(QString, modeAtSave);
        // The main window must exist and show Dana first, because the save has to renew the name
        // in its header.
        QPointer<frmMain> main = frmMain::instance();
        main->RelogonUser();
        const QStringList otherUser = rowOf(QStringLiteral("SELECT * FROM Customers WHERE Cust_TraineeID = 6"));
        openWindow();
        // The blanks around the first name and the city are deliberate: the two tables are
        // expected to treat them differently. The height of 5 feet 11 inches must be stored as 5
        // times 12 plus 11, that is 71.
        for (const char* entry : {"txtFirstName= Danielle ", "txtLastName=Lee-Park", "fpMaskBirthDay=07/04/1981",
                                  "fpTraineeAge=44", "cboHeight_0=5", "cboHeight_1=11", "txtCity=  Shelbyville "}) {
            enter(QLatin1String(entry));
        }
        // Changed after the window has opened. The save must go by what the window was opened for
        // and not by the global mode at the time of the click.
        g().gstrTraineeMode = modeAtSave;
        Prompts::queueAnswers({PromptAnswer::Ok});
        QTest::mouseClick(child<QToolButton>("imgExit"), Qt::LeftButton);

        QCOMPARE(Prompts::log().size(), 1);
        // The blanks around the first name are those typed, added to the ones of the message
        // itself.
        QCOMPARE(Prompts::log().at(0).text,
                 QStringLiteral(" You have successfully edited   Danielle  Lee-Park  user information in the Korvane "
                                "database!"));
        QCOMPARE(Prompts::log().at(0).title, QStringLiteral("Korvane"));
        QTRY_VERIFY(m_window.isNull());
        // In Customers the names and the city are stored trimmed. The emergency number, not edited
        // here, changes from "(555)987-6543" to the form of the edit window's mask.
        QCOMPARE(
            rowOf(QStringLiteral("SELECT Cust_FirstName, Cust_LastName, Cust_City, Cust_BirthDate, "
                                 "Cust_TraineeAge, Cust_Height, Cust_TraineeSex, Cust_TrainerNum, "
                                 "Cust_EmergencyPhone, Cust_ContactTitle FROM Customers WHERE Cust_TraineeID = 5")),
            (QStringList{"Danielle", "Lee-Park", "Shelbyville", "1981-07-04", "44", "71", "F", "5", "(555) 987 - 6543",
                         "Ms."}));
        // In TrainerInformation the first name keeps the blanks as typed, and the login name stays
        // as it was.
        QCOMPARE(rowOf(QStringLiteral("SELECT Trainer_Name, Trainer_LastName, Trainer_UserId FROM TrainerInformation "
                                      "WHERE Trainer_Num = 5")),
                 (QStringList{" Danielle ", "Lee-Park", "dana"}));
        // The birthdays are computed again from the new birth date and the day of the save.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM Trainee_Dates WHERE Trainee_Num = 5")).toInt(), 1);
        // Born on 4 July 1981 and saved on 10 March 2026, the next birthday is 4 July 2026. The
        // dates go on year by year, so the sixth is five years after the first: 4 July 2031.
        QCOMPARE(rowOf(QStringLiteral("SELECT Trainee_Birthday, Trainee_Log_Date1, Trainee_Log_Date6 FROM "
                                      "Trainee_Dates WHERE Trainee_Num = 5")),
                 (QStringList{"1981-07-04", "2026-07-04", "2031-07-04"}));
        QCOMPARE(rowOf(QStringLiteral("SELECT * FROM Customers WHERE Cust_TraineeID = 6")), otherUser);

        QCOMPARE(main->findChild<QLabel*>(QStringLiteral("lblFirstName"))->text(),
                 QStringLiteral(" Danielle     Lee-Park"));
        // The globals must follow the stored record: the name with its blanks, the height in
        // inches, and the mode cleared whether it was "Edit" or "Delete".
        QCOMPARE(g().gstrFirstName, QStringLiteral(" Danielle "));
        QCOMPARE(g().gintTraineeAge, qint16(44));
        QCOMPARE(g().gstrTraineeSex, QStringLiteral("F"));
        QCOMPARE(g().glngTraineeHeight, 71);
        QCOMPARE(g().glngCustTraineeId, 5);
        QCOMPARE(g().gstrTraineeMode, QString());
    }

    // Each row lists the entries made, the boxes that must be tinted and the one that gets the
    // focus.
    void saveCheckNamesTheMissingFields_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("tinted");
        QTest::addColumn<QString>("focus");
        QTest::newRow("age emptied") << QStringList{"fpTraineeAge="} << QStringList{"fpTraineeAge"} << "fpTraineeAge";
        QTest::newRow("age not a number")
            << QStringList{"fpTraineeAge=4x"} << QStringList{"fpTraineeAge"} << "fpTraineeAge";
        // Fits the mask but is no day of the calendar, so it counts as missing.
        QTest::newRow("birth date naming no day")
            << QStringList{"fpMaskBirthDay=02/30/2000"} << QStringList{"fpMaskBirthDay"} << "fpMaskBirthDay";
        // The height is emptied first, yet the focus is expected on the last name: the order of
        // the checks decides, not the order of the edits.
        QTest::newRow("last name and height") << QStringList{"cboHeight_0=", "txtLastName="}
                                              << QStringList{"txtLastName", "cboHeight_0"} << "txtLastName";
    }

    void saveCheckNamesTheMissingFields()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, tinted);
        QFETCH(QString, focus);
        openWindow();
        // Taken after the window has opened, so that it shows the effect of the refused save
        // alone.
        const QByteArray before = Testing::databaseDigest();
        for (const QString& entry : entries) {
            enter(entry);
        }
        Prompts::queueAnswers({PromptAnswer::Ok});
        m_window->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();

        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().at(0).text, kFillIn);
        QCOMPARE(Prompts::log().at(0).title, QStringLiteral("Korvane Dialogue"));
        QCOMPARE(m_window->statusText(), QStringLiteral("Please fill in all required fields...."));
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(qPrintable(focus)));
        // Looks at boxes in both directions: those named must be tinted, and the others in this
        // list must not be.
        for (const char* name : {"txtTraineeID", "txtFirstName", "txtLastName", "fpMaskBirthDay", "fpMaskEmergency",
                                 "fpTraineeAge", "cboTraineeSex", "cboHeight_0"}) {
            // The fetched list hides the method of the same name, hence this->. The box name is
            // passed along so that a failure tells which box was wrong.
            QVERIFY2(this->tinted(name) == tinted.contains(QLatin1String(name)), name);
        }
        // After a refusal the window stays open in mode "Edit", so the user can complete the
        // entries and save again.
        QVERIFY(m_window->isVisible());
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(g().gstrTraineeMode, QStringLiteral("Edit"));
    }

    // Saves twice: the first attempt is stopped and puts the focus on the empty sex box, the
    // second must succeed once the box is filled. This works because the box is left open for a
    // record without a sex.
    void recordWithoutSexCanBeCompleted()
    {
        Sql::exec(QStringLiteral("UPDATE Customers SET Cust_TraineeSex = NULL WHERE Cust_TraineeID = 5"));
        openWindow();
        Prompts::queueAnswers({PromptAnswer::Ok});
        m_window->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("cboTraineeSex"));

        // Leaving the box turns "f" into "F". A title is treated more strictly: "mr." is refused
        // for its case.
        enter(QStringLiteral("cboTraineeSex=f"));
        leave(QStringLiteral("cboTraineeSex"), QStringLiteral("fpMaskPhone"));
        QCOMPARE(child<QComboBox>("cboTraineeSex")->currentText(), QStringLiteral("F"));
        Prompts::queueAnswers({PromptAnswer::Ok});
        m_window->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
        QTRY_VERIFY(m_window.isNull());
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT Cust_TraineeSex FROM Customers WHERE Cust_TraineeID = 5")),
                 QVariant(QStringLiteral("F")));
    }

    void failedSaveKeepsTheStoredRecordAndTheEdits_data()
    {
        // The text completes the CREATE TRIGGER statement and so picks the step of the save that
        // fails. The answers are those given to the warnings, one for each failed attempt.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QList<PromptAnswer>>("answers");
        QTest::newRow("birthday row fails, cancelled")
            << "BEFORE INSERT ON Trainee_Dates" << QList<PromptAnswer>{PromptAnswer::Cancel};
        // Retry runs the save again, which meets the same trigger and asks once more; Cancel then
        // ends it.
        QTest::newRow("login row fails, retried, cancelled")
            << "BEFORE UPDATE ON TrainerInformation" << QList<PromptAnswer>{PromptAnswer::Retry, PromptAnswer::Cancel};
    }

    void failedSaveKeepsTheStoredRecordAndTheEdits()
    {
        QFETCH(QString, trigger);
        QFETCH(QList<PromptAnswer>, answers);
        openWindow();
        enter(QStringLiteral("txtFirstName=Danielle"));
        // RAISE(ABORT) makes the chosen statement fail as a real database error would. The trigger
        // is created before the digest is taken, since it changes the database itself.
        Sql::exec(QStringLiteral("CREATE TRIGGER broken %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(trigger));
        const QByteArray before = Testing::databaseDigest();
        for (PromptAnswer answer : answers) {
            Prompts::queueAnswers({answer});
        }
        QTest::mouseClick(child<QToolButton>("imgExit"), Qt::LeftButton);

        // One warning for each attempt, so Retry followed by Cancel gives two.
        QCOMPARE(Prompts::log().size(), answers.size());
        for (const PromptRequest& request : Prompts::log()) {
            QCOMPARE(request.kind, PromptKind::Warning);
        }
        // Whatever the save had written before the failing step must have been rolled back.
        QCOMPARE(Testing::databaseDigest(), before);
        // The window and its edits stay, and the globals keep the old name, because they may
        // change just after a save that went through.
        QVERIFY(m_window && m_window->isVisible());
        QCOMPARE(child<QLineEdit>("txtFirstName")->text(), QStringLiteral("Danielle"));
        QCOMPARE(g().gstrFirstName, QStringLiteral("Dana"));
        QCOMPARE(g().gstrTraineeMode, QStringLiteral("Edit"));
        QVERIFY(m_sandbox->readLog().contains(QStringLiteral("frmTraineeEdit")));
    }

    void birthdayRowsAreReplaced_data()
    {
        QTest::addColumn<QString>("rows"); // the user's birthday rows before the save
        QTest::addColumn<bool>("set");
        QTest::addColumn<QStringList>("after");
        // Runs no statement, as addUsers has already stored one birthday row for user 5.
        QTest::newRow("one row") << "" << true << QStringList{"1981-07-04"};
        QTest::newRow("no row") << "DELETE FROM Trainee_Dates WHERE Trainee_Num = 5" << true
                                << QStringList{"1981-07-04"};
        // The first goes; the message asks the user to save again, which replaces the other.
        QTest::newRow("two rows")
            << "INSERT INTO Trainee_Dates (Trainee_Num, Trainee_Birthday) VALUES (5, '1979-01-01')" << false
            << QStringList{"1979-01-01"};
    }

    void birthdayRowsAreReplaced()
    {
        QFETCH(QString, rows);
        QFETCH(bool, set);
        QFETCH(QStringList, after);
        runStatements(rows);
        // Calls the store directly with just the fields this test needs; the checks of the window
        // play no part here.
        UserRecord record;
        record.userNumber = 5;
        record.firstName = QStringLiteral("Dana");
        record.lastName = QStringLiteral("Lee");
        record.birthDate = QDate(1981, 7, 4);
        const EditUserStore::Outcome outcome = EditUserStore::save(m_sandbox->db(), record, 5, Clock::today());
        QVERIFY(outcome.recordFound);
        QVERIFY(outcome.loginFound);
        // For two rows this is false while the record and the login were both found, so a caller
        // has to look at each of the three results.
        QCOMPARE(outcome.birthdaysSet, set);
        QStringList birthdays;
        // No order is asked for, which does not matter because each expected list has a single
        // date.
        Sql::Query query =
            Sql::exec(QStringLiteral("SELECT Trainee_Birthday FROM Trainee_Dates WHERE Trainee_Num = 5"));
        while (query.next()) {
            birthdays << query.value(0).toString();
        }
        QCOMPARE(birthdays, after);
    }

    void leavingABoxChecksIt_data()
    {
        // A refused entry is removed from its box, which is why the text kept is empty in those
        // rows.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("kept"); // the box's text afterwards
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("tinted");
        const QString dropDown = QStringLiteral("Please pick one of the drop down entries.  ");
        // clang-format off
        QTest::newRow("title not in the list") << "cboTitle=Prof." << "" << dropDown << true;
        QTest::newRow("title in lower case")   << "cboTitle=mr."   << "" << dropDown << true;
        // An empty title is accepted without tint, while an empty height or age, which are
        // required, is not.
        QTest::newRow("no title (optional)")   << "cboTitle="      << "" << kReady   << false;
        QTest::newRow("no height")             << "cboHeight_0="   << "" << "Please add your height in feet  " << true;
        QTest::newRow("age emptied")           << "fpTraineeAge="  << "" << "Please enter a valid age in years." << true;
        // The day of birth must lie before today, and today is the fixed 10 March 2026. The
        // emptied box still reads "//", because the separators belong to its mask.
        QTest::newRow("born today")            << "fpMaskBirthDay=03/10/2026" << "//"
            << "You have entered an invalid date. Please check the date you have entered." << true;
        // Exactly seven years before the fixed day, so the birthday itself already counts and the
        // age becomes 7.
        QTest::newRow("new birth date")        << "fpMaskBirthDay=03/10/2019" << "03/10/2019" << kReady << false;
        // clang-format on
    }

    void leavingABoxChecksIt()
    {
        QFETCH(QString, entry);
        QFETCH(QString, kept);
        QFETCH(QString, status);
        QFETCH(bool, tinted);
        openWindow();
        const QString box = entry.section(QLatin1Char('='), 0, 0);
        enter(entry);
        // txtNotes serves as the place to go to, so that the check of the box just left is the one
        // that shows.
        leave(box, QStringLiteral("txtNotes"));

        auto* list = m_window->findChild<QComboBox*>(box);
        // The entry may be in a list or in a line edit, and each has its own way to give its text.
        QCOMPARE(list ? list->currentText() : child<QLineEdit>(qPrintable(box))->text(), kept);
        QCOMPARE(m_window->statusText(), status);
        // The focus goes on, whatever the check found.
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("txtNotes"));
        QCOMPARE(this->tinted(qPrintable(box)), tinted);
        // The birth date also sets the age: 7 for the accepted date, and empty when the date was
        // refused, so that no age stays behind that belongs to another date.
        if (box == QLatin1String("fpMaskBirthDay")) {
            QCOMPARE(child<QLineEdit>("fpTraineeAge")->text(), tinted ? QString() : QStringLiteral("7"));
        }
    }

    void leavingWithoutSaveKeepsTheStoredRecord_data()
    {
        // Both ways out must behave alike: the menu command and closing the window itself.
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("File, Close") << false;
        QTest::newRow("title bar") << true;
    }

    void leavingWithoutSaveKeepsTheStoredRecord()
    {
        QFETCH(bool, titleBar);
        openWindow();
        const QByteArray before = Testing::databaseDigest();
        enter(QStringLiteral("txtFirstName=Danielle"));
        // An empty age would stop a save. The window must close all the same and without a
        // question, as no answer is queued for one.
        enter(QStringLiteral("fpTraineeAge="));
        if (titleBar) {
            // close() gives false when the window refuses to close, so this also shows that the
            // edits do not hold it back.
            QVERIFY(m_window->close());
        } else {
            m_window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        }
        QTRY_VERIFY(m_window.isNull());
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(g().gstrFirstName, QStringLiteral("Dana"));
    }

    void windowWithoutARecordStoresNothing_data()
    {
        QTest::addColumn<qint32>("user");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("status");
        // User 9 has no row in Customers, so the window opens empty and says so.
        QTest::newRow("no personal record") << 9 << "Edit" << kNoRecord;
        // The record of user 5 exists, but it is loaded just in mode "Edit"; otherwise the window
        // stays empty with its first status text.
        QTest::newRow("not opened for editing") << 5 << "New"
                                                << "Status";
    }

    void windowWithoutARecordStoresNothing()
    {
        QFETCH(qint32, user);
        QFETCH(QString, mode);
        QFETCH(QString, status);
        openWindow(user, mode);
        QCOMPARE(m_window->statusText(), status);
        QCOMPARE(child<QLineEdit>("txtTraineeID")->text(), QString());
        QCOMPARE(child<QLineEdit>("txtFirstName")->text(), QString());
        const QByteArray before = Testing::databaseDigest();
        // Saving an empty window must end in the message about required fields and must not add a
        // record. Even the box for the user number, which cannot be typed in, is tinted then.
        Prompts::queueAnswers({PromptAnswer::Ok});
        m_window->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(Prompts::log().at(0).text, kFillIn);
        QVERIFY(tinted("txtTraineeID"));
        QCOMPARE(Testing::databaseDigest(), before);
        m_window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        QTRY_VERIFY(m_window.isNull());
    }

    void editUserCommandOpensOneWindow()
    {
        // Goes through the menu command instead of openWindow, because the command itself has to
        // set the mode and the user number.
        QPointer<frmMain> main = frmMain::instance();
        main->RelogonUser();
        main->command(QStringLiteral("mnuTraineeEdit"))->trigger();
        QCOMPARE(editWindows().size(), 1);
        // Kept in the member so that child() looks in this window and cleanup deletes it.
        m_window = editWindows().at(0);
        QCOMPARE(g().gstrTraineeMode, QStringLiteral("Edit"));
        QCOMPARE(g().glngTraineeId, 5);
        QCOMPARE(child<QLineEdit>("txtFirstName")->text(), QStringLiteral("Dana"));

        // Again while it is open: the same window comes to the front, as it is.
        enter(QStringLiteral("txtFirstName=Danielle"));
        // The main window is put in front first; otherwise the edit window would still be active
        // and the check below would prove nothing. The unsaved "Danielle" shows that the window
        // was not filled again from the record.
        main->activateWindow();
        main->command(QStringLiteral("mnuTraineeEdit"))->trigger();
        QCOMPARE(editWindows(), QList<frmTraineeEdit*>{m_window});
        QVERIFY(Testing::waitUntilActive(m_window));
        QCOMPARE(child<QLineEdit>("txtFirstName")->text(), QStringLiteral("Danielle"));

        // F1 opens the edit-user window's own help topic.
        g().gstrContextHelpLoc = QDir(QStringLiteral(KORVANE_TEST_FIXTURES)).filePath(QStringLiteral("../../help"));
        QTest::keyClick(m_window, Qt::Key_F1);
        // Checked before the topic is read, since the call gives null when no help window is open.
        // The help window is not m_window and is left to closeLeftoverWindows in cleanup.
        QVERIFY(modInterfaceGlobals::helpWindow() != nullptr);
        QCOMPARE(modInterfaceGlobals::helpWindow()->currentTopic().fileName(), QStringLiteral("edit-user.html"));
    }
};

// Starts a QApplication for the windows and runs the private slots. The moc file has to be
// included after it because the class is declared in this .cpp file.
QTEST_MAIN(TestEditUser)
#include "tst_edituser.moc"
