#include "FileChooser.h"

#include <QFileDialog>
#include <optional>

namespace Korvane::FileChooser {
namespace {
std::optional<QString>& nextAnswer()
{
    static std::optional<QString> answer;
    return answer;
}

std::optional<QString> takeNext()
{
    std::optional<QString> answer = nextAnswer();
    nextAnswer().reset();
    return answer;
}
} // namespace

QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (auto answer = takeNext()) {
        return *answer;
    }
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (auto answer = takeNext()) {
        return *answer;
    }
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

void setNextFileName(const QString& path)
{
    nextAnswer() = path;
}

} // namespace Korvane::FileChooser
