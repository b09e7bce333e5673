#include "GridHeader.h"

#include "widths/FontChanges.h"
#include "widths/TextRoom.h"

#include <QDateEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTimeEdit>

#include <array>

namespace Korvane {
namespace {

// One label of a purpose's header: its object name, its caption and its explanation.
struct HeaderLabel
{
    const char* objectName;
    const char* caption;
    const char* whatsThis;
};

struct PurposeHeader
{
    std::array<HeaderLabel, 3> names; // training type, program name, workout name
    HeaderLabel number;               // the design's number; no object name where none is shown
};

const PurposeHeader& headerOf(GridPurpose purpose)
{
    static const PurposeHeader schedule{
        {{{"lblType", "Training Type", "The training type of the scheduled workout. It cannot be changed here."},
          {"lblProgram", "Program Name", "The program the scheduled workout belongs to."},
          {"lblWorkoutName", "Workout Name", "The name of the scheduled workout."}}},
        {nullptr, nullptr, nullptr}};
    static const PurposeHeader design{
        {{{"lblWorkOutType", "Workout Type", "The training type of the design. It cannot be changed here."},
          {"lblProgramName", "Program Name", "The program the design belongs to."},
          {"lblWorkOutName", "Workout Name", "The name of the design."}}},
        {"lblWorkOutId", "ID Num", "The design's number, which it keeps when it is saved again."}};
    return purpose == GridPurpose::Design ? design : schedule;
}

// The label above a control: the one whose buddy it is.
QLabel* captionOf(QWidget* control)
{
    for (QLabel* label : control->window()->findChildren<QLabel*>()) {
        if (label->buddy() == control) {
            return label;
        }
    }
    return nullptr;
}

} // namespace

GridHeader::GridHeader(const Boxes& boxes, GridPurpose purpose)
{
    if (purpose == GridPurpose::Entry) {
        // Each name shows whole, up to as long as it may be typed.
        for (QLineEdit* box : {boxes.type, boxes.program, boxes.name}) {
            TextRoom::widenForLength(box);
        }
        return;
    }
    const PurposeHeader& header = headerOf(purpose);
    const std::array<QLineEdit*, 3> names{boxes.type, boxes.program, boxes.name};
    for (std::size_t index = 0; index < names.size(); ++index) {
        const HeaderLabel& wanted = header.names.at(index);
        QLabel* label = labelInPlaceOf(names.at(index), wanted.objectName, wanted.caption, wanted.whatsThis);
        QObject::connect(names.at(index), &QLineEdit::textChanged, label, &QLabel::setText);
    }
    if (header.number.objectName == nullptr) {
        return;
    }
    m_designNumber =
        labelInPlaceOf(boxes.date, header.number.objectName, header.number.caption, header.number.whatsThis);
    m_designNumber->setStyleSheet(m_designNumber->styleSheet() + QStringLiteral("background: #e0e0e0;"));
    boxes.time->hide();
    if (QLabel* caption = captionOf(boxes.time)) {
        caption->hide();
    }
}

QLabel* GridHeader::labelInPlaceOf(QWidget* box, const char* objectName, const char* caption, const char* whatsThis)
{
    auto* label = new QLabel(box->parentWidget());
    label->setObjectName(QLatin1String(objectName));
    label->setStyleSheet(QStringLiteral("color: black; background: white; border: 1px solid #808080; padding: 0 3px;"));
    // As wide as the form made the box, and as high as the box would be in the font they are drawn in.
    FontChanges::sizeByFont(
        label, [label, box] { label->setMinimumSize(box->minimumSize().width(), box->sizeHint().height()); });
    label->setAccessibleName(QLatin1String(caption));
    label->setWhatsThis(QLatin1String(whatsThis));
    if (QLabel* above = captionOf(box)) {
        above->setText(QLatin1String(caption));
        above->setBuddy(label);
    }
    box->parentWidget()->layout()->replaceWidget(box, label);
    box->hide();
    m_labels << label;
    return label;
}

} // namespace Korvane
