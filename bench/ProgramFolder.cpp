/*
 * Builds throwaway databases for the benchmarks and fills them with daily rows. ProgramFolder lays
 * out a temporary program folder with one user who can sign in, and addHousehold adds further
 * users and their days. It works on a named connection that is opened and closed within each call,
 * so the program under test can open its own. The free functions serve benchmarks that need just a
 * database: these open it without a connection name and hand it back still open.
 */
#include "ProgramFolder.h"

#include "UserRowGenerator.h"

#include "core/Components.h"
#include "core/Database.h"
#include "core/IniFile.h"
#include "core/PasswordHash.h"
#include "core/Schema.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"
#include "signin/logic/StartUp.h"
#include "users/logic/Provisioning.h"

#include <QDir>
#include <QSqlQuery>

namespace Korvane::Bench {
namespace {

const QString kConnection = QStringLiteral("bench-fixture");

// A user who can sign in: provisioned, with a login and a personal record.
void addUser(const QSqlDatabase& db, qint32 number, const QString& userName, const QString& passwordHash)
{
    Provisioning::provision(db, number, QStringLiteral("Dana"), QStringLiteral("Smith"), {});
    addLogin(db, number, userName, passwordHash);
    Sql::exec(QStringLiteral("INSERT INTO Customers (Cust_TraineeID, Cust_TrainerNum, Cust_TraineeAge, Cust_Height) "
                             "VALUES (?, ?, 40, 66)"),
              {number, number}, db);
}

} // namespace

const QString ProgramFolder::UserName = QStringLiteral("dana");
const QString ProgramFolder::Password = QStringLiteral("pw");

ProgramFolder::ProgramFolder()
{
    // The folder has to exist before Schema::create, because SQLite creates a missing database
    // file but not its directory.
    QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
    // The tray icon is found through the class registry, as in the program folder.
    IniFile::setValue(Components::registryPath(m_dir.path()), QStringLiteral("Classes"),
                      QStringLiteral("Tray.Glintbay"), QStringLiteral(KORVANE_PROGRAM_DIR "/libGlintbay.so"));
    Schema::create(databasePath());
    {
        // The inner block ends this handle before the connection is closed; Qt expects no
        // QSqlDatabase copy to be in use when a connection is removed.
        const QSqlDatabase db = Database::open(databasePath(), kConnection);
        addUser(db, 1, UserName, PasswordHash::hash(Password));
    }
    Database::close(kConnection);
}

qint64 ProgramFolder::addHousehold(int users, int days)
{
    qint64 rows = 0;
    {
        const QSqlDatabase db = Database::open(databasePath(), kConnection);
        Database::useWriteAheadLog(db);
        // The first user's stored hash serves for everyone, so all of them share one password and
        // it is not hashed again for each user.
        const QString hash = Sql::scalar(QStringLiteral("SELECT Trainer_PassWord FROM TrainerInformation "
                                                        "WHERE Trainer_Num = 1"),
                                         {}, db)
                                 .toString();
        const QDate today = QDate::currentDate();
        for (qint32 user = 1; user <= users; ++user) {
            // User 1 exists since the constructor and only gains rows here; the next ones are
            // named dana2, dana3 and so on.
            if (user > 1) {
                addUser(db, user, UserName + QString::number(user), hash);
            }
            addDailyLogs(db, user, today, days);
            addDailySchedules(db, user, today, days);
        }
        // The total is worked out rather than counted, and it leaves out the rows addUser writes.
        // Widening users first keeps the whole product in 64 bits.
        rows = qint64(users) * days * (logTables().size() + scheduleTables().size());
    }
    Database::close(kConnection);
    return rows;
}

void ProgramFolder::resetStartCounter() const
{
    IniFile::setValue(StartUpSettings::iniPath(path()), QStringLiteral("Support"), QStringLiteral("CompData"),
                      QStringLiteral("0"));
}

QString ProgramFolder::path() const
{
    return m_dir.path();
}

QString ProgramFolder::databasePath() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("Data/Pacewell-Data.mdb"));
}

void addLogin(const QSqlDatabase& db, qint32 user, const QString& userName, const QString& passwordHash)
{
    // With no column list, the values must match the table's five columns in number and order.
    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (?, ?, ?, 'Dana', 'Smith')"),
              {user, userName, passwordHash}, db);
}

// The caller's directory must outlive the returned connection, since the database file lies inside
// it.
QSqlDatabase openFreshDatabase(const QTemporaryDir& dir)
{
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
    Schema::create(path);
    const QSqlDatabase db = Database::open(path);
    Database::useWriteAheadLog(db);
    return db;
}

void insertDaily(const QString& insertSelect, int days, const QDate& first, const QSqlDatabase& db)
{
    // n yields 0 up to days - 1, so 3 days give 0, 1 and 2. Row 0 comes before the check, so even
    // 0 days yields one row. The statement passed in must read from n and hold one placeholder,
    // for the first date, which is bound after days.
    Sql::exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ? - 1) ") +
                  insertSelect,
              {days, SystemFormats::isoDate(first)}, db);
}

QSqlDatabase openDailyWeights(const QTemporaryDir& dir, const QDate& first, int days)
{
    const QSqlDatabase db = openFreshDatabase(dir);
    // The weights climb in half pounds from 150 at x = 0 to 160 at x = 20, then start again at 21.
    // Dividing by 2.0 keeps the halves that integer division would drop.
    insertDaily(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TraineeId, Weight_Date, Weight_Time, Weight_Pounds) "
                               "SELECT 1, date(?, '+' || x || ' days'), '07:30:00', 150 + (x % 21) / 2.0 FROM n"),
                days, first, db);
    // The rows above belong to user 1, so the program's global user number is set to match.
    g().glngTrainerId = 1;
    return db;
}

} // namespace Korvane::Bench
