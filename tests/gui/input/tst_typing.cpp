// Typing as a person does, with the mouse and the keys: over a workout grid's cells, and into the
// part of a date or time box that was clicked.
#include "TestSupport.h"
#include "WorkoutGrid.h"
#include "desktop/WindowSystem.h"
#include "input/OneLinePaste.h"
#include "input/TypedDateTime.h"
#include "numbers/NumberArrivals.h"
#include "numbers/WholeNumbers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleValidator>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

using namespace Korvane;

class TestTyping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TypedDateTime::install();
        WholeNumbers::install();
        NumberArrivals::install();
    }

    void gridCellTakesWhatIsTyped_data()
    {
        // Each step: "F2", "Enter", "Tab", "Escape", "Click" (on the cell again), "DoubleClick", or
        // characters typed. A click has selected the cell holding 135 first; the list holds 135 and 185.
        QTest::addColumn<bool>("dropDown");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("cell");
        for (const bool dropDown : {true, false}) {
            const QByteArray column = dropDown ? "drop-down column: " : "text column: ";
            QTest::newRow(column + "typed over") << dropDown << QStringList{"145", "Enter"} << "145";
            QTest::newRow(column + "F2 edits the text") << dropDown << QStringList{"F2", "5", "Enter"} << "1355";
            QTest::newRow(column + "Enter edits the text") << dropDown << QStringList{"Enter", "5", "Enter"} << "1355";
            QTest::newRow(column + "double click edits the text")
                << dropDown << QStringList{"DoubleClick", "5", "Enter"} << "1355";
            QTest::newRow(column + "Escape after typing over") << dropDown << QStringList{"145", "Escape"} << "135";
            QTest::newRow(column + "Escape after F2") << dropDown << QStringList{"F2", "5", "Escape"} << "135";
            // A typed entry of the list is no pick: Escape gives the cell back its value.
            QTest::newRow(column + "Escape after a listed value") << dropDown << QStringList{"185", "Escape"} << "135";
            // The editor a second click opened takes a third click without losing its selection.
            QTest::newRow(column + "clicked on the open editor, typed over")
                << dropDown << QStringList{"Click", "Click", "170", "Enter"} << "170";
            QTest::newRow(column + "double click on the open editor edits the text")
                << dropDown << QStringList{"Click", "DoubleClick", "5", "Enter"} << "1355";
            // Tab and Shift+Tab open the next cell with its text selected.
            QTest::newRow(column + "Shift+Tab from the next cell, typed over")
                << dropDown << QStringList{"Down", "Left", "F2", "Shift+Tab", "150", "Enter"} << "150";
            QTest::newRow(column + "Tab from the cell before, typed over")
                << dropDown << QStringList{"Left", "F2", "Tab", "150", "Enter"} << "150";
            // The start of a list entry is no reason to take the entry.
            QTest::newRow(column + "start of an entry, Enter") << dropDown << QStringList{"18", "Enter"} << "18";
            QTest::newRow(column + "start of an entry, Tab") << dropDown << QStringList{"18", "Tab"} << "18";
            // The cell stays current after Enter; what is typed next replaces its value again.
            QTest::newRow(column + "typed over twice")
                << dropDown << QStringList{"160", "Enter", "170", "Enter"} << "170";
            QTest::newRow(column + "clicked again, typed over")
                << dropDown << QStringList{"Click", "170", "Enter"} << "170";
            // Keys typed before the editor opens: the first is no search for another row starting with it.
            QTest::newRow(column + "clicked again, typed at once")
                << dropDown << QStringList{"ClickNow", "90", "Enter"} << "90";
            QTest::newRow(column + "clicked again, typed at once, Tab")
                << dropDown << QStringList{"ClickNow", "9", "Tab"} << "9";
        }
    }

    void gridCellTakesWhatIsTyped()
    {
        QFETCH(bool, dropDown);
        QFETCH(QStringList, steps);
        QFETCH(QString, cell);
        WorkoutGrid grid;
        grid.setColumns({{QStringLiteral("Exercise"), 120}, {QStringLiteral("Weight"), 80}});
        grid.setList(1, {QStringLiteral("135"), QStringLiteral("185")});
        grid.setAttached(1, dropDown);
        grid.addRow(QStringLiteral("Squat\t135\t"));
        grid.addRow(QStringLiteral("Row\t95\t"));
        grid.resize(400, 200);
        grid.show();
        QVERIFY(Testing::waitUntilActive(&grid));

        // Each click goes to what lies under the pointer: the cell, or the editor open over it.
        const QPoint at = grid.visualRect(grid.model()->index(0, 1)).center();
        Testing::WindowSystem::click(grid.viewport(), at);
        for (const QString& step : steps) {
            if (step == QLatin1String("DoubleClick")) {
                Testing::WindowSystem::doubleClick(grid.viewport(), at);
            } else if (step == QLatin1String("Click")) {
                Testing::WindowSystem::click(grid.viewport(), at);
                QTRY_VERIFY(QApplication::focusWidget() != &grid); // its editor opens a moment later
            } else if (step == QLatin1String("ClickNow")) {
                Testing::WindowSystem::click(grid.viewport(), at);
            } else {
                Testing::WindowSystem::type({step});
            }
        }
        if (steps.constLast() != QLatin1String("Tab")) {      // Tab goes on to edit the next cell
            QTRY_COMPARE(QApplication::focusWidget(), &grid); // the edit has ended
        }
        QCOMPARE(grid.cell(0, 1), cell);
        QCOMPARE(grid.cell(1, 1), QStringLiteral("95"));
        if (steps.constLast() != QLatin1String("Tab")) {
            QCOMPARE(grid.currentIndex(), grid.model()->index(0, 1));
        }
    }

    // A one-line box takes a paste on one line and within its typing limit, also while it shows a
    // stored text longer than the limit; typing is left as it is.
    void pasteIsOneLineWithinTheTypingLimit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("maxLength"); // raised above the typing limit of 26 for a longer stored text
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("after");
        const QString stored(30, QLatin1Char('w'));
        const QStringList overAll{"Ctrl+A", "Ctrl+V"};
        const QStringList atTheEnd{"Ctrl+V"};
        QTest::newRow("line feed at the end") << "" << 26 << "Squat Jump\n" << overAll << "Squat Jump";
        QTest::newRow("tab inside") << "" << 26 << "Front\tSquat" << overAll << "Front Squat";
        QTest::newRow("CR LF around and inside") << "" << 26 << "\r\nDay\r\nA\r\n" << overAll << "Day A";
        QTest::newRow("CR alone") << "" << 26 << "Day\rA" << overAll << "Day A";
        QTest::newRow("after a word, the tab a blank") << "Front" << 26 << "\tSquat\n" << atTheEnd << "Front Squat";
        QTest::newRow("blanks of its own") << "" << 26 << " Day A " << overAll << " Day A ";
        // Every separator of lines becomes a blank, a lone one too; at the ends it is dropped.
        QTest::newRow("line and paragraph separators")
            << "" << 26 << QString::fromUtf16(u"\u2028Day\u2028A\u2029B\u2029") << overAll << "Day A B";
        QTest::newRow("next line, vertical tab, form feed")
            << "" << 26 << QString::fromUtf16(u"\u0085Day\vA\fB\u0085") << overAll << "Day A B";
        for (const char16_t separator : {u'\n', u'\r', u'\t', u'\v', u'\f', u'\u0085', u'\u2028', u'\u2029'}) {
            const QString lone(QChar{separator});
            QTest::addRow("U+%04X alone at the end", separator) << "Front" << 26 << lone << atTheEnd << "Front";
            QTest::addRow("U+%04X alone over the text", separator) << "Front" << 26 << lone << overAll << "";
            QTest::addRow("U+%04X alone inside", separator)
                << "FrontSquat" << 26 << lone
                << QStringList{"Home", "Right", "Right", "Right", "Right", "Right", "Ctrl+V"} << "Front Squat";
        }
        QTest::newRow("over a longer stored name")
            << stored << 30 << QString(40, QLatin1Char('t')) << overAll << QString(26, QLatin1Char('t'));
        QTest::newRow("into a longer stored name")
            << stored << 30 << "tt" << QStringList{"Backspace", "Backspace", "Ctrl+V"} << QString(28, QLatin1Char('w'));
        QTest::newRow("typed into a longer stored name")
            << stored << 30 << "" << QStringList{"Backspace", "xy"} << QString(29, QLatin1Char('w')) + "x";
    }

    void pasteIsOneLineWithinTheTypingLimit()
    {
        QFETCH(QString, before);
        QFETCH(int, maxLength);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, keys);
        QFETCH(QString, after);
        QLineEdit box;
        box.setMaxLength(maxLength);
        box.setText(before);
        OneLinePaste::keep(&box, 26);
        box.show();
        QVERIFY(Testing::waitUntilActive(&box));
        QGuiApplication::clipboard()->setText(clipboard);
        box.end(false);
        Testing::WindowSystem::type(keys);
        QCOMPARE(box.text(), after);
    }

    void nameCellCompletesVisiblyAndNumberCellNever_data()
    {
        // The name column's list holds "Bench Press" and "Box Jump"; the number column's 120.
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("cell");
        QTest::newRow("start of a name, Enter") << 0 << QStringList{"Ben", "Enter"} << "Bench Press";
        QTest::newRow("start of a name, Tab") << 0 << QStringList{"Ben", "Tab"} << "Bench Press";
        QTest::newRow("whole name in another case") << 0 << QStringList{"bench press", "Enter"} << "Bench Press";
        QTest::newRow("whole name in another case, Tab") << 0 << QStringList{"BOX JUMP", "Tab"} << "Box Jump";
        QTest::newRow("suggestion dropped by Backspace") << 0 << QStringList{"Ben", "Backspace", "Enter"} << "Ben";
        QTest::newRow("suggestion dropped by Delete") << 0 << QStringList{"Ben", "Delete", "Tab"} << "Ben";
        QTest::newRow("a name of its own") << 0 << QStringList{"Bent-over Row", "Enter"} << "Bent-over Row";
        // Ctrl+Z takes the completion back to the text typed, then the typing back to the cell's value;
        // never to a name that completed on the way ("B" completes to "Bench Press", "Bo" to "Box Jump").
        QTest::newRow("completion undone") << 0 << QStringList{"Bo", "Ctrl+Z", "Enter"} << "Bo";
        QTest::newRow("completion undone, Tab") << 0 << QStringList{"Bo", "Ctrl+Z", "Tab"} << "Bo";
        QTest::newRow("completion and typing undone") << 0 << QStringList{"Bo", "Ctrl+Z", "Ctrl+Z", "Enter"} << "Squat";
        QTest::newRow("typing undone") << 0 << QStringList{"Bx", "Ctrl+Z", "Enter"} << "Squat";
        QTest::newRow("undone, typed again")
            << 0 << QStringList{"Bo", "Ctrl+Z", "Ctrl+Z", "Be", "Enter"} << "Bench Press";
        QTest::newRow("start of a number, Enter") << 1 << QStringList{"12", "Enter"} << "12";
        QTest::newRow("start of a number, Tab") << 1 << QStringList{"12", "Tab"} << "12";
    }

    void nameCellCompletesVisiblyAndNumberCellNever()
    {
        QFETCH(int, column);
        QFETCH(QStringList, steps);
        QFETCH(QString, cell);
        WorkoutGrid grid;
        grid.setColumns({{QStringLiteral("Exercise"), 160, false, {}, true}, {QStringLiteral("Weight"), 80, true}});
        grid.setList(0, {QStringLiteral("Bench Press"), QStringLiteral("Box Jump")});
        grid.setList(1, {QStringLiteral("120")});
        grid.addRow(QStringLiteral("Squat\t135\t"));
        grid.resize(400, 200);
        grid.show();
        QVERIFY(Testing::waitUntilActive(&grid));

        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(0, column)).center());
        for (const QString& step : steps) {
            Testing::typeKeys({step});
            if (column == 0 && step == QLatin1String("Ben")) {
                // The completion shows in the cell, its added part selected.
                auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
                QVERIFY(box != nullptr);
                const QLineEdit* text = box->lineEdit();
                QCOMPARE(text->text(), QStringLiteral("Bench Press"));
                QCOMPARE(text->selectedText(), QStringLiteral("ch Press"));
            }
        }
        QCOMPARE(grid.cell(0, column), cell);
    }

    void gridsLastColumnReachesItsRightEdge()
    {
        WorkoutGrid grid;
        grid.setColumns(
            {{QStringLiteral("Exercise"), 120}, {QStringLiteral("Sets"), 60}, {QStringLiteral("Reps"), 60}});
        grid.resize(600, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.columnViewportPosition(2) + grid.columnWidth(2), grid.viewport()->width());
        QCOMPARE(grid.columnWidth(0), 120);
    }

    // A whole-number box (a digit mask, a digits-only validator, a spin box) keeps the digits typed after
    // a decimal point or comma out of the number until another key is pressed, in the status line of its
    // window or in a tip at it, and puts a pasted number's whole part only; a box of decimals keeps the fraction.
    void wholeNumberBoxLeavesTheFractionOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("after");
        for (const char* kind : {"mask", "validator", "spin box"}) {
            const auto row = [kind](const char* name) -> QTestData& { return QTest::addRow("%s, %s", kind, name); };
            row("point") << kind << "en_US"
                         << "" << QStringList{"62.5"} << "62";
            row("comma") << kind << "de_DE"
                         << "" << QStringList{"2,5"} << "2";
            row("point in German") << kind << "de_DE"
                                   << "" << QStringList{"62.5"} << "62";
            row("comma in English") << kind << "en_US"
                                    << "" << QStringList{"2,5"} << "2";
            row("two fractions") << kind << "en_US"
                                 << "" << QStringList{"6.5.5"} << "6";
            row("another key ends the fraction") << kind << "en_US"
                                                 << "" << QStringList{"62.5", "Backspace", "3"} << "63";
            row("pasted") << kind << "en_US"
                          << "62.5" << QStringList{"Ctrl+V"} << "62";
            row("pasted in German") << kind << "de_DE"
                                    << "2,5" << QStringList{"Shift+Insert"} << "2";
        }
        // A box of decimals keeps the fraction, and says nothing.
        QTest::newRow("decimal validator, point") << "decimal validator"
                                                  << "en_US"
                                                  << "" << QStringList{"62.5"} << "62.5";
    }

    void wholeNumberBoxLeavesTheFractionOut()
    {
        QFETCH(QString, kind);
        QFETCH(QString, locale);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, keys);
        QFETCH(QString, after);
        QLocale::setDefault(QLocale(locale));
        const auto english = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* status = new QLabel(QStringLiteral("Status"), &window);
        status->setObjectName(QStringLiteral("pnlStatus"));
        QWidget* box = nullptr;
        if (kind == QLatin1String("spin box")) {
            auto* spin = new QSpinBox(&window);
            spin->setRange(0, 999);
            spin->setSpecialValueText(QStringLiteral(" "));
            box = spin;
        } else {
            auto* text = new QLineEdit(&window);
            if (kind == QLatin1String("mask")) {
                text->setInputMask(QStringLiteral("999; "));
            } else if (kind == QLatin1String("decimal validator")) {
                text->setValidator(new QDoubleValidator(0, 999, 2, text));
            } else {
                text->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), text));
            }
            box = text;
        }
        layout->addWidget(box);
        layout->addWidget(status);
        window.show();
        QVERIFY(Testing::waitUntilActive(&window));
        box->setFocus();
        auto* text = box->findChild<QLineEdit*>();
        if (text == nullptr) {
            text = qobject_cast<QLineEdit*>(box);
        }
        text->selectAll();
        QGuiApplication::clipboard()->setText(clipboard);
        Testing::WindowSystem::type(keys);
        QCOMPARE(text->text().trimmed(), after);
        QCOMPARE(status->text().contains(QLatin1String("whole numbers")), !kind.startsWith(QLatin1String("decimal")));
    }

    void clickedPartTakesTypedDigits_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("before"); // the text before the part clicked
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value");
        QTest::newRow("day") << "d MMM yyyy"
                             << ""
                             << "21"
                             << "2026-12-21T00:00:00";
        QTest::newRow("year") << "d MMM yyyy"
                              << "17 Dec "
                              << "2027"
                              << "2027-12-17T00:00:00";
        QTest::newRow("hour, then AM") << "hh:mm AP"
                                       << ""
                                       << "0630AM"
                                       << "2026-12-17T06:30:00";
        QTest::newRow("hour, then PM") << "hh:mm AP"
                                       << ""
                                       << "0630PM"
                                       << "2026-12-17T18:30:00";
        // One letter sets the AM/PM part, in either case, and the part stays selected for the next.
        QTest::newRow("AM/PM, P") << "hh:mm AP"
                                  << "12:00 "
                                  << "P"
                                  << "2026-12-17T12:00:00";
        QTest::newRow("AM/PM, p then a") << "hh:mm ap"
                                         << "12:00 "
                                         << "pa"
                                         << "2026-12-17T00:00:00";
        QTest::newRow("AM/PM, P twice") << "hh:mm AP"
                                        << "12:00 "
                                        << "PP"
                                        << "2026-12-17T12:00:00";
        QTest::newRow("minutes") << "hh:mm AP"
                                 << "12:"
                                 << "45"
                                 << "2026-12-17T00:45:00";
        QTest::newRow("whole time over the minutes") << "hh:mm AP"
                                                     << "12:"
                                                     << "06:30 PM"
                                                     << "2026-12-17T18:30:00";
    }

    void clickedPartTakesTypedDigits()
    {
        QFETCH(QString, format);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, value);
        QDateTimeEdit box(QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
        box.setDisplayFormat(format);
        box.show();
        QVERIFY(Testing::waitUntilActive(&box));
        auto* text = box.findChild<QLineEdit*>();
        Testing::WindowSystem::click(text, Testing::partPosition(text, before.size() + 1));
        Testing::WindowSystem::type({typed});
        QCOMPARE(box.dateTime().toString(Qt::ISODate), value);
    }

    void wholeDateOrTimeIsTakenAsPeopleTypeIt_data()
    {
        // The box shows 2026-12-17 09:00 in the locale's format, or the one given, when the text is typed
        // over each of its parts in turn; "unchanged" when the text spells no value, or one past the
        // box's last day, the end of 2030.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format"); // "short date", "long date", "short time" or a format
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value");
        const struct
        {
            const char* locale;
            const char* format;
            const char* typed;
            const char* value;
        } cases[] = {
            // en_US "M/d/yy": a year of four digits or two, one or two digits for the day and month.
            {"en_US", "short date", "1/18/2027", "2027-01-18T09:00:00"},
            {"en_US", "short date", "01/18/27", "2027-01-18T09:00:00"},
            {"en_US", "short date", "11/8/2024", "2024-11-08T09:00:00"},
            {"en_US", "short date", "18/1/2027", "unchanged"}, // no 18th month
            {"en_US", "short date", "2/30/2027", "unchanged"},
            {"en_US", "short date", "1/18/202", "unchanged"},
            {"en_US", "short date", "1/18/20272027202720272027", "unchanged"},
            {"en_US", "short date", "1/18", "unchanged"},
            {"en_US", "short date", "1/18/2031", "unchanged"},
            {"en_US", "short date", "Jan 18 2027", "unchanged"}, // the box names no month
            {"en_US", "MMM d, yyyy", "Jan 18, 2027", "2027-01-18T09:00:00"},
            {"en_US", "MMM d, yyyy", "january 18 2027", "2027-01-18T09:00:00"},
            {"en_US", "MMM d, yyyy", "Sept 8, 2027", "2027-09-08T09:00:00"},
            {"en_US", "MMM d, yyyy", "Ju 8, 2027", "unchanged"}, // June or July
            {"en_US", "long date", "Monday, January 18, 2027", "2027-01-18T09:00:00"},
            {"en_US", "long date", "January 18, 2027", "2027-01-18T09:00:00"},
            {"en_US", "hh:mm AP", "06:45 PM", "2026-12-17T18:45:00"},
            {"en_US", "hh:mm AP", "6:45pm", "2026-12-17T18:45:00"},
            {"en_US", "hh:mm AP", "11:15 pm", "2026-12-17T23:15:00"},
            {"en_US", "hh:mm AP", "12:05 AM", "2026-12-17T00:05:00"},
            {"en_US", "hh:mm AP", "6:45 p.m.", "2026-12-17T18:45:00"},
            {"en_US", "hh:mm AP", "6 pm", "2026-12-17T18:00:00"},
            {"en_US", "hh:mm AP", "6 45", "2026-12-17T06:45:00"},
            {"en_US", "hh:mm AP", "18:45", "2026-12-17T18:45:00"},
            {"en_US", "hh:mm AP", "13:45 PM", "unchanged"},
            {"en_US", "hh:mm AP", "6:4 PM", "unchanged"},
            {"en_US", "short time", "6:45 PM", "2026-12-17T18:45:00"},
            // The hour and minutes without a separator: the minutes take the last two digits.
            {"en_US", "hh:mm AP", "0630PM", "2026-12-17T18:30:00"},
            {"en_US", "hh:mm AP", "630 pm", "2026-12-17T18:30:00"},
            {"en_US", "hh:mm AP", "0630", "2026-12-17T06:30:00"},
            {"en_US", "hh:mm AP", "1830", "2026-12-17T18:30:00"},
            {"en_US", "short time", "0630PM", "2026-12-17T18:30:00"},
            // de_DE "dd.MM.yy", "HH:mm".
            {"de_DE", "short date", "18.01.2027", "2027-01-18T09:00:00"},
            {"de_DE", "short date", "18.11.2024", "2024-11-18T09:00:00"},
            {"de_DE", "short date", "8.1.2027", "2027-01-08T09:00:00"},
            {"de_DE", "short date", "8.1.27", "2027-01-08T09:00:00"},
            {"de_DE", "short date", "1/18/2027", "unchanged"},
            {"de_DE", "short date", "31.11.2027", "unchanged"},
            {"de_DE", "long date", "Montag, 18. Januar 2027", "2027-01-18T09:00:00"},
            {"de_DE", "long date", "18. Januar 2027", "2027-01-18T09:00:00"},
            {"de_DE", "d. MMM yyyy", "18. Jan 2027", "2027-01-18T09:00:00"},
            {"de_DE", "short time", "18:45", "2026-12-17T18:45:00"},
            {"de_DE", "short time", "6:45 PM", "2026-12-17T18:45:00"},
            {"de_DE", "short time", "24:00", "unchanged"},
            {"de_DE", "short time", "0630PM", "2026-12-17T18:30:00"},
            {"de_DE", "short time", "1830", "2026-12-17T18:30:00"},
            {"de_DE", "HH:mm:ss", "183045", "2026-12-17T18:30:45"},
            // ja_JP: the names of the months are written with digits ("1月").
            {"ja_JP", "MMMM yyyy", "1月 2012", "2012-01-17T09:00:00"},
            {"ja_JP", "MMMM yyyy", "12月 2012", "2012-12-17T09:00:00"},
            {"ja_JP", "MMMM yyyy", "13月 2012", "unchanged"},
            // fr_FR "dd/MM/yyyy", "HH:mm".
            {"fr_FR", "short date", "18/01/2027", "2027-01-18T09:00:00"},
            {"fr_FR", "short date", "8/1/2027", "2027-01-08T09:00:00"},
            {"fr_FR", "short date", "18/1/27", "2027-01-18T09:00:00"},
            {"fr_FR", "short date", "1/18/2027", "unchanged"},
            {"fr_FR", "d MMM yyyy", "18 janv. 2027", "2027-01-18T09:00:00"},
            {"fr_FR", "long date", "lundi 18 janvier 2027", "2027-01-18T09:00:00"},
            {"fr_FR", "short time", "18:45", "2026-12-17T18:45:00"},
            {"fr_FR", "short time", "6:45 PM", "2026-12-17T18:45:00"},
        };
        for (const auto& [locale, format, typed, value] : cases) {
            QTest::addRow("%s, %s, %s", locale, format, typed) << locale << format << typed << value;
        }
    }

    void wholeDateOrTimeIsTakenAsPeopleTypeIt()
    {
        QFETCH(QString, locale);
        QFETCH(QString, format);
        QFETCH(QString, typed);
        QFETCH(QString, value);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        const QDateTime shown(QDate(2026, 12, 17), QTime(9, 0));
        QDateTimeEdit box(shown);
        box.setMaximumDate(QDate(2030, 12, 31));
        const QHash<QString, QString> named{
            {QStringLiteral("short date"), box.locale().dateFormat(QLocale::ShortFormat)},
            {QStringLiteral("long date"), box.locale().dateFormat(QLocale::LongFormat)},
            {QStringLiteral("short time"), box.locale().timeFormat(QLocale::ShortFormat)},
        };
        box.setDisplayFormat(named.value(format, format));
        box.show();
        QVERIFY(Testing::waitUntilActive(&box));
        auto* text = box.findChild<QLineEdit*>();
        const QList<qsizetype> parts = Testing::partStarts(text);
        QVERIFY(!parts.isEmpty());
        for (const qsizetype part : parts) {
            box.setDateTime(shown);
            Testing::WindowSystem::click(text, Testing::partPosition(text, part + 1));
            Testing::WindowSystem::type({typed});
            QCOMPARE(box.dateTime().toString(Qt::ISODate),
                     value == QLatin1String("unchanged") ? shown.toString(Qt::ISODate) : value);
        }
    }
};

QTEST_MAIN(TestTyping)
#include "tst_typing.moc"
