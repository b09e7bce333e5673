// Typing as a person does, with the mouse and the keys: over a workout grid's cells, and into the
// part of a date or time box that was clicked.
#include "TypedDateTime.h"
#include "WorkoutGrid.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

using namespace Korvane;

namespace {

// The point inside the first character of the part that follows `before` in the box's text.
QPoint partPosition(QLineEdit* text, const QString& before)
{
    const int y = text->height() / 2;
    for (int x = 0; x < text->width(); ++x) {
        if (text->cursorPositionAt(QPoint(x, y)) == before.size() + 1) {
            return {x, y};
        }
    }
    qFatal("no position in '%s' after '%s'", qPrintable(text->text()), qPrintable(before));
    return {};
}

} // namespace

class TestTyping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TypedDateTime::install(); }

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
            // The start of a list entry is no reason to take the entry.
            QTest::newRow(column + "start of an entry, Enter") << dropDown << QStringList{"18", "Enter"} << "18";
            QTest::newRow(column + "start of an entry, Tab") << dropDown << QStringList{"18", "Tab"} << "18";
            // The cell stays current after Enter; what is typed next replaces its value again.
            QTest::newRow(column + "typed over twice")
                << dropDown << QStringList{"160", "Enter", "170", "Enter"} << "170";
            QTest::newRow(column + "clicked again, typed over")
                << dropDown << QStringList{"Click", "170", "Enter"} << "170";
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
        QVERIFY(QTest::qWaitForWindowActive(&grid));

        const QPoint at = grid.visualRect(grid.model()->index(0, 1)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        const QHash<QString, Qt::Key> keys{{QStringLiteral("F2"), Qt::Key_F2},
                                           {QStringLiteral("Enter"), Qt::Key_Return},
                                           {QStringLiteral("Tab"), Qt::Key_Tab},
                                           {QStringLiteral("Escape"), Qt::Key_Escape}};
        for (const QString& step : steps) {
            if (step == QLatin1String("DoubleClick")) {
                QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
            } else if (step == QLatin1String("Click")) {
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
                QTRY_VERIFY(QApplication::focusWidget() != &grid); // its editor opens a moment later
            } else if (keys.contains(step)) {
                QTest::keyClick(QApplication::focusWidget(), keys.value(step));
            } else {
                for (const QChar typed : step) { // each key to where the focus is, as a keyboard does
                    QTest::keyClick(QApplication::focusWidget(), typed.toLatin1());
                }
            }
        }
        if (steps.constLast() != QLatin1String("Tab")) {      // Tab goes on to edit the next cell
            QTRY_COMPARE(QApplication::focusWidget(), &grid); // the edit has ended
        }
        QCOMPARE(grid.cell(0, 1), cell);
        QCOMPARE(grid.cell(1, 1), QStringLiteral("95"));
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
        QVERIFY(QTest::qWaitForWindowActive(&box));
        auto* text = box.findChild<QLineEdit*>();
        QTest::mouseClick(text, Qt::LeftButton, {}, partPosition(text, before));
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.dateTime().toString(Qt::ISODate), value);
    }
};

QTEST_MAIN(TestTyping)
#include "tst_typing.moc"
