#include "LinesView.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QStringListModel>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>

namespace Korvane {
namespace {

bool breaksLine(QChar character)
{
    return character == QLatin1Char('\n') || character == QLatin1Char('\r') || character == QChar::ParagraphSeparator ||
           character == QChar::LineSeparator;
}

// Adds the text to the lines: its first line goes on at the end of the last one.
void addText(QStringList& lines, QStringView text)
{
    if (lines.isEmpty()) {
        lines.append(QString());
    }
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text.at(at);
        if (!breaksLine(character)) {
            continue;
        }
        lines.last() += text.mid(start, at - start);
        if (character == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n')) {
            ++at;
        }
        lines.append(QString());
        start = at + 1;
    }
    lines.last() += text.mid(start);
}

// The width of the widest line: each line measured as the sum of its characters' advances (which
// kerning can only narrow), a line of other than Latin-1 characters laid out as a whole.
int widestLine(const QFontMetrics& metrics, const QStringList& lines)
{
    std::array<int, 256> advances;
    advances.fill(-1);
    int widest = 0;
    for (const QString& line : lines) {
        int width = 0;
        for (const QChar character : line) {
            const ushort code = character.unicode();
            if (code > 0xff) {
                width = metrics.horizontalAdvance(line);
                break;
            }
            if (advances[code] < 0) {
                advances[code] = metrics.horizontalAdvance(character);
            }
            width += advances[code];
        }
        widest = qMax(widest, width);
    }
    return widest;
}

// Every line takes the height of one line of text and the width of the widest, in the font the
// lines are drawn in; measured again when the lines or the font change.
class LineDelegate : public QStyledItemDelegate
{
public:
    LineDelegate(const QStringList& lines, QObject* parent) : QStyledItemDelegate(parent), m_lines(lines) {}

    void linesChanged() { m_width = -1; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (m_width < 0 || option.font != m_font) {
            const QWidget* view = option.widget;
            const QStyle* style = view != nullptr ? view->style() : QApplication::style();
            const int margin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
            m_font = option.font;
            m_width = widestLine(QFontMetrics(m_font), m_lines) + margin + 1;
        }
        return {m_width, QStyledItemDelegate::sizeHint(option, index).height()};
    }

private:
    const QStringList& m_lines;
    mutable QFont m_font;
    mutable int m_width = -1;
};

} // namespace

LinesView::LinesView(QWidget* parent) : QListView(parent), m_model(new QStringListModel(this))
{
    setModel(m_model);
    setItemDelegate(new LineDelegate(m_lines, this));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
}

QString LinesView::toPlainText() const
{
    return m_lines.join(QLatin1Char('\n'));
}

void LinesView::setPlainText(const QString& text)
{
    QStringList lines;
    addText(lines, text);
    showLines(std::move(lines));
}

void LinesView::appendText(const QString& text)
{
    QStringList lines = m_lines;
    addText(lines, text);
    showLines(std::move(lines));
}

void LinesView::clear()
{
    showLines({});
}

void LinesView::showLines(QStringList lines)
{
    // An empty text shows no line at all.
    if (lines.size() == 1 && lines.constFirst().isEmpty()) {
        lines.clear();
    }
    m_lines = std::move(lines);
    static_cast<LineDelegate*>(itemDelegate())->linesChanged();
    m_model->setStringList(m_lines);
    emit textChanged();
}

void LinesView::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Copy)) {
        QListView::keyPressEvent(event);
        return;
    }
    QModelIndexList chosen = selectionModel()->selectedRows();
    std::sort(chosen.begin(), chosen.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList text;
    for (const QModelIndex& index : chosen) {
        text << m_lines.at(index.row());
    }
    QApplication::clipboard()->setText(text.join(QLatin1Char('\n')));
}

} // namespace Korvane
