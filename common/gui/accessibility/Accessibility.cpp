/*
 * Gives assistive technology its own accessible interfaces for combo boxes, calendar tables, long
 * texts and the surfaces of text boxes, and names controls and list lines that would be told
 * without a name. Two paths lead in: Qt asks interfaceFor() when something wants an object's
 * interface, and the Naming filter acts as widgets are shown. The interfaces read their widget at
 * the moment of the call, apart from the calendar table, which keeps the cells it has made. What a
 * day holds travels inside its text format, written by tellHeld() and read back by CalendarDay.
 * Names are asked of the interfaces too, so Naming builds on what the factory supplies.
 */
#include "Accessibility.h"

#include "base/ApplicationFilter.h"
#include "widgets/LongTextView.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace Korvane::Accessibility {
namespace {

// A combo box named by its label, with the chosen entry as its value; its children are the
// drop-down list and, when it takes typing, its text box.
class LabelledComboBox : public QAccessibleWidget
{
public:
    explicit LabelledComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        }
        // The name comes from the base class, which takes the accessible name or else the buddy
        // label, so the chosen entry does not replace it.
        return QAccessibleWidget::text(kind);
    }

    // The list is child 0 and the text box child 1. child() and indexOfChild() keep the same
    // numbers, and the count follows whether the box takes typing at the time.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(box()->view());
        }
        if (index == 1 && box()->isEditable()) {
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr) {
            return -1;
        }
        if (child->object() == box()->view()) {
            return 0;
        }
        return box()->isEditable() && child->object() == box()->lineEdit() ? 1 : -1;
    }

    // Takes screen coordinates. Only the text box is looked for, because the drop-down list opens
    // in a window of its own; any other point gives null.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (box()->isEditable() && box()->lineEdit()->rect().contains(box()->lineEdit()->mapFromGlobal(QPoint(x, y)))) {
            return child(1);
        }
        return nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Read from the list's visibility, the same test doAction() uses to choose between opening
        // and closing, so the state told and the action's effect agree.
        state.expanded = box()->view()->isVisible();
        state.editable = box()->isEditable();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    // The show-menu action works as a switch: it closes a list that is open and opens one that is
    // closed. Other actions go to the base class.
    void doAction(const QString& action) override
    {
        if (action != showMenuAction()) {
            QAccessibleWidget::doAction(action);
        } else if (box()->view()->isVisible()) {
            box()->hidePopup();
        } else {
            box()->showPopup();
        }
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// The property of a day's format that says what the day holds.
constexpr int kHeld = QTextFormat::UserProperty + 1;

// A day of a calendar's table: its number as the calendar shows it, and what it holds.
class CalendarDay : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // A cell keeps its row and column rather than a model index, so the same object tells another
    // day once the calendar turns to another month.
    CalendarDay(QTableView* days, int row, int column) : m_days(days), m_row(row), m_column(column) {}

    bool isValid() const override
    {
        // The pointer to the table turns null when the table is destroyed, and the model may have
        // shrunk since the cell was made. index() follows both pointers unchecked, so text(),
        // rect(), state() and isSelected() ask this first.
        return m_days && m_days->model() != nullptr && m_row < m_days->model()->rowCount() &&
               m_column < m_days->model()->columnCount();
    }
    // A day is no QObject, so it is reached through the id it is registered under, and parent()
    // leads back to the table.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_days ? m_days->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_days); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override
    {
        // With both week numbers and day names shown, the corner cell at row 0, column 0 is a
        // column header, since isWeekNumber() leaves the row of names out.
        if (isWeekNumber()) {
            return QAccessible::RowHeader;
        }
        return isDayName() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid()) {
            return {};
        }
        const QString shown = index().data().toString();
        // A week number has a name and no other text: a cell showing 32 is told as "Week 32".
        if (isWeekNumber()) {
            return kind == QAccessible::Name ? QStringLiteral("Week ") + shown : QString();
        }
        const QDate day = date();
        // Formats are kept by date, so the cell is turned into a date before its format can be
        // asked. A day showing 12 whose format holds "a workout" is named "12, holds a workout";
        // without the property it is just "12".
        if (kind == QAccessible::Name) {
            const QString held = day.isValid() && calendar() != nullptr
                                     ? calendar()->dateTextFormat(day).property(kHeld).toString()
                                     : QString();
            return held.isEmpty() ? shown : shown + QStringLiteral(", holds ") + held;
        }
        // The name carries only the day's number, so the description supplies the whole date,
        // written in the default locale.
        if (kind == QAccessible::Description && day.isValid()) {
            return QLocale().toString(day, QLocale::LongFormat);
        }
        return {};
    }

    QRect rect() const override
    {
        if (!isValid()) {
            return {};
        }
        // visualRect() counts from the viewport's corner, so the viewport, not the table, has to
        // map it to the screen.
        const QRect cell = m_days->visualRect(index());
        return QRect(m_days->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = (index().flags() & Qt::ItemIsSelectable) != 0;
        state.focusable = state.selectable;
        state.selected = isSelected();
        // Needs both the keyboard focus on the table and this cell as the current one; a current
        // day in a table without focus is not told as focused.
        state.focused = m_days->hasFocus() && m_days->currentIndex() == index();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The table's indexOfChild() recognises its cells through this cast, so without it a day
        // would have no place among the children.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    int columnExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int rowIndex() const override { return m_row; }
    bool isSelected() const override
    {
        return isValid() && m_days->selectionModel() != nullptr && m_days->selectionModel()->isSelected(index());
    }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex index() const { return m_days->model()->index(m_row, m_column); }
    // Null when the table does not stand directly in a calendar widget; each caller tests for
    // that.
    QCalendarWidget* calendar() const { return qobject_cast<QCalendarWidget*>(m_days->parentWidget()); }

    // The cells of the week numbers down the side, and of the days' names across the top.
    bool isWeekNumber() const
    {
        // Column 0 holds week numbers only while the calendar is set to show them, and row 0 holds
        // names only while it has a horizontal header; otherwise both hold days.
        const QCalendarWidget* shown = calendar();
        return shown != nullptr && shown->verticalHeaderFormat() == QCalendarWidget::ISOWeekNumbers && m_column == 0 &&
               !isDayName();
    }
    bool isDayName() const
    {
        const QCalendarWidget* shown = calendar();
        return shown != nullptr && shown->horizontalHeaderFormat() != QCalendarWidget::NoHorizontalHeader && m_row == 0;
    }

    // The day of the cell: a number in the first rows above 20 is of the month before, one in the
    // last rows below 15 of the month after; a week's number or a day's name is no day.
    QDate date() const
    {
        if (isWeekNumber() || isDayName()) {
            return {};
        }
        bool number = false;
        const int day = index().data().toInt(&number);
        QCalendarWidget* shown = calendar();
        // Without a number in the cell, or a calendar to say which month is shown, there is no
        // date to tell.
        if (!number || shown == nullptr) {
            return {};
        }
        const QDate month(shown->yearShown(), shown->monthShown(), 1);
        const int rows = m_days->model()->rowCount();
        // With May shown, a 30 in row 1 belongs to April: 1 May less a month is 1 April, and 29
        // days on is 30 April. A 4 in the last row becomes 1 June plus 3 days, 4 June. Any other
        // number counts from the 1st of the month shown.
        if (m_row < 3 && day > 20) {
            return month.addMonths(-1).addDays(day - 1);
        }
        if (m_row >= rows - 2 && day < 15) {
            return month.addMonths(1).addDays(day - 1);
        }
        return month.addDays(day - 1);
    }

    QPointer<QTableView> m_days;
    int m_row;
    int m_column;
};

// A calendar's table of days, whose cells tell what each day holds.
class CalendarDays : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit CalendarDays(QTableView* days) : QAccessibleWidget(days, QAccessible::Table) {}

    // The cells have no QObject whose end would take their interfaces along, so the table that
    // registered them deletes them by id.
    ~CalendarDays() override
    {
        for (const QAccessible::Id id : std::as_const(m_cells)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }

    QAccessibleInterface* child(int index) const override
    {
        // Children are counted row by row. With 8 columns, index 19 is row 2, column 3, and
        // indexOfChild() turns that back into 2 * 8 + 3 = 19. An index out of range gives null.
        const int columns = columnCount();
        return columns > 0 && index >= 0 && index < childCount() ? cellAt(index / columns, index % columns) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // tableCellInterface() is not a const method, hence the cast; the child is only read. An
        // interface that is no table cell gives -1.
        const auto* cell = child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        return cell != nullptr ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
    }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
            return nullptr;
        }
        const int key = row * columnCount() + column;
        // A cell is made when it is first asked for and handed to Qt's registry; later requests
        // with the same key get that interface back through its id.
        if (!m_cells.contains(key)) {
            m_cells.insert(key, QAccessible::registerAccessibleInterface(new CalendarDay(days(), row, column)));
        }
        return QAccessible::accessibleInterface(m_cells.value(key));
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // A table without a model counts as having no columns and no rows, which makes child() and
    // cellAt() answer null before anything touches the model.
    int columnCount() const override { return days()->model() != nullptr ? days()->model()->columnCount() : 0; }
    int rowCount() const override { return days()->model() != nullptr ? days()->model()->rowCount() : 0; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    // Selection is told by the day only: whole rows and columns are never reported as selected,
    // and requests to select or unselect them are refused.
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectColumn(int) override { return false; }
    bool selectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        if (days()->selectionModel() != nullptr) {
            for (const QModelIndex& index : days()->selectionModel()->selectedIndexes()) {
                cells << cellAt(index.row(), index.column());
            }
        }
        return cells;
    }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QTableView* days() const { return static_cast<QTableView*>(widget()); }

    // Mutable because cellAt() is const yet fills it. The key is the child's index, and the value
    // is an id to look up in Qt's registry, not a pointer.
    mutable QHash<int, QAccessible::Id> m_cells;
};

