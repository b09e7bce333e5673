// Every window of every deliverable, opened at its default size over a database of long names,
// shows its texts whole.
#include "EveryWindow.h"

#include "ComboWidths.h"
#include "FitCheck.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/SignIn.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QWidget>

using namespace Korvane;

class TestWindowFit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase()
    {
        Testing::prepareWindowTests();
        ComboWidths::install();
    }

    // Closing the main window closes the database: each window gets its own.
    void init()
    {
        m_sandbox = Testing::signedInSandbox();
        QVERIFY(Testing::runFixtureScript(QStringLiteral("long_names.sql")));
        g().gstrFirstName = QStringLiteral("Marie-Thérèse");
        g().gstrLastName = QStringLiteral("O'Sullivan-Brontë");
        // The login window opens the database where an installation keeps it.
        QVERIFY(QDir(m_sandbox->folder()).mkpath(QStringLiteral("Data")));
        QVERIFY(QFile::copy(m_sandbox->databasePath(), m_sandbox->path(QStringLiteral("Data/Pacewell-Data.mdb"))));
    }

    void cleanup()
    {
        Testing::closeWindowsAfterTest();
        Deliverable::setKind(DeliverableKind::MainProgram);
        m_sandbox.reset();
    }

    void everyWindowShowsItsTextsWhole_data() { Testing::everyWindowRows(); }

    void everyWindowShowsItsTextsWhole()
    {
        QFETCH(Testing::Opener, open);
        QPointer<QWidget> window = open();
        QVERIFY(window);
        // A grid of another deliverable works over that deliverable's own connection.
        if (!Database::connection().isOpen()) {
            Database::open(m_sandbox->databasePath());
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        const QList<FitCheck::CutText> cut = FitCheck::cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(FitCheck::describe(cut)));
    }
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
