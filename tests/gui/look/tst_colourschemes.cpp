// Every window of every deliverable, opened under each sample colour scheme (light, dark, high contrast
// on black and on white, mid grey, navy) set as the desktop sets it, before the window is made: each
// text it offers to be read stands out from what is behind it by at least 4.5:1 as its pixels show it;
// each check box and option button looks checked and unchecked at least 3:1 apart, its mark's edge
// 3:1 from what it stands on, and each arrow of a drop-down, spin box or scroll bar 3:1 from its face;
// so too when the scheme changes while the window is open.
#include "ColourChecks.h"
#include "EveryWindow.h"
#include "SampleSchemes.h"

#include "layout/RenderedReport.h"
#include "viewer/frmVantorReports.h"

#include "core/Database.h"
#include "core/Deliverable.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QToolBar>

using namespace Korvane;

class TestColourSchemes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    QPalette m_desktop;

private slots:
    // The light scheme is the one the desktop of the run has.
    void initTestCase_data()
    {
        QTest::addColumn<QPalette>("scheme");
        for (const SampleSchemes::Scheme& scheme : SampleSchemes::all()) {
            QTest::newRow(qPrintable(scheme.name)) << scheme.palette;
        }
    }

    void initTestCase()
    {
        m_desktop = QApplication::palette();
        Testing::prepareWindowTests();
    }

    void init()
    {
        QFETCH_GLOBAL(QPalette, scheme);
        QApplication::setPalette(scheme);
        m_sandbox = Testing::householdSandbox();
        QVERIFY(m_sandbox);
    }

    void cleanup()
    {
        Testing::closeWindowsAndLibraries();
        m_sandbox.reset();
        QApplication::setPalette(m_desktop);
    }

    void everyTextAndStateStandsOut_data() { Testing::everyWindowRows(); }

    void everyTextAndStateStandsOut()
    {
        QFETCH(Testing::Opener, open);
        QPointer<QWidget> window = open();
        QVERIFY(window);
        const QStringList faint = faintParts(window);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

    // The desktop changes its scheme while the window is open: the window takes it as it would have
    // been made under it.
    void everyTextAndStateStandsOutAfterASchemeChange_data() { Testing::everyWindowRows(); }

    void everyTextAndStateStandsOutAfterASchemeChange()
    {
        QFETCH_GLOBAL(QPalette, scheme);
        QFETCH(Testing::Opener, open);
        // One change tells it: the windows take every scheme alike.
        if (scheme != SampleSchemes::named(QStringLiteral("dark"))) {
            QSKIP("Changed to the dark scheme only.");
        }
        QApplication::setPalette(m_desktop);
        QPointer<QWidget> window = open();
        QVERIFY(window);
        window->show();
        QCoreApplication::processEvents();
        QApplication::setPalette(scheme);
        const QStringList faint = faintParts(window);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

    // The report viewer's tool bar with a report in it, its page buttons, page box and zoom drop-down
    // enabled: each stands out, the zoom in force too, which shows as the drop-down's placeholder
    // where the list does not hold it.
    void viewerToolsStandOutWithAReport()
    {
        Reporting::PageItem line;
        line.rect = QRectF(36, 36, 300, 20);
        line.text = QStringLiteral("Program: Strength");
        auto report = std::make_shared<Reporting::RenderedReport>();
        report->pageSize = QSizeF(612, 792);
        report->printable = QRectF(36, 36, 540, 720);
        report->pages = {Reporting::RenderedPage{{line}}, Reporting::RenderedPage{{line}}};
        frmVantorReports* viewer = frmVantorReports::instance();
        viewer->giveReport(report, QStringLiteral("Weights"));
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        auto* zoom = viewer->findChild<QComboBox*>(QStringLiteral("cboZoom"));
        QVERIFY(zoom->isEnabled());
        // A zoom the list does not hold, as fitting the page's width gives.
        zoom->setCurrentIndex(-1);
        zoom->setPlaceholderText(QStringLiteral("82%"));
        const QStringList faint = faintParts(viewer->findChild<QToolBar*>(QStringLiteral("tbrViewer")));
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

private:
    // The texts and marks of the shown window that do not stand out enough.
    QStringList faintParts(QWidget* window)
    {
        // A grid of another deliverable works over that deliverable's own connection.
        if (!Database::connection().isOpen()) {
            Database::open(m_sandbox->databasePath());
        }
        return Testing::faintParts(window);
    }
};

QTEST_MAIN(TestColourSchemes)
#include "tst_colourschemes.moc"
