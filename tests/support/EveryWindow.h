#pragma once

#include "TestSupport.h"

#include <QMetaType>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace Korvane::Testing {

// Opens a window of the program, as its deliverable shows it.
using Opener = std::function<QWidget*()>;

// A fresh database with Dana Lee, user 5, signed in and about to edit her own record.
std::unique_ptr<Sandbox> signedInSandbox();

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

// One row for every window of every deliverable, in a signed-in sandbox: the columns "open" (an
// Opener) and "shown" (the names of the labels of the window that show a value).
void everyWindowRows();

} // namespace Korvane::Testing

Q_DECLARE_METATYPE(Korvane::Testing::Opener)
