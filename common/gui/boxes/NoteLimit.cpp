#include "NoteLimit.h"

#include "core/TextCut.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace Korvane {

void limitNotes(QPlainTextEdit* box, int maximum)
{
    // Where the last change put its text: the document reports it before the box says its text
    // changed, and the box then takes back what does not fit.
    struct Change
    {
        int position = 0;
        int added = 0;
        bool trimming = false;
    };
    const auto change = std::make_shared<Change>();
    QObject::connect(box->document(), &QTextDocument::contentsChange, box, [change](int position, int, int added) {
        change->position = position;
        change->added = added;
    });
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maximum, change] {
        const QString text = box->toPlainText();
        if (change->trimming || text.size() <= maximum) {
            return;
        }
        // Only the inserted text gives way: what stood before and after it stays as it was.
        const int start = std::min<int>(change->position, text.size());
        const int end = std::min<int>(start + change->added, text.size());
        const qsizetype room = std::max<qsizetype>(0, maximum - (text.size() - (end - start)));
        const QString kept = cutText(text.mid(start, end - start), room);

        change->trimming = true;
        QTextCursor cursor(box->document());
        cursor.joinPreviousEditBlock();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.insertText(kept);
        cursor.endEditBlock();
        box->setTextCursor(cursor);
        change->trimming = false;
    });
}

} // namespace Korvane
