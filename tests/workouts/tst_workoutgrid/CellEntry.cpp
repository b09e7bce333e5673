// What a grid's cells take as a person types, pastes, picks and drops them down, and what is stored of
// it.
#include "TestWorkoutGrid.h"

#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "WorkoutGrid.h"
#include "frmExersiseGrid.h"
#include "input/OneLinePaste.h"
#include "input/TypedDateTime.h"
#include "logic/GridTables.h"
#include "logic/WorkoutValues.h"
#include "numbers/NumberArrivals.h"

#include "core/Database.h"
#include "core/Deliverable.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

// The window
void TestWorkoutGrid::startsReadyForANewWorkout()
{
    frmExersiseGrid* window = openGrid();
    QCOMPARE(window->windowTitle(), QStringLiteral("Weight Workout Entry"));
    QCOMPARE(window->statusText(), QStringLiteral("Enter your completed workout and then save."));
    QVERIFY(!gridOf(window)->isEnabled());
    // The export window is not part of the library yet.
    for (const char* off : {"mnuSave", "mnuClear", "mnuExportCompleted"}) {
        // The action's name doubles as the failure message, so a failed pass of the loop tells
        // which action was in the wrong state.
        QVERIFY2(!action(window, off)->isEnabled(), off);
    }
    for (const char* mark : {"mnuAddWeight", "mnuRound"}) {
        QVERIFY2(!action(window, mark)->isChecked(), mark);
    }
    for (const char* on : {"mnuFreeForm", "mnuToday", "mnuMaxWeight"}) {
        QVERIFY2(action(window, on)->isEnabled(), on);
    }
    QCOMPARE(child<QDateEdit>(window, "dtWorkOutDate")->date(), kDate);
    // The value lists come from the user's rows; a value stored as null is left out.
    WorkoutGrid* grid = gridOf(window);
    // Grid columns count from 0 in the order of the captions checked below, so list 1 belongs to
    // the sets and list 2 to the reps. The edit entry comes before the values in both.
    QCOMPARE(grid->list(1), (QStringList{"****edit****", "3", "4"}));
    QCOMPARE(grid->list(2), (QStringList{"****edit****", "8", "10"}));
    QVERIFY(grid->list(0).isEmpty());
    QStringList captions;
    for (int index = 0; index < grid->columnCount(); ++index) {
        captions << grid->model()->headerData(index, Qt::Horizontal).toString();
    }
    // The trailing blank is part of each caption, and the comparison is exact, so a caption
    // trimmed in the grid fails here.
    QCOMPARE(captions, (QStringList{"Exercise ", "Sets ", "Reps ", "Weight ", "Tempo/sec ", "Rest/sec ", "% / Max "}));
}

// Fills the three name boxes, starts a free-form workout and reads back the names kept for
// weights. The program name is built so that its last character straddles the end of the box.
void TestWorkoutGrid::freeFormNamesKeepWholeCharacters()
{
    frmExersiseGrid* window = openGrid();
    const QString program(25, QLatin1Char('p')); // the box holds 26 code units
    // The emoji takes two UTF-16 code units, so the text is 25 + 2 = 27 units for a box of 26. A
    // plain cut at 26 would leave half a surrogate pair; the expected name is the 25 letters
    // alone, with the character dropped whole.
    child<QLineEdit>(window, "txtProgram")->setText(program + QStringLiteral("\U0001F4AA"));
    child<QLineEdit>(window, "txtType")->setText(QStringLiteral("Strength"));
    child<QLineEdit>(window, "txtName")->setText(QStringLiteral("Day A"));
    // The groups window the workout then asks for is closed unused.
    bool askedForGroups = false;
    // Queued before the action is triggered, because the modal window runs its own event loop and
    // the trigger does not return until it is closed. The timer fires inside that loop. If no
    // modal window is up by then, the flag stays false and the check after the trigger fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* groups = QApplication::activeModalWidget()) {
            askedForGroups = true;
            groups->close();
        }
    });
    action(window, "mnuFreeForm")->trigger();
    QVERIFY(askedForGroups);
    QCOMPARE(gw().namesOf(WorkoutKind::Weights),
             (WorkoutNames{program, QStringLiteral("Strength"), QStringLiteral("Day A")}));
}

