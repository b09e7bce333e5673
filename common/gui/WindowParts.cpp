#include "WindowParts.h"

#include "accessibility/Accessibility.h"
#include "dialogs/HelpWindow.h"
#include "look/ClassicColours.h"
#include "look/PictureButtons.h"
#include "placing/ScreenFit.h"
#include "widgets/StatusPanel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTextCharFormat>
#include <QWhatsThis>

namespace Korvane::WindowParts {

QMenu* addFileMenu(QMenuBar* bar, QWidget* window, std::function<void()> close)
{
    QMenu* file = bar->addMenu(QObject::tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* exit = file->addAction(QStringLiteral("Close"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QObject::connect(exit, &QAction::triggered, window, std::move(close));
    return file;
}

QMenu* addHelpMenu(QMenuBar* bar, QWidget* window, int contextId)
{
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* contents = help->addAction(QStringLiteral("Help Contents"));
    contents->setObjectName(QStringLiteral("mnuHelpContents"));
    contents->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    QObject::connect(contents, &QAction::triggered, window,
                     [window] { modInterfaceGlobals::ShowHelpTopic(window, 1000); });
    QAction* context = help->addAction(QStringLiteral("Context Help"));
    context->setObjectName(QStringLiteral("mnuContextHelp"));
    context->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    QObject::connect(context, &QAction::triggered, window,
                     [window, contextId] { modInterfaceGlobals::ShowHelpTopic(window, contextId); });
    QAction* whatsThis = help->addAction(QStringLiteral("Whats This ?"));
    whatsThis->setObjectName(QStringLiteral("mnuWhatsThis"));
    whatsThis->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QObject::connect(whatsThis, &QAction::triggered, window, [] { QWhatsThis::enterWhatsThisMode(); });
    modInterfaceGlobals::installHelpKey(window, contextId);
    return help;
}

QAction* helpContents(QMenu* helpMenu)
{
    return helpMenu->findChild<QAction*>(QStringLiteral("mnuHelpContents"));
}

namespace {

// Centres its window on the window's first showing, then goes.
class FirstShowCentring : public QObject
{
public:
    explicit FirstShowCentring(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            centreOnScreen(static_cast<QWidget*>(watched));
            deleteLater();
        }
        return false;
    }
};

// Runs its action on a left double click in its list's viewport, in place of the list's own.
class DoubleClickAction : public QObject
{
public:
    DoubleClickAction(QAbstractItemView* list, std::function<void()> action)
        : QObject(list), m_action(std::move(action))
    {
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_action();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

// Runs its action on Return or keypad Enter in its list, and on Space where the list has no other use
// for it, once the current line is the chosen one, as a press on it makes it.
class LineKeyAction : public QObject
{
public:
    LineKeyAction(QAbstractItemView* list, std::function<void()> action)
        : QObject(list), m_list(list), m_action(std::move(action))
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_list || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool space = key->key() == Qt::Key_Space && spaceIsFree();
        if (!space && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            m_searchTyped.start(); // the list's search by typing goes on while keys follow quickly
        }
        if (!plain || (!enter && !space)) {
            return false;
        }
        if (!key->isAutoRepeat()) {
            chooseCurrentLine();
            m_action();
        }
        // Used here: the key goes on to no default button of the window.
        event->accept();
        return true;
    }

private:
    // Space is free in a list that chooses one line at a time, whose line holds no check box and takes no
    // typing, while no search by typing is under way (a blank can be part of what is searched for).
    bool spaceIsFree() const
    {
        const QAbstractItemView::SelectionMode mode = m_list->selectionMode();
        const bool oneLine = mode == QAbstractItemView::SingleSelection || mode == QAbstractItemView::NoSelection;
        const QModelIndex current = m_list->currentIndex();
        const bool checkable =
            (current.flags() & Qt::ItemIsUserCheckable) != 0 && current.data(Qt::CheckStateRole).isValid();
        const bool typing = m_list->editTriggers().testFlag(QAbstractItemView::AnyKeyPressed);
        const bool searching =
            m_searchTyped.isValid() && m_searchTyped.elapsed() < QApplication::keyboardInputInterval();
        return oneLine && !checkable && !typing && !searching;
    }

    // The line the keys reached is the chosen one: a list shows its current line before any is chosen.
    void chooseCurrentLine()
    {
        const QModelIndex current = m_list->currentIndex();
        QItemSelectionModel* selection = m_list->selectionModel();
        if (!current.isValid() || selection == nullptr || selection->isSelected(current) ||
            m_list->selectionMode() == QAbstractItemView::NoSelection) {
            return;
        }
        QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
        if (m_list->selectionBehavior() == QAbstractItemView::SelectRows) {
            how |= QItemSelectionModel::Rows;
        }
        selection->setCurrentIndex(current, how);
    }

    QAbstractItemView* m_list;
    std::function<void()> m_action;
    QElapsedTimer m_searchTyped;
};

// Runs its action when the calendar's selection changes, and on a click on the day that was selected
// when the button went down.
class DayPicks : public QObject
{
public:
    DayPicks(QCalendarWidget* calendar, std::function<void()> action)
        : QObject(calendar), m_calendar(calendar), m_action(std::move(action))
    {
        connect(calendar, &QCalendarWidget::selectionChanged, this, [this] { m_action(); });
        connect(calendar, &QCalendarWidget::clicked, this, [this](const QDate& date) {
            if (date == m_selectedAtPress) {
                m_action();
            }
        });
        if (auto* days = calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))) {
            days->viewport()->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            m_selectedAtPress = m_calendar->selectedDate();
        }
        return false;
    }

private:
    QCalendarWidget* m_calendar;
    std::function<void()> m_action;
    QDate m_selectedAtPress;
};

} // namespace

void onDayPicked(QCalendarWidget* calendar, std::function<void()> action)
{
    new DayPicks(calendar, std::move(action));
}

std::function<void(const QString&)> statusAtOnce(QLabel* panel)
{
    return [panel = QPointer<QLabel>(panel)](const QString& text) {
        if (panel) {
            panel->setText(text);
            panel->repaint();
        }
    };
}

void onDoubleClick(QAbstractItemView* list, std::function<void()> action)
{
    new DoubleClickAction(list, action);
    onLineKey(list, std::move(action));
}

void onLineKey(QAbstractItemView* list, std::function<void()> action)
{
    new LineKeyAction(list, std::move(action));
}

void centreWhenFirstShown(QWidget* window)
{
    new FirstShowCentring(window);
}

Furniture furnish(QWidget* window, QMenuBar* bar, QStatusBar* statusBar, int contextId, std::function<void()> close)
{
    Furniture furniture{};
    furniture.fileMenu = addFileMenu(bar, window, std::move(close));
    furniture.helpMenu = addHelpMenu(bar, window, contextId);
    furniture.statusPanel = StatusPanel::add(statusBar);
    furniture.pictures = new PictureButtons(furniture.helpMenu, helpContents(furniture.helpMenu), window);
    return furniture;
}

Furniture furnish(QWidget* window, QMenuBar* bar, QStatusBar* statusBar, int contextId, QAbstractButton* closePicture)
{
    const Furniture furniture = furnish(window, bar, statusBar, contextId, [window] { window->close(); });
    furniture.pictures->add(closePicture, [window] { window->close(); });
    return furniture;
}

void centreOnScreen(QWidget* window)
{
    if ((window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
        return; // the window manager places it
    }
    if (!window->testAttribute(Qt::WA_Resized)) {
        window->adjustSize(); // a window given a size of its own keeps it
    }
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        ScreenFit::fit(window, available);
        QRect frame(QPoint(0, 0), window->size().grownBy(ScreenFit::frameMargins(window)));
        frame.moveCenter(available.center());
        window->move(frame.topLeft());
        ScreenFit::placeWithin(window, available);
    }
}

void makeFixedWindow(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    centreWhenFirstShown(window);
}

void furnishClassicWindow(QWidget* window, QWidget* surface)
{
    makeFixedWindow(window);
    ClassicColours::paintSurface(surface);
}

namespace {

// An item above a File menu's "Close" and a separator.
QAction* addAboveClose(QMenu* fileMenu, QObject* owner, const QString& caption, const QString& name,
                       const QKeySequence& key, std::function<void()> action)
{
    QAction* close = fileMenu->actions().constFirst();
    auto* item = new QAction(caption, owner);
    item->setObjectName(name);
    item->setShortcut(key);
    fileMenu->insertAction(close, item);
    fileMenu->insertSeparator(close);
    QObject::connect(item, &QAction::triggered, owner, std::move(action));
    return item;
}

} // namespace

QAction* addSaveItem(QMenu* fileMenu, QObject* owner, std::function<void()> save)
{
    return addAboveClose(fileMenu, owner, QObject::tr("Save"), QStringLiteral("mnuSave"),
                         QKeySequence(Qt::CTRL | Qt::Key_S), std::move(save));
}

QAction* addViewItem(QMenu* fileMenu, QObject* owner, std::function<void()> view)
{
    return addAboveClose(fileMenu, owner, QStringLiteral("View"), QStringLiteral("mnuLoad"),
                         QKeySequence(Qt::CTRL | Qt::Key_V), std::move(view));
}

void markDays(QCalendarWidget* calendar, const QDate& month, const QSet<int>& days, const QString& held)
{
    calendar->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    Accessibility::tellHeld(bold, held);
    for (int day : days) {
        calendar->setDateTextFormat(QDate(month.year(), month.month(), day), bold);
    }
}

void tabAfter(QWidget* after, const QList<QWidget*>& controls)
{
    QWidget* previous = after;
    for (QWidget* control : controls) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void tabBefore(QWidget* before, const QList<QWidget*>& controls)
{
    QWidget* previous = before->previousInFocusChain();
    while (previous != before && (previous->focusPolicy() & Qt::TabFocus) == 0) {
        previous = previous->previousInFocusChain();
    }
    tabAfter(previous, controls);
}

QList<QWidget*> tabControls(const QWidget* part)
{
    QList<QWidget*> controls;
    for (QWidget* widget : part->findChildren<QWidget*>()) {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr) {
            controls << widget;
        }
    }
    return controls;
}

} // namespace Korvane::WindowParts
