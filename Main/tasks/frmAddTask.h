#pragma once

#include <QMainWindow>
#include <QScopedPointer>

class QLabel;

namespace Ui {
class frmAddTask;
}

namespace Korvane {

// Adds a task on one date, or on every date of a range that falls on a chosen weekday.
class frmAddTask : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1013;

    explicit frmAddTask(QWidget* parent = nullptr);
    ~frmAddTask() override;

    // Opens the window's single instance; an open one comes to the front as it is.
    static frmAddTask* showAddTask();

    void chkDateRange_Click();
    void imgNew_Click();
    void imgSave_Click();

    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const QScopedPointer<Ui::frmAddTask> m_ui;
    QLabel* m_status = nullptr;
};

} // namespace Korvane
