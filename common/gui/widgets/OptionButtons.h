#pragma once

#include <QList>

class QAbstractButton;
class QButtonGroup;
class QObject;

namespace Korvane::OptionButtons {

// Puts the buttons in a group of the owner's that leaves their states to the owner, so that they can
// hold no choice, and that assistive technology still tells them as options of one group. Each button
// stays a stop of the Tab key, as it is where the group is not: Qt keeps only the focused button of a
// group a Tab stop.
QButtonGroup* together(QObject* owner, const QList<QAbstractButton*>& buttons);

} // namespace Korvane::OptionButtons
