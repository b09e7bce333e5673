#pragma once

#include "WorkoutFinder.h"

#include <QAbstractTableModel>

namespace Korvane::WorkoutFinder {

// The finder's lines for a list view: a line's fields are written only when the view shows them, so
// that a long listing costs its query and little more.
class LineModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The item data of a line: the workout it stands for (ListedWorkout).
    static constexpr int WorkoutRole = Qt::UserRole;

    explicit LineModel(QObject* parent = nullptr);

    // Takes the lines of the mode, with the system's formats of the moment.
    void setLines(QList<Line> lines, const Mode& mode);
    // Lists nothing.
    void clear();
    const Line& line(int row) const { return m_lines.at(row); }
    QString text(int row, Column column) const;

    // Texts of the column among which is its widest when every digit counts as the widest digit (as
    // ColumnMeasure has it): each name and time once, and one date of each shape the short date can
    // take: its month, whether its day has two digits, its weekday and its year.
    QStringList widthSamples(Column column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<Line> m_lines;
    const Mode* m_mode = nullptr;
    SystemFormats::ListedForms m_forms;
};

} // namespace Korvane::WorkoutFinder
