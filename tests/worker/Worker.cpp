// One operation of the program in a process of its own, for the tests that kill it part way or run
// it beside another instance. The database is "Pacewell-Data.mdb" in the folder given.
//
//   korvane_worker newuser FOLDER          the new-user save, with the starter data
//   korvane_worker removeuser FOLDER USER  the removal of a user
//   korvane_worker backup FOLDER           a backup to "Saved.pcw" in the folder
//   korvane_worker restore FOLDER          a restore from "Saved.pcw" in the folder
//   korvane_worker compact FOLDER          the start-up's compaction
//   korvane_worker write FOLDER USER       an instance signed in as the user: it holds the database
//                                          as a running instance does and adds one task after
//                                          another until a file "stop" appears in the folder
//
// It prints "ready" when the operation begins, "done" when it has ended, and for "write" the
// number of tasks committed after each one.
#include "signin/logic/Maintenance.h"
#include "signin/logic/PCCBackup.h"
#include "tasks/logic/Tasks.h"
#include "users/logic/NewUser.h"
#include "users/logic/UserRemoval.h"

#include "core/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QUuid>

#include <cstdio>
#include <functional>
#include <map>

using namespace Korvane;

namespace {

void say(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

QSqlDatabase openDatabase(const QString& path)
{
    const QSqlDatabase db = Database::open(path);
    Database::useWriteAheadLog(db);
    return db;
}

void newUser(const QString& path, const QStringList&)
{
    const QString name = QUuid::createUuid().toString(QUuid::Id128);
    NewUserRecord user;
    user.loginName = name;
    user.passwordHash = QStringLiteral("$argon2id$stand-in");
    user.firstName = QStringLiteral("Crash");
    user.lastName = name;
    user.birthDate = QDate(1990, 5, 1);
    const QSqlDatabase db = openDatabase(path);
    say("ready");
    NewUserStore::create(db, user, QDate::currentDate());
}

void removeUser(const QString& path, const QStringList& arguments)
{
    const QSqlDatabase db = openDatabase(path);
    say("ready");
    UserRemoval::remove(db, arguments.value(0).toInt(), {});
}

void aim(PCCBackup& backup, const QString& path)
{
    backup.setSourceFile(path);
    backup.setBackupFile(QFileInfo(path).dir().filePath(QStringLiteral("Saved.pcw")));
}

void backup(const QString& path, const QStringList&)
{
    PCCBackup backup;
    aim(backup, path);
    say("ready");
    backup.Backup();
}

void restore(const QString& path, const QStringList&)
{
    PCCBackup backup;
    aim(backup, path);
    say("ready");
    if (backup.Restore().refusal != PCCBackup::RestoreRefusal::None) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("The restore was refused."));
    }
}

void compact(const QString& path, const QStringList&)
{
    say("ready");
    if (Maintenance::compact(path) != Maintenance::Outcome::Compacted) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("Another instance has the database."));
    }
}

void write(const QString& path, const QStringList& arguments)
{
    if (!Maintenance::holdForTheRun(path)) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("Another instance holds the database."));
    }
    TaskStore store(openDatabase(path));
    const TaskStore::Author author{arguments.value(0).toInt(), QStringLiteral("Ann"), QStringLiteral("Lee")};
    const QString stop = QFileInfo(path).dir().filePath(QStringLiteral("stop"));
    say("ready");
    for (int added = 1; !QFile::exists(stop); ++added) {
        store.addOn(author, QDate(2026, 3, 1).addDays(added % 365), QTime(7, 0), QStringLiteral("Task %1").arg(added));
        say(QByteArray::number(added));
        QThread::msleep(5);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::map<QString, std::function<void(const QString&, const QStringList&)>> operations{
        {QStringLiteral("newuser"), newUser}, {QStringLiteral("removeuser"), removeUser},
        {QStringLiteral("backup"), backup},   {QStringLiteral("restore"), restore},
        {QStringLiteral("compact"), compact}, {QStringLiteral("write"), write},
    };
    const QStringList arguments = QCoreApplication::arguments();
    const auto operation = operations.find(arguments.value(1));
    if (arguments.size() < 3 || operation == operations.end()) {
        std::fputs("usage: korvane_worker newuser|removeuser|backup|restore|compact|write FOLDER [USER]\n", stderr);
        return 2;
    }
    try {
        operation->second(QDir(arguments.at(2)).filePath(QStringLiteral("Pacewell-Data.mdb")), arguments.mid(3));
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    say("done");
    return 0;
}
