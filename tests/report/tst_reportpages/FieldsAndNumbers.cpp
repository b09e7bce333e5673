// Fields as printed: numbers with their decimals, dates and times in the system's forms and the user's
// locale, whole in their boxes, right to left too.
#include "TestReportPages.h"

#include "Report.h"
#include "checks/ChartFaults.h"
#include "checks/PageFaults.h"
#include "layout/RenderedReport.h"
#include "layout/ReportLayout.h"
#include "paint/ReportPainter.h"
#include "template/ReportExpression.h"
#include "text/TextBreaks.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>

#include <cmath>

// Prints small one-field templates over a one-row Probe table and checks the text, font, lines and
// faults of the rendered page against tables of expected values. Most tests follow one path: a
// data row gives an expression and a format, fieldReport() builds the template, Report renders it,
// and textsInOrder() picks the field to compare. The faults from ReportLayout::faults() are
// checked beside the text, so a row also says whether its print should be reported. Tests that
// change the default locale do so before they parse and render, and put it back through a scope
// guard. The last two tests go round the templates: one paints a page item straight to an image,
// the other calls Expression::entered() itself.
void TestReportPages::fieldsAsPrinted_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("canGrow");
    QTest::addColumn<QString>("printed"); // "…" at the end: shortened to what fits
    QTest::addColumn<bool>("cut");

    // The expected date and time come from the same system forms and default locale the fields
    // print in, so these rows hold under other settings too. The rows with "06:30 PM" written out
    // expect that form whatever the locale.
    const QString date = SystemFormats::shortDate(QDate(2026, 12, 21));
    const QString time = QLocale().toString(QTime(18, 30), QLocale::ShortFormat);
    // The value is an expression of the template: the single quotes inside the string make it a
    // text literal, so no column of the table is read.
    QTest::newRow("a stored date, no format") << "'2026-12-21'"
                                              << "" << 200.0 << false << date << false;
    QTest::newRow("a stored time, no format") << "'18:30:00'"
                                              << "" << 200.0 << false << time << false;
    QTest::newRow("a stored date and time") << "'2026-12-21 18:30:00'"
                                            << "" << 200.0 << false << date + ' ' + time << false;
    QTest::newRow("the format the template names") << "'2026-12-21'"
                                                   << "d MMMM yyyy" << 200.0 << false << "21 December 2026" << false;
    QTest::newRow("the date format") << "'2026-12-21'"
                                     << "date" << 200.0 << false << date << false;
    QTest::newRow("the time format") << "'18:30:00'"
                                     << "time" << 200.0 << false << "06:30 PM" << false;
    QTest::newRow("the time format, a time as a time box writes it") << "'06:30 PM'"
                                                                     << "time" << 200.0 << false << "06:30 PM" << false;
    QTest::newRow("the time pattern the template names") << "'18:30:00'"
                                                         << "HH:mm" << 200.0 << false << "18:30" << false;
    // Month 13 and day 45 make no date, so the text has to come through unchanged rather than
    // blank or moved to a neighbouring date.
    QTest::newRow("a date-like text stays") << "'2026-13-45'"
                                            << "" << 200.0 << false << "2026-13-45" << false;
    // Two single quotes inside a literal stand for one apostrophe, so the field's text is
    // "Farmer's walk with kettlebells". The lone "…" is a marker for the test, not the whole text
    // expected.
    QTest::newRow("too wide, fixed: shortened") << "'Farmer''s walk with kettlebells'"
                                                << "" << 60.0 << false << "…" << true;
    QTest::newRow("too wide, growing: wrapped") << "'Farmer''s walk with kettlebells'"
                                                << "" << 60.0 << true << "Farmer's walk with kettlebells" << false;
    // The underscores leave no space to wrap at, so a box of 40 points can hold the text only if
    // the word itself is broken.
    QTest::newRow("a word wider than a growing box: broken inside")
        << "'Hélène''s_lunges_à_la_française'"
        << "" << 40.0 << true << "Hélène's_lunges_à_la_française" << false;
}