// Follows the name box through load, clear, save and fresh typing. A stored name longer than the
// typing limit has to be shown whole, yet must not leave the box with a raised limit for the next
// workout.
void TestWorkoutGrid::typedNameLimitReturnsOnceTheStoredNameIsGone()
{
    frmExersiseGrid* window = openGrid();
    auto* name = child<QLineEdit>(window, "txtName");
    // The limit is read from the fresh window before anything is loaded, so the test follows
    // whatever limit the box is given.
    const int typedLimit = name->maxLength();
    const QString stored(typedLimit + 4, QLatin1Char('w'));
    // The schedule and its notes both carry the workout's name, so both are renamed alike, and
    // before the load that looks the workout up by that name.
    Sql::exec(QStringLiteral("UPDATE WorkOutSchedule SET Schedule_Name = ?"), {stored});
    Sql::exec(QStringLiteral("UPDATE Schedule_Notes SET Notes_Workout = ?"), {stored});
    window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, stored, kDate, kTime, true);
    QCOMPARE(name->text(), stored);
    // Clearing keeps the loaded name in the box, still at its full length of four characters over
    // the limit.
    action(window, "mnuClear")->trigger();
    QCOMPARE(name->text(), stored);
    // Logged, the workout leaves the box empty for the next one, typed as long as a name may be.
    window->mnuSave_Click();
    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    QCOMPARE(name->maxLength(), typedLimit);
    // Real key events are used because the limit acts on typing: four keys more than the limit are
    // sent, and the last four must be refused.
    QTest::keyClicks(name, QString(typedLimit + 4, QLatin1Char('t')));
    QCOMPARE(name->text().size(), typedLimit);
}

// Typing as a person does: a click on a cell, and the keys at once, without waiting for its editor.
void TestWorkoutGrid::keysTypedAtOnceAfterASecondClickLandInTheClickedCell_data()
{
    // The names and types given here have to match the QFETCH lines of the test function, which
    // looks each value up by name at run time.
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    // Another row's value starts with the first key typed.
    QTest::newRow("weights, reps") << WorkoutKind::Weights << 2 << "12";
    QTest::newRow("weights, exercise") << WorkoutKind::Weights << 0 << "Bulgarian Squat";
    QTest::newRow("cardio, duration") << WorkoutKind::Cardio << 1 << "12";
    QTest::newRow("cardio, exercise") << WorkoutKind::Cardio << 0 << "Rope Skipping";
    QTest::newRow("stretching, hold") << WorkoutKind::Stretching << 2 << "12";
    QTest::newRow("stretching, exercise") << WorkoutKind::Stretching << 0 << "Chest Opener";
}

// Clicks the same cell twice, sends the keys without a pause and compares the whole grid. A first
// key lost while the editor opens, or one that makes the grid search for a row starting with it,
// shows up as a difference.
void TestWorkoutGrid::keysTypedAtOnceAfterASecondClickLandInTheClickedCell()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(int, column);
    QFETCH(QString, typed);
    WorkoutGrid* grid = gridOf(openScheduledForTyping(kind));
    // A copy of all rows with one cell changed is the expectation, so text that lands in some
    // other cell fails the test just as a missing value does.
    GridRows expected = grid->rows();
    expected[0][column] = typed;
    clickCell(grid, 0, column);
    clickCell(grid, 0, column); // the current cell, clicked again
    Testing::typeKeys({typed, QStringLiteral("Enter")});
    // Focus comes back to the grid when the cell's editor closes. The check polls for that, since
    // the closing may need further events to be handled.
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(grid->rows(), expected);
    // Enter ends the edit but leaves the current cell where it was; it does not step down a row.
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, column));
}

// Typing as the window system delivers it (a click to the widget under the pointer, a capital
// after its Shift press): however the cell was reached, what is typed replaces its value and is
// stored, in a column of numbers and in the exercise column of each kind.
void TestWorkoutGrid::typedOverEveryWayIntoACellIsStored_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<GridPurpose>("purpose");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QVariant>("typed"); // a name, or a number to type in the locale's form
    // The second row's number, which the typed one would lengthen if it were added to it.
    const struct
    {
        WorkoutKind kind;
        int column;
        double typed;
    } numbers[] = {{WorkoutKind::Weights, 3, 22.5}, {WorkoutKind::Cardio, 2, 65}, {WorkoutKind::Stretching, 2, 45}};
    // The name has two capitals and a blank, so the keys include letters that need Shift in the
    // middle of the text as well as at its start.
    const QVariant name(QStringLiteral("Goblet Squat"));
    const QStringList ways{"click", "second click", "click on the current cell", "Tab", "Shift+Tab", "arrow", "Enter"};
    // The two locales differ in the decimal sign, so 22.5 is typed as 22.5 in one and as 22,5 in
    // the other. This block gives 2 locales x 3 kinds x 7 ways x 2 columns = 84 rows.
    for (const char* locale : {"en_US", "de_DE"}) {
        for (const auto& [kind, column, typed] : numbers) {
            // The row names are built with printf-style formatting, which takes plain char
            // pointers. The byte arrays are named variables so that their data outlives the call.
            const QByteArray word = kindWord(kind).toLatin1();
            for (const QString& way : ways) {
                const QByteArray how = way.toLatin1();
                QTest::addRow("%s, %s, number, %s", locale, word.data(), how.data())
                    << locale << kind << GridPurpose::Entry << column << way << QVariant(typed);
                QTest::addRow("%s, %s, exercise, %s", locale, word.data(), how.data())
                    << locale << kind << GridPurpose::Entry << 0 << way << name;
            }
        }
    }
    // Tab and Shift+Tab in the windows that change a stored workout.
    for (const auto& [kind, column, typed] : numbers) {
        // The editing windows are covered in one locale and with the two Tab ways only: 3 kinds x
        // 2 purposes x 2 ways x 2 columns = 24 further rows.
        for (const auto& [purpose, word] :
             {std::pair{GridPurpose::ScheduleEdit, "scheduled"}, std::pair{GridPurpose::Design, "design"}}) {
            for (const char* way : {"Tab", "Shift+Tab"}) {
                const QByteArray kindName = kindWord(kind).toLatin1();
                QTest::addRow("en_US, %s %s, number, %s", kindName.data(), word, way)
                    << "en_US" << kind << purpose << column << way << QVariant(typed);
                QTest::addRow("en_US, %s %s, exercise, %s", kindName.data(), word, way)
                    << "en_US" << kind << purpose << 0 << way << name;
            }
        }
    }
}

