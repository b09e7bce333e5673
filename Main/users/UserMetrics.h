#pragma once

#include <QString>

namespace Korvane {

// Reads the signed-in user's age, sex and height into the sign-in values, in the error frame of
// the window that asks (its module name); a user without a personal record is told to update it.
void GetUserMetrics(const QString& module);

} // namespace Korvane
