#include "WorkoutGrid.h"

#include "logic/GridTables.h"

#include "boxes/ListPicks.h"
#include "boxes/NameCompletion.h"
#include "numbers/LocaleDigits.h"
#include "numbers/NumberText.h"
#include "widths/FontChanges.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>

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

    // A text the program puts into a cell, as the cell shows it: in a column of numbers its digits those
    // a typed number shows in, so that a number filled in or worked out never shows in other digits
    // than one typed beside it.
    QString filled(int column, const QString& text) const
    {
        return column < m_columns.size() && m_columns.at(column).numbers ? LocaleDigits::shownIn(text) : text;
    }

    void appendRow(QStringList cells)
    {
        while (cells.size() < columnCount()) {
            cells << QString();
        }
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
    const WorkoutGrid::Column& column(int column) const { return m_columns.at(column); }

private:
    QList<WorkoutGrid::Column> m_columns;
    QList<QStringList> m_rows;
};

// While a cell's editor shows its whole text selected, so that what is typed replaces it, a click on
// the editor keeps the text selected, as a click on the cell does; a double click goes into the text,
// as on the cell. Once the text is no longer selected whole, the mouse works in it as usual.
class ClickKeepsSelection : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* text = qobject_cast<QLineEdit*>(watched);
        const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                           event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonDblClick;
        if (text == nullptr || !mouse || text->text().isEmpty() || text->selectedText() != text->text()) {
            return false;
        }
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() != Qt::LeftButton && !click->buttons().testFlag(Qt::LeftButton)) {
            return false;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            text->deselect();
            text->end(false);
        }
        return true;
    }
};

// The text box of a cell's editor: the drop-down's, or the editor itself.
QLineEdit* textOf(QWidget* editor)
{
    auto* box = qobject_cast<QComboBox*>(editor);
    return box != nullptr ? box->lineEdit() : qobject_cast<QLineEdit*>(editor);
}

// A drop-down list: the entries in one column under the list's caption, aligned as the grid's
// column, the popup wide enough for the caption and every entry.
QComboBox* dropDown(QWidget* parent, const WorkoutGrid::Column& column, const QStringList& entries)
{
    auto* box = new QComboBox(parent);
    auto* model = new QStandardItemModel(box);
    model->setHorizontalHeaderLabels({column.listCaption});
    const Qt::Alignment alignment = Qt::AlignVCenter | (column.alignRight ? Qt::AlignRight : Qt::AlignLeft);
    model->horizontalHeaderItem(0)->setTextAlignment(alignment);
    for (const QString& entry : entries) {
        auto* item = new QStandardItem(entry);
        item->setTextAlignment(alignment);
        model->appendRow(item);
    }
    auto* view = new QTreeView(box);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setHeaderHidden(false);
    view->header()->setStretchLastSection(true);
    view->header()->setSectionsMovable(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setModel(model);
    box->setView(view);
    int width = view->header()->fontMetrics().horizontalAdvance(column.listCaption) * 6 / 5;
    for (const QString& entry : entries) {
        width = std::max(width, view->fontMetrics().horizontalAdvance(entry));
    }
    view->setMinimumWidth(width + 32 + view->verticalScrollBar()->sizeHint().width());
    return box;
}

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
            QComboBox* box = dropDown(parent, m_grid->m_cells->column(column), m_grid->list(column));
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            // A name typed completes from the list, the added part selected, so that Enter or Tab takes
            // what the cell shows and Backspace or Delete keeps what was typed. A number stays as typed.
            if (m_grid->m_cells->column(column).completes) {
                NameCompletion::attach(box);
            } else {
                box->setCompleter(nullptr);
            }
            // Only an entry picked in the list is a pick. A typed text that matches an entry is typed: Enter or
            // Tab stores it as typed, and Escape keeps the value from before the edit.
            const QPersistentModelIndex at(index);
            ListPicks::onPick(box, box, [this, box, at](int entry) {
                const QString text = box->itemText(entry);
                m_open = nullptr;
                emit const_cast<DropDownDelegate*>(this)->closeEditor(box, NoHint);
                m_grid->picked(at.row(), at.column(), text);
            });
            editor = box;
        } else {
            editor = QStyledItemDelegate::createEditor(parent, option, index);
        }
        const WorkoutGrid::Column& of = m_grid->m_cells->column(column);
        if (QLineEdit* text = textOf(editor)) {
            if (of.numbers) {
                NumberText::holdNumbers(text, *of.numbers);
            } else if (of.length > 0) {
                text->setMaxLength(of.length);
            }
        }
        m_open = editor;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // A stored text longer than the column now takes (read from a file) opens whole.
        QLineEdit* line = textOf(editor);
        const QString stored = index.data(Qt::EditRole).toString();
        if (line != nullptr && line->validator() == nullptr && line->maxLength() < stored.size()) {
            line->setMaxLength(static_cast<int>(stored.size()));
        }
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // The entry the cell holds is the current one, so that dropping the list down (which ends
            // the text's editing) does not count as picking it.
            const QString text = index.data(Qt::EditRole).toString();
            box->setCurrentIndex(box->findText(text));
            box->setEditText(text);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // Typed text goes into the cell, a name typed whole in the list's spelling; the edit entry never
            // goes in.
            const QString text =
                m_grid->m_cells->column(index.column()).completes ? NameCompletion::listed(box) : box->currentText();
            if (text != editEntry()) {
                model->setData(index, text, Qt::EditRole);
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

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        const bool enter =
            event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                                  static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        if (editor == nullptr || editor != m_open || !enter) {
            return QStyledItemDelegate::eventFilter(object, event);
        }
        // The editor takes its Enter first (a drop-down picks the entry typed exactly), then the edit
        // ends at once, so that the key typed next reaches the grid and replaces the value again.
        static_cast<QObject*>(editor)->event(event);
        if (editor == m_open) {
            emit commitData(editor);
            emit closeEditor(editor, SubmitModelCache);
        }
        event->accept(); // it does not go on to the grid, which would open the editor again
        return true;
    }