void TestReportPages::fieldsAsPrinted()
{
    QFETCH(QString, value);
    QFETCH(QString, format);
    QFETCH(double, width);
    QFETCH(bool, canGrow);
    QFETCH(QString, printed);
    QFETCH(bool, cut);
    // A plain CREATE TABLE needs a database without a Probe table, and this body runs once for
    // each data row, so the table of one row must be gone before the next.
    Sql::exec(QStringLiteral("CREATE TABLE Probe (Id INTEGER)"));
    Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (1)"));
    const Report report(ReportTemplate::parse(fieldReport(value, format, width, canGrow), QStringLiteral("probe")));
    const auto rendered = report.render();
    const QVector<const PageItem*> texts = textsInOrder(rendered->pages.at(0));
    // The page holds the field first and the fixed text "Below" second; the checks that follow
    // take them by these positions.
    QCOMPARE(texts.size(), 2);
    const PageItem& field = *texts.at(0);
    if (printed == QStringLiteral("…")) {
        // The exact cut depends on the font, so only the ending is compared. A size above one asks
        // for some of the text to be left before the ellipsis.
        QVERIFY2(field.text.endsWith(printed) && field.text.size() > 1, qPrintable(field.text));
    } else {
        QCOMPARE(field.text, printed);
    }
    QCOMPARE(field.cut, cut);
    // The text below never lies under the field, however far it grew.
    QCOMPARE(texts.at(1)->text, QStringLiteral("Below"));
    QVERIFY(texts.at(1)->rect.top() >= field.rect.bottom());
    // This takes a box that may grow for one that has grown. It holds because both growing rows
    // are too wide for one line; a growing row added here must also need more than 14 points of
    // height.
    QCOMPARE(field.rect.height() > 14, canGrow && !cut);
    // Shortening a field must be reported as a fault, and a field printed whole must give none.
    QCOMPARE(ReportLayout::faults(*rendered).isEmpty(), !cut);
    // Every line it wraps to fits the box, and the lines hold the whole text.
    QImage points(1, 1, QImage::Format_Mono); // the layout measures at 72 dots per inch: one dot a point
    // An image takes its resolution in dots per metre: 72 dots to 0.0254 metres is 2834.6, rounded
    // to 2835. Without this the metrics would use the image's default resolution, and their widths
    // could not be compared with the box's points.
    points.setDotsPerMeterX(qRound(72 / 0.0254));
    points.setDotsPerMeterY(qRound(72 / 0.0254));
    const QFontMetricsF metrics(field.font.font(), &points);
    for (const QString& line : field.lines) {
        // Half a point is allowed for rounding between this measurement and the layout's.
        QVERIFY2(metrics.horizontalAdvance(line) <= width + 0.5, qPrintable(line));
    }
    // Wrapping may drop the space at a break, so spaces are taken out of both sides: "Farmer's
    // walk with kettlebells" is compared as "Farmer'swalkwithkettlebells". A field without wrapped
    // lines compares empty with empty and passes.
    QCOMPARE(field.lines.join(QString()).remove(' '),
             field.lines.isEmpty() ? QString() : QString(field.text).remove(' '));
}

