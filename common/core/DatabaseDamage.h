#pragma once

#include "AppError.h"

#include <QString>

// A damaged database file, wherever its damage is found: told in one set of words that name the file
// and say how to get the records back, and written to no more for the rest of the run.
namespace Korvane::DatabaseDamage {

// Where the damage is found, for the way back the words give: at the start, before any window of the
// program can restore a backup, or in the program, where the backup window does (Utility > Backup /
// Restore).
enum class Found
{
    AtTheStart,
    InTheProgram,
};

// The words of a damaged database file. `detail` follows "is damaged" and says what was found (" or
// incomplete: it is shorter than the database it holds"); empty where SQLite found the damage.
QString words(const QString& path, Found where, const QString& detail = {});
AppError damaged(const QString& path, Found where = Found::InTheProgram, const QString& detail = {});
// A damaged database's error told in the start's words, for the file at the path; any other error as it is.
AppError atTheStart(const AppError& error, const QString& path);

// The files found damaged in this run; nothing more is written to them (Transaction, Sql). A restore
// that replaces the file clears its mark.
void mark(const QString& path);
bool marked(const QString& path);
void clear(const QString& path);
// Whether any file is marked: quick, for every statement.
bool anyMarked();

} // namespace Korvane::DatabaseDamage