void TestWorkoutGrid::typedOverEveryWayIntoACellIsStored()
{
    QFETCH(QString, locale);
    QFETCH(WorkoutKind, kind);
    QFETCH(GridPurpose, purpose);
    QFETCH(int, column);
    QFETCH(QString, way);
    QFETCH(QVariant, typed);
    // A default-constructed QLocale is the current default, so it has to be taken before the
    // default is changed. The guard puts it back even when a failed check returns from the
    // function early; otherwise the locale would leak into later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    // The window is opened after the locale is set, so its cells are filled and its editors
    // created under the locale being tested.
    GridDialog* window = openForTyping(kind, purpose);
    WorkoutGrid* grid = gridOf(window);
    // The type held in the variant decides how the value is typed and compared. The numbers pass
    // through a double member in the data function, so 65 and 45 arrive as doubles too.
    const bool number = typed.typeId() == QMetaType::Double;
    enterCell(grid, 1, column, way);
    Testing::WindowSystem::type(
        {number ? QLocale().toString(typed.toDouble()) : typed.toString(), QStringLiteral("Enter")});
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    window->mnuSave_Click();
    const QVariant stored = storedCell(kind, purpose, 1, column);
    // Numbers are compared as values, so the way the database writes them does not matter; names
    // must match letter for letter.
    if (number) {
        QCOMPARE(stored.toDouble(), typed.toDouble());
    } else {
        QCOMPARE(stored.toString(), typed.toString());
    }
}

// A typed text that matches an entry of the list is typed, not picked: Escape gives the cell back
// its value, Enter keeps the text, and neither runs what a pick runs (the calculators).
void TestWorkoutGrid::typedListEntryIsNoPick_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("calculator"); // a box or label of the window that keeps its text
    const QString escape = QStringLiteral("Escape");
    const QString enter = QStringLiteral("Enter");
    // The typed number is an entry of the column's list. Escape must bring back the stored 60, and
    // the box named last must not change, which it could if the match were taken for a pick.
    QTest::newRow("weights rest, listed number, Escape")
        << WorkoutKind::Weights << 1 << 5 << QStringList{"90", escape} << "60"
        << "fpPercent";
    QTest::newRow("weights percent, listed number, Escape")
        << WorkoutKind::Weights << 0 << 6 << QStringList{"80", escape} << "75"
        << "fpPercent";
    // Here the typed text is kept, so 80 replaces the stored 75, but the calculator's box must
    // still be left alone: accepting a typed entry is not picking it.
    QTest::newRow("weights percent, listed number, Enter")
        << WorkoutKind::Weights << 0 << 6 << QStringList{"80", enter} << "80"
        << "fpPercent";
    QTest::newRow("cardio intensity, listed number, Escape")
        << WorkoutKind::Cardio << 1 << 2 << QStringList{"100", escape} << "60"
        << "lblHeartRate";
    QTest::newRow("cardio intensity, listed number, Enter")
        << WorkoutKind::Cardio << 1 << 2 << QStringList{"70", enter} << "70"
        << "lblHeartRate";
    // The two letters are only the start of a list entry, so the editor has filled in the rest by
    // the time Escape is pressed. Both the letters and the completion must go, leaving the stored
    // text.
    QTest::newRow("cardio options, completed name, Escape")
        << WorkoutKind::Cardio << 0 << 4 << QStringList{"Fl", escape} << "hills"
        << "lblHeartRate";
    QTest::newRow("stretching hold, listed number, Escape")
        << WorkoutKind::Stretching << 1 << 2 << QStringList{"60", escape} << "30" << QString();
    QTest::newRow("stretching part, completed name, Escape")
        << WorkoutKind::Stretching << 1 << 4 << QStringList{"Ham", escape} << "Calves" << QString();
    QTest::newRow("stretching part, whole name, Escape")
        << WorkoutKind::Stretching << 1 << 4 << QStringList{"Back", escape} << "Calves" << QString();
}

