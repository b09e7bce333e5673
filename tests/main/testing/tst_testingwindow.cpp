// "Testing Reports": opening on a report with the saved options or the defaults, the boxes that keep
// one another in step, the chart styles offered, its commands and the main window's Reports menu.
#include "TestSupport.h"

#include "charts/ChartBuilder.h"
#include "layout/RenderedReport.h"
#include "shell/frmMain.h"
#include "testing/frmTestingReports.h"
#include "viewer/frmVantorReports.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"
#include "widgets/MaskedBox.h"

#include <QAction>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

using namespace Korvane;

namespace {

// The date the fixed clock shows in each test. Rows saved with other dates, such as 2026-03-01,
// can therefore be told from a picker that merely defaulted to the current day.
const QDate kToday(2026, 3, 20);

// A saved row's values, in the order of savedRow's columns.
using Saved = QVariantList;

// Inserts one preferences row for trainee 5. The report name fills the first placeholder, so
// values must hold exactly eleven entries, from Report_DateRange to Report_Heart_Method; a shorter
// or longer list no longer matches the twelve placeholders.
void savedRow(const QString& report, const Saved& values)
{
    Sql::exec(
        QStringLiteral("INSERT INTO Report_Preferences (Report_TraineeId, Report_Name, Report_DateRange, "
                       "Report_Beg_Date, Report_End_Date, Report_Chart_Included, Report_Details, "
                       "Report_Chart_Name, Report_Min_Value, Report_Max_Value, Report_AutoAxis, "
                       "Report_Check_Target, Report_Heart_Method) VALUES (5, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QVariantList{report} + values);
}

// Encodes a box as 1 for checked, 0 for unchecked and 2 for partially checked, then appends "-"
// when it is disabled. An unchecked, disabled box reads "0-" and a checked, enabled one "1".
QString boxState(const QCheckBox* box)
{
    return QString::number(box->checkState() == Qt::Checked     ? 1
                           : box->checkState() == Qt::Unchecked ? 0
                                                                : 2) +
           (box->isEnabled() ? QString() : QStringLiteral("-"));
}

// What the window shows, control by control: a box's value, a text, a date as "today" or ISO; "-"
// marks a disabled control, "hidden" one that is not shown.
QMap<QString, QString> stateOf(const frmTestingReports* window)
{
    QMap<QString, QString> state;
    for (const char* name : {"chkDateRange", "chkShowChart", "chkShowDetails", "chkAutoAxis", "chkTarget"}) {
        state[name] = boxState(Testing::child<QCheckBox>(window, QLatin1String(name)));
    }
    // Qt also reports a control as disabled when a parent widget is disabled, so the "-" tells
    // whether the user can reach the control, not only what was set on it directly.
    const auto enabled = [](const QWidget* control) { return control->isEnabled() ? QString() : QStringLiteral("-"); };
    auto* style = Testing::child<QComboBox>(window, "cboChartStyle");
    state["cboChartStyle"] = style->currentText() + enabled(style);
    for (const char* name : {"fpMinValue", "fpMaxValue"}) {
        auto* bound = Testing::child<MaskedBox>(window, QLatin1String(name));
        // An empty, disabled box reads just "-", while a disabled box that still holds 40 reads
        // "40-". The tests rely on that difference to tell cleared bounds from bounds that are
        // only locked.
        state[name] = bound->value() + enabled(bound);
    }
    for (const char* name : {"dtFrom", "dtTo"}) {
        auto* picker = Testing::child<QDateEdit>(window, QLatin1String(name));
        // The current day is written as a word, so expectations need not repeat kToday. A hidden
        // picker still reports its date, which gives values such as "today hidden".
        state[name] = picker->date() == kToday ? QStringLiteral("today") : picker->date().toString(Qt::ISODate);
        if (picker->isHidden()) {
            state[name] += QStringLiteral(" hidden");
        }
    }
    state["Label2_1"] = Testing::child<QLabel>(window, "Label2_1")->text();
    for (const char* name : {"optHeartRate_0", "optHeartRate_1"}) {
        auto* option = Testing::child<QRadioButton>(window, QLatin1String(name));
        // Hidden wins over the checked state, so "off" also proves that the option is shown.
        state[name] = option->isHidden() ? QStringLiteral("hidden") : option->isChecked() ? "on" : "off";
    }
    state["cboReportName"] = Testing::child<QComboBox>(window, "cboReportName")->currentText();
    state["status"] = window->statusText();
    return state;
}

// The texts and the charts of a printed report.
QStringList printedTexts(const Reporting::RenderedReport& report,
                         QVector<std::shared_ptr<const Reporting::ChartData>>& charts)
{
    // Texts come back in page order, then item order within a page. Charts are appended to the
    // caller's vector without clearing it, and items of other kinds are skipped.
    QStringList texts;
    for (const Reporting::RenderedPage& page : report.pages) {
        for (const Reporting::PageItem& item : page.items) {
            if (item.kind == Reporting::PageItem::Text) {
                texts << item.text;
            } else if (item.kind == Reporting::PageItem::Chart) {
                charts << item.chart;
            }
        }
    }
    return texts;
}

// True when a line chart's value axis reaches every value of every series.
bool axisHoldsEveryValue(const Reporting::ChartData& data)
{
    namespace Style = Reporting::ChartStyle;
    // Only the two line styles are measured. Other styles pass without a chart being built, so a
    // true result says nothing about their axes.
    if (data.settings.style != Style::Line && data.settings.style != Style::LineWithMarkers) {
        return true;
    }
    // The chart stays owned here until the function returns; the axis pointer taken from it below
    // is valid only for that long.
    const std::unique_ptr<QChart> chart = Reporting::ReportPainter::buildChart(data);
    const QList<QAbstractAxis*> axes = chart->axes(Qt::Vertical);
    // Only the first vertical axis is looked at. With no vertical axis, or one that is not a
    // QValueAxis, the pointer is null and the check passes.
    const auto* axis = axes.isEmpty() ? nullptr : qobject_cast<const QValueAxis*>(axes.constFirst());
    if (axis == nullptr) {
        return true;
    }
    for (const QVector<double>& series : data.values) {
        for (double value : series) {
            // Both ends are inclusive: on an axis from 0 to 40 a value of 40 fits and 40.1 fails.
            // A NaN fails neither comparison and so passes.
            if (value < axis->min() || value > axis->max()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Drives the real options window through its named child controls and compares what it shows,
// stores and prints. Qt Test runs init and cleanup around each data row, so a row starts with a
// new sandbox, a new sign-in and the fixed clock, and no row may count on what another one saved.
class TestTestingWindow : public QObject
{
    Q_OBJECT

private:
    // Lives from init to cleanup. It is reset explicitly there, because a plain reassignment in
    // init would construct the next sandbox before the previous one is destroyed.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    // Runs once, before the first init. The viewer is installed here because
    // templatesPrintTheHistories later picks up its finished report from frmVantorReports.
    void initTestCase()
    {
        Testing::prepareWindowTests();
        frmVantorReports::installAsReportViewer();
    }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signInDana();
        // The clock is fixed before a test opens its window, so the default dates equal kToday and
        // stateOf can report them as "today".
        Clock::setFixed(QDateTime(kToday, QTime(19, 5, 42)));
    }

    // Qt Test calls this after a failed row as well. The windows are closed while the sandbox
    // still exists, and only then is the sandbox destroyed.
    void cleanup()
    {
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    // Each row names a report, the values saved for it and the part of stateOf's map to check.
    // Controls missing from expected are not compared, so most rows list only what their case
    // changes.
    void opensOnTheReportsOptions_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<Saved>("saved"); // empty: no saved row
        QTest::addColumn<QMap<QString, QString>>("expected");
        using State = QMap<QString, QString>;
        QTest::newRow("first call, no saved row") << "BodyWeight Report" << Saved()
                                                  << State{{"cboReportName", "BodyWeight Report"},
                                                           {"chkDateRange", "0"},
                                                           {"chkShowChart", "0"},
                                                           {"chkShowDetails", "1"},
                                                           {"cboChartStyle", "-"},
                                                           {"fpMinValue", "-"},
                                                           {"fpMaxValue", "-"},
                                                           {"chkAutoAxis", "0-"},
                                                           {"dtFrom", "today"},
                                                           {"dtTo", "today hidden"},
                                                           {"Label2_1", "Date"},
                                                           {"optHeartRate_0", "hidden"},
                                                           {"chkTarget", "0-"},
                                                           {"status", "Ready"}};
        // "off" for both options means more than unchecked: they are visible here, whereas the
        // body weight row above expects the first one to be hidden.
        QTest::newRow("cardio target, no saved row")
            << "Cardio Target H/R" << Saved() << State{{"optHeartRate_0", "off"}, {"optHeartRate_1", "off"}};
        // The last saved value is the heart method. A 2 leaves both options clear, and the next
        // row's 1 selects optHeartRate_1.
        QTest::newRow("cardio target, neither method saved")
            << "Cardio Target H/R" << Saved{0, "2026-03-01", "", 0, 1, "", 0, 0, 0, 0, 2}
            << State{{"optHeartRate_0", "off"}, {"optHeartRate_1", "off"}};
        QTest::newRow("cardio target, % Max saved")
            << "Cardio Target H/R" << Saved{0, "2026-03-01", "", 0, 1, "", 0, 0, 0, 0, 1}
            << State{{"optHeartRate_0", "off"}, {"optHeartRate_1", "on"}};
        // With a null end date the saved start is dropped too: both pickers show today although
        // 2026-03-01 was stored. The range itself stays on, hence the "From" label and the visible
        // second picker.
        QTest::newRow("a range without its end")
            << "Heart Rate Reserve" << Saved{1, "2026-03-01", QVariant(), 0, 1, "", 0, 0, 0, 0, 0}
            << State{{"dtFrom", "today"}, {"dtTo", "today"}, {"Label2_1", "From"}};
        // With the range flag at 0 only the start date is taken. The stored end, 2026-03-05, is
        // ignored and the hidden picker stays on today.
        QTest::newRow("one saved day") << "Heart Rate Reserve"
                                       << Saved{0, "2026-03-01", "2026-03-05", 0, 1, "", 0, 0, 0, 0, 0}
                                       << State{
                                              {"dtFrom", "2026-03-01"}, {"dtTo", "today hidden"}, {"Label2_1", "Date"}};
        // Reading the list in column order: range on, two dates, chart on, details off, the style,
        // bounds 10 and 40, automatic axis off, target off, method 0. With the automatic axis off
        // both bounds are editable, so neither carries a "-".
        QTest::newRow("chart with a fixed axis")
            << "BodyFat Report" << Saved{1, "2026-03-01", "2026-03-05", 1, 0, "3D Bar Graph", 10, 40, 0, 0, 0}
            << State{{"chkShowChart", "1"},    {"chkShowDetails", "0"}, {"cboChartStyle", "3D Bar Graph"},
                     {"fpMinValue", "10"},     {"fpMaxValue", "40"},    {"chkAutoAxis", "0"},
                     {"dtFrom", "2026-03-01"}, {"dtTo", "2026-03-05"}};
        // The null minimum is shown as 0. The automatic axis disables both bounds but keeps the
        // loaded numbers, giving "0-" and "40-" instead of empty boxes.
        QTest::newRow("chart with an automatic axis")
            << "BodyFat Report" << Saved{0, "", "", 1, 1, "3D Bar Graph", QVariant(), 40, 1, 0, 0}
            << State{{"fpMinValue", "0-"}, {"fpMaxValue", "40-"}, {"chkAutoAxis", "1"}};
        // The target flag is stored as 1 in this row and the next, yet for body weight the box
        // stays clear and disabled. Only measurements shows it checked and enabled.
        QTest::newRow("target saved for body weight")
            << "BodyWeight Report" << Saved{0, "", "", 0, 1, "", 0, 0, 0, 1, 0} << State{{"chkTarget", "0-"}};
        QTest::newRow("target saved for measurements")
            << "Measurements Report" << Saved{0, "", "", 0, 1, "", 0, 0, 0, 1, 0} << State{{"chkTarget", "1"}};
    }

    void opensOnTheReportsOptions()
    {
        QFETCH(QString, report);
        QFETCH(Saved, saved);
        using State = QMap<QString, QString>;
        // The alias is required: QFETCH is a macro, and the comma inside QMap<QString, QString>
        // would split the type into two macro arguments.
        QFETCH(State, expected);
        // The row has to be in the table before the window opens, since opening is what loads it.
        // An empty list inserts nothing and so tests the defaults.
        if (!saved.isEmpty()) {
            savedRow(report, saved);
        }
        frmTestingReports* window = frmTestingReports::SelectReportOptions(report, "x.rpt", 5, true);
        QVERIFY(window->isVisible());
        const State state = stateOf(window);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // The control's name is put on both sides so that a failure shows which one differs. A
            // name that stateOf does not know yields an empty value and fails against a non-empty
            // expectation.
            QCOMPARE(it.key() + '=' + state.value(it.key()), it.key() + '=' + it.value());
        }
    }

    // Picking a report loads its options into the open window; typing a name loads nothing.
    void pickingAReportLoadsItsOptions()
    {
        savedRow("Ideal BodyWeight", {1, "2026-02-01", "2026-02-20", 0, 1, "", 0, 0, 0, 0, 0});
        frmTestingReports* window = frmTestingReports::SelectReportOptions("BodyWeight Report");
        auto* reports = Testing::child<QComboBox>(window, "cboReportName");
        const int ideal = reports->findText("Ideal BodyWeight");
        reports->setCurrentIndex(ideal);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is sent by hand to stand for the pick.
        emit reports->activated(ideal);
        QCOMPARE(stateOf(window).value("dtTo"), QStringLiteral("2026-02-20"));
        QCOMPARE(stateOf(window).value("chkDateRange"), QStringLiteral("1"));
        // Asking for another report while the window is open returns the same window. Heart Rate
        // Reserve has no saved row, so the range box falls back from 1 to 0, which shows that the
        // earlier report's options do not linger.
        QCOMPARE(frmTestingReports::SelectReportOptions("Heart Rate Reserve"), window);
        QCOMPARE(stateOf(window).value("chkDateRange"), QStringLiteral("0"));
    }

    void chartStylesSuitTheReport_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("styles");
        QTest::newRow("measurements") << "Measurements Report"
                                      << QStringList{"3D Bar Graph", "3D 3Axis Bar Graph w/Sides", "Regular Bar Graph"};
        QTest::newRow("body fat") << "BodyFat Report"
                                  << QStringList{"Regular Line Graph", "Line Chart w/Markers", "3D Bar Graph",
                                                 "3D Regular Pie Chart"};
        QTest::newRow("cardio target") << "Cardio Target H/R"
                                       << QStringList{"Regular Line Graph", "Line Chart w/Markers", "3D Bar Graph",
                                                      "3D 3Axis Bar Graph w/Sides"};
        // A name that is not one of the program's reports gets a general list of eight styles. It
        // is the only row with eight entries and the only one containing "Dual Axis Radar Graph";
        // the test's last comparison depends on both facts.
        QTest::newRow("a typed name") << "Body Weight" << QStringList{"Line Chart w/Markers",
                                                                      "Stacked Line Chart w/Markers",
                                                                      "3D Stacked SideBySide Bar Graph",
                                                                      "3D Proportional Donut Graph",
                                                                      "3D Regular Pie Chart",
                                                                      "Dual Axis Bubble Graph",
                                                                      "Dual Axis Radar Graph",
                                                                      "3D 3Axis Bar Graph w/Sides"};
    }

    void chartStylesSuitTheReport()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, styles);
        frmTestingReports* window = frmTestingReports::SelectReportOptions("BodyWeight Report");
        // Show Chart starts clear for this report, which leaves the style box disabled, so it is
        // switched on before a style is chosen.
        Testing::child<QCheckBox>(window, "chkShowChart")->click();
        auto* style = Testing::child<QComboBox>(window, "cboChartStyle");
        style->setCurrentText("Dual Axis Radar Graph");
        Testing::child<QComboBox>(window, "cboReportName")->setCurrentText(report);
        // The list is read after the drop-down has been opened and closed, because the report name
        // was changed after the style was set and the styles are expected to suit the new name by
        // then.
        style->showPopup();
        style->hidePopup();
        QStringList listed;
        for (int index = 0; index < style->count(); ++index) {
            listed << style->itemText(index);
        }
        QCOMPARE(listed, styles);
        // A chosen style survives only if the new list still offers it. The typed name's eight
        // styles include the radar graph, so it stays; the shorter lists of three or four lack it
        // and the box becomes empty.
        QCOMPARE(style->currentText(), styles.size() == 8 ? QStringLiteral("Dual Axis Radar Graph") : QString());
    }

    // The boxes keep the controls that depend on them in step, whoever changes them.
    void boxesKeepTheirControlsInStep()
    {
        frmTestingReports* window = frmTestingReports::SelectReportOptions("BodyWeight Report");
        auto* chart = Testing::child<QCheckBox>(window, "chkShowChart");
        auto* axis = Testing::child<QCheckBox>(window, "chkAutoAxis");
        auto* minimum = Testing::child<MaskedBox>(window, "fpMinValue");
        chart->click();
        // Switching the chart on also switches the automatic axis on and enables its box, hence
        // "1" without a "-". The bounds remain empty and disabled until that box is cleared.
        QCOMPARE(stateOf(window).value("chkAutoAxis"), QStringLiteral("1"));
        QCOMPARE(stateOf(window).value("fpMinValue"), QStringLiteral("-"));
        axis->click();
        QVERIFY(minimum->isEnabled());
        QTest::keyClicks(minimum, "1a234.5");
        QCOMPARE(minimum->value(), QStringLiteral("123")); // digits only, three at most, no fraction
        axis->setChecked(true);                            // by code: the handler runs all the same
        // A plain "-" means that the 123 typed above was erased as well as locked, unlike bounds
        // loaded from a saved row, which stay visible while disabled.
        QCOMPARE(stateOf(window).value("fpMinValue"), QStringLiteral("-"));
        Testing::child<QCheckBox>(window, "chkDateRange")->setChecked(true);
        QCOMPARE(stateOf(window).value("Label2_1"), QStringLiteral("From"));
        QVERIFY(!Testing::child<QDateEdit>(window, "dtTo")->isHidden());
    }

    void commands()
    {
        frmTestingReports* window = frmTestingReports::SelectReportOptions("BodyWeight Report");
        QAction* save = Testing::child<QAction>(window, "mnuSaveSettings");
        QCOMPARE(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(save->isEnabled());
        // View runs the run: here it is refused for want of a chart or details.
        Testing::child<QCheckBox>(window, "chkShowDetails")->click();
        // Details start checked and the chart clear for this report, so the single click above
        // leaves both off, the one combination the run refuses with this message.
        QAction* view = Testing::child<QAction>(window, "mnuLoad");
        QCOMPARE(view->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
        view->trigger();
        QCOMPARE(window->statusText(), QStringLiteral("Please select either show chart or show details or both"));
        // Both boxes are still clear at this point, yet the message changes to the one about the
        // report. The missing name is therefore checked before the chart and details.
        Testing::child<QComboBox>(window, "cboReportName")->setCurrentText(QString());
        QTest::mouseClick(Testing::child<QToolButton>(window, "imgNew"), Qt::LeftButton);
        QCOMPARE(window->statusText(), QStringLiteral("Please select a report in the report drop down."));
    }

    void saveKeepsTheChoicesForTheReport()
    {
        frmTestingReports* window = frmTestingReports::SelectReportOptions("Cardio Target H/R");
        Testing::child<QCheckBox>(window, "chkShowDetails")->setChecked(true);
        Testing::child<QCheckBox>(window, "chkShowChart")->setChecked(true);
        Testing::child<QComboBox>(window, "cboChartStyle")->setCurrentText(QStringLiteral("3D Bar Graph"));
        Testing::child<QAction>(window, "mnuSaveSettings")->trigger();
        QCOMPARE(window->statusText(), QStringLiteral("Preferences saved successfully. "));
        // Two stored values were never set directly: the automatic axis is 1 because switching the
        // chart on turned it on, and the heart method is 2 because neither option was selected.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Report_Name, Report_Chart_Included, Report_Details, "
                                                  "Report_Chart_Name, Report_AutoAxis, Report_Heart_Method FROM "
                                                  "Report_Preferences WHERE Report_TraineeId = 5")),
                 (QStringList{"Cardio Target H/R", "1", "1", "3D Bar Graph", "1", "2"}));

        // The answer has to be queued before the save is triggered, since the question is asked
        // during that call.
        Prompts::queueAnswers({PromptAnswer::Cancel}); // asked before the saved row is replaced
        Testing::child<QCheckBox>(window, "chkShowChart")->setChecked(false);
        Testing::child<QAction>(window, "mnuSaveSettings")->trigger();
        // A count of 1 shows that no second row was added, and the chart flag still at 1 shows
        // that the cancelled save left the stored row alone, although the box is now clear.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT count(*), Report_Chart_Included FROM Report_Preferences")),
                 (QStringList{"1", "1"}));
    }

