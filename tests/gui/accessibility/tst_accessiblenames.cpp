// What a screen reader hears in every window of every deliverable: each option button as an option
// button, whether it takes its choice from the group or leaves none chosen; a name that says something
// for each control it stops on with Tab; and of a calendar's day, whether it holds a workout.
#include "EveryWindow.h"

#include "WindowParts.h"
#include "accessibility/Accessibility.h"
#include "fitness/frmParq.h"
#include "schedule/frmProgramSchedule.h"
#include "shell/frmMain.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/SignIn.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace Korvane;

namespace {

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// A Tab stop: a control that takes the focus from the keyboard and is there to take it.
bool isTabStop(const QWidget* widget, const QWidget* window)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isVisibleTo(window) &&
           widget->focusProxy() == nullptr && widget->isEnabledTo(window);
}

// A name says something: it has a letter or a digit.
bool saysSomething(const QString& name)
{
    static const QRegularExpression something(QStringLiteral("[\\p{L}\\p{N}]"));
    return name.contains(something);
}

// Every thing of the accessible tree below the interface that is shown, with the interface itself.
QList<QAccessibleInterface*> shownTree(QAccessibleInterface* top)
{
    QList<QAccessibleInterface*> things;
    QList<QAccessibleInterface*> waiting{top};
    while (!waiting.isEmpty()) {
        QAccessibleInterface* thing = waiting.takeLast();
        if (thing == nullptr || !thing->isValid() || thing->state().invisible) {
            continue;
        }
        things << thing;
        for (int index = 0; index < thing->childCount(); ++index) {
            waiting << thing->child(index);
        }
    }
    return things;
}

QString describe(QAccessibleInterface* thing)
{
    const QObject* object = thing->object();
    const QString name = object == nullptr                ? QStringLiteral("(a part)")
                         : object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                          : object->objectName();
    return name + QStringLiteral(" \"") + thing->text(QAccessible::Name) + QLatin1Char('"');
}

