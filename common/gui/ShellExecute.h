#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

namespace Korvane::modVtrUtility {

// Opens a web address, a document or a program the way the desktop does. A local file that no
// program opens is offered to a program the user chooses. Parameters and a working folder apply
// when the file is itself a program. The show command is kept for the callers' sake. True when the
// address, file or program was handed to the desktop or started.
bool RunShellExecute(const QString& operation, const QVariant& file, const QVariant& parameters = {},
                     const QVariant& directory = {}, int showCommand = 1);

// The desktop's opener and the program starter, replaceable by tests.
using UrlOpener = std::function<bool(const QUrl&)>;
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)>;
void setShellHandlers(UrlOpener opener, ProgramStarter starter);

} // namespace Korvane::modVtrUtility
