#pragma once

#include "IniFile.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace Korvane {

// Where the error-report database lives and how to log in to it: the section "ErrorReport" of the
// settings file beside the deliverable. The password is only ever put into the connection string.
struct ErrorReportSettings
{
    QString driver;
    QString port;
    QString database;
    QString user;
    QString password;
    QString options;
    QString defaultServer;

    static ErrorReportSettings load(const QString& iniPath);
    static ErrorReportSettings load(const IniFile::Document& settings);
    static QString iniPath(); // "JVQUtil.ini" in the deliverable's folder
};

namespace ErrorReportServer {
// The address of the error-report server: the scrambled "IPData" machine setting, or the default of
// the settings file (the one beside the deliverable, or the one given, read already).
QString resolveAddress();
QString resolveAddress(const IniFile::Document& settings);
} // namespace ErrorReportServer

} // namespace Korvane

namespace Korvane::modVtrUtility {

// "Excersise": the path of the local database file; "ErrorConn": the ODBC connection string of the
// error-report database, each value from the settings quoted so that none can add attributes; any
// other word (case counts): the empty text.
QString BuildConnectString(const QString& purpose);

// How OpenConnections treats the database file: examines it first (Schema::checkFile), or takes it
// as examined by this start, which has held the file against other instances' maintenance since.
enum class FileCheck
{
    Examine,
    AlreadyExamined,
};

// Opens the shared connection to the local database, checks its version and brings its schema up
// to date. A file that is not a Korvane database this program knows, a damaged one and one whose
// tables can number no further record are refused before anything is written to it.
// A provider failure, a damaged or full database that the user cancels ends the program; other
// failures leave it closed.
void OpenConnections(FileCheck check = FileCheck::Examine);
// The same with `open` in place of the opening (which openDatabase does): for a start-up that may
// have opened the file already. Retry runs `open` again.
void OpenConnections(const std::function<void()>& open);
// The opening itself, without the error frame: throws AppError, leaving the connection closed; damage
// found is told in the start's words. Counters of the tables that stood where no further record could
// be numbered, and can be set right without changing a record, are set right: returns the words that
// say so (RecordCounters::mendedWords), and those of numbers running short (runningShortWords), empty
// when there were none.
QString openDatabase(const QString& path, FileCheck check);

// Opens a new connection to the error-report database. Returns false, after telling the user,
// when the server cannot be reached or the login fails; the program always goes on.
bool OpenErrConnections();

// The error-report connection of this deliverable (gcnnErrorConn).
QSqlDatabase errorConnection();

} // namespace Korvane::modVtrUtility
