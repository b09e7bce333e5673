#pragma once

#include "LibraryWindow.h"
#include "logic/GridTables.h"
#include "logic/LibraryConnection.h"
#include "logic/WorkoutFinder.h"
#include "logic/WorkoutStore.h"

#include <QList>

#include <functional>
#include <memory>

class QAction;
class QDateEdit;
class QDialog;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QTimeEdit;
class QWidget;

namespace Korvane {

class ErrorFrame;
class GridHeader;
class WorkoutGrid;

// What one purpose of the grids does beyond the machinery they share: at the window's start-up, on
// Save and when the window closes. The entry purpose's steps are the window's own.
class GridFlow
{
public:
    virtual ~GridFlow() = default;
    virtual void startUp() = 0;
    virtual void save() = 0;
    virtual void closing() = 0;
};

// What every workout grid window does, for the kind and purpose its tables name: the header, the
// grid and its lists, the notes, the File and Workouts menus and the enabled states of the controls;
// loading a workout, starting a new one, saving and closing. A window of a kind adds what only that
// kind has (a calculator) and wires its own form's controls in.
class GridWindow
{
public:
    struct Controls
    {
        QDialog* window;
        QDateEdit* date;
        QTimeEdit* time;
        QLineEdit* type;
        QLineEdit* program;
        QLineEdit* name;
        WorkoutGrid* grid;
        QPlainTextEdit* notes;
        QStatusBar* statusBar;
    };

    GridWindow(const Controls& controls, const GridKind& kind, const GridVariant& variant);
    ~GridWindow();

    const GridKind& kind() const { return m_kind; }
    const GridVariant& variant() const { return m_variant; }
    // The user the window was opened for: it works on that user until it closes.
    qint32 user() const { return m_user; }
    LibraryWindow& furniture() { return *m_furniture; }
    QMenu* helpMenu() const { return m_furniture->helpMenu(); }
    // Puts a menu of the window's own before the Help menu.
    QMenu* addMenu(const QString& title, const char* objectName);

    void setStatus(const QString& text);
    QString status() const;
    // Told every status text the window shows, in order.
    void setStatusObserver(std::function<void(const QString&)> shown) { m_statusShown = std::move(shown); }
    // The module name of the window's error frames.
    QString module() const;

    // The window's start-up.
    void Form_Load();
    void InitialLoading();
    void EnableDropDowns();
    void ClearDropDowns();
    void LoadDropDowns(qint16 listNumber);
    void LoadRecordSets();

    // Puts the workout of the names, date and time into the header and the grid, from the log or the
    // schedule, and shows the window.
    void loadWorkout(const WorkoutNames& names, const QDate& date, const QTime& time, bool editMode);
    // Editing a scheduled workout: puts the occurrence of the names, date and time into the window.
    void LoadExercisesToEdit(const WorkoutNames& names, const QDate& date, const QTime& time, const QString& lastName,
                             const QString& firstName);

    void mnuSave_Click();
    void mnuFreeForm_Click();
    void mnuClear_Click();
    void mnuEdit_Click();
    void mnuGroups_Click();
    void mnuExersises_Click();
    void mnuGroupsEntry_Click();

    // The closing steps: the rows go, and the groups of a workout neither logged nor designed.
    void closing();

    // The number of the logged workout being edited, 0 when none.
    qint32 editedWorkOutId() const { return m_editedId; }
    // The step's enabled states.
    void enter(GridStep step);

    // Runs after a save has tidied the window.
    void setAfterSave(std::function<void()> afterSave) { m_afterSave = std::move(afterSave); }
    // Runs when a design's Edit starts, before its stored rows are looked up.
    void setOnEdit(std::function<void()> onEdit) { m_onEdit = std::move(onEdit); }

private:
    friend class ScheduleEditing;
    friend class DesignEditing;

    // The purpose's flow, when it is of the type.
    template <class Flow> Flow* flow() const { return dynamic_cast<Flow*>(m_flow.get()); }

    // Shows a step's status text; a step without one leaves the status line alone.
    void showStepText(const char* text);
    void buildMenus();
    void addClear(QMenu* workouts);
    // A Workouts menu item that opens the finder on the kind's listing, after the step's states.
    QAction* addFinderItem(QMenu* menu, const char* objectName, const QString& text, const QKeySequence& shortcut,
                           GridStep step, WorkoutFinder::Listing listing, const QString& message = {});
    void enableFinder(bool on);
    void listWanted(int column);
    void editEntryPicked(int column);
    WorkoutNames headerNames() const;
    WorkoutKey headerKey() const;
    void takeHeaderNames(const WorkoutNames& names);
    void setHeaderNames(const WorkoutNames& names);
    void addRows(const GridRows& rows);
    void showLoaded(const LoadedWorkout& loaded);
    // The window's workout as a save takes it, once the grid has committed a pending edit.
    WorkoutToSave windowWorkout();
    // Runs a save through the store it is handed, in the window's error frame, and shows its outcome;
    // `saved` tidies the window after the commit.
    void runSave(const std::function<SaveOutcome(const WorkoutStore&)>& save, const std::function<void()>& saved);
    // Before a save writes anything: a cell of numbers that holds no number is named, made the current
    // cell and told of; true when one was.
    bool refusesCell();
    // The window after a save: the lists detached, the saved step's states, the kind's own tidying.
    void afterSave();
    // The close-time check: the groups of a workout neither logged nor designed go.
    void CheckWorkout();
    WorkoutStore store() const;

    Controls m_c;
    const GridKind& m_kind;
    const GridVariant& m_variant;
    const GridDetails& m_details;
    // The signed-in user when the window opened.
    const qint32 m_user;
    const QString m_firstName;
    const QString m_lastName;
    std::unique_ptr<GridFlow> m_flow;
    std::unique_ptr<LibraryWindow> m_furniture;
    std::unique_ptr<GridHeader> m_header;
    ConnectionUser m_connectionUser;
    QAction* m_save = nullptr;
    QAction* m_close = nullptr;
    QAction* m_freeForm = nullptr;
    QAction* m_clear = nullptr;
    QAction* m_edit = nullptr;
    QAction* m_delete = nullptr;
    QList<QAction*> m_finder;
    QAction* m_export = nullptr;
    qint32 m_editedId = 0;
    WorkoutKey m_editedKey;
    std::function<void()> m_afterSave;
    std::function<void()> m_onEdit;
    std::function<void(const QString&)> m_statusShown;
};

} // namespace Korvane
