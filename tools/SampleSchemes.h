#pragma once

#include <QList>
#include <QPalette>
#include <QString>

// Colour schemes a desktop may set, to look at and check the windows under: the desktop's own light one,
// a dark one and a high-contrast one.
namespace Korvane::SampleSchemes {

struct Scheme
{
    QString name; // "light", "dark", "high-contrast"
    QPalette palette;
};

// The three, the light one being the palette the application has when asked.
QList<Scheme> all();

// The scheme of the name; the application's own palette for an unknown name.
QPalette named(const QString& name);

} // namespace Korvane::SampleSchemes
