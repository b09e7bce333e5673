// The error-report window: what it shows, the row Send stores on the error-report server (a real
// ODBC round trip through the SQLite ODBC driver), and a Send that cannot reach the server, or the
// internet, telling the user so while the program goes on.
#include "TestSupport.h"

#include "base/WindowPause.h"
#include "dialogs/frmErrorForm.h"

#include "core/Clock.h"
#include "core/Connections.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/ErrorReport.h"
#include "core/Helpers.h"
#include "core/Prompts.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Korvane;

namespace {

const QString kPassword = QStringLiteral("Velvet Thunderbolt");
const QString kNumber = QStringLiteral("-2147467259");
const QString kDescription = QStringLiteral("Unspecified error");
const QString kModule = QStringLiteral("modVtrUtility");
const QString kProcedure = QStringLiteral("OpenConnections");

const QString kDesignText = QStringLiteral("Korvane has encountered an error and would like to send a report");
const QString kServerDownText =
    QStringLiteral("Sorry Korvane could not reach the reporting server. The server may be down!");
const QString kOfflineText =
    QStringLiteral("Sorry Korvane could not reach the internet. Please check your internet connection!");
const QString kCouldNotContact = QStringLiteral(
    "Korvane could not contact the error reporting server. Please try again later or call Korvane for assistance.");

const QStringList kColumns = {
    QStringLiteral("Jvq_Date"),       QStringLiteral("Jvq_Time"),
    QStringLiteral("Jvq_Os"),         QStringLiteral("Jvq_ProdId"),
    QStringLiteral("Jvq_Company"),    QStringLiteral("Jvq_RegOwner"),
    QStringLiteral("Jvq_LoggedOn"),   QStringLiteral("Jvq_UserId"),
    QStringLiteral("Jvq_Err_Number"), QStringLiteral("Jvq_Err_Description"),
    QStringLiteral("Jvq_Err_Form"),   QStringLiteral("Jvq_Err_Proc"),
};

// The error-report server's database: an SQLite file holding the report table.
class ReportServer
{
public:
    explicit ReportServer(const QString& path, bool withTable = true) : m_path(path)
    {
        run([&](QSqlDatabase& db) {
            if (withTable) {
                QSqlQuery(db).exec(
                    QStringLiteral("CREATE TABLE Jvq_Error (%1 TEXT)").arg(kColumns.join(QStringLiteral(" TEXT, "))));
            } else {
                QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Unrelated (x TEXT)"));
            }
        });
    }

    QString path() const { return m_path; }

    QList<QStringList> rows() const
    {
        QList<QStringList> result;
        run([&](QSqlDatabase& db) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT %1 FROM Jvq_Error").arg(kColumns.join(QStringLiteral(", "))));
            while (query.next()) {
                QStringList row;
                for (int column = 0; column < kColumns.size(); ++column) {
                    row << query.value(column).toString();
                }
                result << row;
            }
        });
        return result;
    }

private:
    void run(const std::function<void(QSqlDatabase&)>& work) const
    {
        const QString name = QStringLiteral("report-server");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            work(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QString m_path;
};

// Points the settings file beside the deliverable at the server.
void writeSettings(const QString& driver, const QString& database)
{
    QFile ini(ErrorReportSettings::iniPath());
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(QStringLiteral("[ErrorReport]\nDriver=%1\nDatabase=%2\nUserId=JVQUser\nPassword=%3\n")
                  .arg(driver, database, kPassword)
                  .toUtf8());
}

// The window as it read when it closed.
class LastLook : public QObject
{
public:
    QMap<QString, QString> labels;
    bool closed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            closed = true;
            for (const QLabel* label : watched->findChildren<QLabel*>()) {
                labels.insert(label->objectName(), label->text());
            }
        }
        return false;
    }
};

QPushButton* button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

QStringList visibleTexts(const LastLook& look)
{
    QStringList texts = look.labels.values();
    for (const PromptRequest& prompt : Prompts::log()) {
        texts << prompt.title << prompt.text;
    }
    return texts;
}

} // namespace

