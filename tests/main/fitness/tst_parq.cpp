// The health-screening questionnaire: the answer pairs, the advice, the save, a stored
// questionnaire corrected through the tests-entered lookup, and the report.
#include "TestSupport.h"

#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmParq.h"
#include "fitness/logic/Parq.h"
#include "shell/frmMain.h"
#include "viewer/frmVantorReports.h"
#include "widgets/YesNoPair.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

using namespace Korvane;

namespace {

// Compared whole with the status text, so the run of dots counts too.
const QString kUnanswered = QStringLiteral("Please be sure and answer all of the questions......");
const QColor kRed(128, 0, 0); // deep enough to read on white
const QColor kDarkBlue(0, 0, 192);

} // namespace

class TestParq : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // Turns null when the window is deleted, so a test that closes its window leaves no dangling
    // pointer behind.
    QPointer<frmParq> m_window;

    // The suffix is 1 for Yes and 0 for No: box(3, true) looks for chkQuestion3_1.
    QCheckBox* box(int question, bool yes) const
    {
        return Testing::child<QCheckBox>(m_window, QStringLiteral("chkQuestion%1_%2").arg(question).arg(yes ? 1 : 0));
    }
    QLabel* advice() const { return Testing::child<QLabel>(m_window, QStringLiteral("lblDetermination")); }

    // Answers every question No, and Yes where the mask has a 1 (question 1 first).
    void answer(const QString& mask)
    {
        // Real clicks are used so that the rule between the two boxes of a pair runs. The
        // questions must be unanswered beforehand, since a click on a box already checked moves
        // the answer to the other one. The mask needs seven characters: "0000001" clicks No six
        // times and then Yes on question 7.
        for (int question = 1; question <= 7; ++question) {
            QTest::mouseClick(box(question, mask.at(question - 1) == QLatin1Char('1')), Qt::LeftButton);
        }
    }

    // Counts the rows of all trainees, which works as a check because each test starts with a
    // sandbox of its own.
    static int stored() { return Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM Parq")).toInt(); }

    // Stores row 61 for the trainee who is signed in, with Yes to question 2 and a null for
    // question 6. The fixed key lets a test tell this row from one that a later save adds.
    void addStored()
    {
        Sql::exec(QStringLiteral("INSERT INTO Parq (Parq_Id, Parq_TraineeId, Parq_FName, Parq_LName, Parq_Date, "
                                 "Parq_Time, Parq_Question1, Parq_Question2, Parq_Question3, Parq_Question4, "
                                 "Parq_Question5, Parq_Question6, Parq_Question7) VALUES (61, 5, 'Dana', 'Lee', "
                                 "'2004-01-02', '08:15:00', 0, 1, 0, 0, 0, NULL, 0)"));
    }

    // Takes the user's way to a stored questionnaire: the lookup lists the rows, the first one is
    // chosen, and its double-click slot loads it into the questionnaire window. Call addStored
    // first, or there is no line to choose.
    void editStored()
    {
        frmFindTestsEntered::LoadRecords(QStringLiteral("EditParq"));
        QPointer<frmFindTestsEntered> lookup = frmFindTestsEntered::openInstance();
        lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))->setCurrentRow(0);
        lookup->lstWorkouts_DblClick();
    }

