#include "StartUp.h"

#include "core/DatabasePath.h"
#include "core/IniFile.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace Korvane {
namespace {

const QString kMissing = QStringLiteral("Data Not In File");
const QString kUtility = QStringLiteral("Utility");

// The start counter; a missing, non-numeric or out-of-range value counts as 0.
int startCounter(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
        return 0;
    }
    return value;
}

const QString kSupport = QStringLiteral("Support");
const QString kCounter = QStringLiteral("CompData");

// Reads a path key and forces it to the expected value when it differs (case counts).
QString forced(IniFile::Document& settings, const QString& key, const QString& expected)
{
    const QString stored = modVtrUtility::ReadIniValue(kUtility, key, kMissing, settings);
    if (stored != expected) {
        settings.setValue(kUtility, key, expected);
    }
    return expected;
}

int startCounter(const IniFile::Document& settings)
{
    return startCounter(modVtrUtility::ReadIniValue(kSupport, kCounter, kMissing, settings));
}

// Whether a database path the settings held names another file than the program folder's: not when it
// is missing or empty, differs only in how it is written, or leads to the same file.
bool namesAnotherFile(const QString& stored, const QString& programs)
{
    if (stored.isEmpty() || stored == kMissing || stored == programs) {
        return false;
    }
    return QFileInfo(DatabasePath::followed(stored)).absoluteFilePath() !=
           QFileInfo(DatabasePath::followed(programs)).absoluteFilePath();
}

} // namespace

QString StartUpSettings::iniPath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("JVQUtil.ini"));
}

QString StartUpSettings::databasePath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Data/Pacewell-Data.mdb"));
}

QString StartUpSettings::reportsPath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Reports"));
}

StartUpSettings::Result StartUpSettings::settle(const QString& programFolder,
                                                const std::function<Compaction(const QString&)>& compact)
{
    IniFile::Document settings(iniPath(programFolder));
    const Result result = settle(settings, programFolder, compact);
    settings.save();
    return result;
}

StartUpSettings::Result StartUpSettings::settle(IniFile::Document& settings, const QString& programFolder,
                                                const std::function<Compaction(const QString&)>& compact)
{
    const QString storedDatabase =
        modVtrUtility::ReadIniValue(kUtility, QStringLiteral("DatabaseLoc"), kMissing, settings);
    const int counter = startCounter(settings);
    if (compactionDue(settings)) {
        // The database compacted is the one the program works on, its own folder's, as the path is forced
        // to below: a file the settings name elsewhere (a backup of the user's, another family's) is never
        // written.
        if (compact(databasePath(programFolder)) == Compaction::Done) {
            settings.setValue(kSupport, kCounter, QStringLiteral("0"));
        }
    } else {
        settings.setValue(kSupport, kCounter, QString::number(counter + 1));
    }

    Result result;
    // The settings name the path as the program folder has it; the program works on the file it leads
    // to, which a link there may keep in another folder.
    const QString programs = databasePath(programFolder);
    result.databaseLoc = DatabasePath::followed(forced(settings, QStringLiteral("DatabaseLoc"), programs));
    result.reportsLoc = forced(settings, QStringLiteral("ReportsLoc"), reportsPath(programFolder));
    if (namesAnotherFile(storedDatabase, programs)) {
        result.namedElsewhere = storedDatabase;
    }
    return result;
}

QString StartUpSettings::elsewhereWords(const Result& settled)
{
    return QStringLiteral("The settings file named '%1' as the Korvane database. Korvane works on the database in its "
                          "own folder, '%2', and the settings file now names that one; '%1' has been left where it "
                          "is, under its own name.")
        .arg(QDir::toNativeSeparators(settled.namedElsewhere), QDir::toNativeSeparators(settled.databaseLoc));
}

bool StartUpSettings::compactionDue(const IniFile::Document& settings)
{
    // A count that cannot be written back would call for a compaction at every start.
    return startCounter(settings) > CompactAbove && settings.unwritable().isEmpty();
}

QString StartUpSettings::unwritableWords(const IniFile::Document& settings)
{
    const QString why = settings.unwritable();
    if (why.isEmpty()) {
        return {};
    }
    return QStringLiteral("Korvane cannot write its settings file: %1. Korvane starts with the settings it read, but "
                          "no change of them is kept, and the routine maintenance of the database, which Korvane "
                          "counts in that file, is not done. Make the settings file a plain file that you may write "
                          "to have them kept.")
        .arg(why);
}

} // namespace Korvane
