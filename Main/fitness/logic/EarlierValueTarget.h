#pragma once

#include "fitness/logic/EarlierValues.h"

#include <QString>

namespace Korvane {

// What a window that asks the earlier-value list for a value implements to take the pick back: a
// number with the window's code of the box it goes into, or, for the exercise groups, the group's
// name in `pick.text`.
class EarlierValueTarget
{
public:
    virtual ~EarlierValueTarget() = default;
    virtual void takeEarlierValue(const EarlierValues::Pick& pick) = 0;
};

// The open windows that take picks, by window name ("frmHeartRate", "frmRurBodyWeight",
// "frmEstimates"). A window adds itself while it is open; a pick meant for a window that is not
// open goes nowhere.
namespace EarlierValueTargets {

void add(const QString& window, EarlierValueTarget* target);
// Removes the window's entry if it is still this target.
void remove(const QString& window, const EarlierValueTarget* target);
EarlierValueTarget* find(const QString& window);

} // namespace EarlierValueTargets

} // namespace Korvane