    void onlyARightPressShowsHelp_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("helps");
        // Each of these controls gets two rows, a right press that must open the help menu and a
        // middle press that must not. The Show Chart row below adds a control where even a right
        // press opens none.
        for (const char* control : {"imgNew", "sbStatusBar", "Frame2"}) {
            QTest::addRow("%s, right", control) << control << int(Qt::RightButton) << true;
            QTest::addRow("%s, middle", control) << control << int(Qt::MiddleButton) << false;
        }
        QTest::newRow("Show Chart, right") << "chkShowChart" << int(Qt::RightButton) << false;
    }

    void onlyARightPressShowsHelp()
    {
        QFETCH(QString, control);
        QFETCH(int, button);
        QFETCH(bool, helps);
        frmTestingReports* window = frmTestingReports::SelectReportOptions("BodyWeight Report");
        QWidget* target = Testing::child<QWidget>(window, control);
        // The button is carried as an int in the data table and cast back here. An empty name is
        // the expected answer when no menu should appear.
        QCOMPARE(Testing::menuPoppedUpBy(target, Qt::MouseButton(button), QPoint(4, 4)),
                 helps ? QStringLiteral("mnuHelp") : QString());
    }

    void theCloseBoxClosesOnce()
    {
        // A QPointer turns null when its object is destroyed, so it can be tested after the close,
        // when a raw pointer would dangle.
        QPointer<frmTestingReports> window = frmTestingReports::SelectReportOptions("BodyWeight Report");
        int destroyed = 0;
        connect(window, &QObject::destroyed, this, [&destroyed] { ++destroyed; });
        QVERIFY(window->close());
        // The window is deleted through a deferred delete event, and the test does not return to
        // the event loop in between. Delivering those events here makes the deletion happen before
        // the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QCOMPARE(destroyed, 1);
        // The next call opens a new window.
        QVERIFY(frmTestingReports::SelectReportOptions("BodyWeight Report")->isVisible());
    }

    // The program's templates print the fixture's histories as the run filled them.
    void templatesPrintTheHistories_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<bool>("chart");
        QTest::addColumn<bool>("details");
        // Entries in printed and absent are compared with whole text items, not parts of them:
        // "Notes: Two weeks in" matches only an item with exactly that text.
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("body weight") << "BodyWeight Report"
                                     << "F" << true << true
                                     << QStringList{"Average weight: 150.5 lb", "Before breakfast"} << QStringList();
        QTest::newRow("body weight, chart alone")
            << "BodyWeight Report"
            << "F" << true << false << QStringList{"Body Weight Log"} << QStringList{"Before breakfast"};
        // The men's and women's rows mirror each other: "7 Point C" must print for men and be
        // absent for women, and "Bio Impedance" the reverse. They differ in the trainee's sex, and
        // the men's row also runs without a chart.
        QTest::newRow("men's body fat") << "BodyFat Report"
                                        << "M" << false << true
                                        << QStringList{"Body Fat Percent (Men)", "7 Point C", "Evening"}
                                        << QStringList{"Bio Impedance"};
        QTest::newRow("women's body fat")
            << "BodyFat Report"
            << "F" << true << true << QStringList{"Body Fat Percent (Women)", "Bio Impedance"}
            << QStringList{"7 Point C"};
        QTest::newRow("measurements") << "Measurements Report"
                                      << "F" << true << true
                                      << QStringList{"Target", "Notes: Two weeks in", "22.5", "12.25"} << QStringList();
        QTest::newRow("ideal weight") << "Ideal BodyWeight"
                                      << "F" << true << true << QStringList{"Female", "124 - 138", "Afternoon"}
                                      << QStringList{"Mid-range weight: 131.0 lb"};
        // Details are off here, so the note "After a run" must be missing while the title still
        // prints. The body weight row with the chart alone checks the same rule.
        QTest::newRow("heart rate reserve")
            << "Heart Rate Reserve"
            << "F" << true << false << QStringList{"Heart Rate Reserve"} << QStringList{"After a run"};
        QTest::newRow("cardio target") << "Cardio Target H/R"
                                       << "F" << true << true
                                       << QStringList{"Notes: Easy pace", "120 - 150", "130 - 160", "Bike"}
                                       << QStringList{"Notes: Stretch well"};
    }

    void templatesPrintTheHistories()
    {
        QFETCH(QString, report);
        QFETCH(QString, sex);
        QFETCH(bool, chart);
        QFETCH(bool, details);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, absent);
        // The histories are loaded and the sign-in changed from Dana to trainee 7 before the
        // window opens, so the window and its run work for the trainee set here.
        QVERIFY(Testing::runFixtureScript(QStringLiteral("reports/testing.sql")));
        Testing::signIn(7, QStringLiteral("Ann"), QStringLiteral("Lee"));
        g().gstrTraineeSex = sex;
        // Points the program at the templates in the source tree, so the test prints the real
        // report layouts and depends on that folder being present.
        g().gstrReportsLoc = QStringLiteral(KORVANE_SOURCE_DIR "/reports");

        frmTestingReports* window = frmTestingReports::SelectReportOptions(report);
        Testing::child<QCheckBox>(window, "chkDateRange")->setChecked(true);
        Testing::child<QDateEdit>(window, "dtFrom")->setDate(QDate(2026, 1, 1));
        Testing::child<QDateEdit>(window, "dtTo")->setDate(QDate(2026, 6, 30));
        Testing::child<QCheckBox>(window, "chkShowChart")->setChecked(chart);
        // axisHoldsEveryValue measures line styles only, so another style here could leave the
        // axis check at the end with nothing to compare.
        Testing::child<QComboBox>(window, "cboChartStyle")->setCurrentText("Line Chart w/Markers");
        Testing::child<QCheckBox>(window, "chkShowDetails")->setChecked(details);
        // Qt lets code check a box or option that is disabled or hidden, so the same settings can
        // be applied for every report, including those that do not offer a target or a heart
        // method.
        Testing::child<QCheckBox>(window, "chkTarget")->setChecked(true);
        Testing::child<QRadioButton>(window, "optHeartRate_0")->setChecked(true);
        window->imgNew_Click();

        // The five dots matter: the window opens with a plain "Ready", so this text tells a
        // completed run from one that never started.
        QCOMPARE(window->statusText(), QStringLiteral("Ready....."));
        frmVantorReports* viewer = frmVantorReports::loaded();
        QVERIFY(viewer && viewer->isVisible());
        QVector<std::shared_ptr<const Reporting::ChartData>> charts;
        // This call also fills charts, so it must come before the chart checks below.
        const QStringList texts = printedTexts(*viewer->wholeReport(), charts);
        for (const QString& text : printed) {
            // On failure the message lists all printed texts, which shows whether the wanted one
            // is missing or merely worded differently.
            QVERIFY2(texts.contains(text), qPrintable(text + QStringLiteral(" in ") + texts.join(QLatin1Char('|'))));
        }
        for (const QString& text : absent) {
            QVERIFY2(!texts.contains(text), qPrintable(text));
        }
        // Works in both directions: a chart must be printed when asked for, and none may appear
        // when the box was clear.
        QCOMPARE(!charts.isEmpty(), chart);
        for (const auto& printedChart : charts) {
            QVERIFY2(axisHoldsEveryValue(*printedChart), qPrintable(printedChart->settings.title));
        }
    }

    void reportsMenuOpensTheWindowOnItsReport_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("report");
        QTest::newRow("body fat") << "mnuBodyfatReport" << QKeySequence(Qt::CTRL | Qt::Key_V) << "BodyFat Report";
        QTest::newRow("body weight") << "mnuBodyweightReport" << QKeySequence(Qt::CTRL | Qt::Key_W)
                                     << "BodyWeight Report";
        QTest::newRow("ideal weight") << "mnuRelativeWeight" << QKeySequence(Qt::CTRL | Qt::Key_F1)
                                      << "Ideal BodyWeight";
        QTest::newRow("measurements") << "mnuMeasurementsReport" << QKeySequence(Qt::CTRL | Qt::Key_F2)
                                      << "Measurements Report";
        QTest::newRow("cardio target") << "mnuTargetHeart" << QKeySequence(Qt::CTRL | Qt::Key_F3)
                                       << "Cardio Target H/R";
        QTest::newRow("heart rate reserve")
            << "mnuKarvonen" << QKeySequence(Qt::CTRL | Qt::Key_F4) << "Heart Rate Reserve";
    }

    void reportsMenuOpensTheWindowOnItsReport()
    {
        QFETCH(QString, command);
        QFETCH(QKeySequence, key);
        QFETCH(QString, report);
        // The window is already open on body fat when the command runs. For that row the report
        // stays the same, so it is the other five rows that prove the menu switches the report.
        frmTestingReports* open = frmTestingReports::SelectReportOptions("BodyFat Report");
        QAction* action = frmMain::instance()->command(command);
        QVERIFY(action->isEnabled());
        QCOMPARE(action->shortcut(), key);
        action->trigger();
        // The command must reuse the open window, not create a second one; the line after it
        // checks that this same window now shows the command's report.
        QCOMPARE(frmTestingReports::openInstance(), open);
        QCOMPARE(stateOf(open).value("cboReportName"), report);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTestingWindow)
#include "tst_testingwindow.moc"