private:
    WorkoutGrid* m_grid;
    mutable QPointer<QWidget> m_open;
};

WorkoutGrid::WorkoutGrid(QWidget* parent)
    : QTableView(parent), m_cells(new GridCells(this)), m_delegate(new DropDownDelegate(this)),
      m_secondClick(new QTimer(this))
{
    setModel(m_cells);
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FontChanges::sizeByFont(this, [this] { fitToFont(); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, &WorkoutGrid::rowHeaderClicked);
    m_secondClick->setSingleShot(true);
    m_secondClick->setInterval(QApplication::doubleClickInterval());
    connect(m_secondClick, &QTimer::timeout, this, &WorkoutGrid::openAfterSecondClick);
}

WorkoutGrid::~WorkoutGrid() = default;

void WorkoutGrid::setColumns(const QList<Column>& columns)
{
    m_cells->setColumns(columns);
    m_lists.assign(static_cast<std::size_t>(columns.size()), DropDown{});
    fitToFont();
}

void WorkoutGrid::fitToFont()
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    const QFontMetrics metrics(horizontalHeader()->font());
    int width = 0;
    for (int column = 0; column < columnCount(); ++column) {
        const Column& of = m_cells->column(column);
        // A bold or larger header font still shows the whole caption.
        const int wanted = std::max(of.width, metrics.horizontalAdvance(of.caption) * 6 / 5 + 16);
        setColumnWidth(column, wanted);
        width += wanted;
    }
    // Room for every column beside the rows' selectors, and for the scroll bar.
    setMinimumWidth(width + verticalHeader()->sizeHint().width() + 24);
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
    m_cells->setData(m_cells->index(row, column), m_cells->filled(column, text), Qt::EditRole);
}

QString WorkoutGrid::addRow(const QString& tabSeparated)
{
    QStringList cells = tabSeparated.split(QLatin1Char('\t'));
    if (tabSeparated.endsWith(QLatin1Char('\t'))) {
        cells.removeLast();
    }
    if (cells.size() > columnCount()) {
        return tr("The row holds %1 fields, but the grid has only %2 columns. The row was not added.")
            .arg(cells.size())
            .arg(columnCount());
    }
    for (int column = 0; column < cells.size(); ++column) {
        cells[column] = m_cells->filled(column, cells.at(column));
    }
    m_cells->appendRow(cells);
    return {};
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
    const EditTrigger last = m_lastTrigger;
    m_lastTrigger = trigger;
    if (trigger == SelectedClicked) {
        // A second click on the current cell opens its editor once no double click can follow. The grid
        // waits itself, so that a key typed meanwhile opens the editor at once and lands in it.
        if (last == DoubleClicked || !editTriggers().testFlag(SelectedClicked) || m_delegate->openEditor() != nullptr) {
            return false;
        }
        m_secondClickAt = index;
        m_secondClick->start();
        return true;
    }
    m_secondClick->stop();
    // Only F2, Enter and a double click edit the text the cell holds. Every other way into the cell, Tab
    // and Shift+Tab among them, opens it with its text selected, so that a typed character replaces it.
    const bool editsText = trigger == EditKeyPressed || trigger == DoubleClicked;
    return openEditor(index, trigger, event, !editsText);
}

void WorkoutGrid::openAfterSecondClick()
{
    if (m_secondClickAt.isValid() && m_secondClickAt == currentIndex()) {
        // What is typed next replaces the text, as after the first click.
        openEditor(m_secondClickAt, AllEditTriggers, nullptr, true);
    }
}

bool WorkoutGrid::openEditor(const QModelIndex& index, EditTrigger trigger, QEvent* event, bool selectAll)
{
    QWidget* const wasOpen = m_delegate->openEditor();
    // A typed character, or one the input method composed (an accent typed with a dead key), reaches the
    // editor only once its text is selected, so that it replaces it.
    const bool typedOver = trigger == AnyKeyPressed && event != nullptr &&
                           (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod);
    if (!QTableView::edit(index, trigger, typedOver ? nullptr : event)) {
        return false;
    }
    QWidget* const editor = m_delegate->openEditor();
    if (editor == nullptr || editor == wasOpen) {
        return true;
    }
    if (QLineEdit* text = textOf(editor)) {
        if (typedOver || selectAll) {
            text->selectAll();
            text->installEventFilter(new ClickKeepsSelection(text));
        } else {
            text->deselect();
            text->end(false);
        }
    }
    if (typedOver) {
        QApplication::sendEvent(editor->focusProxy() != nullptr ? editor->focusProxy() : editor, event);
    }
    return true;
}

void WorkoutGrid::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter edits the current cell; an open editor's Enter ends its edit and stops there.
    if (enter && state() != EditingState && currentIndex().isValid() && edit(currentIndex(), EditKeyPressed, nullptr)) {
        return;
    }
    QTableView::keyPressEvent(event);
}

void WorkoutGrid::mousePressEvent(QMouseEvent* event)
{
    m_lastTrigger = NoEditTriggers;
    QTableView::mousePressEvent(event);
}

void WorkoutGrid::keyboardSearch(const QString& /*search*/)
{
    // A typed key belongs to the current cell's edit; it never moves the current cell to a row whose
    // text starts with it.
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
