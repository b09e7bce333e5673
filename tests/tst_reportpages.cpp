// How reports come out on paper: texts fitted to their boxes, dates and times in the system's
// forms, headings on every page of a table, and every template of the program printed cleanly
// from a household's year of records.
#include "TestSupport.h"

#include "ReportSamples.h"

#include "Report.h"
#include "checks/ChartFaults.h"
#include "checks/PageFaults.h"
#include "layout/RenderedReport.h"
#include "paint/ReportPainter.h"
#include "template/ReportExpression.h"
#include "text/TextBreaks.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QFontMetricsF>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <cmath>

using namespace Korvane;
using namespace Korvane::Reporting;

namespace {

// The texts of a page from top to bottom (left to right on a line), each with its box.
QVector<const PageItem*> textsInOrder(const RenderedPage& page)
{
    // The pointers point into page.items, so the result holds only while that page lives and its
    // items are not added to or moved. Callers keep the rendered report in a local for as long as
    // they read the list.
    QVector<const PageItem*> texts;
    for (const PageItem& item : page.items) {
        // Empty texts are dropped, so an index into the result counts texts that show something:
        // at(0) is the topmost visible text, not merely the first item laid out.
        if (item.kind == PageItem::Text && !item.text.isEmpty()) {
            texts << &item;
        }
    }
    // Tops are compared exactly, so two texts count as one line only when their tops are equal; a
    // text half a point lower sorts after its neighbour whatever its left edge. The sort is
    // stable, so texts at the same place keep the order of the layout.
    std::stable_sort(texts.begin(), texts.end(), [](const PageItem* a, const PageItem* b) {
        return a->rect.top() != b->rect.top() ? a->rect.top() < b->rect.top() : a->rect.left() < b->rect.left();
    });
    return texts;
}

// A one-section report over the table Probe (one row) printing the field, or with caption the
// template's own text, and a text just below it.
QByteArray fieldReport(const QString& value, const QString& format, double width, bool canGrow, bool caption = false)
{
    // The same value serves two kinds of object. For a field it is an expression to evaluate, such
    // as {Value} or '2026-12-21' in quotes; for a caption it goes under "text" and prints as
    // written, so it needs no quotes.
    QJsonObject field{{"type", caption ? "text" : "field"},
                      {"y", 0},
                      {"width", width},
                      {"height", 14},
                      {caption ? "text" : "value", value}};
    // A caption carries no canGrow key, so the canGrow argument has no effect when caption is
    // true.
    if (!caption) {
        field.insert("canGrow", canGrow);
    }
    // An empty format leaves the key out altogether, so the rows with an empty format test what a
    // field prints when its template names none.
    if (!format.isEmpty()) {
        field.insert("format", format);
    }
    // Below starts at 14, exactly where the field's box ends, and the section is 28 high, the sum
    // of the two. A field that grows by any amount must therefore push Below down, or the two
    // overlap.
    const QJsonObject below{{"type", "text"}, {"y", 14}, {"width", 100}, {"height", 14}, {"text", "Below"}};
    const QJsonObject section{{"height", 28}, {"objects", QJsonArray{field, below}}};
    const QJsonObject report{
        {"table", QJsonObject{{"name", "Probe"}}},
        {"areas", QJsonArray{QJsonObject{{"kind", "details"}, {"sections", QJsonArray{section}}}}}};
    // toJson() writes its indented form, with a blank after each colon. overlapsAreFaults() edits
    // these bytes by searching for "y": 14 in that spelling, so switching to the compact form
    // would leave its replacement without a match.
    return QJsonDocument(report).toJson();
}

} // namespace

