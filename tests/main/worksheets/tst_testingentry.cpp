// The "Worksheet Reports" window: the saved choice of data-entry worksheets loaded, viewed, saved,
// replaced and cleared; the worksheets and the program worksheet printed from the program's own
// templates for the signed-in user alone.
#include "TestSupport.h"

#include "clsVantorReports.h"
#include "layout/RenderedReport.h"
#include "shell/frmMain.h"
#include "viewer/frmVantorReports.h"
#include "worksheets/frmTestingEntry.h"

#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace Korvane;

namespace {

// Serves both as the Report_Name of the saved rows and as the text expected in the window's name
// label.
const QString kSheets = QStringLiteral("Data Entry WorkSheets");
// Compared with the logged prompt character by character, so a change of wording in the window has
// to be made here too.
const QString kReplace = QStringLiteral("There are preferences already saved for this report. If you would like to "
                                        "replace this record with the new one select OK");

// The sheets' titles in the order of the boxes.
const QStringList kTitles{"Measurements Worksheet",
                          "Men's Body Fat Worksheet",
                          "Women's Body Fat Worksheet",
                          "Body Weight Log",
                          "Target Weight Worksheet",
                          "Relative Weight Worksheet",
                          "Activity Log",
                          "Heart Rate Reserve Worksheet",
                          "Percent of Maximum Heart Rate Worksheet",
                          "Stretching Log",
                          "Cardio Log",
                          "Weight Log"};

// The first text of each printed page.
QStringList pageTitles(const Reporting::RenderedReport& report)
{
    QStringList titles;
    for (const QStringList& page : Testing::printedPages(report)) {
        // value(0) gives an empty string for a page without texts, where at(0) would be out of
        // range. A blank page thus shows up as an empty title in the comparison.
        titles << page.value(0);
    }
    return titles;
}

// Page borders are dropped here; use pageTitles where it matters which page a text is on.
QStringList printedTexts(const Reporting::RenderedReport& report)
{
    QStringList texts;
    for (const QStringList& page : Testing::printedPages(report)) {
        texts << page;
    }
    return texts;
}

// The user's rows as "name:measurement,mens,...,weights|chart", nulls as "-".
QStringList savedRows(qint32 user)
{
    // coalesce turns a null into "-", so a flag that was never set can be told from a stored 0.
    // The column order is that of the boxes, and storeRow writes in the same order.
    Sql::Query query =
        Sql::exec(QStringLiteral("SELECT Report_Name, coalesce(Report_Measurement, '-'), coalesce(Report_Mens_BodyFat, "
                                 "'-'), coalesce(Report_Womens_BodyFat, '-'), coalesce(Report_BodyWeight, '-'), "
                                 "coalesce(Report_Target_BodyWeight, '-'), coalesce(Report_Rel_BodyWeight, '-'), "
                                 "coalesce(Report_Activity_Log, '-'), coalesce(Report_HR_Reserve, '-'), "
                                 "coalesce(Report_Percent_Max, '-'), coalesce(Report_Stretching_Log, '-'), "
                                 "coalesce(Report_Cardio_Log, '-'), coalesce(Report_Weights_Log, '-'), "
                                 "coalesce(Report_Chart_Name, '-') FROM Report_Preferences WHERE "
                                 "Report_TraineeId = ? ORDER BY rowid"),
                  {user});
    QStringList rows;
    while (query.next()) {
        QStringList flags;
        // Column 0 is the name, 1 to 12 are the flags and 13 is the chart. A row without flags and
        // with the chart "Line" reads "BodyWeight Report:-,-,-,-,-,-,-,-,-,-,-,-|Line".
        for (int i = 1; i <= 12; ++i) {
            flags << query.value(i).toString();
        }
        rows << query.value(0).toString() + QLatin1Char(':') + flags.join(QLatin1Char(',')) + QLatin1Char('|') +
                    query.value(13).toString();
    }
    return rows;
}

// The reverse of savedRows: "-" among the flags is stored as null, and so is an empty chart. The
// flags must be exactly twelve, since user, name, twelve flags and chart fill the fifteen
// placeholders.
void storeRow(qint32 user, const QString& name, const QString& flags, const QString& chart = QString())
{
    QVariantList values{user, name};
    for (const QString& flag : flags.split(QLatin1Char(','))) {
        values << (flag == QLatin1String("-") ? QVariant() : QVariant(flag.toInt()));
    }
    values << (chart.isEmpty() ? QVariant() : QVariant(chart));
    Sql::exec(QStringLiteral("INSERT INTO Report_Preferences (Report_TraineeId, Report_Name, Report_Measurement, "
                             "Report_Mens_BodyFat, Report_Womens_BodyFat, Report_BodyWeight, Report_Target_BodyWeight, "
                             "Report_Rel_BodyWeight, Report_Activity_Log, Report_HR_Reserve, Report_Percent_Max, "
                             "Report_Stretching_Log, Report_Cardio_Log, Report_Weights_Log, Report_Chart_Name) VALUES "
                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              values);
}

} // namespace

// The tests describe a choice of sheets as twelve comma-separated values, in the same order for
// boxes, table columns and kTitles. The static helpers turn such a string into ticks and back.
class TestTestingEntry : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

