#pragma once

#include <QtGlobal>

#include <optional>

namespace Korvane {

// The stored row a test window has loaded for editing, with the part of the window it belongs to (a
// panel or a test, each with a table of its own): the next save of that part replaces it, and a save
// of any other part stores a new row and leaves it, so that a key never removes a row of another
// table.
class RowUnderEdit
{
public:
    void take(int part, qint64 key);
    void reset() { m_row.reset(); }

    // The key a save of the part replaces; nothing when no row of the part is under edit.
    std::optional<qint64> replacing(int part) const;
    // The key of the row under edit, whichever part it belongs to.
    std::optional<qint64> key() const;

private:
    struct Row
    {
        int part;
        qint64 key;
    };
    std::optional<Row> m_row;
};

} // namespace Korvane
