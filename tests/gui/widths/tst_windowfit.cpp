// Every window of every deliverable, opened at its default size over a database of long names, in the
// locales of the United States and of Germany, shows its texts whole and the long names it is to show;
// each date, time and number box has room for the longest text it can show; a tabbed list shows each
// value under its heading; no list, table or tree shortens a date, time or number, as opened over the
// values at their largest and after the desktop's font grows while it is open.
#include "EveryWindow.h"
#include "desktop/DesktopScheme.h"

#include "DesignerWindow.h"
#include "FitCheck.h"
#include "GridDialog.h"
#include "GridOfKind.h"
#include "activity/frmFindActivity.h"
#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmRestingLookup.h"
#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmFindWorkout.h"
#include "frmLoadGroup.h"
#include "schedule/frmFindScheduledWorkout.h"
#include "schedule/frmProgramSchedule.h"
#include "shell/frmMain.h"
#include "tasks/frmRurTasking.h"
#include "widths/ListTabStops.h"
#include "worksheets/frmExerciseResults.h"
#include "worksheets/frmReportOptions.h"
#include "worksheets/frmWorkoutLookup.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <tuple>
#include <utility>

using namespace Korvane;

namespace {

// The long-named workouts the fixture schedules for today.
const WorkoutNames kWeights{QStringLiteral("Spring Strength O'Brien"), QStringLiteral("Health / Fitness Program"),
                            QStringLiteral("Jambes & Fessiers Lourds")};
const WorkoutNames kCardio{QStringLiteral("Spring Strength O'Brien"), QStringLiteral("Aerobic Cross Training"),
                           QStringLiteral("Long Slow Distance Rides")};
// The signed-in user's names: a last name of 30 characters.
const QString kFirstName = QStringLiteral("Marie-Thérèse");
const QString kLastName = QStringLiteral("O'Sullivan-Brontë de la Vallée");
// A program name of 30 characters, longer than a name box lets a person type.
const QString kLongProgram = QStringLiteral("Spring Strength O'Brien Cycles");

// A day from today, and a stored time, as list lines show them.
QString listedDay(int fromToday)
{
    return SystemFormats::ListedForms().date(QDate::currentDate().addDays(fromToday).toString(Qt::ISODate));
}

QString listedTime(const char* stored)
{
    return SystemFormats::ListedForms().time(QLatin1String(stored));
}

// The body weight the fixture stores, as the locale writes it.
QString listedWeight()
{
    return SystemFormats::storedNumber(182.5);
}

// The fixture's values each window is to show, by its row: a window that never got them (a list left
// empty, a grid without rows) fails however whole the rest of its texts are.
QStringList fixtureValues(const QString& row)
{
    const QHash<QString, QStringList> values{
        {"main window, signed in", {kFirstName, kLastName}},
        {"report viewer", {kLastName}},
        {"weights designer, listing the designs", {kWeights.type, kWeights.program, kWeights.workout}},
        {"cardio designer, listing the designs", {kCardio.type, kCardio.workout}},
        {"stretching designer, listing the designs", {"Évening Hamstring Release"}},
        {"weights grid, scheduled workout", {kWeights.program, kWeights.workout, "Barbell Back Squat"}},
        {"cardio grid, scheduled workout", {kCardio.program, kCardio.workout, "Stationary Bike"}},
        {"schedule workouts, combining designs", {kWeights.workout, kCardio.workout}},
        {"weights grid, logging the scheduled workout", {kWeights.program, "Barbell Back Squat"}},
        {"cardio grid, logging the scheduled workout", {kCardio.program, "Stationary Bike"}},
        {"weights grid, logging a workout of a long program name", {kLongProgram}},
        {"completed workouts, listing the logs", {kWeights.type, kCardio.type, kCardio.workout}},
        {"completed-workout picker, listing cardio", {kCardio.type, kCardio.workout}},
        {"tests entered lookup, body weights", {listedWeight()}},
        {"workout finder, logged weights", {kWeights.type, kWeights.workout}},
        {"scheduled workout lookup, all Weights", {kWeights.program, kWeights.workout, listedTime("18:30:00")}},
        {"scheduled workout lookup, all Cardio", {kCardio.program, kCardio.workout, listedTime("07:00:00")}},
        {"max weight list", {"Standing Overhead Press"}},
        {"earlier values", {listedWeight()}},
        {"activity log lookup", {"Swimming laps, freestyle, slow"}},
    };
    return values.value(row);
}

// A window listing the fixture's workouts, tests or activities in a tabbed list.
struct TabbedList
{
    Testing::Opener open;
    QString list;
    QStringList headings; // in the order of the columns; an empty one is not read (a list without it)
    QStringList fields;   // of the line to read; an empty field is not read
};

// The heading of the text over the list: of the labels of that text above it, the nearest.
QLabel* headingOf(const QWidget* window, const QWidget* list, const QString& text)
{
    const int top = list->mapTo(window, QPoint(0, 0)).y();
    QLabel* nearest = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const int bottom = label->mapTo(window, QPoint(0, label->height())).y();
        if (label->isVisibleTo(window) && label->text().trimmed() == text && bottom <= top &&
            (nearest == nullptr || bottom > nearest->mapTo(window, QPoint(0, nearest->height())).y())) {
            nearest = label;
        }
    }
    return nearest;
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

