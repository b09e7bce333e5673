/*
 * Answers requests for a file name either from a preset answer or from a Qt file dialog. Each of
 * the three request functions goes through takeNext first, which records the start and uses up the
 * answer, and opens a dialog only when there was none. The answer and the last start are statics
 * shared by all callers.
 */
#include "FileChooser.h"

#include <QFileDialog>
#include <QPointer>
#include <optional>

namespace Korvane::FileChooser {
namespace {
std::optional<QString>& nextAnswer()
{
    static std::optional<QString> answer;
    return answer;
}

QString& lastStartShown()
{
    static QString start;
    return start;
}

// The next answer a test has set, if any; the start is kept either way.
std::optional<QString> takeNext(const QString& start)
{
    lastStartShown() = start;
    std::optional<QString> answer = nextAnswer();
    // An answer serves one request only; the one after it opens a real dialog unless another is
    // set.
    nextAnswer().reset();
    return answer;
}
} // namespace

QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (auto answer = takeNext(folder)) {
        return *answer;
    }
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString anyFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (auto answer = takeNext(folder)) {
        return *answer;
    }
    QPointer<QFileDialog> dialog = new QFileDialog(parent, caption, folder, filter);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // The nested loop of exec() may destroy the parent and the dialog with it, so the pointer is
    // tested after exec() returns, before the dialog is read. Deleting a null pointer below does
    // nothing.
    const bool chosen = dialog->exec() == QDialog::Accepted && dialog;
    const QString path = chosen ? dialog->selectedFiles().value(0) : QString();
    delete dialog;
    return path;
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (auto answer = takeNext(folder)) {
        return *answer;
    }
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

QString lastStart()
{
    return lastStartShown();
}

void setNextFileName(const QString& path)
{
    nextAnswer() = path;
}

} // namespace Korvane::FileChooser