// The format is either "entered", which keeps the decimals of the stored number, or a digit giving
// a fixed number of decimals. A fixed number is a fault only where it drops decimals the stored
// number has.
void TestReportPages::numbersPrintAsEntered_data()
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
    // 101.7 has no exact single-precision form: widened to double it is about 101.699997. Printing
    // the double's own digits would show that instead of what was typed.
    QTest::newRow("kept in single precision") << double(101.7f) << "entered"
                                              << "101.7" << false;
    // At the limits of a box: single precision keeps each of these apart from the rounder
    // number beside it, so it prints as typed.
    QTest::newRow("9999.999 kept in single precision") << double(9999.999f) << "entered"
                                                       << "9999.999" << false;
    // Near 100000 single-precision numbers lie 1/128, about 0.0078, apart, which is less than a
    // hundredth. 99999.99 is kept as 99999.9921875 and has to print as 99999.99, not as 100000 or
    // with the extra digits.
    QTest::newRow("99999.99 kept in single precision") << double(99999.99f) << "entered"
                                                       << "99999.99" << false;
    QTest::newRow("a thousandth kept in single precision") << double(0.001f) << "entered"
                                                           << "0.001" << false;
    QTest::newRow("a negative 9999.999") << double(-9999.999f) << "entered"
                                         << "-9999.999" << false;
    QTest::newRow("a negative thousandth") << double(-0.001f) << "entered"
                                           << "-0.001" << false;
    // 16777216 is 2 to the 24th. Above it single precision can no longer hold every whole number:
    // 16777217 has no form of its own.
    QTest::newRow("the largest whole number single precision keeps") << 16777216.0 << "entered"
                                                                     << "16777216" << false;
    QTest::newRow("a large whole number") << 123456789.0 << "entered"
                                          << "123456789" << false;
    // SQLite keeps -0.0 as 0: negative numbers that print as zero stand for it.
    QTest::newRow("a negative number that prints as zero") << -0.0002 << "entered"
                                                           << "0.000" << false;
    // -0.04 rounds to zero at one decimal and must lose its minus sign. It is still a fault, since
    // the stored number has two decimals and one is printed.
    QTest::newRow("a negative number that prints as zero at one decimal") << -0.04 << "1"
                                                                          << "0.0" << true;
    // 97.25 is exact in binary, so one decimal is a true tie: the row expects it to go up to 97.3,
    // where rounding to even would give 97.2. The next row likewise expects 3 for 2.5, not 2.
    QTest::newRow("a fixed decimal cuts a weight") << 97.25 << "1"
                                                   << "97.3" << true;
    QTest::newRow("no decimal cuts a rest") << 2.5 << "0"
                                            << "3" << true;
    // The fixed format alone is no fault: 97.5 has one decimal and prints one.
    QTest::newRow("a fixed decimal of a number that has one") << 97.5 << "1"
                                                              << "97.5" << false;
}

// A stored number prints with the decimals it has; the fault check names one that does not.
void TestReportPages::numbersPrintAsEntered()
{
    QFETCH(double, stored);
    QFETCH(QString, format);
    QFETCH(QString, printed);
    QFETCH(bool, fault);
    Sql::exec(QStringLiteral("CREATE TABLE Probe (Value REAL)"));
    // Binding hands the double over as it is, so a single-precision value reaches the column
    // without first being rounded to decimal text.
    Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (?)"), {stored});
    const Report report(
        ReportTemplate::parse(fieldReport(QStringLiteral("{Value}"), format, 100, false), QStringLiteral("probe")));
    const auto rendered = report.render();
    QCOMPARE(textsInOrder(rendered->pages.at(0)).at(0)->text, printed);
    const QStringList faults = ReportLayout::faults(*rendered);
    QCOMPARE(faults.isEmpty(), !fault);
    if (fault) {
        // The fault has to be the one about decimals; a complaint of another kind, such as a cut
        // text, would not satisfy the row.
        QVERIFY2(faults.first().contains(QStringLiteral("fewer decimals")), qPrintable(faults.first()));
    }
}

