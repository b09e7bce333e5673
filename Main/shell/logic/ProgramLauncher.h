#pragma once

#include <QString>

#include <functional>

namespace Korvane::ProgramLauncher {

// Starts another instance of the program from the given file; throws AppError when it cannot be
// started. A test can stand in for the start.
void startNewInstance(const QString& programFile);
void setStarter(std::function<bool(const QString& programFile)> starter);

} // namespace Korvane::ProgramLauncher
