#pragma once

#include <QList>
#include <QPalette>
#include <QString>

// Colour schemes a desktop may set, to look at and check the windows under: the desktop's own light one,
// a dark one, a high-contrast one on black and one on white, a mid-grey one and a navy one.
namespace Korvane::SampleSchemes {

struct Scheme
{
    QString name; // "light", "dark", "high-contrast", "white-high-contrast", "mid-grey", "navy"
    QPalette palette;
};

// The six, the light one being the palette the application has when asked.
QList<Scheme> all();

// The scheme of the name; the application's own palette for an unknown name.
QPalette named(const QString& name);

} // namespace Korvane::SampleSchemes
