// The files a start meets: another program's database, counters at their end, a database another
// program writes, settings and journals of any kind, and a killed run's leftovers.
#include "TestSignIn.h"

#include "TestSupport.h"

#include "signin/frmLogin.h"

#include "core/Database.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
#include "core/RecordCounters.h"
#include "core/Shutdown.h"
#include "signin/logic/StartUpWork.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

void TestSignIn::anotherProgramsDatabaseIsNotCompactedAndTheUserIsTold()
{
    ProgramFolder folder;
    folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"), QStringLiteral("Smith"));
    QVERIFY(QDir(folder.sandbox.folder()).mkpath(QStringLiteral("Elsewhere")));
    const QString other = folder.sandbox.path(QStringLiteral("Elsewhere/Other.db"));
    Testing::makeDatabase(
        other, {QStringLiteral("CREATE TABLE notes (body TEXT)"), QStringLiteral("PRAGMA user_version = 1")});
    QFile file(other);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const QString ini = QDir(folder.sandbox.folder()).filePath(QStringLiteral("JVQUtil.ini"));
    IniFile::setValue(ini, QStringLiteral("Support"), QStringLiteral("CompData"), QStringLiteral("41"));
    IniFile::setValue(ini, QStringLiteral("Utility"), QStringLiteral("DatabaseLoc"), other);
    Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Ok});
    frmLogin login;
    login.Form_Load();
    QCOMPARE(asked().size(), 2);
    // The maintenance due is the program's own database's.
    QCOMPARE(asked().constFirst().text, QStringLiteral("Routine maintenance has been performed on the Korvane "
                                                       "database."));
    // The settings, which now name the program's own database, say so and why.
    QVERIFY2(asked().at(1).text.startsWith(QStringLiteral("The settings file named '%1' as the Korvane database. "
                                                          "Korvane works on the database in its own folder, '%2'")
                                               .arg(other, folder.path())),
             qPrintable(asked().at(1).text));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    for (const QString& made : {QStringLiteral("Pacewell-Data.mdb"), QStringLiteral("Other.dbSave"),
                                QStringLiteral("Other.db-wal"), QStringLiteral("Other.db-shm")}) {
        QVERIFY2(!QFile::exists(folder.sandbox.path(QStringLiteral("Elsewhere/") + made)), qPrintable(made));
    }
    QVERIFY(Database::connection().isOpen()); // the program's own database opens as usual
}

