#pragma once

#include "LibraryWindow.h"
#include "logic/WorkoutKind.h"

#include <QDialog>
#include <QScopedPointer>

#include <memory>

class QListWidget;

namespace Ui {
class frmExcersiseGroup;
}

namespace Korvane {

// "Exercise Groups Loaded": which of the user's groups feed the exercise drop-down of the workout
// open in a grid or a designer. Groups move between "Available Groups" and "Workout Groups"; leaving
// through "Load" or the exit picture saves the workout's set and asks the grid of the kind to
// rebuild its exercise list. The window keeps the kind and the workout it was loaded with, and
// saves under them.
class frmExcersiseGroup : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1037;

    explicit frmExcersiseGroup(QWidget* parent = nullptr);
    ~frmExcersiseGroup() override;

    // Shows the window's single instance for the kind word and workout names its caller set, modal
    // or not. An open window of that workout comes to the front; one of another workout is left
    // first, saving its own workout's groups.
    static frmExcersiseGroup* showWindow(QWidget* parent, bool modal);

    void Form_Load();
    void cmdAdd_Click();
    void cmdDelete_Click();
    // Saves the workout's set of groups and calls the grid back.
    void LoadRecords();
    // "Load" and the exit picture: save and leave.
    void exitStep();

    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mayLeave();
    static void move(QListWidget* from, QListWidget* to);

    const QScopedPointer<Ui::frmExcersiseGroup> m_ui;
    std::unique_ptr<LibraryWindow> m_furniture;
    QString m_kindWord;
    WorkoutNames m_workout;
    bool m_left = false;
};

} // namespace Korvane
