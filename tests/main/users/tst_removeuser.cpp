// Removing a user: every row of the user goes and no other row changes, in one transaction that a
// failure leaves undone; the templates' user number is refused; the Delete User command confirms,
// shows its closing message only after the commit and logs off.
#include "TestSupport.h"

#include "dialogs/frmStatus.h"
#include "shell/frmMain.h"
#include "shell/logic/ProgramLauncher.h"
#include "users/logic/UserRemoval.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/Prompts.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QMap>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace Korvane;

namespace {

// The prompts are compared as whole strings, so the double and trailing spaces here count.
const QString kConfirm = QStringLiteral(
    "You are about to Delete a User account and all associated records from the program.  Please be sure that you no "
    "longer need this account before changing.  If you no longer need this account and all associated records press "
    "Ok. ");
const QString kNoChanges = QStringLiteral("There were no changes to the system");
// The name in this text comes from the first and last name that deleteUserCommand puts into the
// globals; the spaces around them belong to the message.
const QString kRemoved = QStringLiteral("You have successfully deleted  Dana    Lee  from the Korvane program   All "
                                        "files and records associated with this User have been removed");

// Every user-owned table with its user-number columns, as the fixture lists them.
const QMap<QString, QStringList>& userColumns()
{
    // The map is built once, on the first call. The fixture gives one pair for each column, so a
    // table with two user columns comes up twice and its columns gather in one list.
    static const QMap<QString, QStringList> columns = [] {
        QMap<QString, QStringList> byTable;
        for (const auto& [table, column] : Testing::fixtureUserColumns()) {
            byTable[table] << column;
        }
        return byTable;
    }();
    return columns;
}

// Rows of the user in every user-owned table: one whose user columns all hold the number and, in a
// table with several user columns, one more for each column holding it alone.
void addRowsOf(qint32 user)
{
    for (auto table = userColumns().cbegin(); table != userColumns().cend(); ++table) {
        QList<QStringList> rows{table.value()};
        if (table.value().size() > 1) {
            // For user columns A and B the list becomes {A, B}, {A} and {B}, which makes three
            // rows. A removal that looked at A alone would leave the {B} row behind and be caught.
            for (const QString& column : table.value()) {
                rows << QStringList{column};
            }
        }
        for (const QStringList& columns : rows) {
            QVariantList values;
            for (int i = 0; i < columns.size(); ++i) {
                values << user;
            }
            // Only the user columns are named, so the other columns take their default or null.
            // For two columns the values part reads (?,?).
            Sql::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table.key(), columns.join(QLatin1Char(',')),
                               QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                      values);
        }
    }
}

// The rows of the user in every user column of every table.
int rowsOf(qint32 user, const QSqlDatabase& db = Database::connection())
{
    int rows = 0;
    for (auto table = userColumns().cbegin(); table != userColumns().cend(); ++table) {
        for (const QString& column : table.value()) {
            // A row that holds the user in two columns is counted twice: the three rows addRowsOf
            // makes for columns A and B count as four. The tests therefore rely only on whether
            // the sum is zero.
            rows +=
                Sql::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table.key(), column), {user}, db)
                    .toInt();
        }
    }
    return rows;
}

// Every row of every table, or every row that holds the user in none of its user columns, in a
// stable order, as one digest.
QByteArray digest(std::optional<qint32> except = std::nullopt)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // SQLite's own tables are left out, since their content can change without any change to the
    // users' data.
    Sql::Query tables = Sql::exec(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        // The leading 1 keeps the WHERE clause valid when there is no condition to add. For user 5
        // and columns A and B it becomes "1 AND A IS NOT 5 AND B IS NOT 5".
        QStringList others{QStringLiteral("1")};
        for (const QString& column : except ? userColumns().value(table) : QStringList()) {
            // IS NOT keeps the rows whose column is null. With <> the comparison would be null and
            // drop them, and damage to user 6's rows that fill only one of two columns would go
            // unnoticed.
            others << QStringLiteral("%1 IS NOT %2").arg(column).arg(*except);
        }
        hash.addData(table.toUtf8());
        // The rowid is part of the digest, so a row deleted and inserted again under another rowid
        // counts as a change.
        Sql::Query rows = Sql::exec(QStringLiteral("SELECT rowid, * FROM %1 WHERE %2 ORDER BY rowid")
                                        .arg(table, others.join(QStringLiteral(" AND "))));
        while (rows.next()) {
            for (int i = 0; i < rows.record().count(); ++i) {
                // The separator keeps neighbouring values apart: without it "ab", "c" and "a",
                // "bc" would give the same digest.
                hash.addData(rows.value(i).toString().toUtf8() + '\x1f');
            }
        }
    }
    return hash.result();
}

// Makes every deletion from the table fail.
void breakDeletionsFrom(const QString& table)
{
    // The trigger fires once for each row about to be deleted, so the table must hold a row of the
    // user, which addRowsOf sees to. ABORT undoes only the failing statement and leaves the
    // transaction open, so the earlier deletions come back only if the removal rolls back.
    Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'disk I/O error'); "
                             "END")
                  .arg(table));
}

} // namespace