class TestErrorReport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    bool m_ended = false;

    // Opens the window as the error log does and, once it is up, runs the action on it; returns
    // when the window has closed.
    void report(LastLook& look, const std::function<void(frmErrorForm*)>& action)
    {
        QTimer watchdog; // a window that never closes must not hang the run
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [] { Testing::closeLeftoverWindows(); });
        watchdog.start(10000);
        QTimer::singleShot(0, this, [&] {
            auto* window = qobject_cast<frmErrorForm*>(QApplication::activeModalWidget());
            if (window == nullptr) {
                Testing::closeLeftoverWindows();
                return;
            }
            window->installEventFilter(&look);
            action(window);
        });
        frmErrorForm::GetErrors(kNumber, kDescription, kModule, kProcedure);
        QVERIFY2(watchdog.isActive(), "the report window did not close by itself");
        QVERIFY2(look.closed, "the report window was not shown modally");
        QTRY_VERIFY(!frmErrorForm::instance());
    }

    static void send(frmErrorForm* window) { button(window, "cmdError_0")->click(); }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Testing::refuseUnexpectedPrompts();
        WindowPause::setScale(0);
        Shutdown::setHandler([this] { m_ended = true; });
    }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>(false);
        m_ended = false;
        g().gstrServerAddress = QStringLiteral("reports.korvane.test");
        modInterfaceGlobals::setInternetCheck([] { return true; });
        ErrorReport::setMachineFactsSource([] {
            ErrorReport::MachineFacts facts;
            facts.registeredOwner = QStringLiteral(" dana ");
            facts.registeredOrganization = QStringLiteral("Korvane Test Lab  ");
            facts.productName = QStringLiteral("  Debian GNU/Linux 12");
            facts.productId = QStringLiteral("0042-7781");
            return facts;
        });
    }

    void cleanup()
    {
        Testing::closeLeftoverWindows();
        const QString errorConnection = modVtrUtility::errorConnection().connectionName();
        if (!errorConnection.isEmpty()) {
            Database::close(errorConnection);
        }
        Deliverable::setKind(DeliverableKind::MainProgram);
        ErrorReport::setMachineFactsSource({});
        modInterfaceGlobals::setInternetCheck({});
        m_sandbox.reset();
        QTRY_VERIFY(!frmErrorForm::instance());
        QVERIFY2(!m_ended, "the program was ended");
    }

    void sendStoresOneRowOfWhatTheWindowShows_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<int>("userId");
        QTest::addColumn<QString>("loggedOn");
        QTest::newRow("before sign-in") << QString() << QString() << 0 << QStringLiteral("   ");
        QTest::newRow("signed in") << QStringLiteral("Dana") << QStringLiteral("O'Neil") << 12
                                   << QStringLiteral("Dana   O'Neil");
    }

    void sendStoresOneRowOfWhatTheWindowShows()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(int, userId);
        QFETCH(QString, loggedOn);
        const ReportServer server(m_sandbox->path(QStringLiteral("reports.db")));
        writeSettings(QStringLiteral("SQLite3"), server.path());
        g().gstrFirstName = firstName;
        g().gstrLastName = lastName;
        g().glngTrainerId = userId;
        Clock::setFixed(QDateTime(QDate(2004, 1, 5), QTime(9, 7, 3)));

        LastLook look;
        QString shownWhenFilled;
        report(look, [&](frmErrorForm* window) {
            shownWhenFilled = window->findChild<QLabel*>(QStringLiteral("lblErrors_0"))->text();
            // The row takes the moment of sending; the window keeps the moment it was filled.
            Clock::setFixed(QDateTime(QDate(2004, 2, 6), QTime(14, 30, 0)));
            send(window);
        });

        QCOMPARE(shownWhenFilled, QStringLiteral("1/5/04  9:07:03 AM"));
        QCOMPARE(look.labels.value(QStringLiteral("lblErrors_1")), kNumber);
        QCOMPARE(look.labels.value(QStringLiteral("lblErrors_2")), kProcedure);
        QCOMPARE(look.labels.value(QStringLiteral("lblErrors_3")), kModule);
        QCOMPARE(look.labels.value(QStringLiteral("lblErrors_4")), kDescription);
        QCOMPARE(look.labels.value(QStringLiteral("lblConnecting")), QStringLiteral("Error Sent Successfully!"));
        QCOMPARE(look.labels.value(QStringLiteral("lblMain")), kDesignText);

        const QList<QStringList> rows = server.rows();
        QCOMPARE(rows.size(), 1);
        const QStringList expected = {
            QStringLiteral("2/6/04"),
            QStringLiteral("2:30:00 PM"),
            QStringLiteral("Debian GNU/Linux 12"),
            QStringLiteral("0042-7781"),
            QStringLiteral("Korvane Test Lab"),
            QStringLiteral("dana"),
            loggedOn,
            QString::number(userId),
            look.labels.value(QStringLiteral("lblErrors_1")),
            look.labels.value(QStringLiteral("lblErrors_4")),
            look.labels.value(QStringLiteral("lblErrors_3")),
            look.labels.value(QStringLiteral("lblErrors_2")),
        };
        QCOMPARE(rows.constFirst(), expected);
        QVERIFY(Prompts::log().isEmpty());
        QVERIFY(!visibleTexts(look).join(QLatin1Char('\n')).contains(kPassword));
    }

    // A server that cannot be reached, or that refuses the row, is reported and the program goes on.
    void unsentReportLeavesTheProgramRunning_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QList<int>>("prompts");
        QTest::addColumn<QString>("firstPromptHas");
        QTest::addColumn<bool>("logged");
        const QList<int> stopThenMessage = {int(PromptKind::Stop), int(PromptKind::Message)};
        QTest::newRow("driver not installed")
            << QStringLiteral("No Such Driver") << QStringLiteral("reports.db") << stopThenMessage
            << QStringLiteral("problem with your data access components") << false;
        QTest::newRow("server out of reach")
            << QStringLiteral("SQLite3") << QStringLiteral("offline/reports.db") << stopThenMessage
            << QStringLiteral("The server may be down or a firewall may be blocking your connection") << false;
        QTest::newRow("row refused") << QStringLiteral("SQLite3") << QStringLiteral("without-table.db")
                                     << QList<int>{int(PromptKind::Warning)}
                                     << QStringLiteral("frmErrorForm\r\rActivate") << true;
    }

    void unsentReportLeavesTheProgramRunning()
    {
        QFETCH(QString, driver);
        QFETCH(QString, database);
        QFETCH(QList<int>, prompts);
        QFETCH(QString, firstPromptHas);
        QFETCH(bool, logged);
        const ReportServer reachable(m_sandbox->path(QStringLiteral("reports.db")));
        const ReportServer withoutTable(m_sandbox->path(QStringLiteral("without-table.db")), false);
        writeSettings(driver, m_sandbox->path(database));
        for (int kind : prompts) {
            Prompts::queueAnswers({PromptKind(kind) == PromptKind::Warning ? PromptAnswer::Cancel : PromptAnswer::Ok});
        }

        LastLook look;
        report(look, &TestErrorReport::send);

        QCOMPARE(look.labels.value(QStringLiteral("lblConnecting")), QStringLiteral("Error Not Sent!"));
        QCOMPARE(look.labels.value(QStringLiteral("lblMain")), kServerDownText);
        const QList<PromptRequest> asked = Prompts::log();
        QList<int> kinds;
        for (const PromptRequest& prompt : asked) {
            kinds << int(prompt.kind);
        }
        QCOMPARE(kinds, prompts);
        QVERIFY2(asked.constFirst().text.contains(firstPromptHas), qPrintable(asked.constFirst().text));
        if (asked.constFirst().kind == PromptKind::Stop) {
            QCOMPARE(asked.constFirst().title, QStringLiteral("Korvane"));
            QCOMPARE(asked.constLast().title, QStringLiteral("Korvane"));
            QCOMPARE(asked.constLast().text, kCouldNotContact);
        }
        QCOMPARE(!m_sandbox->readLog().isEmpty(), logged);
        QVERIFY(reachable.rows().isEmpty());
        QVERIFY(!m_ended);

        const QString seen = visibleTexts(look).join(QLatin1Char('\n')) + m_sandbox->readLog();
        QVERIFY(!seen.contains(kPassword));
    }

    void offlineSendAttemptsNoConnection()
    {
        const ReportServer server(m_sandbox->path(QStringLiteral("reports.db")));
        writeSettings(QStringLiteral("SQLite3"), server.path());
        modInterfaceGlobals::setInternetCheck([] { return false; });

        LastLook look;
        report(look, &TestErrorReport::send);

        QCOMPARE(look.labels.value(QStringLiteral("lblConnecting")), QStringLiteral("Please Check Connection!"));
        QCOMPARE(look.labels.value(QStringLiteral("lblMain")), kOfflineText);
        QVERIFY(!modVtrUtility::errorConnection().isValid());
        QVERIFY(server.rows().isEmpty());
        QVERIFY(Prompts::log().isEmpty());
    }

    void leavingWithoutSendSendsNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Dont Send") << false;
        QTest::newRow("close box") << true;
    }

    void leavingWithoutSendSendsNothing()
    {
        QFETCH(bool, closeBox);
        const ReportServer server(m_sandbox->path(QStringLiteral("reports.db")));
        writeSettings(QStringLiteral("SQLite3"), server.path());

        LastLook look;
        report(look, [&](frmErrorForm* window) {
            if (closeBox) {
                window->close();
            } else {
                button(window, "cmdError_1")->click();
            }
        });

        QCOMPARE(look.labels.value(QStringLiteral("lblMain")), kDesignText);
        QVERIFY(!modVtrUtility::errorConnection().isValid());
        QVERIFY(server.rows().isEmpty());
    }

    void unknownPlatformSendsTheMachineColumnsEmpty()
    {
        const ReportServer server(m_sandbox->path(QStringLiteral("reports.db")));
        writeSettings(QStringLiteral("SQLite3"), server.path());
        ErrorReport::setMachineFactsSource([] {
            ErrorReport::MachineFacts facts;
            facts.knownPlatform = false;
            facts.registeredOwner = QStringLiteral("dana");
            facts.productName = QStringLiteral("Unknown");
            return facts;
        });
        Prompts::queueAnswers({PromptAnswer::Ok});

        LastLook look;
        report(look, &TestErrorReport::send);

        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().constFirst().kind, PromptKind::Information);
        QCOMPARE(Prompts::log().constFirst().title, QStringLiteral("Korvane"));
        QCOMPARE(Prompts::log().constFirst().text, QStringLiteral("GetVersion says this isn't 9x or NT!"));
        QCOMPARE(look.labels.value(QStringLiteral("lblConnecting")), QStringLiteral("Error Sent Successfully!"));
        const QList<QStringList> rows = server.rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.constFirst().mid(2, 4), QStringList(4, QString()));
        QCOMPARE(rows.constFirst().at(8), kNumber);
    }

    void programDesignWindowDoesNotBlockItsCaller()
    {
        const ReportServer server(m_sandbox->path(QStringLiteral("reports.db")));
        writeSettings(QStringLiteral("SQLite3"), server.path());
        Deliverable::setKind(DeliverableKind::ProgramDesign);

        frmErrorForm::GetErrors(kNumber, kDescription, kModule, kProcedure);

        const QPointer<frmErrorForm> window = frmErrorForm::instance();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        send(window);
        QTRY_VERIFY(!window);
        QCOMPARE(server.rows().size(), 1);
    }
};

QTEST_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
