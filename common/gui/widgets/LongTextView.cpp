/*
 * Shows a long read-only text by laying out just the lines it has to measure or draw. TextLines
 * holds the text and the sorted starts of its lines. The view's place is the scroll bar's value, a
 * line number, together with m_topRow, a row within that line; painting, positionAt() and
 * characterRect() walk down from there, adding up layout heights. layoutOf() makes and keeps the
 * layouts by line number, so whatever changes the text, the width or the font must drop the stale
 * ones before the scroll range is measured again.
 */
#include "LongTextView.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Korvane {
namespace {

// Space around the text, as a plain text box leaves it.
constexpr double kMargin = 4;
// Laid-out lines kept at most; more are forgotten at once.
constexpr std::size_t kKeptLayouts = 2048;

// The same four characters as the eight-at-a-time comparison in nextLineEnd(): a change here has
// to be made there too.
bool endsLine(QChar character)
{
    return character == QLatin1Char('\n') || character == QLatin1Char('\r') || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator;
}

// The first character from `from` on that may end a line (endsLine()), or `end`: eight at a time where
// the processor compares them so, as a history's text of a decade has millions.
const QChar* nextLineEnd(const QChar* from, const QChar* const end)
{
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi16('\n');
    const __m128i carriageReturn = _mm_set1_epi16('\r');
    // U+2028 and U+2029 differ in their lowest bit alone.
    const __m128i separators = _mm_set1_epi16(short(QChar::LineSeparator));
    const __m128i allButLowest = _mm_set1_epi16(short(0xfffe));
    // Runs only while eight characters are left, so that no load reads past the end; the plain
    // loop below takes the rest.
    for (; end - from >= 8; from += 8) {
        const __m128i characters = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i ends = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(characters, lineFeed), _mm_cmpeq_epi16(characters, carriageReturn)),
            _mm_cmpeq_epi16(_mm_and_si128(characters, allButLowest), separators));
        const int found = _mm_movemask_epi8(ends);
        if (found != 0) {
            // The mask has two bits for each character, so the lowest set bit is halved: a line
            // end at the third character sets bits 4 and 5, and 4 / 2 gives index 2.
            return from + __builtin_ctz(unsigned(found)) / 2;
        }
    }
#endif
    while (from != end && !endsLine(*from)) {
        ++from;
    }
    return from;
}

// The underscore counts as part of a word, so that a double click takes foo_1 whole.
bool inWord(QChar character)
{
    return character.isLetterOrNumber() || character == QLatin1Char('_');
}

} // namespace

TextLines::TextLines(QString text) : m_text(std::move(text))
{
    // Only a CR of a CR LF is dropped: the characters only ever move back.
    QChar* const first = m_text.data();
    // cut() returns the end of what it wrote, and the resize drops the tail left behind: "a", CR,
    // LF, "b" shrinks from 4 characters to 3, with lines starting at 0 and 2.
    m_text.resize(cut(first, first + m_text.size(), first, first) - first);
}

void TextLines::append(const QString& text)
{
    const qsizetype kept = m_text.size();
    // Grown to the most the new text can need, as cut() may shorten it but never lengthens it. The
    // pointer is taken only afterwards, since growing may move the text.
    m_text.resize(kept + text.size());
    QChar* const first = m_text.data();
    m_text.resize(cut(text.constData(), text.constData() + text.size(), first + kept, first) - first);
}

QChar* TextLines::cut(const QChar* in, const QChar* const end, QChar* out, const QChar* const first)
{
    for (;;) {
        const QChar* const lineEnd = nextLineEnd(in, end);
        // In a text cut in its own place nothing moves until the first CR LF; from then on `out`
        // trails `in`, and the forward copy to an earlier place copes with the overlap.
        if (out != in) {
            std::copy(in, lineEnd, out);
        }
        out += lineEnd - in;
        if (lineEnd == end) {
            return out;
        }
        in = lineEnd + 1;
        // A CR that is the last character has nothing after it to look at, hence the check against
        // the end first.
        if (*lineEnd == QLatin1Char('\r') && in != end && *in == QLatin1Char('\n')) {
            ++in;
        }
        *out++ = QLatin1Char('\n');
        // `out` is already past the LF, so this is where the next line starts, even when that line
        // is empty.
        m_starts.push_back(out - first);
    }
}

