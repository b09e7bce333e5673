#pragma once

// The sign-in tests' fixture: a program folder of the test's own, and the users and files a start
// meets.

#include "TestSupport.h"

#include "core/Database.h"
#include "core/IniFile.h"
#include "core/PasswordHash.h"
#include "core/Prompts.h"
#include "core/Schema.h"

#include <QDir>

namespace Korvane::Testing::SignInTests {

inline void addUser(const QSqlDatabase& db, qint32 number, const QString& login, const QString& password,
                    const QString& first, const QString& last)
{
    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation (Trainer_Num, Trainer_UserId, Trainer_PassWord, "
                             "Trainer_Name, Trainer_LastName) VALUES (?, ?, ?, ?, ?)"),
              {number, login, PasswordHash::hash(password), first, last}, db);
    Sql::exec(QStringLiteral("INSERT INTO Customers (Cust_TraineeID, Cust_TrainerNum, Cust_TraineeAge, "
                             "Cust_TraineeSex, Cust_Height) VALUES (?, ?, 40, 'F', 65)"),
              {number, number}, db);
}

// A program folder with its database in Data/, as start-up expects it.
struct ProgramFolder
{
    Testing::Sandbox sandbox{false};
    ProgramFolder()
    {
        QDir(sandbox.folder()).mkpath(QStringLiteral("Data"));
        Schema::create(path());
    }

    QString path() const { return sandbox.path(QStringLiteral("Data/Pacewell-Data.mdb")); }

    // Adds a user before start-up opens the database.
    void addUser(qint32 number, const QString& login, const QString& password, const QString& first,
                 const QString& last) const
    {
        const QString name = QStringLiteral("fixture");
        {
            const QSqlDatabase db = Database::open(path(), name);
            SignInTests::addUser(db, number, login, password, first, last);
        }
        Database::close(name);
    }
};

inline QList<PromptRequest> asked()
{
    return Prompts::log();
}

// Counts the starts up to the next compaction, and keeps the database where the folder has it;
// returns the settings file.
inline QString dueForCompaction(const ProgramFolder& folder)
{
    const QString ini = QDir(folder.sandbox.folder()).filePath(QStringLiteral("JVQUtil.ini"));
    IniFile::setValue(ini, QStringLiteral("Support"), QStringLiteral("CompData"), QStringLiteral("41"));
    IniFile::setValue(ini, QStringLiteral("Utility"), QStringLiteral("DatabaseLoc"), folder.path());
    return ini;
}

} // namespace Korvane::Testing::SignInTests
