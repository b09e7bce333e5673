#include "StartUp.h"

#include "core/IniFile.h"

#include <QDir>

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
    if (counter > CompactAbove) {
        if (compact(storedDatabase) == Compaction::Done) {
            settings.setValue(kSupport, kCounter, QStringLiteral("0"));
        }
    } else {
        settings.setValue(kSupport, kCounter, QString::number(counter + 1));
    }

    Result result;
    result.databaseLoc = forced(settings, QStringLiteral("DatabaseLoc"), databasePath(programFolder));
    result.reportsLoc = forced(settings, QStringLiteral("ReportsLoc"), reportsPath(programFolder));
    return result;
}

bool StartUpSettings::compactionDue(const IniFile::Document& settings)
{
    return startCounter(settings) > CompactAbove;
}

} // namespace Korvane
