#include "OneLinePaste.h"

#include "core/TextCut.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace Korvane::OneLinePaste {
namespace {

// Watches a box's text, so that the part a change put in can be told from what was there.
class PasteWatch : public QObject
{
public:
    PasteWatch(QLineEdit* box, std::optional<int> typingLimit)
        : QObject(box), m_box(box), m_typingLimit(typingLimit), m_shown(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
            m_before = m_shown;
            m_shown = text;
        });
        connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
            // Whichever of the two signals of an edit comes first.
            edited(m_shown == text ? m_before : m_shown, text);
        });
    }

private:
    void edited(const QString& before, const QString& text)
    {
        // The part put in: what lies between the beginning and the end the text kept.
        const qsizetype most = std::min(text.size(), before.size());
        qsizetype head = 0;
        while (head < most && text.at(head) == before.at(head)) {
            ++head;
        }
        qsizetype tail = 0;
        while (tail < most - head && text.at(text.size() - 1 - tail) == before.at(before.size() - 1 - tail)) {
            ++tail;
        }
        const QString piece = text.mid(head, text.size() - head - tail);
        if (piece.size() < 2 && !piece.contains(lineBreaks())) {
            return; // a typed key; no key types a line break or a tab into a one-line box
        }
        QString line = oneLine(piece, head == 0, tail == 0);
        const qsizetype kept = text.size() - piece.size();
        const int limit = m_typingLimit.value_or(m_box->maxLength());
        line = cutText(line, std::max<qsizetype>(0, limit - kept));
        if (line == piece) {
            return;
        }
        m_box->setText(text.left(head) + line + text.right(tail));
        m_box->setCursorPosition(static_cast<int>(head + line.size()));
    }

    // What ends a line or tabs across one: CR LF, CR, LF, the tab, the vertical tab, the form feed, the
    // next line, and the line and paragraph separators.
    static const QRegularExpression& lineBreaks()
    {
        static const QRegularExpression breaks(
            QStringLiteral("\\r\\n|[\\r\\n\\t\\x{000B}\\x{000C}\\x{0085}\\x{2028}\\x{2029}]"));
        return breaks;
    }

    // The pasted text on one line; the blanks it brings to the beginning or end of the box's text dropped.
    static QString oneLine(const QString& piece, bool begins, bool ends)
    {
        if (!piece.contains(lineBreaks())) {
            return piece;
        }
        QString line = piece;
        line.replace(lineBreaks(), QStringLiteral(" "));
        qsizetype first = 0;
        qsizetype last = line.size();
        while (begins && first < last && line.at(first).isSpace()) {
            ++first;
        }
        while (ends && last > first && line.at(last - 1).isSpace()) {
            --last;
        }
        return line.mid(first, last - first);
    }

    QLineEdit* m_box;
    std::optional<int> m_typingLimit;
    QString m_shown;  // the box's text
    QString m_before; // its text before the last change
};

} // namespace

void keep(QLineEdit* box)
{
    new PasteWatch(box, std::nullopt);
}

void keep(QLineEdit* box, int typingLimit)
{
    new PasteWatch(box, typingLimit);
}

} // namespace Korvane::OneLinePaste
