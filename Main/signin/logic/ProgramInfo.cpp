/*
 * Builds the short texts in which the program describes itself and the machine it runs on. The
 * version texts come from numbers fixed at build time, the web address from the settings file and
 * the system facts from QSysInfo. The functions hold no state of their own, so they can be called
 * in any order.
 */
#include "ProgramInfo.h"

#include "core/Connections.h"
#include "core/IniFile.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QSysInfo>

namespace Korvane::ProgramInfo {

QString release()
{
    return QStringLiteral("%1.%2").arg(KORVANE_VERSION_MAJOR).arg(KORVANE_VERSION_MINOR);
}

QString versionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(KORVANE_VERSION_MAJOR)
        .arg(KORVANE_VERSION_MINOR)
        .arg(KORVANE_VERSION_PATCH);
}

QString mainCaption()
{
    // The patch number is left out: a build numbered 2.0.3 gives " Korvane v2.0".
    return QStringLiteral(" Korvane v") + release();
}

QString webSiteAddress()
{
    return IniFile::value(ErrorReportSettings::iniPath(), QStringLiteral("Support"), QStringLiteral("WebSite"))
        .value_or(QString());
}

QString systemInformation()
{
    // Trimming matters when a part is empty: with neither type nor version the text becomes empty,
    // and the loop below leaves the line out.
    const QString kernel = QStringLiteral("%1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion()).trimmed();
    const QList<QPair<QString, QString>> facts{
        {QStringLiteral("Operating system"), QSysInfo::prettyProductName()},
        {QStringLiteral("Kernel"), kernel},
        {QStringLiteral("Architecture"), QSysInfo::currentCpuArchitecture()},
        {QStringLiteral("Computer name"), QSysInfo::machineHostName()},
    };
    QStringList lines;
    for (const auto& [name, value] : facts) {
        if (!value.isEmpty()) {
            lines << QStringLiteral("%1: %2").arg(name, value);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace Korvane::ProgramInfo
