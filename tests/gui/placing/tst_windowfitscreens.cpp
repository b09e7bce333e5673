// Every window of every deliverable on a common desktop's screen and those of small laptops and
// netbooks (1920x1080, 1366x768, 1280x720, 1024x600, 800x600), at 100, 125 and 150 % scaling,
// with the default font at 8, 11 and 14 points: the window, frame and title bar included, lies within
// the screen's available area; every control it shows lies within the window or within contents that
// scroll; and its texts show whole. A scaled screen is as large, in the windows' own pixels, as the
// screen divided by its scale; the windows are fitted to it as they are fitted to the screen they
// open on.
#include "EveryWindow.h"

#include "FitCheck.h"
#include "placing/ScreenFit.h"

#include "core/Database.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Korvane;

namespace {

// The screens, largest first: each window is fitted to one after the other.
struct Screen
{
    const char* name;
    QSize pixels;
    qreal scale;
};
const Screen kScreens[] = {
    {"1920x1080 at 100 %", {1920, 1080}, 1.0}, {"1366x768 at 100 %", {1366, 768}, 1.0},
    {"1280x720 at 100 %", {1280, 720}, 1.0},   {"1366x768 at 125 %", {1366, 768}, 1.25},
    {"1280x720 at 125 %", {1280, 720}, 1.25},  {"1366x768 at 150 %", {1366, 768}, 1.5},
    {"1280x720 at 150 %", {1280, 720}, 1.5},   {"1024x600 at 100 %", {1024, 600}, 1.0},
    {"800x600 at 100 %", {800, 600}, 1.0},
};
// A desktop's panel along the top of the screen, outside its available area.
constexpr int kPanel = 28;

QRect availableArea(const Screen& screen)
{
    const QSize size(qFloor(screen.pixels.width() / screen.scale), qFloor(screen.pixels.height() / screen.scale));
    const int panel = qCeil(kPanel / screen.scale);
    return {QPoint(0, panel), QSize(size.width(), size.height() - panel)};
}

// A control a person reads or uses.
bool isControl(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) != 0 || qobject_cast<const QLabel*>(widget) != nullptr ||
           qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

// Whether the widget can be brought into sight in its window: it lies within its parent, and that
// within its own, up to the window, except that what lies in a scroll area's viewport can be
// scrolled to and the scroll area itself must lie within its parent.
bool withinReach(const QWidget* widget, const QWidget* window)
{
    const QWidget* part = widget;
    while (part != window && part->parentWidget() != nullptr) {
        const QWidget* parent = part->parentWidget();
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            area != nullptr && area->viewport() == parent) {
            part = area; // scrolled to
            continue;
        }
        if (!parent->rect().contains(part->geometry())) {
            return false;
        }
        part = parent;
    }
    return true;
}

QStringList outOfReach(const QWidget* window)
{
    QStringList names;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isWindow() || widget->window() != window || !widget->isVisibleTo(window) || !isControl(widget) ||
            widget->width() <= 0 || widget->height() <= 0) {
            continue;
        }
        if (!withinReach(widget, window)) {
            names << widget->objectName() + QLatin1Char('(') + widget->metaObject()->className() + QLatin1Char(')');
        }
    }
    return names;
}

} // namespace

