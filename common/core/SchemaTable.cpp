/*
 * Decodes the schema rows of an SQLite file from a read-only memory map, and hashes such rows into
 * a digest. read() checks the file's header, then a Walk descends the b-tree from page 1;
 * leafCell() puts each row's payload together and row() splits it into columns. A failed check
 * returns false up through the recursion until read() answers nothing, so a partial list never
 * comes out. Pages and Walk point into the mapping, which lasts as long as the QFile in read(),
 * while the entries copy their bytes and outlive it.
 */
#include "SchemaTable.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace Korvane::SchemaTable {
namespace {

// Bounds that no schema table of a real database comes near: past them the file is left to SQLite.
constexpr int kMostDepth = 32;
constexpr qint64 kMostPayload = 1 << 24;
constexpr int kMostEntries = 100000;

// The file's bytes, read only within them: every read out of range fails the walk.
class Pages
{
public:
    Pages(const uchar* data, qint64 size) : m_data(data), m_size(size) {}

    bool has(qint64 offset, qint64 length) const { return offset >= 0 && length >= 0 && offset + length <= m_size; }
    // Big-endian, as SQLite stores its integers: the bytes 0x10 0x00 give 4096. Nothing is checked
    // here, so the caller must know that the bytes lie within the file.
    quint32 number(qint64 offset, int width) const
    {
        quint32 value = 0;
        for (int i = 0; i < width; ++i) {
            value = (value << 8) | m_data[offset + i];
        }
        return value;
    }
    const uchar* at(qint64 offset) const { return m_data + offset; }
    qint64 size() const { return m_size; }

private:
    const uchar* m_data;
    qint64 m_size;
};

// SQLite's variable-length integer at the offset, no further than `end`; its length goes to `length`.
bool readVarint(const Pages& pages, qint64 offset, qint64 end, quint64* value, int* length)
{
    quint64 result = 0;
    for (int i = 0; i < 9; ++i) {
        if (offset + i >= end || !pages.has(offset + i, 1)) {
            return false;
        }
        const uchar byte = *pages.at(offset + i);
        // Eight bytes of seven bits leave room for eight more in 64, so the ninth byte counts
        // whole, its top bit included.
        if (i == 8) {
            result = (result << 8) | byte;
            *value = result;
            *length = 9;
            return true;
        }
        // The top bit says that another byte follows: 0x81 0x00 gives (1 << 7) | 0 = 128.
        result = (result << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0) {
            *value = result;
            *length = i + 1;
            return true;
        }
    }
    return false;
}

// The walk of the schema table's b-tree, from page 1, gathering its rows.
class Walk
{
public:
    explicit Walk(const Pages& pages) : m_pages(pages)
    {
        const quint32 size = pages.number(16, 2);
        // 65536 does not fit in the two-byte field, so SQLite stores it as 1.
        m_pageSize = size == 1 ? 65536 : size;
        // Byte 20 counts the bytes reserved at the end of every page, which cells and overflow
        // data must not use.
        m_usable = m_pageSize - pages.number(20, 1);
    }

    bool run()
    {
        // A power of two shares no bit with the number below it, so the masked test turns away a
        // size such as 1000.
        if (m_pageSize < 512 || m_pageSize > 65536 || (m_pageSize & (m_pageSize - 1)) != 0 || m_usable < 480) {
            return false;
        }
        return page(1, 0);
    }

    QList<Entry> entries() const { return m_entries; }

private:
    // Pages count from 1. A number of 0 would wrap around in the subtraction, so callers test for
    // it first.
    qint64 pageStart(quint32 number) const { return qint64(number - 1) * m_pageSize; }