    static QList<QCheckBox*> boxes(const frmTestingEntry* window)
    {
        QList<QCheckBox*> found;
        for (int i = 0; i < 12; ++i) {
            // Looked up by name and number, so the position in the list is the box's index: 1 is
            // the men's body fat sheet, 11 the weight log.
            found << Testing::child<QCheckBox>(window, QStringLiteral("chkReportOptions_%1").arg(i));
        }
        return found;
    }

    // The boxes' values as "0,1,...": 1 ticked, 2 greyed.
    static QString ticks(const frmTestingEntry* window)
    {
        QStringList values;
        for (const QCheckBox* box : boxes(window)) {
            // The states are mapped by hand because Qt numbers them differently: there 1 is
            // partially checked and 2 is checked, while the saved flags use 1 for ticked and 2 for
            // greyed.
            values << QString::number(box->checkState() == Qt::Checked     ? 1
                                      : box->checkState() == Qt::Unchecked ? 0
                                                                           : 2);
        }
        return values.join(QLatin1Char(','));
    }

    // Sets all twelve boxes, clearing those not given as "1". A "2" would be cleared as well, so a
    // test that needs a greyed box sets the check state itself. Fewer than twelve values would run
    // past the end of the list.
    static void tick(const frmTestingEntry* window, const QString& values)
    {
        const QStringList wanted = values.split(QLatin1Char(','));
        const QList<QCheckBox*> all = boxes(window);
        for (int i = 0; i < all.size(); ++i) {
            all.at(i)->setChecked(wanted.at(i) == QLatin1String("1"));
        }
    }