// A row takes its number from {Value} or writes a literal into the expression; rows of literals
// store 0.0, which they do not print. The format belongs to the whole field, while text() inside
// an expression carries a format of its own.
void TestReportPages::numbersAndDatesInTheUsersLocale_data()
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
    // German would group this number as 123.456,5; the pages are expected to leave the group
    // separator out.
    QTest::newRow("German, no group separator") << german << 123456.5 << "{Value}"
                                                << "entered"
                                                << "123456,5" << false;
    // 182.46 at one decimal loses a digit and is a fault here, where the field is the number
    // itself. The same rounding inside a joined text, as in "Average weight: 182,5 lb", is
    // expected to give none.
    QTest::newRow("German, a fixed decimal") << german << 182.46 << "{Value}"
                                             << "1"
                                             << "182,5" << true;
    QTest::newRow("German, a number of no format") << german << 182.5 << "{Value}"
                                                   << ""
                                                   << "182,5" << false;
    QTest::newRow("German, a number in a text")
        << german << 182.46 << "\"Average weight: \" & text({Value}, 1) & \" lb\""
        << ""
        << "Average weight: 182,5 lb" << false;
    QTest::newRow("German, an entered number in a text") << german << 21.25 << "text({Value}, \"entered\") & \" %\""
                                                         << ""
                                                         << "21,25 %" << false;
    // The division comes before the joining and keeps its fraction, so 43 / 2 gives 21.5, which
    // then takes the locale's comma.
    QTest::newRow("German, a computed number in a text") << german << 0.0 << "\"Mean \" & 43 / 2"
                                                         << ""
                                                         << "Mean 21,5" << false;
    QTest::newRow("German, a long date") << german << 0.0 << "'2026-12-19'"
                                         << "dddd d MMMM yyyy"
                                         << "Samstag 19 Dezember 2026" << false;
    QTest::newRow("German, a long date in a text") << german << 0.0 << "\"For \" & text('2026-12-19', \"d MMMM yyyy\")"
                                                   << ""
                                                   << "For 19 Dezember 2026" << false;
    // "time" names a fixed form, so the hour stays in twelve-hour form with PM although German
    // times use twenty-four hours.
    QTest::newRow("German, the time format stays") << german << 0.0 << "'18:30:00'"
                                                   << "time"
                                                   << "06:30 PM" << false;
    QTest::newRow("French, as entered") << french << 97.25 << "{Value}"
                                        << "entered"
                                        << "97,25" << false;
    QTest::newRow("French, a long date") << french << 0.0 << "'2026-12-19'"
                                         << "d MMMM yyyy"
                                         << "19 décembre 2026" << false;
    // The comparison is exact, so the minus must come out as a plain hyphen: an invisible
    // direction mark beside it would fail the row.
    QTest::newRow("Hebrew, a negative number") << QLocale(QLocale::Hebrew, QLocale::Israel) << -2.5 << "{Value}"
                                               << "entered"
                                               << "-2.5" << false;
    // A date written in a right-to-left locale reads as one run among the template's words.
    const QLocale hebrew(QLocale::Hebrew, QLocale::Israel);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    for (const QLocale& rightToLeft : {hebrew, arabic}) {
        // U+2068 opens an isolate and U+2069 closes it. Between them the date takes its own
        // direction without reordering the English words around it, and the exact comparison
        // requires both marks.
        QTest::addRow("%s, a long date in a text", qPrintable(rightToLeft.name()))
            << rightToLeft << 0.0 << "\"For \" & text('2026-12-19', \"d MMMM yyyy\")"
            << "" << QStringLiteral("For \u2068%1\u2069").arg(rightToLeft.toString(QDate(2026, 12, 19), "d MMMM yyyy"))
            << false;
    }
    // Unlike the date above, a number joined to a text is expected without isolate marks.
    QTest::newRow("Hebrew, a number in a text keeps its place")
        << hebrew << 182.46 << "\"Average weight: \" & text({Value}, 1) & \" lb\""
        << ""
        << "Average weight: 182.5 lb" << false;
    // Counts, whole numbers and the numbers a text is joined from in the locale's digits, as its other
    // numbers; a date the program writes by its parts in the order of the locale's own long date.
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    for (const QLocale& ownDigits : {persian, arabic}) {
        const QString name = ownDigits.name();
        // count() is 1 because Probe holds a single row. The expected digit comes from the locale
        // itself, so the row needs no digits written out.
        QTest::addRow("%s, a count in a text", qPrintable(name))
            << ownDigits << 97.25 << "\"Tests: \" & count()"
            << "" << QStringLiteral("Tests: ") + ownDigits.toString(1) << false;
        QTest::addRow("%s, a whole number in a text", qPrintable(name))
            << ownDigits << 0.0 << "\"User ID: \" & 7 & \" of \" & 45"
            << "" << QStringLiteral("User ID: %1 of %2").arg(ownDigits.toString(7), ownDigits.toString(45)) << false;
        // toString() of a double writes up to six significant digits by default, enough for 97.25.
        // A number with more digits would need its precision given here.
        QTest::addRow("%s, a number joined to a text", qPrintable(name))
            << ownDigits << 97.25 << "\"Weight \" & {Value}"
            << "" << QStringLiteral("Weight ") + ownDigits.toString(97.25) << false;
    }
    // The pattern says which parts to write, not their order: with the day first in "d MMMM yyyy",
    // Japanese still prints year, month, day.
    QTest::newRow("Japanese, a long date") << japanese << 0.0 << "'2024-07-01'"
                                           << "d MMMM yyyy"
                                           << "2024年7月1日" << false;
    // The weekday moves from the front of the pattern to the end of the date and stands there
    // without a space. 2 March 2026 is a Monday, hence the last character.
    QTest::newRow("Japanese, a date with its weekday") << japanese << 0.0 << "'2026-03-02'"
                                                       << "ddd d MMM yyyy"
                                                       << "2026年3月2日月" << false;
    QTest::newRow("Japanese, a long date in a text")
        << japanese << 0.0 << "\"For \" & text('2024-07-01', \"dddd d MMMM yyyy\")"
        << "" << QStringLiteral("For 2024年7月1日月曜日") << false;
    // A pattern of digits alone is printed as written, with its own order, padding and hyphens.
    QTest::newRow("Japanese, a date of digits keeps its form") << japanese << 0.0 << "'2026-03-02'"
                                                               << "yyyy-MM-dd"
                                                               << "2026-03-02" << false;
    QTest::newRow("British, as entered") << british << 1234.5 << "{Value}"
                                         << "entered"
                                         << "1234.5" << false;
}

