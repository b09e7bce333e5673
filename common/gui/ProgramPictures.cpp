#include "ProgramPictures.h"

#include <QImageReader>

namespace Korvane::ProgramPictures {
namespace {

// A picture of the resources, read as the PNG it is: a reader left to find the format itself would
// load every image format plugin to ask it first, the SVG renderer among them.
QPixmap picture(const QString& name, qreal devicePixelRatio = 1)
{
    QImageReader reader(QStringLiteral(":/pictures/") + name, "png");
    reader.setAutoDetectImageFormat(false);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QIcon icon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        icon.addPixmap(picture(QStringLiteral("korvane-%1.png").arg(size)));
    }
    return icon;
}

QPixmap loginBanner(qreal devicePixelRatio)
{
    return devicePixelRatio > 1 ? picture(QStringLiteral("login-banner@2x.png"), 2)
                                : picture(QStringLiteral("login-banner.png"));
}

} // namespace Korvane::ProgramPictures
