#include "desktop/WindowSystem.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>

namespace Korvane::Testing::WindowSystem {
namespace {

// The widget under a point of `on`, and the point in its own coordinates.
std::pair<QWidget*, QPoint> under(QWidget* on, QPoint at)
{
    if (at.isNull()) {
        at = on->rect().center();
    }
    const QPoint global = on->mapToGlobal(at);
    QWidget* target = QApplication::widgetAt(global);
    if (target == nullptr) {
        qFatal("no widget under the point clicked");
    }
    return {target, target->mapFromGlobal(global)};
}

// A character typed with Shift held on a US keyboard.
bool shifted(QChar typed)
{
    return typed.isUpper() || QStringLiteral("~!@#$%^&*()_+{}|:\"<>?").contains(typed);
}

void press(bool down, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QTest::simulateEvent(focused(), down, key, modifiers, text, false);
}

// A key pressed and released, with the modifier keys held around it as a keyboard sends them.
void stroke(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    static const std::pair<Qt::KeyboardModifier, Qt::Key> held[] = {{Qt::ControlModifier, Qt::Key_Control},
                                                                    {Qt::ShiftModifier, Qt::Key_Shift}};
    Qt::KeyboardModifiers down;
    for (const auto& [modifier, modifierKey] : held) {
        if (modifiers.testFlag(modifier)) {
            down |= modifier;
            press(true, modifierKey, down);
        }
    }
    press(true, key, modifiers, text);
    press(false, key, modifiers, text);
    for (const auto& [modifier, modifierKey] : held) {
        if (modifiers.testFlag(modifier)) {
            down &= ~modifier;
            press(false, modifierKey, down);
        }
    }
}

} // namespace

QWidget* focused()
{
    QWidget* widget = QApplication::focusWidget();
    if (widget == nullptr) {
        qFatal("no widget has the focus to type into");
    }
    return widget;
}

void click(QWidget* on, QPoint at)
{
    const auto [target, point] = under(on, at);
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
}

void doubleClick(QWidget* on, QPoint at)
{
    const auto [target, point] = under(on, at);
    QTest::mouseDClick(target, Qt::LeftButton, {}, point);
}

void wheel(QWidget* on, int notches, QPoint at)
{
    const auto [target, point] = under(on, at);
    const QPoint turned(0, QWheelEvent::DefaultDeltasPerStep);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        QWheelEvent event(point, target->mapToGlobal(point), QPoint(), notches > 0 ? turned : -turned, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Spontaneous, as the window system's: it goes on to the widgets around one that ignores it.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(target, &event);
    }
}

NamedKey namedKey(const QString& step)
{
    static const QHash<QString, NamedKey> named{
        {QStringLiteral("Enter"), {Qt::Key_Return, {}}},
        {QStringLiteral("Tab"), {Qt::Key_Tab, {}}},
        {QStringLiteral("Shift+Tab"), {Qt::Key_Backtab, Qt::ShiftModifier}},
        {QStringLiteral("Escape"), {Qt::Key_Escape, {}}},
        {QStringLiteral("Backspace"), {Qt::Key_Backspace, {}}},
        {QStringLiteral("Delete"), {Qt::Key_Delete, {}}},
        {QStringLiteral("F2"), {Qt::Key_F2, {}}},
        {QStringLiteral("Up"), {Qt::Key_Up, {}}},
        {QStringLiteral("Down"), {Qt::Key_Down, {}}},
        {QStringLiteral("Left"), {Qt::Key_Left, {}}},
        {QStringLiteral("Right"), {Qt::Key_Right, {}}},
        {QStringLiteral("Ctrl+A"), {Qt::Key_A, Qt::ControlModifier}},
        {QStringLiteral("Ctrl+V"), {Qt::Key_V, Qt::ControlModifier}},
        {QStringLiteral("Shift+Insert"), {Qt::Key_Insert, Qt::ShiftModifier}},
        {QStringLiteral("Ctrl+Z"), {Qt::Key_Z, Qt::ControlModifier}},
        {QStringLiteral("Home"), {Qt::Key_Home, {}}},
    };
    return named.value(step);
}

void type(const QStringList& steps)
{
    for (const QString& step : steps) {
        const NamedKey named = namedKey(step);
        if (named.key != Qt::Key_unknown) {
            stroke(named.key, named.modifiers, {});
            continue;
        }
        for (const QChar typed : step) {
            const int key = typed.isLetter() ? typed.toUpper().unicode() : typed.unicode();
            stroke(key, shifted(typed) ? Qt::ShiftModifier : Qt::NoModifier, typed);
        }
    }
}

void pick(QComboBox* box, const QString& entry)
{
    const int row = box->findText(entry, Qt::MatchExactly);
    if (row < 0) {
        qFatal("the list holds no entry '%s'", qPrintable(entry));
    }
    if (!Testing::waitUntilActive(box->window())) {
        qFatal("the drop-down's window did not become active");
    }
    box->showPopup();
    QAbstractItemView* list = box->view();
    list->setCurrentIndex(box->model()->index(row, box->modelColumn()));
    QTest::keyClick(list, Qt::Key_Return);
}

} // namespace Korvane::Testing::WindowSystem