// Runs the report engine from template to page and checks the resulting page items. Most tests
// fill a table in a fresh sandbox, parse a small JSON template or open a template file, render it,
// and compare texts, boxes and the fault list with what the data row expects. Others call the
// painter, the line breaking, the number formatting or the fault check directly. Qt Test calls a
// _data function before init() of its rows, so data functions must not rely on the sandbox or the
// fixed clock.
class TestReportPages : public QObject
{
    Q_OBJECT

private:
    // Lives for one data row: init() makes it and cleanup() destroys it. That is why tests can run
    // a plain CREATE TABLE Probe in every row without dropping the table first.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    // Expected texts such as "06:30 PM" and "21 December 2026" need a known default locale. It is
    // set before any data function runs, since those also build expected texts from QLocale().
    // Tests that change the default put it back themselves.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        // Qt Test runs this before each data row, not once per test function, so a row starts with
        // a new sandbox and the same clock whatever the row before it did.
        Testing::refuseUnexpectedPrompts();
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(9, 30)));
    }

    // Qt Test also calls this after a row that failed, so a QCOMPARE that returned early leaves no
    // sandbox behind for the next row.
    void cleanup() { m_sandbox.reset(); }

    void fieldsAsPrinted_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("canGrow");
        QTest::addColumn<QString>("printed"); // "…" at the end: shortened to what fits
        QTest::addColumn<bool>("cut");

        // The expected date and time come from the system's own forms rather than fixed strings,
        // so the rows without a format hold on machines whose short date differs. Rows that name a
        // pattern spell out the result.
        const QString date = SystemFormats::shortDate(QDate(2026, 12, 21));
        const QString time = QLocale().toString(QTime(18, 30), QLocale::ShortFormat);
        // The values are expressions of the report language. Single quotes enclose a text, and a
        // quote inside it is doubled, so 'Farmer''s walk' yields Farmer's walk.
        QTest::newRow("a stored date, no format") << "'2026-12-21'"
                                                  << "" << 200.0 << false << date << false;
        QTest::newRow("a stored time, no format") << "'18:30:00'"
                                                  << "" << 200.0 << false << time << false;
        QTest::newRow("a stored date and time") << "'2026-12-21 18:30:00'"
                                                << "" << 200.0 << false << date + ' ' + time << false;
        QTest::newRow("the format the template names")
            << "'2026-12-21'"
            << "d MMMM yyyy" << 200.0 << false << "21 December 2026" << false;
        QTest::newRow("the date format") << "'2026-12-21'"
                                         << "date" << 200.0 << false << date << false;
        QTest::newRow("the time format") << "'18:30:00'"
                                         << "time" << 200.0 << false << "06:30 PM" << false;
        // The value is already in the printed form, not the stored 18:30:00. The time format must
        // read this form too and give it back unchanged.
        QTest::newRow("the time format, a time as a time box writes it")
            << "'06:30 PM'"
            << "time" << 200.0 << false << "06:30 PM" << false;
        QTest::newRow("the time pattern the template names") << "'18:30:00'"
                                                             << "HH:mm" << 200.0 << false << "18:30" << false;
        // The text has the digits and hyphens of a date, but there is no month 13 and no day 45.
        // It must print untouched rather than as an empty or shifted date.
        QTest::newRow("a date-like text stays") << "'2026-13-45'"
                                                << "" << 200.0 << false << "2026-13-45" << false;
        // The lone ellipsis is a marker for the test, not the exact text: how many letters fit in
        // 60 points depends on the font, so the test checks only the ending and that something
        // stands before it.
        QTest::newRow("too wide, fixed: shortened") << "'Farmer''s walk with kettlebells'"
                                                    << "" << 60.0 << false << "…" << true;
        // A wrapped field keeps its whole text in one piece, and the lines it was broken into are
        // held apart from it. The expected text therefore shows no break.
        QTest::newRow("too wide, growing: wrapped") << "'Farmer''s walk with kettlebells'"
                                                    << "" << 60.0 << true << "Farmer's walk with kettlebells" << false;
        // The text holds no blank, hyphen or slash to break at, so in 40 points it can only be
        // broken between letters. The whole text must still be there afterwards.
        QTest::newRow("a word wider than a growing box: broken inside")
            << "'Hélène''s_lunges_à_la_française'"
            << "" << 40.0 << true << "Hélène's_lunges_à_la_française" << false;
    }

    void fieldsAsPrinted()
    {
        QFETCH(QString, value);
        QFETCH(QString, format);
        QFETCH(double, width);
        QFETCH(bool, canGrow);
        QFETCH(QString, printed);
        QFETCH(bool, cut);
        // One row makes the details section print once, which gives exactly one field and one
        // Below. The values in this test are constants, so the column itself is never read.
        Sql::exec(QStringLiteral("CREATE TABLE Probe (Id INTEGER)"));
        Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (1)"));
        const Report report(ReportTemplate::parse(fieldReport(value, format, width, canGrow), QStringLiteral("probe")));
        const auto rendered = report.render();
        const QVector<const PageItem*> texts = textsInOrder(rendered->pages.at(0));
        QCOMPARE(texts.size(), 2);
        // The field starts at the top of the section and Below at 14 or lower, so the sort puts
        // the field first and Below second.
        const PageItem& field = *texts.at(0);
        // A size above one rules out a field that shrank to the ellipsis alone, which would also
        // end with the marker.
        if (printed == QStringLiteral("…")) {
            QVERIFY2(field.text.endsWith(printed) && field.text.size() > 1, qPrintable(field.text));
        } else {
            QCOMPARE(field.text, printed);
        }
        QCOMPARE(field.cut, cut);
        // The text below never lies under the field, however far it grew.
        QCOMPARE(texts.at(1)->text, QStringLiteral("Below"));
        // For a field that kept its height this compares equal edges: the field ends where Below
        // begins. That is allowed; a field that grew must have moved Below by at least as much.
        QVERIFY(texts.at(1)->rect.top() >= field.rect.bottom());
        // The rows that may grow here all hold a text too wide for one line, so each must end up
        // taller than its 14 points. The fixed rows must keep their height, including the one that
        // was shortened.
        QCOMPARE(field.rect.height() > 14, canGrow && !cut);
        // Shortening a text is itself a fault of the page check, so the fault list must be empty
        // exactly where nothing was cut.
        QCOMPARE(ReportLayout::faults(*rendered).isEmpty(), !cut);
        // Every line it wraps to fits the box, and the lines hold the whole text.
        QImage points(1, 1, QImage::Format_Mono); // the layout measures at 72 dots per inch: one dot a point
        // QImage counts dots per metre: 72 dots an inch divided by 0.0254 metres an inch is about
        // 2834.6, rounded to 2835, which Qt turns back into 72 dots an inch. Font metrics taken
        // without this image would use the screen's resolution and give widths that do not compare
        // with the box.
        points.setDotsPerMeterX(qRound(72 / 0.0254));
        points.setDotsPerMeterY(qRound(72 / 0.0254));
        const QFontMetricsF metrics(field.font.font(), &points);
        for (const QString& line : field.lines) {
            // Half a point of slack takes up differences in rounding between the layout's
            // measurement and this one.
            QVERIFY2(metrics.horizontalAdvance(line) <= width + 0.5, qPrintable(line));
        }
        // A break between words drops the blank there, so "Farmer's" and "walk" join without one;
        // both sides are compared with their blanks removed. A text on a single line has no
        // entries in lines, hence the empty string. The copy is needed because remove() changes
        // the string it is called on and field is const.
        QCOMPARE(field.lines.join(QString()).remove(' '),
                 field.lines.isEmpty() ? QString() : QString(field.text).remove(' '));
    }

    void numbersPrintAsEntered_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<bool>("fault"); // printed with fewer decimals than it has

        QTest::newRow("a weight of two decimals") << 97.25 << "entered"
                                                  << "97.25" << false;
        QTest::newRow("a weight over a hundred") << 101.75 << "entered"
                                                 << "101.75" << false;
        QTest::newRow("a rest of a half") << 2.5 << "entered"
                                          << "2.5" << false;
        QTest::newRow("a whole number") << 80.0 << "entered"
                                        << "80" << false;
        QTest::newRow("three decimals") << 12.125 << "entered"
                                        << "12.125" << false;
        // 101.7 has no exact form in single precision: widened to a double it is about
        // 101.69999695. The format must find the short number that was typed instead of printing
        // those digits.
        QTest::newRow("kept in single precision") << double(101.7f) << "entered"
                                                  << "101.7" << false;
        // At the limits of a box: single precision keeps each of these apart from the rounder
        // number beside it, so it prints as typed.
        QTest::newRow("9999.999 kept in single precision") << double(9999.999f) << "entered"
                                                           << "9999.999" << false;
        // Near 100000 single precision values lie 0.0078 apart, less than the hundredth typed, so
        // 99999.99 can still be told from 99999.98 and from 100000.
        QTest::newRow("99999.99 kept in single precision") << double(99999.99f) << "entered"
                                                           << "99999.99" << false;
        QTest::newRow("a thousandth kept in single precision") << double(0.001f) << "entered"
                                                               << "0.001" << false;
        QTest::newRow("a negative 9999.999") << double(-9999.999f) << "entered"
                                             << "-9999.999" << false;
        QTest::newRow("a negative thousandth") << double(-0.001f) << "entered"
                                               << "-0.001" << false;
        // 16777216 is 2 to the power 24. Above it single precision skips odd whole numbers, so
        // this is the end of the range where each whole number is kept.
        QTest::newRow("the largest whole number single precision keeps") << 16777216.0 << "entered"
                                                                         << "16777216" << false;
        // Single precision cannot hold this number; the nearest it has is 123456792. It is stored
        // as a double here, so taking the value through a float while formatting would change its
        // last digits.
        QTest::newRow("a large whole number") << 123456789.0 << "entered"
                                              << "123456789" << false;
        // SQLite keeps -0.0 as 0: negative numbers that print as zero stand for it.
        QTest::newRow("a negative number that prints as zero") << -0.0002 << "entered"
                                                               << "0.000" << false;
        // The sign goes with the digits: a result that shows nothing but zeros prints without a
        // minus. It is a fault all the same, since the number has two decimals and the format
        // allows one.
        QTest::newRow("a negative number that prints as zero at one decimal") << -0.04 << "1"
                                                                              << "0.0" << true;
        // 97.25 is exact in binary and lies midway between 97.2 and 97.3. The expected 97.3 pins
        // rounding away from zero; rounding halves to the even digit would give 97.2. The next row
        // does the same for whole numbers, where 2.5 becomes 3 and not 2.
        QTest::newRow("a fixed decimal cuts a weight") << 97.25 << "1"
                                                       << "97.3" << true;
        QTest::newRow("no decimal cuts a rest") << 2.5 << "0"
                                                << "3" << true;
        // The same format as in the rows above is no fault here, because 97.5 loses nothing at one
        // decimal. The check looks at the value, not at the format alone.
        QTest::newRow("a fixed decimal of a number that has one") << 97.5 << "1"
                                                                  << "97.5" << false;
    }

    // A stored number prints with the decimals it has; the fault check names one that does not.
    void numbersPrintAsEntered()
    {
        QFETCH(double, stored);
        QFETCH(QString, format);
        QFETCH(QString, printed);
        QFETCH(bool, fault);
        Sql::exec(QStringLiteral("CREATE TABLE Probe (Value REAL)"));
        // The number is bound as a parameter, so the database receives this double itself, without
        // a detour through decimal text that could round it.
        Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (?)"), {stored});
        const Report report(
            ReportTemplate::parse(fieldReport(QStringLiteral("{Value}"), format, 100, false), QStringLiteral("probe")));
        const auto rendered = report.render();
        QCOMPARE(textsInOrder(rendered->pages.at(0)).at(0)->text, printed);
        const QStringList faults = ReportLayout::faults(*rendered);
        QCOMPARE(faults.isEmpty(), !fault);
        // The empty-list comparison above has already passed, so first() has an entry to read. The
        // wording is checked so that some other fault, such as a cut text, does not pass for this
        // one.
        if (fault) {
            QVERIFY2(faults.first().contains(QStringLiteral("fewer decimals")), qPrintable(faults.first()));
        }
    }

    void numbersAndDatesInTheUsersLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<bool>("fault"); // printed with fewer decimals than it has

        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("German, as entered") << german << 97.25 << "{Value}"
                                            << "entered"
                                            << "97,25" << false;
        QTest::newRow("German, a negative number") << german << -2.5 << "{Value}"
                                                   << "entered"
                                                   << "-2,5" << false;
        // German usually groups thousands with dots, as in 123.456,5. The expected text has the
        // locale's decimal comma but no grouping.
        QTest::newRow("German, no group separator") << german << 123456.5 << "{Value}"
                                                    << "entered"
                                                    << "123456,5" << false;
        QTest::newRow("German, a fixed decimal") << german << 182.46 << "{Value}"
                                                 << "1"
                                                 << "182,5" << true;
        QTest::newRow("German, a number of no format") << german << 182.5 << "{Value}"
                                                       << ""
                                                       << "182,5" << false;
        // 182.46 loses a decimal here as well, yet no fault is expected: the number is part of a
        // composed text, whereas the row with a bare {Value} and the format 1 is reported.
        QTest::newRow("German, a number in a text")
            << german << 182.46 << "\"Average weight: \" & text({Value}, 1) & \" lb\""
            << ""
            << "Average weight: 182,5 lb" << false;
        QTest::newRow("German, an entered number in a text") << german << 21.25 << "text({Value}, \"entered\") & \" %\""
                                                             << ""
                                                             << "21,25 %" << false;
        // The value is computed inside the expression and joined to a text without text(), and it
        // must still take the decimal comma: 43 / 2 gives 21,5. The stored 0.0 only fills the
        // column.
        QTest::newRow("German, a computed number in a text") << german << 0.0 << "\"Mean \" & 43 / 2"
                                                             << ""
                                                             << "Mean 21,5" << false;
        QTest::newRow("German, a long date") << german << 0.0 << "'2026-12-19'"
                                             << "dddd d MMMM yyyy"
                                             << "Samstag 19 Dezember 2026" << false;
        QTest::newRow("German, a long date in a text")
            << german << 0.0 << "\"For \" & text('2026-12-19', \"d MMMM yyyy\")"
            << ""
            << "For 19 Dezember 2026" << false;
        // German clocks run to 24 hours, but the named format "time" is a fixed form and does not
        // follow the locale, unlike the names of months and days in the rows above.
        QTest::newRow("German, the time format stays") << german << 0.0 << "'18:30:00'"
                                                       << "time"
                                                       << "06:30 PM" << false;
        QTest::newRow("French, as entered") << french << 97.25 << "{Value}"
                                            << "entered"
                                            << "97,25" << false;
        QTest::newRow("French, a long date") << french << 0.0 << "'2026-12-19'"
                                             << "d MMMM yyyy"
                                             << "19 décembre 2026" << false;
        QTest::newRow("Hebrew, a negative number") << QLocale(QLocale::Hebrew, QLocale::Israel) << -2.5 << "{Value}"
                                                   << "entered"
                                                   << "-2.5" << false;
        // A date written in a right-to-left locale reads as one run among the template's words.
        const QLocale hebrew(QLocale::Hebrew, QLocale::Israel);
        const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
        // U+2068 opens an isolated run and U+2069 closes it. Without them the bidirectional
        // ordering could mix the day, month and year with the English words around them. The date
        // between the marks is taken from QLocale itself, so the row tests the wrapping and not
        // the wording.
        for (const QLocale& rightToLeft : {hebrew, arabic}) {
            QTest::addRow("%s, a long date in a text", qPrintable(rightToLeft.name()))
                << rightToLeft << 0.0 << "\"For \" & text('2026-12-19', \"d MMMM yyyy\")"
                << ""
                << QStringLiteral("For \u2068%1\u2069").arg(rightToLeft.toString(QDate(2026, 12, 19), "d MMMM yyyy"))
                << false;
        }
        // A plain number needs no isolating marks: the expected text contains none, although the
        // locale is right-to-left.
        QTest::newRow("Hebrew, a number in a text keeps its place")
            << hebrew << 182.46 << "\"Average weight: \" & text({Value}, 1) & \" lb\""
            << ""
            << "Average weight: 182.5 lb" << false;
        QTest::newRow("British, as entered") << british << 1234.5 << "{Value}"
                                             << "entered"
                                             << "1234.5" << false;
    }

    // Pages write numbers and the names of months and days as the user's locale does, as the windows
    // write them (no group separators); a stored number keeps the decimals it has.
    void numbersAndDatesInTheUsersLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, stored);
        QFETCH(QString, value);
        QFETCH(QString, format);
        QFETCH(QString, printed);
        QFETCH(bool, fault);
        // A default-constructed QLocale takes the default of this moment, so it has to be made
        // before the next line changes it.
        const QLocale before;
        QLocale::setDefault(locale);
        // QCOMPARE and QVERIFY leave the function when they fail. The guard restores the locale on
        // that path too; otherwise a failing row would make later rows run in German or Hebrew.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        Sql::exec(QStringLiteral("CREATE TABLE Probe (Value REAL)"));
        Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (?)"), {stored});
        // At 300 points the texts have room to spare, so a fault found here comes from lost
        // decimals and not from the width of the box.
        const Report report(ReportTemplate::parse(fieldReport(value, format, 300, false), QStringLiteral("probe")));
        const auto rendered = report.render();
        QCOMPARE(textsInOrder(rendered->pages.at(0)).at(0)->text, printed);
        const QStringList faults = ReportLayout::faults(*rendered);
        QVERIFY2(faults.isEmpty() != fault, qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void numbersDatesAndTimesPrintWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("canGrow");
        QTest::addColumn<bool>("whole");   // printed whole in a smaller font; otherwise shortened, a fault
        QTest::addColumn<bool>("caption"); // the template's own text rather than a field

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale hebrew(QLocale::Hebrew, QLocale::Israel);
        QTest::newRow("a number wider than its box") << english << 9999.999 << "{Value}"
                                                     << "entered" << 36.0 << false << true << false;
        // Being allowed to grow must not make a number wrap: 9999 on one line and .999 on the next
        // would read as two values. It prints smaller on one line, as in the fixed box.
        QTest::newRow("a number wider than a box that grows") << english << 9999.999 << "{Value}"
                                                              << "entered" << 36.0 << true << true << false;
        QTest::newRow("a number of a fixed decimal") << english << 123456.5 << "{Value}"
                                                     << "1" << 36.0 << false << true << false;
        QTest::newRow("a Hebrew time in a narrow column") << hebrew << 0.0 << "'08:00:00'"
                                                          << "time" << 45.0 << false << true << false;
        QTest::newRow("a Hebrew long date") << hebrew << 0.0 << "'2026-12-19'"
                                            << "dddd d MMMM yyyy" << 90.0 << false << true << false;
        // Shrinking stops at half the size. Thirteen characters in 20 points do not fit even then,
        // so the number is shortened and has to be reported as a fault.
        QTest::newRow("a number too wide even at half its size") << english << 123456789.125 << "{Value}"
                                                                 << "entered" << 20.0 << false << false << false;
        // A plain text from the data does not shrink: shortened, it is still recognisable as a
        // name, while a shortened number would look like a different number.
        QTest::newRow("a name is shortened as before") << english << 0.0 << "'Marie-Thérèse Anaïs Noël'"
                                                       << "" << 60.0 << false << false << false;
        // A caption is the template's: in a wide font it prints smaller rather than cut.
        QTest::newRow("a caption wider than its box") << english << 0.0 << "Resting Heart Rate, Morning 1"
                                                      << "" << 120.0 << false << true << true;
        // The same caption as in the row above, in 50 points instead of 120: here half the size is
        // still too wide, so the template's own text is cut and reported.
        QTest::newRow("a caption too wide even at half its size") << english << 0.0 << "Resting Heart Rate, Morning 1"
                                                                  << "" << 50.0 << false << false << true;
    }

    // A number, a date or a time too wide for its box prints whole in a smaller font: cut, it would
    // read as another value. So does a caption of the template's, whose box was drawn for narrower fonts.
    void numbersDatesAndTimesPrintWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, stored);
        QFETCH(QString, value);
        QFETCH(QString, format);
        QFETCH(double, width);
        QFETCH(bool, canGrow);
        QFETCH(bool, whole);
        QFETCH(bool, caption);
        const QLocale before;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        Sql::exec(QStringLiteral("CREATE TABLE Probe (Value REAL)"));
        Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (?)"), {stored});
        const Report report(
            ReportTemplate::parse(fieldReport(value, format, width, canGrow, caption), QStringLiteral("probe")));
        const auto rendered = report.render();
        const PageItem& field = *textsInOrder(rendered->pages.at(0)).at(0);
        const QStringList faults = ReportLayout::faults(*rendered);
        if (!whole) {
            // U+2026 is the ellipsis. The three checks belong together: the text shows that it was
            // shortened, the item says so, and the page check reports it.
            QVERIFY(field.text.endsWith(QChar(0x2026)));
            QVERIFY(field.cut);
            QVERIFY(!faults.isEmpty());
            return;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(!field.text.contains(QChar(0x2026)), qPrintable(field.text));
        // No lines means the text was not wrapped. Together with the checks of the font size this
        // shows that it was made to fit by its size alone.
        QVERIFY(field.lines.isEmpty());
        // The template names no font, so the field starts from the default size. Below 10 shows
        // that the text was made smaller, and 5 is the half at which shrinking must stop.
        QVERIFY(field.font.size < 10);
        QVERIFY(field.font.size >= 5);
        QImage points(1, 1, QImage::Format_Mono); // the layout measures at 72 dots per inch: one dot a point
        points.setDotsPerMeterX(qRound(72 / 0.0254));
        points.setDotsPerMeterY(qRound(72 / 0.0254));
        // The width is measured with the font the layout chose, not the one it started from, so
        // this proves that the smaller size does fit the box.
        QVERIFY(QFontMetricsF(field.font.font(), &points).horizontalAdvance(field.text) <= field.rect.width() + 0.5);
    }

    void rightToLeftTextsReadInTheirBoxes_data()
    {
        QTest::addColumn<int>("align");
        QTest::newRow("aligned left") << int(Qt::AlignLeft);
        QTest::newRow("aligned right") << int(Qt::AlignRight);
        // With no horizontal flag the text must stand at the left edge of its box, as with
        // AlignLeft, even though its letters run from the right.
        QTest::newRow("of no alignment") << 0;
    }

    // A Hebrew time reads from the right, its clock time first, and keeps the place its column gives
    // it on a page of left-to-right words.
    void rightToLeftTextsReadInTheirBoxes()
    {
        QFETCH(int, align);
        const QString clock = QStringLiteral("08:00");
        const QString time = clock + QStringLiteral(" \u05DC\u05E4\u05E0\u05D4\u05F4\u05E6");
        const QRectF box(10, 10, 200, 20);
        // Builds a page with one text by hand and paints it, leaving the layout out. The 220 by 40
        // image holds the whole box, which spans 10 to 210 across and 10 to 30 down, so two
        // paintings can be compared pixel by pixel.
        const auto painted = [&](const QString& text, int flags) {
            RenderedPage page;
            PageItem item;
            item.rect = box;
            item.text = text;
            item.flags = flags | Qt::AlignVCenter;
            page.items << item;
            QImage image(220, 40, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            ReportPainter::paintPage(page, painter, 1, 40);
            return image;
        };
        // Gives the leftmost and rightmost columns holding a dark pixel. An image without ink
        // gives 220 and -1, which fails both edge checks below, so text that did not paint cannot
        // pass.
        const auto inkColumns = [](const QImage& image) {
            int first = image.width();
            int last = -1;
            for (int x = 0; x < image.width(); ++x) {
                for (int y = 0; y < image.height(); ++y) {
                    if (qGray(image.pixel(x, y)) < 128) {
                        first = std::min(first, x);
                        last = x;
                        break;
                    }
                }
            }
            return std::make_pair(first, last);
        };
        const auto [first, last] = inkColumns(painted(time, align));
        // The box ends at 210 and starts at 10, so ink must reach column 206 on the right or begin
        // by column 14 on the left. The four pixels leave room for the blank that a letter carries
        // at its sides.
        if (align == Qt::AlignRight) {
            QVERIFY2(last >= box.right() - 4, qPrintable(QString::number(last)));
        } else {
            QVERIFY2(first <= box.left() + 4, qPrintable(QString::number(first)));
        }
        // The clock time is the right end of the line: the line prints as the same words do set from
        // the left with marks that hold them in that order.
        const QString hebrew = time.mid(clock.size() + 1);
        // U+200E is an invisible left-to-right mark. Placed first it gives the line a
        // left-to-right direction, so the Hebrew word is drawn at the left and the clock time at
        // the right end, which is how the unmarked time should look.
        const QString leftToRight = QStringLiteral("\u200E%1\u200E %2").arg(hebrew, clock);
        const QImage line = painted(time, Qt::AlignRight);
        const QImage ordered = painted(leftToRight, Qt::AlignRight);
        // Counts the pixels that are ink in one image and blank in the other. Both are painted
        // into the same box with the same alignment, so a line in the right order but shifted
        // sideways fails as well.
        int differing = 0;
        for (int x = 0; x < line.width(); ++x) {
            for (int y = 0; y < line.height(); ++y) {
                differing += (qGray(line.pixel(x, y)) < 128) != (qGray(ordered.pixel(x, y)) < 128);
            }
        }
        QVERIFY2(differing <= 4, qPrintable(QString::number(differing)));
        // and not as it would from the left.
        const QImage reversed = painted(QStringLiteral("\u200E%1 %2\u200E").arg(clock, hebrew), Qt::AlignRight);
        // The counterpart of the check above: the time set in the wrong order must look clearly
        // different. It also guards that check, since two blank images would agree there but would
        // give a count of 0 here and fail.
        int apart = 0;
        for (int x = 0; x < line.width(); ++x) {
            for (int y = 0; y < line.height(); ++y) {
                apart += (qGray(line.pixel(x, y)) < 128) != (qGray(reversed.pixel(x, y)) < 128);
            }
        }
        QVERIFY2(apart > 20, qPrintable(QString::number(apart)));
    }

    void everyStepPrintsAsTyped_data()
    {
        QTest::addColumn<int>("first"); // in steps
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("decimals"); // a step is a unit of the last decimal
        // The bounds count steps, not numbers: with three decimals, 0 to 999 stands for 0 to 0.999
        // and 9'990'000 for 9990.
        QTest::newRow("thousandths below one") << 0 << 999 << 3;
        QTest::newRow("thousandths up to 9999.999") << 9'990'000 << 9'999'999 << 3;
        // From 8192 up to 16384 single precision values lie about 0.00098 apart, just under a
        // thousandth, so each thousandth keeps a value of its own. From 16384 on the distance
        // doubles and neighbouring thousandths would share one.
        QTest::newRow("thousandths up to 16383.999") << 16'383'000 << 16'383'999 << 3;
        QTest::newRow("hundredths up to 99999.99") << 9'999'000 << 9'999'999 << 2;
        QTest::newRow("negative thousandths down to -9999.999") << -9'999'999 << -9'990'000 << 3;
        QTest::newRow("whole numbers up to 16777216") << 16'776'000 << 16'777'216 << 0;
    }

    // Every number typed with up to three decimals, kept in single precision, prints as it was typed.
    void everyStepPrintsAsTyped()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, decimals);
        // The scale splits a step into its whole part and its decimals. It covers just the 3, 2
        // and 0 decimals that the data rows use; any other count would be taken as whole numbers.
        const int scale = decimals == 3 ? 1000 : decimals == 2 ? 100 : 1;
        for (int step = first; step <= last; ++step) {
            // The sign is written apart because the whole part can lose it: -5 thousandths has the
            // whole part 0, which alone would print without a minus.
            QString typed = (step < 0 ? QStringLiteral("-") : QString()) + QString::number(std::abs(step) / scale);
            // The padding keeps the zeros after the point: step 9'990'050 gives 9990 and 50,
            // padded to 050 and then trimmed to 05, so the text is 9990.05. With no decimals the
            // remainder is 0, which the loop trims away, leaving no point.
            QString fraction = QString::number(std::abs(step) % scale).rightJustified(decimals, QLatin1Char('0'));
            while (fraction.endsWith(QLatin1Char('0'))) {
                fraction.chop(1);
            }
            if (!fraction.isEmpty()) {
                typed += QLatin1Char('.') + fraction;
            }
            // toFloat() picks the nearest single precision value and the cast widens it without
            // change. This is the double that comes back for a number that was kept in single
            // precision.
            const auto kept = static_cast<double>(typed.toFloat());
            // The formatting is called directly, without a report, as the loop runs through
            // thousands of numbers. The first mismatch ends the row and names both texts.
            if (Expression::entered(kept) != typed) {
                QFAIL(qPrintable(QStringLiteral("%1 prints as %2").arg(typed, Expression::entered(kept))));
            }
        }
    }

    void longWordsBreakInside_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fitting"); // the box is as wide as this text
        QTest::addColumn<QStringList>("lines");

        // The width is that of "10-10-10-", so the hyphen stays at the end of the first line and
        // takes up room there. It does not move down to the next one.
        QTest::newRow("a tempo breaks after a hyphen") << "10-10-10-10"
                                                       << "10-10-10-" << QStringList{"10-10-10-", "10"};
        // One letter of the next word would still fit, but the break goes back to the slash: a
        // place to break is preferred to filling the line.
        QTest::newRow("a path breaks after a slash") << "Rameur/Vélo/Tapis"
                                                     << "Rameur/Vélo/T" << QStringList{"Rameur/Vélo/", "Tapis"};
        QTest::newRow("words break between them")
            << "Farmer's walk with kettlebells"
            << "Farmer's walk with" << QStringList{"Farmer's walk with", "kettlebells"};
        // There is nothing to break at, so the line is filled as far as it goes and the word is
        // split after the last letter that fits.
        QTest::newRow("a word longer than the line")
            << "Ausdauerfahrradergometertest12"
            << "Ausdauerfahrradergo" << QStringList{"Ausdauerfahrradergo", "metertest12"};
        QTest::newRow("Chinese breaks between ideographs")
            << "训练深蹲卧推硬拉引体向上"
            << "训练深蹲卧推" << QStringList{"训练深蹲卧推", "硬拉引体向上"};
    }

    // A word longer than its line breaks inside the word, after a hyphen or a slash where it can;
    // Chinese wraps between its ideographs, which no blank parts.
    void longWordsBreakInside()
    {
        QFETCH(QString, text);
        QFETCH(QString, fitting);
        QFETCH(QStringList, lines);
        // The widths and the wrapping use the same metrics, so the result does not depend on the
        // screen's resolution. This is why no 72 dot image is needed here.
        const QFontMetricsF metrics(QFont(QStringLiteral("DejaVu Sans"), 10));
        // The width equals the advance of the fitting text exactly, with no slack, so a line that
        // just fills its box must count as fitting.
        QCOMPARE(TextBreaks::wrap(text, metrics, metrics.horizontalAdvance(fitting)), lines);
    }

    void lettersWithoutAGlyphAreFaults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("missing"); // as the fault names them; empty: no fault
        QTest::newRow("Arabic, from a fallback font") << "تمرين الصباح"
                                                      << "";
        QTest::newRow("Hebrew, from a fallback font") << "אימון בוקר"
                                                      << "";
        QTest::newRow("Thai, from a fallback font") << "วิ่งตอนเช้า"
                                                    << "";
        QTest::newRow("Chinese, from a fallback font") << "晨跑"
                                                       << "";
        QTest::newRow("Devanagari, from a fallback font") << "सुबह की दौड़"
                                                          << "";
        QTest::newRow("emoji, from the emoji font") << "Run 🏃 lift 💪 🏋️ ❤️ ⏱️"
                                                    << "";
        // Several code points make one picture here: a hand and its skin tone, people held
        // together by joiners, two letters forming a flag. The invisible parts must not be
        // reported as letters without a glyph.
        QTest::newRow("emoji with a skin tone, joined, a flag") << "👍🏽 👨‍👩‍👧 🇩🇪"
                                                                << "";
        QTest::newRow("an emoji newer than the emoji font") << "Run 🦩 twice 🥰"
                                                            << "";
        // Unicode 16's splatter, which no font of the install has yet.
        QTest::newRow("an emoji no font has") << "Run \U0001FADF twice \U0001FADF"
                                              << "\"\U0001FADF\" (U+1FADF)";
        // Two different letters are missing, and both are named in the order in which they stand,
        // separated by a comma. In the row above the same emoji is missing twice and is named
        // once.
        QTest::newRow("letters of the private use area") << "A\uE100B\uE101"
                                                         << "\"\uE100\" (U+E100), \"\uE101\" (U+E101)";
        // "Bơi lội" typed as letters with their marks apart: the shaper draws each letter whole.
        QTest::newRow("marks typed apart from their letters") << "Bo\u031Bi lo\u0323\u0302i"
                                                              << "";
        // A mark no font of the sets draws, on a letter: the letter with its mark is what prints wrong.
        QTest::newRow("a mark no font draws") << "Ke\u1AC1p"
                                              << "\"e\u1AC1\" (U+0065 U+1AC1)";
    }

    // A letter that no font of the set draws prints as an empty box: the fault names each such letter.
    void lettersWithoutAGlyphAreFaults()
    {
        QFETCH(QString, text);
        QFETCH(QString, missing);
        Sql::exec(QStringLiteral("CREATE TABLE Probe (Name TEXT)"));
        Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (?)"), {text});
        const Report report(ReportTemplate::parse(fieldReport(QStringLiteral("{Name}"), QString(), 300, false),
                                                  QStringLiteral("probe")));
        const auto rendered = report.render();
        const QStringList faults = ReportLayout::faults(*rendered);
        if (missing.isEmpty()) {
            // Comparing with an empty list instead of testing isEmpty() makes a failure show the
            // fault itself.
            QCOMPARE(faults, QStringList());
        } else {
            // The whole message is compared, so the page number, the quoted text and the code
            // points are all part of what the check promises.
            QCOMPARE(faults,
                     QStringList{QStringLiteral("page 1: \"%1\" prints %2 without a glyph").arg(text, missing)});
        }
    }

    void textFitsWhereItsLettersDo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("height"); // of the box, for a line of 12 points
        QTest::addColumn<bool>("grows");
        QTest::newRow("as high as the font's line") << "MONDAY 21" << 20.0 << false;
        // The three kinds of height matter here: at 12 points the font's line is higher than 12.5,
        // but these capitals and digits are not. The box must keep its height and the page check
        // must not complain.
        QTest::newRow("lower than the line, as high as its letters") << "MONDAY 21" << 12.5 << false;
        QTest::newRow("lower than its letters") << "MONDAY 21" << 6.0 << true;
        // The box is as low as plain capitals might manage, but the accents rise above them. The
        // height needed depends on the letters of the text and not on the font alone.
        QTest::newRow("accents above the box") << "ÉTÉ À ÔÂ" << 10.0 << true;
    }

    // A line of text fits a box lower than its font's line where its letters fit; a box lower than its
    // letters grows until they fit, and the text below it moves down.
    void textFitsWhereItsLettersDo()
    {
        QFETCH(QString, text);
        QFETCH(double, height);
        QFETCH(bool, grows);
        Sql::exec(QStringLiteral("CREATE TABLE Probe (Id INTEGER)"));
        Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (1)"));
        const QJsonObject box{{"type", "text"},   {"y", 2},       {"width", 300},
                              {"height", height}, {"text", text}, {"font", QJsonObject{{"size", 12}}}};
        // Below starts where the box ends, at 2 plus its height, so there is no gap to hide
        // growth: a box of 6 points that grows must push Below from 8 further down.
        const QJsonObject below{{"type", "text"}, {"y", 2 + height}, {"width", 100}, {"height", 14}, {"text", "Below"}};
        const QJsonObject section{{"height", 40}, {"objects", QJsonArray{box, below}}};
        const QJsonObject document{
            {"table", QJsonObject{{"name", "Probe"}}},
            {"areas", QJsonArray{QJsonObject{{"kind", "details"}, {"sections", QJsonArray{section}}}}}};
        const Report report(ReportTemplate::parse(QJsonDocument(document).toJson(), QStringLiteral("probe")));
        const auto rendered = report.render();
        const QVector<const PageItem*> texts = textsInOrder(rendered->pages.at(0));
        const PageItem& shown = *texts.at(0);
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.rect.height() > height, grows);
        // The hundredth of a point takes up floating point rounding where the two edges meet.
        QVERIFY(texts.at(1)->rect.top() >= shown.rect.bottom() - 0.01);
        const QStringList faults = ReportLayout::faults(*rendered);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void overlapsAreFaults()
    {
        Sql::exec(QStringLiteral("CREATE TABLE Probe (Id INTEGER)"));
        Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (1)"));
        QByteArray document = fieldReport(QStringLiteral("'Heart rate'"), QString(), 100, false);
        // The field has "y": 0 and the heights stand under another key, so this matches Below
        // alone. It moves from 14 to 6 while the field still covers 0 to 14, and the two overlap
        // by 8 points. They share the left edge, so they overlap sideways as well.
        document.replace("\"y\": 14", "\"y\": 6");
        const Report report(ReportTemplate::parse(document, QStringLiteral("probe")));
        QCOMPARE(ReportLayout::faults(*report.render()),
                 QStringList{QStringLiteral("page 1: \"Heart rate\" overlaps \"Below\"")});
    }

    // A row of cells to write in: a cell holding a growing name, four more level with it, and a box to
    // tick, smaller, beside them. The cells grow as far as the name does; the box to tick keeps its size.
    void cellsGrowWithTheirRow()
    {
        Sql::exec(QStringLiteral("CREATE TABLE Probe (Name TEXT)"));
        Sql::exec(QStringLiteral("INSERT INTO Probe VALUES ('Farmer''s walk with kettlebells, forty metres "
                                 "each way, then back to the start')"));
        // The field lies inside the first cell with half a point above and below: 19 high in a box
        // of 20. The small box at 420 has its own top and height, which sets it apart from the
        // cells of the row.
        QJsonArray objects{QJsonObject{{"type", "box"}, {"width", 100}, {"height", 20}},
                           QJsonObject{{"type", "field"},
                                       {"x", 4},
                                       {"y", 0.5},
                                       {"width", 92},
                                       {"height", 19},
                                       {"value", "{Name}"},
                                       {"canGrow", true},
                                       {"font", QJsonObject{{"size", 8}}}},
                           QJsonObject{{"type", "box"}, {"x", 420}, {"y", 3}, {"width", 14}, {"height", 14}}};
        // Four more cells stand at 100, 200, 300 and 400 with the same top and height as the
        // first. The last of them spans 400 to 500 and so surrounds the small box.
        for (int cell = 1; cell <= 4; ++cell) {
            objects.append(QJsonObject{{"type", "box"}, {"x", 100 * cell}, {"width", 100}, {"height", 20}});
        }
        // Below stands at 24, four points under the cells, which end at 20. That gap has to
        // survive the growth.
        objects.append(QJsonObject{{"type", "text"}, {"y", 24}, {"width", 100}, {"height", 14}, {"text", "Below"}});
        const QJsonObject report{
            {"table", QJsonObject{{"name", "Probe"}}},
            {"areas",
             QJsonArray{QJsonObject{{"kind", "details"},
                                    {"sections", QJsonArray{QJsonObject{{"height", 40}, {"objects", objects}}}}}}}};
        const auto rendered =
            Report(ReportTemplate::parse(QJsonDocument(report).toJson(), QStringLiteral("probe"))).render();
        QCOMPARE(ReportLayout::faults(*rendered), QStringList());
        const PageItem* name = nullptr;
        const PageItem* below = nullptr;
        QVector<const PageItem*> cells;
        const PageItem* tick = nullptr;
        for (const PageItem& item : rendered->pages.at(0).items) {
            // Boxes are sorted by width: 14 is the small one, 100 a cell. The conditional picks
            // where the pointer goes, and emplace_back() runs only for a cell, adding the slot
            // that is then filled.
            if (item.kind == PageItem::Box) {
                (item.rect.width() < 20 ? tick : cells.emplace_back()) = &item;
            } else if (item.kind == PageItem::Text) {
                (item.text == QLatin1String("Below") ? below : name) = &item;
            }
        }
        QVERIFY(name != nullptr && below != nullptr && tick != nullptr);
        QCOMPARE(cells.size(), 5);
        // At least three lines make sure the name really outgrew its 19 points; otherwise the
        // checks of the heights would pass on a row that never had to grow.
        QVERIFY2(name->lines.size() >= 3, qPrintable(name->lines.join(QLatin1Char('|'))));
        QVERIFY(cells.first()->rect.contains(name->rect));
        for (const PageItem* cell : std::as_const(cells)) {
            QCOMPARE(cell->rect.top(), cells.first()->rect.top());
            // The cell and the name grow by the same amount, so the difference of one point from
            // the template, 20 against 19, is still there.
            QCOMPARE(cell->rect.height(), name->rect.height() + 1);
        }
        QCOMPARE(tick->rect.size(), QSizeF(14, 14));
        // The 4 is the gap of the template, 24 less 20: Below moves down with the cells and does
        // not merely stay clear of them.
        QVERIFY(below->rect.top() >= cells.first()->rect.bottom() + 4 - 0.01);
    }

    void logGridNamesWrap_data()
    {
        QTest::addColumn<QString>("name"); // of the 30 characters an exercise's name takes
        // These letters are among the widest and have no blank between them, so the name has to be
        // broken inside a word.
        QTest::newRow("wide letters") << "WWWMMWWMWWWWMMWMMWWMMMMMMWWWMW";
        QTest::newRow("Chinese and Japanese") << "引机卧拉心腕步腕立推部撑力腿胸俯机训て伽上步游游硬杠伽练力卧";
        QTest::newRow("Korean") << "스쿼트벤치프레스 데드리프트 팔굽혀펴기 윗몸일으키기 운동";
        QTest::newRow("Thai") << "ออกกำลังกายยกน้ำหนักวิ่งว่ายน้ำ";
        QTest::newRow("Devanagari") << "व्यायाम दौड़ना योगासन स्ट्रेचिंग";
        // The counterexample: a name that fits must leave its cell at 20 points and have no lines
        // of its own.
        QTest::newRow("a short name") << "Squat";
    }

    // A name in the workout sheet's log grid that is longer than its cell wraps there rather than
    // being shortened, the cells of its row growing with it; the grid goes on over pages row by row.
    void logGridNamesWrap()
    {
        QFETCH(QString, name);
        constexpr int kRows = 40;
        for (int row = 0; row < kRows; ++row) {
            // The table is not created here, unlike Probe: it belongs to the program's own
            // database, which the sandbox already provides. The 40 rows are enough to carry the
            // grid over to a second page.
            Sql::exec(QStringLiteral("INSERT INTO WorkSheetWorkFile (Schedule_Log, Schedule_Name, Schedule_Date, "
                                     "Schedule_Time, Schedule_Order, Schedule_Exersise) "
                                     "VALUES (1, 'Day A', '2026-03-02', '06:30:00', 3, ?)"),
                      {name});
        }
        auto report = Report::open(QStringLiteral(KORVANE_SOURCE_DIR "/reports/crWorkOutSheet.rpt"));
        for (int parameter = 1; parameter <= 6; ++parameter) {
            report->setParameter(parameter, parameter == 4 ? "True" : "False"); // the weights' log grid only
        }
        const auto rendered = report->render();
        QCOMPARE(ReportLayout::faults(*rendered), QStringList());
        QImage points(1, 1, QImage::Format_Mono); // the layout measures at 72 dots per inch: one dot a point
        points.setDotsPerMeterX(qRound(72 / 0.0254));
        points.setDotsPerMeterY(qRound(72 / 0.0254));
        int names = 0;
        for (const RenderedPage& page : rendered->pages) {
            for (const PageItem& text : page.items) {
                // A text belongs to the grid when a box surrounds it. Titles and headings outside
                // the boxes are skipped below, which leaves the names in their cells.
                const auto holds = [&text](const PageItem& box) {
                    return box.kind == PageItem::Box && box.rect.contains(text.rect);
                };
                // The search runs for boxes too, and a box contains itself, so the kind has to be
                // checked as well as the result. The first box that surrounds the text is taken as
                // its cell.
                const auto cell = std::find_if(page.items.begin(), page.items.end(), holds);
                if (text.kind != PageItem::Text || cell == page.items.end()) {
                    continue;
                }
                ++names;
                QCOMPARE(text.text, name);
                QVERIFY(!text.cut);
                QCOMPARE(QStringList(text.lines).join(QString()).remove(' '),
                         text.lines.isEmpty() ? QString() : QString(name).remove(' '));
                const QFontMetricsF metrics(text.font.font(), &points);
                // Measures what the painter will draw, with the item's own font, flags and lines
                // at 72 dots an inch. It can reach beyond text.rect if the layout measured too
                // little, so the cell is tested against this and not against the item's box.
                const QRectF printed = metrics.boundingRect(text.rect, text.flags, printedText(text));
                QVERIFY2(cell->rect.contains(printed), qPrintable(text.lines.join(QLatin1Char('|'))));
                // The cell grows where the name takes more than its box's height (within half a point), and not
                // for a line.
                QVERIFY(cell->rect.height() > 20 || printed.height() <= 19.5);
                // The other direction: a cell that is not 20 high must hold a wrapped name, so a
                // short name may not stretch its row.
                QVERIFY(cell->rect.height() == 20 || !text.lines.isEmpty());
                // The row's six cells, one height.
                const auto row = std::count_if(page.items.begin(), page.items.end(), [&](const PageItem& box) {
                    // Cells of one row share their top and height exactly. A cell that failed to
                    // grow with its neighbours would not be counted, and the row would come to
                    // fewer than six.
                    return box.kind == PageItem::Box && box.rect.top() == cell->rect.top() &&
                           box.rect.height() == cell->rect.height();
                });
                QCOMPARE(row, 6);
            }
        }
        // Each row of the table must show its name in a cell once: a name lost at a page break or
        // printed twice changes the count.
        QCOMPARE(names, kRows);
        QVERIFY(rendered->pages.size() >= 2);
    }

    void longTablesKeepTheirHeadings_data()
    {
        QTest::addColumn<QList<int>>("teams"); // the rows of each team, 200 in all
        // The page holds 680 points: a team's header 20, a row 16.
        QTest::newRow("even teams") << QList<int>{50, 50, 50, 50};
        // Forty rows and their header take 20 + 40 * 16 = 660 points and leave 20. The next team's
        // header would fit exactly, but no row would follow it, so it has to move to the next
        // page.
        QTest::newRow("a header fits on the page's last line, its first row does not") << QList<int>{40, 60, 100};
        // One row fewer takes 20 + 39 * 16 = 644 points and leaves 36, exactly a header of 20 and
        // a row of 16. Both must stay on this page.
        QTest::newRow("a header and its first row just fit") << QList<int>{39, 61, 100};
        // With its header repeated, a page takes 41 rows, as 20 + 41 * 16 = 676. Four pages hold
        // 164, and the last 36 rows need 596 of the fifth, which leaves 84 points: too few for the
        // chart, so its caption must go with it.
        QTest::newRow("one team over five pages, room at the end for the chart's caption only") << QList<int>{200};
    }

    void longTablesKeepTheirHeadings()
    {
        QFETCH(QList<int>, teams);
        Sql::exec(QStringLiteral("CREATE TABLE FixtureLines (Team TEXT, Seq INTEGER, Joined TEXT)"));
        // The number runs on over the teams, so the rows are 1 to 200 in each data set and can be
        // compared with one expected list.
        int seq = 0;
        for (int team = 0; team < teams.size(); ++team) {
            for (int row = 0; row < teams.at(team); ++row) {
                ++seq;
                Sql::exec(QStringLiteral("INSERT INTO FixtureLines VALUES (?, ?, ?)"),
                          {QStringLiteral("Équipe d'%1").arg(QChar('A' + team)), seq,
                           QDate(2026, 1, 1).addDays(seq).toString(Qt::ISODate)});
            }
        }
        auto report = Report::open(QStringLiteral(KORVANE_TEST_FIXTURES "/reports/longtable.rpt"));
        const auto rendered = report->render();
        QVERIFY(rendered->pages.size() >= 4);
        QCOMPARE(ReportLayout::faults(*rendered), QStringList());

        QStringList rows;
        int captionPage = -1;
        int chartPage = -1;
        for (int p = 0; p < rendered->pages.size(); ++p) {
            const QVector<const PageItem*> texts = textsInOrder(rendered->pages.at(p));
            // Rows and headings have to be judged by their place on the page, so the title, the
            // page number and the chart's caption are kept out of this list.
            QStringList body; // the page without its header, footer and chart, a line per text
            for (const PageItem* text : texts) {
                if (text->text == QLatin1String("Members by team")) {
                    captionPage = p;
                } else if (text->text != QLatin1String("Team sheets") &&
                           !text->text.startsWith(QLatin1String("Page "))) {
                    body << text->text;
                }
            }
            for (const PageItem& item : rendered->pages.at(p).items) {
                // Keeps the number found before when the item is no chart, so the value outlives
                // the page on which the chart was seen.
                chartPage = item.kind == PageItem::Chart ? p : chartPage;
            }
            // A page holding the chart and no rows has no headings to repeat. An empty page
            // without a chart still goes on to the checks and fails there.
            if (body.isEmpty() && p == chartPage) {
                continue;
            }
            const QString where = QStringLiteral("page %1: %2").arg(p + 1).arg(body.join(QLatin1String(" | ")));
            // The headings first, and a row last: no header is left alone at the foot.
            QVERIFY2(body.size() > 3 && body.at(0).startsWith(QLatin1String("Team ")) &&
                         body.at(1) == QLatin1String("Member") && body.at(2) == QLatin1String("Joined"),
                     qPrintable(where));
            // A row prints two texts, its number and then its date to the right, so the row's
            // number is the last but one of the page. A header left at the foot would stand there
            // instead.
            QVERIFY2(body.at(body.size() - 2).startsWith(QLatin1String("Row ")), qPrintable(where));
            // The footer is the lowest text of the page. Its total must match the pages actually
            // made, which are known only once the layout is done.
            QVERIFY2(texts.last()->text == QStringLiteral("Page %1 of %2").arg(p + 1).arg(rendered->pages.size()),
                     qPrintable(where));
            for (const QString& text : body) {
                if (text.startsWith(QLatin1String("Row "))) {
                    rows << text;
                }
            }
        }
        QStringList expected;
        for (int row = 1; row <= 200; ++row) {
            expected << QStringLiteral("Row %1").arg(row);
        }
        QCOMPARE(rows, expected); // each row once, in order
        QVERIFY(chartPage >= 0);
        // The caption and the chart were looked for separately, so a caption left behind on the
        // page before the chart shows up here as a different number.
        QCOMPARE(captionPage, chartPage);
    }

    // A team's heading, a team's total, the notes' heading and the boxes to write in each placed
    // where a page ends. The page holds 680 points: a team's heading 20, a row 16, its total 18;
    // the notes' heading 40, a note 16; the boxes 60, in three lines.
    void pageBreaksKeepLabelsWithTheirRows_data()
    {
        QTest::addColumn<QList<int>>("teams");
        QTest::addColumn<int>("notes");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("boxes"); // on the last page

        // The heading and 41 rows take 20 + 41 * 16 = 676 points and leave 4, too few for the
        // total of 18. It may not go to the next page alone, so the last row goes with it.
        QTest::newRow("a team's last row fills the page, its total does not fit") << QList<int>{41} << 2 << 2 << 6;
        // 20 + 37 * 16 + 18 = 630 leaves 50 points. The notes' heading takes 40 of them, and the
        // 10 left over are too few for a note of 16, so the heading has to move as well.
        QTest::newRow("the notes' heading fits at the foot, the first note does not") << QList<int>{37} << 3 << 2 << 6;
        // 20 + 38 * 16 + 18 = 646 leaves 34 points: the second team's heading of 20 would fit, but
        // not the row of 16 after it.
        QTest::newRow("a team's heading fits at the foot, its first row does not") << QList<int>{38, 5} << 1 << 2 << 6;
        // The team takes 198 points and the notes' heading 40, which leaves 442, room for 27
        // notes. The other 13 go to the second page, where the headings must print again.
        QTest::newRow("the notes go on to a second page") << QList<int>{10} << 40 << 2 << 6;
        // 20 + 36 * 16 + 18 + 40 + 16 = 670 leaves 10 points, less than a line of boxes, which is
        // 20. The boxes are left out altogether, as a page of nothing but boxes would be
        // worthless.
        QTest::newRow("the last note fills the page, no box fits") << QList<int>{36} << 1 << 1 << 0;
        // One row fewer leaves 26 points, enough for one of the three lines. A line holds two
        // boxes, so two are printed and the other four are left out.
        QTest::newRow("the last note leaves room for one line of boxes") << QList<int>{35} << 1 << 1 << 2;
    }

    void pageBreaksKeepLabelsWithTheirRows()
    {
        QFETCH(QList<int>, teams);
        QFETCH(int, notes);
        QFETCH(int, pages);
        QFETCH(int, boxes);
        Sql::exec(QStringLiteral("CREATE TABLE FixtureLines (Team TEXT, Seq INTEGER)"));
        Sql::exec(QStringLiteral("CREATE TABLE FixtureNotes (Seq INTEGER)"));
        QHash<QString, QString> teamOf; // "Row 12" -> "A"
        QHash<QString, QString> lastRowOf;
        int seq = 0;
        for (int team = 0; team < teams.size(); ++team) {
            const QString name(QChar('A' + team));
            for (int row = 0; row < teams.at(team); ++row) {
                // The number goes on from team to team, so a text such as "Row 12" stands for one
                // row of the report and can be a key in the maps.
                Sql::exec(QStringLiteral("INSERT INTO FixtureLines VALUES (?, ?)"), {name, ++seq});
                teamOf.insert(QStringLiteral("Row %1").arg(seq), name);
            }
            // After the inner loop seq is the number of the team's last row, which is where its
            // total has to be.
            lastRowOf.insert(name, QStringLiteral("Row %1").arg(seq));
        }
        for (int note = 1; note <= notes; ++note) {
            Sql::exec(QStringLiteral("INSERT INTO FixtureNotes VALUES (?)"), {note});
        }
        auto report = Report::open(QStringLiteral(KORVANE_TEST_FIXTURES "/reports/pagebreaks.rpt"));
        const auto rendered = report->render();
        QCOMPARE(ReportLayout::faults(*rendered), QStringList());
        QCOMPARE(rendered->pages.size(), pages);

        QStringList rows;
        QHash<QString, int> pageOf;
        for (int p = 0; p < rendered->pages.size(); ++p) {
            // The list starts empty on each page, so a heading counts only when it stands on the
            // same page as the row. One printed on the page before does not satisfy the checks
            // below.
            QStringList above; // the page's texts so far, headings printed again included
            for (const PageItem* text : textsInOrder(rendered->pages.at(p))) {
                const QString where = QStringLiteral("page %1: \"%2\" under %3")
                                          .arg(p + 1)
                                          .arg(text->text, above.join(QLatin1String(" | ")));
                if (text->text.startsWith(QLatin1String("Row "))) {
                    // It is not enough that some team's heading stands above: it must be that of
                    // the row's own team, looked up by the row's text.
                    QVERIFY2(above.contains(QStringLiteral("Team ") + teamOf.value(text->text)) &&
                                 above.contains(QStringLiteral("Member")),
                             qPrintable(where));
                    rows << text->text;
                } else if (text->text.startsWith(QLatin1String("Note "))) {
                    QVERIFY2(above.contains(QStringLiteral("Notes")) && above.contains(QStringLiteral("Note")),
                             qPrintable(where));
                    rows << text->text;
                }
                // A repeated heading must not overwrite its first page: the notes' heading is
                // compared below with the page of the first note, and it prints again on later
                // pages.
                if (!pageOf.contains(text->text)) {
                    pageOf.insert(text->text, p); // where it first prints, not where it is repeated
                }
                above << text->text;
            }
        }
        QStringList expected;
        for (int row = 1; row <= seq; ++row) {
            expected << QStringLiteral("Row %1").arg(row);
        }
        for (int note = 1; note <= notes; ++note) {
            expected << QStringLiteral("Note %1").arg(note);
        }
        QCOMPARE(rows, expected); // each once, in order

        // Each total on the page of its team's last row, the notes' heading on the page of the
        // first note.
        for (int team = 0; team < teams.size(); ++team) {
            const QString name(QChar('A' + team));
            const QString total = QStringLiteral("Total %1: %2").arg(name).arg(teams.at(team));
            // QHash gives 0 for a key it does not have, which is also the number of the first
            // page. Without this check a missing total could pass the comparison that follows.
            QVERIFY2(pageOf.contains(total), qPrintable(total));
            QCOMPARE(pageOf.value(total), pageOf.value(lastRowOf.value(name)));
        }
        QCOMPARE(pageOf.value(QStringLiteral("Notes")), pageOf.value(QStringLiteral("Note 1")));

        // Boxes are counted on the last page only. In the rows with one page this also shows that
        // leaving boxes out adds no page for them.
        const auto& last = rendered->pages.last().items;
        QCOMPARE(
            std::count_if(last.begin(), last.end(), [](const PageItem& item) { return item.kind == PageItem::Box; }),
            boxes);
    }

    // The faults of a page break are found on a report laid out without the rules above.
    void pageBreakFaultsAreNamed()
    {
        // Makes a text at a given height with a role. The page check judges by roles, so the pages
        // here are written by hand, and neither a template nor the database takes part.
        const auto text = [](const QString& shown, double top, PageItem::Role role) {
            PageItem item;
            item.rect = QRectF(36, top, 200, 14);
            item.text = shown;
            item.role = role;
            return item;
        };
        PageItem box;
        box.kind = PageItem::Box;
        box.rect = QRectF(36, 60, 200, 16);
        RenderedReport report;
        report.pageSize = QSizeF(612, 792);
        // A margin of 36 points on all four sides of the page of 612 by 792 leaves 540 by 720.
        report.printable = QRectF(36, 36, 540, 720);
        report.pages.resize(3);
        // The page number stands below the heading, but as part of the frame it does not count as
        // content, so the heading is still the last thing on its page.
        report.pages[0].items = {text("Row 1", 60, PageItem::Body), text("Cardio Log", 700, PageItem::Heading),
                                 text("Page 1", 740, PageItem::Frame)};
        // A heading above the total does not help either: what a total needs above it is a row,
        // and the only one here comes after it.
        report.pages[1].items = {text("Team A", 40, PageItem::Heading), text("Total A: 3", 60, PageItem::Total),
                                 text("Row 2", 80, PageItem::Body)};
        // The heading is the last text of this page too, but one message covers it: the list below
        // expects a single fault for the third page.
        report.pages[2].items = {text("Weights Log", 40, PageItem::Heading), box};
        // The lists are compared whole, so a further fault, a missing one or a different order of
        // pages fails as well.
        QCOMPARE(ReportLayout::faults(report),
                 (QStringList{"page 1: the heading \"Cardio Log\" is alone at the foot of the page",
                              "page 2: the total \"Total A: 3\" is alone at the top of the page",
                              "page 3: the page holds nothing but empty boxes"}));
    }

    void everyTemplatePrintsCleanly_data()
    {
        using ReportSamples::HouseholdKind;
        QTest::addColumn<int>("seed"); // the household made from the seed; the fixture's with -1
        QTest::addColumn<HouseholdKind>("kind");
        // The seed -1 is a signal and not a seed: printsCleanly() then uses the fixture's
        // household and prints every chart style.
        QTest::newRow("the fixture's household") << -1 << HouseholdKind::Scripts;
        for (int seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 44, 54}) {
            QTest::addRow("the household of seed %d", seed) << seed << HouseholdKind::Scripts;
        }
        for (int seed : {1, 2}) {
            QTest::addRow("the household of seed %d in emoji and marks typed apart", seed)
                << seed << HouseholdKind::EmojiAndMarks;
        }
        QTest::newRow("the household of seed 1 with the widest numbers") << 1 << HouseholdKind::WidestNumbers;
    }

    void everyTemplatePrintsCleanly()
    {
        QFETCH(int, seed);
        QFETCH(ReportSamples::HouseholdKind, kind);
        // Charts are checked for the seeded households and skipped for the fixture's, whose seed
        // is negative.
        printsCleanly(seed, seed >= 0, kind);
    }

    // Under a right-to-left locale the times, dates and numbers print in Hebrew or Arabic forms
    // among the English words of the templates.
    void everyTemplatePrintsCleanlyRightToLeft_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("seed");
        for (const QString& locale : {QStringLiteral("he_IL"), QStringLiteral("ar_EG")}) {
            QTest::addRow("%s, the fixture's household", qPrintable(locale)) << locale << -1;
            for (int seed : {1, 2, 3}) {
                QTest::addRow("%s, the household of seed %d", qPrintable(locale), seed) << locale << seed;
            }
        }
    }

    void everyTemplatePrintsCleanlyRightToLeft()
    {
        QFETCH(QString, locale);
        QFETCH(int, seed);
        const QLocale before;
        // The locale has to be set before the reports are made, because texts take their dates and
        // numbers from the default locale while a report is laid out.
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        printsCleanly(seed, seed >= 0);
    }

