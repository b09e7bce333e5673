#include "WorkoutGrid.h"

#include "logic/GridTables.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>

namespace Korvane {

// The grid's cells: text by row and column, with a blank row at the end that becomes a row of its
// own once something is put in it.
class GridCells : public QAbstractTableModel
{
public:
    explicit GridCells(QObject* parent) : QAbstractTableModel(parent) {}

    void setColumns(const QList<WorkoutGrid::Column>& columns)
    {
        beginResetModel();
        m_columns = columns;
        m_rows.clear();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size()) + 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            return cell(index.row(), index.column());
        }
        if (role == Qt::TextAlignmentRole) {
            const bool right = m_columns.value(index.column()).alignRight;
            return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
        }
        return {};
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid()) {
            return false;
        }
        const QString text = value.toString();
        if (index.row() == m_rows.size()) {
            if (text.isEmpty()) {
                return false;
            }
            appendRow(QStringList(columnCount(), QString()));
        }
        m_rows[index.row()][index.column()] = text;
        emit dataChanged(index, index);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole) {
            return QAbstractTableModel::headerData(section, orientation, role);
        }
        if (orientation == Qt::Horizontal) {
            return m_columns.value(section).caption;
        }
        return section < m_rows.size() ? QString() : QStringLiteral("*");
    }

    QString cell(int row, int column) const { return m_rows.value(row).value(column); }

    void appendRow(QStringList cells)
    {
        while (cells.size() < columnCount()) {
            cells << QString();
        }
        cells = cells.mid(0, columnCount());
        const int row = static_cast<int>(m_rows.size());
        beginInsertRows({}, row + 1, row + 1);
        m_rows << cells;
        endInsertRows();
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, row, row + 1);
    }

    void removeRowsAt(QList<int> rows)
    {
        std::sort(rows.begin(), rows.end(), std::greater<>());
        for (int row : rows) {
            if (row >= 0 && row < m_rows.size()) {
                beginRemoveRows({}, row, row);
                m_rows.removeAt(row);
                endRemoveRows();
            }
        }
    }

    void clear()
    {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }

    const QList<QStringList>& rows() const { return m_rows; }

private:
    QList<WorkoutGrid::Column> m_columns;
    QList<QStringList> m_rows;
};