qsizetype TextLines::lineEnd(qsizetype line) const
{
    // One less than the next start, as each break is kept as a single LF; the last line has no
    // break and ends with the text.
    return line + 1 < lineCount() ? lineStart(line + 1) - 1 : m_text.size();
}

QStringView TextLines::line(qsizetype line) const
{
    return QStringView(m_text).mid(lineStart(line), lineEnd(line) - lineStart(line));
}

qsizetype TextLines::lineOf(qsizetype position) const
{
    return qsizetype(std::upper_bound(m_starts.begin(), m_starts.end(), position) - m_starts.begin()) - 1;
}

LongTextView::LongTextView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    updateScrollRange();
}

// Defined here, where QTextLayout is a complete type: the header only declares it, and deleting
// the kept layouts needs the whole type.
LongTextView::~LongTextView() = default;

void LongTextView::setPlainText(const QString& text)
{
    setLines(TextLines(text));
}

void LongTextView::setLines(TextLines lines)
{
    const QString before = m_lines.text();
    m_lines = std::move(lines);
    m_anchor = 0;
    m_cursor = 0;
    m_dragging = false;
    // Set here too, since a bar already at 0 reports no move and scrollContentsBy() would not
    // reset it.
    m_topRow = 0;
    // Layouts are kept by line number, so the old text's must go before textChanges() measures the
    // new lines.
    forgetLayouts();
    verticalScrollBar()->setValue(0);
    textChanges();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, before, m_lines.text());
        QAccessible::updateAccessibility(&event);
    }
    emit textChanged();
}

void LongTextView::insertAtEnd(const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    const qsizetype end = m_lines.text().size();
    // Only the last line goes on into the new text, so the other layouts stay good. Its number has
    // to be taken before the append adds lines.
    m_layouts.erase(m_lines.lineCount() - 1);
    m_lines.append(text);
    textChanges();
    if (QAccessible::isActive()) {
        // Read back from the kept text, so that the breaks are told as LF, as they are stored.
        QAccessibleTextInsertEvent event(this, int(end), m_lines.text().mid(end));
        QAccessible::updateAccessibility(&event);
    }
    emit textChanged();
}

void LongTextView::clear()
{
    setLines(TextLines());
}

void LongTextView::textChanges()
{
    updateScrollRange();
    viewport()->update();
}

// Both ends are held within the text. The anchor may lie after the cursor, as when dragging
// backwards, so readers of the selection take the smaller and the larger of the two.
void LongTextView::select(qsizetype anchor, qsizetype cursor)
{
    const qsizetype length = m_lines.text().size();
    m_anchor = std::clamp<qsizetype>(anchor, 0, length);
    m_cursor = std::clamp<qsizetype>(cursor, 0, length);
    selectionChanged();
}

QString LongTextView::selectedText() const
{
    const qsizetype from = std::min(m_anchor, m_cursor);
    return m_lines.text().mid(from, std::max(m_anchor, m_cursor) - from);
}

void LongTextView::selectAll()
{
    select(0, m_lines.text().size());
}

void LongTextView::copy() const
{
    // With nothing selected the clipboard keeps what it had.
    if (m_anchor != m_cursor) {
        QGuiApplication::clipboard()->setText(selectedText());
    }
}

void LongTextView::moveCursorTo(qsizetype position, bool keepAnchor)
{
    // Without keepAnchor both ends land on the position, which empties the selection.
    select(keepAnchor ? m_anchor : position, position);
}

void LongTextView::selectionChanged()
{
    viewport()->update();
    if (QAccessible::isActive()) {
        // The range is told in ascending order, so the cursor is set apart to tell which end
        // moves.
        QAccessibleTextSelectionEvent event(this, int(std::min(m_anchor, m_cursor)), int(std::max(m_anchor, m_cursor)));
        event.setCursorPosition(int(m_cursor));
        QAccessible::updateAccessibility(&event);
    }
}

qsizetype LongTextView::firstLineInView() const
{
    return verticalScrollBar()->value();
}

void LongTextView::scrollToLine(qsizetype line)
{
    verticalScrollBar()->setValue(int(line));
}

double LongTextView::lineWidth() const
{
    // At least 1, so that a view narrower than its margins still gives the rows a positive width.
    return std::max(1.0, viewport()->width() - 2 * kMargin);
}