class TestWindowFitScreens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    QFont m_desktopFont;

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<qreal>("points");
        QTest::newRow("8 pt") << qreal(8);
        QTest::newRow("11 pt") << qreal(11);
        QTest::newRow("14 pt") << qreal(14);
    }

    void initTestCase()
    {
        Testing::prepareWindowTests();
        m_desktopFont = QApplication::font();
    }

    void init()
    {
        QFETCH_GLOBAL(qreal, points);
        QFont font = m_desktopFont;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        m_sandbox = Testing::signedInSandbox();
        QVERIFY(Testing::keepInstalledCopy(*m_sandbox));
    }

    void cleanup()
    {
        Testing::closeWindowsAndLibraries();
        m_sandbox.reset();
        QApplication::setFont(m_desktopFont);
    }

    void everyControlWithinReachAndWhole_data() { Testing::everyWindowRows(); }

    void everyControlWithinReachAndWhole()
    {
        QPointer<QWidget> window = Testing::openRowActive(*m_sandbox);
        const QList<FitCheck::CutText> cut = FitCheck::cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(FitCheck::describe(cut)));
        for (const Screen& screen : kScreens) {
            const QRect available = availableArea(screen);
            ScreenFit::fit(window, available);
            QCoreApplication::processEvents();
            const QRect frame(window->pos(), window->size().grownBy(ScreenFit::frameMargins(window)));
            QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1: the window's frame %2,%3 %4x%5")
                                                               .arg(QLatin1String(screen.name))
                                                               .arg(frame.x())
                                                               .arg(frame.y())
                                                               .arg(frame.width())
                                                               .arg(frame.height())));
            const QStringList lost = outOfReach(window);
            QVERIFY2(lost.isEmpty(), qPrintable(QLatin1String(screen.name) + QStringLiteral(": out of reach: ") +
                                                lost.join(QStringLiteral(", "))));
            const QList<FitCheck::CutText> cutHere = FitCheck::cutTexts(window);
            QVERIFY2(cutHere.isEmpty(),
                     qPrintable(QLatin1String(screen.name) + QStringLiteral(": ") + FitCheck::describe(cutHere)));
        }
        // On the smallest screen, a control of contents that scroll is brought into sight as it takes
        // the focus; a window shown whole is fitted again to its screen when it grows past it.
        if (auto* scroller = window->findChild<QScrollArea*>(QStringLiteral("scrScreenFit"))) {
            QStringList unseen;
            for (QWidget* control : scroller->widget()->findChildren<QWidget*>()) {
                if (!control->isVisibleTo(window) || !control->isEnabled() ||
                    (control->focusPolicy() & Qt::TabFocus) == 0 || control->focusProxy() != nullptr) {
                    continue;
                }
                control->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                const QRect shown(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
                if (QApplication::focusWidget() == control && !scroller->viewport()->rect().intersects(shown)) {
                    unseen << control->objectName();
                }
            }
            QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("focused out of sight: ") + unseen.join(", ")));
        } else if (window->maximumWidth() > 4000 && window->maximumHeight() > 3000) {
            // A window shown whole that grows past the screen it is on is fitted to it again.
            window->resize(4000, 3000);
            QCoreApplication::processEvents();
            const QRect available = window->screen()->availableGeometry();
            const QRect frame(window->pos(), window->size().grownBy(ScreenFit::frameMargins(window)));
            QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("grown to %1x%2 at %3,%4")
                                                               .arg(frame.width())
                                                               .arg(frame.height())
                                                               .arg(frame.x())
                                                               .arg(frame.y())));
        }
    }

    // A shown window that grows past an edge of its screen, though the screen holds it, is moved back
    // within, frame and title bar included.
    void aWindowGrownPastAnEdgeIsPlacedWithin_data() { Testing::everyWindowRows(); }

    void aWindowGrownPastAnEdgeIsPlacedWithin()
    {
        QPointer<QWidget> window = Testing::openRowActive(*m_sandbox);
        const QRect available = window->screen()->availableGeometry();
        const QSize outer = window->size().grownBy(ScreenFit::frameMargins(window));
        if (outer.width() + 40 > available.width() || outer.height() + 40 > available.height() ||
            window->minimumSize() == window->maximumSize()) {
            QSKIP("The window keeps one size, or has no room to grow on this screen.");
        }
        // Against the top left corner, then grown by what a filled list might add.
        window->move(available.topLeft());
        window->resize(window->width() + 40, window->height() + 40);
        QCoreApplication::processEvents();
        window->move(available.right() - outer.width() + 1, available.bottom() - outer.height() + 1);
        QCoreApplication::processEvents();
        window->resize(window->width() + 20, window->height() + 20);
        QCoreApplication::processEvents();
        const QRect frame(window->pos(), window->size().grownBy(ScreenFit::frameMargins(window)));
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("the frame %1,%2 %3x%4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
    }

    // A window whose contents need both scroll bars at 150 %: each bar reaches the far side of the
    // contents though the other bar takes room beside it, and the frame lies within the screen.
    void contentsNeedingBothScrollBarsReachEverySide()
    {
        QFETCH_GLOBAL(qreal, points);
        if (points != 8) {
            QSKIP("Laid out once: the contents' size is their own.");
        }
        const Screen screen{"1280x720 at 150 %", {1280, 720}, 1.5};
        const QRect available = availableArea(screen);
        QWidget window;
        const QSize room = available.size().shrunkBy(ScreenFit::frameMargins(&window));
        auto* layout = new QVBoxLayout(&window);
        auto* contents = new QWidget(&window);
        // As wide as the room less half a scroll bar: only the vertical bar makes it too wide.
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        contents->setMinimumSize(room.width() - layout->contentsMargins().left() - layout->contentsMargins().right() -
                                     bar / 2,
                                 room.height() * 2);
        layout->addWidget(contents);
        auto* far = new QPushButton(QStringLiteral("Far corner"), contents);
        far->move(contents->minimumWidth() - 100, contents->minimumHeight() - 40);
        window.show();
        ScreenFit::fit(&window, available);
        QCoreApplication::processEvents();
        auto* scroller = window.findChild<QScrollArea*>(QStringLiteral("scrScreenFit"));
        QVERIFY(scroller);
        QVERIFY(scroller->verticalScrollBar()->isVisible());
        QVERIFY(scroller->horizontalScrollBar()->isVisible());
        const QSize inside = scroller->widget()->size();
        QVERIFY(scroller->viewport()->width() + scroller->horizontalScrollBar()->maximum() >= inside.width());
        QVERIFY(scroller->viewport()->height() + scroller->verticalScrollBar()->maximum() >= inside.height());
        scroller->ensureWidgetVisible(far, 0, 0);
        QCoreApplication::processEvents();
        const QRect shown(far->mapTo(scroller->viewport(), QPoint(0, 0)), far->size());
        QVERIFY2(scroller->viewport()->rect().contains(shown),
                 qPrintable(QStringLiteral("the far corner's button at %1,%2 of %3x%4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(scroller->viewport()->width())
                                .arg(scroller->viewport()->height())));
        const QRect outer(window.pos(), window.size().grownBy(ScreenFit::frameMargins(&window)));
        QVERIFY(available.contains(outer));
    }
};

QTEST_MAIN(TestWindowFitScreens)
#include "tst_windowfitscreens.moc"
