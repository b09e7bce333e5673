#include "FreePages.h"

#include <QByteArray>
#include <QFile>

namespace Korvane::FreePages {
namespace {

quint32 bigEndian(const QByteArray& bytes, qsizetype offset, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<quint8>(bytes.at(offset + i));
    }
    return value;
}

} // namespace

bool listSound(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return true;
    }
    const QByteArray header = file.read(100);
    if (header.size() < 100) {
        return true;
    }
    const quint32 size = bigEndian(header, 16, 2);
    const qint64 pageSize = size == 1 ? 65536 : size;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
        return true;
    }
    const qint64 usable = pageSize - static_cast<quint8>(header.at(20));
    // The pages SQLite takes the file to hold: the header's count where it is kept, else the file's size.
    const quint32 counted = bigEndian(header, 28, 4);
    const qint64 pages =
        counted != 0 && bigEndian(header, 24, 4) == bigEndian(header, 92, 4) ? counted : file.size() / pageSize;
    const qint64 free = bigEndian(header, 36, 4);
    if (free == 0) {
        return true; // no list is read
    }
    if (free >= pages) {
        return false;
    }
    // Trunk pages, each naming the next and the leaf pages it holds.
    qint64 listed = 0;
    for (quint32 trunk = bigEndian(header, 32, 4); trunk != 0;) {
        if (trunk < 2 || trunk > pages || ++listed > free || !file.seek((trunk - 1) * pageSize)) {
            return false;
        }
        const QByteArray head = file.read(8);
        if (head.size() < 8) {
            return false;
        }
        const qint64 leaves = bigEndian(head, 4, 4);
        if (leaves > usable / 4 - 2 || listed + leaves > free) {
            return false;
        }
        const QByteArray leafPages = file.read(leaves * 4);
        if (leafPages.size() < leaves * 4) {
            return false;
        }
        for (qint64 leaf = 0; leaf < leaves; ++leaf) {
            const quint32 page = bigEndian(leafPages, leaf * 4, 4);
            if (page < 2 || page > pages) {
                return false;
            }
        }
        listed += leaves;
        trunk = bigEndian(head, 0, 4);
    }
    return listed == free;
}

} // namespace Korvane::FreePages
