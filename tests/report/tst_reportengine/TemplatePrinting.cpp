// A template printed over a fixture table: its pages, sections, bound values, formulas, subreports and
// category charts, and a database file of another's read without a change.
#include "TestReportEngine.h"

#include "Report.h"
#include "charts/ChartBuilder.h"
#include "charts/look/ChartBars.h"
#include "charts/look/ChartPie.h"
#include "clsVantorReports.h"
#include "layout/RenderedReport.h"
#include "layout/ReportLayout.h"
#include "paint/PdfFile.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

namespace {

// What a built chart shows under each category, as "category: value value": the points of its
// lines and bubbles, its bars, its pie's slices. A value that stands under no category is listed
// as "nowhere: value".
QStringList chartedValues(const QChart& chart)
{
    // Stays empty when the chart has no category axis, as with a pie; every point or bar would
    // then be listed under "nowhere".
    QStringList categories;
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Horizontal);
    if (auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first())) {
        categories = axis->categories();
    }
    // One list for each category, so that rows sharing a category add to it side by side instead
    // of replacing one another.
    QVector<QStringList> values(categories.size());
    QStringList nowhere;
    // A position counts only if it is a whole number within the categories. With three categories,
    // 1.0 goes under the second, while 0.5 rounds to 1, differs from it and goes to "nowhere", as
    // do -1 and 3.
    const auto place = [&](double position, double value) {
        const int at = qRound(position);
        (at == position && at >= 0 && at < categories.size() ? values[at] : nowhere) << QString::number(value);
    };
    QStringList slices;
    for (QAbstractSeries* series : chart.series()) {
        if (auto* xy = qobject_cast<QXYSeries*>(series)) {
            for (const QPointF& point : xy->points()) {
                place(point.x(), point.y());
            }
        } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (const QBarSet* set : bars->barSets()) {
                // A bar has no position of its own: its index in the set is the index of its
                // category, so a value dropped early in a set would show up here as a shift of the
                // later ones.
                const QVector<double> shown = Reporting::ChartBars::values(*set);
                for (int i = 0; i < shown.size(); ++i) {
                    place(i, shown.at(i));
                }
            }
        } else if (auto* pie = qobject_cast<QPieSeries*>(series)) {
            // Each slice under the name its legend entry gives it.
            const QStringList names = Reporting::ChartPie::names(*pie);
            const QList<QPieSlice*> pieSlices = Reporting::ChartPie::slices(*pie);
            // Goes by the slices, not the names: value(i) gives an empty name where the list of
            // names is shorter, so an unnamed slice still shows its value.
            for (int i = 0; i < pieSlices.size(); ++i) {
                slices << names.value(i) + QStringLiteral(": ") + QString::number(pieSlices.at(i)->value());
            }
        }
    }
    QStringList shown;
    // A category without values is listed too, with nothing after its colon, so a missing value
    // makes the comparison fail instead of going unseen.
    for (int i = 0; i < categories.size(); ++i) {
        shown << categories.at(i) + QStringLiteral(": ") + values.at(i).join(QLatin1Char(' '));
    }
    if (!nowhere.isEmpty()) {
        shown << QStringLiteral("nowhere: ") + nowhere.join(QLatin1Char(' '));
    }
    // Slices come last, in the order of the pie, since they belong to no axis.
    return shown + slices;
}

} // namespace

// Exports over an existing file twice, first stopped and then let through, with the same rendered
// report, and looks at the file and its folder after each.
void TestReportEngine::aStoppedExportLeavesTheFileAsItWas()
{
    // An export cancelled after its first page leaves no file of its own and the old one whole; let
    // through, it writes every page, each told as it is written.
    const auto printed = openWeights()->render();
    // The report header is left in here, which makes four pages; the tests that suppress it get
    // three.
    QCOMPARE(printed->pages.size(), 4);
    const QString pdf = m_sandbox->path(QStringLiteral("stopped/weights.pdf"));
    QVERIFY(QDir().mkpath(QFileInfo(pdf).absolutePath()));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old file");
    old.close();
    QVector<int> told;
    const auto stopAfterOne = [&](int done, int count) {
        told << done;
        // The first call comes with done at 1, so 1 < 1 is false and the export is told to stop
        // right there.
        return count == 4 && done < 1;
    };
    QVERIFY(!ReportPainter::writePdf(*printed, pdf, stopAfterOne));
    QCOMPARE(told, QVector<int>{1});
    // Lists the whole folder, so a partly written file left beside the old one under another name
    // would be found.
    QCOMPARE(QDir(QFileInfo(pdf).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("weights.pdf")});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old file"));
    old.close();

    // The same list takes the calls of the second export, and must start empty for the comparison
    // with 1 to 4.
    told.clear();
    QVERIFY(ReportPainter::writePdf(*printed, pdf, [&](int done, int) {
        told << done;
        return true;
    }));
    QCOMPARE(told, (QVector<int>{1, 2, 3, 4}));
    // The last page read back from the same path shows that the old bytes were replaced by a
    // complete document.
    QVERIFY(pdfPage(pdf, 4).contains(QStringLiteral("Page 4 of 4")));
    QCOMPARE(QDir(QFileInfo(pdf).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("weights.pdf")});
}