void TestWorkoutGrid::typedListEntryIsNoPick()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QStringList, keys);
    QFETCH(QString, stored);
    QFETCH(QString, calculator);
    GridDialog* window = openScheduledForTyping(kind);
    WorkoutGrid* grid = gridOf(window);
    // Reads the text through Qt's property system, so one lambda serves line edits and labels
    // alike. For rows that name no box it gives an empty text both times, and only the stored
    // value is then put to the test.
    const auto calculated = [&] {
        return calculator.isEmpty() ? QString()
                                    : child<QWidget>(window, qPrintable(calculator))->property("text").toString();
    };
    // Taken after the workout is loaded and before any key is sent, so a difference later can only
    // come from the typing.
    const QString before = calculated();
    enterCell(grid, row, column, QStringLiteral("click"));
    Testing::WindowSystem::type(keys);
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(calculated(), before);
    window->mnuSave_Click();
    // The value is checked after a save, not just in the grid, so a leftover of the cancelled or
    // accepted edit in what is written would be noticed.
    QCOMPARE(storedCell(kind, GridPurpose::Entry, row, column).toString(), stored);
}

// A paste into a cell is one line: each line break or tab one blank, none at the ends.
void TestWorkoutGrid::pastedCellIsOneLine_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("line feed at the end") << 0 << "Squat Jump\n"
                                          << "Squat Jump";
    QTest::newRow("tab inside") << 0 << "Front\tSquat"
                                << "Front Squat";
    // CR LF counts as one break. The text becomes a blank, Push, a blank, Press and a blank, and
    // the outer two are then taken off, leaving one blank between the words.
    QTest::newRow("CR LF around and inside") << 0 << "\r\nPush\r\nPress\r\n"
                                             << "Push Press";
    // Two lone CRs are two breaks, so they give two blanks; runs of blanks inside the text are not
    // folded into one.
    QTest::newRow("two CRs inside") << 0 << "Front\r\rSquat"
                                    << "Front  Squat";
    // The tempo column holds text with digits and hyphens, so it checks the same rule outside the
    // exercise column.
    QTest::newRow("tempo with a line feed") << 4 << "3-1-3\n"
                                            << "3-1-3";
}

void TestWorkoutGrid::pastedCellIsOneLine()
{
    QFETCH(int, column);
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    GridDialog* window = openScheduledForTyping(WorkoutKind::Weights);
    WorkoutGrid* grid = gridOf(window);
    // The clipboard is shared by the whole application, so each row puts its own text there just
    // before pasting.
    QGuiApplication::clipboard()->setText(pasted);
    // The cell is reached by clicking it while it is already current, and the paste must replace
    // its old value, not join it.
    enterCell(grid, 1, column, QStringLiteral("click on the current cell"));
    Testing::WindowSystem::type({QStringLiteral("Ctrl+V"), QStringLiteral("Enter")});
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    window->mnuSave_Click();
    QCOMPARE(storedCell(WorkoutKind::Weights, GridPurpose::Entry, 1, column).toString(), stored);
}

void TestWorkoutGrid::numbersAreStoredAsTheyWereOrAsTypedInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed"); // over the first row's weight, nothing for none
    QTest::addColumn<double>("weight");
    for (const char* name : {"en_US", "de_DE", "fr_FR"}) {
        const QLocale locale{QLatin1String(name)};
        // With nothing typed, the first row must be saved with the 185 that the test's update
        // statement gives to every exercise other than the two it names.
        QTest::addRow("%s, untouched", name) << name << QString() << 185.0;
        for (const double value : {140.0, 22.5, 97.25, 2.125}) {
            // The shortest form writes just the digits needed to read the same number back: 140
            // has no decimals and 2.125 has three. In de_DE the latter is typed as 2,125, which
            // must not be taken for two thousand one hundred and twenty-five.
            const QString typed = locale.toString(value, 'f', QLocale::FloatingPointShortest);
            QTest::addRow("%s, typed %s", name, qPrintable(typed)) << name << typed << value;
        }
    }
}

