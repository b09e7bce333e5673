#include "desktop/ThemeFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

namespace Korvane::Testing::ThemeFile {
namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir settings;
    return settings;
}

QString settingsPath()
{
    return folder().filePath(QStringLiteral("qt6ct/qt6ct.conf"));
}

// The theme's wait between a change in its folder and reading the file, and the count of its readings.
QTimer* themeWait()
{
    auto* theme = dynamic_cast<QObject*>(QGuiApplicationPrivate::platform_theme);
    return theme != nullptr ? theme->findChild<QTimer*>() : nullptr;
}

int readings = 0;

// Written through QSettings, as the settings program writes: a new file put in the old one's place.
void write(const ThemeSettings& settings)
{
    QSettings file(settingsPath(), QSettings::IniFormat);
    file.clear();
    file.setValue(QStringLiteral("Appearance/style"), settings.style.isEmpty() ? QStringLiteral("Fusion") : settings.style);
    file.setValue(QStringLiteral("Appearance/custom_palette"), !settings.schemeFile.isEmpty());
    file.setValue(QStringLiteral("Appearance/color_scheme_path"), settings.schemeFile);
    if (settings.font != QFont()) {
        file.setValue(QStringLiteral("Fonts/general"), settings.font);
    }
    file.sync();
}

} // namespace

void prepareBeforeApplication()
{
    QDir(folder().path()).mkpath(QStringLiteral("qt6ct"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    write({});
}

bool answerPromptly()
{
    // The theme makes its watcher and its wait once the event loop runs.
    if (!QTest::qWaitFor([] { return themeWait() != nullptr; }, 5000)) {
        return false;
    }
    QTimer* wait = themeWait();
    wait->setInterval(1);
    QObject::connect(wait, &QTimer::timeout, qApp, [] { ++readings; });
    return true;
}

bool apply(const ThemeSettings& settings)
{
    const int before = readings;
    write(settings);
    if (!QTest::qWaitFor([before] { return readings > before; }, 10000)) {
        return false;
    }
    // The program's answers to the change, made once the change has reached every window.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
    }
    return true;
}

QString schemeFile(const QString& name, const QPalette& palette)
{
    const QString path = folder().filePath(QStringLiteral("qt6ct/colors/%1.conf").arg(name));
    QDir(folder().path()).mkpath(QStringLiteral("qt6ct/colors"));
    QSettings file(path, QSettings::IniFormat);
    for (const auto& [group, key] :
         {std::pair{QPalette::Active, "active_colors"}, std::pair{QPalette::Inactive, "inactive_colors"},
          std::pair{QPalette::Disabled, "disabled_colors"}}) {
        QStringList colours;
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            colours << palette.color(group, static_cast<QPalette::ColorRole>(role)).name(QColor::HexArgb);
        }
        file.setValue(QStringLiteral("ColorScheme/") + QLatin1String(key), colours);
    }
    file.sync();
    return path;
}

} // namespace Korvane::Testing::ThemeFile
