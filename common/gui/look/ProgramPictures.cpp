#include "ProgramPictures.h"

#include <QImage>
#include <QResource>

namespace Korvane::ProgramPictures {
namespace {

// A picture of the resources, kept there as its bare pixels (premultiplied ARGB, row after row) so
// that nothing has to be decoded at start. Null when the resource does not hold a picture of the size.
QPixmap picture(const QString& name, QSize size, qreal devicePixelRatio = 1)
{
    const QResource resource(QStringLiteral(":/pictures/") + name);
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    if (resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytesPerLine * size.height()) {
        return {};
    }
    // The pixels stay where the resources keep them, in the program's read-only memory.
    QPixmap pixmap = QPixmap::fromImage(
        QImage(resource.data(), size.width(), size.height(), bytesPerLine, QImage::Format_ARGB32_Premultiplied));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QIcon icon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        icon.addPixmap(picture(QStringLiteral("korvane-%1.argb").arg(size), QSize(size, size)));
    }
    return icon;
}

QPixmap loginBanner(qreal devicePixelRatio)
{
    const QSize size(340, 70);
    return devicePixelRatio > 1 ? picture(QStringLiteral("login-banner@2x.argb"), size * 2, 2)
                                : picture(QStringLiteral("login-banner.argb"), size);
}

} // namespace Korvane::ProgramPictures