void TestWorkoutGrid::numbersAreStoredAsTheyWereOrAsTypedInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(double, weight);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    // Stored numbers of none to three decimals.
    Sql::exec(QStringLiteral("UPDATE WorkOutSchedule SET Schedule_Weight = CASE Schedule_Exersise WHEN 'Bench Press' "
                             "THEN 97.25 WHEN 'Row' THEN 2.125 ELSE 185 END, Schedule_Rest = CASE "
                             "Schedule_Exersise WHEN 'Row' THEN 22.5 ELSE Schedule_Rest END"));
    // The window is opened after the update, so it loads the changed numbers. The static_cast
    // checks nothing at run time and holds only as long as the helper opens this class for
    // weights.
    auto* window = static_cast<frmExersiseGrid*>(openScheduledForTyping(WorkoutKind::Weights));
    WorkoutGrid* grid = gridOf(window);
    // The third row shows all three decimals in the locale's form, 2,125 in de_DE. A display
    // rounded to fewer decimals would already have lost the number before the save.
    QCOMPARE(grid->cell(2, 3), QLocale().toString(2.125));
    if (!typed.isEmpty()) {
        clickCell(grid, 0, 3);
        Testing::typeKeys({typed, QStringLiteral("Enter")});
        QTRY_COMPARE(QApplication::focusWidget(), grid);
    }
    window->mnuSave_Click();
    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    // The query runs as soon as it is constructed, and the order by the log's own column lets the
    // rows be compared with the grid's by position.
    QSqlQuery stored(QStringLiteral("SELECT Exersise_Weight, Exersise_Rest, Exersise_Reps FROM ExersiseLog ORDER BY "
                                    "Exersise_Log"),
                     Database::connection());
    QList<QList<double>> numbers;
    while (stored.next()) {
        numbers.append({stored.value(0).toDouble(), stored.value(1).toDouble(), stored.value(2).toDouble()});
    }
    // Only the first weight varies between the data rows. The others went from the database into
    // cells and back unedited, so any rounding or misread decimal sign under the locale changes
    // them.
    QCOMPARE(numbers, (QList<QList<double>>{{weight, 90, 8}, {97.25, 60, 10}, {2.125, 22.5, 10}}));
}

// Under a locale of its own digits, a weight typed or pasted into a cell in Persian, Arabic-Indic or
// Latin digits shows in the locale's digits and is stored as the number typed.
void TestWorkoutGrid::localeDigitsTypedIntoACellShowAndAreStored_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("typed"); // 97.25
    // Each locale is tried with its own digits and with the others, typed and pasted: 2 locales x
    // 2 gestures x 3 digit sets = 12 rows. The Persian and Arabic-Indic texts share the decimal
    // sign U+066B; the Latin one uses a point.
    for (const char* locale : {"fa_IR", "ar_EG"}) {
        for (const char* gesture : {"typed", "Ctrl+V"}) {
            QTest::addRow("%s, Persian, %s", locale, gesture)
                << locale << gesture << QStringLiteral("\u06F9\u06F7\u066B\u06F2\u06F5");
            QTest::addRow("%s, Arabic-Indic, %s", locale, gesture)
                << locale << gesture << QStringLiteral("\u0669\u0667\u066B\u0662\u0665");
            QTest::addRow("%s, Latin, %s", locale, gesture) << locale << gesture << QStringLiteral("97.25");
        }
    }
}

void TestWorkoutGrid::localeDigitsTypedIntoACellShowAndAreStored()
{
    QFETCH(QString, locale);
    QFETCH(QString, gesture);
    QFETCH(QString, typed);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    auto* window = static_cast<frmExersiseGrid*>(openScheduledForTyping(WorkoutKind::Weights));
    WorkoutGrid* grid = gridOf(window);
    clickCell(grid, 0, 3);
    // The cell's editor open, its text selected to be typed over.
    Testing::WindowSystem::type({QStringLiteral("F2"), QStringLiteral("Ctrl+A")});
    // After F2 the focus is in the cell's editor, not the grid, so the text goes to whichever
    // widget has the focus at this moment.
    Testing::putText(QApplication::focusWidget(), gesture, typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    const QString shown = grid->cell(0, 3);
    // 97.25 has four digits, and QChar::isDigit accepts decimal digits of any script. The count
    // makes sure that no digit was dropped, which a check of the script alone would not notice.
    QCOMPARE(std::count_if(shown.cbegin(), shown.cend(), [](QChar c) { return c.isDigit(); }), 4);
    QVERIFY2(Testing::inLocaleDigitsOnly(shown), qPrintable(shown));
    window->mnuSave_Click();
    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    // Ordered by the log's column, the first value is the weight of the grid's first row, the one
    // typed over.
    QCOMPARE(Sql::scalar(QStringLiteral("SELECT Exersise_Weight FROM ExersiseLog ORDER BY Exersise_Log")).toDouble(),
             97.25);
}

void TestWorkoutGrid::numberTheProgramFillsInShowsInTheLocalesDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("fa_IR") << "fa_IR";
    QTest::newRow("ar_EG") << "ar_EG";
}

