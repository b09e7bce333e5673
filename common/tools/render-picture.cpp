// korvane-render-picture SVG WIDTH HEIGHT PNG: draws a picture at one size, for the pictures the
// program shows at start without loading the SVG renderer.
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
        err << "usage: korvane-render-picture SVG WIDTH HEIGHT PNG\n";
        return 2;
    }
    QImageReader reader(args.at(0));
    reader.setScaledSize(QSize(width, height));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        err << "cannot draw " << args.at(0) << ": " << reader.errorString() << "\n";
        return 1;
    }
    if (!picture.save(args.at(3), "PNG")) {
        err << "cannot write " << args.at(3) << "\n";
        return 1;
    }
    return 0;
}
