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

    void LoadTaskGrid();
    void PopulateCalendar();

    void cmdUpdateTask_Click();
    void cmdSave_Click();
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
    TaskStore store() const;

    const QScopedPointer<Ui::frmRurTasking> m_ui;
    QLabel* m_status = nullptr;
    QDate m_taskDate;
    int m_shownMonth = 0;
    int m_shownYear = 0;
};

} // namespace Korvane