// A number the program fills into a cell of numbers (a working weight worked out, a target heart rate)
// shows in the digits a typed one shows in, and is stored as the number; a cell of text keeps its text.
void TestWorkoutGrid::numberTheProgramFillsInShowsInTheLocalesDigits()
{
    QFETCH(QString, locale);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    auto* window = static_cast<frmExersiseGrid*>(openScheduledForTyping(WorkoutKind::Weights));
    WorkoutGrid* grid = gridOf(window);
    constexpr int weight = 3;
    constexpr int tempo = 4;
    // The value is set through the grid's own call with Latin digits, as program code would do it,
    // so no editor takes part in turning it into the locale's digits.
    grid->setCell(0, weight, QStringLiteral("135"));
    // The tempo has digits as well, but its column is text, so the same call must leave it exactly
    // as given.
    grid->setCell(0, tempo, QStringLiteral("2-0-2"));
    QVERIFY2(Testing::inLocaleDigitsOnly(grid->cell(0, weight)), qPrintable(grid->cell(0, weight)));
    QCOMPARE(grid->cell(0, tempo), QStringLiteral("2-0-2"));
    window->mnuSave_Click();
    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    QCOMPARE(Sql::scalar(QStringLiteral("SELECT Exersise_Weight FROM ExersiseLog ORDER BY Exersise_Log")).toDouble(),
             135.0);
}

void TestWorkoutGrid::namesCompleteFromTheirListAndNumbersStayAsTyped_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("stored");
    // The stretching lists hold the parts "Hamstrings", "calves" and "Back", and holds of 30, 15 and 60.
    constexpr int part = 4;
    constexpr int hold = 2;
    QTest::newRow("start of a name, Enter") << part << QStringList{"Ham", "Enter"} << "Hamstrings";
    QTest::newRow("start of a name, Tab") << part << QStringList{"ca", "Tab"} << "calves";
    QTest::newRow("whole name in another case, Enter") << part << QStringList{"back", "Enter"} << "Back";
    // What is stored is the spelling of the list, not the typed one: CALVES becomes calves.
    QTest::newRow("whole name in another case, Tab") << part << QStringList{"CALVES", "Tab"} << "calves";
    // Typing Ba brings up Back with the suggested end added. Backspace removes only that end, and
    // Enter then has to keep the bare Ba without completing it again.
    QTest::newRow("suggestion dropped by Backspace") << part << QStringList{"Ba", "Backspace", "Enter"} << "Ba";
    // The 3 is the start of the listed 30, yet a number must not be completed, or a hold of 3
    // seconds could not be entered. The same goes for 6 and 60 in the next row.
    QTest::newRow("start of a number, Enter") << hold << QStringList{"3", "Enter"} << "3";
    QTest::newRow("start of a number, Tab") << hold << QStringList{"6", "Tab"} << "6";
}

void TestWorkoutGrid::namesCompleteFromTheirListAndNumbersStayAsTyped()
{
    QFETCH(int, column);
    QFETCH(QStringList, keys);
    QFETCH(QString, stored);
    GridDialog* window = openScheduledForTyping(WorkoutKind::Stretching);
    WorkoutGrid* grid = gridOf(window);
    clickCell(grid, 2, column); // the cat stretch, of no part
    Testing::typeKeys(keys);
    window->mnuSave_Click();
    // The data rows use just two columns, part and hold, so anything other than 4 means the hold.
    // The name is put into the SQL text because a column name cannot be bound as a parameter.
    const char* storedColumn = column == 4 ? "Stretching_Part" : "Stretching_Hold";
    QCOMPARE(Sql::scalar(QStringLiteral("SELECT %1 FROM StretchingLog WHERE Stretching_Exersise = 'Cat Stretch'")
                             .arg(QLatin1String(storedColumn)))
                 .toString(),
             stored);
}

void TestWorkoutGrid::dateTypedOverAnyPartOfItsBoxIsStored_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("part");
    for (const char* name : {"en_US", "de_DE", "en_GB"}) {
        for (int part = 0; part < 3; ++part) {
            // Parts are counted by position in the box, so part 0 is the month where the locale
            // writes it first and the day where the day leads.
            QTest::newRow(QStringLiteral("%1, part %2 selected").arg(QLatin1String(name)).arg(part).toLatin1())
                << name << part;
        }
    }
}

void TestWorkoutGrid::dateTypedOverAnyPartOfItsBoxIsStored()
{
    QFETCH(QString, locale);
    QFETCH(int, part);
    TypedDateTime::install();
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    auto* window = static_cast<frmExersiseGrid*>(openScheduledForTyping(WorkoutKind::Weights));
    auto* date = child<QDateEdit>(window, "dtWorkOutDate");
    // The click goes to the line edit inside the date box, which is the widget that takes the
    // keys. It comes before the section is selected, since a click moves the cursor and would undo
    // that selection.
    QTest::mouseClick(date->findChild<QLineEdit*>(), Qt::LeftButton);
    date->setSelectedSection(date->sectionAt(part));
    // The day is 18, which cannot be a month, so a date read with day and month swapped cannot
    // pass by chance.
    const QDate typed(2024, 11, 18);
    // The whole date is typed in the box's own display format although only one part is selected,
    // so the typing has to run over all three parts from any of them.
    Testing::typeKeys({date->locale().toString(typed, date->displayFormat())});
    window->mnuSave_Click();
    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    QCOMPARE(Sql::scalar(QStringLiteral("SELECT DISTINCT Exersise_Date FROM ExersiseLog")).toString(),
             QStringLiteral("2024-11-18"));
}

