#pragma once

#include "users/logic/Provisioning.h"

#include <QWidget>

#include <optional>

namespace Korvane {

// Provisions a new user with the progress window "Creating New User" on screen, in the error frame
// of the new-user window's save. Retry starts the whole copy again; Cancel leaves the database as
// it was and gives no switches.
std::optional<Provisioning::Switches> NewTraineeSetup(QWidget* parent, qint32 userNumber, const QString& firstName,
                                                      const QString& lastName);

} // namespace Korvane
