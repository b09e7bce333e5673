#pragma once

#include "TestSupport.h"
#include "XTestInput.h"

#include <QLocale>

#include <functional>
#include <memory>

class QWidget;

namespace Korvane {

class GridDialog;
class WorkoutGrid;

namespace Testing {

// What the tables of tests on a real X server share: the server's input, one database with the user
// of the grids and their scheduled workout, kept for the table and copied afresh for each test, and the
// locale the table began in.
class RealXTable
{
public:
    // Before the table's first test: the window tests' settings, the input and the database, with
    // what `more` adds to it; false when the database cannot be kept.
    [[nodiscard]] bool start(qint32 user, const std::function<void()>& more = {});
    // After the table's last test.
    void end();
    // Before each test: the table's database afresh; false when it cannot be copied.
    [[nodiscard]] bool restore();
    // After each test: its windows and the database closed, and the locale the table began in.
    void endTest();

    Sandbox& sandbox() { return *m_sandbox; }
    XTestInput& input() { return *m_input; }
    // The input's connection opened again, to read a changed keyboard map.
    void reopenInput();

    // A click on the cell of the grid.
    void clickCell(WorkoutGrid* grid, int row, int column);
    // Makes the window the active one; the test program ends when it cannot.
    static void activate(QWidget* window);

private:
    std::unique_ptr<Sandbox> m_sandbox;
    std::unique_ptr<XTestInput> m_input;
    QLocale m_locale;
};

// The kind's grid window, shown.
template <class Window> GridDialog* openGrid()
{
    return Window::showWindow();
}

} // namespace Testing
} // namespace Korvane
