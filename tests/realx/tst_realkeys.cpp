// Typing into the workout grids and their date and time boxes on a real X server: each key and click
// goes the way a keyboard's and a mouse's go (Shift pressed before a capital or a colon, the click to
// the widget under the pointer, a double click only within its interval), at full speed, and the
// saved workout holds what was typed.
#include "RealXTable.h"
#include "TestSupport.h"

#include "GridDialog.h"
#include "WorkoutGrid.h"
#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmStretchingGrid.h"
#include "logic/WorkoutValues.h"
#include "users/frmTraineeEntry.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QTimeEdit>

#include <functional>

using namespace Korvane;

namespace {

constexpr qint32 kUser = 7;
const QString kSaved = QStringLiteral("Workout saved successfully. ");

// What differs between the kinds: the window, where it logs a workout, and a column of names and one
// of numbers with what the fixture's second row holds in them.
struct Kind
{
    const char* name;
    GridDialog* (*open)();
    const char* table;
    const char* order;
    const char* nameColumn;
    const char* numberColumn;
    int numberCell; // the grid's column of the numbers
    const char* storedName;
    const char* storedNumber;
};

const Kind kKinds[] = {
    {"weights", Testing::openGrid<frmExersiseGrid>, "ExersiseLog", "Exersise_Log", "Exersise_Name", "Exersise_Weight",
     3, "Lat Pulldown", "97.25"},
    {"cardio", Testing::openGrid<frmCardioGrid>, "CardioLog", "Cardio_Log", "Cardio_Name", "Cardio_Duration", 1,
     "Rower", "15"},
    {"stretching", Testing::openGrid<frmStretchingGrid>, "StretchingLog", "Stretching_Log", "Stretching_Exersise",
     "Stretching_Hold", 2, "Cat Stretch", "20"},
};

// The ways into the second row's cell before a value is typed on it.
enum class Way
{
    Click,          // a click on it
    ClickAgain,     // current, clicked, and clicked again once no double click can follow
    ClickFromOther, // a click on another cell, then on it
    Tab,            // from the cell before it, edited (F2)
    ShiftTab,       // from the cell after it, edited
    Arrow,          // Down from the cell above it
    AfterEnter,     // typed over and ended with Enter, then typed over again
};

const std::pair<Way, const char*> kWays[] = {
    {Way::Click, "click"},
    {Way::ClickAgain, "second click"},
    {Way::ClickFromOther, "click after another"},
    {Way::Tab, "Tab"},
    {Way::ShiftTab, "Shift+Tab"},
    {Way::Arrow, "arrow"},
    {Way::AfterEnter, "after Enter"},
};

} // namespace

Q_DECLARE_METATYPE(Way)

class TestRealKeys : public QObject
{
    Q_OBJECT

private:
    Testing::RealXTable m_table;

    // The kind's grid window with the scheduled workout loaded, active under the locale.
    GridDialog* openScheduled(const Kind& kind, const QString& locale)
    {
        QLocale::setDefault(QLocale(locale));
        GridDialog* window = kind.open();
        window->loadSelectedWorkout(QStringLiteral("Strength"), QStringLiteral("Spring Base"), QStringLiteral("Day A"),
                                    QDate(2024, 3, 5), QTime(18, 30), true);
        Testing::RealXTable::activate(window);
        return window;
    }

    // Logs the workout: the text of the column of its second row as stored.
    static QString savedSecondRow(GridDialog* window, const Kind& kind, const char* column)
    {
        window->mnuSave_Click();
        if (window->statusText() != kSaved) {
            return QStringLiteral("not saved: ") + window->statusText();
        }
        return Sql::scalar(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 LIMIT 1 OFFSET 1")
                               .arg(QLatin1String(column), QLatin1String(kind.table), QLatin1String(kind.order)))
            .toString();
    }

private slots:
    void initTestCase()
    {
        // A second click on the current cell comes once no double click can follow: a short interval
        // keeps the wait for it short.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
        // One database with the fixture, copied afresh for each test.
        Deliverable::setKind(DeliverableKind::ExerciseEntry);
        QVERIFY(m_table.start(kUser));
    }

    void cleanupTestCase() { m_table.end(); }

    void init()
    {
        QVERIFY(m_table.restore());
        Database::open(m_table.sandbox().databasePath());
        Sql::exec(QStringLiteral("PRAGMA synchronous = OFF"));
        g().glngTrainerId = kUser;
        g().gstrFirstName = QStringLiteral("Ann");
        g().gstrLastName = QStringLiteral("Lee");
        g().gdtmCurrentDate = QDate(2024, 3, 5);
        gw() = WorkoutValues();
        gw().gintPersonId = kUser;
    }

