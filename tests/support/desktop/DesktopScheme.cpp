#include "desktop/DesktopScheme.h"

#include <QApplication>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>
#include <qpa/qwindowsysteminterface.h>

#include <optional>

namespace Korvane::Testing {

// The desktop's theme in all but its colours, which are the scheme's, and the font once one is given.
class DesktopScheme::Theme final : public QPlatformTheme
{
public:
    explicit Theme(QPlatformTheme* desktop) : m_desktop(desktop)
    {
        if (m_desktop != nullptr && m_desktop->palette() != nullptr) {
            m_scheme = *m_desktop->palette();
        }
    }

    QPlatformTheme* desktop() const { return m_desktop; }
    void setScheme(const QPalette& scheme) { m_scheme = scheme; }

    // Null for the other types means the theme has no special colours for them.
    const QPalette* palette(Palette type) const override { return type == SystemPalette ? &m_scheme : nullptr; }
    void setFont(const QFont& font) { m_font = font; }
    const QFont* font(Font type) const override
    {
        if (type == SystemFont && m_font) {
            return &*m_font;
        }
        return m_desktop != nullptr ? m_desktop->font(type) : nullptr;
    }
    QVariant themeHint(ThemeHint hint) const override
    {
        return m_desktop != nullptr ? m_desktop->themeHint(hint) : QPlatformTheme::themeHint(hint);
    }
    QIconEngine* createIconEngine(const QString& iconName) const override
    {
        return m_desktop != nullptr ? m_desktop->createIconEngine(iconName)
                                    : QPlatformTheme::createIconEngine(iconName);
    }
    QPixmap standardPixmap(StandardPixmap pixmap, const QSizeF& size) const override
    {
        return m_desktop != nullptr ? m_desktop->standardPixmap(pixmap, size)
                                    : QPlatformTheme::standardPixmap(pixmap, size);
    }

private:
    QPlatformTheme* m_desktop;
    QPalette m_scheme;
    std::optional<QFont> m_font;
};

DesktopScheme::DesktopScheme()
    : m_theme(std::make_unique<Theme>(QGuiApplicationPrivate::platform_theme)),
      m_applicationPalette(QApplication::palette())
{
    // The application's palette was copied in the initializer list, before this swap, so the
    // destructor can give it back.
    QGuiApplicationPrivate::platform_theme = m_theme.get();
    // The program sets no palette of its own: it follows the theme's.
    QApplication::setPalette(QPalette());
}

DesktopScheme::~DesktopScheme()
{
    // The pointer goes back before Qt reads the theme again, and before m_theme is destroyed, so
    // Qt is not left with a deleted theme.
    QGuiApplicationPrivate::platform_theme = m_theme->desktop();
    QWindowSystemInterface::handleThemeChange<QWindowSystemInterface::SynchronousDelivery>();
    QApplication::setPalette(m_applicationPalette);
}

void DesktopScheme::changeFont(const QFont& font)
{
    m_theme->setFont(font);
    // Passes the stored palette back in, so the colours stay and only the font differs.
    change(*m_theme->palette(QPlatformTheme::SystemPalette));
}

void DesktopScheme::change(const QPalette& scheme)
{
    m_theme->setScheme(scheme);
    // Synchronous delivery has Qt take in the new theme before the windows hear of it.
    QWindowSystemInterface::handleThemeChange<QWindowSystemInterface::SynchronousDelivery>();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        QEvent notice(QEvent::ThemeChange);
        QCoreApplication::sendEvent(window, &notice);
    }
    QCoreApplication::processEvents();
}

} // namespace Korvane::Testing
