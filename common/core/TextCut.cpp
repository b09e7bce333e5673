/*
 * Steps back from the limit to the nearest grapheme boundary.
 */
#include "TextCut.h"

#include <QTextBoundaryFinder>

namespace Korvane {

QString cutText(const QString& text, qsizetype limit)
{
    if (text.size() <= limit) {
        return text;
    }
    if (limit <= 0) {
        return {};
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(limit);
    if (!characters.isAtBoundary()) {
        characters.toPreviousBoundary();
    }
    // A negative count would make left() return the whole text, so it stops at 0.
    return text.left(qMax<qsizetype>(characters.position(), 0));
}

} // namespace Korvane
