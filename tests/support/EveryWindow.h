#pragma once

#include "TestSupport.h"

#include <QMetaType>

#include <functional>
#include <memory>

class QWidget;

namespace Korvane::Testing {

// Opens a window of the program, as its deliverable shows it.
using Opener = std::function<QWidget*()>;

// A fresh database with Dana Lee, user 5, signed in and about to edit her own record.
std::unique_ptr<Sandbox> signedInSandbox();

// One row for every window of every deliverable, in a signed-in sandbox: the columns "open" (an
// Opener) and "shown" (the names of the labels of the window that show a value).
void everyWindowRows();

} // namespace Korvane::Testing

Q_DECLARE_METATYPE(Korvane::Testing::Opener)
