#pragma once

#include "GridWindow.h"
#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "logic/FinderTargets.h"
#include "logic/GridRefresher.h"

#include <QDialog>

#include <memory>

namespace Korvane {

// A workout grid's window: a dialog whose header, grid, notes and menus GridWindow wires for one
// kind in this deliverable's purpose. It carries the members the finder and the exercise-library
// windows call; the window of a kind adds its form and what only that kind has.
class GridDialog : public QDialog, public GridRefresher, public WorkoutTarget
{
    Q_OBJECT

public:
    ~GridDialog() override;

    // Shows the library's one window of the class without blocking: a new one loads first, an open
    // one comes to the front as it is. The finder reaches the window of the kind the same way.
    template <class Window> static Window* showSingle()
    {
        SingleWindow<Window>::forgetClosed();
        QPointer<Window>& window = SingleWindow<Window>::pointer();
        if (!window) {
            window = new Window;
            window->Form_Load();
            WindowParts::centreWhenFirstShown(window);
            FinderTargets::setGridOpener(window->grid().kind().kind, [] { return showSingle<Window>(); });
        }
        bringToFront(window);
        return window;
    }

    void ClearDropDowns();
    void LoadDropDowns(qint16 listNumber) override;
    void LoadRecordSets() override;
    void InitialLoading();
    void EnableDropDowns();

    void mnuSave_Click();
    void mnuFreeForm_Click();
    void mnuClear_Click();
    // A design: opens the stored design for change.
    void mnuEdit_Click();

    // Editing a scheduled workout: puts the occurrence of the names, date and time into the window and
    // holds it for the next Save, which writes the last and first name into its rows. The user number
    // is the signed-in user's.
    void LoadExercisesToEdit(const QString& strType, const QString& strProgram, const QString& strWorkout,
                             const QDate& strDate, const QTime& strTime, const QString& strLastName,
                             const QString& strFirstName, qint32 lngTraineeId);

    QString statusText() const;
    qint32 editedWorkOutId() const;

    void loadSelectedWorkout(const QString& type, const QString& program, const QString& workout, const QDate& date,
                             const QTime& time, bool editMode) override;

signals:
    // Each status text as the window shows it.
    void statusShown(const QString& text);

protected:
    explicit GridDialog(QWidget* parent);

    // Wires the form's controls as the kind's grid of this deliverable and installs it as that grid.
    void wire(const GridWindow::Controls& controls, WorkoutKind kind);
    GridWindow& grid() { return *m_grid; }

    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<GridWindow> m_grid;
};

} // namespace Korvane
