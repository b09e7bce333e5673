// Page breaks: a table's headings on every page, labels kept with their rows, and the faults of a
// break named.
#include "TestReportPages.h"

#include "TestSupport.h"

#include "ReportSamples.h"

#include "Report.h"
#include "checks/ChartFaults.h"
#include "checks/PageFaults.h"
#include "layout/RenderedReport.h"
#include "layout/ReportLayout.h"

#include "core/Database.h"

#include <QTest>

void TestReportPages::longTablesKeepTheirHeadings_data()
{
    QTest::addColumn<QList<int>>("teams"); // the rows of each team, 200 in all
    // The page holds 680 points: a team's header 20, a row 16.
    QTest::newRow("even teams") << QList<int>{50, 50, 50, 50};
    QTest::newRow("a header fits on the page's last line, its first row does not") << QList<int>{40, 60, 100};
    QTest::newRow("a header and its first row just fit") << QList<int>{39, 61, 100};
    QTest::newRow("one team over five pages, room at the end for the chart's caption only") << QList<int>{200};
}

void TestReportPages::longTablesKeepTheirHeadings()
{
    QFETCH(QList<int>, teams);
    Sql::exec(QStringLiteral("CREATE TABLE FixtureLines (Team TEXT, Seq INTEGER, Joined TEXT)"));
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
        QStringList body; // the page without its header, footer and chart, a line per text
        for (const PageItem* text : texts) {
            if (text->text == QLatin1String("Members by team")) {
                captionPage = p;
            } else if (text->text != QLatin1String("Team sheets") && !text->text.startsWith(QLatin1String("Page "))) {
                body << text->text;
            }
        }
        for (const PageItem& item : rendered->pages.at(p).items) {
            chartPage = item.kind == PageItem::Chart ? p : chartPage;
        }
        if (body.isEmpty() && p == chartPage) {
            continue;
        }
        const QString where = QStringLiteral("page %1: %2").arg(p + 1).arg(body.join(QLatin1String(" | ")));
        // The headings first, and a row last: no header is left alone at the foot.
        QVERIFY2(body.size() > 3 && body.at(0).startsWith(QLatin1String("Team ")) &&
                     body.at(1) == QLatin1String("Member") && body.at(2) == QLatin1String("Joined"),
                 qPrintable(where));
        QVERIFY2(body.at(body.size() - 2).startsWith(QLatin1String("Row ")), qPrintable(where));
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
    QCOMPARE(captionPage, chartPage);
}

// A team's heading, a team's total, the notes' heading and the boxes to write in each placed
// where a page ends. The page holds 680 points: a team's heading 20, a row 16, its total 18;
// the notes' heading 40, a note 16; the boxes 60, in three lines.
void TestReportPages::pageBreaksKeepLabelsWithTheirRows_data()
{
    QTest::addColumn<QList<int>>("teams");
    QTest::addColumn<int>("notes");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("boxes"); // on the last page

    QTest::newRow("a team's last row fills the page, its total does not fit") << QList<int>{41} << 2 << 2 << 6;
    QTest::newRow("the notes' heading fits at the foot, the first note does not") << QList<int>{37} << 3 << 2 << 6;
    QTest::newRow("a team's heading fits at the foot, its first row does not") << QList<int>{38, 5} << 1 << 2 << 6;
    QTest::newRow("the notes go on to a second page") << QList<int>{10} << 40 << 2 << 6;
    QTest::newRow("the last note fills the page, no box fits") << QList<int>{36} << 1 << 1 << 0;
    QTest::newRow("the last note leaves room for one line of boxes") << QList<int>{35} << 1 << 1 << 2;
}

void TestReportPages::pageBreaksKeepLabelsWithTheirRows()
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
            Sql::exec(QStringLiteral("INSERT INTO FixtureLines VALUES (?, ?)"), {name, ++seq});
            teamOf.insert(QStringLiteral("Row %1").arg(seq), name);
        }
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
        QStringList above; // the page's texts so far, headings printed again included
        for (const PageItem* text : textsInOrder(rendered->pages.at(p))) {
            const QString where =
                QStringLiteral("page %1: \"%2\" under %3").arg(p + 1).arg(text->text, above.join(QLatin1String(" | ")));
            if (text->text.startsWith(QLatin1String("Row "))) {
                QVERIFY2(above.contains(QStringLiteral("Team ") + teamOf.value(text->text)) &&
                             above.contains(QStringLiteral("Member")),
                         qPrintable(where));
                rows << text->text;
            } else if (text->text.startsWith(QLatin1String("Note "))) {
                QVERIFY2(above.contains(QStringLiteral("Notes")) && above.contains(QStringLiteral("Note")),
                         qPrintable(where));
                rows << text->text;
            }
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
        QVERIFY2(pageOf.contains(total), qPrintable(total));
        QCOMPARE(pageOf.value(total), pageOf.value(lastRowOf.value(name)));
    }
    QCOMPARE(pageOf.value(QStringLiteral("Notes")), pageOf.value(QStringLiteral("Note 1")));

    const auto& last = rendered->pages.last().items;
    QCOMPARE(std::count_if(last.begin(), last.end(), [](const PageItem& item) { return item.kind == PageItem::Box; }),
             boxes);
}

// The faults of a page break are found on a report laid out without the rules above.
void TestReportPages::pageBreakFaultsAreNamed()
{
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
    report.printable = QRectF(36, 36, 540, 720);
    report.pages.resize(3);
    report.pages[0].items = {text("Row 1", 60, PageItem::Body), text("Cardio Log", 700, PageItem::Heading),
                             text("Page 1", 740, PageItem::Frame)};
    report.pages[1].items = {text("Team A", 40, PageItem::Heading), text("Total A: 3", 60, PageItem::Total),
                             text("Row 2", 80, PageItem::Body)};
    report.pages[2].items = {text("Weights Log", 40, PageItem::Heading), box};
    QCOMPARE(ReportLayout::faults(report),
             (QStringList{"page 1: the heading \"Cardio Log\" is alone at the foot of the page",
                          "page 2: the total \"Total A: 3\" is alone at the top of the page",
                          "page 3: the page holds nothing but empty boxes"}));
}