// A long read-only text told as a read-only text box tells its text: read, selected and scrolled to by
// offsets into the text.
class LongText : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LongText(LongTextView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? view()->toPlainText() : QAccessibleWidget::text(kind);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
        // There is at most one selection, number 0; any other number, or no selection, leaves the
        // range at 0 to 0. A text selected backwards has its anchor after its cursor, so anchor 12
        // and cursor 5 are told as 5 to 12.
        if (selectionIndex == 0 && selectionCount() == 1) {
            *startOffset = int(std::min(view()->anchor(), view()->cursorPosition()));
            *endOffset = int(std::max(view()->anchor(), view()->cursorPosition()));
        }
    }

    int selectionCount() const override { return view()->anchor() != view()->cursorPosition() ? 1 : 0; }
    // The view has one anchor and one cursor, so an added selection goes through the same call as
    // a set one and no second range is kept.
    void addSelection(int startOffset, int endOffset) override { view()->select(startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) {
            // Removing a selection asks for an empty range at the cursor, since selectionCount()
            // counts none when anchor and cursor agree.
            view()->select(view()->cursorPosition(), view()->cursorPosition());
        }
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0) {
            view()->select(startOffset, endOffset);
        }
    }

    int cursorPosition() const override { return int(view()->cursorPosition()); }
    void setCursorPosition(int position) override { view()->select(position, position); }

    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is not included: 5 to 12 gives the 7 characters from offset 5 on.
        return view()->toPlainText().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(view()->toPlainText().size()); }

    QRect characterRect(int offset) const override
    {
        // The view answers in the viewport's coordinates and the caller expects the screen's. An
        // empty rectangle is passed on as it is, without a place on the screen.
        const QRect shown = view()->characterRect(offset);
        return shown.isEmpty() ? shown : shown.translated(view()->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        // The point comes in screen coordinates. One outside the viewport gives -1 rather than the
        // nearest character.
        const QPoint inView = view()->viewport()->mapFromGlobal(point);
        return view()->viewport()->rect().contains(inView) ? int(view()->positionAt(inView)) : -1;
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Q_UNUSED(endIndex);
        // Scrolls only when the first character has no rectangle in the view, so a passage whose
        // start already shows does not jump. The end is not looked at.
        if (view()->characterRect(startIndex).isEmpty()) {
            view()->scrollToLine(view()->lines().lineOf(startIndex));
        }
    }

    // The text has no formatting to tell, so the whole of it is given as one run with no
    // attributes, whatever offset is asked for.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    LongTextView* view() const { return static_cast<LongTextView*>(widget()); }
};

