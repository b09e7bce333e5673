#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

namespace Korvane::Testing {

// The settings of qt6ct, the desktop's Qt settings program, as its window writes them to its file:
// the colour scheme (a scheme file of its own, or none for the style's palette) and the font (the
// platform's when none is given).
struct ThemeSettings
{
    QString name; // how a message names them: "dark", "DejaVu Sans 14"
    QString schemeFile;
    QFont font;
    QString style = {}; // the style the settings program names: Fusion where none is named
};

// The program under the real qt6ct platform theme, on a settings folder of the run's own: each change
// is the settings file rewritten as the settings program's Apply button rewrites it, which the theme
// sees in its folder and applies to the running program.
namespace ThemeFile {

// Before the application is made: the theme is qt6ct, its settings are the run's own, the desktop's
// first (no scheme, the platform's font).
void prepareBeforeApplication();

// The theme, once the application runs, answers a rewritten file at once instead of seconds later;
// false when the theme is not qt6ct or it watches no file.
[[nodiscard]] bool answerPromptly();

// Rewrites the settings file with the settings and waits until the theme has applied them and the
// program has answered; false when the theme did not take them.
[[nodiscard]] bool apply(const ThemeSettings& settings);

// A scheme file of qt6ct's kind holding the palette's colours, in the run's settings folder.
QString schemeFile(const QString& name, const QPalette& palette);

} // namespace ThemeFile

} // namespace Korvane::Testing
