#include "OneLinePaste.h"

#include "base/ApplicationFilter.h"

#include "core/TextCut.h"
#include "widgets/StatusPanel.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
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

    // A text about to arrive (pasted, dropped, committed by an input method) that the box cannot hold
    // whole is cut to its room, and the person is told so.
    void arriving(const QString& text) const
    {
        if (!takesAnyText()) {
            return;
        }
        const int limit = m_typingLimit.value_or(m_box->maxLength());
        const qsizetype kept = m_box->text().size() - m_box->selectedText().size();
        if (oneLine(text, true, true).size() > limit - kept) {
            tellCut(limit);
        }
    }

private:
    static constexpr char kName[] = "oneLinePaste";

    // A box of numbers (a mask or a validator) tells of what it leaves out of a text by its own rule
    // (NumberArrivals).
    bool takesAnyText() const { return m_box->validator() == nullptr && m_box->inputMask().isEmpty(); }

    void tellCut(int limit) const
    {
        StatusPanel::tell(
            m_box, QObject::tr("This box holds at most %1 characters: the rest of the text is left out.").arg(limit));
    }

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
        // The clipboard's text cut to the box's length, as the box's own menu pastes it, or a text cut
        // here to the typing limit.
        const QString pasted = oneLine(QGuiApplication::clipboard()->text(), head == 0, tail == 0);
        const bool cutByTheBox = takesAnyText() && text.size() >= m_box->maxLength() && pasted.size() > line.size() &&
                                 pasted.startsWith(line);
        const qsizetype whole = line.size();
        line = cutText(line, std::max<qsizetype>(0, limit - kept));
        if (cutByTheBox || line.size() < whole) {
            tellCut(limit);
        }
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
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == nullptr) {
            return false;
        }
        if (event->type() == QEvent::Polish) {
            watchOf(box);
        } else if (const std::optional<QString> text = arrivingText(box, event)) {
            if (const PasteWatch* watch = PasteWatch::of(box)) {
                watch->arriving(*text);
            }
        }
        return false;
    }

private:
    // The text an event brings into the box: a paste by the keys or the middle button, a drop, an input
    // method's commit; none for any other event.
    static std::optional<QString> arrivingText(const QLineEdit* box, QEvent* event)
    {
        if (box->isReadOnly()) {
            return std::nullopt;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                return QGuiApplication::clipboard()->text();
            }
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection()) {
                return QGuiApplication::clipboard()->text(QClipboard::Selection);
            }
            break;
        case QEvent::Drop:
            if (static_cast<QDropEvent*>(event)->mimeData()->hasText()) {
                return static_cast<QDropEvent*>(event)->mimeData()->text();
            }
            break;
        case QEvent::InputMethod:
            if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty()) {
                return static_cast<QInputMethodEvent*>(event)->commitString();
            }
            break;
        default:
            break;
        }
        return std::nullopt;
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