// Pages write numbers and the names of months and days as the user's locale does, as the windows
// write them (no group separators); a stored number keeps the decimals it has.
void TestReportPages::numbersAndDatesInTheUsersLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(double, stored);
    QFETCH(QString, value);
    QFETCH(QString, format);
    QFETCH(QString, printed);
    QFETCH(bool, fault);
    const QLocale before;
    QLocale::setDefault(locale);
    // The guard puts the old locale back on each way out, including the early return a failed
    // check makes; otherwise later tests would print in this row's locale.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    Sql::exec(QStringLiteral("CREATE TABLE Probe (Value REAL)"));
    Sql::exec(QStringLiteral("INSERT INTO Probe VALUES (?)"), {stored});
    const Report report(ReportTemplate::parse(fieldReport(value, format, 300, false), QStringLiteral("probe")));
    const auto rendered = report.render();
    QCOMPARE(textsInOrder(rendered->pages.at(0)).at(0)->text, printed);
    const QStringList faults = ReportLayout::faults(*rendered);
    // Passes when faults are present exactly where the row expects them; the message lists them,
    // which helps when an unexpected one appears.
    QVERIFY2(faults.isEmpty() != fault, qPrintable(faults.join(QLatin1Char('\n'))));
}

// Three outcomes are covered: a number, date, time or caption that fits once its font is reduced,
// one that does not fit even at half size, and an ordinary text, which is shortened without being
// made smaller first.
void TestReportPages::numbersDatesAndTimesPrintWhole_data()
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
    // Being allowed to grow must not wrap a number: split over two lines, 9999.999 could be read
    // as two numbers. It shrinks just as in the fixed box.
    QTest::newRow("a number wider than a box that grows") << english << 9999.999 << "{Value}"
                                                          << "entered" << 36.0 << true << true << false;
    QTest::newRow("a number of a fixed decimal") << english << 123456.5 << "{Value}"
                                                 << "1" << 36.0 << false << true << false;
    QTest::newRow("a Hebrew time in a narrow column") << hebrew << 0.0 << "'08:00:00'"
                                                      << "time" << 45.0 << false << true << false;
    QTest::newRow("a Hebrew long date") << hebrew << 0.0 << "'2026-12-19'"
                                        << "dddd d MMMM yyyy" << 90.0 << false << true << false;
    // Thirteen characters in 20 points leave about 1.5 points for each, too few even at half size,
    // so shortening is all that remains.
    QTest::newRow("a number too wide even at half its size") << english << 123456789.125 << "{Value}"
                                                             << "entered" << 20.0 << false << false << false;
    QTest::newRow("a name is shortened as before") << english << 0.0 << "'Marie-Thérèse Anaïs Noël'"
                                                   << "" << 60.0 << false << false << false;
    // A caption is the template's: in a wide font it prints smaller rather than cut.
    QTest::newRow("a caption wider than its box") << english << 0.0 << "Resting Heart Rate, Morning 1"
                                                  << "" << 120.0 << false << true << true;
    // The caption is given without quotes because it is plain text, not an expression. Its 29
    // characters have about 1.7 points each in this box.
    QTest::newRow("a caption too wide even at half its size") << english << 0.0 << "Resting Heart Rate, Morning 1"
                                                              << "" << 50.0 << false << false << true;
}

