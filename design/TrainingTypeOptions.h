#pragma once

#include "logic/DesignerVariants.h"

#include <QList>
#include <QString>

#include <functional>

class QLineEdit;
class QRadioButton;
class QWidget;

namespace Korvane {

// The training-type choice of a designer and of its Save As: one option button per training type
// of the kind, in two columns inside the frame (whose layout is a grid), with the type box beside
// the last one, "User Defined". The buttons carry the kind's option-array names, explain themselves
// for `subject` ("design", "copy") and form one exclusive group; `chosen` runs with the index of
// the button chosen.
QList<QRadioButton*> addTrainingTypeOptions(QWidget* frame, QLineEdit* typeBox, const DesignerVariant& variant,
                                            const QString& subject, const std::function<void(int)>& chosen);

} // namespace Korvane
