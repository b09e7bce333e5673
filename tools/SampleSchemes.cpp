#include "SampleSchemes.h"

#include <QGuiApplication>

namespace Korvane::SampleSchemes {
namespace {

// A scheme by its colours: the surface, boxes, buttons, selection and tips, and the text on each.
struct Colours
{
    QColor window, windowText, base, text, alternateBase, button, buttonText, highlight, highlightedText, toolTipBase,
        toolTipText, disabledText;
};

QPalette paletteOf(const Colours& colours)
{
    QPalette palette(colours.button, colours.window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, colours.window);
        palette.setColor(group, QPalette::Base, colours.base);
        palette.setColor(group, QPalette::AlternateBase, colours.alternateBase);
        palette.setColor(group, QPalette::Button, colours.button);
        palette.setColor(group, QPalette::Highlight, colours.highlight);
        palette.setColor(group, QPalette::HighlightedText, colours.highlightedText);
        palette.setColor(group, QPalette::ToolTipBase, colours.toolTipBase);
        palette.setColor(group, QPalette::ToolTipText, colours.toolTipText);
        palette.setColor(group, QPalette::WindowText, disabled ? colours.disabledText : colours.windowText);
        palette.setColor(group, QPalette::Text, disabled ? colours.disabledText : colours.text);
        palette.setColor(group, QPalette::ButtonText, disabled ? colours.disabledText : colours.buttonText);
        palette.setColor(group, QPalette::BrightText, colours.text);
        palette.setColor(group, QPalette::PlaceholderText, colours.disabledText);
    }
    return palette;
}

} // namespace

QList<Scheme> all()
{
    // A dark grey desktop with light text and a blue selection.
    const Colours dark{QColor(0x30, 0x2f, 0x2e),
                       Qt::white,
                       QColor(0x3d, 0x3d, 0x3d),
                       Qt::white,
                       QColor(0x5c, 0x5b, 0x5a),
                       QColor(0x42, 0x42, 0x45),
                       Qt::white,
                       QColor(0x12, 0x60, 0x8a),
                       QColor(0xf9, 0xf9, 0xf9),
                       QColor(0x3f, 0x3f, 0x36),
                       Qt::white,
                       QColor(0x80, 0x80, 0x80)};
    // Black window, boxes and buttons, white text and a yellow selection.
    const Colours highContrast{
        Qt::black,  Qt::white, Qt::black, Qt::white,  QColor(0x20, 0x20, 0x20), Qt::black, Qt::white,
        Qt::yellow, Qt::black, Qt::black, Qt::yellow, QColor(0x9a, 0x9a, 0x9a)};
    // White window, boxes and buttons, black text and a deep blue selection.
    const Colours whiteHighContrast{Qt::white,
                                    Qt::black,
                                    Qt::white,
                                    Qt::black,
                                    QColor(0xe8, 0xe8, 0xe8),
                                    Qt::white,
                                    Qt::black,
                                    QColor(0x1c, 0x00, 0xb0),
                                    Qt::white,
                                    Qt::white,
                                    Qt::black,
                                    QColor(0x60, 0x60, 0x60)};
    // A mid grey surface and boxes nearly as grey as the classic windows, black text.
    const Colours midGrey{QColor(0xbc, 0xbc, 0xbc),
                          Qt::black,
                          QColor(0xb4, 0xb4, 0xb4),
                          Qt::black,
                          QColor(0xa8, 0xa8, 0xa8),
                          QColor(0xb0, 0xb0, 0xb0),
                          Qt::black,
                          QColor(0x40, 0x40, 0x80),
                          Qt::white,
                          QColor(0xd0, 0xd0, 0xd0),
                          Qt::black,
                          QColor(0x50, 0x50, 0x50)};
    // Navy blue window, boxes and buttons, white text and a gold selection.
    const Colours navy{QColor(0x00, 0x00, 0x40),
                       Qt::white,
                       QColor(0x00, 0x00, 0x80),
                       Qt::white,
                       QColor(0x10, 0x10, 0x70),
                       QColor(0x1a, 0x1a, 0x6e),
                       Qt::white,
                       QColor(0xff, 0xd7, 0x00),
                       Qt::black,
                       QColor(0x00, 0x00, 0x60),
                       Qt::white,
                       QColor(0x90, 0x90, 0xc0)};
    return {{QStringLiteral("light"), QGuiApplication::palette()},
            {QStringLiteral("dark"), paletteOf(dark)},
            {QStringLiteral("high-contrast"), paletteOf(highContrast)},
            {QStringLiteral("white-high-contrast"), paletteOf(whiteHighContrast)},
            {QStringLiteral("mid-grey"), paletteOf(midGrey)},
            {QStringLiteral("navy"), paletteOf(navy)}};
}

QPalette named(const QString& name)
{
    for (const Scheme& scheme : all()) {
        if (scheme.name == name) {
            return scheme.palette;
        }
    }
    return QGuiApplication::palette();
}

} // namespace Korvane::SampleSchemes