// A number, a date or a time too wide for its box prints whole in a smaller font: cut, it would
// read as another value. So does a caption of the template's, whose box was drawn for narrower fonts.
void TestReportPages::numbersDatesAndTimesPrintWhole()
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
    // A shortened field has to show it in three ways: the ellipsis at the end of its text, its cut
    // flag and a reported fault. The checks after this block are for whole fields only, hence the
    // return.
    if (!whole) {
        QVERIFY(field.text.endsWith(QChar(0x2026)));
        QVERIFY(field.cut);
        QVERIFY(!faults.isEmpty());
        return;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(!field.text.contains(QChar(0x2026)), qPrintable(field.text));
    // No wrapped lines means the value stayed on one line, which matters most in the row whose box
    // may grow.
    QVERIFY(field.lines.isEmpty());
    // The font must really have shrunk from its 10 points, but not below 5, the half at which
    // shrinking gives way to shortening.
    QVERIFY(field.font.size < 10);
    QVERIFY(field.font.size >= 5);
    QImage points(1, 1, QImage::Format_Mono); // the layout measures at 72 dots per inch: one dot a point
    points.setDotsPerMeterX(qRound(72 / 0.0254));
    points.setDotsPerMeterY(qRound(72 / 0.0254));
    // The width is measured in the reduced font the field ended up with, so this proves that the
    // smaller size was small enough.
    QVERIFY(QFontMetricsF(field.font.font(), &points).horizontalAdvance(field.text) <= field.rect.width() + 0.5);
}

// The alignment is that of the page: text that runs from the right must not swap left and right.
// With no alignment the text is expected at the left edge, as with AlignLeft.
void TestReportPages::rightToLeftTextsReadInTheirBoxes_data()
{
    QTest::addColumn<int>("align");
    QTest::newRow("aligned left") << int(Qt::AlignLeft);
    QTest::newRow("aligned right") << int(Qt::AlignRight);
    QTest::newRow("of no alignment") << 0;
}