    static frmTestingEntry* open(const QString& report = kSheets)
    {
        // Goes through the window's own entry point, which loads the saved choice. Store rows
        // before calling it and set ticks after. A second call while the window is open returns
        // the same window.
        return frmTestingEntry::SelectReportOptions(report, QStringLiteral("crTestEntry"), 99, true);
    }

private slots:
    void initTestCase()
    {
        Testing::refusePromptsAndShutdowns();
        // Makes frmVantorReports the window that reports open in; the tests find it afterwards
        // through loaded().
        frmVantorReports::installAsReportViewer();
    }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        const QString reports = m_sandbox->path(QStringLiteral("Reports"));
        QDir().mkpath(reports);
        // Copies in the sandbox, so aFailedViewDoesNotSayReady can delete a template without
        // touching the source tree. crTestEntry holds the data-entry sheets, crWizardEntry the
        // program worksheet.
        for (const char* file : {"crTestEntry.rpt", "crWizardEntry.rpt"}) {
            QVERIFY(QFile::copy(QStringLiteral(KORVANE_SOURCE_DIR "/reports/") + QLatin1String(file),
                                QDir(reports).filePath(QLatin1String(file))));
        }
        g().gstrReportsLoc = reports;
        Testing::addUser(7, QStringLiteral("ann"), QStringLiteral("Ann"), QStringLiteral("O'Neil"));
        // Bob is never signed in. He is there so that a report or a save reaching beyond the
        // signed-in user would show.
        Testing::addUser(8, QStringLiteral("bob"), QStringLiteral("Bob"), QStringLiteral("Stone"));
        Testing::signIn(7, QStringLiteral("Ann"), QStringLiteral("O'Neil"));
        // The save tests compare a user's complete list of rows, so the table has to start out
        // empty.
        Sql::exec(QStringLiteral("DELETE FROM Report_Preferences"));
    }

    void cleanup()
    {
        // Does nothing when no viewer was opened. The viewer and the other windows go before the
        // sandbox.
        delete frmVantorReports::loaded();
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    void openingLoadsTheSavedChoice_data()
    {
        // The parts are split at the slash, so a report name used here must not contain one.
        QTest::addColumn<QStringList>("rows"); // "user/name/flags"
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("ticks");
        const QString none = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0");
        QTest::newRow("none saved") << QStringList{} << kSheets << none;
        // The second value is null and loads as an unticked box, the eleventh is 2 and loads
        // greyed; the remaining values come back as stored.
        QTest::newRow("saved, a null as clear, a 2 greyed")
            << QStringList{"7/Data Entry WorkSheets/1,-,0,1,0,0,0,0,0,0,2,1"} << kSheets << "1,0,0,1,0,0,0,0,0,0,2,1";
        // The second row has all twelve flags set, so reading the later row or merging the two
        // would be noticed.
        QTest::newRow("the first of two rows") << QStringList{"7/Data Entry WorkSheets/0,1,0,0,0,0,0,0,0,0,0,0",
                                                              "7/Data Entry WorkSheets/1,1,1,1,1,1,1,1,1,1,1,1"}
                                               << kSheets << "0,1,0,0,0,0,0,0,0,0,0,0";
        // One row has the right name but belongs to user 8, the other belongs to user 7 under
        // another name. Both conditions must hold for a row to be loaded.
        QTest::newRow("others' rows are not read") << QStringList{"8/Data Entry WorkSheets/1,1,1,1,1,1,1,1,1,1,1,1",
                                                                  "7/BodyWeight Report/1,1,1,1,1,1,1,1,1,1,1,1"}
                                                   << kSheets << none;
        QTest::newRow("the name asked for, with an apostrophe")
            << QStringList{"7/Ann's Sheets/0,0,0,0,0,0,0,0,0,0,0,1"} << "Ann's Sheets"
            << "0,0,0,0,0,0,0,0,0,0,0,1";
    }

    void openingLoadsTheSavedChoice()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, report);
        QFETCH(QString, ticks);
        // The rows go in before the window opens, because opening is what reads them.
        for (const QString& row : rows) {
            const QStringList parts = row.split(QLatin1Char('/'));
            storeRow(parts.at(0).toInt(), parts.at(1), parts.at(2));
        }
        frmTestingEntry* window = open(report);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Worksheet Reports"));
        // The class name is needed: the fetched local variable ticks hides the static function of
        // the same name.
        QCOMPARE(TestTestingEntry::ticks(window), ticks);
        // The label shows the fixed name even when another report name was asked for, as in the
        // "Ann's Sheets" row.
        QCOMPARE(Testing::child<QLabel>(window, QStringLiteral("lblReportName"))->text(), kSheets);
        QCOMPARE(window->statusText(), QStringLiteral("Select the reports you want and click load."));

        // Opened again while open: without a saved row the ticks stay, with one they are replaced.
        tick(window, QStringLiteral("0,0,0,0,0,0,0,0,0,1,0,0"));
        QCOMPARE(open(report), window);
        // Only the first row is examined, which is enough because the data lists user 7's matching
        // row first where there is one. For the row starting "8/" the single tick on box 9
        // therefore has to stay.
        QCOMPARE(TestTestingEntry::ticks(window), rows.isEmpty() || !rows.first().startsWith("7/" + report)
                                                      ? QStringLiteral("0,0,0,0,0,0,0,0,0,1,0,0")
                                                      : ticks);
    }

    void viewPrintsTheTickedSheets_data()
    {
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("status");
        QTest::newRow("none ticked") << "0,0,0,0,0,0,0,0,0,0,0,0" << QStringList{}
                                     << "Please select at least one report to view.";
        QTest::newRow("men's body fat alone")
            << "0,1,0,0,0,0,0,0,0,0,0,0" << QStringList{"Men's Body Fat Worksheet"} << "Ready";
        QTest::newRow("women's body fat alone")
            << "0,0,1,0,0,0,0,0,0,0,0,0" << QStringList{"Women's Body Fat Worksheet"} << "Ready";
        // Box 10, the cardio log, is greyed and box 11, the weight log, is ticked: one page comes
        // out, not two.
        QTest::newRow("a greyed box counts, but prints nothing")
            << "0,0,0,0,0,0,0,0,0,0,2,1" << QStringList{"Weight Log"} << "Ready";
        QStringList all = kTitles;
        all.swapItemsAt(1, 2); // the template prints women's before men's
        QTest::newRow("all twelve") << "1,1,1,1,1,1,1,1,1,1,1,1" << all << "Ready";
    }

    void viewPrintsTheTickedSheets()
    {
        QFETCH(QString, ticks);
        QFETCH(QStringList, pages);
        QFETCH(QString, status);
        frmTestingEntry* window = open();
        const QStringList values = ticks.split(QLatin1Char(','));
        for (int i = 0; i < 12; ++i) {
            // Set directly because tick cannot produce the greyed state.
            boxes(window).at(i)->setCheckState(values.at(i) == QLatin1String("1")   ? Qt::Checked
                                               : values.at(i) == QLatin1String("2") ? Qt::PartiallyChecked
                                                                                    : Qt::Unchecked);
        }
        window->findChild<QAction*>(QStringLiteral("mnuLoad"))->trigger();
        QCOMPARE(window->statusText(), status);
        frmVantorReports* viewer = frmVantorReports::loaded();
        // A viewer must exist exactly when pages are expected. With none ticked there is nothing
        // further to read, hence the early return below.
        QCOMPARE(viewer != nullptr, !pages.isEmpty());
        if (viewer == nullptr) {
            return;
        }
        QVERIFY(viewer->isVisible());
        QCOMPARE(gstrReportTitle(), QStringLiteral("Program WorkSheet"));
        QCOMPARE(pageTitles(*viewer->wholeReport()), pages);
        // Every sheet is headed with the signed-in user alone.
        const QStringList texts = printedTexts(*viewer->wholeReport());
        // count matches whole texts, so equality with the number of pages means one heading per
        // printed sheet: twelve for the row with all boxes ticked.
        QCOMPARE(texts.count(QStringLiteral("Name: Ann O'Neil")), pages.size());
        QCOMPARE(texts.count(QStringLiteral("User ID: 7")), pages.size());
        // Joined into one string first, because contains on the list would find only a text that
        // is exactly "Bob" and miss the name inside a longer one.
        QVERIFY(!texts.join(' ').contains(QStringLiteral("Bob")));
    }

    void aSecondViewShowsOnlyItsOwnTicks()
    {
        frmTestingEntry* window = open();
        tick(window, QStringLiteral("1,0,0,0,0,0,0,0,0,0,0,0"));
        window->imgNew_Click();
        // Unticks box 0 and ticks 9 and 10 while the first report is still open. If the earlier
        // choice leaked into the second print, "Measurements Worksheet" would come back as the
        // first page.
        tick(window, QStringLiteral("0,0,0,0,0,0,0,0,0,1,1,0"));
        window->imgNew_Click();
        QCOMPARE(pageTitles(*frmVantorReports::loaded()->wholeReport()), (QStringList{"Stretching Log", "Cardio Log"}));
    }

    void aFailedViewDoesNotSayReady()
    {
        QVERIFY(QFile::remove(QDir(g().gstrReportsLoc).filePath(QStringLiteral("crTestEntry.rpt"))));
        frmTestingEntry* window = open();
        tick(window, QStringLiteral("1,0,0,0,0,0,0,0,0,0,0,0"));
        // Queued before the click, since the error box is answered while imgNew_Click is still
        // running.
        Prompts::queueAnswers({PromptAnswer::Cancel});
        window->imgNew_Click();
        QCOMPARE(Prompts::log().size(), 1);
        // The text set at the start of loading stays, because "Ready" is shown only once a view
        // has succeeded.
        QCOMPARE(window->statusText(), QStringLiteral("Loading reports....."));
        QVERIFY(!frmVantorReports::loaded());
    }

    void saveReplacesOrClearsTheUsersRow_data()
    {
        QTest::addColumn<QString>("saved"); // the user's saved flags, empty for none
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<int>("answer"); // to the replace question; -1 for no question
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("status");
        const QString done = QStringLiteral("The report preferences have been saved.");
        const QString cleared = QStringLiteral("No reports were selected. Preferences have been cleared.");
        const QString kept = QStringLiteral("Select the reports you want and click load.");
        QTest::newRow("new") << ""
                             << "1,0,0,0,0,0,0,0,0,0,0,1" << -1 << "1,0,0,0,0,0,0,0,0,0,0,1|-" << done;
        // The old row carries the chart "Kept" and the expected one has "-", so OK has to put a
        // fresh row in place of the old one and not just update its flags.
        QTest::newRow("replace, OK") << "0,1,-,0,0,0,0,0,0,0,0,0"
                                     << "1,0,0,0,0,0,0,0,0,0,0,1" << int(PromptAnswer::Ok)
                                     << "1,0,0,0,0,0,0,0,0,0,0,1|-" << done;
        // The old flags, the null among them, and the chart "Kept" must come back unchanged, and
        // the status line still has its opening text.
        QTest::newRow("replace, Cancel") << "0,1,-,0,0,0,0,0,0,0,0,0"
                                         << "1,0,0,0,0,0,0,0,0,0,0,1" << int(PromptAnswer::Cancel)
                                         << "0,1,-,0,0,0,0,0,0,0,0,0|Kept" << kept;
        // Saving with nothing ticked removes the row without asking; the empty "after" stands for
        // no row left.
        QTest::newRow("clear") << "0,1,-,0,0,0,0,0,0,0,0,0"
                               << "0,0,0,0,0,0,0,0,0,0,0,0" << -1 << "" << cleared;
        QTest::newRow("clear with none saved") << ""
                                               << "0,0,0,0,0,0,0,0,0,0,0,0" << -1 << "" << cleared;
    }

    void saveReplacesOrClearsTheUsersRow()
    {
        QFETCH(QString, saved);
        QFETCH(QString, ticks);
        QFETCH(int, answer);
        QFETCH(QString, after);
        QFETCH(QString, status);
        // Two rows that no save here may touch: another user's row under the same report name, and
        // this user's row under a different one. Both are compared again at the end.
        storeRow(8, kSheets, QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,1"));
        storeRow(7, QStringLiteral("BodyWeight Report"), QStringLiteral("-,-,-,-,-,-,-,-,-,-,-,-"),
                 QStringLiteral("Line"));
        if (!saved.isEmpty()) {
            storeRow(7, kSheets, saved, QStringLiteral("Kept"));
        }
        frmTestingEntry* window = open();
        // Ticked after opening, since opening has just put the saved flags into the boxes.
        tick(window, ticks);
        if (answer >= 0) {
            Prompts::queueAnswers({static_cast<PromptAnswer>(answer)});
        }
        window->findChild<QAction*>(QStringLiteral("mnuSaveSettings"))->trigger();
        // Nothing left in the queue means the replace question really was asked in the rows that
        // expect it.
        QCOMPARE(Prompts::queuedAnswers(), 0);
        if (answer >= 0) {
            QCOMPARE(Prompts::log().constLast().text, kReplace);
            QCOMPARE(Prompts::log().constLast().title, QStringLiteral("Korvane Database"));
        }
        // The body weight row was stored first, so it leads in rowid order, before and after a
        // replace.
        QStringList rows{"BodyWeight Report:-,-,-,-,-,-,-,-,-,-,-,-|Line"};
        if (!after.isEmpty()) {
            rows << kSheets + QLatin1Char(':') + after;
        }
        QCOMPARE(savedRows(7), rows);
        QCOMPARE(savedRows(8), QStringList{kSheets + ":1,1,1,1,1,1,1,1,1,1,1,1|-"});
        QCOMPARE(window->statusText(), status);
    }

    void aReplaceThatFailsKeepsTheSavedRow()
    {
        storeRow(7, kSheets, QStringLiteral("0,1,0,0,0,0,0,0,0,0,0,0"), QStringLiteral("Kept"));
        // The trigger refuses any insert into the table, so it is created after the saved row has
        // been stored.
        Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE INSERT ON Report_Preferences BEGIN "
                                 "SELECT RAISE(ABORT, 'disk full'); END"));
        frmTestingEntry* window = open();
        tick(window, QStringLiteral("1,0,0,0,0,0,0,0,0,0,0,0"));
        // Ok answers the replace question, Cancel the warning box that follows the refused insert.
        Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Cancel});
        window->mnuSaveSettings_Click();
        QCOMPARE(Prompts::log().constLast().kind, PromptKind::Warning);
        // The old row, chart included, must outlive the failed insert. If the replace deletes it
        // first, that deletion has to be undone together with the insert.
        QCOMPARE(savedRows(7), QStringList{kSheets + ":0,1,0,0,0,0,0,0,0,0,0,0|Kept"});
        QCOMPARE(window->statusText(), QStringLiteral("Select the reports you want and click load."));
    }

    void menusAndHelp_data()
    {
        // Declares the columns that the rows below fill and that pressForHelp returns to the test;
        // the last value tells whether the press should bring up a menu.
        Testing::helpPressColumns();
        QTest::newRow("options frame") << "Frame1" << Qt::RightButton << true;
        QTest::newRow("sheets frame") << "Frame2" << Qt::RightButton << true;
        QTest::newRow("status line") << "sbStatusBar" << Qt::RightButton << true;
        QTest::newRow("Load") << "imgNew" << Qt::RightButton << true;
        QTest::newRow("a box") << "chkReportOptions_4" << Qt::RightButton << false;
        QTest::newRow("the report name") << "lblReportName" << Qt::RightButton << false;
    }

    void menusAndHelp()
    {
        frmTestingEntry* window = open();
        const auto [popped, expected] = Testing::pressForHelp(window);
        QCOMPARE(popped, expected);
        // Pressing for help must leave the opening status text alone.
        QCOMPARE(window->statusText(), QStringLiteral("Select the reports you want and click load."));
        // Checked on the actions themselves, so a shortcut lost from the menu fails here for each
        // of the six rows.
        const QList<std::pair<const char*, QKeySequence>> keys{{"mnuLoad", QKeySequence(Qt::CTRL | Qt::Key_V)},
                                                               {"mnuExit", QKeySequence(Qt::CTRL | Qt::Key_E)},
                                                               {"mnuSaveSettings", QKeySequence(Qt::CTRL | Qt::Key_S)}};
        for (const auto& [name, key] : keys) {
            QCOMPARE(Testing::child<QAction>(window, QLatin1String(name))->shortcut(), key);
        }
    }

    void reportsMenuOpensTheWindowAndPrintsTheProgramWorksheet()
    {
        frmMain* main = frmMain::instance();
        QAction* entry = main->command(QStringLiteral("mnuTestingEntry"));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        // The pointer is tested first, so a window that did not open fails the check instead of
        // crashing the test.
        QVERIFY(frmTestingEntry::openInstance() && frmTestingEntry::openInstance()->isVisible());

        QAction* worksheet = main->command(QStringLiteral("mnuWizardReport"));
        QCOMPARE(worksheet->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        worksheet->trigger();
        frmVantorReports* viewer = frmVantorReports::loaded();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(gstrReportTitle(), QStringLiteral("Wizard WorkSheet"));
        const QStringList texts = printedTexts(*viewer->wholeReport());
        // The program worksheet is a single page, so the whole list of titles is compared and an
        // extra page would fail.
        QCOMPARE(pageTitles(*viewer->wholeReport()), QStringList{"Program Worksheet"});
        // Eight labels from the worksheet, then the two heading texts that name the signed-in
        // user. They are matched as whole texts, units included.
        for (const char* blank : {"Age", "Body Weight (lbs)", "Height (inches)", "Morning 1 (beats per minute)",
                                  "Morning 3 (beats per minute)", "Intensity you want to train at (%)",
                                  "Exercise (lift)", "Repetitions", "Name: Ann O'Neil", "User ID: 7"}) {
            QVERIFY2(texts.contains(QLatin1String(blank)), blank);
        }
        QVERIFY(!texts.join(' ').contains(QStringLiteral("Bob")));
    }
};

// Creates the application object before the tests run. The generated moc source is included below
// because the test class lives in this .cpp.
QTEST_MAIN(TestTestingEntry)
#include "tst_testingentry.moc"