// The surface a text box shows its text on: a part of the box, told by the box's name, never the place
// the focus is (the box is, whose surface hands the focus to it), so that a screen reader tells the box.
class TextSurface : public QAccessibleWidget
{
public:
    explicit TextSurface(QWidget* surface) : QAccessibleWidget(surface, QAccessible::Client) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            // The parent is the text box itself, because interfaceFor() makes this interface only
            // for a widget that passes isTextSurface(). Asking the box's interface also finds a
            // name that comes from a label.
            const QAccessibleInterface* box = QAccessible::queryAccessibleInterface(widget()->parentWidget());
            return box != nullptr ? box->text(QAccessible::Name) : QString();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        state.focusable = false;
        return state;
    }
};

// Whether the widget is the surface of a text box or another scrolled view that is not a list: a
// viewport that hands the focus to its view.
bool isTextSurface(const QObject* object)
{
    // A null object or one that is no widget falls through the casts to false. The viewport test
    // keeps out the other children of a scrolled view, such as its scroll bars.
    const auto* surface = qobject_cast<const QWidget*>(object);
    const auto* view = surface != nullptr ? qobject_cast<const QAbstractScrollArea*>(surface->parentWidget()) : nullptr;
    return view != nullptr && view->viewport() == surface && surface->focusProxy() == view &&
           qobject_cast<const QAbstractItemView*>(view) == nullptr;
}

