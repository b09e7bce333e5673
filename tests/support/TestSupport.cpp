#include "TestSupport.h"

#include "core/Clock.h"
#include "core/Components.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/ErrorLog.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
#include "core/Schema.h"
#include "core/SignIn.h"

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

void signIn(qint32 user, const QString& firstName, const QString& lastName)
{
    g().glngTrainerId = user;
    g().gstrFirstName = firstName;
    g().gstrLastName = lastName;
}

QByteArray databaseDigest(const QSqlDatabase& db)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QSqlQuery tables =
        Sql::exec(QStringLiteral(
                      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"),
                  {}, db);
    while (tables.next()) {
        hash.addData(tables.value(0).toString().toUtf8());
        QSqlQuery rows =
            Sql::exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tables.value(0).toString()), {}, db);
        while (rows.next()) {
            for (int i = 0; i < rows.record().count(); ++i) {
                hash.addData(rows.value(i).toString().toUtf8() + '\x1f');
            }
        }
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

void refuseUnexpectedPrompts()
{
    Prompts::setBackend([](const PromptRequest& request) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected prompt: %1").arg(request.text)), __FILE__, __LINE__);
        return PromptAnswer::Cancel;
    });
}

} // namespace Korvane::Testing