private:
    // Prints every template for the household of that kind made from the seed (the fixture's with -1)
    // and fails on whatever the page check finds, and with checkCharts what the charts' check finds.
    static void printsCleanly(int seed, bool checkCharts,
                              ReportSamples::HouseholdKind kind = ReportSamples::HouseholdKind::Scripts)
    {
        // A failing check returns from this function and not from the test that called it. Both
        // callers have it as their last statement, so nothing runs on after a failure.
        QStringList problems;
        // printAll() adds what went wrong while printing to problems, apart from the faults found
        // on the pages. A negative seed becomes an empty optional, so it is never converted to an
        // unsigned number.
        const QVector<ReportSamples::Printed> printed = ReportSamples::printAll(
            QStringLiteral(KORVANE_SOURCE_DIR "/reports"), problems,
            seed < 0 ? ReportSamples::ChartStyles::Every : ReportSamples::ChartStyles::TemplatesOnly,
            seed < 0 ? std::nullopt : std::optional<quint32>(seed), kind);
        Testing::refuseUnexpectedPrompts();
        // Checked before the pages are read: a template that failed to print has no pages to find
        // faults on and would otherwise go unnoticed.
        QCOMPARE(problems, QStringList());
        // Matches the forms in which the database keeps dates and times, such as 2026-12-19 and
        // 18:30:00. A time printed as 06:30 PM has no seconds and does not match, so a hit means a
        // value reached the page unformatted.
        static const QRegularExpression stored(QStringLiteral("\\d{4}-\\d\\d-\\d\\d|\\d\\d:\\d\\d:\\d\\d"));
        QStringList faults;
        for (const ReportSamples::Printed& report : printed) {
            for (const QString& fault : ReportLayout::faults(*report.report)) {
                faults << report.templateFile + QStringLiteral(", ") + fault;
            }
            // The fixture's charts are checked in every style with the charts' own tests.
            for (const QString& fault : checkCharts ? ChartFaults::of(*report.report) : QStringList()) {
                // The name of the template goes in front, since the faults of all the reports end
                // up in one list and name just a page themselves.
                faults << report.templateFile + QStringLiteral(", ") + fault;
            }
            for (int p = 0; p < report.report->pages.size(); ++p) {
                for (const PageItem& item : report.report->pages.at(p).items) {
                    // The search finds the form anywhere in a text, so a stored date joined into a
                    // longer sentence is found as well as one printed alone.
                    if (item.kind == PageItem::Text && item.text.contains(stored)) {
                        faults << QStringLiteral("%1, page %2: \"%3\" is stored text")
                                      .arg(report.templateFile)
                                      .arg(p + 1)
                                      .arg(item.text);
                    }
                }
            }
        }
        // The test fails once, after the last report, so a single run lists the faults of all the
        // templates together.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// The class is declared in this source file, so its meta-object code has to be included here,
// after the class, for the slots to be found and run.
QTEST_MAIN(TestReportPages)
#include "tst_reportpages.moc"
