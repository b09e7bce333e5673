/*
 * Listens to the text changes of a window's line edits and, when a text holds an unpaired
 * surrogate, sets it again without that half and puts the cursor back where it stood.
 */
#include "WholeCharacters.h"

#include <QLineEdit>
#include <QObject>

namespace Korvane {
namespace {

// The text without the halves of characters whose other half is missing, and where the cursor
// stands in it.
QString withoutBrokenHalves(const QString& text, int& cursor)
{
    QString whole;
    whole.reserve(text.size());
    const int before = cursor;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool pairedHigh = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const bool pairedLow = c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate();
        if (!c.isSurrogate() || pairedHigh || pairedLow) {
            whole += c;
        } else if (i < before) {
            // Each half dropped before the cursor shifts it left: "a", a lone half, "b" with the
            // cursor at 3 becomes "ab" with it at 2.
            --cursor;
        }
    }
    return whole;
}

void keepWhole(QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (text.isValidUtf16()) {
            return;
        }
        int cursor = box->cursorPosition();
        const QString whole = withoutBrokenHalves(text, cursor);
        // This emits textChanged again; the nested call finds valid text and returns. It also
        // moves the cursor to the end, hence the next line.
        box->setText(whole);
        box->setCursorPosition(cursor);
    });
}

} // namespace

void keepWholeCharacters(QWidget* window)
{
    // Finds only the line edits that exist now, so the window must be built first.
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        keepWhole(box);
    }
}

} // namespace Korvane
