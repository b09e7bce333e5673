// Printing a 1,000-row report to a PDF file: opening the template, reading the rows, laying out the
// pages with their groups, formulas, subreports and a chart of 1,000 days, and writing the file.
// Target: under 300 ms, beside the statements that read its rows through SQLite's own C API, the two
// in turns.
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
#include "Report.h"
#include "core/Database.h"
#include "layout/RenderedReport.h"
#include "paint/PdfFile.h"

#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>

using namespace Korvane;
using namespace Korvane::Reporting;

namespace {

constexpr double kTargetMs = 300;

// A database, the shared connection, with the template's 1,000 rows and its notes.
void openThousandRows(const QString& path)
{
    {
        QSqlDatabase create = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-create"));
        create.setDatabaseName(path);
        create.open();
        create.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-create"));
    const QSqlDatabase db = Database::open(path);
    for (const char* statement :
         {"CREATE TABLE FixtureWeights (Trainee INTEGER, Program TEXT, Exercise TEXT, Day TEXT, Pounds REAL)",
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
          "INSERT INTO FixtureWeights SELECT 7, 'Program ' || (i % 4), 'Exercise ' || i, "
          "date('2024-01-01', '+' || i || ' days'), 50 + i % 90 FROM n",
          "CREATE TABLE FixtureNotes (Note_Program TEXT, Note_Text TEXT)",
          "INSERT INTO FixtureNotes VALUES ('Program 0', 'Warm up'), ('Program 1', 'Rest'), ('Program 2', "
          "'Stretch')"}) {
        Sql::exec(QLatin1String(statement), {}, db);
    }
}

} // namespace

// The printing beside the statements it reads its rows with, through SQLite's own C API, the two in turns.
int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("bench.mdb"));
        openThousandRows(path);
        const QString pdf = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
        int pages = 0;
        const Bench::BesideAnchor printing = Bench::timeBesideItsStatements(
            Database::connection(),
            [&] {
                auto report = Report::open(QStringLiteral(KORVANE_REPORT_TEMPLATE));
                report->locateTable(1, path);
                report->openSubreport(QStringLiteral("subNotes")).locateTable(1, path);
                report->setParameter(1, 7);
                report->setParameter(2, QStringLiteral("Ann"));
                report->setParameter(3, QStringLiteral("True"));
                report->setParameter(4, QDate(2024, 1, 1));
                const auto printed = report->render();
                ReportPainter::writePdf(*printed, pdf);
                pages = static_cast<int>(printed->pages.size());
            },
            Bench::sized(9, 1));
        Bench::printBesideAnchor(QStringLiteral("The report of %1 pages").arg(pages), printing);
        Bench::printTarget(QStringLiteral("the report printed"), printing.program, kTargetMs, " ms");
        Database::close();
        return 0;
    });
}
