// Templates that fail: refused with their reasons, and a failed report that shows no viewer and opens
// once the template is back.
#include "TestReportEngine.h"

#include "ReportError.h"
#include "clsVantorReports.h"
#include "viewer/frmVantorReports.h"

#include "core/Database.h"
#include "core/Prompts.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A JSON document written with ' for ".
QByteArray json(const char* text)
{
    // Every single quote is replaced, so a document written this way cannot have an apostrophe in
    // its texts.
    return QByteArray(text).replace('\'', '"');
}

} // namespace

void TestReportEngine::faultyTemplatesAreRefused_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");
    // The bracket opened on the second line meets a brace on the third, which is the line the
    // message must name.
    QTest::newRow("not JSON") << json("{\n'areas': [\n}") << "(line 3)";
    QTest::newRow("unknown setting") << json("{'areas': [], 'colour': 'red'}") << "\"colour\" is not a setting";
    QTest::newRow("table name that is SQL")
        << json("{'table': {'name': 'Parq; DROP TABLE Parq'}}") << "is not a plain name";
    QTest::newRow("column name that is SQL")
        << json("{'table': {'name': 'Parq', 'where': [['a = 1 OR 1', '=', '1']]}}") << "is not a plain name";
    QTest::newRow("field naming an odd column") << json("{'areas': [{'kind': 'details', 'sections': [{'objects': [ "
                                                        "{'type': 'field', 'value': '{Parq_Id!}'}]}]}]}")
                                                << "is not a plain column name";
    // {?2} asks for a parameter by its number, and only one is declared.
    QTest::newRow("unknown parameter")
        << json("{'parameters': [{'name': 'A', 'type': 'text'}], 'formulas': {'F': '{?2}'}}")
        << "There is no parameter field 2";
    // The circle runs through two formulas, F to G and back to F, so a check of each formula for
    // its own name would not find it.
    QTest::newRow("formula that refers to itself")
        << json("{'formulas': {'F': '{@G} + 1', 'G': '{@F}'}}") << "refers to itself";
    QTest::newRow("page number outside the page areas")
        << json("{'areas': [{'kind': 'details', 'sections': [{'objects': [ {'type': 'field', 'value': "
                "'{PageNumber}'}]}]}]}")
        << "known only in the page header and footer";
    QTest::newRow("unknown chart style")
        << json("{'areas': [{'kind': 'reportFooter', 'sections': [{'objects': [ {'type': 'chart', 'style': 7, "
                "'category': '1', 'series': [{'value': '1'}]}]}]}]}")
        << "7 is not a chart style";
    QTest::newRow("unknown way to combine a chart's rows")
        << json("{'areas': [{'kind': 'reportFooter', 'sections': [{'objects': [ {'type': 'chart', 'combine': "
                "'median', 'category': '1', 'series': [{'value': '1'}]}]}]}]}")
        << "\"median\" is not a way to combine";
    QTest::newRow("unknown subreport") << json("{'areas': [{'kind': 'reportFooter', 'sections': [{'objects': [ "
                                               "{'type': 'subreport', 'name': 'subMissing'}]}]}]}")
                                       << "there is no subreport \"subMissing\"";
    // The subreport starts at 10 and the text ends at 15 + 10 = 25, below the subreport's top.
    QTest::newRow("object under a subreport")
        << json("{'subreports': {'s': {}}, 'areas': [{'kind': 'reportFooter', 'sections': [{'objects': [ {'type': "
                "'subreport', 'name': 's', 'y': 10, 'height': 10}, {'type': 'text', 'y': 15, 'height': 10}]}]}]}")
        << "reaches below the top of a subreport";
    QTest::newRow("two details areas") << json("{'areas': [{'kind': 'details'}, {'kind': 'details'}]}")
                                       << "there twice";
}

// Parses the document under a made-up file name; the error must have the template fault number and
// give both the reason and that name.
void TestReportEngine::faultyTemplatesAreRefused()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    try {
        ReportTemplate::parse(document, QStringLiteral("faulty.rpt"));
        // QFAIL ends the test function here, so a template that is read without an error cannot
        // pass.
        QFAIL("the template was read");
    } catch (const AppError& error) {
        QCOMPARE(error.number(), ReportErrorNumber::TemplateFault);
        QVERIFY2(error.description().contains(reason), qPrintable(error.description()));
        QVERIFY(error.description().contains(QStringLiteral("faulty.rpt")));
    }
}

