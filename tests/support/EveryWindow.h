#pragma once

#include "TestSupport.h"

#include <QMetaType>
#include <QPointer>

#include <functional>
#include <memory>

class QLineEdit;
class QString;
class QWidget;

namespace Korvane::Testing {

// Opens a window of the program, as its deliverable shows it.
using Opener = std::function<QWidget*()>;

// A fresh database with Dana Lee, user 5, signed in and about to edit her own record.
std::unique_ptr<Sandbox> signedInSandbox();

// signedInSandbox() with names and workouts of every length (the fixture long_names.sql), so that the
// lists have lines to read, copied to where an installation keeps it; none when either fails.
std::unique_ptr<Sandbox> householdSandbox();

// Copies the sandbox's database to where an installation keeps it, which the login window opens;
// false when it cannot.
bool keepInstalledCopy(const Sandbox& sandbox);

// Closes the windows a test left open, and the libraries' connections with them: a later window of
// another deliverable opens its own sandbox's file, not one removed. The main program is the
// deliverable again.
void closeWindowsAndLibraries();

// The window of the current row of everyWindowRows(), shown in front and active; a window of another
// deliverable works over that deliverable's own connection to the sandbox's database.
QPointer<QWidget> openRowActive(const Sandbox& sandbox);

// The window the opener makes, shown in front and active over the sandbox's database (opened first where it is closed);
// a window of another deliverable works over that deliverable's own connection to it. None where the opener made none.
QPointer<QWidget> openShown(const Opener& open, const Sandbox& sandbox);

// One row for every window of every deliverable, in a signed-in sandbox: the columns "open" (an
// Opener) and "shown" (the names of the labels of the window that show a value).
void everyWindowRows();

// The control a one-line box is the text of (a list or spin box), or the box itself.
QWidget* controlOf(QLineEdit* box);

// Whether the text holds a line break or a tab (CR, LF, tab, vertical tab, form feed, U+0085, U+2028,
// U+2029), as a one-line box never does.
bool breaksLines(const QString& text);

// What the tests over every window share: each test's own signed-in sandbox, its database also where
// the login window looks for it (closing the main window closes the database: each window gets its
// own), and the row's window shown in front and active.
class EveryWindowTable
{
public:
    // Before each test; false when the database cannot be copied.
    [[nodiscard]] bool start();
    // After each test: its windows, the deliverables' connections and the sandbox closed.
    void end();
    // The window of the current row ("open"), shown in front and active; the test program ends when it
    // cannot be made active.
    QPointer<QWidget> openActive();

private:
    std::unique_ptr<Sandbox> m_sandbox;
};

} // namespace Korvane::Testing

Q_DECLARE_METATYPE(Korvane::Testing::Opener)
