/*
 * Drives widgets with keys, text and mouse presses and reads back what they show as plain values.
 * The functions keep no state of their own, but they share the application's focus, active window,
 * clipboard, default locale and prompt backend. prepareWindowTests belongs before the windows are
 * built and closeWindowsAfterTest after a test, while pressForHelp reads the data columns that
 * helpPressColumns declares.
 */
#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "WindowRules.h"
#include "layout/RenderedReport.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTest>
#include <QWidget>

namespace Korvane::Testing {

QList<QStringList> printedPages(const Reporting::RenderedReport& report)
{
    QList<QStringList> pages;
    for (const Reporting::RenderedPage& page : report.pages) {
        QStringList texts;
        for (const Reporting::PageItem& item : page.items) {
            if (item.kind == Reporting::PageItem::Text) {
                texts << item.text;
            }
        }
        // A page without text still adds its empty list, so an index here matches the page's index
        // in the report.
        pages << texts;
    }
    return pages;
}

void prepareWindowTests()
{
    refusePromptsAndShutdowns();
    // A new default reaches only QLocale objects made after it, so it has to be set before the
    // windows exist.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    WindowRules::install();
}

bool waitUntilActive(QWidget* window)
{
    // Only a top-level window can be the active one, so a child is waited for through the window
    // that holds it.
    QWidget* own = window->window();
    return QTest::qWaitFor([own] { return QApplication::activeWindow() == own; });
}

QWidget* shownActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    if (!waitUntilActive(window)) {
        qFatal("the window %s did not become active", qPrintable(window->windowTitle()));
    }
    return window;
}

void closeWindowsAfterTest()
{
    closeLeftoverWindows();
    // deleteLater only posts an event; sending it here destroys those windows before the next
    // test. The prompts are reset last, so closing windows still meet the test's own backend.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    refuseUnexpectedPrompts();
}

void typeKeys(const QStringList& steps)
{
    for (const QString& step : steps) {
        const WindowSystem::NamedKey named = WindowSystem::namedKey(step);
        if (named.key != Qt::Key_unknown) {
            // The focus is asked for again at each key, since the key before may have moved it.
            QTest::keyClick(WindowSystem::focused(), named.key, named.modifiers);
            continue;
        }
        for (const QChar typed : step) {
            QTest::keyClick(WindowSystem::focused(), typed.toLatin1());
        }
    }
}

void typeCharacters(QWidget* to, const QString& text)
{
    for (const QChar typed : text) {
        // Qt numbers letter keys by their capitals, so "a" is sent as key 0x41 with the text "a".
        const int key = typed.unicode() < 0x80 ? typed.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(typed));
        QCoreApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(typed));
        QCoreApplication::sendEvent(to, &release);
    }
}

void putText(QWidget* to, const QString& gesture, const QString& text)
{
    if (gesture == QLatin1String("typed")) {
        typeCharacters(to, text);
    } else if (gesture == QLatin1String("committed")) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(to, &commit);
    } else {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(to, QKeySequence(gesture));
    }
}

bool inLocaleDigitsOnly(const QString& text)
{
    const char16_t zero = QLocale().zeroDigit().at(0).unicode();
    // A digit minus its value is its script's zero: U+06F5 less 5 is U+06F0, a Persian zero. Other
    // characters pass, and so does an empty text.
    return std::all_of(text.cbegin(), text.cend(),
                       [zero](QChar c) { return !c.isDigit() || c.unicode() - c.digitValue() == zero; });
}

QPoint partPosition(QLineEdit* text, qsizetype at)
{
    const int y = text->height() / 2;
    // Tries the middle row pixel by pixel from the left; a position scrolled out of the box is not
    // found and stops the program.
    for (int x = 0; x < text->width(); ++x) {
        if (text->cursorPositionAt(QPoint(x, y)) == at) {
            return {x, y};
        }
    }
    qFatal("no point of '%s' puts the caret at %lld", qPrintable(text->text()), static_cast<long long>(at));
    return {};
}

QList<qsizetype> partStarts(const QLineEdit* text)
{
    const QString shown = text->text();
    QList<qsizetype> starts;
    for (qsizetype at = 0; at < shown.size(); ++at) {
        // "3/12/2026" gives 0, 2 and 5.
        if (shown.at(at).isLetterOrNumber() && (at == 0 || !shown.at(at - 1).isLetterOrNumber())) {
            starts << at;
        }
    }
    return starts;
}

QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

void closeLeftoverWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            widget->close();
        }
    }
}

QString menuPoppedUpBy(QWidget* target, Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(target, button, {}, at);
    QWidget* popUp = QApplication::activePopupWidget();
    if (popUp == nullptr) {
        return {};
    }
    // The name is read first, because closing may delete a menu.
    const QString name = popUp->objectName();
    popUp->close();
    return name;
}

void helpPressColumns()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("helps");
}

QPair<QString, QString> pressForHelp(const QObject* window)
{
    QFETCH(QString, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, helps);
    return {menuPoppedUpBy(child<QWidget>(window, control), button), helps ? QStringLiteral("mnuHelp") : QString()};
}

} // namespace Korvane::Testing
