#pragma once

#include "core/IniFile.h"

#include <QString>

#include <functional>

namespace Korvane {

// The settings start-up settles in "JVQUtil.ini": the database path and the reports folder are
// forced into the program's folder, and the start counter decides when the database is compacted.
class StartUpSettings
{
public:
    // Starts counted before a compaction is due again.
    static constexpr int CompactAbove = 40;

    enum class Compaction
    {
        Done,    // compacted, or tried and failed: the count starts again
        Skipped, // the database is in use by another instance: try again at the next start
    };

    struct Result
    {
        QString databaseLoc;
        QString reportsLoc;
        // The other file the settings named as the database before its path was forced to the program
        // folder's; empty when they named that one (or none).
        QString namedElsewhere;
    };

    // Reads and rewrites the settings file in the program folder. `compact` is called with the path of
    // the program folder's database, the one the program works on, when the counter is due: never with a
    // file the settings name elsewhere, which is left as it is.
    static Result settle(const QString& programFolder, const std::function<Compaction(const QString&)>& compact);
    // The same over the settings file read already, changed in memory: the caller writes it.
    static Result settle(IniFile::Document& settings, const QString& programFolder,
                         const std::function<Compaction(const QString&)>& compact);
    // Whether the start counter of the settings calls for a compaction at this start: never while
    // the settings file cannot be written, which would leave the count where it is.
    static bool compactionDue(const IniFile::Document& settings);
    // Why the settings file cannot be written and what does not happen because of it, in words for
    // the user; empty when it can be written.
    static QString unwritableWords(const IniFile::Document& settings);
    // What the start tells when the settings named another file as the database (Result::namedElsewhere):
    // which file the program works on, that the settings now name it, and that the other was left.
    static QString elsewhereWords(const Result& settled);

    static QString iniPath(const QString& programFolder);
    static QString databasePath(const QString& programFolder);
    static QString reportsPath(const QString& programFolder);
};

} // namespace Korvane
