// The bare Qt Widgets program, built with nothing of Korvane, that bench_startup measures Korvane's
// start-up against: a dialog of the login window's size, flags and controls (a banner on its colour,
// the labelled user name, password and hidden confirmation boxes, a label and two buttons): prints
// "shown" and ends once it has been painted and the event loop has turned, when it takes input.
//   bench_startup_bare [WIDTH HEIGHT]   the dialog at the size given, the login window's as it shows
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

class EndWhenPainted : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QTimer::singleShot(0, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog window;
    const QStringList size = QApplication::arguments().mid(1);
    window.resize(size.size() == 2 ? QSize(size.at(0).toInt(), size.at(1).toInt()) : QSize(380, 300));
    window.setWindowTitle(QStringLiteral("Welcome"));
    window.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(&window);

    // The banner: a picture on its colour across the whole width.
    auto* picture = new QLabel;
    picture->setMinimumSize(340, 70);
    picture->setAlignment(Qt::AlignCenter);
    picture->setAutoFillBackground(true);
    QPalette banner = picture->palette();
    banner.setColor(QPalette::Window, QColor(0x0b, 0x4f, 0x6c));
    picture->setPalette(banner);
    QPixmap pixels(340, 70);
    pixels.fill(QColor(0x0b, 0x4f, 0x6c));
    picture->setPixmap(pixels);
    layout->addWidget(picture);

    // The labelled name and password, and the confirmation that a new account shows.
    auto* fields = new QFormLayout;
    const auto addField = [fields](const char* label, QLineEdit::EchoMode echo) {
        auto* box = new QLineEdit;
        box->setMaxLength(24);
        box->setEchoMode(echo);
        auto* caption = new QLabel(QString::fromLatin1(label));
        caption->setBuddy(box);
        fields->addRow(caption, box);
        return std::pair{caption, box};
    };
    addField("User Name", QLineEdit::Normal);
    addField("Password", QLineEdit::Password);
    const auto [confirmLabel, confirm] = addField("Confirm", QLineEdit::Password);
    confirmLabel->hide();
    confirm->hide();
    layout->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Version 1.0")));
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Login"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(new QPushButton(QStringLiteral("Exit")));
    layout->addLayout(buttons);

    EndWhenPainted end;
    window.installEventFilter(&end);
    window.show();
    return QApplication::exec();
}
