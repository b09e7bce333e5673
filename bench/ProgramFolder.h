#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

namespace Korvane::Bench {

// A program folder in a temporary place, laid out as the build lays it out: the class registry
// that finds the tray icon, and a database with the starter data in which user 1 is provisioned
// and signs in as UserName with Password.
class ProgramFolder
{
public:
    static const QString UserName;
    static const QString Password;

    ProgramFolder();

    // Turns the household into one of `users` people (the others sign in as UserName with a
    // number after it), each with a daily log and schedule for the `days` days up to today.
    // Returns the number of rows added.
    qint64 addHousehold(int users, int days);

    // Lets the next start count as the first since a compaction, so that none falls due.
    void resetStartCounter() const;

    QString path() const;
    QString databasePath() const;

private:
    QTemporaryDir m_dir;
};

// The user's login row, which every save looks for before it writes for the user.
void addLogin(const QSqlDatabase& db, qint32 user, const QString& userName, const QString& passwordHash);

// A fresh database with the starter data in the folder, opened as the shared connection with its
// write-ahead log, as the program folder's database is.
QSqlDatabase openFreshDatabase(const QTemporaryDir& dir);

// Runs an INSERT … SELECT … FROM n once for `days` days: n(x) counts the days from 0, and the
// statement's one bound value is the first day, so that date(?, '+' || x || ' days') is day x.
void insertDaily(const QString& insertSelect, int days, const QDate& first, const QSqlDatabase& db);

// A fresh database, the shared connection, with a body weight (150 to 160 pounds) at 07:30 on each
// of `days` days from `first`, for user 1, who is signed in.
QSqlDatabase openDailyWeights(const QTemporaryDir& dir, const QDate& first, int days);

} // namespace Korvane::Bench
