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

// Reads a path key and forces it to the expected value when it differs (case counts).
QString forced(const QString& ini, const QString& key, const QString& expected)
{
    const QString stored = modVtrUtility::ReadIniValue(kUtility, key, kMissing, ini);
    if (stored != expected) {
        modVtrUtility::WriteIniValue(kUtility, key, expected, ini);
    }
    return expected;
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
    const QString ini = iniPath(programFolder);
    const QString storedDatabase = modVtrUtility::ReadIniValue(kUtility, QStringLiteral("DatabaseLoc"), kMissing, ini);

    const QString support = QStringLiteral("Support");
    const QString counterKey = QStringLiteral("CompData");
    const int counter = startCounter(modVtrUtility::ReadIniValue(support, counterKey, kMissing, ini));
    if (counter > CompactAbove) {
        if (compact(storedDatabase) == Compaction::Done) {
            modVtrUtility::WriteIniValue(support, counterKey, QStringLiteral("0"), ini);
        }
    } else {
        modVtrUtility::WriteIniValue(support, counterKey, QString::number(counter + 1), ini);
    }

    Result result;
    result.databaseLoc = forced(ini, QStringLiteral("DatabaseLoc"), databasePath(programFolder));
    result.reportsLoc = forced(ini, QStringLiteral("ReportsLoc"), reportsPath(programFolder));
    return result;
}

} // namespace Korvane
