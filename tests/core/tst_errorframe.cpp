// The error frame and the error log: Retry and Cancel, the entry's exact bytes, a log that cannot
// be written, and errors passing from a procedure without a frame to its caller.
#include "TestSupport.h"

#include "core/Clock.h"
#include "core/Deliverable.h"
#include "core/ErrorFrame.h"
#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QFile>
#include <QLocale>
#include <QTest>

using namespace Korvane;

namespace {

// Holds the report opener's four arguments in the order it receives them, which the brace
// initialisation in initTestCase() relies on.
struct OpenedReport
{
    QString number, description, module, procedure;
};

} // namespace

// The report opener is set once for the whole run and appends to m_reports, while init() empties
// that list before each test. Checks on the number of reports therefore count those of one test or
// data row only.
class TestErrorFrame : public QObject
{
    Q_OBJECT

private:
    QList<OpenedReport> m_reports;

private slots:
    void initTestCase()
    {
        // The byte-for-byte test expects the date and time in their US forms, 1/5/04 and 9:07:03
        // AM, whatever the machine's own locale is.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Testing::refuseUnexpectedPrompts();
        // The lambda captures this, so the opener must not be called once the test object is gone.
        ErrorLog::setReportOpener([this](const QString& n, const QString& d, const QString& m, const QString& p) {
            m_reports.append({n, d, m, p});
        });
    }

    // Qt Test calls this before each test function and again before each data row.
    void init() { m_reports.clear(); }