// Both rows run the same test; the flag picks whether the end comes from the second callback or
// from a limit on file size.
void TestReportEngine::anExportThatEndsBadlyAsItFinishesLeavesTheFileAsItWas_data()
{
    QTest::addColumn<bool>("cancelled"); // Cancel chosen while the file is finished, or the disk full
    QTest::newRow("cancelled as it finishes") << true;
    QTest::newRow("the disk full") << false;
}

void TestReportEngine::anExportThatEndsBadlyAsItFinishesLeavesTheFileAsItWas()
{
    // Every page written, the file's tail is written aside while the window answers: Cancel then, or
    // a disk that takes no more, leaves no file of its own and the old one whole, and a full disk is
    // told as a failure, not as a file written.
    QFETCH(bool, cancelled);
    const auto printed = openWeights()->render();
    const QString pdf = m_sandbox->path(QStringLiteral("finished/weights.pdf"));
    QVERIFY(QDir().mkpath(QFileInfo(pdf).absolutePath()));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old file");
    old.close();
    int pagesTold = 0;
    int finishingTold = 0;
    // Counts the page and lets the export go on: the count is above zero from the first call.
    const auto everyPage = [&](int, int) { return ++pagesTold > 0; };
    if (cancelled) {
        // The last callback is asked while the file is finished. Its first call makes the count 1,
        // and 1 == 0 is false, which cancels; the count of 1 afterwards shows that it was not
        // asked again.
        QVERIFY(!ReportPainter::writePdf(*printed, pdf, everyPage, [&] { return ++finishingTold == 0; }));
        QCOMPARE(finishingTold, 1);
    } else {
        // The old file holds 12 bytes, well under the 1024 allowed. The limit object lives only to
        // the end of this branch, so the checks after it run without it.
        const Testing::FileSizeLimit fullDisk(1024);
        // Unlike a cancel, which comes back as false, the failed write must raise an application
        // error, caught here as a number other than zero.
        QVERIFY(Testing::appErrorOf([&] { ReportPainter::writePdf(*printed, pdf, everyPage); }) != 0);
    }
    // All pages were told in both cases, which shows that the export failed after the last page
    // and not during one.
    QCOMPARE(pagesTold, static_cast<int>(printed->pages.size()));
    QCOMPARE(QDir(QFileInfo(pdf).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("weights.pdf")});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old file"));
    old.close();
}