// A start that is not due for maintenance examines the file once, before it holds it for the run:
// another program's database in the database's place ends the start, untouched and with nothing
// made beside it.
void TestSignIn::anotherProgramsDatabaseEndsTheStartUntouched()
{
    ProgramFolder folder;
    QVERIFY(QFile::remove(folder.path()));
    Testing::makeDatabase(
        folder.path(), {QStringLiteral("CREATE TABLE notes (body TEXT)"), QStringLiteral("PRAGMA user_version = 1")});
    const auto bytes = [&folder] {
        QFile file(folder.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    const QDir data(folder.sandbox.path(QStringLiteral("Data")));
    const QStringList files = data.entryList(QDir::Files | QDir::Hidden);
    Prompts::queueAnswers({PromptAnswer::Cancel});
    frmLogin login;
    QVERIFY_THROWS_EXCEPTION(Shutdown::ProgramEnded, login.Form_Load());
    QCOMPARE(m_quits, 1);
    QCOMPARE(asked().size(), 1);
    QVERIFY2(asked().constFirst().text.contains(QStringLiteral("is not a Korvane database.")),
             qPrintable(asked().constFirst().text));
    QVERIFY(!Database::connection().isOpen());
    QCOMPARE(bytes(), before);
    QCOMPARE(data.entryList(QDir::Files | QDir::Hidden), files);
}

// The start takes up a database whose counters stand where no more records could be numbered: it
// sets them to follow the records and says so before the sign-in, or, where records carry the last
// numbers there are, ends in words that say the file cannot take more records, leaving it untouched.
void TestSignIn::countersAtTheEndAreSetRightOrRefusedAtTheStart_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a counter at its end")
        << "UPDATE sqlite_sequence SET seq = 9223372036854775807 WHERE name = 'Strength_Workouts'" << false;
    QTest::newRow("a record at the last number")
        << "UPDATE Strength_Workouts SET WorkOut_Log = 9223372036854775807 WHERE WorkOut_Log = (SELECT "
           "max(WorkOut_Log) FROM Strength_Workouts)"
        << true;
}

void TestSignIn::countersAtTheEndAreSetRightOrRefusedAtTheStart()
{
    QFETCH(QString, statement);
    QFETCH(bool, refused);
    ProgramFolder folder;
    folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"), QStringLiteral("Smith"));
    Testing::makeDatabase(folder.path(), {statement});
    QFile file(folder.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    Prompts::queueAnswers({refused ? PromptAnswer::Cancel : PromptAnswer::Ok, PromptAnswer::Ok});
    frmLogin login;
    if (refused) {
        QVERIFY_THROWS_EXCEPTION(Shutdown::ProgramEnded, login.Form_Load());
        QCOMPARE(m_quits, 1);
        QVERIFY2(asked().constFirst().text.startsWith(
                     QStringLiteral("The Korvane database '%1' cannot take more records: its records in "
                                    "Strength_Workouts already carry the last numbers there are")
                         .arg(folder.path())),
                 qPrintable(asked().constFirst().text));
        QVERIFY(!Database::connection().isOpen());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        return;
    }
    login.Form_Load();
    QCOMPARE(asked().size(), 1);
    QCOMPARE(asked().constFirst().text, RecordCounters::mendedWords(folder.path(), {"Strength_Workouts"}));
    QCOMPARE(Sql::scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Strength_Workouts'")),
             Sql::scalar(QStringLiteral("SELECT max(WorkOut_Log) FROM Strength_Workouts")));
    QCOMPARE(m_quits, 0);
}

// A start while another program writes to the database says that the database could not be opened
// now, not that a change was not made.
void TestSignIn::startWhileAnotherProgramWritesSaysSo()
{
    ProgramFolder folder;
    const QString other = QStringLiteral("another program");
    QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
    writer.setDatabaseName(folder.path());
    QVERIFY(writer.open());
    const auto close = qScopeGuard([&] {
        writer.close();
        writer = {};
        QSqlDatabase::removeDatabase(other);
    });
    QVERIFY(QSqlQuery(QStringLiteral("BEGIN EXCLUSIVE"), writer).isActive());
    Prompts::queueAnswers({PromptAnswer::Cancel});
    frmLogin login;
    login.Form_Load();
    QCOMPARE(asked().size(), 1);
    QVERIFY2(asked().constFirst().text.startsWith(
                 QStringLiteral("The database could not be opened now, because another program is writing to it.")),
             qPrintable(asked().constFirst().text));
    QCOMPARE(m_quits, 0);
}

// A settings file or a journal of working copies that is a pipe or an endless file is not read: the
// start says so, goes on as without the file, and leaves it as it is.
void TestSignIn::settingsAndJournalOfAnyKindStartWithWords_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("pipe"); // else a link to an endless device
    QTest::addColumn<QString>("told");
    const QString settings = QStringLiteral("Korvane could not read its settings file: ");
    const QString journal = QStringLiteral("Korvane could not read its list of the working files");
    QTest::newRow("settings file a pipe") << "JVQUtil.ini" << true << settings;
    QTest::newRow("settings file endless") << "JVQUtil.ini" << false << settings;
    QTest::newRow("journal a pipe") << "WorkingCopies.journal" << true << journal;
    QTest::newRow("journal endless") << "WorkingCopies.journal" << false << journal;
}

void TestSignIn::settingsAndJournalOfAnyKindStartWithWords()
{
    QFETCH(QString, file);
    QFETCH(bool, pipe);
    QFETCH(QString, told);
    ProgramFolder folder;
    folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"), QStringLiteral("Smith"));
    const QString path = folder.sandbox.path(file);
    QFile::remove(path);
    if (pipe) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }
    Prompts::queueAnswers({PromptAnswer::Ok});
    {
        frmLogin login(nullptr, std::make_unique<StartUpWork>(folder.sandbox.folder()));
        login.Form_Load();
        QVERIFY(login.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
    }
    QCOMPARE(asked().size(), 1);
    QVERIFY2(asked().constFirst().text.startsWith(told) && asked().constFirst().text.contains(path),
             qPrintable(asked().constFirst().text));
    QCOMPARE(m_quits, 0);
    QVERIFY(Database::connection().isOpen());
    const QFileInfo left(path);
    QCOMPARE(left.isSymLink(), !pipe);
    QCOMPARE(left.isFile(), false);
}

// A settings file that is a link is named at each start, once, with what does not happen because
// of it, and the counter it cannot keep does not make each start compact.
void TestSignIn::linkedSettingsAreNamedAndDoNotCompactEveryStart()
{
    ProgramFolder folder;
    folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"), QStringLiteral("Smith"));
    const QString ini = dueForCompaction(folder);
    QTemporaryDir elsewhere;
    const QString real = QDir(elsewhere.path()).filePath(QStringLiteral("JVQUtil.ini"));
    QVERIFY(QFile::rename(ini, real));
    QVERIFY(QFile::link(real, ini));
    for (int start = 0; start < 3; ++start) {
        Prompts::clearLog();
        Prompts::queueAnswers({PromptAnswer::Ok});
        {
            frmLogin login(nullptr, std::make_unique<StartUpWork>(folder.sandbox.folder()));
            login.Form_Load();
            QVERIFY(login.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
        }
        QCOMPARE(asked().size(), 1);
        QVERIFY2(
            asked().constFirst().text.startsWith(
                QStringLiteral("Korvane cannot write its settings file: '%1' is a link to another file.").arg(ini)) &&
                asked().constFirst().text.contains(QStringLiteral("routine maintenance of the database")),
            qPrintable(asked().constFirst().text));
        QVERIFY(Database::connection().isOpen());
    }
    QCOMPARE(IniFile::value(real, QStringLiteral("Support"), QStringLiteral("CompData")),
             std::optional<QString>(QStringLiteral("41")));
    QVERIFY(QFileInfo(ini).isSymLink());
    QCOMPARE(m_quits, 0);
}

void TestSignIn::leftoversOfAKilledRunAreRemovedAtStart()
{
    ProgramFolder folder;
    folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"), QStringLiteral("Smith"));
    const QStringList leftovers{folder.path() + QStringLiteral(".a1B2c3.part")};
    // Only the working name every copy has is ours: the name an older compaction gave its copy is not.
    const QStringList notOurs{folder.path() + QStringLiteral(".part"), folder.path() + QStringLiteral("Save")};
    for (const QString& path : leftovers + notOurs) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    frmLogin login;
    login.Form_Load();
    QVERIFY(asked().isEmpty());
    for (const QString& path : leftovers) {
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    }
    for (const QString& path : notOurs) {
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
}
