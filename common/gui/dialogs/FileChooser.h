#pragma once

#include <QString>
#include <QWidget>

namespace Korvane::FileChooser {

// Asks for a file to open; empty when the user cancels. A test sets the next answer instead.
QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
// Asks for a file that may exist or not yet: an open dialog in which a new name can be typed as it
// stands (no extension is added); empty when the user cancels.
QString anyFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
QString saveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

void setNextFileName(const QString& path);
// Where the last dialog started: the folder, or the file it opened with (for tests).
QString lastStart();

} // namespace Korvane::FileChooser