// Changes the report through its settings, renders it, writes it as a PDF and reads the text back
// page by page, so layout and painting are tested together.
void TestReportEngine::printsTheFixtureReportPageByPage()
{
    auto report = openWeights();
    report->setAreaSuppressed(2, true); // the report header
    std::vector<ReportChart> charts = report->charts();
    QCOMPARE(charts.size(), std::size_t(1));
    // The list is a copy, but its charts still stand for those of the report: the axis title and
    // the maximum set here are looked for on the third page.
    charts.front().setStyle(ChartStyle::Bar3DWithSides);
    charts.front().setDataAxisTitle(QStringLiteral("Pounds lifted"));
    charts.front().setSeriesAxisTitle(QStringLiteral("Both programs"));
    charts.front().setDataAxisMaximum(250);
    charts.front().setDataAxisMinimum(0);
    charts.front().setAutomaticScale(false);
    const QString pdf = m_sandbox->path(QStringLiteral("weights.pdf"));
    // Rendered after all the settings, as they have to be in place when the pages are laid out.
    const auto printed = report->render();
    QCOMPARE(printed->pages.size(), 3);
    ReportPainter::writePdf(*printed, pdf);

    // Formatted by the same system setting as the report uses, so the test does not depend on the
    // date format of the machine.
    const QString date = SystemFormats::shortDate(QDate(2026, 3, 5));
    const QString first = pdfPage(pdf, 1);
    // "Row 1 " ends in a space so that Row 10 or Row 12 cannot pass for it.
    for (const char* expected :
         {"Weights Log", "For Ann O'Neil", "Program: Cardio Base", "Row 1 ", "2026-01-02", "51.0", "23.1 kg", "Row 30",
          "Total pounds: 1965", "Note: Warm up well", "Page 1 of 3"}) {
        QVERIFY2(first.contains(expected), qPrintable(expected + QStringLiteral("\n") + first));
    }
    QVERIFY(first.contains(date));
    const QString second = pdfPage(pdf, 2);
    for (const char* expected : {"For Ann O'Neil", "Program: Strength", "Press 20", "120.0", "54.4 kg",
                                 "Total pounds: 3465", "Note: Rest two minutes", "Page 2 of 3"}) {
        QVERIFY2(second.contains(expected), qPrintable(expected + QStringLiteral("\n") + second));
    }
    // The heading of the first group must not be carried over to the page of the second.
    QVERIFY(!second.contains(QStringLiteral("Cardio Base")));
    const QString third = pdfPage(pdf, 3);
    for (const char* expected : {"Pounds by day", "Pounds lifted", "250", "Page 3 of 3"}) {
        QVERIFY2(third.contains(expected), qPrintable(expected + QStringLiteral("\n") + third));
    }
    const QString all = first + second + third;
    // Looked for over all three pages, as a text printed in the wrong place could be on any of
    // them. "Training record" belongs to the report header suppressed above.
    for (const char* absent :
         {"Training record", "Detail note line", "Too early", "Not Ann", "999", "Not printed", "Program: Yoga"}) {
        QVERIFY2(!all.contains(absent), qPrintable(absent));
    }
}

// Renders one report twice with settings changed in between, so the second print also shows that
// nothing of the first is left in it.
void TestReportEngine::shownSectionsAndBoundValues()
{
    // A section shown again by name, and a parameter that looks like SQL, bound as a value.
    auto report = openWeights();
    report->setParameter(2, QStringLiteral("x'); DROP TABLE FixtureWeights; --"));
    report->setParameter(3, QStringLiteral("True"));
    // This section holds the "Program: " headings, which is why none is expected in the first
    // print and they come back once it is shown again.
    report->setSectionSuppressed(QStringLiteral("GH1a"), true);
    report->setAreaSuppressed(QStringLiteral("RH"), true);
    const QStringList texts = printedTexts(*report->render());
    // The fixture print above has none of these lines; with parameter 3 at True there are 60,
    // while the table holds 62 rows.
    QCOMPARE(texts.count(QStringLiteral("Detail note line")), 60);
    QVERIFY(texts.contains(QStringLiteral("For x'); DROP TABLE FixtureWeights; --")));
    QVERIFY(!texts.contains(QStringLiteral("Program: Strength")));
    QVERIFY(!texts.contains(QStringLiteral("Training record of the household")));
    // Counted after the render: had the parameter been joined into the query as SQL, the table
    // could be gone by now.
    QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM FixtureWeights")).toInt(), 62);

    report->setSectionSuppressed(QStringLiteral("GH1a"), false);
    report->setParameter(1, 8); // only the other trainee's row
    // The filter keeps each text containing "Program: ", so this compares the headings alone and
    // fails on a second group as well as on a missing one.
    QCOMPARE(printedTexts(*report->render()).filter(QStringLiteral("Program: ")),
             QStringList{QStringLiteral("Program: Strength")});
}

