/*
 * Gives tests a throwaway program folder with its own database, and the helpers that fill it,
 * digest it and check what a save stored. Sandbox points process-wide state at a temporary
 * directory and resets it when destroyed, so two sandboxes must not overlap. For typed numbers the
 * helpers form a chain: hostileNumbers() supplies the texts, storedFor() predicts what a column
 * makes of each, addHostileNumberRows() turns both into test rows, and verifyStoredNumber() holds
 * the table against the prediction.
 */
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
#include "logic/GridTables.h"
#include "users/logic/Provisioning.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

namespace Korvane::Testing {

Sandbox::Sandbox(bool openDatabase) : m_dir(std::make_unique<QTemporaryDir>())
{
    Deliverable::setFolder(m_dir->path());
    // The program's tray icon is found as in a program folder, through the class registry.
    IniFile::setValue(Components::registryPath(m_dir->path()), QStringLiteral("Classes"),
                      QStringLiteral("Tray.Glintbay"), QStringLiteral(KORVANE_PROGRAM_DIR "/libGlintbay.so"));
    // Clearing the sign-in values must come before the next line, or it would wipe the database
    // path just set.
    g() = SignInValues();
    g().gstrDatabaseLoc = databasePath();
    // The schema is created even when openDatabase is false, so a test that opens the database
    // itself finds its tables.
    Schema::create(databasePath());
    Prompts::clearLog();
    if (openDatabase) {
        Database::open(databasePath());
    }
}

Sandbox::~Sandbox()
{
    // This body runs before m_dir is destroyed, so the database is closed while its file still
    // exists; QTemporaryDir then removes the folder.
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
    // A log that cannot be opened reads as empty text, the same as a log without entries.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Closes the default connection before copying and does not open it again. QFile::copy never
// overwrites, so a second call in the same sandbox returns false.
bool Sandbox::keepDatabase() const
{
    Database::close();
    return QFile::copy(databasePath(), path(QStringLiteral("kept.db")));
}

bool Sandbox::restoreKeptDatabase() const
{
    // The current file has to go first because QFile::copy refuses an existing target. The caller
    // closes the connection beforehand: one left open would go on using the removed file.
    QFile::remove(databasePath());
    return QFile::copy(path(QStringLiteral("kept.db")), databasePath());
}

void addUser(qint32 user, const QString& login, const QString& firstName, const QString& lastName)
{
    // No column list is given, so TrainerInformation must have exactly five columns in this order.
    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (?, ?, 'x', ?, ?)"),
              {user, login, firstName, lastName});
    Provisioning::provision(Database::connection(), user, firstName, lastName, {});
}

// Stores the login row alone, without the provisioning that addUser() does; user 7 gets the login
// "user 7".
void addLogin(qint32 user)
{
    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (?, ?, 'x', 'Ann', 'Lee')"),
              {user, QStringLiteral("user %1").arg(user)});
}

// Sets only the global sign-in values and looks nothing up, so the user need not be stored.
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
    // Sorting by name keeps the digest independent of the order in which the tables were created;
    // SQLite's own tables are left out.
    Sql::Query tables =
        Sql::exec(QStringLiteral(
                      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"),
                  {}, db);
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QStringList values;
        Sql::Query columns =
            Sql::exec(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table}, db);
        while (columns.next()) {
            values << QStringLiteral("quote(\"%1\")").arg(columns.value(0).toString());
        }
        hash.addData(table.toUtf8());
        // Values are joined by char(31) and rows by char(10), in rowid order, so every table needs
        // a rowid. An empty table gives a null here and adds nothing beyond its name. Column names
        // are not hashed, so a renamed column alone leaves the digest the same.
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
        // value(0) gives an empty string for an empty row, so the result keeps one entry for each
        // row.
        cells << row.value(0);
    }
    return cells;
}

QStringList firstRow(const QString& sql, const QVariantList& values)
{
    Sql::Query query = Sql::exec(sql, values);
    QStringList row;
    if (query.next()) {
        for (int i = 0; i < query.record().count(); ++i) {
            // Nulls are spelled out to tell them from empty text. When the query finds no row the
            // list stays empty.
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
        // Only lines with exactly two tab-separated fields count. Trimming comes first, so a name
        // followed by a tab and nothing else is left with one field and is skipped, as blank lines
        // are.
        const QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.size() == 2) {
            columns.append({QString::fromLatin1(fields.at(0)), QString::fromLatin1(fields.at(1))});
        }
    }
    return columns;
}

