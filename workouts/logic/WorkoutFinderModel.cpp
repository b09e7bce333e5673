#include "WorkoutFinderModel.h"

#include <QSet>

#include <bitset>

namespace Korvane::WorkoutFinder {
namespace {

const std::array<const char*, ColumnCount> kHeadings{"Type", "Program", "Workout", "Date", "Time"};

// What of a date its short form can show besides its digits: the month, whether the day has one or
// two digits, the weekday, and a year outside four digits (0 for a year of four).
struct DateShape
{
    int oddYear = 0;
    int form = 0; // of 12 months * 2 day lengths * 7 weekdays

    explicit DateShape(const QDate& date)
    {
        int year = 0;
        int month = 0;
        int day = 0;
        date.getDate(&year, &month, &day);
        oddYear = year >= 1000 && year <= 9999 ? 0 : year;
        form = ((month - 1) * 2 + (day >= 10 ? 1 : 0)) * 7 + date.dayOfWeek() - 1;
    }
};
constexpr int kDateForms = 12 * 2 * 7;

// What a name or time field is written from, as stored.
const QString& storedText(const Line& line, Column column)
{
    const WorkoutNames& names = line.workout.key.names;
    switch (column) {
    case TypeColumn:
        return names.type;
    case ProgramColumn:
        return names.program;
    case NameColumn:
        return names.workout;
    default:
        return line.storedTime;
    }
}

template <typename T> bool added(QSet<T>& set, const T& value)
{
    if (set.contains(value)) {
        return false;
    }
    set.insert(value);
    return true;
}

} // namespace

LineModel::LineModel(QObject* parent) : QAbstractTableModel(parent) {}

void LineModel::setLines(QList<Line> lines, const Mode& mode)
{
    beginResetModel();
    m_lines = std::move(lines);
    m_mode = &mode;
    m_forms = SystemFormats::ListedForms();
    endResetModel();
}

void LineModel::clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

QString LineModel::text(int row, Column column) const
{
    return field(m_lines.at(row), column, *m_mode, m_forms);
}

QStringList LineModel::widthSamples(Column column) const
{
    QStringList samples;
    if (column == DateColumn) {
        // Most years have four digits: their shapes are told apart by a bit each.
        std::bitset<kDateForms> shapes;
        QSet<qint64> oddShapes;
        QSet<QString> others;
        for (const Line& line : m_lines) {
            const QDate& date = line.workout.key.date;
            bool novel = false;
            if (!date.isValid()) {
                novel = added(others, line.storedDate);
            } else if (const DateShape shape(date); shape.oddYear == 0) {
                novel = !shapes.test(shape.form);
                shapes.set(shape.form);
            } else {
                novel = added(oddShapes, qint64(shape.oddYear) * kDateForms + shape.form);
            }
            if (novel) {
                samples << field(line, column, *m_mode, m_forms);
            }
        }
        return samples;
    }
    // The names and times of a list come in runs, which share one copy.
    QSet<QString> seen;
    const QString* before = nullptr;
    for (const Line& line : m_lines) {
        const QString& text = storedText(line, column);
        if (before != nullptr && text.constData() == before->constData()) {
            continue;
        }
        before = &text;
        if (added(seen, text)) {
            samples << field(line, column, *m_mode, m_forms);
        }
    }
    return samples;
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
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return text(index.row(), static_cast<Column>(index.column()));
    }
    if (role == WorkoutRole) {
        return QVariant::fromValue(m_lines.at(index.row()).workout);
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
