// The tip of the day: the tips file, the "Next Tip" button and the switch that shows it at sign-in.
#include "TestSupport.h"

#include "signin/frmTip.h"

#include "core/Database.h"
#include "core/SignIn.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTest>

using namespace Korvane;

namespace {

// The QFile closes as it leaves scope, so the text is on disk before a test creates its window.
void writeTips(const Testing::Sandbox& sandbox, const QByteArray& text)
{
    QFile file(sandbox.path(QStringLiteral("TIPOFDAY.TXT")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// isVisibleTo tells whether the label would show if the window did, so a window that was never put
// on screen can be checked too.
QString shownTip(const frmTip& window)
{
    const auto* label = window.findChild<QLabel*>(QStringLiteral("lblTipText"));
    return label->isVisibleTo(&window) ? label->text() : QStringLiteral("<hidden>");
}

// A user without a row gives an invalid QVariant, which keeps that case apart from a stored 0.
QVariant storedSwitch(qint32 user)
{
    return Sql::scalar(QStringLiteral("SELECT Option_Show_Tips FROM Program_Options WHERE Options_TraineeNum = ?"),
                       {user});
}

} // namespace

// Each test makes its Sandbox before its windows, so a window on the stack is destroyed before the
// sandbox it worked in.
class TestTips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Testing::refuseUnexpectedPrompts();
        frmTip::setRandomSource([](int bound) { return bound - 1; }); // always the last tip
    }

    void cleanup() { Testing::closeLeftoverWindows(); }

    // The CR LF row expects neither a stray carriage return in the tip nor an empty tip after the
    // final line break. An empty file gives a visible label without text, not a hidden one.
    void nextTipShowsTheFilesTips_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one tip") << QByteArray("Drink water.\n") << "Drink water.";
        QTest::newRow("last of several, CR LF") << QByteArray("Warm up.\r\nCool down.\r\n") << "Cool down.";
        QTest::newRow("empty file") << QByteArray() << "";
    }

    void nextTipShowsTheFilesTips()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        Testing::Sandbox sandbox;
        writeTips(sandbox, file);
        frmTip window;
        QCOMPARE(shownTip(window), QStringLiteral("<hidden>")); // the invitation comes first
        window.cmdNextTip_Click();
        QCOMPARE(shownTip(window), shown);
        // The fixed random source picks the same tip again, and the second click must not hide the
        // label.
        window.cmdNextTip_Click();
        QCOMPARE(shownTip(window), shown);
    }

    void missingFileIsExplainedByNextTip()
    {
        // No writeTips() here: the missing file is the case under test.
        Testing::Sandbox sandbox;
        frmTip window;
        window.cmdNextTip_Click();
        QCOMPARE(shownTip(window),
                 QStringLiteral("That the TIPOFDAY.TXT file was not found? \r\nCreate a text file named TIPOFDAY.TXT "
                                "using NotePad with 1 tip per line. Then place it in the same directory as the "
                                "application. "));
    }

    void theBoxShowsAndSavesTheStoredSwitch()
    {
        Testing::Sandbox sandbox;
        g().glngTrainerId = 4;
        Sql::exec(QStringLiteral("INSERT INTO Program_Options VALUES (4, 0, 0)"));
        {
            frmTip window;
            auto* box = window.findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
            // The stored 0 must clear the box; for a user without a row it starts checked, as the
            // next test shows.
            QVERIFY(!box->isChecked());
            box->setChecked(true);
            window.close(); // the close box saves nothing
        }
        QCOMPARE(storedSwitch(4).toInt(), 0);
        auto* window = new frmTip;
        window->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->setChecked(true);
        window->cmdOK_Click();
        QCOMPARE(storedSwitch(4).toInt(), 1);
    }

    // User 5 has no row in Program_Options. OK must not insert one, even though the box is
    // checked.
    void userWithoutSwitchesHasNothingSaved()
    {
        Testing::Sandbox sandbox;
        g().glngTrainerId = 5;
        auto* window = new frmTip;
        QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->isChecked());
        window->cmdOK_Click();
        QVERIFY(!storedSwitch(5).isValid());
    }
};

QTEST_MAIN(TestTips)
#include "tst_tips.moc"