// The expected values rest on the two rows the test inserts, both of 2026-02-02, with 51 and then
// 102 pounds. A plain {Pounds} in the group footer reads the last row: 102 * 2 + 1 = 205.
void TestReportEngine::formulas_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("shown");
    QTest::newRow("arithmetic on the group's last row") << "{Pounds} * 2 + 1"
                                                        << "205";
    QTest::newRow("division by zero gives nothing") << "{Pounds} / 0"
                                                    << "";
    // As a binary number 2.675 lies slightly below its decimal value, so plain rounding could give
    // 2.67. The negative half goes away from zero, to -3.
    QTest::newRow("rounding half up") << "round(2.675, 2) & \"/\" & round(-2.5)"
                                      << "2.68/-3";
    // Inside single quotes a doubled quote stands for one, so 'b''c' gives b'c.
    QTest::newRow("text joins, missing is empty") << "\"a\" & {Missing_Value} & 'b''c'"
                                                  << "ab'c";
    // Parameter 2 is set to the text "False", which has to count as false although it is not an
    // empty text.
    QTest::newRow("if on a parameter flag") << "if({?2}, \"shown\", \"hidden\")"
                                            << "hidden";
    // Day is stored as text and parameter 1 is the date 2026-02-01, so both halves hold only if
    // the text is read as a date.
    QTest::newRow("dates compare as dates") << "{Day} > {?1} and date(\"2026-02-02\") = {Day}"
                                            << "True";
    QTest::newRow("date format") << "text({Day}, \"d MMM yyyy\")"
                                 << "2 Feb 2026";
    QTest::newRow("decimals") << "text({Pounds} / 3, 2)"
                              << "34.00";
    QTest::newRow("numbers as entered") << "text({Pounds}, \"entered\") & \" \" & text(97.25, \"entered\") & \" \" & "
                                           "text(14.5, \"entered\") & \" \" & text(2.125, \"entered\")"
                                        << "102 97.25 14.5 2.125";
    // 51 + 102 = 153 over 2 rows; the maximum of a date column comes out as the stored day.
    QTest::newRow("group sums") << "sum({Pounds}) & \" \" & count() & \" \" & maximum({Day})"
                                << "153 2 2026-02-02";
    // 153 / 2 = 76.5, and the smaller of the two rows is 51.
    QTest::newRow("average and minimum") << "average({Pounds}) & \" \" & minimum({Pounds})"
                                         << "76.5 51";
    // 2 * 3 is taken first, so 1 + 6 = 7 is true and "not" makes it False. Adding first would
    // compare 9 with 7 and end in True.
    QTest::newRow("precedence and not") << "not 1 + 2 * 3 = 7 or false"
                                        << "False";
}

// Builds a template whose only object is one field with the formula, in a group footer, so
// whatever is printed is the result of the formula.
void TestReportEngine::formulas()
{
    QFETCH(QString, formula);
    QFETCH(QString, shown);
    QJsonObject field{{"type", "field"}, {"width", 300}, {"height", 14}, {"value", formula}};
    // Parameters go by their place in this list: From is {?1} and Flag is {?2}. Both rows share a
    // day, so there is one group, one footer and one printed text.
    const QJsonObject document{
        {"parameters",
         QJsonArray{QJsonObject{{"name", "From"}, {"type", "date"}}, QJsonObject{{"name", "Flag"}, {"type", "text"}}}},
        {"table", QJsonObject{{"name", "Formula_Rows"}, {"orderBy", QJsonArray{"Day"}}}},
        {"groups", QJsonArray{"Day"}},
        {"areas", QJsonArray{QJsonObject{
                      {"kind", "groupFooter"},
                      {"group", 1},
                      {"sections", QJsonArray{QJsonObject{{"height", 14}, {"objects", QJsonArray{field}}}}}}}}};
    // Runs once for each data row and fails where the table already exists, so each run needs a
    // database without it.
    Sql::exec(QStringLiteral("CREATE TABLE Formula_Rows (Day TEXT, Pounds INTEGER, Missing_Value TEXT)"));
    Sql::exec(QStringLiteral("INSERT INTO Formula_Rows VALUES ('2026-02-02', 51, NULL), ('2026-02-02', 102, NULL)"));
    Report report(ReportTemplate::parse(QJsonDocument(document).toJson(), QStringLiteral("formula")));
    report.setParameter(1, QDate(2026, 2, 1));
    report.setParameter(2, QStringLiteral("False"));
    const QStringList texts = printedTexts(*report.render());
    QCOMPARE(texts, QStringList{shown});
}

