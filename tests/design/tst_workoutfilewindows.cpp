// The workout file windows: the export window's states and run, the import window's outcomes of a
// chosen file and its run, and the progress window between them.
#include "TestSupport.h"
#include "TrnFuzz.h"

#include "frmExportWorkout.h"
#include "frmImportStatus.h"
#include "frmImportWorkout.h"

#include "logic/GridTables.h"
#include "logic/TrainingFile.h"
#include "logic/WorkoutExport.h"
#include "logic/WorkoutImport.h"
#include "logic/WorkoutRows.h"

#include "base/WindowPause.h"
#include "dialogs/FileChooser.h"

#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>
#include <unistd.h>

using namespace Korvane;
using Testing::child;

namespace {

// Both logins are added before each test. init signs kOwner in, and importRun switches to kOther
// to import under a second user.
constexpr qint32 kOwner = 1;
constexpr qint32 kOther = 2;

// The macro is joined to "/trn/" as adjacent string literals, so it has to expand to a literal
// itself. A fixture that cannot be opened comes back as an empty array.
QByteArray golden(const QString& name)
{
    QFile file(QStringLiteral(KORVANE_TEST_FIXTURES "/trn/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A path that was never written reads as empty, so a comparison with a golden file then fails as a
// plain mismatch.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, so this helper has to return void. A failed open
// ends the helper and is recorded against the running test.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The texts of the messages shown since the log was cleared.
QStringList messages()
{
    QStringList texts;
    for (const PromptRequest& request : Prompts::log()) {
        texts << request.text;
    }
    return texts;
}

// Passes the names of the workout whose export is held in weights.trn. The window is the one
// instance() hands out, so a second call in a test refills it instead of starting from a new one.
frmExportWorkout* exportDayA()
{
    frmExportWorkout* window = frmExportWorkout::instance();
    window->PassValues(QStringLiteral("Strength"), QStringLiteral("Spring"), QStringLiteral("Day A"),
                       QStringLiteral("Weights"));
    return window;
}

} // namespace

// Qt Test runs init and cleanup around every test function and every data row, so each starts with
// a new sandbox, the fixture designs and an empty prompt log. The tests call the windows' click
// handlers directly. File dialogs and message boxes are answered ahead of time through FileChooser
// and Prompts, so an answer has to be queued before the call that asks for it.
class TestWorkoutFileWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase()
    {
        Testing::prepareWindowTests();
        Deliverable::setKind(DeliverableKind::ProgramDesign);
        WindowPause::setScale(0);
    }
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::addLogin(kOwner);
        Testing::addLogin(kOther);
        QVERIFY(Testing::runFixtureScript(QStringLiteral("trn/designs.sql")));
        Testing::signIn(kOwner, QStringLiteral("Ann"), QStringLiteral("Reed"));
        // Cleared last, so that messages() holds only what the test itself brings up.
        Prompts::clearLog();
    }
    void cleanup()
    {
        // The windows go first, while the sandbox they were opened on still exists.
        Testing::closeWindowsAfterTest();
        // A failed check leaves a test at once, so the scale raised in
        // runRefusesClosingAndCommands is put back here and not at the end of that test.
        WindowPause::setScale(0);
        m_sandbox.reset();
    }

    // Takes one window through its states in order: no target, target chosen, exported, a failed
    // export over the same target, and Exit. Each step builds on the state left by the one before.
    void exportWindowStates()
    {
        frmExportWorkout* window = exportDayA();
        QCOMPARE(window->windowTitle(), QStringLiteral("Export Workout"));
        QCOMPARE(child<QLabel>(window, "lblWorkOutName")->text(), QStringLiteral("Day A"));
        QCOMPARE(window->statusText(),
                 QStringLiteral("Click the lookup to choose a filename and path for the exported workout. "));
        // Without a target, Export only prompts, also after a cancelled dialog.
        for (const QString& answer : {QStringLiteral("none yet"), QString()}) {
            // The first pass carries a mere marker and opens no dialog. The second passes the
            // empty name on as a cancelled dialog, and both must end at the same prompt and an
            // empty path box.
            if (answer.isEmpty()) {
                FileChooser::setNextFileName(answer);
                window->cmdExportLookup_Click();
            }
            window->cmdExport_Click();
            QCOMPARE(window->statusText(), QStringLiteral("Click the lookup and name the workout to be exported. "));
            QVERIFY(child<QLineEdit>(window, "txtExportPath")->text().isEmpty());
        }
        const QString target = m_sandbox->path(QStringLiteral("day-a")); // taken as it stands
        FileChooser::setNextFileName(target);
        window->cmdExportLookup_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Click the export button to begin the export."));
        window->cmdExport_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Workout exported successfully. "));
        // The file is read back under exactly the chosen name, so a suffix added to "day-a" would
        // make this read come back empty.
        QCOMPARE(contentOf(target), golden(QStringLiteral("weights.trn")));
        QVERIFY(!frmImportStatus::openInstance());

        // Another workout passed in keeps the target; one without loaded groups leaves the file.
        window->PassValues(QStringLiteral("Endurance"), QStringLiteral("Coach's Plan"), QStringLiteral("Run"),
                           QStringLiteral("Cardio"));
        QCOMPARE(child<QLineEdit>(window, "txtExportPath")->text(), target);
        // Without its loaded groups the workout cannot be exported, which brings on the failure
        // message.
        Sql::exec(QStringLiteral("DELETE FROM SaveGroupsLoaded WHERE LoadGroups_WorkOut = 'Run'"));
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->cmdExport_Click();
        // The list covers the whole test so far, so this also shows that the earlier prompts and
        // the successful export used the status line and no message box.
        QCOMPARE(messages(), QStringList{WorkoutExport::failureMessage()});
        // The target still holds the bytes of Day A: a failed export neither empties nor replaces
        // the earlier file.
        QCOMPARE(contentOf(target), golden(QStringLiteral("weights.trn")));
        QVERIFY(!frmImportStatus::openInstance());

        QAction* exit = child<QAction>(window, "mnuExit");
        QCOMPARE(exit->text(), QStringLiteral("Exit"));
        exit->trigger();
        QVERIFY(!window->isVisible());
    }

    void dialogsStartInTheWorkoutsFolder()
    {
        // Made when missing, at the first choice of a file.
        const QString workouts = QDir(Deliverable::folder()).filePath(QStringLiteral("Workouts"));
        // The folder must be absent at first, or the check after the lookup would not show that
        // the lookup made it.
        QVERIFY(!QFileInfo::exists(workouts));
        frmExportWorkout* window = exportDayA();
        const QString first = m_sandbox->path(QStringLiteral("first.trn"));
        FileChooser::setNextFileName(first);
        window->cmdExportLookup_Click();
        QCOMPARE(FileChooser::lastStart(), workouts);
        QVERIFY(QFileInfo(workouts).isDir());
        // The export's dialog opens again with the previous choice; cancelled, it leaves that in force.
        FileChooser::setNextFileName(QString());
        window->cmdExportLookup_Click();
        QCOMPARE(FileChooser::lastStart(), first);
        QCOMPARE(child<QLineEdit>(window, "txtExportPath")->text(), first);

        // Removed again so that the import window has to make the folder itself. Its dialog is
        // cancelled, which shows that the folder is made for opening the dialog and not for a
        // choice.
        QVERIFY(QDir(workouts).removeRecursively());
        frmImportWorkout* import = frmImportWorkout::PassProgramCategory(QStringLiteral("Weights"));
        FileChooser::setNextFileName(QString());
        import->cmdImportLookup_Click();
        // The export window's choice of first.trn does not carry over: the import dialog starts in
        // the workouts folder.
        QCOMPARE(FileChooser::lastStart(), workouts);
        QVERIFY(QFileInfo(workouts).isDir());
    }

    // Lists 22 presses: nine controls tried in both windows, and four rows for a single window.
    void rightButtonOffersHelpOnItsSurfacesOnly_data()
    {
        Testing::helpPressColumns();
        // Added after the shared columns, so the window flag has to come last in each row.
        QTest::addColumn<bool>("exporting"); // the export window, else the import window
        // Adds two rows for one control. For example, picNavBar with true and false gives "export:
        // picNavBar", which expects help, and "import: picNavBar", which expects none.
        const auto both = [](const char* control, bool exportHelps, bool importHelps) {
            QTest::addRow("export: %s", control) << control << Qt::RightButton << exportHelps << true;
            QTest::addRow("import: %s", control) << control << Qt::RightButton << importHelps << false;
        };
        both("centralwidget", true, true);
        both("Frame3", true, true);
        both("sbStatusBar", true, true);
        both("picNavBar", true, false);
        both("Label1", false, true);
        both("Label3", false, true);
        both("Label2", false, false);
        both("lblWorkOutName", false, false);
        both("imgExit", false, false);
        QTest::newRow("export: the path box") << "txtExportPath" << Qt::RightButton << false << true;
        QTest::newRow("export: the Export picture") << "cmdExport" << Qt::RightButton << false << true;
        QTest::newRow("import: the Import picture") << "cmdImport" << Qt::RightButton << false << false;
        QTest::newRow("import: the left button on the frame") << "Frame3" << Qt::LeftButton << false << false;
    }
    void rightButtonOffersHelpOnItsSurfacesOnly()
    {
        QFETCH(bool, exporting);
        // The two window classes have no common pointer type that the conditional could find by
        // itself. Casting one side to the base class lets the other convert to it.
        QMainWindow* window = exporting ? static_cast<QMainWindow*>(exportDayA())
                                        : frmImportWorkout::PassProgramCategory(QStringLiteral("Weights"));
        // Only the window is passed; the control and button to press come from the current data
        // row.
        const auto [popped, expected] = Testing::pressForHelp(window);
        QCOMPARE(popped, expected);
        QVERIFY(window->isVisible()); // the Exit picture's right button does not close it
    }

    // The names are those of exportDayA, so the date and time are what make the result logged.trn
    // instead of weights.trn.
    void exportOfALoggedWorkout()
    {
        // The values go in through the ExportTarget interface, while the clicks below go to the
        // window class. Both pointers must lead to the same window.
        ExportTarget* target = frmExportWorkout::instance();
        target->PassValues(QStringLiteral("Strength"), QStringLiteral("Spring"), QStringLiteral("Day A"),
                           QStringLiteral("Weights"), QDate(2026, 3, 2), QTime(7, 30, 15));
        const QString path = m_sandbox->path(QStringLiteral("logged.trn"));
        FileChooser::setNextFileName(path);
        frmExportWorkout* window = frmExportWorkout::instance();
        window->cmdExportLookup_Click();
        window->cmdExport_Click();
        QCOMPARE(contentOf(path), golden(QStringLiteral("logged.trn")));
    }

    // Looks into a running export from a timer. cmdExport_Click returns only after the run, so the
    // timer has to be set before the click and fires while the run pauses.
    void runRefusesClosingAndCommands()
    {
        frmExportWorkout* window = exportDayA();
        FileChooser::setNextFileName(m_sandbox->path(QStringLiteral("out.trn")));
        window->cmdExportLookup_Click();
        // At scale 0 the run would leave the timer no time to fire, so the pauses get a small real
        // length here.
        WindowPause::setScale(0.05);
        // The starting values are those that fail the checks below, so a timer that never fired
        // during the run cannot pass unnoticed.
        bool closedMeanwhile = true;
        bool exportEnabled = true;
        int bar = -1;
        QTimer::singleShot(10, window, [&] {
            window->close();
            closedMeanwhile = !window->isVisible();
            exportEnabled = child<QToolButton>(window, "cmdExport")->isEnabled();
            bar = frmImportStatus::openInstance()->total();
        });
        window->cmdExport_Click();
        QVERIFY(!closedMeanwhile);
        QVERIFY(!exportEnabled);
        // The bar stands at 20 of 100 when the timer looks, so the sample was taken in the middle
        // of the run.
        QCOMPARE(bar, 20);
        // The refused close is dropped, not put off: the window is still open after the run, and
        // its Export button works again.
        QVERIFY(window->isVisible());
        QVERIFY(child<QToolButton>(window, "cmdExport")->isEnabled());
    }

    // Amounts add up: 20 + 30 + 50 fills the bar to 100, and a further 20 leaves it at 100 instead
    // of 120.
    void progressWindowStaysWithinItsBar()
    {
        frmImportStatus* status = frmImportStatus::showStatus();
        QCOMPARE(status->windowTitle(), QStringLiteral("Status"));
        status->DisplayProcedures(20);
        status->DisplayProcedures(30);
        status->DisplayProcedures(50);
        QCOMPARE(status->total(), 100);
        status->DisplayProcedures(20);
        QCOMPARE(status->total(), 100);
        QCOMPARE(status->cursor().shape(), Qt::WaitCursor);
        // An ordinary close leaves the window up; UnloadForm below is what takes it down.
        status->close();
        QVERIFY(status->isVisible());
        // Shown again, it starts from an empty bar.
        QCOMPARE(frmImportStatus::showStatus()->total(), 0);
        status->UnloadForm();
        QVERIFY(!status->isVisible());
    }

    // Each row names what lies at the chosen path and what the window must then show. An empty
    // message means that no message box may appear.
    void importSelection_data()
    {
        QTest::addColumn<QString>("file"); // a golden file, or what stands at the path
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("importEnabled");
        QTest::addColumn<QString>("workout");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        const QString chosen = QStringLiteral("Click the import button to begin the import.");
        const QString cannot = QStringLiteral("Import cannot continue.");
        QTest::newRow("accepted") << "weights.trn"
                                  << "Weights" << true << "Day A" << chosen << QString();
        // The message names the category found in the file, Weights, and not the Cardio that the
        // window was opened for.
        QTest::newRow("other category") << "weights.trn"
                                        << "Cardio" << false << QString() << cannot
                                        << TrainingFile::otherCategoryMessage(QStringLiteral("Weights"));
        // A missing file is told in the status line alone, unlike the refusals below, which also
        // show a message.
        QTest::newRow("missing") << "missing"
                                 << "Weights" << false << QString() << "The file you selected does not exist."
                                 << QString();
        // The one row with both a message and an enabled Import button: the file is reported as
        // corrupt, no workout name is shown, yet the selection stands.
        QTest::newRow("first line empty") << "empty line"
                                          << "Weights" << true << QString() << chosen << TrainingFile::corruptMessage();
        QTest::newRow("folder") << "folder"
                                << "Weights" << false << QString() << cannot
                                << TrainingFile::refusalOf(TrainingFile::Readable::NotAFile);
        QTest::newRow("pipe") << "pipe"
                              << "Weights" << false << QString() << cannot
                              << TrainingFile::refusalOf(TrainingFile::Readable::NotAFile);
        QTest::newRow("2 MiB") << "large"
                               << "Weights" << false << QString() << cannot
                               << TrainingFile::refusalOf(TrainingFile::Readable::TooLarge);
        // A file that is there but cannot be read is told as that, not as missing.
        QTest::newRow("a link to a file the user may not read")
            << "unreadable"
            << "Weights" << false << QString() << cannot << TrainingFile::refusalOf(TrainingFile::Readable::Unreadable);
        QTest::newRow("a link to a file the system cannot read")
            << "read fails"
            << "Weights" << false << QString() << cannot << TrainingFile::refusalOf(TrainingFile::Readable::Unreadable);
    }
    void importSelection()
    {
        QFETCH(QString, file);
        QFETCH(QString, category);
        QFETCH(bool, importEnabled);
        QFETCH(QString, workout);
        QFETCH(QString, status);
        QFETCH(QString, message);
        QString path = m_sandbox->path(QStringLiteral("chosen.trn"));
        // Names ending in .trn are copied from the golden files; the others select a special case.
        // "missing" matches no branch, so nothing is created at the path.
        if (file.endsWith(QLatin1String(".trn"))) {
            writeFile(path, golden(file));
        } else if (file == QLatin1String("empty line")) {
            writeFile(path, "\r\n" + golden(QStringLiteral("weights.trn")));
        } else if (file == QLatin1String("folder")) {
            path = m_sandbox->folder();
        } else if (file == QLatin1String("pipe")) {
            // Opening a pipe for reading waits until a writer comes, and here none does. The
            // window has to refuse it by its kind before opening it, or the test would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (file == QLatin1String("large")) {
            // Twice the limit, whatever the limit is; the row's label of 2 MiB matches a limit of
            // 1 MiB.
            writeFile(path, QByteArray(2 * TrainingFile::LargestFile, 'x'));
        } else if (file == QLatin1String("unreadable")) {
            if (::geteuid() == 0) {
                QSKIP("the superuser reads whatever the modes say");
            }
            const QString locked = m_sandbox->path(QStringLiteral("locked.trn"));
            writeFile(locked, golden(QStringLiteral("weights.trn")));
            // Leaves the owner write permission only, so opening the file for reading fails
            // although it exists.
            QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
            QVERIFY(QFile::link(locked, path));
        } else if (file == QLatin1String("read fails")) {
            // A regular file of the system that every read of fails, for the superuser too.
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
        }
        // Compared again at the end: choosing a file must leave the database unchanged, whether
        // the file is accepted or refused.
        const QByteArray before = Testing::databaseDigest();
        frmImportWorkout* window = frmImportWorkout::PassProgramCategory(category);
        QCOMPARE(window->statusText(), QStringLiteral("Click the lookup to find a workout to import. "));
        FileChooser::setNextFileName(path);
        if (!message.isEmpty()) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        window->cmdImportLookup_Click();
        QCOMPARE(child<QToolButton>(window, "cmdImport")->isEnabled(), importEnabled);
        QCOMPARE(child<QLabel>(window, "lblWorkOutName")->text(), workout);
        QCOMPARE(window->statusText(), status);
        QCOMPARE(messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(Testing::databaseDigest(), before);
    }

    // Follows one window through an import, a change of category and a second try with the same
    // file. The order matters, because the last refusal depends on the first import having stored
    // the workout.
    void importRun()
    {
        Testing::signIn(kOther, QStringLiteral("Bo"), QStringLiteral("Hart"));
        const QString path = m_sandbox->path(QStringLiteral("run.trn"));
        writeFile(path, golden(QStringLiteral("weights.trn")));
        frmImportWorkout* window = frmImportWorkout::PassProgramCategory(QStringLiteral("Weights"));
        // With no file chosen, the click only changes the status line.
        window->cmdImport_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Click the lookup and find a workout to be imported. "));
        FileChooser::setNextFileName(path);
        window->cmdImportLookup_Click();
        window->cmdImport_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Workout imported successfully."));
        QVERIFY(!child<QToolButton>(window, "cmdImport")->isEnabled());
        QVERIFY(!frmImportStatus::openInstance());
        // The order differs from PassValues: here "Spring" comes before "Strength".
        const WorkoutNames dayA{QStringLiteral("Spring"), QStringLiteral("Strength"), QStringLiteral("Day A")};
        // The rows are looked up under kOther, which shows that the import belongs to the user
        // signed in at the time.
        QCOMPARE(DesignRows(Database::connection(), *GridKind::of(WorkoutKind::Weights))
                     .cells(RowMatch::named(kOther, dayA))
                     .size(),
                 2);

        // The cardio designer's Import takes the window over and checks the shown file again.
        Prompts::queueAnswers({PromptAnswer::Ok});
        frmImportWorkout::PassProgramCategory(QStringLiteral("Cardio"));
        QCOMPARE(messages(), QStringList{TrainingFile::otherCategoryMessage(QStringLiteral("Weights"))});
        QVERIFY(!child<QToolButton>(window, "cmdImport")->isEnabled());

        // Back in weights, the same file is refused as existing.
        Prompts::clearLog();
        // Passing the matching category shows no message, as the list below proves; the existing
        // workout is noticed only when Import is clicked.
        frmImportWorkout::PassProgramCategory(QStringLiteral("Weights"));
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->cmdImport_Click();
        QCOMPARE(messages(), QStringList{WorkoutImport::existsMessage(WorkoutKind::Weights)});
    }

    // The third field of the line carries markup and ends up in the type label. text() returns the
    // tags under either format, so the check of textFormat is what proves they are not rendered.
    void textsFromAFileShowAsPlainText()
    {
        const QString path = m_sandbox->path(QStringLiteral("rich.trn"));
        writeFile(path, Testing::fileOf({QStringLiteral("1|Weights|<b>Strength</b>|Spring|Day A")}));
        frmImportWorkout* window = frmImportWorkout::PassProgramCategory(QStringLiteral("Weights"));
        FileChooser::setNextFileName(path);
        window->cmdImportLookup_Click();
        QLabel* type = child<QLabel>(window, "lblWorkOutType");
        QCOMPARE(type->text(), QStringLiteral("<b>Strength</b>"));
        QCOMPARE(type->textFormat(), Qt::PlainText);
    }
};

// Supplies main with an application object for the windows. The .moc include below is needed
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestWorkoutFileWindows)
#include "tst_workoutfilewindows.moc"