// Qt calls this with the object's class name and then with those of its base classes until an
// interface is given. That is how a class derived from QComboBox is still caught, and why null is
// the answer for anything not handled here.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget") && isTextSurface(object)) {
        return new TextSurface(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String("QComboBox") && object->isWidgetType()) {
        return new LabelledComboBox(static_cast<QComboBox*>(object));
    }
    // The calendar's table is a private class of Qt, known here only by its name, so it is handled
    // as the QTableView it derives from.
    if (className == QLatin1String("QCalendarView") && qobject_cast<QTableView*>(object) != nullptr) {
        return new CalendarDays(static_cast<QTableView*>(object));
    }
    // Compared with the view's own class name, so the answer is given at the first step of Qt's
    // walk, for derived classes too, before an interface for a base class can be chosen.
    if (auto* view = qobject_cast<LongTextView*>(object);
        view != nullptr && className == QLatin1String(view->metaObject()->className())) {
        return new LongText(view);
    }
    return nullptr;
}

// The text of the label whose buddy the control is.
QString labelOf(const QWidget* control)
{
    // The label may stand anywhere in the window, so the whole window is searched and the first
    // label with this buddy wins. The shortcut mark goes: "&Sport" gives "Sport". Without a label
    // the result is empty.
    const QWidget* window = control->window();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == control) {
            QString text = label->text();
            return text.remove(QLatin1Char('&')).trimmed();
        }
    }
    return {};
}

// Where a control stands, in words: the title of the frame around it.
QString placeOf(const QWidget* control)
{
    // Walks outwards from the parent, so the nearest titled frame wins and frames without a title
    // are passed over. The walk ends at the window.
    for (const QWidget* part = control->parentWidget(); part != nullptr && !part->isWindow();
         part = part->parentWidget()) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(part); frame != nullptr && !frame->title().isEmpty()) {
            return QString(frame->title()).remove(QLatin1Char('&')).trimmed();
        }
    }
    return {};
}