// Opens an attached column's list as a drop-down; a pick takes effect at once.
class DropDownDelegate : public QStyledItemDelegate
{
public:
    explicit DropDownDelegate(WorkoutGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int column = index.column();
        emit m_grid->listWanted(column);
        QWidget* editor = nullptr;
        if (m_grid->isAttached(column)) {
            auto* box = new QComboBox(parent);
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            box->addItems(m_grid->list(column));
            const QPersistentModelIndex at(index);
            connect(box, &QComboBox::activated, box, [this, box, at](int entry) {
                const QString text = box->itemText(entry);
                m_open = nullptr;
                emit const_cast<DropDownDelegate*>(this)->closeEditor(box, NoHint);
                m_grid->picked(at.row(), at.column(), text);
            });
            editor = box;
        } else {
            editor = QStyledItemDelegate::createEditor(parent, option, index);
        }
        m_open = editor;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            box->setCurrentIndex(-1);
            box->setEditText(index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // Typed text goes into the cell; the edit entry never does.
            if (box->currentText() != editEntry()) {
                model->setData(index, box->currentText(), Qt::EditRole);
            }
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        if (m_open == editor) {
            m_open = nullptr;
        }
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    QWidget* openEditor() const { return m_open; }

private:
    WorkoutGrid* m_grid;
    mutable QPointer<QWidget> m_open;
};

WorkoutGrid::WorkoutGrid(QWidget* parent)
    : QTableView(parent), m_cells(new GridCells(this)), m_delegate(new DropDownDelegate(this))
{
    setModel(m_cells);
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, &WorkoutGrid::rowHeaderClicked);
}

WorkoutGrid::~WorkoutGrid() = default;

void WorkoutGrid::setColumns(const QList<Column>& columns)
{
    m_cells->setColumns(columns);
    m_lists.assign(static_cast<std::size_t>(columns.size()), DropDown{});
    const QFontMetrics metrics(horizontalHeader()->font());
    for (int column = 0; column < columns.size(); ++column) {
        // A bold or larger header font still shows the whole caption.
        const int needed = metrics.horizontalAdvance(columns.at(column).caption) * 6 / 5 + 16;
        setColumnWidth(column, std::max(columns.at(column).width, needed));
    }
}

int WorkoutGrid::columnCount() const
{
    return m_cells->columnCount();
}

void WorkoutGrid::setList(int column, const QStringList& values)
{
    DropDown& list = m_lists.at(static_cast<std::size_t>(column));
    list.entries = QStringList{editEntry()} + values;
    list.lastPick.clear();
}

void WorkoutGrid::emptyList(int column)
{
    DropDown& list = m_lists.at(static_cast<std::size_t>(column));
    list.entries.clear();
    list.lastPick.clear();
}

QStringList WorkoutGrid::list(int column) const
{
    return m_lists.at(static_cast<std::size_t>(column)).entries;
}

QString WorkoutGrid::lastPick(int column) const
{
    return m_lists.at(static_cast<std::size_t>(column)).lastPick;
}

void WorkoutGrid::setAttached(int column, bool attached)
{
    m_lists.at(static_cast<std::size_t>(column)).attached = attached;
}

void WorkoutGrid::setAllAttached(bool attached)
{
    for (DropDown& list : m_lists) {
        list.attached = attached;
    }
}

bool WorkoutGrid::isAttached(int column) const
{
    return m_lists.at(static_cast<std::size_t>(column)).attached;
}

QList<QStringList> WorkoutGrid::rows() const
{
    return m_cells->rows();
}

int WorkoutGrid::rowCount() const
{
    return static_cast<int>(m_cells->rows().size());
}

QString WorkoutGrid::cell(int row, int column) const
{
    return m_cells->cell(row, column);
}

void WorkoutGrid::setCell(int row, int column, const QString& text)
{
    m_cells->setData(m_cells->index(row, column), text, Qt::EditRole);
}

void WorkoutGrid::addRow(const QString& tabSeparated)
{
    QStringList cells = tabSeparated.split(QLatin1Char('\t'));
    if (tabSeparated.endsWith(QLatin1Char('\t'))) {
        cells.removeLast();
    }
    m_cells->appendRow(cells);
}

void WorkoutGrid::clearRows()
{
    commitPendingEdit();
    m_cells->clear();
}

void WorkoutGrid::deleteSelectedRows()
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row())) {
            rows << index.row();
        }
    }
    m_cells->removeRowsAt(rows);
}

void WorkoutGrid::rowHeaderClicked()
{
    commitPendingEdit();
    deleteSelectedRows();
}

void WorkoutGrid::commitPendingEdit()
{
    if (QWidget* editor = m_delegate->openEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool WorkoutGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    QWidget* const wasOpen = m_delegate->openEditor();
    // A typed character reaches the editor only once its text is selected, so that it replaces it.
    const bool typedOver = trigger == AnyKeyPressed && event != nullptr && event->type() == QEvent::KeyPress;
    if (!QTableView::edit(index, trigger, typedOver ? nullptr : event)) {
        return false;
    }
    QWidget* const editor = m_delegate->openEditor();
    if (editor == nullptr || editor == wasOpen) {
        return true;
    }
    auto* box = qobject_cast<QComboBox*>(editor);
    if (QLineEdit* text = box != nullptr ? box->lineEdit() : qobject_cast<QLineEdit*>(editor)) {
        if (typedOver) {
            text->selectAll();
        } else {
            text->deselect();
            text->end(false);
        }
    }
    if (typedOver) {
        QCoreApplication::sendEvent(editor->focusProxy() != nullptr ? editor->focusProxy() : editor, event);
    }
    return true;
}

void WorkoutGrid::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // While an editor is open, its Enter comes back here after it has ended the edit.
    if (enter && state() != EditingState && currentIndex().isValid() && edit(currentIndex(), EditKeyPressed, nullptr)) {
        return;
    }
    QTableView::keyPressEvent(event);
}

void WorkoutGrid::pick(int row, int column, const QString& entry)
{
    picked(row, column, entry);
}

void WorkoutGrid::picked(int row, int column, const QString& entry)
{
    m_lists.at(static_cast<std::size_t>(column)).lastPick = entry;
    if (entry == editEntry()) {
        emit editEntryPicked(column);
        return;
    }
    setCell(row, column, entry);
    emit valuePicked(row, column, entry);
}

} // namespace Korvane