    void cleanup() { m_table.endTest(); }

    void typedValueIsStoredWhicheverWayTheCellWasReached_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Way>("way");
        QTest::addColumn<bool>("names"); // the column of names, else of numbers
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        const char* typedNames[] = {"Goblet Squat", "Jump Rope", "Quad Stretch"};
        const char* typedNumbers[] = {"22.5", "45", "40"};
        for (const char* locale : {"en_US", "de_DE"}) {
            for (int kind = 0; kind < 3; ++kind) {
                const QString number =
                    QLocale(QLatin1String(locale)).toString(QString::fromLatin1(typedNumbers[kind]).toDouble());
                for (const auto& [way, word] : kWays) {
                    QTest::addRow("%s, %s, names, %s", locale, kKinds[kind].name, word)
                        << kind << locale << way << true << typedNames[kind] << typedNames[kind];
                    QTest::addRow("%s, %s, numbers, %s", locale, kKinds[kind].name, word)
                        << kind << locale << way << false << number << typedNumbers[kind];
                }
            }
        }
    }

    void typedValueIsStoredWhicheverWayTheCellWasReached()
    {
        QFETCH(int, kind);
        QFETCH(QString, locale);
        QFETCH(Way, way);
        QFETCH(bool, names);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const Kind& of = kKinds[kind];
        GridDialog* window = openScheduled(of, locale);
        auto* grid = window->findChild<WorkoutGrid*>();
        const int column = names ? 0 : of.numberCell;
        const int lastColumn = grid->columnCount() - 1;
        switch (way) {
        case Way::Click:
            m_table.clickCell(grid, 1, column);
            break;
        case Way::ClickAgain:
            // Made current by an arrow key, the cell is clicked, and clicked again once its editor opened.
            m_table.clickCell(grid, 0, column);
            m_table.input().key(QStringLiteral("Down"));
            m_table.clickCell(grid, 1, column);
            m_table.input().deliver();
            // The editor opens once no double click can follow. The X server stamps its events with a
            // coarse clock, so the second click waits a little longer than the interval, as a person's
            // does, lest two stamps read closer than they were.
            QVERIFY(QTest::qWaitFor([grid] { return QApplication::focusWidget() != grid; }));
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() / 2);
            m_table.clickCell(grid, 1, column);
            break;
        case Way::ClickFromOther:
            m_table.clickCell(grid, 0, column);
            m_table.clickCell(grid, 1, column);
            break;
        case Way::Tab:
            m_table.clickCell(grid, column == 0 ? 0 : 1, column == 0 ? lastColumn : column - 1);
            m_table.input().key(QStringLiteral("F2"));
            m_table.input().key(QStringLiteral("Tab"));
            break;
        case Way::ShiftTab:
            m_table.clickCell(grid, 1, column + 1);
            m_table.input().key(QStringLiteral("F2"));
            m_table.input().key(QStringLiteral("Shift+Tab"));
            break;
        case Way::Arrow:
            m_table.clickCell(grid, 0, column);
            m_table.input().key(QStringLiteral("Down"));
            break;
        case Way::AfterEnter:
            m_table.clickCell(grid, 1, column);
            m_table.input().type(QStringLiteral("77"));
            m_table.input().key(QStringLiteral("Return"));
            break;
        }
        m_table.input().type(typed);
        m_table.input().key(QStringLiteral("Return"));
        m_table.input().deliver();
        QTRY_COMPARE(QApplication::focusWidget(), grid); // the edit has ended
        QCOMPARE(savedSecondRow(window, of, names ? of.nameColumn : of.numberColumn), stored);
    }

    void escapeKeepsWhatTheCellHeld_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("names");
        QTest::addColumn<QString>("typed");
        // A name that completes to one of the list, and a number of the list typed whole.
        const char* typedNames[] = {"Ben", "Sta", "Ham"};
        const char* typedNumbers[] = {"120", "30", "60"};
        for (const char* locale : {"en_US", "de_DE"}) {
            for (int kind = 0; kind < 3; ++kind) {
                QTest::addRow("%s, %s, names", locale, kKinds[kind].name) << kind << locale << true << typedNames[kind];
                QTest::addRow("%s, %s, numbers", locale, kKinds[kind].name)
                    << kind << locale << false << typedNumbers[kind];
            }
        }
    }

    void escapeKeepsWhatTheCellHeld()
    {
        QFETCH(int, kind);
        QFETCH(QString, locale);
        QFETCH(bool, names);
        QFETCH(QString, typed);
        const Kind& of = kKinds[kind];
        GridDialog* window = openScheduled(of, locale);
        auto* grid = window->findChild<WorkoutGrid*>();
        m_table.clickCell(grid, 1, names ? 0 : of.numberCell);
        m_table.input().type(typed);
        m_table.input().key(QStringLiteral("Escape"));
        m_table.input().deliver();
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(savedSecondRow(window, of, names ? of.nameColumn : of.numberColumn),
                 QLatin1String(names ? of.storedName : of.storedNumber));
    }

    void wholeDateAndTimeAreStored_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date"); // typed over the box's last part
        QTest::addColumn<QString>("time"); // typed over the minutes
        // A four-digit year in the two-digit year's box, a one-digit day or month, 12- and 24-hour times.
        QTest::newRow("en_US") << "en_US"
                               << "1/18/2027"
                               << "06:45 PM";
        QTest::newRow("de_DE") << "de_DE"
                               << "18.1.2027"
                               << "18:45";
    }

    void wholeDateAndTimeAreStored()
    {
        QFETCH(QString, locale);
        QFETCH(QString, date);
        QFETCH(QString, time);
        const Kind& weights = kKinds[0];
        GridDialog* window = openScheduled(weights, locale);
        auto* dateText = Testing::child<QDateEdit>(window, QStringLiteral("dtWorkOutDate"))->findChild<QLineEdit*>();
        auto* timeText = Testing::child<QTimeEdit>(window, QStringLiteral("dtWorkOutTime"))->findChild<QLineEdit*>();
        m_table.input().click(dateText, Testing::partPosition(dateText, dateText->text().size() - 1));
        m_table.input().type(date);
        m_table.input().click(timeText, Testing::partPosition(timeText, 4));
        m_table.input().type(time);
        m_table.input().key(QStringLiteral("Tab"));
        m_table.input().deliver();
        window->mnuSave_Click();
        QCOMPARE(window->statusText(), kSaved);
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT DISTINCT Exersise_Date, Exersise_Time FROM ExersiseLog")),
                 (QStringList{"2027-01-18", "18:45:00"}));
    }

    // Ctrl+Z takes a completion back to the name as typed, and the typing back to what the cell held;
    // never to a name that only completed on the way.
    void undoNeverBringsBackACompletion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("undos");
        QTest::addColumn<QString>("stored");
        QTest::newRow("completion undone") << "Be" << 1 << "Be";
        QTest::newRow("completion and typing undone") << "Be" << 2 << "Lat Pulldown";
        QTest::newRow("a whole name undone") << "Squat" << 1 << "Lat Pulldown";
    }

    void undoNeverBringsBackACompletion()
    {
        QFETCH(QString, typed);
        QFETCH(int, undos);
        QFETCH(QString, stored);
        const Kind& weights = kKinds[0];
        GridDialog* window = openScheduled(weights, QStringLiteral("en_US"));
        auto* grid = window->findChild<WorkoutGrid*>();
        m_table.clickCell(grid, 1, 0);
        m_table.input().type(typed);
        for (int undo = 0; undo < undos; ++undo) {
            m_table.input().key(QStringLiteral("Control+z"));
        }
        m_table.input().key(QStringLiteral("Return"));
        m_table.input().deliver();
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(savedSecondRow(window, weights, weights.nameColumn), stored);
    }

    // With a German keyboard, accents typed with a dead key stay where they were typed, however fast:
    // in a name cell typed over, in a cell whose editor is open, in the Notes box, and in the first name
    // of a new account.
    void deadKeyAccentsStayInPlace_data()
    {
        QTest::addColumn<QString>("where"); // "cell", "open cell", "notes" or "first name"
        QTest::addColumn<QString>("typed");
        for (const char* where : {"cell", "open cell", "notes", "first name"}) {
            for (const char* typed : {"Café Dip", "élan", "Übung ê", "Zoé à Zürich"}) {
                QTest::addRow("%s, %s", where, typed) << where << QString::fromUtf8(typed);
            }
        }
    }

    void deadKeyAccentsStayInPlace()
    {
        QFETCH(QString, where);
        QFETCH(QString, typed);
        // The layout holds while the server has a client: the program's own connection keeps it. The
        // input's connection is opened again, as it read the keyboard map once.
        QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("de")}), 0);
        m_table.reopenInput();
        const auto usLayout = qScopeGuard([this] {
            QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
            m_table.reopenInput();
        });
        if (where == QLatin1String("first name")) {
            g().gstrTraineeMode = QStringLiteral("New");
            auto* entry = new frmTraineeEntry(QStringLiteral("Kim"), QStringLiteral("Secret 2"));
            entry->show();
            entry->activateWindow();
            QVERIFY(Testing::waitUntilActive(entry));
            auto* firstName = Testing::child<QLineEdit>(entry, QStringLiteral("txtFirstName"));
            m_table.input().click(firstName, firstName->rect().center());
            m_table.input().type(typed);
            m_table.input().deliver();
            QCOMPARE(firstName->text(), typed);
            return;
        }
        const Kind& weights = kKinds[0];
        GridDialog* window = openScheduled(weights, QStringLiteral("de_DE"));
        auto* grid = window->findChild<WorkoutGrid*>();
        auto* notes = Testing::child<QPlainTextEdit>(window, QStringLiteral("txtNotes"));
        if (where == QLatin1String("notes")) {
            m_table.input().click(notes, notes->rect().center());
        } else {
            m_table.clickCell(grid, 1, 0);
            if (where == QLatin1String("open cell")) {
                m_table.input().key(QStringLiteral("F2"));
                m_table.input().key(QStringLiteral("Control+a"));
            }
        }
        m_table.input().type(typed);
        m_table.input().deliver();
        if (where == QLatin1String("notes")) {
            QCOMPARE(notes->toPlainText(), typed);
            return;
        }
        m_table.input().key(QStringLiteral("Return"));
        m_table.input().deliver();
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(savedSecondRow(window, weights, weights.nameColumn), typed);
    }

    // A number cell takes only what its column stores, typed at full speed on a real keyboard map: on a
    // Czech keyboard the digit row without Shift types "+ěš…", and a letter O typed for a zero is no
    // digit on any. The letters are refused at the cell, in words, and so is a plus that begins no number;
    // a cell left holding no number would be named by Save with its row and column, and nothing stored.
    void numberCellRefusesLettersOnACzechKeyboard_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("refusal"); // what Save says; empty where it stores the cell
        // The plus is refused as it is typed: the cell keeps its 10, and Save stores it.
        QTest::newRow("12 without Shift") << 2 << QStringLiteral("+\u011B") << "10"
                                          << "";
        QTest::newRow("letter O in Reps") << 2 << "1O"
                                          << "1"
                                          << "";
        QTest::newRow("letter O in Weight") << 3 << "4O.5"
                                            << "4.5"
                                            << "";
    }

    void numberCellRefusesLettersOnACzechKeyboard()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QFETCH(QString, refusal);
        QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("cz")}), 0);
        m_table.reopenInput();
        const auto usLayout = qScopeGuard([this] {
            QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
            m_table.reopenInput();
        });
        const Kind& weights = kKinds[0];
        GridDialog* window = openScheduled(weights, QStringLiteral("en_US"));
        auto* grid = window->findChild<WorkoutGrid*>();
        m_table.clickCell(grid, 1, column);
        m_table.input().type(typed);
        m_table.input().deliver();
        QVERIFY2(window->statusText().contains(QLatin1String("numbers only")), qPrintable(window->statusText()));
        m_table.input().key(QStringLiteral("Return"));
        m_table.input().deliver();
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->cell(1, column), cell);
        if (refusal.isEmpty()) {
            QCOMPARE(savedSecondRow(window, weights, column == 2 ? "Exersise_Reps" : "Exersise_Weight"), cell);
            return;
        }
        Prompts::clearLog();
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->mnuSave_Click();
        QCOMPARE(window->statusText(), refusal);
        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().constFirst().kind, PromptKind::Message);
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, column));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM ExersiseLog")).toInt(), 0);
    }

    // An input method's commit of a number in full-width forms or in Arabic-Indic digits into a cell of
    // weights goes in as its ASCII twin typed on the keys does, and is stored as that; one that is no
    // number of the locale (a comma where English parts thousands) goes in not at all, in words. No
    // input method runs on the test's X server: the commit comes as the window system hands one to the
    // cell's editor that has the keyboard, after real keys opened it.
    void inputMethodCommitIsItsTypedTwin_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("twin"); // typed on the keys; empty where the commit is refused
        QTest::addColumn<QString>("stored");
        const QString fullWidthFraction = QStringLiteral("\uFF16\uFF12\uFF0C\uFF15");
        const QString fullWidthThousands = QStringLiteral("\uFF11\uFF0C\uFF12\uFF15\uFF10");
        const QString arabicIndic = QStringLiteral("\u0666\u0662\u066B\u0665");
        QTest::newRow("en_US, full-width 62,5") << "en_US" << fullWidthFraction << ""
                                                << "";
        QTest::newRow("en_US, full-width 1,250") << "en_US" << fullWidthThousands << "1250"
                                                 << "1250";
        QTest::newRow("en_US, Arabic-Indic 62.5") << "en_US" << arabicIndic << "62.5"
                                                  << "62.5";
        QTest::newRow("de_DE, full-width 62,5") << "de_DE" << fullWidthFraction << "62,5"
                                                << "62.5";
        QTest::newRow("de_DE, full-width 1,250") << "de_DE" << fullWidthThousands << "1,250"
                                                 << "1.25";
        QTest::newRow("de_DE, Arabic-Indic 62.5") << "de_DE" << arabicIndic << "62,5"
                                                  << "62.5";
    }

    void inputMethodCommitIsItsTypedTwin()
    {
        QFETCH(QString, locale);
        QFETCH(QString, committed);
        QFETCH(QString, twin);
        QFETCH(QString, stored);
        constexpr int kWeight = 3;
        const Kind& weights = kKinds[0];
        GridDialog* window = openScheduled(weights, locale);
        auto* grid = window->findChild<WorkoutGrid*>();
        const QString before = grid->cell(1, kWeight);
        // The cell's editor opened by the keys, its text selected, and the text put in over it.
        const auto putIn = [&](const std::function<void()>& put) -> QString {
            m_table.clickCell(grid, 1, kWeight);
            m_table.input().key(QStringLiteral("F2"));
            m_table.input().key(QStringLiteral("Control+a"));
            m_table.input().deliver();
            put();
            const QString status = window->statusText();
            m_table.input().key(QStringLiteral("Return"));
            m_table.input().deliver();
            // Whether the grid took the keyboard back is compared once the lambda is left.
            return QTest::qWaitFor([grid] { return QApplication::focusWidget() == grid; }) ? status : QString();
        };
        const QString said = putIn([&] {
            QInputMethodEvent commit;
            commit.setCommitString(committed);
            QCoreApplication::sendEvent(QApplication::focusWidget(), &commit);
        });
        QCOMPARE(QApplication::focusWidget(), grid);
        if (twin.isEmpty()) {
            QCOMPARE(grid->cell(1, kWeight), before);
            QVERIFY2(said.contains(QLatin1String("numbers only")), qPrintable(said));
            return;
        }
        const QString fromCommit = grid->cell(1, kWeight);
        putIn([&] {
            m_table.input().type(twin);
            m_table.input().deliver();
        });
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(fromCommit, grid->cell(1, kWeight));
        QCOMPARE(fromCommit, twin);
        QCOMPARE(savedSecondRow(window, weights, "Exersise_Weight"), stored);
    }

    // A time typed without separators is taken whole over whichever part of the box was clicked.
    void timeWithoutSeparatorsOverEachPart_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        for (const char* locale : {"en_US", "de_DE"}) {
            QTest::addRow("%s, 0745PM", locale) << locale << "0745PM";
            QTest::addRow("%s, 1945", locale) << locale << "1945";
        }
    }

    void timeWithoutSeparatorsOverEachPart()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        const Kind& weights = kKinds[0];
        GridDialog* window = openScheduled(weights, locale);
        auto* box = Testing::child<QTimeEdit>(window, QStringLiteral("dtWorkOutTime"));
        auto* text = box->findChild<QLineEdit*>();
        const QList<qsizetype> parts = Testing::partStarts(text);
        QVERIFY(parts.size() >= 2);
        for (const qsizetype part : parts) {
            box->setTime(QTime(18, 30));
            m_table.input().click(text, Testing::partPosition(text, part + 1));
            m_table.input().type(typed);
            m_table.input().key(QStringLiteral("Tab"));
            m_table.input().deliver();
            QCOMPARE(box->time(), QTime(19, 45));
        }
    }
};

QTEST_MAIN(TestRealKeys)
#include "tst_realkeys.moc"
