// Saving a report window's options: the checks that refuse a save, the columns each save writes
// (by window, Show Chart and whether a saved row is replaced), the question before a replace, and a
// saved row kept when the replace is declined or fails.
#include "TestSupport.h"

#include "viewer/logic/ReportPreferenceSave.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/Prompts.h"

#include <QSqlRecord>
#include <QTest>

using namespace Korvane;

namespace {

// The same number is written out as a literal in the expected "Report_TraineeId=7", so a change
// here has to be made there too.
constexpr qint32 kUser = 7;

// Has the four-argument shape of the logger that ErrorFrame is given in save(), and drops
// everything it gets.
void logNothing(qint32, const QString&, const QString&, const QString&) {}

// A form with every option set: a range, a chart with a fixed axis, details, the target and HRR.
PreferenceForm fullForm(PreferenceWindow window, const QString& name, bool showChart)
{
    PreferenceForm form;
    form.window = window;
    form.user = kUser;
    form.reportName = name;
    form.dateRange = true;
    form.from = QDate(2026, 3, 1);
    form.to = QDate(2026, 3, 31);
    form.showChart = showChart;
    form.showDetails = true;
    form.chartStyle = QStringLiteral("3D Bar Graph");
    form.autoAxis = false;
    // The bounds are text, as in the window's fields. "5" and "10" only pass a check of Min below
    // Max when they are compared as numbers, because as strings "10" sorts before "5".
    form.minText = QStringLiteral("5");
    form.maxText = QStringLiteral("10");
    form.showTarget = true;
    // 0 is a stored value in its own right: a testing save of the cardio report is expected to
    // write Report_Heart_Method=0, which differs from leaving the column NULL.
    form.heartMethod = 0;
    return form;
}

// Runs the save in a frame whose Cancel logs nothing; true when the row was stored.
bool save(const PreferenceForm& form)
{
    // Starts false so that an error which ends the lambda before the assignment reads the same as
    // a save that was refused.
    bool stored = false;
    ErrorFrame frame(QStringLiteral("frmActivityReports"), QStringLiteral("mnuSaveSettings_Click"), logNothing);
    frame.run([&] { stored = ReportPreferenceSave::save(form, frame, Database::connection()); });
    return stored;
}

// The columns of the user's rows that hold a value, as "column=value", row after row.
QStringList storedColumns()
{
    // Rowid order keeps the list the same between two calls on an unchanged table, which lets a
    // test compare a snapshot taken before with one taken after.
    Sql::Query query = Sql::exec(QStringLiteral("SELECT * FROM Report_Preferences ORDER BY rowid"));
    QStringList shown;
    while (query.next()) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i) {
            // A NULL column is left out, so a test sees it as not written, while 0 still shows up.
            // Report_Id is skipped because the tests do not set it and cannot name its value in
            // advance.
            if (!record.isNull(i) && record.fieldName(i) != QLatin1String("Report_Id")) {
                shown << record.fieldName(i) + QLatin1Char('=') + record.value(i).toString();
            }
        }
    }
    return shown;
}

// A saved row with every column set, as an earlier save or another window may have left it.
void storeEveryColumn(const QString& name)
{
    // The column list comes from the table itself, so a column added to the schema later is filled
    // here without any change.
    const QSqlRecord table = Database::connection().record(QStringLiteral("Report_Preferences"));
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < table.count(); ++i) {
        const QString column = table.fieldName(i);
        if (column != QLatin1String("Report_Id")) {
            columns << column;
            // User and name must match the form that is saved next, or the save would find nothing
            // to replace. The 1 in all other columns acts as a marker: a column that a replacing
            // save fails to clear turns up as, for example, Report_Heart_Method=1.
            values << (column == QLatin1String("Report_TraineeId") ? QVariant(kUser)
                       : column == QLatin1String("Report_Name")    ? QVariant(name)
                                                                   : QVariant(1));
        }
    }
    // One placeholder per column: for three columns "?, " is repeated to "?, ?, ?, " and the last
    // two characters are cut, leaving "?, ?, ?". The values are bound by position, so both lists
    // must be built in the same order.
    Sql::exec(QStringLiteral("INSERT INTO Report_Preferences (%1) VALUES (%2)")
                  .arg(columns.join(QStringLiteral(", ")), QStringLiteral("?, ").repeated(columns.size()).chopped(2)),
              values);
}

} // namespace

