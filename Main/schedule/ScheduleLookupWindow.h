#pragma once

#include <QMainWindow>

class QLabel;
class QMenuBar;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace Korvane {

class PictureButtons;

// What the scheduling window's two "Workout Lookups" share: a fixed window beside the scheduling
// window with Close, a list of workouts, the File and Help menus, the right mouse button's Help menu
// and the status line; a double click in the list runs the window's own action.
class ScheduleLookupWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1000;

    QString statusText() const;
    void lstWorkouts_DblClick();

protected:
    explicit ScheduleLookupWindow(QWidget* parent);

    // Wires the form's controls; the frame, the list and the navigation bar offer the Help menu.
    void furnish(QTreeWidget* list, QWidget* frame, QWidget* navBar, QToolButton* exit, QMenuBar* bar,
                 QStatusBar* statusBar);
    void setStatus(const QString& text);
    PictureButtons* pictures() const { return m_pictures; }
    QTreeWidget* list() const { return m_list; }
    // The chosen line; nullptr when none is chosen.
    QTreeWidgetItem* chosenLine() const;
    // Sizes the list and widens its columns to the lines, in the list's font (again whenever it changes).
    void fitList();

    // What a double click on the list does.
    virtual void doubleClicked() = 0;

private:
    QTreeWidget* m_list = nullptr;
    QLabel* m_status = nullptr;
    PictureButtons* m_pictures = nullptr;
};

} // namespace Korvane
