/*
 * Keeps the lines of a text file as a list and hands them out by a number that counts from 1. A
 * number from drawNumber() is meant for tip(), which turns it back into a list index.
 */
#include "TipList.h"

#include <QFile>
#include <QFileInfo>

namespace Korvane {

bool TipList::load(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast(); // the line end of the last line starts no further tip
    }
    // Appends, so a second load() adds to the tips of the first.
    m_tips += lines;
    return true;
}

int TipList::drawNumber(const std::function<int(int bound)>& random) const
{
    // With 3 tips, a random 0 to 2 becomes 1 to 3; with none, random is not called with a bound of
    // 0.
    return m_tips.isEmpty() ? 1 : random(count()) + 1;
}

QString TipList::tip(int number) const
{
    return number >= 1 && number <= count() ? m_tips.at(number - 1) : QString();
}

QString TipList::missingFileText(const QString& fileName)
{
    return QStringLiteral("That the ") + fileName + QStringLiteral(" file was not found? ") + QStringLiteral("\r\n") +
           QStringLiteral("Create a text file named ") + fileName +
           QStringLiteral(" using NotePad with 1 tip per line. ") +
           QStringLiteral("Then place it in the same directory as the application. ");
}

} // namespace Korvane
