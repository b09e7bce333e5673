#pragma once

#include "logic/GridTables.h"

#include <QList>

class QLabel;
class QLineEdit;
class QDateEdit;
class QTimeEdit;
class QWidget;

namespace Korvane {

// The header of a grid that edits a stored workout: the workout's names stand in labels the user
// cannot change, each in the place of the name box the entry purpose types into, and follow what the
// box holds. A design shows its number where the entry's date stands, and no date or time.
class GridHeader
{
public:
    struct Boxes
    {
        QLineEdit* type;
        QLineEdit* program;
        QLineEdit* name;
        QDateEdit* date;
        QTimeEdit* time;
    };

    // Lays the purpose's labels over the boxes; the entry purpose keeps its boxes.
    GridHeader(const Boxes& boxes, GridPurpose purpose);

    // The label of a design's number; nullptr in the other purposes.
    QLabel* designNumber() const { return m_designNumber; }
    // The labels that show the names (and the design's number), empty in the entry purpose.
    const QList<QLabel*>& labels() const { return m_labels; }

private:
    QLabel* labelInPlaceOf(QWidget* box, const char* objectName, const char* caption, const char* whatsThis);

    QList<QLabel*> m_labels;
    QLabel* m_designNumber = nullptr;
};

} // namespace Korvane
