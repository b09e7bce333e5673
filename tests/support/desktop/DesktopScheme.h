#pragma once

#include <QFont>
#include <QPalette>

#include <memory>

namespace Korvane::Testing {

// The desktop's colour scheme (or its font), changed as a desktop changes it: through the platform theme, whose
// palette the application follows, and then the theme-change notice to every window, as a settings
// program's change (a rewritten theme file) reaches a running program. The application's own palette
// is left to follow the theme while this lives; the desktop's theme and palette come back after it.
class DesktopScheme
{
public:
    DesktopScheme();
    ~DesktopScheme();
    DesktopScheme(const DesktopScheme&) = delete;
    DesktopScheme& operator=(const DesktopScheme&) = delete;

    // The theme's palette becomes the scheme's, and the program and its open windows are told.
    void change(const QPalette& scheme);
    // The theme's font becomes this one (the desktop's text size or face changed), and the program and
    // its open windows are told.
    void changeFont(const QFont& font);

private:
    class Theme;
    std::unique_ptr<Theme> m_theme;
    QPalette m_applicationPalette;
};

} // namespace Korvane::Testing
