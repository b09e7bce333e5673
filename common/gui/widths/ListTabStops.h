#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class QFontMetrics;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace Korvane::modInterfaceGlobals {

// The least room between the end of a field and the start of the next, in dialog units.
constexpr int kFieldGapUnits = 4;

// Lays out the tab-separated fields of a list's lines in columns, the one layout of every tabbed
// list: the first field at the line's start, each next one at the next of the given positions (dialog
// units, a quarter of the average character width; past the last, every 32 units). A field longer than
// its column is shortened with "…" and shows whole in the tooltip over it. An empty list of positions
// restores plain items. The lines' texts stay as they are.
void SetListTabStops(QListWidget* list, const QList<int>& tabStops);

// Adds the items, made without a list, at the end of the list in their order: each is added as
// made, so that a line costs the same however many the list holds (an item made with its list is
// looked for in the list as it gets its text).
void appendLines(QListWidget* list, const QList<QListWidgetItem*>& items);
// Adds lines of the texts at the end of the list in one step, each item holding its value (of the
// same place in `values`) under `role`: however many lines come, the list and its view are told of
// them once.
void appendLines(QListWidget* list, const QStringList& texts, int role, const QVariantList& values);

// The tab stops the list lays out its lines at (dialog units); empty for a list drawn plainly.
QList<int> listTabStops(const QListWidget* list);

// A field of a line as a tabbed list draws it: where it starts, in pixels from the start of the line's
// text, the room it has up to the next column, and its text as drawn (shortened with "…" where the
// whole does not fit).
struct ShownField
{
    int start = 0;
    int room = 0;
    QString text;
    bool shortened = false;
};

// The fields of a line at the given column starts (pixels), within a line `width` pixels wide.
QList<ShownField> shownFields(const QString& line, const QList<int>& columnStarts, int width,
                              const QFontMetrics& metrics);
// The fields of a line as the tabbed list draws them, over its viewport's width; empty for a list
// drawn plainly.
QList<ShownField> shownFields(const QListWidget* list, const QString& line);
// Where the text of a tabbed list's lines starts in its viewport, in pixels.
int textInset();

// The widths of the texts of a column's lines, each measured by `measure` (the font's advance unless
// given) with every digit taken as the font's widest: the lines of a list share most of their texts,
// and their dates and numbers differ mostly in the digits, so that a few measured shapes size a
// column for all of its lines. Each shape is measured once, and a text like the one before is not
// looked at again: one measure serves one column best.
class ColumnMeasure
{
public:
    explicit ColumnMeasure(const QFontMetrics& metrics, std::function<int(const QString&)> measure = {});
    int operator()(QStringView text);

private:
    QChar m_widest;
    std::function<int(const QString&)> m_measure;
    QHash<QString, int> m_measured;
    QString m_shape; // of the text measured last
    int m_lastWidth = -1;
};

// Puts the list's columns at the given starts (in dialog units, the first 0), or further on where the
// column before holds longer values, up to twice the room it was given, and as far as its widest date,
// time or number needs (one is never shortened); stands the column headings over them in their strip,
// which takes the list's width and their height; and makes the list as wide as its last column and its
// headings reach, but at least `listUnits` dialog units, and as high as the given number of lines. Call
// it again when the lines change; it lays the columns out again itself when the list's font changes.
void layOutColumns(QListWidget* list, QWidget* headingStrip, const QList<QLabel*>& headings, const QList<int>& tabStops,
                   const QList<int>& columnStarts, int listUnits, int visibleLines);

} // namespace Korvane::modInterfaceGlobals