// The returned reference holds only until the layouts are forgotten, and a call for another line
// may do that when the store is full. Take what is needed from one layout before asking for the
// next.
QTextLayout& LongTextView::layoutOf(qsizetype line) const
{
    const auto found = m_layouts.find(line);
    if (found != m_layouts.end()) {
        return *found->second;
    }
    if (m_layouts.size() >= kKeptLayouts) {
        m_layouts.clear();
    }
    auto layout = std::make_unique<QTextLayout>(m_lines.line(line).toString(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    const double width = lineWidth();
    double height = 0;
    layout->beginLayout();
    // Even an empty line gets one row, which callers that ask for the last row count on. Rows are
    // stacked from 0, so their y is relative to the line's top.
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLineWidth(width);
        row.setPosition(QPointF(0, height));
        height += row.height();
    }
    layout->endLayout();
    return *m_layouts.emplace(line, std::move(layout)).first->second;
}

void LongTextView::forgetLayouts()
{
    m_layouts.clear();
}

void LongTextView::updateScrollRange()
{
    // Setting the range may show or hide the scroll bar, which changes the width and asks again.
    if (m_rangeUpdating) {
        m_rangeStale = true;
        return;
    }
    m_rangeUpdating = true;
    // The second pass measures at the width the bar has left. There is no third, since a text that
    // fits only without the bar could make it come and go without end.
    for (int pass = 0; pass < 2; ++pass) {
        m_rangeStale = false;
        setScrollRange();
        if (!m_rangeStale) {
            break;
        }
    }
    m_rangeUpdating = false;
}

void LongTextView::setScrollRange()
{
    // Scrolled to its end, the view shows the last lines that fit, the last one at least.
    const double room = viewport()->height() - 2 * kMargin;
    const qsizetype lines = m_lines.lineCount();
    qsizetype first = lines;
    double used = 0;
    while (first > 0) {
        const double height = layoutOf(first - 1).boundingRect().height();
        if (first < lines && used + height > room) {
            // A line of several rows that does not fit whole is scrolled through by its rows.
            if (layoutOf(first - 1).lineCount() > 1) {
                --first;
            }
            break;
        }
        used += height;
        --first;
    }
    const double lineSpacing = std::max(1.0, QFontMetricsF(font()).lineSpacing());
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(std::max(1, int(room / lineSpacing)));
    bar->setRange(0, int(first));
}

void LongTextView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::HighlightedText));
    const qsizetype from = std::min(m_anchor, m_cursor);
    const qsizetype to = std::max(m_anchor, m_cursor);
    const double spaceWidth = QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
    // Starts above the viewport by the rows already scrolled past, so that the first row in view
    // lands at the margin.
    double y = kMargin - topRowOffset();
    for (qsizetype line = firstLineInView(); line < m_lines.lineCount() && y < viewport()->height(); ++line) {
        const QTextLayout& layout = layoutOf(line);
        const qsizetype start = m_lines.lineStart(line);
        const qsizetype end = m_lines.lineEnd(line);
        QList<QTextLayout::FormatRange> selections;
        if (from < to && from < end && to > start) {
            // Format ranges count from the line's start. For a line from 10 to 20 and a selection
            // from 15 to 30, the range starts at 5 and is 5 long.
            const qsizetype first = std::max(from, start) - start;
            selections.append({int(first), int(std::min(to, end) - start - first), selected});
        }
        layout.draw(&painter, QPointF(kMargin, y), selections);
        // A selected line break shows as a selected space after its line.
        if (from <= end && to > end) {
            // The text's last line does not come here: its end is the text's length, which the
            // selection cannot pass.
            const QTextLine last = layout.lineAt(layout.lineCount() - 1);
            painter.fillRect(QRectF(kMargin + last.naturalTextWidth(), y + last.y(), spaceWidth, last.height()),
                             selected.background());
        }
        y += layout.boundingRect().height();
    }
}

