/*
 * Counts the windows that use the database connection and, in the exercise-entry library, closes
 * it when the last one goes. OpenConnections() replaces the connection without touching that
 * count.
 */
#include "LibraryConnection.h"

#include "core/Connections.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/ErrorFrame.h"

namespace Korvane {
namespace {

int& users()
{
    static int count = 0;
    return count;
}

} // namespace

ConnectionUser::ConnectionUser()
{
    ++users();
}

ConnectionUser::~ConnectionUser()
{
    // The decrement stands first in the condition, so the count falls in every deliverable,
    // whichever one then closes the connection.
    if (--users() == 0 && Deliverable::kind() == DeliverableKind::ExerciseEntry) {
        Database::close();
    }
}

int ConnectionUser::count()
{
    return users();
}

} // namespace Korvane

namespace Korvane::modInterfaceUtils {

void OpenConnections()
{
    ErrorFrame frame(Deliverable::pick(QStringLiteral("modInterfaceUtils"),
                                       QStringLiteral("modInterfaceUtils(Des.dll)"),
                                       QStringLiteral("modInterfaceUtils(Ent.dll)")),
                     QStringLiteral("OpenConnections"));
    frame.run([&] {
        frame.step([&] {
            Database::close();
            Database::open(modVtrUtility::BuildConnectString(QStringLiteral("Excersise")));
        });
    });
}

} // namespace Korvane::modInterfaceUtils
