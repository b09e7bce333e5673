#pragma once

#include "users/logic/NewUser.h"

#include <QWidget>

#include <optional>

namespace Korvane {

// Creates the new user (NewUserStore::create) with the progress window "Creating New User" on
// screen while the starter data is copied, in the error frame of the new-user window's save. Retry
// runs the whole creation again; Cancel leaves the database as it was and gives nothing.
std::optional<NewUserStore::Created> NewTraineeSetup(QWidget* parent, const NewUserRecord& record);

} // namespace Korvane
