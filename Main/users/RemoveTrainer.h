#pragma once

#include <QWidget>

namespace Korvane {

// Removes the user and every row of the user with the progress window "Deleting Current User" on
// screen, in the main window's error frame. Retry runs the whole removal again; Cancel leaves the
// database as it was. True once the removal has been committed.
bool RemoveTrainer(QWidget* parent, qint32 userNumber);

} // namespace Korvane