// A Hebrew time reads from the right, its clock time first, and keeps the place its column gives
// it on a page of left-to-right words.
void TestReportPages::rightToLeftTextsReadInTheirBoxes()
{
    QFETCH(int, align);
    const QString clock = QStringLiteral("08:00");
    const QString time = clock + QStringLiteral(" \u05DC\u05E4\u05E0\u05D4\u05F4\u05E6");
    const QRectF box(10, 10, 200, 20);
    // Paints one item alone on a white image, so any dark pixel belongs to its text. The box runs
    // from 10 to 210 across an image 220 wide, leaving room to notice text that sticks out on
    // either side.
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
    // Finds the first and last columns with a pixel darker than mid-grey. A blank image gives 220
    // and -1, which fail both edge checks below, so text that was never drawn cannot pass.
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
    if (align == Qt::AlignRight) {
        // The box ends at 210, so the ink must reach column 206 or beyond; the 4 pixels allow for
        // the blank space beside a glyph.
        QVERIFY2(last >= box.right() - 4, qPrintable(QString::number(last)));
    } else {
        QVERIFY2(first <= box.left() + 4, qPrintable(QString::number(first)));
    }
    // The clock time is the right end of the line: the line prints as the same words do set from
    // the left with marks that hold them in that order.
    const QString hebrew = time.mid(clock.size() + 1);
    // U+200E is an invisible left-to-right mark. Put first, it sets the direction of the whole
    // line, so the Hebrew stands on the left and 08:00 on the right, the order expected of the
    // unmarked text.
    const QString leftToRight = QStringLiteral("\u200E%1\u200E %2").arg(hebrew, clock);
    const QImage line = painted(time, Qt::AlignRight);
    const QImage ordered = painted(leftToRight, Qt::AlignRight);
    int differing = 0;
    for (int x = 0; x < line.width(); ++x) {
        for (int y = 0; y < line.height(); ++y) {
            // Adds one for each pixel that is dark in one image and light in the other, so small
            // differences in the smoothing of edges do not count.
            differing += (qGray(line.pixel(x, y)) < 128) != (qGray(ordered.pixel(x, y)) < 128);
        }
    }
    QVERIFY2(differing <= 4, qPrintable(QString::number(differing)));
    // and not as it would from the left.
    const QImage reversed = painted(QStringLiteral("\u200E%1 %2\u200E").arg(clock, hebrew), Qt::AlignRight);
    int apart = 0;
    for (int x = 0; x < line.width(); ++x) {
        for (int y = 0; y < line.height(); ++y) {
            apart += (qGray(line.pixel(x, y)) < 128) != (qGray(reversed.pixel(x, y)) < 128);
        }
    }
    QVERIFY2(apart > 20, qPrintable(QString::number(apart)));
}

// The ranges end where single precision still tells neighbouring steps apart. Just below 16384 its
// numbers lie 1/1024 apart, less than a thousandth; from 16384 on they lie 1/512 apart, and some
// neighbouring thousandths would become the same number.
void TestReportPages::everyStepPrintsAsTyped_data()
{
    QTest::addColumn<int>("first"); // in steps
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("decimals"); // a step is a unit of the last decimal
    QTest::newRow("thousandths below one") << 0 << 999 << 3;
    QTest::newRow("thousandths up to 9999.999") << 9'990'000 << 9'999'999 << 3;
    QTest::newRow("thousandths up to 16383.999") << 16'383'000 << 16'383'999 << 3;
    QTest::newRow("hundredths up to 99999.99") << 9'999'000 << 9'999'999 << 2;
    // Both ends are inclusive and the loop counts upwards, so the lower number, -9'999'999, comes
    // first.
    QTest::newRow("negative thousandths down to -9999.999") << -9'999'999 << -9'990'000 << 3;
    QTest::newRow("whole numbers up to 16777216") << 16'776'000 << 16'777'216 << 0;
}

// Every number typed with up to three decimals, kept in single precision, prints as it was typed.
void TestReportPages::everyStepPrintsAsTyped()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, decimals);
    const int scale = decimals == 3 ? 1000 : decimals == 2 ? 100 : 1;
    for (int step = first; step <= last; ++step) {
        // The sign is written apart and the digits come from the absolute value, since a negative
        // remainder would put a second minus after the decimal point.
        QString typed = (step < 0 ? QStringLiteral("-") : QString()) + QString::number(std::abs(step) / scale);
        // The remainder loses its leading zeros and gets them back here: step 5 at three decimals
        // becomes "005", then 0.005. Trailing zeros go next, as nobody types them: step 500
        // becomes 0.5, and step 0 is left with no fraction and reads "0".
        QString fraction = QString::number(std::abs(step) % scale).rightJustified(decimals, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0'))) {
            fraction.chop(1);
        }
        if (!fraction.isEmpty()) {
            typed += QLatin1Char('.') + fraction;
        }
        // Rounding happens once, in toFloat(); widening to double is exact. The value is thus what
        // a single-precision store of the typed text would give back.
        const auto kept = static_cast<double>(typed.toFloat());
        if (Expression::entered(kept) != typed) {
            // QFAIL returns at once, so a row reports only the first number that prints
            // differently.
            QFAIL(qPrintable(QStringLiteral("%1 prints as %2").arg(typed, Expression::entered(kept))));
        }
    }
}