// The handlers set once in initTestCase record into the members, and init clears those and builds
// a new database before every test and every data row.
class TestRemoveUser : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    QStringList m_started;
    int m_quits = 0;

private slots:
    void initTestCase()
    {
        // Log Off would end the program and start it again. Here the quit is only counted and the
        // start only noted, so the test goes on and can check both.
        Shutdown::setHandler([this] { ++m_quits; });
        ProgramLauncher::setStarter([this](const QString& program) {
            m_started << program;
            return true;
        });
    }

    void init()
    {
        Testing::refuseUnexpectedPrompts();
        m_sandbox = std::make_unique<Testing::Sandbox>();
        m_started.clear();
        m_quits = 0;
        // The inserts share one transaction, which must be committed before the tests begin. User
        // 5 is the one removed, 0 owns the templates, and 6 is a neighbour whose rows must stay.
        Transaction transaction;
        for (qint32 user : {0, 5, 6}) {
            addRowsOf(user);
        }
        transaction.commit();
    }

    void cleanup()
    {
        // The windows are closed first, while the database they may still use exists.
        Testing::closeLeftoverWindows();
        m_sandbox.reset();
    }

    void removesEveryRowOfTheUserAndNoOther()
    {
        // This digest covers only rows that do not hold user 5, so it must be the same before and
        // after the removal.
        const QByteArray others = digest(5);
        // Without rows to begin with, the check for 0 rows afterwards would prove nothing.
        QVERIFY(rowsOf(5) > 0);
        int progress = 0;
        UserRemoval::remove(m_sandbox->db(), 5, [&progress](qint16 steps) { progress += steps; });

        QCOMPARE(rowsOf(5), 0);
        QCOMPARE(digest(5), others);
        // The reported steps must add up to exactly the length the status window sets for a
        // deletion.
        QCOMPARE(progress, frmStatus::DeleteSteps);
    }

    void refusalOrFailureChangesNothing_data()
    {
        QTest::addColumn<qint32>("user");
        QTest::addColumn<QString>("brokenTable");
        QTest::addColumn<int>("failingProgress"); // the progress total that fails; 0: none
        QTest::newRow("the templates' number") << 0 << QString() << 0;
        QTest::newRow("a number below 0") << -1 << QString() << 0;
        // The three tables stand for the start, the middle and the end of the removal's order. If
        // that order changes, these names must change with it.
        QTest::newRow("the first deletion fails") << 5 << "TrainerInformation" << 0;
        QTest::newRow("a deletion midway fails") << 5 << "Relative_Weight" << 0;
        QTest::newRow("the last deletion fails") << 5 << "SaveGroupsLoaded" << 0;
        // The report throws only when the running total equals 270, so the removal's steps must
        // add up to exactly 270 at some point.
        QTest::newRow("the progress fails near the end") << 5 << QString() << 270;
    }

    void refusalOrFailureChangesNothing()
    {
        QFETCH(qint32, user);
        QFETCH(QString, brokenTable);
        QFETCH(int, failingProgress);
        if (!brokenTable.isEmpty()) {
            breakDeletionsFrom(brokenTable);
        }
        const QByteArray before = digest();
        int progress = 0;
        const auto report = [&](qint16 steps) {
            progress += steps;
            // The total is tested after the step is added, so with positive steps it is never 0,
            // and a failingProgress of 0 never throws.
            if (progress == failingProgress) {
                throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("Invalid property value"));
            }
        };
        QVERIFY_THROWS_EXCEPTION(AppError, UserRemoval::remove(m_sandbox->db(), user, report));
        QCOMPARE(digest(), before);
    }

    // Another window holds the database for writing: the removal waits, says so in words, and on
    // Retry, once that window is done, removes the user.
    void removalBesideAnotherWritingWindowIsToldAndDoneOnRetry()
    {
        const QString otherName = QStringLiteral("other-window");
        QSqlDatabase other = Database::open(m_sandbox->databasePath(), otherName);
        // BEGIN IMMEDIATE takes the write lock at once, without writing anything, so the removal
        // finds the database busy.
        Sql::exec(QStringLiteral("BEGIN IMMEDIATE"), {}, other);
        QStringList told;
        Prompts::setBackend([&](const PromptRequest& request) {
            told << request.text;
            // The other connection commits while the prompt is open, which frees the lock, so the
            // Retry returned next can succeed.
            Sql::exec(QStringLiteral("COMMIT"), {}, other);
            return PromptAnswer::Retry;
        });
        ErrorFrame frame(QStringLiteral("frmMain"), QStringLiteral("RemoveTrainer"));
        const bool done = frame.run([&] { frame.step([&] { UserRemoval::remove(m_sandbox->db(), 5, {}); }); });
        // The backend refers to local variables and must be replaced before they go. This and the
        // closing below come before the checks, because a failed check leaves the function at
        // once.
        Testing::refuseUnexpectedPrompts();
        // The handle is let go first, since Qt expects no copy of a connection to be in use when
        // it is removed.
        other = QSqlDatabase();
        Database::close(otherName);
        QVERIFY(done);
        QCOMPARE(told, QStringList{databaseBusy().description()});
        QCOMPARE(rowsOf(5), 0);
    }

    void deleteUserCommand_data()
    {
        QTest::addColumn<QString>("brokenTable");
        QTest::addColumn<QList<PromptAnswer>>("answers");
        QTest::addColumn<QStringList>("prompts"); // "Warning" for the error frame's box, else the text
        QTest::addColumn<bool>("removed");
        // The second Ok closes the message that the user has been removed.
        QTest::newRow("confirmed") << QString() << QList<PromptAnswer>{PromptAnswer::Ok, PromptAnswer::Ok}
                                   << QStringList{kConfirm, kRemoved} << true;
        QTest::newRow("declined") << QString() << QList<PromptAnswer>{PromptAnswer::Cancel, PromptAnswer::Ok}
                                  << QStringList{kConfirm, kNoChanges} << false;
        // The trigger stays in place, so the retry fails as well and the box appears a second
        // time.
        QTest::newRow("failure retried, then cancelled")
            << "Target_Weight" << QList<PromptAnswer>{PromptAnswer::Ok, PromptAnswer::Retry, PromptAnswer::Cancel}
            << QStringList{kConfirm, QStringLiteral("Warning"), QStringLiteral("Warning")} << false;
    }

    void deleteUserCommand()
    {
        QFETCH(QString, brokenTable);
        QFETCH(QList<PromptAnswer>, answers);
        QFETCH(QStringList, prompts);
        QFETCH(bool, removed);
        if (!brokenTable.isEmpty()) {
            breakDeletionsFrom(brokenTable);
        }
        g().glngTrainerId = 5;
        g().gstrFirstName = QStringLiteral("Dana");
        g().gstrLastName = QStringLiteral("Lee");
        // The pointer turns null when the window is destroyed, which is how the check after Log
        // Off sees that it has gone.
        QPointer<frmMain> window = frmMain::instance();
        window->RelogonUser();
        // Both digests are taken after RelogonUser, so anything it may write is not mistaken for
        // the command's work.
        const QByteArray everything = digest();
        const QByteArray others = digest(5);

        // A second connection sees only what has been committed.
        const QSqlDatabase observer = Database::open(m_sandbox->databasePath(), QStringLiteral("observer"));
        QStringList asked;
        // The value -1 tells a message that never appeared from one that appeared when 0 rows were
        // left.
        int rowsWhenRemovedWasShown = -1;
        Prompts::setBackend([&](const PromptRequest& request) {
            asked << (request.kind == PromptKind::Warning ? QStringLiteral("Warning") : request.text);
            if (request.text == kRemoved) {
                rowsWhenRemovedWasShown = rowsOf(5, observer);
            }
            // A prompt beyond the listed answers gets Cancel, so an unexpected one ends the
            // command, and the comparison of asked with prompts then reports it.
            return answers.isEmpty() ? PromptAnswer::Cancel : answers.takeFirst();
        });
        window->command(QStringLiteral("mnuDeleteTrainee"))->trigger();
        Testing::refuseUnexpectedPrompts();
        Database::close(QStringLiteral("observer"));

        QCOMPARE(asked, prompts);
        QCOMPARE(g().gintStatusTotal, qint16(0));
        QVERIFY(!QApplication::activeModalWidget());
        if (removed) {
            QCOMPARE(rowsWhenRemovedWasShown, 0);
            QCOMPARE(m_started.size(), 1); // Log Off starts the program again at the login window
            // The window may be destroyed only once the event loop runs again, so this check keeps
            // handling events until it is gone or the time runs out.
            QTRY_VERIFY(window.isNull());
            QCOMPARE(m_quits, 1);
            Database::open(m_sandbox->databasePath());
            QCOMPARE(rowsOf(5), 0);
            QCOMPARE(digest(5), others);
        } else {
            // Declined or failed, the command must leave every row as it was, the window open and
            // the same user signed in.
            QCOMPARE(digest(), everything);
            QVERIFY(window && window->isVisible());
            QVERIFY(m_started.isEmpty());
            QCOMPARE(window->statusText(), QStringLiteral("Ready"));
            QCOMPARE(g().glngTrainerId, 5);
            QCOMPARE(g().gstrTraineeMode, QStringLiteral("Delete"));
            // A hidden status window may still exist, so the check is that none is visible.
            const QWidgetList windows = QApplication::topLevelWidgets();
            QVERIFY(std::none_of(windows.cbegin(), windows.cend(), [](const QWidget* widget) {
                return qobject_cast<const frmStatus*>(widget) != nullptr && widget->isVisible();
            }));
        }
    }
};

QTEST_MAIN(TestRemoveUser)
#include "tst_removeuser.moc"
