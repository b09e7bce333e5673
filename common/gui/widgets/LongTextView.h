#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QStringView>

#include <memory>
#include <unordered_map>
#include <vector>

class QTextLayout;

namespace Korvane {

// A plain text cut into its lines: CR LF, LF and CR each end a line, and the text keeps LF alone. A
// text ending in a line break has an empty last line; an empty text has one empty line.
class TextLines
{
public:
    TextLines() = default;
    // Cuts the text in its own place where it is not shared: a moved text is not copied.
    explicit TextLines(QString text);

    // Adds the text at the end: its first line continues the last one.
    void append(const QString& text);

    const QString& text() const { return m_text; }
    qsizetype lineCount() const { return qsizetype(m_starts.size()); }
    qsizetype lineStart(qsizetype line) const { return m_starts.at(std::size_t(line)); }
    // Where the line ends, before its line break.
    qsizetype lineEnd(qsizetype line) const;
    QStringView line(qsizetype line) const;
    // The line the position (0 to the text's length) is on.
    qsizetype lineOf(qsizetype position) const;

private:
    // Writes the characters from `in` to `end` at `out` (which may be `in`, or before it in the same text),
    // each line break as one LF, and notes where each line after a break starts in the text, which
    // begins at `first`; where the writing ended.
    QChar* cut(const QChar* in, const QChar* end, QChar* out, const QChar* first);

    QString m_text;
    std::vector<qsizetype> m_starts{0};
};

// A long read-only plain text that the person reads, selects and copies as in a read-only plain text
// box, without a document of the whole text: only the lines in view are laid out, wrapped at the
// view's width, as they come into view. The scroll bar counts lines; the keys and the wheel scroll
// by rows, so that a line of more rows than the view holds is read whole.
class LongTextView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit LongTextView(QWidget* parent = nullptr);
    ~LongTextView() override;

    // Shows the text from its first line, with nothing selected.
    void setPlainText(const QString& text);
    void setLines(TextLines lines);
    // Adds the text at the end, keeping the selection and what is in view.
    void insertAtEnd(const QString& text);
    void clear();

    QString toPlainText() const { return m_lines.text(); }
    const TextLines& lines() const { return m_lines; }
    qsizetype lineCount() const { return m_lines.lineCount(); }

    // The selection runs from the anchor to the cursor; an empty one selects nothing.
    qsizetype anchor() const { return m_anchor; }
    qsizetype cursorPosition() const { return m_cursor; }
    void select(qsizetype anchor, qsizetype cursor);
    QString selectedText() const;
    void selectAll();
    void copy() const;

    // The first line in view; scrolls so that the line is the first in view, or as near as the end
    // allows.
    qsizetype firstLineInView() const;
    void scrollToLine(qsizetype line);
    // The text's position under a point of the viewport, and the rectangle of a position's character
    // in the viewport (empty when the position is out of view).
    qsizetype positionAt(const QPoint& point) const;
    QRect characterRect(qsizetype position) const;

signals:
    void textChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The line laid out at the viewport's width, kept while it may come into view again.
    QTextLayout& layoutOf(qsizetype line) const;
    double lineWidth() const;
    void forgetLayouts();
    void updateScrollRange();
    void setScrollRange();
    // Scrolls by rows of the laid-out lines, down for more than zero.
    void scrollRows(qsizetype rows);
    qsizetype rowsInView() const;
    // How far the first line in view is scrolled past its first rows.
    double topRowOffset() const;
    // Whether, from the row of the line on, the text reaches beyond the view's foot.
    bool moreBelow(qsizetype line, int row) const;
    void moveCursorTo(qsizetype position, bool keepAnchor);
    void selectionChanged();
    // Measures and shows the text anew.
    void textChanges();

    TextLines m_lines;
    qsizetype m_anchor = 0;
    qsizetype m_cursor = 0;
    bool m_dragging = false;
    bool m_rangeUpdating = false;
    bool m_rangeStale = false;
    int m_topRow = 0; // the first row in view of the first line in view
    bool m_movingByRows = false;
    int m_wheel = 0; // the wheel's turn not yet scrolled
    mutable std::unordered_map<qsizetype, std::unique_ptr<QTextLayout>> m_layouts;
};

} // namespace Korvane