void TestReportEngine::aSubreportOfNoRowsPrintsNothing_data()
{
    QTest::addColumn<QString>("program"); // the one the subreport links to
    QTest::addColumn<QStringList>("printed");
    // Lunge comes before Squat, though inserted after it, because the subreport orders its rows by
    // Exercise.
    QTest::newRow("rows: title, headings, rows and the closing line")
        << "Strength" << QStringList{"Before", "Last Time", "Exercise", "Lunge", "Squat", "End of list", "After"};
    // The subreport's table has no row for Stretching, while the sections around the subreport
    // print as usual.
    QTest::newRow("no rows: nothing of it") << "Stretching" << QStringList{"Before", "After"};
}

// A subreport whose rows are none prints neither its title and column headings nor its footer:
// no heading stands alone over nothing.
void TestReportEngine::aSubreportOfNoRowsPrintsNothing()
{
    QFETCH(QString, program);
    QFETCH(QStringList, printed);
    const auto text = [](const QString& words) {
        return QJsonObject{{"type", "text"}, {"width", 300}, {"height", 14}, {"text", words}};
    };
    // One object to a section, both 14 high, so the sections print one below the other in the
    // order they are listed.
    const auto section = [](const QJsonObject& object) {
        return QJsonObject{{"height", 14}, {"objects", QJsonArray{object}}};
    };
    const auto area = [](const char* kind, const QJsonArray& sections) {
        return QJsonObject{{"kind", kind}, {"sections", sections}};
    };
    // The title and the column heading are two sections of the report header, the closing line is
    // the footer, and only the details depend on a row.
    const QJsonObject sub{
        {"table", QJsonObject{{"name", "Last_Workout"}, {"orderBy", QJsonArray{"Exercise"}}}},
        {"areas",
         QJsonArray{area("reportHeader", QJsonArray{section(text("Last Time")), section(text("Exercise"))}),
                    area("details", QJsonArray{section(QJsonObject{
                                        {"type", "field"}, {"width", 300}, {"height", 14}, {"value", "{Exercise}"}})}),
                    area("reportFooter", QJsonArray{section(text("End of list"))})}}};
    // The name must match a key under "subreports" in the document. The link keeps those rows of
    // the subreport's table whose Program equals that of the row being printed.
    const QJsonObject subreport{{"type", "subreport"},
                                {"width", 300},
                                {"height", 14},
                                {"name", "subLast"},
                                {"links", QJsonObject{{"Program", "{Program}"}}}};
    const QJsonObject document{
        {"table", QJsonObject{{"name", "Sheet"}}},
        {"subreports", QJsonObject{{"subLast", sub}}},
        {"areas",
         QJsonArray{area("details", QJsonArray{section(text("Before")), section(subreport), section(text("After"))})}}};
    Sql::exec(QStringLiteral("CREATE TABLE Sheet (Program TEXT)"));
    // One row in the outer table, so the subreport is run once and "Before" and "After" are each
    // printed once.
    Sql::exec(QStringLiteral("INSERT INTO Sheet VALUES (?)"), {program});
    Sql::exec(QStringLiteral("CREATE TABLE Last_Workout (Program TEXT, Exercise TEXT)"));
    Sql::exec(QStringLiteral("INSERT INTO Last_Workout VALUES ('Strength', 'Squat'), ('Strength', 'Lunge')"));
    const Report report(ReportTemplate::parse(QJsonDocument(document).toJson(), QStringLiteral("sheet")));
    QCOMPARE(printedTexts(*report.render()), printed);
}

void TestReportEngine::rowsSharingACategoryChartUnderIt_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("combine");
    QTest::addColumn<QStringList>("charted");
    // The stored days stand under the system's short date, as the text fields print them.
    const auto days = [](const QString& first, const QString& second, const QString& third) {
        const QStringList charted{first, second, third};
        QStringList shown;
        for (int day = 0; day < charted.size(); ++day) {
            shown << SystemFormats::shortDate(QDate(2026, 2, day + 1)) + QStringLiteral(": ") + charted.at(day);
        }
        return shown;
    };
    // The first day has two weights, 111 and 222, and styles that draw a point for each row must
    // show both.
    const QStringList everyRow = days("111 222", "333", "444");
    QTest::newRow("line, a point per row") << ChartStyle::Line << "" << everyRow;
    QTest::newRow("bubbles, one per row") << ChartStyle::Bubble << "" << everyRow;
    // 111 + 222 = 333 for the first day, which happens to equal the one weight of the second.
    QTest::newRow("bars, summed unless the template says otherwise")
        << ChartStyle::Bar << "" << days("333", "333", "444");
    // (111 + 222) / 2 = 166.5; days with a single row keep their value under every way of
    // combining.
    QTest::newRow("3D bars, averaged") << ChartStyle::Bar3DWithSides << "average" << days("166.5", "333", "444");
    QTest::newRow("pie, the largest of each day") << ChartStyle::Pie << "maximum" << days("222", "333", "444");
}