// False means only that the script could not be opened; it says nothing about the statements in
// it.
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
        // The inner block ends this handle before the connection is closed below, since Qt wants
        // no handle in use when a connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // A failed QVERIFY returns from this function only; the calling test runs on unless it
        // checks for the failure.
        QVERIFY(db.open());
        for (const QString& statement : statements) {
            Sql::exec(statement, {}, db);
        }
    }
    Database::close(name);
}

// Zero stands for "no AppError thrown". Exceptions of other types pass through to the caller.
qint32 appErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const AppError& error) {
        return error.number();
    }
    return 0;
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    struct rlimit limit = {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, and its old value is kept for the destructor. The hard limit
    // stays, because an unprivileged process could not raise it again. The limit applies to each
    // file the process writes, including test output sent to a file.
    m_soft = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    // A write past the limit then fails as on a full disk, instead of ending the process.
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    struct rlimit limit = {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(m_soft);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The signal's old handling returns only after the limit is back, so no write in between can
    // meet the low limit with the signal active.
    std::signal(SIGXFSZ, m_signal);
}

// Runs the saves one after another on the same fresh database. The error at each index belongs to
// the save at that index, 0 where it threw no AppError. The sandbox clears the sign-in, so a save
// that needs a user has to sign one in itself.
Refusals refusalsOf(bool userStored, const QList<std::function<void()>>& saves)
{
    Sandbox sandbox;
    if (userStored) {
        addDana();
    }
    // Taken after addDana(), so her own rows do not count as a change. The comparison covers all
    // the saves together and does not tell which one wrote.
    const QByteArray before = databaseDigest();
    Refusals refusals;
    for (const std::function<void()>& save : saves) {
        refusals.errors << appErrorOf(save);
    }
    refusals.unchanged = databaseDigest() == before;
    return refusals;
}

void answerMessagesCancelWarnings()
{
    Prompts::setBackend([](const PromptRequest& request) {
        return request.kind == PromptKind::Warning ? PromptAnswer::Cancel : PromptAnswer::Ok;
    });
    // Clearing the log leaves only prompts raised after this call for the test to look at.
    Prompts::clearLog();
}

void refuseUnexpectedPrompts()
{
    Prompts::setBackend([](const PromptRequest& request) {
        // qFail records the failure but does not stop the running code, so the prompt still needs
        // an answer.
        QTest::qFail(qPrintable(QStringLiteral("unexpected prompt: %1").arg(request.text)), __FILE__, __LINE__);
        return PromptAnswer::Cancel;
    });
}

void refusePromptsAndShutdowns()
{
    refuseUnexpectedPrompts();
    // Unlike a prompt, a shutdown reaching this handler records no failure; the handler simply
    // does nothing.
    Shutdown::setHandler([] {});
}

// Each entry holds a name, the text, the number it means (nullopt for none) and whether it is
// blank. Blank is kept apart from "no number" because a column may have a value of its own for it.
// "1e309" means none, being past the largest double (about 1.8e308), while "1e20" is a number that
// each column's range must judge.
QList<TypedText> hostileNumbers()
{
    // The default locale at the time of the call writes the separator entry: 12.5 becomes "12,5"
    // under a German locale.
    const QLocale locale;
    return {
        {"garbage after", QStringLiteral("12abc"), std::nullopt},
        {"NaN", QStringLiteral("NaN"), std::nullopt},
        {"nan", QStringLiteral("nan"), std::nullopt},
        {"inf", QStringLiteral("inf"), std::nullopt},
        {"-inf", QStringLiteral("-inf"), std::nullopt},
        {"beyond a double", QStringLiteral("1e309"), std::nullopt},
        {"below 32 bits", QStringLiteral("-2147483649"), -2147483649.0},
        {"1e20", QStringLiteral("1e20"), 1e20},
        {"empty", QString(), std::nullopt, true},
        {"blank", QStringLiteral(" "), std::nullopt, true},
        {"negative zero", QStringLiteral("-0"), 0.0},
        {"exponent", QStringLiteral("1e5"), 1e5},
        {"hexadecimal", QStringLiteral("0x10"), std::nullopt},
        {"Arabic-Indic digits", QStringLiteral("\u0661\u0662"), std::nullopt},
        {"400 digits", QString(400, QLatin1Char('9')), std::nullopt},
        {"blank after", QStringLiteral("12 "), 12.0},
        {"locale separator", locale.toString(12.5), 12.5},
        {"point form", QStringLiteral("12.5"), 12.5},
    };
}

// Predicts the outcome in three forms: an invalid QVariant for a refusal, a null QString for a
// stored null, otherwise the value.
QVariant storedFor(const NumberColumn& column, const TypedText& typed)
{
    if (typed.blank) {
        return column.blank ? QVariant(*column.blank) : QVariant();
    }
    // Both bounds are inclusive. For a whole column from 0 to 100, "12 " means 12 and passes,
    // "12.5" fails because its truncation is 12, and "1e5" is above the maximum.
    if (!typed.means || *typed.means < column.minimum || *typed.means > column.maximum ||
        (column.whole && std::trunc(*typed.means) != *typed.means)) {
        return {};
    }
    if (column.zeroAsNull && *typed.means == 0) {
        // A QVariant holding a null QString is still valid, which keeps it distinct from a
        // refusal; verifyStoredNumber() recognises it by its type.
        return QString();
    }
    return *typed.means;
}

// Crosses each box with each text, so two boxes give 36 rows. The "box" column is an index into
// this list, so the test must look its boxes up in the same order.
void addHostileNumberRows(const QList<QPair<const char*, NumberColumn>>& boxes)
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("stored"); // invalid: refused
    for (int b = 0; b < boxes.size(); ++b) {
        for (const TypedText& typed : hostileNumbers()) {
            QTest::addRow("%s: %s", boxes.at(b).first, typed.name)
                << b << typed.text << storedFor(boxes.at(b).second, typed);
        }
    }
}

