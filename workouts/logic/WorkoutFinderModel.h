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

    // Takes the lines, with the system's formats of the moment.
    void setLines(Lines lines);
    // Lists nothing.
    void clear();
    ListedWorkout workout(int row) const { return m_lines.workout(row); }
    QString text(int row, Column column) const { return m_lines.field(row, column, m_forms); }
    // Lines::widthSamples.
    QStringList widthSamples(Column column) const { return m_lines.widthSamples(column, m_forms); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Lines m_lines;
    SystemFormats::ListedForms m_forms;
};

} // namespace Korvane::WorkoutFinder