// Prints a template holding only a chart, builds the chart from the printed item and compares what
// it shows under each day.
void TestReportEngine::rowsSharingACategoryChartUnderIt()
{
    // Two weigh-ins on the first day: neither is dropped, nor shifts the later days' values.
    QFETCH(int, style);
    QFETCH(QString, combine);
    QFETCH(QStringList, charted);
    QJsonObject chart{{"type", "chart"},
                      {"width", 400},
                      {"height", 200},
                      {"style", style},
                      {"category", "{Day}"},
                      {"valueLabels", false},
                      {"series", QJsonArray{QJsonObject{{"name", "Pounds"}, {"value", "{Pounds}"}}}}};
    // The key is left out altogether when no way is named, which is how a template gets the
    // default of its chart style.
    if (!combine.isEmpty()) {
        chart.insert("combine", combine);
    }
    // The chart stands in the report footer, after all rows. Ordering by Pounds within Day fixes
    // 111 before 222, on which the expected "111 222" depends.
    const QJsonObject document{
        {"table", QJsonObject{{"name", "Weigh_Ins"}, {"orderBy", QJsonArray{"Day", "Pounds"}}}},
        {"areas", QJsonArray{QJsonObject{
                      {"kind", "reportFooter"},
                      {"sections", QJsonArray{QJsonObject{{"height", 200}, {"objects", QJsonArray{chart}}}}}}}}};
    Sql::exec(QStringLiteral("CREATE TABLE Weigh_Ins (Day TEXT, Pounds REAL)"));
    // Inserted out of order on purpose of the ordering: the first day's rows stand second and last
    // here, with other days between them.
    Sql::exec(QStringLiteral("INSERT INTO Weigh_Ins VALUES ('2026-02-03', 444), ('2026-02-01', 222), "
                             "('2026-02-02', 333), ('2026-02-01', 111)"));
    const Report report(ReportTemplate::parse(QJsonDocument(document).toJson(), QStringLiteral("weigh-ins")));
    const auto charts = printedCharts(*report.render());
    QCOMPARE(charts.size(), 1);
    // Joined into one text, so that a mismatch shows the whole chart and not only the first entry
    // that differs.
    QCOMPARE(chartedValues(*ReportPainter::buildChart(*charts.first())).join(" | "), charted.join(" | "));
}

// Points one table of a subreport at a second database file and checks that its note is printed in
// place of the fixture's own.
void TestReportEngine::readsAnotherDatabaseFileReadOnly()
{
    const QString other = m_sandbox->path(QStringLiteral("other.mdb"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make-other"));
        db.setDatabaseName(other);
        QVERIFY(db.open());
        Sql::exec(QStringLiteral("CREATE TABLE FixtureNotes (Note_Program TEXT, Note_Text TEXT)"), {}, db);
        Sql::exec(QStringLiteral("INSERT INTO FixtureNotes VALUES ('Strength', 'From the other file')"), {}, db);
    }
    // The connection handle has to be gone before its connection is removed, since Qt warns of a
    // connection still in use; the block above ends its life.
    QSqlDatabase::removeDatabase(QStringLiteral("make-other"));
    auto report = openWeights();
    // Table 1 of the subreport is now read from the other file, while the main report keeps its
    // own database. The name ends in .mdb, but the file is made with SQLite.
    report->openSubreport(QStringLiteral("subNotes")).locateTable(1, other);
    const QStringList texts = printedTexts(*report->render());
    QVERIFY(texts.contains(QStringLiteral("Note: From the other file")));
    // The fixture's note for the same program must give way, not be printed beside the new one.
    QVERIFY(!texts.contains(QStringLiteral("Note: Rest two minutes")));
    // The render must take down the connections it made under this name; one left behind would
    // still be listed here.
    QCOMPARE(QSqlDatabase::connectionNames().filter(QStringLiteral("korvane-report")), QStringList());
}
