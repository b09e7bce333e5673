// The workout sheet's options, the schedule and completed-workouts print window and the main
// window's Quick Access: the calendar's scheduled days, the choices, lookups and Date Range, what
// is printed with which switches, and what is said when nothing is scheduled. The report object is
// a stand-in that runs the fill and records what it was asked to print.
#include "TestWorkSheetWindows.h"

#include "EveryWindow.h"
#include "TestSupport.h"

#include "shell/frmMain.h"
#include "viewer/frmVantorReports.h"
#include "worksheets/SheetReportFactory.h"
#include "worksheets/frmReportOptions.h"
#include "worksheets/frmWorkOutSchedule.h"
#include "worksheets/logic/WorkSheetOptions.h"

#include "core/Clock.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QTest>

namespace {

class RecordingReports final : public WorkSheets::ReportObject
{
public:
    void setShowStretching(bool value) override { m_on.showStretching = value; }
    void setShowCardio(bool value) override { m_on.showCardio = value; }
    void setPreviousWorkOut(bool value) override { m_on.previousWorkOut = value; }
    void setWorkOutLines(bool value) override { m_on.workOutLines = value; }
    void setCardioSheet(bool value) override { m_on.cardioSheet = value; }
    void setStretchingLines(bool value) override { m_on.stretchingLines = value; }

    FilledReport ShowFilled(const QString& key, const SheetFill& fill, ViewerMode) override
    {
        const qint64 rows = fill.run();
        if (std::exchange(failNextPrint(), false)) {
            return FilledReport::Failed;
        }
        if (rows == 0) {
            return FilledReport::NoRows;
        }
        QString on;
        for (bool value : {m_on.showStretching, m_on.showCardio, m_on.previousWorkOut, m_on.workOutLines,
                           m_on.cardioSheet, m_on.stretchingLines}) {
            on += value ? QLatin1Char('1') : QLatin1Char('0');
        }
        prints() << Print{key, on, rows};
        return FilledReport::Shown;
    }

private:
    SheetSwitches m_on;
};

} // namespace

void TestWorkSheetWindows::initTestCase()
{
    Testing::prepareWindowTests();
    frmVantorReports::installAsReportViewer();
}

void TestWorkSheetWindows::init()
{
    m_sandbox = Testing::signedInSandbox();
    g().gdtmCurrentDate = kDay;
    Clock::setFixed(QDateTime(kDay, QTime(9, 0)));
    prints().clear();
    Prompts::clearLog();
    SheetReportFactory::set([] { return std::make_unique<RecordingReports>(); });
}

void TestWorkSheetWindows::cleanup()
{
    delete frmVantorReports::loaded();
    Testing::closeWindowsAfterTest();
    SheetReportFactory::set({});
    failNextPrint() = false;
    Clock::reset();
    m_sandbox.reset();
}

QTEST_MAIN(TestWorkSheetWindows)