// Reads the whole table, so it must hold nothing but what the save under test wrote: no row after
// a refusal, exactly one after an accepted value.
void verifyStoredNumber(const QString& table, const QString& column, const NumberColumn& limits, const QVariant& stored,
                        const QString& message)
{
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT %1, typeof(%1) FROM %2").arg(column, table));
    QList<QVariant> values;
    while (rows.next()) {
        values << rows.value(0);
        // A number column holds a number or a null, never the text typed.
        QVERIFY2(rows.value(1).toString() != QLatin1String("text"), qPrintable(rows.value(0).toString()));
    }
    if (!stored.isValid()) {
        QVERIFY2(!message.isEmpty(), "a refusal says why");
        QVERIFY2(values.isEmpty(), qPrintable(values.value(0).toString()));
        return;
    }
    QCOMPARE(values.size(), 1);
    const QVariant value = values.constFirst();
    if (stored.typeId() == QMetaType::QString) {
        QVERIFY(value.isNull());
        return;
    }
    const double number = value.toDouble();
    QVERIFY(std::isfinite(number));
    QVERIFY(number >= limits.minimum && number <= limits.maximum);
    // QCOMPARE compares doubles with a small relative tolerance, so a tiny rounding difference
    // passes.
    QCOMPARE(number, stored.toDouble());
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The minute sets both the start time and the number the callback returns: 75 gives 07:15 and
// 1075. Times wrap at midnight, so minutes 0 to 1439 give distinct keys, and repeating a minute
// repeats the key. User 5 is the one addDana() stores.
SaveOutcome logDanasWorkout(const QSqlDatabase& db, int minute, int exercises)
{
    const WorkoutStore store(db, *GridKind::of(WorkoutKind::Weights));
    WorkoutToSave workout;
    workout.key = {5,
                   {QStringLiteral("Mine"), QStringLiteral("Strength"), QStringLiteral("Legs")},
                   QDate(2026, 3, 2),
                   QTime(6, 0).addSecs(60 * minute)};
    workout.firstName = QStringLiteral("Dana");
    workout.lastName = QStringLiteral("Lee");
    for (int exercise = 0; exercise < exercises; ++exercise) {
        workout.rows.append({QStringLiteral("Exercise %1").arg(exercise),
                             QStringLiteral("3"),
                             QStringLiteral("5"),
                             QStringLiteral("100"),
                             QStringLiteral("2-0-2"),
                             QStringLiteral("60"),
                             {}});
    }
    return store.save(workout, [minute] { return 1000 + minute; });
}

} // namespace Korvane::Testing
