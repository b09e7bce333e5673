/*
 * Presents a Lines object to Qt's views as a flat, read-only table. setLines() and clear() swap
 * the content inside a model reset, and data() then asks Lines for one field at a time as the view
 * needs it.
 */
#include "WorkoutFinderModel.h"

namespace Korvane::WorkoutFinder {
namespace {

// Indexed by Column, so the order must match that enum.
const std::array<const char*, ColumnCount> kHeadings{"Type", "Program", "Workout", "Date", "Time"};

} // namespace

LineModel::LineModel(QObject* parent) : QAbstractTableModel(parent) {}

void LineModel::setLines(Lines lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    // Renewed within the reset, so that texts the view fetches afterwards all use the same
    // formats.
    m_forms = SystemFormats::ListedForms();
    endResetModel();
}

void LineModel::clear()
{
    beginResetModel();
    m_lines = Lines();
    endResetModel();
}

int LineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int LineModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LineModel::data(const QModelIndex& index, int role) const
{
    // Turns away invalid, foreign and out-of-range indexes, as text() and workout() do no range
    // check themselves.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return text(index.row(), static_cast<Column>(index.column()));
    }
    if (role == WorkoutRole) {
        return QVariant::fromValue(workout(index.row()));
    }
    return {};
}

QVariant LineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) {
        return {};
    }
    return QLatin1String(kHeadings.at(section));
}

Qt::ItemFlags LineModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemNeverHasChildren;
}

} // namespace Korvane::WorkoutFinder
