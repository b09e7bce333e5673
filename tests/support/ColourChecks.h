#pragma once

#include <QMap>
#include <QPalette>
#include <QRgb>
#include <QStringList>

class QAbstractButton;
class QWidget;

// How the windows' colours are measured: from their pixels, as a person sees them.
namespace Korvane::Testing {

// The relative luminance of a colour, and the contrast of two, as WCAG 2 defines them.
double luminance(QRgb colour);
double contrast(QRgb one, QRgb other);

// A check box's or option button's mark unchecked, as its pixels show it: what it stands on, its
// edge (the side that stands out least from the ground) and its inside.
struct IndicatorLook
{
    QRgb ground = 0;
    QRgb edge = 0;
    QRgb fill = 0;
    double edgeContrast = 1.0;
};
IndicatorLook indicatorLook(QAbstractButton* button);

// What of the shown window does not stand out enough from what is behind it: a text under 4.5:1 (a
// selection under 3:1), an arrow of a drop-down, spin box or scroll bar under 3:1 from its face, a
// check mark whose states are under 3:1 apart, a mark's edge under 3:1 from its ground, a mark's
// inside under 3:1 from both its edge and its ground.
QStringList faintParts(QWidget* window);

// The colours each shown control of the window is drawn with, by where it stands in the window.
using Colours = QMap<QString, QPalette>;
Colours coloursOf(QWidget* window);

// Where the window's colours now are unlike those it has opened afresh.
QStringList unlike(const Colours& fresh, const Colours& changed);

} // namespace Korvane::Testing
