#include "Connections.h"

#include "AppError.h"
#include "Database.h"
#include "DatabaseDamage.h"
#include "Deliverable.h"
#include "ErrorFrame.h"
#include "IniFile.h"
#include "Prompts.h"
#include "RecordCounters.h"
#include "Registry.h"
#include "Schema.h"
#include "Scrambler.h"
#include "Shutdown.h"
#include "SignIn.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlError>

namespace Korvane {
namespace {

const QString kSection = QStringLiteral("ErrorReport");

const QString kComponentsMissing =
    QStringLiteral("A connection to the server cannot be made. Based on the error recorded there is most likely a "
                   "problem with your data access components. Please call Korvane for assistance or upgrade your "
                   "MDAC to version 2.8. Thank you.");
const QString kServerUnreachable =
    QStringLiteral("A connection to the server cannot be made. The server may be down or a firewall may be blocking "
                   "your connection. Try agian later or call Korvane for assistance. Thank you.");

QString errorConnectionName()
{
    return Database::connectionName() + QStringLiteral("-errors");
}

// An ODBC value in braces, its closing braces doubled: whatever it holds stays one value.
QString braced(const QString& value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

// An ODBC value from the settings: braced when it holds a character that could end it or begin
// another attribute, or blanks that a driver could strip.
QString odbcValue(const QString& value)
{
    static const QRegularExpression special(QStringLiteral("[\\[\\]{}(),;?*=!@\\s]"));
    return value.contains(special) ? braced(value) : value;
}

// The setting "Options": further attributes for the driver, "name=value" pairs separated by
// semicolons. A name must be a plain word, and not one of the builder's own or one with which the
// driver manager finds or saves a connection; such pairs are left out. Each value is quoted.
QString extraAttributes(const QString& options)
{
    static const QRegularExpression plainWord(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    static const QStringList reserved{QStringLiteral("DRIVER"),   QStringLiteral("DSN"),    QStringLiteral("FILEDSN"),
                                      QStringLiteral("SAVEFILE"), QStringLiteral("SERVER"), QStringLiteral("PORT"),
                                      QStringLiteral("DATABASE"), QStringLiteral("UID"),    QStringLiteral("PWD")};
    QStringList pairs;
    for (const QString& pair : options.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString name = pair.left(equals).trimmed();
        if (equals < 0 || !plainWord.match(name).hasMatch() || reserved.contains(name, Qt::CaseInsensitive)) {
            continue;
        }
        pairs << name + QLatin1Char('=') + odbcValue(pair.mid(equals + 1).trimmed());
    }
    return pairs.join(QLatin1Char(';'));
}

} // namespace

ErrorReportSettings ErrorReportSettings::load(const QString& iniPath)
{
    return load(IniFile::Document(iniPath));
}

ErrorReportSettings ErrorReportSettings::load(const IniFile::Document& settings)
{
    const auto read = [&](const QString& key, const QString& fallback) {
        return settings.value(kSection, key).value_or(fallback);
    };
    ErrorReportSettings s;
    s.driver = read(QStringLiteral("Driver"), QStringLiteral("FreeTDS"));
    s.port = read(QStringLiteral("Port"), QStringLiteral("1433"));
    s.database = read(QStringLiteral("Database"), QStringLiteral("jvqinf"));
    s.user = read(QStringLiteral("UserId"), QStringLiteral("JVQUser"));
    s.password = read(QStringLiteral("Password"), QString());
    s.options = read(QStringLiteral("Options"), QStringLiteral("Encryption=require"));
    s.defaultServer = read(QStringLiteral("DefaultServer"), QStringLiteral("localhost"));
    return s;
}

QString ErrorReportSettings::iniPath()
{
    return QDir(Deliverable::folder()).filePath(QStringLiteral("JVQUtil.ini"));
}

QString ErrorReportServer::resolveAddress()
{
    return resolveAddress(IniFile::Document(ErrorReportSettings::iniPath()));
}

QString ErrorReportServer::resolveAddress(const IniFile::Document& settings)
{
    const QString stored =
        basRegistry::ReadRegistryValue(basRegistry::HKEY_LOCAL_MACHINE,
                                       QStringLiteral("Software\\Quenmor\\Radoz\\MainApp"), QStringLiteral("IPData"))
            .toString();
    if (stored.isEmpty()) {
        return ErrorReportSettings::load(settings).defaultServer;
    }
    return Scrambler::rotate(stored);
}

} // namespace Korvane

namespace Korvane::modVtrUtility {

QString BuildConnectString(const QString& purpose)
{
    if (purpose == QLatin1String("Excersise")) {
        return g().gstrDatabaseLoc;
    }
    if (purpose != QLatin1String("ErrorConn")) {
        return {};
    }
    const ErrorReportSettings s = ErrorReportSettings::load(ErrorReportSettings::iniPath());
    return QStringLiteral("DRIVER=%1;SERVER=%2;PORT=%3;DATABASE=%4;UID=%5;PWD=%6;")
               .arg(braced(s.driver), odbcValue(g().gstrServerAddress), odbcValue(s.port), odbcValue(s.database),
                    odbcValue(s.user), odbcValue(s.password)) +
           extraAttributes(s.options);
}

QString openDatabase(const QString& path, FileCheck check)
{
    // Nothing here reads the whole file, so that opening takes as long for a household with years of
    // history as for a new one: the file's integrity is checked when it is compacted, restored or
    // backed up. A file is known to be ours before anything is written to it.
    if (check == FileCheck::Examine) {
        Schema::checkFile(path);
    }
    try {
        const QSqlDatabase db = Database::open(path);
        // A file whose tables can number no further record is refused before anything is written to it;
        // counters that can be set right without changing a record are, once the file is ready.
        const RecordCounters::Examined counters = RecordCounters::examine(db);
        if (!counters.full.isEmpty()) {
            throw RecordCounters::refusedAtTheStart(path, counters.full);
        }
        Database::useWriteAheadLog(db);
        Schema::prepare(db);
        QStringList told;
        if (!counters.mendable.isEmpty()) {
            RecordCounters::mend(db, counters.mendable);
            told << RecordCounters::mendedWords(path, counters.mendable);
        }
        // Told at each start while it holds, long before any save could be refused.
        if (!counters.runningShort.isEmpty()) {
            told << RecordCounters::runningShortWords(path, counters.runningShort);
        }
        return told.join(QStringLiteral("\n\n"));
    } catch (const AppError& error) {
        Database::close();
        if (error.number() == ErrorNumber::DatabaseBusy) {
            // Nothing was being changed: what the start was doing is said instead.
            throw AppError(ErrorNumber::DatabaseBusy,
                           QStringLiteral("The database could not be opened now, because another program is writing "
                                          "to it. Wait a moment, then try again."));
        }
        throw DatabaseDamage::atTheStart(error, path);
    }
    return {};
}

void OpenConnections(FileCheck check)
{
    OpenConnections([check] { openDatabase(BuildConnectString(QStringLiteral("Excersise")), check); });
}

void OpenConnections(const std::function<void()>& open)
{
    ErrorFrame frame(QStringLiteral("modVtrUtility"), QStringLiteral("OpenConnections"));
    qint32 failure = 0;
    frame.run([&] {
        frame.step([&] {
            try {
                open();
            } catch (const AppError& error) {
                Database::close();
                failure = error.number();
                throw;
            }
        });
    });
    // The program cannot go on without its database.
    if (frame.cancelled() && (failure == ErrorNumber::ProviderFailure || failure == ErrorNumber::DatabaseDamaged ||
                              failure == ErrorNumber::NoMoreRecords)) {
        Prompts::ask(PromptKind::Message, Deliverable::title(),
                     QStringLiteral("Due to the nature of this error the application must be terminated. Please call "
                                    "support or e-mail support"));
        Shutdown::endProgram();
    }
}

bool OpenErrConnections()
{
    const QString name = errorConnectionName();
    ErrorFrame frame(Deliverable::pick(QStringLiteral("modVtrUtility"), QStringLiteral("modVtrUtility(DES)"),
                                       QStringLiteral("modVtrUtility(ENT)")),
                     QStringLiteral("OpenErrConnections"));
    bool opened = false;
    frame.run([&] {
        Database::close(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        QString stop;
        if (!db.isValid()) {
            stop = kComponentsMissing;
        } else {
            db.setDatabaseName(BuildConnectString(QStringLiteral("ErrorConn")));
            db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=15;SQL_ATTR_CONNECTION_TIMEOUT=15"));
            if (db.open()) {
                opened = true;
                return;
            }
            const AppError error = Database::toAppError(db.lastError());
            stop = error.number() == ErrorNumber::ComponentsMissing ? kComponentsMissing : kServerUnreachable;
        }
        Prompts::ask(PromptKind::Stop, QStringLiteral("Korvane"), stop);
    });
    if (!opened) {
        Database::close(name);
    }
    return opened;
}

QSqlDatabase errorConnection()
{
    return QSqlDatabase::database(errorConnectionName(), false);
}

} // namespace Korvane::modVtrUtility
