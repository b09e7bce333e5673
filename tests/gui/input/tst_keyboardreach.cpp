// Every window from the keyboard alone: Tab from the control that has the focus when the window opens
// reaches every control that takes the focus, and comes back round to it; Shift+Tab walks the same
// round backwards. A grid keeps Tab for its cells and is left with Ctrl+Tab, as its window's help
// says. F1 opens the window's own help topic and Shift+F1 turns What's This on.
#include "TestSupport.h"

#include "EveryWindow.h"
#include "dialogs/HelpWindow.h"

#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QWhatsThis>

#include <algorithm>
#include <memory>

using namespace Korvane;

namespace {

// The grid, list or text box the widget is a part of (a cell's editor, a viewport), if any.
const QAbstractScrollArea* viewAround(const QWidget* widget)
{
    for (const QWidget* part = widget->parentWidget(); part != nullptr && !part->isWindow();
         part = part->parentWidget()) {
        if (const auto* view = qobject_cast<const QAbstractScrollArea*>(part)) {
            if (qobject_cast<const QAbstractItemView*>(view) != nullptr ||
                qobject_cast<const QTextEdit*>(view) != nullptr ||
                qobject_cast<const QPlainTextEdit*>(view) != nullptr) {
                return view;
            }
        }
    }
    return nullptr;
}

// Whether the control keeps Tab for itself: a grid moving between its cells, a text box of notes.
bool keepsTab(const QWidget* control)
{
    for (const QWidget* part = control; part != nullptr && !part->isWindow(); part = part->parentWidget()) {
        if (const auto* view = qobject_cast<const QAbstractItemView*>(part);
            view != nullptr && view->tabKeyNavigation()) {
            return true;
        }
        if (const auto* text = qobject_cast<const QTextEdit*>(part);
            text != nullptr && !text->tabChangesFocus() && !text->isReadOnly()) {
            return true;
        }
        if (const auto* text = qobject_cast<const QPlainTextEdit*>(part);
            text != nullptr && !text->tabChangesFocus() && !text->isReadOnly()) {
            return true;
        }
    }
    return false;
}

// The controls of the window that Tab is to reach: shown, enabled, taking the focus from Tab, not
// handing it to another, and not a part of a grid or list.
QList<QWidget*> tabStops(const QWidget* window)
{
    QList<QWidget*> stops;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(window) || !widget->isEnabled() ||
            (widget->focusPolicy() & Qt::TabFocus) == 0 || widget->focusProxy() != nullptr ||
            widget->window() != window || viewAround(widget) != nullptr) {
            continue;
        }
        stops << widget;
    }
    return stops;
}

QString nameOf(const QWidget* widget)
{
    if (widget == nullptr) {
        return QStringLiteral("(nothing)");
    }
    const QWidget* named = widget;
    while (named->objectName().isEmpty() && named->parentWidget() != nullptr) {
        named = named->parentWidget();
    }
    return named == widget ? widget->objectName()
                           : named->objectName() + QLatin1Char('/') + widget->metaObject()->className();
}

// One press of Tab (or Shift+Tab) from the control that has the focus, with Ctrl where the control
// keeps Tab.
void pressTab(bool forward)
{
    QWidget* from = QApplication::focusWidget();
    Qt::KeyboardModifiers modifiers = forward ? Qt::NoModifier : Qt::ShiftModifier;
    if (keepsTab(from)) {
        modifiers |= Qt::ControlModifier;
    }
    QTest::keyClick(from, forward ? Qt::Key_Tab : Qt::Key_Backtab, modifiers);
    QCoreApplication::processEvents();
}

// The controls that have the focus after each press, each once, until the focus comes back to where
// it started, stops moving, or has gone round more often than the window has controls. A date or time
// box moves from part to part before Tab leaves it, a text with links from link to link.
constexpr int kMostStays = 8;

QList<QWidget*> round(bool forward, int most)
{
    QWidget* start = QApplication::focusWidget();
    QList<QWidget*> reached;
    int staying = 0;
    for (int press = 0; press < most; ++press) {
        QWidget* before = QApplication::focusWidget();
        pressTab(forward);
        QWidget* now = QApplication::focusWidget();
        if (now != nullptr && now == before && ++staying < kMostStays) {
            continue;
        }
        staying = 0;
        reached << now;
        if (now == start || now == before || now == nullptr) {
            break;
        }
    }
    return reached;
}

