// The bare Qt Widgets program, built with nothing of Korvane, that bench_startup measures Korvane's
// start-up against: a dialog of the login window's size and controls (a picture, two line edits, a
// label and two buttons), ended once it has been painted and the event loop has turned, when it takes
// input.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

class EndWhenPainted : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog window;
    window.resize(380, 300);
    window.setWindowTitle(QStringLiteral("Welcome"));
    auto* layout = new QVBoxLayout(&window);

    auto* picture = new QLabel;
    picture->setMinimumSize(340, 70);
    picture->setAlignment(Qt::AlignCenter);
    QPixmap pixels(340, 70);
    pixels.fill(QColor(0x0b, 0x4f, 0x6c));
    picture->setPixmap(pixels);
    layout->addWidget(picture);

    layout->addWidget(new QLineEdit);
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    layout->addWidget(password);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Version 1.0")));
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Login"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(new QPushButton(QStringLiteral("Exit")));
    layout->addLayout(buttons);

    EndWhenPainted end;
    window.installEventFilter(&end);
    window.show();
    return QApplication::exec();
}
