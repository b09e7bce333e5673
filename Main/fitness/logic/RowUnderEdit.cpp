#include "RowUnderEdit.h"

namespace Korvane {

void RowUnderEdit::take(int part, qint64 key)
{
    m_row = Row{part, key};
}

std::optional<qint64> RowUnderEdit::replacing(int part) const
{
    return m_row && m_row->part == part ? std::optional<qint64>(m_row->key) : std::nullopt;
}

std::optional<qint64> RowUnderEdit::key() const
{
    return m_row ? std::optional<qint64>(m_row->key) : std::nullopt;
}

} // namespace Korvane