    // Walks one page and everything under it: an interior page recurses into its children, a leaf
    // page hands its cells to leafCell().
    bool page(quint32 number, int depth)
    {
        // A page has one place in a sound tree, so meeting it again means a loop or a shared page,
        // and the walk fails. The set also holds overflow pages. Once has() passes, the whole page
        // can be read without further checks against the file's size.
        if (number == 0 || depth > kMostDepth || m_visited.contains(number) ||
            !m_pages.has(pageStart(number), m_pageSize)) {
            return false;
        }
        m_visited.insert(number);
        const qint64 start = pageStart(number);
        // Page 1 starts with the 100-byte file header, and its b-tree header follows. Cell offsets
        // on it still count from the start of the page, which is why `start` is kept apart.
        const qint64 header = start + (number == 1 ? 100 : 0);
        const uchar kind = *m_pages.at(header);
        const bool interior = kind == 0x05;
        if (!interior && kind != 0x0d) {
            return false;
        }
        const int cells = static_cast<int>(m_pages.number(header + 3, 2));
        // The header of an interior page is four bytes longer, as it ends with the number of its
        // right-most child.
        const qint64 pointers = header + (interior ? 12 : 8);
        if (pointers + 2 * qint64(cells) > start + m_pageSize) {
            return false;
        }
        for (int cell = 0; cell < cells; ++cell) {
            const qint64 offset = start + m_pages.number(pointers + 2 * cell, 2);
            // A cell can begin neither ahead of the pointer array nor in the reserved bytes at the
            // page's end.
            if (offset < pointers || offset >= start + m_usable) {
                return false;
            }
            // An interior cell begins with its left child's page number; the key after it is not
            // needed to visit every row.
            const bool read = interior ? (offset + 4 <= start + m_usable && page(m_pages.number(offset, 4), depth + 1))
                                       : leafCell(offset, start + m_usable);
            if (!read) {
                return false;
            }
        }
        // The right-most child has no cell of its own. It comes last, which keeps the rows in key
        // order.
        return !interior || page(m_pages.number(header + 8, 4), depth + 1);
    }

    // A row of a leaf page: its payload, the part that does not fit on the page in a chain of
    // overflow pages.
    bool leafCell(qint64 offset, qint64 pageEnd)
    {
        quint64 payloadSize = 0;
        quint64 rowId = 0;
        int length = 0;
        // The limit is tested while the size is still unsigned, before it is converted or any
        // memory is taken for it.
        if (!readVarint(m_pages, offset, pageEnd, &payloadSize, &length) || payloadSize > kMostPayload) {
            return false;
        }
        offset += length;
        if (!readVarint(m_pages, offset, pageEnd, &rowId, &length)) {
            return false;
        }
        offset += length;
        const qint64 total = static_cast<qint64>(payloadSize);
        const qint64 most = m_usable - 35;
        qint64 local = total;
        if (total > most) {
            // SQLite's rule for how much of a long payload stays on the leaf page. With 4096
            // usable bytes, `most` is 4061 and `least` 489. A payload of 5000 gives 489 + 4511 %
            // 4092 = 908 bytes here, and the other 4092 fill one overflow page exactly. A payload
            // of 4065 would give 4065, above `most`, so only 489 stay.
            const qint64 least = (m_usable - 12) * 32 / 255 - 23;
            const qint64 fitted = least + (total - least) % (m_usable - 4);
            local = fitted <= most ? fitted : least;
        }
        // A payload that spills over has the number of its first overflow page, four bytes, right
        // after the local part.
        if (offset + local + (local < total ? 4 : 0) > pageEnd) {
            return false;
        }
        QByteArray payload(reinterpret_cast<const char*>(m_pages.at(offset)), local);
        quint32 next = local < total ? m_pages.number(offset + local, 4) : 0;
        while (payload.size() < total) {
            // A chain that ends before the payload is complete, or that returns to a page already
            // used, fails the walk.
            if (next == 0 || m_visited.contains(next) || !m_pages.has(pageStart(next), m_pageSize)) {
                return false;
            }
            m_visited.insert(next);
            const qint64 start = pageStart(next);
            // An overflow page starts with the number of the next one, so it carries four bytes
            // less than the usable size; the last one is read only as far as the payload goes.
            const qint64 part = std::min<qint64>(m_usable - 4, total - payload.size());
            payload.append(reinterpret_cast<const char*>(m_pages.at(start + 4)), part);
            next = m_pages.number(start, 4);
        }
        return row(payload);
    }

