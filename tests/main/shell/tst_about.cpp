// The about box: the build's version, the maker's web site from the settings, what the system
// tells about itself, and the licence agreement's help topic.
#include "TestSupport.h"

#include "shell/frmAbout.h"

#include "ShellExecute.h"
#include "core/Connections.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
#include "core/SignIn.h"
#include "dialogs/HelpWindow.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QToolButton>

using namespace Korvane;

// The shell handlers are installed once for the whole run and write to the members, which init()
// therefore resets before each test. No browser or program is started: a test reads from m_opened
// what would have been opened.
class TestAbout : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // The addresses passed to the URL handler, in order, including those it reported as not
    // opened.
    QList<QUrl> m_opened;
    bool m_browser = true; // a web browser takes the addresses

    // Returns a guarded pointer, which turns null when the window is deleted, so that tests can
    // wait for its end.
    static QPointer<frmAbout> open() { return frmAbout::showWindow(nullptr); }

private slots:
    void initTestCase()
    {
        Testing::refuseUnexpectedPrompts();
        // The first handler records the address and answers with m_browser, so a test can play a
        // system without a browser. The second, which takes a program with its arguments, reports
        // failure for whatever it is given.
        modVtrUtility::setShellHandlers(
            [this](const QUrl& url) {
                m_opened << url;
                return m_browser;
            },
            [](const QString&, const QStringList&, const QString&) { return false; });
    }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>(false);
        m_opened.clear();
        m_browser = true;
    }

    void cleanup()
    {
        // Windows go before the sandbox, so that none of them outlives the settings it was opened
        // with.
        Testing::closeLeftoverWindows();
        m_sandbox.reset();
    }

    void showsTheVersionAndClosesOnEscape()
    {
        QPointer<frmAbout> window = open();
        QCOMPARE(window->windowTitle(), QStringLiteral("About Us"));
        // The macro is a string literal set by the build and joined to the prefix at compile time,
        // so the expected text follows the project's version by itself.
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Version " KORVANE_PROJECT_VERSION));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->text(),
                 QStringLiteral("Warning: Please consult a physician before starting any fitness program"));
        QCOMPARE(open(), window); // the one window already open
        QTest::keyClick(window, Qt::Key_Escape);
        // The guarded pointer becomes null only when the window is really deleted and not just
        // hidden, which may need a turn of the event loop.
        QTRY_VERIFY(!window);
    }

    void webSiteIsASetting_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("set") << "https://fitness.example.org/news";
        QTest::newRow("not set") << "";
    }

    void webSiteIsASetting()
    {
        QFETCH(QString, address);
        // For the unset row nothing is written, so the window meets a settings file without the
        // entry. The address has to be in place before the window opens, because its text and
        // buttons are checked right after.
        if (!address.isEmpty()) {
            IniFile::setValue(ErrorReportSettings::iniPath(), QStringLiteral("Support"), QStringLiteral("WebSite"),
                              address);
        }
        QPointer<frmAbout> window = open();
        auto* contact = window->findChild<QPushButton*>(QStringLiteral("Command1"));
        auto* picture = window->findChild<QToolButton*>(QStringLiteral("Image1"));
        const QString description = window->findChild<QLabel*>(QStringLiteral("lblDescription"))->text();
        // The beginning and the end are compared separately because the text between them depends
        // on the address.
        QVERIFY(description.startsWith(QStringLiteral("Korvane is a complete home fitness software for the whole "
                                                      "family.")));
        QVERIFY(description.endsWith(QStringLiteral("Here you will find updates and the latest news from our staff.")));
        QCOMPARE(contact->isEnabled(), !address.isEmpty());
        QCOMPARE(picture->isEnabled(), !address.isEmpty());
        // Without an address both buttons are disabled, so there is nothing to click and the row
        // ends here.
        if (address.isEmpty()) {
            return;
        }
        QVERIFY(description.contains(address));
        contact->click();
        picture->click();
        // The button and the picture lead to the same address, so two clicks record it twice.
        QCOMPARE(m_opened, QList<QUrl>({QUrl(address), QUrl(address)}));
    }

    void webSiteThatCannotOpenIsReported_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("browser");
        QTest::addColumn<QString>("message");
        // The browser is available in this row, so the failure can come only from the address. The
        // next row turns this round, with a good address and no browser.
        QTest::newRow("no address") << "" << true << "its address is not set";
        QTest::newRow("no browser") << "https://fitness.example.org/news" << false
                                    << "The Korvane web site (https://fitness.example.org/news) could not be opened.";
    }

    void webSiteThatCannotOpenIsReported()
    {
        QFETCH(QString, address);
        QFETCH(bool, browser);
        QFETCH(QString, message);
        // Unlike the test above, this writes the entry even when the address is empty, so an entry
        // without a value must be reported as not set.
        IniFile::setValue(ErrorReportSettings::iniPath(), QStringLiteral("Support"), QStringLiteral("WebSite"),
                          address);
        m_browser = browser;
        Prompts::queueAnswers({PromptAnswer::Ok});
        // Called without an about box, since the function is static and needs no window.
        frmAbout::openWebSite();
        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().constFirst().kind, PromptKind::Message);
        QVERIFY2(Prompts::log().constFirst().text.contains(message), qPrintable(Prompts::log().constFirst().text));
        // An empty address must be caught before the handler is reached. With an address the
        // handler is called once, and its refusal leads to the message.
        QCOMPARE(m_opened.size(), address.isEmpty() ? 0 : 1);
    }

    void systemInfoTellsWhatTheSystemKnows()
    {
        QPointer<frmAbout> window = open();
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        QCOMPARE(Prompts::log().size(), 1);
        const QString text = Prompts::log().constFirst().text;
        // The expected facts are asked of the machine the test runs on, so no system's values are
        // written down here. A failure names the fact that is absent from the text.
        for (const QString& fact : {QSysInfo::prettyProductName(), QSysInfo::kernelVersion(),
                                    QSysInfo::currentCpuArchitecture(), QSysInfo::machineHostName()}) {
            QVERIFY2(text.contains(fact), qPrintable(fact));
        }
    }

    void licenceLabelOpensItsTopic()
    {
        // The help folder is found relative to the fixtures, two levels up, and is set before the
        // link is followed.
        g().gstrContextHelpLoc = QDir(QStringLiteral(KORVANE_TEST_FIXTURES)).filePath(QStringLiteral("../../help"));
        QPointer<frmAbout> window = open();
        // Emits the label's signal directly, as a click on its link would, which spares the test
        // from finding the link's position in the text.
        emit window->findChild<QLabel*>(QStringLiteral("Label1"))->linkActivated(QStringLiteral("licence"));
        QVERIFY(modInterfaceGlobals::helpWindow() != nullptr);
        QCOMPARE(modInterfaceGlobals::helpWindow()->currentTopic().fileName(),
                 QStringLiteral("license-agreement.html"));
    }
};

// Supplies main() with an application object for the widgets. The moc file follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
