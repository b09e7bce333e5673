#include "TestWindowParts.h"

#include "look/ClassicColours.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace Korvane::TestWindowParts {

WindowParts::Furniture furnish(QWidget* window, QWidget* surface, QMenuBar* bar, QStatusBar* statusBar, int contextId,
                               QAbstractButton* closePicture)
{
    WindowParts::furnishClassicWindow(window, surface);
    return WindowParts::furnish(window, bar, statusBar, contextId, closePicture);
}

void addSave(QMenu* fileMenu, std::function<void()> save)
{
    QAction* close = fileMenu->actions().value(0);
    auto* item = new QAction(QStringLiteral("Save"), fileMenu);
    item->setObjectName(QStringLiteral("mnuSave"));
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    fileMenu->insertAction(close, item);
    fileMenu->insertSeparator(close);
    QObject::connect(item, &QAction::triggered, fileMenu, std::move(save));
}

void addItems(QMenu* menu, const QList<Item>& items)
{
    for (const Item& item : items) {
        if (item.control == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QLatin1String(item.caption));
        action->setObjectName(QLatin1String(item.control));
        action->setShortcut(item.key);
        QObject::connect(action, &QAction::triggered, menu, item.action);
    }
}

QMenu* insertMenu(QMenuBar* bar, QMenu* helpMenu, const char* title, const char* control, const QList<Item>& items)
{
    auto* menu = new QMenu(QLatin1String(title), bar);
    menu->setObjectName(QLatin1String(control));
    bar->insertMenu(helpMenu->menuAction(), menu);
    addItems(menu, items);
    return menu;
}

QColor openShade()
{
    return {255, 255, 255};
}

QColor lockedShade()
{
    return {224, 224, 224};
}

void paint(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    if (role == QPalette::Window || role == QPalette::Base) {
        ClassicColours::paintFixed(control, colour);
        return;
    }
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

} // namespace Korvane::TestWindowParts