    // The record of a schema row: type, name, table, root page and statement.
    bool row(const QByteArray& payload)
    {
        if (m_entries.size() >= kMostEntries) {
            return false;
        }
        // The payload gets its own Pages, so offsets here count from the record's start and stay
        // inside it.
        const Pages record(reinterpret_cast<const uchar*>(payload.constData()), payload.size());
        quint64 headerSize = 0;
        int length = 0;
        if (!readVarint(record, 0, payload.size(), &headerSize, &length) || headerSize > quint64(payload.size())) {
            return false;
        }
        // The header's size includes its own varint: the column types run from `length` up to
        // headerSize, and the values start at headerSize.
        qint64 header = length;
        qint64 body = static_cast<qint64>(headerSize);
        QList<std::optional<QByteArray>> texts;
        for (int column = 0; column < 5; ++column) {
            quint64 type = 0;
            if (!readVarint(record, header, static_cast<qint64>(headerSize), &type, &length)) {
                return false;
            }
            header += length;
            qint64 size = 0;
            if (type == 0) {
                texts << std::nullopt;
                continue;
            }
            if (column == 3 && type >= 1 && type <= 6) { // the root page, a whole number
                // Types 5 and 6 break the pattern, with 6 and 8 bytes.
                static const int widths[] = {0, 1, 2, 3, 4, 6, 8};
                size = widths[type];
            } else if (column == 3 && (type == 8 || type == 9)) {
                // Types 8 and 9 are the constants 0 and 1, which have no bytes in the body.
                size = 0;
            } else if (column != 3 && type >= 13 && type % 2 == 1) {
                // Odd types from 13 are texts: type 23 is a text of (23 - 13) / 2 = 5 bytes, such
                // as "table". Blobs have even types and are refused.
                size = static_cast<qint64>((type - 13) / 2);
            } else {
                return false;
            }
            if (!record.has(body, size)) {
                return false;
            }
            // The root page's bytes are kept only to hold their place, so that the statement stays
            // at index 4.
            texts << QByteArray(payload.constData() + body, size);
            body += size;
        }
        if (!texts.at(0) || !texts.at(1) || !texts.at(2)) {
            return false;
        }
        m_entries.append(
            {*texts.at(0), *texts.at(1), *texts.at(2), texts.at(4).value_or(QByteArray()), texts.at(4).has_value()});
        return true;
    }

    const Pages& m_pages;
    qint64 m_pageSize = 0;
    qint64 m_usable = 0;
    QSet<quint32> m_visited;
    QList<Entry> m_entries;
};

} // namespace

std::optional<QList<Entry>> read(const QString& path)
{
    QFile file(path);
    // 512 bytes is SQLite's smallest page. The test also covers the header fields that are read
    // below and in Walk's constructor without has().
    if (!file.open(QIODevice::ReadOnly) || file.size() < 512) {
        return std::nullopt;
    }
    const uchar* data = file.map(0, file.size());
    if (data == nullptr) {
        return std::nullopt;
    }
    const Pages pages(data, file.size());
    // A database of SQLite's format 3 whose text is UTF-8.
    if (QByteArray::fromRawData(reinterpret_cast<const char*>(data), 16) != QByteArray("SQLite format 3\0", 16) ||
        pages.number(56, 4) != 1) {
        return std::nullopt;
    }
    Walk walk(pages);
    if (!walk.run()) {
        return std::nullopt;
    }
    return walk.entries();
}

QByteArray digest(QList<Entry> entries)
{
    // Sorting the by-value copy makes the digest independent of the order of the rows and leaves
    // the caller's list alone.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.type, a.name, a.table) < std::tie(b.type, b.name, b.table);
    });
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    const auto add = [&hash](const QByteArray& text) {
        hash.addData(text);
        // The zero byte, the literal's own terminator, ends each text, so that "ab", "c" and "a",
        // "bc" do not hash alike.
        hash.addData(QByteArrayView("", 1));
    };
    for (const Entry& entry : entries) {
        add(entry.type);
        add(entry.name);
        add(entry.table);
        // A missing statement is told from an empty one.
        add(entry.hasStatement ? QByteArrayLiteral("t") + entry.statement : QByteArrayLiteral("n"));
    }
    return hash.result().toHex();
}

} // namespace Korvane::SchemaTable