void TestReportEngine::refusedOperations_data()
{
    // The operation is an index into the array of calls in the test, so the rows and the array
    // must keep the same order.
    QTest::addColumn<int>("operation");
    QTest::addColumn<qint32>("number");
    QTest::newRow("subreport") << 0 << ReportErrorNumber::NoSuchPart;
    QTest::newRow("area by number") << 1 << ReportErrorNumber::NoSuchPart;
    QTest::newRow("area by name") << 2 << ReportErrorNumber::NoSuchPart;
    QTest::newRow("section") << 3 << ReportErrorNumber::NoSuchPart;
    QTest::newRow("parameter field 5") << 4 << ReportErrorNumber::NoSuchPart;
    QTest::newRow("a text for a date") << 5 << ReportErrorNumber::UnsuitedValue;
    QTest::newRow("table 2") << 6 << ReportErrorNumber::NoSuchPart;
    QTest::newRow("a database file that is not there") << 7 << ErrorNumber::FileNotFound;
    QTest::newRow("a table that is not in the database") << 8 << ErrorNumber::ProviderFailure;
    QTest::newRow("a chart style that is not there") << 9 << ReportErrorNumber::UnsuitedValue;
}

// Opens a fresh report for each row and runs one call on it, comparing the error's number only.
void TestReportEngine::refusedOperations()
{
    QFETCH(int, operation);
    QFETCH(qint32, number);
    auto report = openWeights();
    // The calls are only stored here. They capture by reference and one of them runs below, while
    // the report is still open.
    const std::function<void()> operations[] = {
        [&] { report->openSubreport(QStringLiteral("subnotes")); },
        [&] { report->setAreaSuppressed(8, true); },
        [&] { report->setAreaSuppressed(QStringLiteral("GH2"), true); },
        [&] { report->setSectionSuppressed(QStringLiteral("GF1b"), false); },
        [&] { report->setParameter(5, QStringLiteral("True")); },
        [&] { report->setParameter(4, QStringLiteral("2026-01-01")); },
        [&] { report->locateTable(2, m_sandbox->databasePath()); },
        [&] { report->locateTable(1, m_sandbox->path(QStringLiteral("missing.mdb"))); },
        [&] {
            // The table is renamed once the report is open, so it is missing when the database is
            // checked and not when the report is opened.
            Sql::exec(QStringLiteral("ALTER TABLE FixtureWeights RENAME TO Renamed"));
            report->checkDatabase();
        },
        [&] { report->charts().front().setStyle(7); },
    };
    try {
        operations[operation]();
        QFAIL("the operation was done");
    } catch (const AppError& error) {
        QCOMPARE(error.number(), number);
    }
}

// The file and document columns together choose what stands in the reports folder: no file name
// leaves the template missing, a name with a null document gives one that cannot be read, and a
// name with a document writes it.
void TestReportEngine::failedReportsShowNoViewerNorAnEarlierReport_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("reason");
    QTest::newRow("key outside the catalogue") << "Unknown"
                                               << "" << QByteArray() << ""
                                               << "There is no report called \"Unknown\"";
    // Keys are matched by exact letter case: "Parq" is in the catalogue, "parq" is not.
    QTest::newRow("key in another letter case") << "parq"
                                                << "" << QByteArray() << ""
                                                << "There is no report called \"parq\"";
    QTest::newRow("missing template") << "Parq"
                                      << "" << QByteArray() << ""
                                      << "crParq.rpt was not found";
    // There, but every read of it fails (null document: a link to such a file).
    QTest::newRow("a template that cannot be read") << "Parq"
                                                    << "crParq.rpt" << QByteArray() << ""
                                                    << "crParq.rpt cannot be read: ";
    // The template has the first five subreports and everything else asked of it, so that the
    // sixth alone is missing.
    QTest::newRow("missing subreport") << "WorkOuts"
                                       << "crWorkOutSheet.rpt"
                                       << acceptingTemplate({"text", "text", "text", "text", "text", "text"}, {},
                                                            kWorkoutSubreports.mid(0, 5))
                                       << ""
                                       << "no subreport named \"FlexLines\"";
    // With no sections asked for, the report header has only RHa, so the section RHd is not found.
    QTest::newRow("missing section") << "BodyFat Report"
                                     << "crBodyFat.rpt"
                                     << acceptingTemplate({"date", "date", "integer", "text"}, {}, {}) << "M"
                                     << "no section named \"RHd\"";
    QTest::newRow("missing area 8") << "ActivityLog"
                                    << "crActivityLog.rpt"
                                    << acceptingTemplate({"text", "text", "text"}, {}, {"subActivityName"}, 7) << ""
                                    << "no area 8";
    QTest::newRow("unknown parameter field") << "Parq"
                                             << "crParq.rpt" << acceptingTemplate({"integer"}, {}, {}) << ""
                                             << "no parameter field 2";
    QTest::newRow("a parameter of another type") << "WizardWorkSheets"
                                                 << "crWizardEntry.rpt" << acceptingTemplate({"date"}, {}, {}) << ""
                                                 << "does not suit parameter field 1";
    // RHd is there this time, so the failure comes from the sex alone: a small "m" does not pass
    // for "M".
    QTest::newRow("body fat of neither sex")
        << "BodyFat Report"
        << "crBodyFat.rpt" << acceptingTemplate({"date", "date", "integer", "text"}, {"RHd"}, {}) << "m"
        << "not \"m\"";
}

