// The desktop changes its colour scheme through its platform theme while a window of the program is
// open, as a settings program does (a theme file rewritten, the theme's palette changed and every
// window told): for every window of every deliverable and every sample scheme, the window then has
// each colour it has when opened afresh under the new scheme, and every text and mark stands out.
#include "ColourChecks.h"
#include "EveryWindow.h"
#include "SampleSchemes.h"
#include "desktop/DesktopScheme.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace Korvane;

class TestSchemeChanges : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        m_sandbox = Testing::householdSandbox();
        QVERIFY(m_sandbox);
    }

    void cleanup()
    {
        Testing::closeWindowsAndLibraries();
        m_sandbox.reset();
    }

    void everyWindowLooksAsOpenedAfreshAfterTheSchemeChanges_data() { Testing::everyWindowRows(); }

    void everyWindowLooksAsOpenedAfreshAfterTheSchemeChanges()
    {
        QFETCH(Testing::Opener, open);
        Testing::DesktopScheme desktop;
        const QList<SampleSchemes::Scheme> schemes = SampleSchemes::all();
        const QPalette light = schemes.constFirst().palette;
        QStringList faults;
        for (const SampleSchemes::Scheme& scheme : schemes.mid(1)) {
            desktop.change(scheme.palette);
            QPointer<QWidget> fresh = Testing::openShown(open, *m_sandbox);
            QVERIFY(fresh);
            const Testing::Colours afresh = Testing::coloursOf(fresh);
            Testing::closeWindowsAndLibraries();

            desktop.change(light);
            QPointer<QWidget> window = Testing::openShown(open, *m_sandbox);
            QVERIFY(window);
            desktop.change(scheme.palette);
            for (const QString& fault :
                 Testing::unlike(afresh, Testing::coloursOf(window)) + Testing::faintParts(window)) {
                faults << scheme.name + QStringLiteral(": ") + fault;
            }
            Testing::closeWindowsAndLibraries();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestSchemeChanges)
#include "tst_schemechanges.moc"
