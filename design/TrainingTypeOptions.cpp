#include "TrainingTypeOptions.h"

#include "WindowParts.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace Korvane {

QList<QRadioButton*> addTrainingTypeOptions(QWidget* frame, QLineEdit* typeBox, const DesignerVariant& variant,
                                            const QString& subject, const std::function<void(int)>& chosen)
{
    auto* grid = qobject_cast<QGridLayout*>(frame->layout());
    auto* group = new QButtonGroup(frame);
    QList<QRadioButton*> buttons;
    const int count = static_cast<int>(variant.options.size());
    const int rows = (count + 1) / 2;
    for (int index = 0; index < count; ++index) {
        const TrainingTypeOption& option = variant.options.at(static_cast<std::size_t>(index));
        auto* button = new QRadioButton(QLatin1String(option.caption), frame);
        button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(variant.optionArray)).arg(index));
        button->setWhatsThis(
            option.type != nullptr
                ? QCoreApplication::translate("TrainingTypeOptions", "Makes the %1's training type \"%2\".")
                      .arg(subject, QLatin1String(option.type))
                : QCoreApplication::translate("TrainingTypeOptions",
                                              "Makes the %1's training type the name typed in the box beside it.")
                      .arg(subject));
        group->addButton(button, index);
        grid->addWidget(button, index % rows, index / rows);
        buttons << button;
    }
    // The options come in the Tab order before the box of a type of one's own, where they stand.
    WindowParts::tabBefore(typeBox, {buttons.cbegin(), buttons.cend()});
    grid->removeWidget(typeBox);
    grid->addWidget(typeBox, rows - 1, 2);
    grid->setColumnStretch(3, 1);
    QObject::connect(group, &QButtonGroup::idToggled, frame, [chosen](int index, bool checked) {
        if (checked) {
            chosen(index);
        }
    });
    return buttons;
}

} // namespace Korvane