void TestWorkoutGrid::dropDownsShowTheirListsCaptions_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<GridPurpose>("purpose");
    QTest::addColumn<QStringList>("captions");
    // Blanks at the end are part of the captions and are compared too. The last weights caption
    // differs between the purposes, so it is left out here and added in each row.
    const QStringList weights{"Exercise", "Sets  ", "Reps  ", "Weight  ", "Tempo  ", "Rest  "};
    const QStringList cardio{"Duration / min ", "Intensity / % ", "HRR / bpm ", "Options ", "Rest / min "};
    const QStringList stretching{"Exercise", "Warm up / min ", "Hold / sec ", "Rest / sec ", "Part worked "};
    QTest::newRow("weights entry") << WorkoutKind::Weights << GridPurpose::Entry << weights + QStringList{"% / Max  "};
    QTest::newRow("weights scheduled") << WorkoutKind::Weights << GridPurpose::ScheduleEdit
                                       << weights + QStringList{"Max  "};
    QTest::newRow("weights design") << WorkoutKind::Weights << GridPurpose::Design
                                    << weights + QStringList{"% / Max  "};
    QTest::newRow("cardio entry") << WorkoutKind::Cardio << GridPurpose::Entry << QStringList{"Exercises"} + cardio;
    QTest::newRow("cardio scheduled") << WorkoutKind::Cardio << GridPurpose::ScheduleEdit
                                      << QStringList{"Exercise"} + cardio;
    QTest::newRow("cardio design") << WorkoutKind::Cardio << GridPurpose::Design << QStringList{"Exercise"} + cardio;
    QTest::newRow("stretching entry") << WorkoutKind::Stretching << GridPurpose::Entry << stretching;
    QTest::newRow("stretching scheduled") << WorkoutKind::Stretching << GridPurpose::ScheduleEdit << stretching;
    QTest::newRow("stretching design") << WorkoutKind::Stretching << GridPurpose::Design
                                       << QStringList{"Exercises", "Warm up / min", "Hold / sec", "Rest / sec",
                                                      "Part Worked"};
}

// Opens the editor of each column in turn, reads the caption from its drop-down and checks that
// dropping the list down neither ends the edit nor counts as a pick.
void TestWorkoutGrid::dropDownsShowTheirListsCaptions()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(GridPurpose, purpose);
    QFETCH(QStringList, captions);
    fillStoredOf(kind, GridPurpose::ScheduleEdit);
    GridDialog* window = nullptr;
    // The entry window opens empty and has to be given the scheduled workout; the helpers for the
    // other two purposes return a window ready for use.
    if (purpose == GridPurpose::Entry) {
        window = openGridOf(kind);
        window->loadSelectedWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
    } else {
        window = purpose == GridPurpose::ScheduleEdit ? openScheduledForEditing(kind) : openDesign(kind);
    }
    WorkoutGrid* grid = gridOf(window);
    QStringList shown;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QModelIndex cell = grid->model()->index(0, column);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        // While a cell is being edited, indexWidget gives its editor. The cast and the check
        // behind it make a column without a drop-down fail here and not crash further on.
        auto* box = qobject_cast<QComboBox*>(grid->indexWidget(cell));
        QVERIFY(box != nullptr);
        auto* view = qobject_cast<QTreeView*>(box->view());
        QVERIFY(view != nullptr);
        const QString caption = view->model()->headerData(0, Qt::Horizontal).toString();
        shown << caption;
        // Dropping the list down ends the typing without picking the entry the cell holds.
        QFocusEvent dropped(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(box->lineEdit(), &dropped);
        // A focus loss with the popup reason must leave the very same editor in place. If it were
        // closed as after an ordinary loss of focus, the list about to open would lose its box.
        QCOMPARE(grid->indexWidget(cell), box);
        QVERIFY(grid->lastPick(column).isEmpty());
        // The open list shows its caption whole, above the edit entry and the values.
        box->showPopup();
        QVERIFY(view->header()->isVisible());
        // The column must be at least as wide as the caption in the header's font, or the caption
        // would be cut short.
        QVERIFY(view->header()->sectionSize(0) >= view->header()->fontMetrics().horizontalAdvance(caption));
        QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("****edit****"));
        box->hidePopup();
        // Ends this column's edit before the loop opens the next editor, so each pass starts with
        // none open.
        grid->commitPendingEdit();
    }
    QCOMPARE(shown, captions);
}