// The stop a control stands for: an option button stands for its group, which Tab enters at the
// option chosen and whose options the arrow keys choose.
const QObject* stopOf(const QWidget* control)
{
    if (const auto* option = qobject_cast<const QRadioButton*>(control); option != nullptr) {
        if (option->group() != nullptr) {
            return option->group();
        }
        if (option->autoExclusive()) {
            return option->parentWidget();
        }
    }
    return control;
}

// Controls of a window in the order of its layout, as Tab is to reach them.
const QHash<QString, QStringList> kLayoutOrders{
    {QStringLiteral("activity log entry"),
     {"cboActivity", "cmdLookup", "cmdCalculate", "dtWorkOutDate", "dtmBegTime", "dtmEndTime", "cboIntensity", "fpmets",
      "fpAvgHeartRate", "fpDistance", "txtOption", "txtNotes"}},
    {QStringLiteral("activity reporting"),
     {"cboReportName", "dtFrom", "chkShowDetails", "chkShowChart", "chkDateRange"}},
    {QStringLiteral("activity groups"), {"txtAddGroup", "lstExersiseGroups", "cmdAdd", "cmdDelete"}},
    {QStringLiteral("body fat testing"), {"txtBioTest", "cmdCalculate_0", "cmdCalculate_1", "txtNotes"}},
    {QStringLiteral("body measurements"), {"dtTime", "txtMeasurments_14", "txtMeasurments_22", "txtNotes"}},
    {QStringLiteral("weights designer"), {"txtWorkOutName", "optWorkOutType_0", "txtWorkOutTypeDef", "lstWorkouts"}},
    {QStringLiteral("cardio save as"), {"txtWorkOutName", "optCardio_0", "txtWorkOutTypeDef"}},
};

// The windows whose F1 is not their help: the main window's F1 schedules workouts.
const QStringList kF1Elsewhere{QStringLiteral("main window")};
// The windows whose Shift+F1 is a command of theirs: the main window's edits the user.
const QStringList kShiftF1Elsewhere{QStringLiteral("main window")};
// The windows whose own topic is the help's contents.
const QStringList kContentsTopic{"workout finder",           "design lookup",    "scheduled workout lookup",
                                 "completed-workout picker", "workouts by date", "stretching grid, scheduled"};
// The windows that only tell or ask something, or show progress, and take no help.
const QStringList kWithoutHelp{"message box", "message", "progress", "workout file progress"};

} // namespace

