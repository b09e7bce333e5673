#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace Korvane::UserColumns {

// Every column that holds a user number, with its table: the tables a user owns rows in. A user
// number is free only while none of these columns holds it.
const QList<QPair<QString, QString>>& all();

} // namespace Korvane::UserColumns