void TestWorkoutGrid::movingIntoTheDurationColumnKeepsTheExercisePicked()
{
    fillCardioFixture();
    GridDialog* window = openScheduledForEditing(WorkoutKind::Cardio);
    WorkoutGrid* grid = gridOf(window);
    // Removes the second row so that the query at the end has a single exercise to return.
    grid->selectRow(1);
    grid->deleteSelectedRows();
    grid->setList(0, {QStringLiteral("Bike"), QStringLiteral("Rower")});
    grid->pick(0, 0, QStringLiteral("Rower"));
    // The list is read back from the grid after the pick, so the later comparison is against what
    // the grid really holds, including anything it adds to the two names.
    const QStringList exercises = grid->list(0);
    const QModelIndex duration = grid->model()->index(0, 1);
    grid->setCurrentIndex(duration);
    // Opening the duration editor is the step under test: the exercise column's list, its last
    // pick and its cell must all come through unchanged.
    grid->edit(duration);
    QCOMPARE(grid->list(0), exercises);
    QCOMPARE(grid->lastPick(0), QStringLiteral("Rower"));
    QCOMPARE(grid->cell(0, 0), QStringLiteral("Rower"));
    action(window, "mnuSave")->trigger();
    QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    QCOMPARE(column(QStringLiteral("SELECT CardioSchedule_Exersise FROM CardioSchedule")), QStringList{"Rower"});
}

void TestWorkoutGrid::typedNumbersAreStoredAsTyped_data()
{
    // A number column of each kind whose list holds an entry that starts with what is typed.
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<int>("gridColumn");
    QTest::addColumn<QString>("listValue");
    // The last value is a whole SQL statement, not just a number. It adds 120 to the column's
    // list, so that typing 12 meets an entry it could wrongly be completed to.
    QTest::newRow("weights, weight") << WorkoutKind::Weights << 3
                                     << "INSERT INTO DefaultWeight (Weight, Weight_TrainerNum) VALUES (120, 7)";
    QTest::newRow("cardio, duration")
        << WorkoutKind::Cardio << 1
        << "INSERT INTO DefaultCardio_Duration (Duration_Time, Duration_TrainerNum) VALUES ('120', 7)";
    QTest::newRow("stretching, hold")
        << WorkoutKind::Stretching << 2
        << "INSERT INTO DefaultStretch_Hold (Stretching_Hold, Stretching_TrainerNum) VALUES (120, 7)";
}

void TestWorkoutGrid::typedNumbersAreStoredAsTyped()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(int, gridColumn);
    QFETCH(QString, listValue);
    fillStoredOf(kind, GridPurpose::ScheduleEdit);
    // Runs before the window opens, so the new entry is in the table by the time the lists are
    // read.
    Sql::exec(listValue);
    GridDialog* window = openScheduledForEditing(kind);
    // The keys below go to the application's focus widget, which is null as long as none of its
    // windows is active.
    QVERIFY(Testing::waitUntilActive(window));
    WorkoutGrid* grid = gridOf(window);
    // "12" starts the list's 120; then 160 typed over a cell, and 170 over it while it is current.
    const QList<QPair<int, QString>> typing{{0, "12"}, {1, "160"}, {-1, "170"}};
    // A row of -1 means no click: the keys go to the cell that is still current. Row 1 therefore
    // gets 160 and then 170 over it, and must end as 170, neither 160 nor the two run together.
    for (const auto& [row, text] : typing) {
        if (row >= 0) {
            // The rectangle is in the viewport's coordinates, so the click is sent to the viewport
            // and not to the grid around it.
            const QPoint at = grid->visualRect(grid->model()->index(row, gridColumn)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        }
        for (const QChar typed : text) { // each key to where the focus is, as a keyboard does
            // The focus is looked up for every key, because the first one goes to the grid and
            // opens the editor, and the rest belong to that editor.
            QTest::keyClick(QApplication::focusWidget(), typed.toLatin1());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), grid); // the edit has ended
    }
    QCOMPARE(grid->cell(0, gridColumn), QStringLiteral("12"));
    QCOMPARE(grid->cell(1, gridColumn), QStringLiteral("170"));

    action(window, "mnuSave")->trigger();
    QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    const WorkoutTable& schedule = GridKind::of(kind)->schedule;
    // The grid's column number also indexes the kind's list of stored columns, so one query text
    // serves all three kinds. The schedule's own order makes the result line up with the grid's
    // rows.
    const QStringList stored =
        column(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                   .arg(QLatin1String(schedule.exerciseColumns.at(static_cast<std::size_t>(gridColumn))),
                        QLatin1String(schedule.table), QLatin1String(schedule.order)));
    // Only the first two rows were typed into; later rows of the fixture are left out of the
    // comparison.
    QCOMPARE(stored.mid(0, 2), (QStringList{"12", "170"}));
}
