#pragma once

#include <QStringList>

class QWidget;

namespace Korvane::Testing {

// The texts a widget draws when it paints itself (its children left out), each as it hands it to the
// painter: what a person sees written, whatever its model holds.
QStringList drawnTexts(QWidget* widget);

} // namespace Korvane::Testing
