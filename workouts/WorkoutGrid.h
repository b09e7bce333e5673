#pragma once

#include "core/Helpers.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTableView>

#include <optional>
#include <vector>

class QTimer;

namespace Korvane {

class GridCells;
class DropDownDelegate;

// The grid of every workout window: rows of text cells under captioned columns, each column with a
// drop-down list, shown under a caption of its own, whose entry 0 is "****edit****". Picking that entry asks for the
// list's editor instead of filling the cell; the grid keeps each list's last pick. A click on a row's header deletes
// the selected rows; a blank row at the bottom takes a new row. The grid knows nothing of where its
// lists and rows come from. As in a spreadsheet, a character typed on a cell replaces its text, however
// the cell was reached (a click, a second click however soon the keys come after it, Tab, Shift+Tab, an
// arrow, Enter), while F2, Enter on a cell without an editor or a double click edit the text it holds;
// Escape gives the cell back the value it had before the edit. Only an entry picked in a list counts as
// a pick; a typed text that matches an entry is typed. A column of names completes what is typed from its list,
// visibly, and takes the list's spelling of a name typed whole; a column of numbers keeps what is typed as typed,
// and its cells take only what its numbers are written with (NumberText::NumberValidator). A typed key never moves
// the current cell. The last column reaches the grid's right edge.
class WorkoutGrid : public QTableView
{
    Q_OBJECT

public:
    struct Column
    {
        QString caption;
        int width = 0; // in pixels, at least what the caption needs
        bool alignRight = false;
        QString listCaption = {}; // over the column of its drop-down list
        bool completes = false;   // typing completes from the list (a column of names)
        // The numbers a column of numbers holds: its cells take nothing else, typed, pasted or
        // committed by an input method; none for a column of any text.
        std::optional<modVtrUtility::NumberRange> numbers = std::nullopt;
        // The most characters a cell of text takes, typed or pasted: what its column stores; 0 for
        // no limit.
        int length = 0;
    };

    explicit WorkoutGrid(QWidget* parent = nullptr);
    ~WorkoutGrid() override;

    // The columns, each as wide as given and at least as its caption needs, and the grid at least as
    // wide as they are; measured again, with the rows' height, whenever the grid's font changes.
    void setColumns(const QList<Column>& columns);
    int columnCount() const;

    // The column's list: the edit entry, then the values. Refilling empties the last pick.
    void setList(int column, const QStringList& values);
    // Empties a list of every entry, the edit entry too.
    void emptyList(int column);
    QStringList list(int column) const;
    QString lastPick(int column) const;

    // A column whose list is attached edits its cells through the drop-down; otherwise by typing.
    void setAttached(int column, bool attached);
    void setAllAttached(bool attached);
    bool isAttached(int column) const;

    // The rows (not the blank row for a new one).
    QList<QStringList> rows() const;
    int rowCount() const;
    QString cell(int row, int column) const;
    // Puts the program's text into a cell; a number in a column of numbers shows in the digits a typed one
    // shows in (LocaleDigits::shownIn), as it does in every cell addRow() fills.
    void setCell(int row, int column, const QString& text);
    // Adds a row from its cells' texts, each followed by a tab; a row of fewer cells is filled with
    // empty ones. A row of more cells than the grid has columns is refused whole: nothing is added,
    // and the message saying so is returned (empty when the row was added).
    QString addRow(const QString& tabSeparated);
    void clearRows();
    void deleteSelectedRows();

    using QTableView::edit;

    // Ends an edit in progress, keeping what the open editor holds.
    void commitPendingEdit();

    // Picks an entry of the column's list for the row, as the user does in its drop-down.
    void pick(int row, int column, const QString& entry);

signals:
    // A list is about to drop down on the column: its owner may attach it and refill it first.
    void listWanted(int column);
    // The user picked the edit entry of the column's list.
    void editEntryPicked(int column);
    // The user picked another entry, which is now in the row's cell.
    void valuePicked(int row, int column, const QString& value);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString& search) override;

private:
    friend class DropDownDelegate;

    struct DropDown
    {
        QStringList entries;
        QString lastPick;
        bool attached = true;
    };

    void fitToFont();
    void picked(int row, int column, const QString& entry);
    void rowHeaderClicked();

    GridCells* m_cells;
    DropDownDelegate* m_delegate;
    std::vector<DropDown> m_lists;
    bool openEditor(const QModelIndex& index, EditTrigger trigger, QEvent* event, bool selectAll);
    void openAfterSecondClick();

    // A second click on the current cell opens its editor a moment later, unless a double click or a
    // typed key opens it first.
    QTimer* m_secondClick;
    QPersistentModelIndex m_secondClickAt;
    // The trigger of the last edit asked for since the last press: the release that ends a double click
    // is no second click.
    EditTrigger m_lastTrigger = NoEditTriggers;
};

} // namespace Korvane
