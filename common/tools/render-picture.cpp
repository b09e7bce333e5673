// korvane-render-picture SVG WIDTH HEIGHT OUTPUT: draws a picture at one size and writes its pixels
// as they lie in memory (premultiplied ARGB, 32 bits, row after row), for the pictures the program
// shows at start without decoding them.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    bool widthOk = false;
    bool heightOk = false;
    const int width = args.value(1).toInt(&widthOk);
    const int height = args.value(2).toInt(&heightOk);
    if (args.size() != 4 || !widthOk || !heightOk || width <= 0 || height <= 0) {
        err << "usage: korvane-render-picture SVG WIDTH HEIGHT OUTPUT\n";
        return 2;
    }
    QImageReader reader(args.at(0));
    reader.setScaledSize(QSize(width, height));
    const QImage picture = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        err << "cannot draw " << args.at(0) << ": " << reader.errorString() << "\n";
        return 1;
    }
    QFile output(args.at(3));
    const auto bytes = reinterpret_cast<const char*>(picture.constBits());
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes, picture.sizeInBytes()) != picture.sizeInBytes()) {
        err << "cannot write " << args.at(3) << "\n";
        return 1;
    }
    return 0;
}