// Controls of a window that share a name yet stand in frames of different titles are told apart by
// their frame's title: "Calculate, Heart Rate Reserve" and "Calculate, % of Max Heart Rate".
void nameApart(QWidget* window)
{
    QHash<QString, QList<QWidget*>> byName;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Passes over controls that take no focus or hand it to another widget, widgets directly
        // inside a list or table, and those of another window, since findChildren() also reaches
        // into child windows.
        if (control->focusPolicy() == Qt::NoFocus || control->focusProxy() != nullptr || control->window() != window ||
            qobject_cast<QAbstractItemView*>(control->parentWidget()) != nullptr) {
            continue;
        }
        const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        const QString name = spoken != nullptr ? spoken->text(QAccessible::Name) : QString();
        if (!name.trimmed().isEmpty()) {
            byName[name] << control;
        }
    }
    for (auto named = byName.cbegin(); named != byName.cend(); ++named) {
        const QList<QWidget*>& controls = named.value();
        QSet<QString> places;
        for (const QWidget* control : controls) {
            places.insert(placeOf(control));
        }
        // No frame counts as a place of its own. Of two "Calculate" buttons, one in "Heart Rate
        // Reserve" and one in no frame, the first is renamed and the second stays "Calculate". Two
        // in frames of the same title are left alone, as the title would not tell them apart.
        if (controls.size() < 2 || places.size() < 2) {
            continue;
        }
        for (QWidget* control : controls) {
            const QString place = placeOf(control);
            // A control named like its own frame keeps its name, or it would be told as "Notes,
            // Notes".
            if (!place.isEmpty() && place != named.key()) {
                control->setAccessibleName(named.key() + QStringLiteral(", ") + place);
            }
        }
    }
}

// What a line of a list that shows no text is called: a screen reader tells the line, never a nameless
// item (a line a list leaves empty for a choice not made, say).
const QString& blankLine()
{
    static const QString name = QStringLiteral("Blank line");
    return name;
}

// Names the lines of a list's model that show no text, and unnames them again once they show one, as
// the lines come and change. The list's model is followed from the list's first showing, and again
// when the list is given another.
class BlankLines : public QObject
{
public:
    static void follow(QListView* list)
    {
        // Found by its name: a class without a meta-object of its own is no class to look for.
        static const QString kName = QStringLiteral("korvaneBlankLines");
        // Each list has one follower, kept as its child, so showing the list again finds the same
        // one and it goes when the list goes.
        auto* lines = static_cast<BlankLines*>(list->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
        if (lines == nullptr) {
            lines = new BlankLines(list);
            lines->setObjectName(kName);
        }
        // Set before the model is followed, because following a new model names its lines at once
        // and name() reads this column.
        lines->m_column = list->modelColumn();
        lines->follow(list->model());
    }

private:
    using QObject::QObject;

    void follow(QAbstractItemModel* model)
    {
        // The same model is not connected again, so repeated showings do not multiply the
        // connections.
        if (model == m_model) {
            return;
        }
        if (m_model) {
            // name() works on the model now followed, so a signal from the former one would have
            // its row numbers applied to the wrong model.
            disconnect(m_model, nullptr, this, nullptr);
        }
        m_model = model;
        if (model == nullptr) {
            return;
        }
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) { name(parent, first, last); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                    // An empty list of roles means that anything may have changed. A change
                    // reported for the accessible text alone, such as one name() makes itself,
                    // goes no further.
                    if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) {
                        name(topLeft.parent(), topLeft.row(), bottomRight.row());
                    }
                });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { nameAll(); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { nameAll(); });
        nameAll();
    }

    void nameAll()
    {
        if (m_model) {
            // Covers the top-level lines. An empty model gives a last row of -1, so the loop in
            // name() does not run.
            name(QModelIndex(), 0, m_model->rowCount() - 1);
        }
    }

    void name(const QModelIndex& parent, int first, int last)
    {
        for (int row = first; row <= last; ++row) {
            const QModelIndex line = m_model->index(row, m_column, parent);
            const QString told = line.data(Qt::AccessibleTextRole).toString();
            const bool blank = line.data(Qt::DisplayRole).toString().trimmed().isEmpty();
            // Only a blank line without an accessible text is given the name, and only that very
            // name is taken away once the line shows something, so a text the model supplies
            // itself stays. Spaces alone count as blank.
            if (blank && told.isEmpty()) {
                m_model->setData(line, blankLine(), Qt::AccessibleTextRole);
            } else if (!blank && told == blankLine()) {
                m_model->setData(line, QVariant(), Qt::AccessibleTextRole);
            }
        }
    }

    QPointer<QAbstractItemModel> m_model;
    int m_column = 0; // the column of the model the list shows
};

