/*
 * Leads the user through deleting an account: the question, the removal and the closing message.
 * The removal is the caller's function and runs only after Ok.
 */
#include "UserDeletion.h"

#include "core/Prompts.h"

namespace Korvane::UserDeletion {

Outcome run(const QString& shownName, const std::function<bool()>& remove)
{
    const QString title = QStringLiteral("Korvane");
    const QString question =
        QStringLiteral("You are about to Delete a User account and all associated records from the program.  ") +
        QStringLiteral("Please be sure that you no longer need this account before changing.  ") +
        QStringLiteral("If you no longer need this account and all associated records press Ok. ");
    // Every answer other than Ok counts as a refusal.
    if (Prompts::ask(PromptKind::Question, title, question) != PromptAnswer::Ok) {
        Prompts::ask(PromptKind::Message, title, QStringLiteral("There were no changes to the system"));
        return Outcome::Kept;
    }
    // Nothing is shown here on failure; the caller learns of it from the outcome.
    if (!remove()) {
        return Outcome::Failed;
    }
    // The name comes from the caller, so the message needs no row of the user just removed.
    Prompts::ask(PromptKind::Message, title,
                 QStringLiteral("You have successfully deleted  ") + shownName +
                     QStringLiteral("  from the Korvane program ") +
                     QStringLiteral("  All files and records associated with this User have been removed"));
    return Outcome::Removed;
}

} // namespace Korvane::UserDeletion
