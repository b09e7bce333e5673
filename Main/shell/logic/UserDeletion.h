#pragma once

#include <QString>

#include <functional>

namespace Korvane::UserDeletion {

enum class Outcome
{
    Kept,    // the user declined: nothing changed, and the user was told so
    Failed,  // the removal failed and was cancelled: the user stays
    Removed, // the user and all of the user's rows are gone, and the user was told so
};

// Delete User's steps: asks the user to confirm, then runs the removal (which the window shows the
// progress of; false when it failed) and tells the user it is done, naming the user as the main
// window shows the name.
Outcome run(const QString& shownName, const std::function<bool()>& remove);

} // namespace Korvane::UserDeletion