class TestKeyboardReach : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        m_sandbox = Testing::signedInSandbox();
        QVERIFY(Testing::keepInstalledCopy(*m_sandbox));
    }

    void cleanup()
    {
        if (QWhatsThis::inWhatsThisMode()) {
            QWhatsThis::leaveWhatsThisMode();
        }
        Testing::closeWindowsAndLibraries();
        Testing::refuseUnexpectedPrompts();
        m_sandbox.reset();
    }

    void tabReachesEveryControlAndShiftTabGoesBack_data() { Testing::everyWindowRows(); }

    void tabReachesEveryControlAndShiftTabGoesBack()
    {
        QPointer<QWidget> window = Testing::openRowActive(*m_sandbox);
        // A box may say what is wrong with its entry as the focus leaves it; the person reads it on.
        Prompts::setBackend([](const PromptRequest&) { return PromptAnswer::Ok; });
        const QList<QWidget*> stops = tabStops(window);
        if (stops.isEmpty()) {
            return; // nothing in it takes the focus
        }
        if (QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != window) {
            QTest::keyClick(window.data(), Qt::Key_Tab);
        }
        QWidget* start = QApplication::focusWidget();
        QVERIFY2(start != nullptr, "nothing has the focus");
        const int most = 3 * int(stops.size()) + 10;

        const QList<QWidget*> forward = round(true, most);
        QVERIFY(window);
        QVERIFY2(forward.constLast() == start, qPrintable(QStringLiteral("Tab stops at %1 after %2 presses")
                                                              .arg(nameOf(forward.constLast()))
                                                              .arg(forward.size())));
        QSet<const QObject*> reached;
        for (QWidget* widget : forward) {
            reached << stopOf(widget);
        }
        QStringList missed;
        for (QWidget* stop : stops) {
            if (!reached.contains(stopOf(stop))) {
                missed << nameOf(stop);
            }
        }
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("never reached by Tab: ") + missed.join(", ")));

        QStringList order;
        for (QWidget* widget : forward) {
            if (kLayoutOrders.value(QLatin1String(QTest::currentDataTag())).contains(widget->objectName()) &&
                !order.contains(widget->objectName())) {
                order << widget->objectName();
            }
        }
        if (kLayoutOrders.contains(QLatin1String(QTest::currentDataTag()))) {
            // From the first of them on, however far into the round the window's first focus lies.
            const QStringList wanted = kLayoutOrders.value(QLatin1String(QTest::currentDataTag()));
            const qsizetype first = order.indexOf(wanted.constFirst());
            QCOMPARE(order.mid(first) + order.mid(0, first), wanted);
        }

        // Backwards: the same controls in the opposite order.
        QList<QWidget*> expected(forward.crbegin() + 1, forward.crend());
        expected << start;
        const QList<QWidget*> backward = round(false, most);
        QStringList walked;
        for (QWidget* widget : backward) {
            walked << nameOf(widget);
        }
        QStringList wanted;
        for (QWidget* widget : expected) {
            wanted << nameOf(widget);
        }
        QCOMPARE(walked, wanted);

        // From a cell being typed in, Ctrl+Tab leaves the grid as it does from the grid.
        for (QAbstractItemView* grid : window->findChildren<QAbstractItemView*>()) {
            const QModelIndex cell = grid->model() != nullptr ? grid->model()->index(0, 0) : QModelIndex();
            if (!grid->isVisible() || !grid->tabKeyNavigation() || !(cell.flags() & Qt::ItemIsEditable)) {
                continue;
            }
            grid->setFocus(Qt::TabFocusReason);
            grid->setCurrentIndex(cell);
            grid->edit(cell);
            QWidget* editor = QApplication::focusWidget();
            QVERIFY2(editor != nullptr && grid->isAncestorOf(editor), qPrintable(nameOf(grid) + " opened no cell"));
            QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
            QCoreApplication::processEvents();
            QWidget* now = QApplication::focusWidget();
            QVERIFY2(now != grid && !grid->isAncestorOf(now),
                     qPrintable(nameOf(grid) + QStringLiteral(" kept the focus from an open cell")));
        }
    }

    void helpKeysOpenTheWindowsOwnTopic_data() { Testing::everyWindowRows(); }

    void helpKeysOpenTheWindowsOwnTopic()
    {
        QPointer<QWidget> window = Testing::openRowActive(*m_sandbox);
        const QString row = QLatin1String(QTest::currentDataTag());
        if (kWithoutHelp.contains(row)) {
            return;
        }
        g().gstrContextHelpLoc = QStringLiteral(KORVANE_SOURCE_DIR "/help");
        QWidget* focused = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.data();
        if (!kF1Elsewhere.contains(row)) {
            QTest::keyClick(focused, Qt::Key_F1);
            QCoreApplication::processEvents();
            HelpWindow* help = modInterfaceGlobals::helpWindow();
            QVERIFY2(help != nullptr, "F1 opened no help");
            const QString topic = QFileInfo(help->currentTopic().toLocalFile()).fileName();
            QVERIFY2(!topic.isEmpty() && (topic != QLatin1String("index.html") || kContentsTopic.contains(row)),
                     qPrintable(QStringLiteral("F1 opened ") + help->currentTopic().toString()));
            // A window with a grid that keeps Tab says how to leave it.
            const auto views = window->findChildren<QAbstractItemView*>();
            if (std::any_of(
                    views.begin(), views.end(),
                    [](const QAbstractItemView* view) { return view->isVisible() && view->tabKeyNavigation(); }) &&
                topic != QLatin1String("index.html")) {
                QFile page(help->currentTopic().toLocalFile());
                QVERIFY(page.open(QIODevice::ReadOnly));
                QVERIFY2(QString::fromUtf8(page.readAll()).contains(QLatin1String("Ctrl+Tab")),
                         qPrintable(topic + QStringLiteral(" does not say how to leave the grid")));
            }
            help->close();
            QVERIFY(window);
            window->activateWindow();
            QVERIFY(Testing::waitUntilActive(window));
            focused = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.data();
        }
        if (!kShiftF1Elsewhere.contains(row)) {
            QTest::keyClick(focused, Qt::Key_F1, Qt::ShiftModifier);
            QVERIFY2(QWhatsThis::inWhatsThisMode(), "Shift+F1 did not turn What's This on");
            QWhatsThis::leaveWhatsThisMode();
        }
    }
};

QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboardreach.moc"