// Set on a window when its nameApart() is queued, so that a window hidden and shown again does not
// have it run twice.
constexpr char kNamedApart[] = "korvaneNamedApart";

// Names the controls without one as each is first shown.
class Naming : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the events of all the application's objects, window handles included,
        // and the cast below holds only for widgets. It returns false throughout, so every event
        // still reaches its target.
        if (event->type() != QEvent::Show || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && !widget->property(kNamedApart).toBool()) {
            // Once the window's controls have been shown and named.
            widget->setProperty(kNamedApart, true);
            // Runs from the event loop, since nameApart() compares names and needs those given
            // below to be in place. With the widget as its context, the call is dropped if the
            // window is destroyed first.
            QMetaObject::invokeMethod(
                widget, [widget] { nameApart(widget); }, Qt::QueuedConnection);
        }
        // Done at each showing, not just the first, so that a model set in the meantime is picked
        // up. The usual drop-down list of a combo box is a QListView as well.
        if (auto* list = qobject_cast<QListView*>(widget)) {
            BlankLines::follow(list);
        }
        if (auto* calendar = qobject_cast<QCalendarWidget*>(widget)) {
            nameDays(calendar);
        } else if (auto* box = qobject_cast<QComboBox*>(widget); box != nullptr && box->lineEdit() != nullptr) {
            if (box->lineEdit()->accessibleName().isEmpty()) {
                // Asks the interface rather than accessibleName(), which is empty for a box named
                // only by its label. A name the text box already has is kept.
                const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box);
                box->lineEdit()->setAccessibleName(spoken != nullptr ? spoken->text(QAccessible::Name) : QString());
            }
        } else if (widget->accessibleName().isEmpty() && (qobject_cast<QAbstractItemView*>(widget) != nullptr ||
                                                          qobject_cast<QGraphicsView*>(widget) != nullptr)) {
            // After its label, or after the control it is the inside of.
            const QString label = labelOf(widget);
            // With neither a label nor a named parent the name stays empty, and the next showing
            // tries again.
            widget->setAccessibleName(!label.isEmpty() || widget->parentWidget() == nullptr
                                          ? label
                                          : widget->parentWidget()->accessibleName());
        }
        return false;
    }

private:
    static void nameDays(QCalendarWidget* calendar)
    {
        // Found by the object name Qt gives the table inside a calendar. Its name is the
        // calendar's own, else that of the calendar's label, else "Calendar"; one set earlier is
        // kept.
        auto* days = calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
        if (days != nullptr && days->accessibleName().isEmpty()) {
            const QString own = !calendar->accessibleName().isEmpty() ? calendar->accessibleName() : labelOf(calendar);
            days->setAccessibleName(own.isEmpty() ? QStringLiteral("Calendar") : own);
        }
    }
};

} // namespace

void install()
{
    // The flag lets the factory be registered on the first call only.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(interfaceFor);
        installed = true;
    }
}

void installNaming()
{
    // The application object has to exist by now, as the filter becomes its child. Repeated calls
    // add no second filter.
    installApplicationFilter<Naming>();
}

void tellHeld(QTextCharFormat& format, const QString& held)
{
    // The mark is told only once the format is set on the calendar for its date, where
    // CalendarDay::text() reads it back. An empty text counts as holding nothing.
    format.setProperty(kHeld, held);
}

void nameCalendarArrows(QCalendarWidget* calendar)
{
    const QList<QPair<const char*, const char*>> arrows{{"qt_calendar_prevmonth", "Previous Month"},
                                                        {"qt_calendar_nextmonth", "Next Month"}};
    // The buttons are found by the object names Qt gives them; one that is not found is skipped.
    for (const auto& [button, name] : arrows) {
        if (auto* arrow = calendar->findChild<QToolButton*>(QLatin1String(button))) {
            arrow->setAccessibleName(QLatin1String(name));
        }
    }
}

} // namespace Korvane::Accessibility