    // The window the row opens, shown and exposed with its pending layout done; none where it did not open
    // or show.
    QWidget* shown(const Testing::Opener& open)
    {
        QPointer<QWidget> window = open();
        if (!window) {
            return nullptr;
        }
        // A grid of another deliverable works over that deliverable's own connection.
        if (!Database::connection().isOpen()) {
            Database::open(m_sandbox->databasePath());
        }
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) {
            return nullptr;
        }
        QCoreApplication::processEvents();
        return window;
    }

    // Every tabbed list over the fixture, by the name of its row: the window, the list, its headings
    // and a line of the fixture.
    QList<std::pair<const char*, TabbedList>> tabbedLists()
    {
        const auto designing = [this](WorkoutKind kind) {
            return Testing::Opener([this, kind] {
                Deliverable::setKind(DeliverableKind::ProgramDesign);
                Database::open(m_sandbox->databasePath());
                return showDesigner(kind);
            });
        };
        const QStringList workoutHeadings{"Type", "Program", "Workout", "Date", "Time"};
        const QStringList cardioLine{kCardio.type, kCardio.program, kCardio.workout, listedDay(-1),
                                     listedTime("07:00:00")};
        return {
            {"weights designer, listing the designs",
             {designing(WorkoutKind::Weights),
              "lstWorkouts",
              {"Training Type", "Program Name", "Workout Name"},
              {kWeights.type, kWeights.program, kWeights.workout}}},
            {"cardio designer, listing the designs",
             {designing(WorkoutKind::Cardio),
              "lstWorkouts",
              {"Training Type", "Program Name", "Workout Name"},
              {kCardio.type, kCardio.program, kCardio.workout}}},
            {"completed workouts, listing the logs",
             {[] { return frmExerciseResults::showWindow(nullptr); }, "lstWorkouts", workoutHeadings, cardioLine}},
            {"completed-workout picker, listing cardio",
             {[] { return frmWorkoutLookup::LoadRecords(QStringLiteral("Cardio"), {}, {}); }, "lstWorkouts",
              workoutHeadings, cardioLine}},
            {"tests entered lookup, body weights",
             {[] { return frmFindTestsEntered::LoadRecords(QStringLiteral("EditBodyWeight")); },
              "lstWorkouts",
              {"Date", "Time", "Test Name", ""},
              {listedDay(0), listedTime("07:15:00"), "", listedWeight()}}},
            {"earlier values",
             {[] { return frmRestingLookup::PassValues(4); },
              "lstWorkouts",
              {"Date", "Weight/lbs"},
              {listedDay(0), listedWeight()}}},
            {"max weight list",
             {[] { return frmLoadGroup::ViewRecords(); },
              "lstWorkouts",
              {"Exercise", "Date", "Time", "Weight/lbs"},
              {"Standing Overhead Press", listedDay(0), "", "135"}}},
            {"activity log lookup",
             {[] { return frmFindActivity::LoadRecords(QStringLiteral("Edit")); },
              "lstWorkouts",
              {"Date", "Beg Time", "End Time", "Activity Name"},
              {listedDay(0), "", "", "Swimming laps, freestyle, slow"}}},
        };
    }

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        // A short date with the month's name ("10 Dec 2026"), as a desktop left at the plain locale writes it.
        QTest::newRow("C") << QLocale::c();
    }

    void initTestCase() { Testing::prepareWindowTests(); }

    // Closing the main window closes the database: each window gets its own.
    void init()
    {
        QFETCH_GLOBAL(QLocale, locale);
        QLocale::setDefault(locale);
        m_sandbox = Testing::signedInSandbox();
        QVERIFY(Testing::runFixtureScript(QStringLiteral("long_names.sql")));
        g().gstrFirstName = kFirstName;
        g().gstrLastName = kLastName;
        QVERIFY(Testing::keepInstalledCopy(*m_sandbox));
    }

    // The other deliverables' connections end with the sandbox too: a later window of theirs opens its
    // own sandbox's file, not the one removed.
    void cleanup()
    {
        Testing::closeWindowsAndLibraries();
        m_sandbox.reset();
    }

    // A box whose range grows after it is shown (the report viewer's page box, once the report has
    // its pages) has room for its new longest text when it is next painted.
    void boxFitsARangeThatGrowsOnceShown()
    {
        QWidget window;
        window.setLayout(new QVBoxLayout);
        auto* box = new QSpinBox(&window);
        box->setObjectName(QStringLiteral("pages"));
        window.layout()->addWidget(box);
        box->setFixedWidth(40);
        box->setRange(1, 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(FitCheck::cutTexts(&window).isEmpty());
        box->setRange(1, 100000);
        box->repaint();
        QCoreApplication::processEvents();
        const QList<FitCheck::CutText> found = FitCheck::cutTexts(&window);
        QVERIFY2(found.isEmpty(), qPrintable(FitCheck::describe(found)));
    }

    void everyWindowShowsItsTextsWhole_data()
    {
        Testing::everyWindowRows();
        // The grids again, holding the long-named workouts scheduled for today.
        for (const auto& [kind, name, names, time] :
             {std::tuple{WorkoutKind::Weights, "weights", kWeights, QTime(18, 30)},
              std::tuple{WorkoutKind::Cardio, "cardio", kCardio, QTime(7, 0)}}) {
            QTest::addRow("%s grid, scheduled workout", name)
                << Testing::Opener([kind = kind, names = names, time = time] {
                       GridDialog* grid = showGridOfKind(kind);
                       grid->LoadExercisesToEdit(names.type, names.program, names.workout, QDate::currentDate(), time,
                                                 g().gstrLastName, g().gstrFirstName, 5);
                       return grid;
                   })
                << QStringList();
        }
        // The designers listing the long-named designs, as the design program opens them.
        const auto designing = [this](WorkoutKind kind) {
            return Testing::Opener([this, kind] {
                Deliverable::setKind(DeliverableKind::ProgramDesign);
                Database::open(m_sandbox->databasePath());
                return showDesigner(kind);
            });
        };
        for (const auto& [kind, name] :
             {std::pair{WorkoutKind::Weights, "weights"}, std::pair{WorkoutKind::Cardio, "cardio"},
              std::pair{WorkoutKind::Stretching, "stretching"}}) {
            QTest::addRow("%s designer, listing the designs", name) << designing(kind) << QStringList();
        }
        QTest::newRow("schedule workouts, combining designs") << Testing::Opener([] {
            frmProgramSchedule* schedule = frmProgramSchedule::WizardShowForm(false);
            schedule->LoadFindWorkout(WorkoutKind::Cardio, kCardio);
            schedule->LoadFindWorkout(WorkoutKind::Weights, kWeights);
            return schedule;
        }) << QStringList();
        // And as the logging program opens them on those workouts, over its own connection.
        const auto logging = [this](const std::function<QWidget*()>& load) {
            return Testing::Opener([this, load] {
                Deliverable::setKind(DeliverableKind::ExerciseEntry);
                Database::open(m_sandbox->databasePath());
                return load();
            });
        };
        // The tabbed lists and the boxes of names, holding the fixture's values.
        for (const auto& [name, list] : tabbedLists()) {
            QTest::newRow(name) << list.open << QStringList();
        }
        // The schedule's lookup listing every scheduled workout of a kind, with its date and time.
        for (const char* kind : {"Weights", "Cardio"}) {
            QTest::addRow("scheduled workout lookup, all %s", kind) << Testing::Opener([kind] {
                return frmFindScheduledWorkout::EditScheduledWorkouts(QStringLiteral("All ") + QLatin1String(kind), 5);
            }) << QStringList();
        }
        QTest::newRow("workout finder, logged weights") << logging([] {
            return frmFindWorkout::LoadTodaysSchedule(QStringLiteral("Completed Weights"), 5, QDate::currentDate(),
                                                      QString());
        }) << QStringList();
        QTest::newRow("main window, signed in") << Testing::Opener([] {
            frmMain* main = frmMain::instance();
            main->RelogonUser();
            return main;
        }) << QStringList();
        QTest::newRow("weights grid, logging the scheduled workout") << logging([] {
            auto* grid = new frmExersiseGrid;
            grid->LoadSelectedWeightWorkout(kWeights.type, kWeights.program, kWeights.workout, QDate::currentDate(),
                                            QTime(18, 30), true);
            return grid;
        }) << QStringList();
        // A stored program name longer than a typed one shows whole in the greyed box, not cut to the
        // typing limit.
        QTest::newRow("weights grid, logging a workout of a long program name") << logging([] {
            auto* grid = new frmExersiseGrid;
            grid->LoadSelectedWeightWorkout(kWeights.type, kLongProgram, kWeights.workout, QDate::currentDate(),
                                            QTime(18, 30), true);
            return grid;
        }) << QStringList();
        QTest::newRow("cardio grid, logging the scheduled workout") << logging([] {
            auto* grid = new frmCardioGrid;
            grid->LoadSelectedCardioWorkout(kCardio.type, kCardio.program, kCardio.workout, QDate::currentDate(),
                                            QTime(7, 0), true);
            return grid;
        }) << QStringList();
    }

    void everyWindowShowsItsTextsWhole()
    {
        QFETCH(Testing::Opener, open);
        QPointer<QWidget> window = shown(open);
        QVERIFY(window);
        const QList<FitCheck::CutText> cut = FitCheck::cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(FitCheck::describe(cut)));
        const QStringList missing = FitCheck::missingValues(window, fixtureValues(QTest::currentDataTag()));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not shown: ") + missing.join(QStringLiteral(", "))));
    }

    // Every list, table and tree of every window, over the values at their largest, shows each date,
    // time and number whole in its column, as opened and once the desktop's font has grown.
    void everyListShowsItsValuesWhole_data() { everyWindowShowsItsTextsWhole_data(); }

    void everyListShowsItsValuesWhole()
    {
        QVERIFY(Testing::runFixtureScript(QStringLiteral("largest_values.sql")));
        QFETCH(Testing::Opener, open);
        QPointer<QWidget> window = shown(open);
        QVERIFY(window);
        const QList<FitCheck::CutText> opened = FitCheck::shortenedValues(window);
        QVERIFY2(opened.isEmpty(), qPrintable(FitCheck::describe(opened)));

        // The desktop's text size doubled, through its theme as a settings program changes it.
        Testing::DesktopScheme desktop;
        QFont larger = QApplication::font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        desktop.changeFont(larger);
        QCOMPARE(QApplication::font().pointSizeF(), larger.pointSizeF());
        QCOMPARE(window->font().pointSizeF(), larger.pointSizeF());
        // The change reaches every widget at once; what it lays out again is done in the turns after.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        const QList<FitCheck::CutText> grown = FitCheck::shortenedValues(window);
        QVERIFY2(grown.isEmpty(), qPrintable(QStringLiteral("after the font grew:\n") + FitCheck::describe(grown)));
    }

    // Every window with a calendar shows the names and numbers of its days whole under a font of 14
    // points, plain and serif (the header read "M…" for Monday in DejaVu Serif), opened under it and
    // when the desktop's font changes to it while the window is open.
    void calendarsShowTheirDaysWhole_data()
    {
        QTest::addColumn<Testing::Opener>("open");
        QTest::addColumn<QString>("family");
        const QList<std::pair<const char*, Testing::Opener>> windows{
            {"main window", [] { return frmMain::instance(); }},
            {"schedule workouts", [] { return frmProgramSchedule::WizardShowForm(false); }},
            {"tasks", [] { return frmRurTasking::showTasks(); }},
            {"create workout sheet",
             [] { return frmReportOptions::SelectReportOptions(QStringLiteral("WorkOuts"), QString(), 5, true); }}};
        for (const auto& [window, open] : windows) {
            for (const char* family : {"DejaVu Serif", "DejaVu Sans", "Serif"}) {
                QTest::addRow("%s, %s 14", window, family) << open << QString::fromLatin1(family);
            }
        }
    }

    void calendarsShowTheirDaysWhole()
    {
        QFETCH(Testing::Opener, open);
        QFETCH(QString, family);
        const QFont large(family, 14);
        const auto calendarCuts = [](const QWidget* window) {
            QStringList names;
            for (const QCalendarWidget* calendar : window->findChildren<QCalendarWidget*>()) {
                names << calendar->objectName();
            }
            QList<FitCheck::CutText> cut = FitCheck::cutTexts(window);
            cut.removeIf([&names](const FitCheck::CutText& text) { return !names.contains(text.widget); });
            return cut;
        };
        Testing::DesktopScheme desktop;
        const QFont first = QApplication::font();
        desktop.changeFont(large);
        QPointer<QWidget> window = shown(open);
        QVERIFY(window);
        QVERIFY(!window->findChildren<QCalendarWidget*>().isEmpty());
        const QList<FitCheck::CutText> fresh = calendarCuts(window);
        QVERIFY2(fresh.isEmpty(), qPrintable(QStringLiteral("opened afresh:\n") + FitCheck::describe(fresh)));
        Testing::closeWindowsAndLibraries();

        desktop.changeFont(first);
        Database::open(m_sandbox->databasePath());
        window = shown(open);
        QVERIFY(window);
        desktop.changeFont(large);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        const QList<FitCheck::CutText> changed = calendarCuts(window);
        QVERIFY2(changed.isEmpty(),
                 qPrintable(QStringLiteral("after the font changed:\n") + FitCheck::describe(changed)));
    }

    void tabbedListsShowEachValueUnderItsHeading_data()
    {
        QTest::addColumn<int>("index");
        int index = 0;
        for (const auto& [name, list] : tabbedLists()) {
            QTest::newRow(name) << index++;
        }
    }

    void tabbedListsShowEachValueUnderItsHeading()
    {
        // The list's line as the locale of the run writes it.
        QFETCH(int, index);
        const TabbedList tabbed = tabbedLists().at(index).second;
        QPointer<QWidget> window = tabbed.open();
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        auto* list = window->findChild<QListWidget*>(tabbed.list);
        QVERIFY(list != nullptr);
        const QListWidgetItem* line = nullptr;
        for (int row = 0; row < list->count() && line == nullptr; ++row) {
            const QStringList fields = list->item(row)->text().split(QLatin1Char('\t'));
            bool same = fields.size() == tabbed.fields.size();
            for (int field = 0; same && field < fields.size(); ++field) {
                same = tabbed.fields.at(field).isEmpty() || fields.at(field) == tabbed.fields.at(field);
            }
            line = same ? list->item(row) : nullptr;
        }
        QVERIFY2(line != nullptr, qPrintable(QStringLiteral("no line ") + tabbed.fields.join(QLatin1Char('|'))));
        const QList<modInterfaceGlobals::ShownField> shown = modInterfaceGlobals::shownFields(list, line->text());
        const QStringList whole = line->text().split(QLatin1Char('\t'));
        const int lineLeft = list->viewport()->mapTo(window, list->visualItemRect(line).topLeft()).x() +
                             modInterfaceGlobals::textInset();
        for (int column = 0; column < tabbed.headings.size(); ++column) {
            if (tabbed.headings.at(column).isEmpty()) {
                continue;
            }
            const QLabel* heading = headingOf(window, list, tabbed.headings.at(column));
            QVERIFY2(heading != nullptr, qPrintable(tabbed.headings.at(column)));
            const int headingLeft = heading->mapTo(window, QPoint(0, 0)).x();
            const int fieldLeft = lineLeft + shown.at(column).start;
            QVERIFY2(qAbs(headingLeft - fieldLeft) <= 4, qPrintable(QStringLiteral("%1 at %2, its value %3 at %4")
                                                                        .arg(tabbed.headings.at(column))
                                                                        .arg(headingLeft)
                                                                        .arg(whole.at(column))
                                                                        .arg(fieldLeft)));
            // The value shows whole, or shortened with "…" and whole in its tooltip.
            const QString text = shown.at(column).text;
            QVERIFY(text == whole.at(column) || (shown.at(column).shortened && text.endsWith(QChar(0x2026)) &&
                                                 whole.at(column).startsWith(text.chopped(1))));
            QVERIFY2(fieldLeft + shown.at(column).room <=
                         list->viewport()->mapTo(window, QPoint(list->viewport()->width(), 0)).x(),
                     qPrintable(whole.at(column)));
        }
    }
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
