// Started by bench_startup: shows the first window and ends the moment a window is shown.
//   bench_startup_child minimal          the smallest Qt Widgets program: a label in a window
//   bench_startup_child korvane FOLDER   Korvane's start-up with FOLDER as the program folder
#include "signin/ProgramStart.h"
#include "signin/frmLogin.h"

#include "core/Deliverable.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>

namespace {

class EndWhenShown : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            std::_Exit(0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    EndWhenShown filter;
    app.installEventFilter(&filter);
    const QStringList args = QApplication::arguments();
    if (args.value(1) == QLatin1String("korvane")) {
        Korvane::Deliverable::setFolder(args.value(2));
        const auto login = Korvane::startProgram();
        return QApplication::exec();
    }
    // The customary smallest Qt Widgets program: one window with a line of text.
    QLabel window(QStringLiteral("Hello, world"));
    window.show();
    return QApplication::exec();
}