// Whether one of the two is a part of the other (a list box's text and the list box).
bool partOf(const QAccessibleInterface* one, const QAccessibleInterface* other)
{
    const auto* first = qobject_cast<const QWidget*>(one->object());
    const auto* second = qobject_cast<const QWidget*>(other->object());
    return first != nullptr && second != nullptr && (first->isAncestorOf(second) || second->isAncestorOf(first));
}

} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

    // Every window, and those whose lists hold lines a fresh user has none of: the schedule's combined
    // workouts with a weights design alone, below the empty lines of the kinds left out.
    static void windowRows()
    {
        Testing::everyWindowRows();
        QTest::newRow("schedule workouts, weights alone combined") << Testing::Opener([] {
            frmProgramSchedule* window = frmProgramSchedule::WizardShowForm(true);
            window->LoadFindWorkout(WorkoutKind::Weights,
                                    {QStringLiteral("Spring"), QStringLiteral("Strength"), QStringLiteral("Legs")});
            return window;
        }) << QStringList{QStringLiteral("pnlStatus")};
    }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        m_sandbox = Testing::signedInSandbox();
        QVERIFY(Testing::keepInstalledCopy(*m_sandbox));
    }

    void cleanup()
    {
        Testing::closeWindowsAndLibraries();
        m_sandbox.reset();
    }

    void optionsAreOptionsAndStopsAreNamed_data() { windowRows(); }

    void optionsAreOptionsAndStopsAreNamed()
    {
        QPointer<QWidget> window = Testing::openRowActive(*m_sandbox);
        QStringList wrong;
        for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(option);
            if (spoken == nullptr || spoken->role() != QAccessible::RadioButton) {
                wrong << nameOf(option) + QStringLiteral(" is not told as an option button");
            }
        }
        // A name says something: it has a letter or a digit.
        const QRegularExpression saysSomething(QStringLiteral("[\\p{L}\\p{N}]"));
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!isTabStop(widget, window)) {
                continue;
            }
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
            const QString name = spoken != nullptr ? spoken->text(QAccessible::Name) : QString();
            if (!name.contains(saysSomething)) {
                wrong << nameOf(widget) + QStringLiteral(" is named \"") + name + QLatin1Char('"');
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // The whole accessible tree of every window, as a screen reader walks it: whatever takes the focus,
    // every line of a list, and whatever tells it has the focus once a control has it (the part a
    // control shows its text on, say; a grid's cell excepted), has a name that says something; no two
    // controls that are not parts of one another share a name, so that each is heard as what it is.
    void everyFocusableThingIsNamedApart_data() { windowRows(); }

    void everyFocusableThingIsNamedApart()
    {
        QPointer<QWidget> window = Testing::openRowActive(*m_sandbox);
        QStringList wrong;
        QHash<QString, QAccessibleInterface*> named;
        for (QAccessibleInterface* thing : shownTree(QAccessible::queryAccessibleInterface(window))) {
            if (thing->role() == QAccessible::ListItem && !saysSomething(thing->text(QAccessible::Name))) {
                wrong << QStringLiteral("a line of ") + describe(thing->parent()) + QStringLiteral(" is named \"") +
                             thing->text(QAccessible::Name) + QLatin1Char('"');
            }
            const QAccessible::State state = thing->state();
            if (!state.focusable || state.disabled || qobject_cast<QWidget*>(thing->object()) == nullptr) {
                continue;
            }
            const QString name = thing->text(QAccessible::Name);
            if (!saysSomething(name)) {
                wrong << describe(thing) + QStringLiteral(" takes the focus unnamed");
                continue;
            }
            QAccessibleInterface* same = named.value(name);
            if (same != nullptr && !partOf(same, thing)) {
                wrong << describe(thing) + QStringLiteral(" is named as ") + describe(same);
            }
            named.insert(name, thing);
        }
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!window || !isTabStop(widget, window)) {
                continue;
            }
            widget->setFocus(Qt::TabFocusReason);
            for (QAccessibleInterface* thing : shownTree(QAccessible::queryAccessibleInterface(widget))) {
                // A cell is told by what it holds, under its column's caption: a blank one holds nothing.
                if (thing->state().focused && thing->role() != QAccessible::Cell &&
                    !saysSomething(thing->text(QAccessible::Name))) {
                    wrong << describe(thing) + QStringLiteral(" tells the focus of ") + nameOf(widget) +
                                 QStringLiteral(" unnamed");
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // The questionnaire's answers are heard as what they are: Yes and No to each question, the
    // question told as their description.
    void questionnaireAnswersAreHeardAsAnswers()
    {
        QPointer<QWidget> window = frmParq::showParq();
        for (int question = 1; question <= 7; ++question) {
            for (const auto& [box, answer] : {std::pair{1, "Yes"}, std::pair{0, "No"}}) {
                auto* check = window->findChild<QCheckBox*>(QStringLiteral("chkQuestion%1_%2").arg(question).arg(box));
                QVERIFY(check != nullptr);
                QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(check);
                QCOMPARE(spoken->text(QAccessible::Name),
                         QStringLiteral("%1 to question %2").arg(QLatin1String(answer)).arg(question));
                QVERIFY(spoken->text(QAccessible::Description).startsWith(QStringLiteral("%1.").arg(question)));
            }
        }
    }

    // The main window's calendar over a month with workouts scheduled on the 3rd and the 20th: each day
    // tells its number, whether it holds a workout, and its whole date.
    void calendarDaysTellWhatTheyHold()
    {
        const QDate month(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        for (const int day : {3, 20}) {
            Sql::exec(QStringLiteral("INSERT INTO WorkOutSchedule (Schedule_TraineeID, Schedule_Date) VALUES (5, ?)"),
                      {month.addDays(day - 1).toString(Qt::ISODate)});
        }
        g().gdtmCurrentDate = month;
        frmMain* main = frmMain::instance();
        main->PopulateCalendar();
        main->show();
        QCoreApplication::processEvents();
        auto* days = main->findChild<QCalendarWidget*>()->findChild<QAbstractItemView*>(
            QStringLiteral("qt_calendar_calendarview"));
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(days)->tableInterface();
        QVERIFY(table);
        QHash<QString, QString> told; // the whole date, by what the day is called
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                QAccessibleInterface* cell = table->cellAt(row, column);
                told.insert(cell->text(QAccessible::Description), cell->text(QAccessible::Name));
            }
        }
        const auto whole = [&](int day) { return QLocale().toString(month.addDays(day - 1), QLocale::LongFormat); };
        QCOMPARE(told.value(whole(3)), QStringLiteral("3, holds a workout"));
        QCOMPARE(told.value(whole(20)), QStringLiteral("20, holds a workout"));
        QCOMPARE(told.value(whole(4)), QStringLiteral("4"));
        // The days of the months beside it hold nothing here, and are told as their own months' days.
        QCOMPARE(told.value(QLocale().toString(month.addDays(-1), QLocale::LongFormat)),
                 QString::number(month.addDays(-1).day()));
    }

    // A calendar with the weeks' numbers down its side, every day of the month after it holding a
    // workout: a week's number is told as that week, never as a day of another month and what it holds.
    void calendarWeekNumbersTellTheirWeek()
    {
        QCalendarWidget calendar;
        calendar.setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
        calendar.setCurrentPage(2026, 12);
        const QDate after(2027, 1, 1);
        QSet<int> days;
        for (int day = 1; day <= after.daysInMonth(); ++day) {
            days.insert(day);
        }
        WindowParts::markDays(&calendar, after, days, QStringLiteral("a workout"));
        calendar.show();
        QCoreApplication::processEvents();
        auto* view = calendar.findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(view)->tableInterface();
        QVERIFY(table);
        static const QRegularExpression week(QStringLiteral("^Week \\d+$"));
        for (int row = 1; row < table->rowCount(); ++row) {
            QAccessibleInterface* cell = table->cellAt(row, 0);
            QCOMPARE(cell->role(), QAccessible::RowHeader);
            QVERIFY2(week.match(cell->text(QAccessible::Name)).hasMatch(), qPrintable(cell->text(QAccessible::Name)));
        }
        // The days of the month after, in the last row, still tell what they hold.
        const QAccessibleInterface* last = table->cellAt(table->rowCount() - 1, table->columnCount() - 1);
        QVERIFY2(last->text(QAccessible::Name).endsWith(QStringLiteral(", holds a workout")),
                 qPrintable(last->text(QAccessible::Name)));
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