// Makes the same report fail twice, first with no viewer loaded and then with another report on
// screen, which must stay as it was.
void TestReportEngine::failedReportsShowNoViewerNorAnEarlierReport()
{
    QFETCH(QString, key);
    QFETCH(QString, file);
    QFETCH(QByteArray, document);
    QFETCH(QString, sex);
    QFETCH(QString, reason);
    if (!file.isEmpty() && document.isNull()) {
        QVERIFY(QDir().mkpath(reportsFolder()));
        // On Linux this file can be opened, but a read from its start fails, so the template is
        // found and yet cannot be read. The folder is made first, as a link needs it to exist.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), QDir(reportsFolder()).filePath(file)));
    } else if (!file.isEmpty()) {
        writeTemplate(file, document);
    }
    clsVantorReports reports;
    reports.setTraineeSex(sex);
    // The answer is queued before the call because the prompt is answered while ShowReport runs.
    // Cancel gives up on the report, so one prompt is all the log may hold.
    Prompts::queueAnswers({PromptAnswer::Cancel});
    QVERIFY(!reports.ShowReport(key));
    QCOMPARE(Prompts::log().size(), 1);
    const PromptRequest warning = Prompts::log().constFirst();
    QCOMPARE(warning.kind, PromptKind::Warning);
    QVERIFY2(warning.text.contains(reason), qPrintable(warning.text));
    QVERIFY(warning.text.endsWith(QStringLiteral("clsVantorReports\r\rPrintReport")));
    QVERIFY(m_sandbox->readLog().contains(QStringLiteral("Error Source Form: clsVantorReports")));
    QVERIFY(!frmVantorReports::loaded());

    // With an earlier report on screen, the failed one leaves it and its name as they were.
    writeTemplate(QStringLiteral("crWorkOutShedule.rpt"), acceptingTemplate({}, {}, {}));
    QVERIFY(reports.ShowReport(QStringLiteral("Schedule")));
    // Kept to show afterwards that the viewer still holds this very report and not one opened
    // again.
    const auto earlier = frmVantorReports::loaded()->report();
    // The first Cancel was used up by the first failure, so the second needs one of its own.
    Prompts::queueAnswers({PromptAnswer::Cancel});
    QVERIFY(!reports.ShowReport(key));
    QCOMPARE(frmVantorReports::loaded()->report(), earlier);
    QCOMPARE(reportNameLabel()->text(), QStringLiteral("WorkOut Schedule"));
}

// Starts with no template, and puts it in place from within the prompt before answering Retry, so
// that the second attempt finds it.
void TestReportEngine::retryOpensTheTemplatePutBack()
{
    const QByteArray document = acceptingTemplate({"text", "integer"}, {}, {});
    int warnings = 0;
    // The callback uses the document and the counter by reference, so both are declared before it
    // and outlive the call to ShowReport.
    Prompts::setBackend([&](const PromptRequest&) {
        ++warnings;
        writeTemplate(QStringLiteral("crParq.rpt"), document);
        return PromptAnswer::Retry;
    });
    clsVantorReports reports;
    reports.setTraineeId(9);
    QVERIFY(reports.ShowReport(QStringLiteral("Parq")));
    // One warning means that the first attempt failed and the next one succeeded.
    QCOMPARE(warnings, 1);
    QVERIFY(frmVantorReports::loaded()->isVisible());
    // The second parameter carries the trainee's id, so "P2=9" shows that the retried report still
    // got its values.
    QVERIFY(printedTexts(*frmVantorReports::loaded()->report()).contains(QStringLiteral("P2=9")));
}