// Lets addColumn and QFETCH carry the enum through a QVariant. The macro has to stand at global
// scope, which is why it comes after the anonymous namespace and before the class.
Q_DECLARE_METATYPE(PreferenceWindow)

class TestReportPreferenceSave : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase() { Testing::refuseUnexpectedPrompts(); }

    // Qt Test runs this before each data row as well as before each plain test, so no row sees
    // what another one stored. The sandbox has to exist before the user is added and the table is
    // emptied.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::addUser(kUser, QStringLiteral("ann"), QStringLiteral("Ann"), QStringLiteral("O'Neil"));
        // The tests read the whole table, counting its rows or listing all their columns, so it
        // must start empty.
        Sql::exec(QStringLiteral("DELETE FROM Report_Preferences"));
        // Done last, so that the log holds only prompts raised by the test itself. One test
        // compares its size with 0 or 1.
        Prompts::clearLog();
    }

    void cleanup()
    {
        // Set again after every test because the tests queue answers of their own.
        Testing::refuseUnexpectedPrompts();
        m_sandbox.reset();
    }

    // Covers all eight combinations of window, Show Chart and new or replaced. With the chart
    // ticked, a new and a replaced row hold the same columns, so the loop makes those four rows.
    // With it clear, each combination differs and is listed singly.
    void eachPathStoresExactlyItsColumns_data()
    {
        QTest::addColumn<PreferenceWindow>("window");
        QTest::addColumn<bool>("showChart");
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<QStringList>("columns"); // besides the user and the name
        const QStringList chart{
            "Report_DateRange=1",      "Report_Beg_Date=2026-03-01", "Report_End_Date=2026-03-31",
            "Report_Chart_Included=1", "Report_Details=1",           "Report_Chart_Name=3D Bar Graph",
            "Report_AutoAxis=0",       "Report_Min_Value=5",         "Report_Max_Value=10"};
        const QStringList noChart{"Report_DateRange=1", "Report_Beg_Date=2026-03-01", "Report_End_Date=2026-03-31",
                                  "Report_Chart_Included=0", "Report_Details=1"};
        const QStringList target{"Report_Check_Target=1"};
        // The chart's style and axis, which the testing window writes even with Show Chart clear,
        // but only into a new row.
        const QStringList chartName{"Report_Chart_Name=3D Bar Graph", "Report_AutoAxis=0", "Report_Min_Value=5",
                                    "Report_Max_Value=10"};
        for (const bool replacing : {false, true}) {
            const char* how = replacing ? "replaced" : "new";
            QTest::addRow("testing, Show Chart ticked, %s", how)
                << PreferenceWindow::Testing << true << replacing
                << chart + target + QStringList{"Report_Heart_Method=0"};
            QTest::addRow("activity, Show Chart ticked, %s", how)
                << PreferenceWindow::Activity << true << replacing << chart;
        }
        QTest::newRow("testing, Show Chart clear, new")
            << PreferenceWindow::Testing << false << false << noChart + chartName + target;
        QTest::newRow("testing, Show Chart clear, replaced")
            << PreferenceWindow::Testing << false << true << noChart + target;
        // The new activity row records that a date range is used but not its two dates. The
        // replaced row below does hold them, so the two paths must not be merged without changing
        // what is stored.
        QTest::newRow("activity, Show Chart clear, new")
            << PreferenceWindow::Activity << false << false
            << QStringList{"Report_DateRange=1", "Report_Chart_Included=0", "Report_Details=1"};
        QTest::newRow("activity, Show Chart clear, replaced") << PreferenceWindow::Activity << false << true << noChart;
    }

    void eachPathStoresExactlyItsColumns()
    {
        QFETCH(PreferenceWindow, window);
        QFETCH(bool, showChart);
        QFETCH(bool, replacing);
        QFETCH(QStringList, columns);
        // The report name matters: the testing window is expected to store a heart method under
        // this name, and storedValues shows that another report gets none.
        const QString name = QStringLiteral("Cardio Target H/R");
        if (replacing) {
            storeEveryColumn(name);
            // Answers the question whether to replace the saved row. A new row raises no question,
            // so nothing is queued for it.
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        QVERIFY(save(fullForm(window, name, showChart)));
        QCOMPARE(Prompts::log().size(), replacing ? 1 : 0);
        QStringList expected{"Report_TraineeId=7", "Report_Name=" + name};
        expected += columns;
        QStringList stored = storedColumns();
        // The stored list follows the table's column order and the expected one follows the data
        // rows, so both are sorted before they are compared.
        stored.sort();
        expected.sort();
        // The list covers every row in the table, so this also proves that the old row is gone: if
        // it were left, its columns set to 1 would appear as extra entries.
        QCOMPARE(stored, expected);
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("heartMethod");
        QTest::addColumn<QString>("minText");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value"); // "-" for none
        QTest::newRow("cardio target with neither method") << "Cardio Target H/R" << 2 << "5"
                                                           << "Report_Heart_Method"
                                                           << "2";
        // The form carries method 1, yet the column must stay NULL because the report is not the
        // cardio target one.
        QTest::newRow("another report keeps no method") << "BodyFat Report" << 1 << "5"
                                                        << "Report_Heart_Method"
                                                        << "-";
        QTest::newRow("a blank bound as 0") << "BodyFat Report" << 0 << "  "
                                            << "Report_Min_Value"
                                            << "0";
        // The apostrophe must reach the table unchanged, neither doubled nor ending the SQL text
        // early.
        QTest::newRow("a name with an apostrophe as typed") << "Farmer's walk" << 0 << "5"
                                                            << "Report_Name"
                                                            << "Farmer's walk";
    }

    void storedValues()
    {
        QFETCH(QString, name);
        QFETCH(int, heartMethod);
        QFETCH(QString, minText);
        QFETCH(QString, column);
        QFETCH(QString, value);
        // Show Chart clear: the testing window writes the bounds of a new row without an axis check.
        PreferenceForm form = fullForm(PreferenceWindow::Testing, name, column != QLatin1String("Report_Min_Value"));
        form.heartMethod = heartMethod;
        form.minText = minText;
        QVERIFY(save(form));
        // A column name cannot be bound as a parameter, so it is put into the text. coalesce turns
        // NULL into "-", which keeps it apart from a stored 0. The table holds only the row just
        // saved.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT coalesce(%1, '-') FROM Report_Preferences").arg(column)).toString(),
                 value);
    }

    // The rows also fix the order of the checks: where both axis and style are wrong, the axis
    // message is the one shown. An empty message marks a save that must succeed.
    void refusedSavesWriteNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("showChart");
        QTest::addColumn<bool>("autoAxis");
        QTest::addColumn<QString>("minText");
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("message"); // empty: saved
        const QString axis =
            QStringLiteral("Please check your chart parameters. The min axis must be less than the Max axis.");
        const QString chart = QStringLiteral("Please select a chart to display.");
        // Show Chart is off and Auto Axis on, so only the missing name can refuse this save.
        QTest::newRow("no report name") << "" << false << true << ""
                                        << ""
                                        << ""
                                        << "Please select a report name to save the preferences for";
        QTest::newRow("5 below 10, as numbers") << "Walking" << true << false << "5"
                                                << "10"
                                                << "3D Bar Graph"
                                                << "";
        QTest::newRow("Min above Max") << "Walking" << true << false << "10"
                                       << "5"
                                       << "3D Bar Graph" << axis;
        QTest::newRow("Min equal to Max") << "Walking" << true << false << "7"
                                          << "7"
                                          << "3D Bar Graph" << axis;
        // The blank is refused although it would count as 0, below 10, if it were converted first.
        // Only the path without the axis check stores a blank as 0.
        QTest::newRow("a blank bound") << "Walking" << true << false << "  "
                                       << "10"
                                       << "3D Bar Graph" << axis;
        // Both the bounds and the style are wrong here, and only the axis message may appear.
        QTest::newRow("the axis before the style") << "Walking" << true << false << "10"
                                                   << "5"
                                                   << " " << axis;
        // The style is two spaces, so text made only of blanks has to count as no choice.
        QTest::newRow("no style") << "Walking" << true << false << "5"
                                  << "10"
                                  << "  " << chart;
        QTest::newRow("Auto Axis ignores the bounds") << "Walking" << true << true << ""
                                                      << ""
                                                      << "Regular Pie Chart"
                                                      << "";
        // The bounds are reversed and the style is empty, and still the row is saved, because both
        // checks depend on Show Chart.
        QTest::newRow("no chart, no chart checks") << "Walking" << false << false << "10"
                                                   << "5"
                                                   << ""
                                                   << "";
    }

    void refusedSavesWriteNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, showChart);
        QFETCH(bool, autoAxis);
        QFETCH(QString, minText);
        QFETCH(QString, maxText);
        QFETCH(QString, style);
        QFETCH(QString, message);
        PreferenceForm form = fullForm(PreferenceWindow::Activity, name, showChart);
        form.autoAxis = autoAxis;
        form.minText = minText;
        form.maxText = maxText;
        form.chartStyle = style;
        // A refusal shows one message box, which needs one answer. For a save that should succeed
        // nothing is queued.
        if (!message.isEmpty()) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        QCOMPARE(save(form), message.isEmpty());
        // Checks the table as well as the result, so a save that reports a refusal but has already
        // written its row fails the test.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM Report_Preferences")).toInt(),
                 message.isEmpty() ? 1 : 0);
        if (!message.isEmpty()) {
            QCOMPARE(Prompts::log().constFirst().text, message);
            QCOMPARE(Prompts::log().constFirst().title, QStringLiteral("Korvane Database"));
        }
    }

    void savedRowKeptUnlessReplaced_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::addColumn<QList<PromptAnswer>>("answers");
        QTest::newRow("the question answered Cancel") << false << QList<PromptAnswer>{PromptAnswer::Cancel};
        // Ok agrees to the replace, and Retry and Cancel are for the error that follows. The
        // trigger stays in place, so trying again cannot succeed.
        QTest::newRow("the new row refused, cancelled")
            << true << QList<PromptAnswer>{PromptAnswer::Ok, PromptAnswer::Retry, PromptAnswer::Cancel};
    }

    void savedRowKeptUnlessReplaced()
    {
        QFETCH(bool, broken);
        QFETCH(QList<PromptAnswer>, answers);
        // This first save finds an empty table and raises no question. It must come before the
        // trigger is created, which would block it.
        QVERIFY(save(fullForm(PreferenceWindow::Activity, QStringLiteral("Farmer's walk"), true)));
        const QStringList before = storedColumns();
        if (broken) {
            // The trigger stops only inserts. A save that deletes the old row and then fails to
            // insert the new one must therefore undo the delete, or the comparison at the end
            // finds the row missing.
            Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE INSERT ON Report_Preferences BEGIN "
                                     "SELECT RAISE(ABORT, 'disk full'); END"));
        }
        for (const PromptAnswer answer : answers) {
            Prompts::queueAnswers({answer});
        }
        // Show Chart differs from the first save, so a replace that went through would change the
        // stored columns, for example Report_Chart_Included from 1 to 0, and could not pass
        // unnoticed.
        PreferenceForm again = fullForm(PreferenceWindow::Activity, QStringLiteral("Farmer's walk"), false);
        QVERIFY(!save(again));
        // The question must be the first prompt in both cases, ahead of the error about the
        // insert.
        QCOMPARE(Prompts::log().constFirst().kind, PromptKind::Question);
        QCOMPARE(Prompts::log().constFirst().text,
                 QStringLiteral("There is a preferences record saved for this report. If you would like to replace "
                                "this record with the new one select OK"));
        QCOMPARE(storedColumns(), before);
    }
};

// Runs with a QCoreApplication only, so nothing in this test may create a widget. The prompts are
// answered from the queue.
QTEST_GUILESS_MAIN(TestReportPreferenceSave)
#include "tst_reportpreferencesave.moc"
