#include "TestSupport.h"

#include "clsVantorReports.h"
#include "viewer/ReportLibrary.h"

#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace Korvane;

namespace {

// The Qt libraries that only reports, charts and printing need, among those the process has loaded.
QStringList reportQtLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(no /proc/self/maps)")};
    }
    const QString loaded = QString::fromLatin1(maps.readAll());
    QStringList found;
    for (const char* name : {"libQt6Charts", "libQt6PrintSupport", "libQt6OpenGL"}) {
        if (loaded.contains(QLatin1String(name))) {
            found << QLatin1String(name);
        }
    }
    return found;
}

} // namespace

class tst_ReportLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_sandbox = std::make_unique<Testing::Sandbox>(); }
    void cleanup() { m_sandbox.reset(); }

    void startsWithoutChartsOrPrinting() { QCOMPARE(reportQtLibrariesLoaded(), QStringList()); }

    // A missing or foreign library is told in the error frame's box, each time a report is asked
    // for, and no report, fill or viewer follows.
    void refusedLibrary_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("libKorvaneReports.so") << QStringLiteral("is missing");
        QTest::newRow("not a library") << QStringLiteral("garbage.so") << QStringLiteral("could not be opened");
        QTest::newRow("another library") << QStringLiteral(KORVANE_PROGRAM_DIR "/libGlintbay.so")
                                         << QStringLiteral("could not be opened");
        // The system's loader would map what the file lacks and end the program at the first report.
        QTest::newRow("cut to half") << QStringLiteral("half.so") << QStringLiteral("damaged or incomplete");
        QTest::newRow("cut to 4 KiB") << QStringLiteral("4k.so") << QStringLiteral("damaged or incomplete");
        QTest::newRow("not to be read") << QStringLiteral("locked.so") << QStringLiteral("cannot be read");
    }
    void refusedLibrary()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QFile garbage(m_sandbox->path(QStringLiteral("garbage.so")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a library");
        garbage.close();
        QFile library(QStringLiteral(KORVANE_REPORT_LIBRARY));
        QVERIFY(library.open(QIODevice::ReadOnly));
        const QByteArray whole = library.readAll();
        for (const auto& [name, size] : {std::pair{"half.so", whole.size() / 2}, std::pair{"4k.so", qsizetype(4096)}}) {
            QFile cut(m_sandbox->path(QLatin1String(name)));
            QVERIFY(cut.open(QIODevice::WriteOnly));
            cut.write(whole.left(size));
        }
        if (file == QLatin1String("locked.so")) {
            if (::geteuid() == 0) {
                QSKIP("the superuser reads whatever the modes say");
            }
            QFile locked(m_sandbox->path(file));
            QVERIFY(locked.open(QIODevice::WriteOnly));
            locked.write(whole);
            locked.close();
            QVERIFY(locked.setPermissions(QFileDevice::WriteOwner));
        }
        const QString path = file.startsWith(QLatin1Char('/')) ? file : m_sandbox->path(file);
        setReportLibraryFile(path);

        clsVantorReports reports;
        Prompts::queueAnswers({PromptAnswer::Retry, PromptAnswer::Cancel});
        QVERIFY(!reports.ShowReport(QStringLiteral("Schedule")));
        QCOMPARE(Prompts::log().size(), 2); // Retry tried to open it again
        bool filled = false;
        Prompts::queueAnswers({PromptAnswer::Cancel});
        QCOMPARE(reports.ShowFilled(QStringLiteral("Schedule"),
                                    {QStringLiteral("frmTest"), QStringLiteral("Fill"),
                                     [&] {
                                         filled = true;
                                         return qint64(1);
                                     }},
                                    ViewerMode::Modal),
                 FilledReport::Failed);
        QVERIFY(!filled);
        for (const PromptRequest& warning : Prompts::log()) {
            QCOMPARE(warning.kind, PromptKind::Warning);
            QVERIFY2(warning.text.contains(path) && warning.text.contains(reason), qPrintable(warning.text));
        }
        QCOMPARE(reportQtLibrariesLoaded(), QStringList());
    }

    // The library works with the program's sign-in values, prompts and error log: a report whose
    // template is missing from the signed-in reports folder is told in the program's box and logged
    // in the program's folder. Charts and printing are loaded from then on.
    void programServices()
    {
        setReportLibraryFile(QStringLiteral(KORVANE_REPORT_LIBRARY));
        g().gstrReportsLoc = m_sandbox->path(QStringLiteral("NoReports"));
        g().gstrDatabaseLoc = m_sandbox->databasePath();

        clsVantorReports reports;
        Prompts::queueAnswers({PromptAnswer::Cancel});
        QVERIFY(!reports.ShowReport(QStringLiteral("Schedule")));
        QCOMPARE(Prompts::log().size(), 1);
        const PromptRequest warning = Prompts::log().constFirst();
        QVERIFY2(warning.text.contains(QStringLiteral("The report template")) &&
                     warning.text.contains(m_sandbox->path(QStringLiteral("NoReports"))),
                 qPrintable(warning.text));
        QVERIFY(warning.text.endsWith(QStringLiteral("clsVantorReports\r\rPrintReport")));
        QVERIFY(m_sandbox->readLog().contains(QStringLiteral("Error Source Form: clsVantorReports")));
        QCOMPARE(reportQtLibrariesLoaded().size(), 3);
    }

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
};

QTEST_MAIN(tst_ReportLibrary)
#include "tst_reportlibrary.moc"
