#include "OneLinePaste.h"

#include "base/ApplicationFilter.h"

#include "core/TextCut.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>

namespace Korvane::OneLinePaste {
namespace {

// Watches a box's text, so that the part an edit put in can be told from what was there. The box
// tells of an edit before it tells of the changed text; the part is mended once every signal of the
// change has said what the edit made, and the mended text is then told as edited too.
class PasteWatch : public QObject
{
public:
    explicit PasteWatch(QLineEdit* box) : QObject(box), m_box(box), m_shown(box->text())
    {
        setObjectName(QLatin1String(kName));
        connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (!m_mending) {
                m_edited = text;
            }
        });
        connect(box, &QLineEdit::textChanged, this, [this] { changed(); });
    }

    // The box's watch; none when it has none yet.
    static PasteWatch* of(QLineEdit* box)
    {
        return static_cast<PasteWatch*>(box->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
    }

    void setTypingLimit(int limit) { m_typingLimit = limit; }

private:
    static constexpr char kName[] = "oneLinePaste";

    void changed()
    {
        const QString before = m_shown;
        m_shown = m_box->text();
        const std::optional<QString> edited = std::exchange(m_edited, std::nullopt);
        // Set by the program, or changed again by what heard of the edit first.
        if (m_mending || !edited || *edited != m_shown) {
            return;
        }
        mend(before, m_shown);
    }

    void mend(const QString& before, const QString& text)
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
        const QString mended = text.left(head) + line + text.right(tail);
        m_mending = true;
        m_box->setText(mended);
        m_box->setCursorPosition(static_cast<int>(head + line.size()));
        emit m_box->textEdited(mended);
        m_mending = false;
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
    QString m_shown;                 // the box's text
    std::optional<QString> m_edited; // the text an edit made, until the box tells of the change
    bool m_mending = false;
};

PasteWatch* watchOf(QLineEdit* box)
{
    PasteWatch* watch = PasteWatch::of(box);
    return watch != nullptr ? watch : new PasteWatch(box);
}

class OneLineBoxes : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* box = qobject_cast<QLineEdit*>(watched)) {
                watchOf(box);
            }
        }
        return false;
    }
};

} // namespace

void keep(QLineEdit* box, int typingLimit)
{
    watchOf(box)->setTypingLimit(typingLimit);
}

void install()
{
    installApplicationFilter<OneLineBoxes>();
}

} // namespace Korvane::OneLinePaste