private slots:
    void initTestCase()
    {
        Testing::refusePromptsAndShutdowns();
        // The report tests look for a window of this class, so it has to be the one that opens for
        // a report.
        frmVantorReports::installAsReportViewer();
    }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signInDana();
        g().gdtmCurrentDate = QDate(2004, 1, 9);
        // The reports come from the source tree. failedReportShowsNoViewer points this elsewhere
        // for itself, and the next init sets it back.
        g().gstrReportsLoc = QStringLiteral(KORVANE_SOURCE_DIR "/reports");
        // The 40 seconds are there on purpose: the save tests expect 19:05:00, which shows that a
        // questionnaire is stored to the minute.
        Clock::setFixed(QDateTime(QDate(2004, 1, 9), QTime(19, 5, 40)));
        m_window = frmParq::showParq();
    }

    void cleanup()
    {
        Testing::closeLeftoverWindows();
        // A window deleted through deleteLater would otherwise live until the next event loop.
        // Handling those deletions here ends such windows before the sandbox is released.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sandbox.reset();
    }

    // A pair behaves like a switch once it is answered: a click on the checked box does not clear
    // it but checks the other one. So "YY" ends at No, and "NN" ends at Yes.
    void pairRuleAnswersClicksOnly_data()
    {
        QTest::addColumn<QString>("clicks"); // Y or N on question 3
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("no");
        QTest::newRow("first click on Yes") << "Y" << true << false;
        QTest::newRow("second click on Yes") << "YY" << false << true;
        QTest::newRow("click on the checked No") << "NN" << true << false;
    }

    void pairRuleAnswersClicksOnly()
    {
        QFETCH(QString, clicks);
        QFETCH(bool, yes);
        QFETCH(bool, no);
        for (QChar click : clicks) {
            QTest::mouseClick(box(3, click == QLatin1Char('Y')), Qt::LeftButton);
        }
        QCOMPARE(box(3, true)->isChecked(), yes);
        QCOMPARE(box(3, false)->isChecked(), no);
        // The neighbouring question must stay unanswered, so the rule is confined to one pair.
        QVERIFY(!box(2, true)->isChecked() && !box(2, false)->isChecked());
        // Clearing unchecks both boxes from code. The pair rule must not take that for a click and
        // check the opposite box.
        m_window->ClearControls();
        QVERIFY(!box(3, true)->isChecked() && !box(3, false)->isChecked());
    }

    // Each Yes box stands under the heading's "Yes" and each No box under its "No", in every font, and
    // the Yes box is no wider than itself, so a click on it is a click on the box.
    void answersStandUnderTheirHeading()
    {
        // One label carries both words, so the place of each word has to be worked out from the
        // text and its font.
        QLabel* heading = Testing::child<QLabel>(m_window, QStringLiteral("Label1_3"));
        const QFontMetrics metrics = heading->fontMetrics();
        const QString text = heading->text();
        const int yesStarts = heading->mapTo(m_window, heading->contentsRect().topLeft()).x();
        // "No" begins after the width of everything before the last capital N. Taking the left
        // edge of the label for "Yes" relies on the text starting with that word.
        const int noStarts = yesStarts + metrics.horizontalAdvance(text.left(text.lastIndexOf(QLatin1Char('N'))));
        for (int question = 1; question <= 7; ++question) {
            for (bool yes : {true, false}) {
                QCheckBox* answer = box(question, yes);
                QStyleOptionButton option;
                option.initFrom(answer);
                // The style gives the indicator in the check box's own coordinates. Mapping it to
                // the window makes it comparable with the heading, which is mapped the same way.
                const QRect indicator = answer->style()
                                            ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, answer)
                                            .translated(answer->mapTo(m_window, QPoint(0, 0)));
                const int starts = yes ? yesStarts : noStarts;
                const int ends = starts + metrics.horizontalAdvance(yes ? QStringLiteral("Yes") : QStringLiteral("No"));
                // The left edge of the indicator must fall within the word, with one pixel of
                // slack on the left. For a word at 200-220 it may lie from 199 to 219.
                QVERIFY2(indicator.left() >= starts - 1 && indicator.left() < ends,
                         qPrintable(QStringLiteral("question %1 %2: box at %3, word at %4-%5")
                                        .arg(question)
                                        .arg(yes ? "Yes" : "No")
                                        .arg(indicator.left())
                                        .arg(starts)
                                        .arg(ends)));
                if (yes) {
                    QVERIFY(answer->width() <= answer->sizeHint().width());
                }
            }
            QVERIFY(box(question, true)->geometry().right() < box(question, false)->geometry().left());
        }
    }

    void determination_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("begins");
        QTest::addColumn<QColor>("colour");
        // The two rows sit on either side of the rule: no Yes at all, and a single Yes on the last
        // question, which a check that stopped early would miss.
        QTest::newRow("all No") << "0000000"
                                << "If you answered NO honestly to all PAR-Q questions" << kDarkBlue;
        QTest::newRow("only question 7 Yes") << "0000001"
                                             << "If you answered YES to one or more questions" << kRed;
    }

    void determination()
    {
        QFETCH(QString, answers);
        QFETCH(QString, begins);
        QFETCH(QColor, colour);
        // Each row begins with the fresh window from init, so the clicks meet unanswered pairs.
        answer(answers);
        m_window->imgCheckParq_Click();
        // Kept because the save puts a different text into the same label, and the stored advice
        // must be that later one.
        const QString checked = advice()->text();
        QVERIFY(checked.startsWith(begins));
        QCOMPARE(advice()->palette().color(QPalette::WindowText), colour);

        m_window->imgSave_Click();
        QCOMPARE(stored(), 1);
        // The stored time has lost the 40 seconds of the fixed clock. answers.right(1) is the
        // answer to question 7, and the advice is read from the label after the save.
        QCOMPARE(Testing::firstRow(QStringLiteral(
                     "SELECT Parq_TraineeId, Parq_FName, Parq_LName, Parq_Date, Parq_Time, Parq_Question1, "
                     "Parq_Question7, Parq_Determination FROM Parq")),
                 (QStringList{"5", "Dana", "Lee", "2004-01-09", "19:05:00", "0", answers.right(1), advice()->text()}));
        // The save's copy of the advice is its own.
        QVERIFY(advice()->text() != checked);
        QCOMPARE(advice()->palette().color(QPalette::WindowText), colour);
        // After the save the answers and the save picture are locked, while the menu entry checked
        // below is not.
        QVERIFY(!box(1, true)->isEnabled());
        QVERIFY(!Testing::child<QToolButton>(m_window, QStringLiteral("imgSave"))->isEnabled());
        QCOMPARE(m_window->statusText(), QStringLiteral("Thank you for completing the PAR-Q questionaire. "));
        // Saved again from the menu, which stays enabled, it adds a further row at the then current time.
        Clock::setFixed(QDateTime(QDate(2004, 1, 9), QTime(19, 7, 12)));
        QAction* save = m_window->findChild<QAction*>(QStringLiteral("mnuSave"));
        QVERIFY(save->isEnabled());
        save->trigger();
        QCOMPARE(stored(), 2);
        // The highest key is the newest row, so this reads the second save: 19:07:12 on the clock
        // is stored as 19:07:00.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Parq_Date, Parq_Time, Parq_Question7 FROM Parq ORDER BY "
                                                  "Parq_Id DESC")),
                 (QStringList{"2004-01-09", "19:07:00", answers.right(1)}));
    }

    void unansweredQuestionStoresNothing()
    {
        answer(QStringLiteral("0000000"));
        // Question 4 is already No, so this click turns it to Yes. ClearControls must wipe that as
        // well, or the second round of clicks would start from answered pairs and swap them.
        QTest::mouseClick(box(4, false), Qt::LeftButton);
        m_window->ClearControls();
        answer(QStringLiteral("0000000"));
        // Unchecking from code is not a click, so the pair rule does not check Yes. Question 5 is
        // left with neither box checked, a state that clicks on an answered pair do not reach.
        box(5, false)->setChecked(false);
        m_window->imgCheckParq_Click();
        QCOMPARE(m_window->statusText(), kUnanswered);
        QCOMPARE(advice()->text(), QString());
        // The save has to check the answers for itself: it gives the same message as the advice
        // picture and writes no row.
        m_window->imgSave_Click();
        QCOMPARE(m_window->statusText(), kUnanswered);
        QCOMPARE(stored(), 0);
    }

    void editedQuestionnaireKeepsItsRowUntilSaved_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QStringList>("rows"); // id or "new", with question 2's answer
        // Saving replaces row 61 by a row with a new key. In the two other cases the stored row
        // must survive with its old answer, 1 for question 2.
        QTest::newRow("re-saved in its place") << "save" << QStringList{"new 0"};
        QTest::newRow("closed unsaved") << "close" << QStringList{"61 1"};
        QTest::newRow("New instead") << "new" << QStringList{"61 1"};
    }

    void editedQuestionnaireKeepsItsRowUntilSaved()
    {
        QFETCH(QString, then);
        QFETCH(QStringList, rows);
        addStored();
        editStored();
        QCOMPARE(m_window->statusText(), QStringLiteral("Please edit this record and re-save "));
        QVERIFY(box(2, true)->isChecked());
        QVERIFY(box(6, false)->isChecked()); // a null answer is No
        QVERIFY(advice()->text().startsWith(QStringLiteral("If you answered YES")));
        // Loading a questionnaire for editing does not remove its row, so one that is never saved
        // again is not lost.
        QCOMPARE(stored(), 1);

        if (then == QLatin1String("save")) {
            // Yes is checked at this point, so the click on No moves the answer and gives the 0 in
            // "new 0".
            QTest::mouseClick(box(2, false), Qt::LeftButton);
            m_window->imgSave_Click();
        } else if (then == QLatin1String("close")) {
            m_window->close();
        } else {
            m_window->mnuNewParq_Click();
        }
        QStringList left;
        Sql::Query query = Sql::exec(QStringLiteral("SELECT Parq_Id, Parq_Question2 FROM Parq"));
        while (query.next()) {
            // The key of a newly saved row is not fixed in advance, so a key other than 61 is
            // written as "new".
            left << QStringLiteral("%1 %2").arg(
                query.value(0).toInt() == 61 ? QStringLiteral("61") : QStringLiteral("new"), query.value(1).toString());
        }
        QCOMPARE(left, rows);
    }

    // The picture and the menu word the same outcome differently, both with and without a stored
    // questionnaire, so each way in has its own expected status.
    void report_data()
    {
        QTest::addColumn<bool>("storedOne");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none, picture") << false << false << "There are no health status records. " << false;
        QTest::newRow("none, menu") << false << true << "There are no records " << false;
        QTest::newRow("stored, picture") << true << false << "Ready. " << true;
        QTest::newRow("stored, menu") << true << true << "Loading report" << true;
    }

    void report()
    {
        QFETCH(bool, storedOne);
        QFETCH(bool, fromMenu);
        QFETCH(QString, status);
        QFETCH(bool, shown);
        if (storedOne) {
            addStored();
        }
        if (fromMenu) {
            m_window->mnuShowReport_Click();
        } else {
            m_window->imgReport_Click();
        }
        QCOMPARE(m_window->statusText(), status);
        // The viewer is a window of its own and is not returned by the call, so it is searched for
        // among the top-level windows. A hidden one does not count as shown.
        QWidget* viewer = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmVantorReports*>(window) != nullptr && window->isVisible()) {
                viewer = window;
            }
        }
        QCOMPARE(viewer != nullptr, shown);
    }

    void mainWindowFollowsTheQuestionnaires()
    {
        QPointer<frmMain> main = frmMain::instance();
        // Nothing is stored yet, so the check puts the invitation to fill out a questionnaire in
        // the status line.
        main->CheckParq();
        QCOMPARE(main->statusText(), QStringLiteral("Please press F9 to fill out a health status questionaire. "));
        // Reports > Health Status without a questionnaire says so and opens no viewer.
        Prompts::queueAnswers({PromptAnswer::Ok});
        main->command(QStringLiteral("mnuParq"))->trigger();
        // The last prompt logged is the one this command raised; the answer queued for it keeps
        // the test from waiting.
        QVERIFY(Prompts::log().constLast().text.startsWith(QStringLiteral("There has not been a Health Status")));
        QCOMPARE(main->statusText(), QStringLiteral("There are no health status records. "));

        answer(QStringLiteral("0000000"));
        // The main window is not asked to check again here: the save itself has to bring its
        // status line up to date.
        m_window->imgSave_Click();
        QCOMPARE(main->statusText(), QStringLiteral("Welcome to Korvane!"));
        main->command(QStringLiteral("mnuParq"))->trigger();
        QCOMPARE(main->statusText(), QStringLiteral("Ready. "));
        // Deleted by hand while the sandbox is still in place, as cleanup releases it next.
        delete main;
    }

    void failedReportShowsNoViewer()
    {
        addStored();
        // Points the reports at the sandbox folder instead of the source tree so that loading
        // fails. The Cancel queued next answers the prompt this raises.
        g().gstrReportsLoc = m_sandbox->folder();
        Prompts::queueAnswers({PromptAnswer::Cancel});
        m_window->imgReport_Click();
        // The status stays at the loading text. A report that opens from the picture ends at
        // "Ready. ", as the rows of report() show.
        QCOMPARE(m_window->statusText(), QStringLiteral("Loading report"));
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY(qobject_cast<frmVantorReports*>(window) == nullptr || !window->isVisible());
        }
    }
};

QTEST_MAIN(TestParq)
#include "tst_parq.moc"