qsizetype LongTextView::positionAt(const QPoint& point) const
{
    // A point above or below the view counts as one on its edge, which a drag beyond the view
    // relies on. The inner maximum keeps the bounds in order when the viewport has no height.
    const double wanted = std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1));
    double y = kMargin - topRowOffset();
    for (qsizetype line = firstLineInView(); line < m_lines.lineCount(); ++line) {
        const QTextLayout& layout = layoutOf(line);
        const double height = layout.boundingRect().height();
        // The last line also takes the points below the text, and in the same way its last row.
        if (wanted < y + height || line + 1 == m_lines.lineCount()) {
            for (int row = 0; row < layout.lineCount(); ++row) {
                const QTextLine shown = layout.lineAt(row);
                if (wanted < y + shown.y() + shown.height() || row + 1 == layout.lineCount()) {
                    return m_lines.lineStart(line) + shown.xToCursor(point.x() - kMargin);
                }
            }
        }
        y += height;
    }
    return m_lines.text().size();
}

QRect LongTextView::characterRect(qsizetype position) const
{
    const qsizetype wanted = m_lines.lineOf(std::clamp<qsizetype>(position, 0, m_lines.text().size()));
    double y = kMargin - topRowOffset();
    // A line above the first one in view never enters the loop, and one below the foot ends it
    // early; both give the empty rectangle.
    for (qsizetype line = firstLineInView(); line <= wanted && y < viewport()->height(); ++line) {
        const QTextLayout& layout = layoutOf(line);
        if (line == wanted) {
            const int at = int(position - m_lines.lineStart(line));
            QTextLine row = layout.lineForTextPosition(at);
            if (!row.isValid()) {
                row = layout.lineAt(layout.lineCount() - 1);
            }
            const double left = row.cursorToX(at);
            // At the line's end there is no next character to measure to, so the rectangle is made
            // one wide.
            const double right = at < m_lines.line(line).size() ? row.cursorToX(at + 1) : left + 1;
            const QRect shown =
                QRectF(kMargin + left, y + row.y(), std::max(1.0, right - left), row.height()).toAlignedRect();
            // A line may be partly in view while the row asked for is scrolled off, so the row is
            // checked by itself.
            return shown.bottom() >= 0 && shown.top() < viewport()->height() ? shown : QRect();
        }
        y += layout.boundingRect().height();
    }
    return {};
}

void LongTextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Rows were wrapped at the old width. When updateScrollRange() itself shows or hides the bar,
    // the resize comes through here and marks the range stale for its second pass.
    forgetLayouts();
    updateScrollRange();
}

void LongTextView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Each layout keeps the font it was made with, so none can be used after the change.
        forgetLayouts();
        updateScrollRange();
        viewport()->update();
    }
}

void LongTextView::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    Q_UNUSED(dy);
    // A move that does not come from scrollRows(), such as dragging the bar, shows the new line
    // from its first row.
    if (!m_movingByRows) {
        m_topRow = 0;
    }
    viewport()->update();
}

double LongTextView::topRowOffset() const
{
    if (m_topRow == 0) {
        return 0;
    }
    const QTextLayout& layout = layoutOf(firstLineInView());
    // Wrapped anew at a greater width, the line may have fewer rows than before: with m_topRow at
    // 5 and 3 rows left, the last one, row 2, is used.
    return layout.lineAt(std::min(m_topRow, layout.lineCount() - 1)).y();
}

bool LongTextView::moreBelow(qsizetype line, int row) const
{
    // The last lines fit from the scroll bar's end on, so that few are measured here.
    const QTextLayout& layout = layoutOf(line);
    // Measured before the loop, as laying out later lines may clear the store and this layout with
    // it.
    double below = layout.boundingRect().height() - layout.lineAt(row).y();
    for (qsizetype next = line + 1; next < m_lines.lineCount() && below <= viewport()->height(); ++next) {
        below += layoutOf(next).boundingRect().height();
    }
    return below > viewport()->height() - 2 * kMargin;
}

void LongTextView::scrollRows(qsizetype rows)
{
    qsizetype line = firstLineInView();
    int row = m_topRow;
    const qsizetype last = verticalScrollBar()->maximum();
    for (; rows > 0; --rows) {
        // Past a line's last row comes the next line's first, but never beyond the bar's end; on
        // that last line only its own rows are left to scroll through.
        if (line < last && row + 1 >= layoutOf(line).lineCount()) {
            ++line;
            row = 0;
        } else if (row + 1 < layoutOf(line).lineCount() && (line < last || moreBelow(line, row + 1))) {
            ++row;
        } else {
            break;
        }
    }
    for (; rows < 0; ++rows) {
        if (row > 0) {
            --row;
        } else if (line > 0) {
            --line;
            row = layoutOf(line).lineCount() - 1;
        } else {
            break;
        }
    }
    // The flag keeps scrollContentsBy() from resetting m_topRow while the bar moves to the new
    // line.
    m_movingByRows = true;
    verticalScrollBar()->setValue(int(line));
    m_movingByRows = false;
    m_topRow = row;
    // Needed when only the row changed: the bar's value is then the same and it asks for no
    // repaint.
    viewport()->update();
}

