#pragma once

#include "users/logic/UserRecord.h"

#include <QDate>
#include <QSqlDatabase>

namespace Korvane {

// Storing an edited personal record: the `Customers` row, the birthday dates and the names of the
// login row, all in one transaction.
namespace EditUserStore {

struct Outcome
{
    bool recordFound = false;  // false: the user has no personal record, and nothing was stored
    bool loginFound = false;   // the login row took the new names
    bool birthdaysSet = false; // false: the user had more than one birthday row; one was removed
};

// Stores the record of the record's user number. The signed-in user's number owns the record
// (`Cust_TrainerNum`) and names the birthday row and the login row. The personal record keeps
// the names trimmed, the login row as typed. The birthday row is replaced by one computed from
// the birth date and today; when the user had two or more such rows, only the first goes and no
// row is added. Throws AppError when a write fails; nothing is then stored.
Outcome save(const QSqlDatabase& db, const UserRecord& record, qint32 signedInUser, const QDate& today);

} // namespace EditUserStore

} // namespace Korvane
