#include "TestSupport.h"

#include "core/AppError.h"
#include "core/Clock.h"
#include "core/Components.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/ErrorLog.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
#include "core/Schema.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"
#include "users/logic/Provisioning.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace Korvane::Testing {

Sandbox::Sandbox(bool openDatabase) : m_dir(std::make_unique<QTemporaryDir>())
{
    Deliverable::setFolder(m_dir->path());
    // The program's tray icon is found as in a program folder, through the class registry.
    IniFile::setValue(Components::registryPath(m_dir->path()), QStringLiteral("Classes"),
                      QStringLiteral("Tray.Glintbay"), QStringLiteral(KORVANE_PROGRAM_DIR "/libGlintbay.so"));
    g() = SignInValues();
    g().gstrDatabaseLoc = databasePath();
    Schema::create(databasePath());
    Prompts::clearLog();
    if (openDatabase) {
        Database::open(databasePath());
    }
}

Sandbox::~Sandbox()
{
    Database::close();
    Deliverable::setFolder(QString());
    Clock::reset();
    Prompts::clearLog();
    g() = SignInValues();
}

QString Sandbox::folder() const
{
    return m_dir->path();
}

QString Sandbox::path(const QString& name) const
{
    return QDir(m_dir->path()).filePath(name);
}

QString Sandbox::databasePath() const
{
    return path(QStringLiteral("Pacewell-Data.mdb"));
}

QSqlDatabase Sandbox::db() const
{
    return Database::connection();
}

QString Sandbox::readLog() const
{
    QFile file(path(QStringLiteral("Error.log")));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

void addUser(qint32 user, const QString& login, const QString& firstName, const QString& lastName)
{
    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (?, ?, 'x', ?, ?)"),
              {user, login, firstName, lastName});
    Provisioning::provision(Database::connection(), user, firstName, lastName, {});
}

void addLogin(qint32 user)
{
    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (?, ?, 'x', 'Ann', 'Lee')"),
              {user, QStringLiteral("user %1").arg(user)});
}

void signIn(qint32 user, const QString& firstName, const QString& lastName)
{
    g().glngTrainerId = user;
    g().gstrFirstName = firstName;
    g().gstrLastName = lastName;
}

void addDana()
{
    addUser(5, QStringLiteral("dana"), QStringLiteral("Dana"), QStringLiteral("Lee"));
}

void signInDana()
{
    addDana();
    signIn(5, QStringLiteral("Dana"), QStringLiteral("Lee"));
}

QByteArray databaseDigest(const QSqlDatabase& db)
{
    // SQLite writes each table out as one text (every value quoted, so that types count too), which
    // is far quicker than reading the values one by one.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QSqlQuery tables =
        Sql::exec(QStringLiteral(
                      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"),
                  {}, db);
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QStringList values;
        QSqlQuery columns =
            Sql::exec(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table}, db);
        while (columns.next()) {
            values << QStringLiteral("quote(\"%1\")").arg(columns.value(0).toString());
        }
        hash.addData(table.toUtf8());
        hash.addData(Sql::scalar(QStringLiteral("SELECT group_concat(%1, char(10)) FROM (SELECT * FROM \"%2\" ORDER BY "
                                                "rowid)")
                                     .arg(values.join(QStringLiteral(" || char(31) || ")), table),
                                 {}, db)
                         .toString()
                         .toUtf8());
    }
    return hash.result();
}

QByteArray contentDigest(const QString& path)
{
    const QString name = QStringLiteral("digest");
    QByteArray digest;
    {
        digest = databaseDigest(Database::open(path, name));
    }
    Database::close(name);
    return digest;
}

QStringList firstCells(const QList<QStringList>& rows)
{
    QStringList cells;
    for (const QStringList& row : rows) {
        cells << row.value(0);
    }
    return cells;
}

QStringList firstRow(const QString& sql, const QVariantList& values)
{
    QSqlQuery query = Sql::exec(sql, values);
    QStringList row;
    if (query.next()) {
        for (int i = 0; i < query.record().count(); ++i) {
            row << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
        }
    }
    return row;
}

QList<QPair<QString, QString>> fixtureUserColumns()
{
    QFile file(QStringLiteral(KORVANE_TEST_FIXTURES "/user_columns.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qFatal("no user_columns.txt");
    }
    QList<QPair<QString, QString>> columns;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.size() == 2) {
            columns.append({QString::fromLatin1(fields.at(0)), QString::fromLatin1(fields.at(1))});
        }
    }
    return columns;
}

bool runFixtureScript(const QString& name, const QSqlDatabase& db)
{
    QFile file(QStringLiteral(KORVANE_TEST_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    Sql::execScript(QString::fromUtf8(file.readAll()), db);
    return true;
}

void makeDatabase(const QString& path, const QStringList& statements)
{
    const QString name = QStringLiteral("fixture");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString& statement : statements) {
            Sql::exec(statement, {}, db);
        }
    }
    Database::close(name);
}

qint32 appErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const AppError& error) {
        return error.number();
    }
    return 0;
}

Refusals refusalsOf(bool userStored, const QList<std::function<void()>>& saves)
{
    Sandbox sandbox;
    if (userStored) {
        addDana();
    }
    const QByteArray before = databaseDigest();
    Refusals refusals;
    for (const std::function<void()>& save : saves) {
        refusals.errors << appErrorOf(save);
    }
    refusals.unchanged = databaseDigest() == before;
    return refusals;
}

void refuseUnexpectedPrompts()
{
    Prompts::setBackend([](const PromptRequest& request) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected prompt: %1").arg(request.text)), __FILE__, __LINE__);
        return PromptAnswer::Cancel;
    });
}

void refusePromptsAndShutdowns()
{
    refuseUnexpectedPrompts();
    Shutdown::setHandler([] {});
}

} // namespace Korvane::Testing