    // The step fails each time: attempts 1 and 2 are answered with Retry and the third with
    // Cancel. That makes three boxes but one log entry and one report, as only Cancel writes and
    // reports.
    void retryRunsTheStepAgainAndCancelLogsOnce()
    {
        Testing::Sandbox sandbox(false);
        Prompts::queueAnswers({PromptAnswer::Retry, PromptAnswer::Retry, PromptAnswer::Cancel});
        int attempts = 0;
        bool after = false;
        ErrorFrame frame(QStringLiteral("modInterfaceGlobals"), QStringLiteral("WorkOutId"));
        // Cancel ends the whole body and not just the step, so the line after the step is not
        // reached and run() returns false.
        const bool completed = frame.run([&] {
            frame.step([&] {
                ++attempts;
                throw AppError(3709, QStringLiteral("Connection closed"));
            });
            after = true;
        });
        QCOMPARE(attempts, 3);
        QVERIFY(!completed);
        QVERIFY(frame.cancelled());
        QVERIFY(!after);
        QCOMPARE(Prompts::log().size(), 3);
        // Each entry opens with this heading, so counting it counts the entries.
        QCOMPARE(sandbox.readLog().count(QStringLiteral("Korvane Error Log")), 1);
        QCOMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports.first().number, QStringLiteral("3709"));
        QCOMPARE(m_reports.first().module, QStringLiteral("modInterfaceGlobals"));
        QCOMPARE(m_reports.first().procedure, QStringLiteral("WorkOutId"));
    }

    void warningBoxShowsNumberDescriptionModuleAndProcedure()
    {
        Testing::Sandbox sandbox(false);
        Prompts::queueAnswers({PromptAnswer::Cancel});
        ErrorFrame frame(QStringLiteral("frmLogin"), QStringLiteral("Form_Load"));
        frame.run(
            [&] { frame.step([] { throw AppError(ErrorNumber::ProviderFailure, QStringLiteral("Unspecified")); }); });
        const PromptRequest box = Prompts::log().constFirst();
        QCOMPARE(box.kind, PromptKind::Warning);
        QCOMPARE(box.title, QStringLiteral("Error - Korvane"));
        // The parts are joined by pairs of bare carriage returns, without line feeds, in the order
        // number, description, module, procedure.
        QCOMPARE(box.text, QStringLiteral("Error# -2147467259\r\rUnspecified\r\rfrmLogin\r\rForm_Load"));
    }

    // What is no fault of the program (a disk that refused, a database another window holds, a damaged
    // database, one that numbers no further record) shows its own words alone, and Cancel reports nothing.
    void wordsAloneForWhatIsNoFaultOfTheProgram_data()
    {
        // The column's type has to match the QFETCH in the test and the type of the constants
        // streamed into it, or Qt Test stops the test.
        QTest::addColumn<qint32>("number");
        QTest::newRow("a refused disk") << ErrorNumber::StorageRefused;
        QTest::newRow("a busy database") << ErrorNumber::DatabaseBusy;
        QTest::newRow("a damaged database") << ErrorNumber::DatabaseDamaged;
        QTest::newRow("no number left for a record") << ErrorNumber::NoMoreRecords;
    }

    void wordsAloneForWhatIsNoFaultOfTheProgram()
    {
        QFETCH(qint32, number);
        Testing::Sandbox sandbox(false);
        Prompts::queueAnswers({PromptAnswer::Cancel});
        ErrorFrame frame(QStringLiteral("frmRurHistory"), QStringLiteral("cmdSave_Click"));
        frame.run(
            [&] { frame.step([&] { throw AppError(number, QStringLiteral("What happened, and the way on.")); }); });
        QVERIFY(frame.cancelled());
        // Neither the number nor the frame's module and procedure may appear, so the whole text is
        // compared and not just searched for the words.
        QCOMPARE(Prompts::log().constFirst().text, QStringLiteral("What happened, and the way on."));
        QVERIFY(sandbox.readLog().isEmpty());
        QVERIFY(m_reports.isEmpty());
    }

    // The user line is two blanks, the first name, three blanks and the last name. With both names
    // empty the blanks run together, which gives the five at the end of the first row.
    void entryIsTenLinesByteForByte_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("userLine");
        QTest::newRow("before sign-in") << QString() << QString() << QStringLiteral("User logged on:     ");
        QTest::newRow("signed in") << QStringLiteral("Dana") << QStringLiteral("O'Neil")
                                   << QStringLiteral("User logged on:  Dana   O'Neil");
    }

    void entryIsTenLinesByteForByte()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(QString, userLine);
        Testing::Sandbox sandbox(false);
        g().gstrFirstName = firstName;
        g().gstrLastName = lastName;
        // Fixes the moment the entry is stamped with: 5 January 2004 at 9:07:03 gives "1/5/04" and
        // "9:07:03 AM".
        Clock::setFixed(QDateTime(QDate(2004, 1, 5), QTime(9, 7, 3)));
        // The procedure comes before the module here, the reverse of ErrorFrame's constructor. The
        // third argument ends up in the "Error Source" line and the fourth in "Error Source Form".
        modVtrUtility::WriteErrorLog(ErrorNumber::ProviderFailure, QStringLiteral("Unspecified error"),
                                     QStringLiteral("OpenConnections"), QStringLiteral("modVtrUtility"));
        QFile file(sandbox.path(QStringLiteral("Error.log")));
        // Opened without QIODevice::Text, so that carriage returns reach the comparison untouched.
        // The two empty lines that close an entry belong to its ten.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray expected = "Korvane Error Log\r\n" + userLine.toUtf8() +
                                    "\r\n"
                                    "Error Date: 1/5/04 Error Time: 9:07:03 AM\r\n"
                                    "Error Number: -2147467259\r\n"
                                    "Error Source Program: Korvane\r\n"
                                    "Error Source Form: modVtrUtility\r\n"
                                    "Error Source: OpenConnections\r\n"
                                    "Error Description: Unspecified error\r\n"
                                    "\r\n"
                                    "\r\n";
        QCOMPARE(file.readAll(), expected);
    }

    void laterEntriesAreAppended()
    {
        Testing::Sandbox sandbox(false);
        modVtrUtility::WriteErrorLog(1, QStringLiteral("first"), QStringLiteral("A"), QStringLiteral("M"));
        modVtrUtility::WriteErrorLog(2, QStringLiteral("second\r\nline"), QStringLiteral("B"), QStringLiteral("M"));
        const QString log = sandbox.readLog();
        // The second description is searched for with its line break inside, so the log must keep
        // it as it was given.
        QVERIFY(log.indexOf(QStringLiteral("first")) < log.indexOf(QStringLiteral("second\r\nline")));
        QCOMPARE(log.count(QStringLiteral("\r\n")), 21); // ten lines each, one more inside the description
    }

    void libraryTitleAndNamesAreItsOwn()
    {
        Testing::Sandbox sandbox(false);
        // The kind applies to the whole process. It is set back right after the entry is written
        // and before any check, since a failing check returns early and would leave later tests
        // running as the library.
        Deliverable::setKind(DeliverableKind::ProgramDesign);
        g().gstrLastName = QStringLiteral("Dana Smith");
        modVtrUtility::WriteErrorLog(5, QStringLiteral("x"), QStringLiteral("P"), QStringLiteral("frmErrorForm(DES)"));
        Deliverable::setKind(DeliverableKind::MainProgram);
        const QString log = sandbox.readLog();
        // Only the last name is set, and it holds the full name. The empty first name leaves two
        // and three blanks side by side, hence five before "Dana".
        QVERIFY(log.contains(QStringLiteral("User logged on:     Dana Smith\r\n")));
        QVERIFY(log.contains(QStringLiteral("Error Source Program: ProgramDesign\r\n")));
    }

    void unwritableLogLosesTheEntryButStillOpensTheReport()
    {
        Testing::Sandbox sandbox(false);
        // This folder does not exist and the log must not create it, so the entry has nowhere to
        // go. Cancel must still open the report once, without a second error.
        Deliverable::setFolder(sandbox.path(QStringLiteral("no/such/folder")));
        Prompts::queueAnswers({PromptAnswer::Cancel});
        ErrorFrame frame(QStringLiteral("M"), QStringLiteral("P"));
        frame.run([&] { frame.step([] { throw AppError(1, QStringLiteral("x")); }); });
        QCOMPARE(m_reports.size(), 1);
        QVERIFY(!QFile::exists(sandbox.path(QStringLiteral("no/such/folder/Error.log"))));
    }

    // Calls 1 and 2 throw and are answered with Retry; call 3 returns 7, which step() hands on to
    // result. The box names the caller's frame because the function that failed has none, and an
    // error cured by Retry leaves nothing in the log.
    void errorWithoutAFrameIsReportedByTheCallerAndRetryRepeatsTheCall()
    {
        Testing::Sandbox sandbox(false);
        int calls = 0;
        const auto withoutFrame = [&] {
            ++calls;
            if (calls < 3) {
                throw AppError(53, QStringLiteral("File not found"));
            }
            return 7;
        };
        Prompts::queueAnswers({PromptAnswer::Retry, PromptAnswer::Retry});
        ErrorFrame frame(QStringLiteral("frmCaller"), QStringLiteral("Caller"));
        int result = 0;
        QVERIFY(frame.run([&] { result = frame.step(withoutFrame); }));
        QCOMPARE(result, 7);
        QCOMPARE(calls, 3);
        QVERIFY(Prompts::log().constFirst().text.endsWith(QStringLiteral("frmCaller\r\rCaller")));
        QVERIFY(sandbox.readLog().isEmpty());
    }

    void cancelledFunctionReturnsTheValueItHeld()
    {
        Testing::Sandbox sandbox(false);
        Prompts::queueAnswers({PromptAnswer::Cancel});
        const auto function = [] {
            ErrorFrame frame(QStringLiteral("M"), QStringLiteral("F"));
            QString result;
            // The inner lambda states its return type because a body that only throws would be
            // taken as returning void. Cancel leaves before the assignment, so result keeps its
            // initial null string.
            frame.run([&] { result = frame.step([]() -> QString { throw AppError(1, QStringLiteral("x")); }); });
            return result;
        };
        QCOMPARE(function(), QString());
    }

    // The inner run() deals with the Cancel and returns normally, so to the outer frame its step
    // has succeeded: the body goes on and the outer frame is not cancelled. The report names the
    // inner procedure, where the error was met.
    void nestedFramesHandleTheirOwnCancel()
    {
        Testing::Sandbox sandbox(false);
        Prompts::queueAnswers({PromptAnswer::Cancel});
        bool outerWentOn = false;
        ErrorFrame outer(QStringLiteral("M"), QStringLiteral("Outer"));
        outer.run([&] {
            outer.step([&] {
                ErrorFrame inner(QStringLiteral("M"), QStringLiteral("Inner"));
                inner.run([&] { inner.step([] { throw AppError(1, QStringLiteral("x")); }); });
            });
            outerWentOn = true;
        });
        QVERIFY(outerWentOn);
        QVERIFY(!outer.cancelled());
        QCOMPARE(m_reports.constFirst().procedure, QStringLiteral("Inner"));
    }

    void quietStatementsEndWithoutBoxOrLog()
    {
        Testing::Sandbox sandbox(false);
        // The error must end inside quietly(): one that escaped would fail the test before the
        // checks below.
        ErrorFrame::quietly([] { throw AppError(1, QStringLiteral("x")); });
        QVERIFY(Prompts::log().isEmpty());
        QVERIFY(sandbox.readLog().isEmpty());
    }
};

// A QCoreApplication is enough, as the boxes are answered from the queue and read back from the
// prompt log.
QTEST_GUILESS_MAIN(TestErrorFrame)
#include "tst_errorframe.moc"