qsizetype LongTextView::rowsInView() const
{
    // At least one, so that the page keys still move in a very low view.
    return std::max<qsizetype>(
        1, qsizetype((viewport()->height() - 2 * kMargin) / std::max(1.0, QFontMetricsF(font()).lineSpacing())));
}

void LongTextView::wheelEvent(QWheelEvent* event)
{
    // Small turns add up until they make a step of 120. Two turns of 80 give no step and then one,
    // with 40 kept for the next; turning back works alike, as the division rounds towards zero.
    m_wheel += event->angleDelta().y();
    const int steps = m_wheel / QWheelEvent::DefaultDeltasPerStep;
    m_wheel -= steps * QWheelEvent::DefaultDeltasPerStep;
    // A positive turn is away from the person and goes towards the text's start, hence the minus.
    scrollRows(-qsizetype(steps) * QApplication::wheelScrollLines());
    event->accept();
}

void LongTextView::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = verticalScrollBar();
    if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::MoveToStartOfDocument ||
               (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier)) {
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event == QKeySequence::MoveToEndOfDocument ||
               (event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier)) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        // The bar's end shows its line from the first row, so the rows of that line are asked for
        // as well; scrollRows() stops by itself when it can go no further.
        scrollRows(layoutOf(bar->value()).lineCount());
    } else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Down) {
        scrollRows(1);
    } else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Up) {
        scrollRows(-1);
    } else if (event == QKeySequence::MoveToNextPage) {
        scrollRows(rowsInView());
    } else if (event == QKeySequence::MoveToPreviousPage) {
        scrollRows(-rowsInView());
    } else {
        QAbstractScrollArea::keyPressEvent(event);
        // Leaves before accept(), so that the base class decides whether the key was used.
        return;
    }
    event->accept();
}

void LongTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // With Shift the old anchor stays, and the selection stretches or shrinks to the point
    // clicked.
    moveCursorTo(positionAt(event->position().toPoint()), event->modifiers().testFlag(Qt::ShiftModifier));
}

void LongTextView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !event->buttons().testFlag(Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    // Dragged beyond the view, the selection scrolls on with it.
    if (point.y() < 0) {
        // One row for each mouse move outside the view.
        scrollRows(-1);
    } else if (point.y() >= viewport()->height()) {
        scrollRows(1);
    }
    // Looked up after the scrolling, so that the selection reaches into the row that has just come
    // into view.
    moveCursorTo(positionAt(point), true);
}

void LongTextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragging) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (m_anchor != m_cursor && clipboard->supportsSelection()) {
        // Fills the selection clipboard, which a middle click pastes from on X11, once the drag is
        // over rather than at each move.
        clipboard->setText(selectedText(), QClipboard::Selection);
    }
}

void LongTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const QString& text = m_lines.text();
    const qsizetype at = positionAt(event->position().toPoint());
    qsizetype first = at;
    qsizetype last = at;
    // The search runs over the whole text but stops at a line break, which is no word character.
    // In "a foo_1 b" a click at 3 selects from 2 to 7; between two characters outside words the
    // selection is empty.
    while (first > 0 && inWord(text.at(first - 1))) {
        --first;
    }
    while (last < text.size() && inWord(text.at(last))) {
        ++last;
    }
    select(first, last);
}

void LongTextView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu lives only while exec() waits; at other times keyPressEvent() handles the same
    // keys.
    QMenu menu(this);
    QAction* copying = menu.addAction(tr("&Copy"), this, &LongTextView::copy);
    copying->setShortcut(QKeySequence::Copy);
    copying->setEnabled(m_anchor != m_cursor);
    menu.addSeparator();
    QAction* all = menu.addAction(tr("Select All"), this, &LongTextView::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!m_lines.text().isEmpty());
    menu.exec(event->globalPos());
}

} // namespace Korvane
