#pragma once

#include "tasks/logic/Tasks.h"

#include <QMainWindow>
#include <QScopedPointer>

#include <functional>

class QLabel;

namespace Ui {
class frmRurTasking;
}

namespace Korvane {

// The user's tasks of one day beside a calendar that marks the days holding tasks: add, refresh,
// edit the texts and save them, delete single tasks. Closing it returns to the main window.
class frmRurTasking : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1013;

    explicit frmRurTasking(QWidget* parent = nullptr);
    ~frmRurTasking() override;

    // Opens the window's single instance; the open one, if any.
    static frmRurTasking* showTasks();
    static frmRurTasking* openInstance();
    // What runs once the window has closed: the main window shows its tasks again.
    static void setClosedHandler(std::function<void()> handler);

    // Lists the day's tasks again. Edits not saved yet are first saved or let go, as the user
    // answers; false when they were to be saved and could not be, and the list stays as it is.
    bool LoadTaskGrid();
    void PopulateCalendar();

    void cmdUpdateTask_Click();
    // Stores the edited texts; false when nothing was stored. A task deleted meanwhile is named in
    // a message.
    bool cmdSave_Click();
    void cmdRefreshTask_Click();
    // Asks, then deletes the task of the grid row.
    void DeleteRow(int row);

    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pickDay();
    void changeMonth(int year, int month);
    void setEditing(bool editing);
    void commitCellEdit();
    bool hasUnsavedEdits();
    // Asks whether edits not saved yet are saved before the list changes; true when the list may
    // change (they were saved, or let go).
    bool settleEdits();
    void reportGoneTasks(const QList<qint64>& gone);
    TaskStore store() const;
    // The date and time columns as wide as their texts take in the grid's font, and a long date's and
    // time's.
    void fitDateAndTime();

    const QScopedPointer<Ui::frmRurTasking> m_ui;
    QLabel* m_status = nullptr;
    QDate m_taskDate;
    int m_shownMonth = 0;
    int m_shownYear = 0;
    bool m_editing = false;
};

} // namespace Korvane
