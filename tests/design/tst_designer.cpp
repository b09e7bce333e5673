// The program-design library: its class, which opens the weights, cardio and stretching designers,
// and the designers' list of designs, training types, pick, New, Edit and Delete.
#include "DesignFixture.h"
#include "TestSupport.h"

#include "DesignerWindow.h"
#include "WorkoutGrid.h"
#include "base/SingleWindow.h"
#include "clsProgramDesign.h"
#include "frmExcersiseGroup.h"
#include "frmExersiseGrid.h"
#include "frmStretchingGrid.h"
#include "logic/GridTables.h"
#include "logic/LoadedGroups.h"
#include "logic/WorkoutValues.h"

#include "core/Components.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Korvane;

// addColumn and QFETCH carry the kind through Qt's metatype system. The macro has to stand at
// global scope, hence the full name and its place before the namespace.
Q_DECLARE_METATYPE(Korvane::WorkoutKind)

namespace {

// The SQL texts in holdNumbers and in the delete test write this number out as 7, so they have to
// change together with it.
constexpr qint32 kUser = 7;
const QString kSelectType =
    QStringLiteral("Please select a 'Type'of training and enter a 'Program Name' and 'Workout Name'...");

// Puts the number before the names and lets the user default to kUser. Testing::addDesign takes
// the user first and then the number; both are qint32, so a swap would compile without a word.
void addDesign(WorkoutKind kind, qint32 id, const WorkoutNames& names, const QStringList& exercises,
               qint32 user = kUser)
{
    Testing::addDesign(kind, user, id, names, exercises);
}

// The user's designs numbered 1 to `last`, one row each.
void holdNumbers(const QString& table, const QString& prefix, int last)
{
    // The recursion starts at 1 and adds one while i is below the bound value, so a `last` of 997
    // gives 1 to 997 inclusive. Table and column names cannot be bound as parameters and are
    // therefore put in with arg().
    Sql::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO %1 (%2_ID, %2_TrainerNum, %2_Type, %2_Program, %2_Name) "
                             "SELECT i, 7, 'Held', 'Held', i FROM n")
                  .arg(table, prefix),
              {last});
}

qint64 count(const QString& sql)
{
    return Sql::scalar(sql).toLongLong();
}

// The open designer of the kind, or nullptr.
DesignerWindow* openDesigner(WorkoutKind kind)
{
    // Hidden windows are passed over, so a designer that was closed but not yet deleted does not
    // count as open.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* designer = qobject_cast<DesignerWindow*>(widget);
        if (designer != nullptr && designer->isVisible() && designer->variant().kind == kind) {
            return designer;
        }
    }
    return nullptr;
}

// Counts visible designers of whatever kind, which lets a test show that nothing opened, or that a
// second request made no second window.
int openDesigners()
{
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The conditional takes in the whole && expression, so each window adds either 1 or 0.
        open += qobject_cast<DesignerWindow*>(widget) != nullptr && widget->isVisible() ? 1 : 0;
    }
    return open;
}

// The list's lines from top to bottom, each holding type, program and workout name with tabs
// between them.
QStringList lines(const DesignerWindow* designer)
{
    return Testing::itemTexts(Testing::child<QListWidget>(designer, QStringLiteral("lstWorkouts")));
}

// A left press on the list's line, as the user chooses a design.
void press(DesignerWindow* designer, int row)
{
    // Mouse events go to the viewport, because visualItemRect gives its rectangle in viewport
    // coordinates. The row must exist, since item() returns null for one out of range. Events are
    // processed at the end so that work posted by the press is done before the caller looks at the
    // boxes.
    auto* list = Testing::child<QListWidget>(designer, QStringLiteral("lstWorkouts"));
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QCoreApplication::processEvents();
}

QLineEdit* box(const DesignerWindow* designer, const char* name)
{
    return Testing::child<QLineEdit>(designer, QLatin1String(name));
}

// Chooses the training type's option (none for -1) and types the names into the boxes.
void typeDesign(DesignerWindow* designer, int option, const QString& typeBox, const QString& program,
                const QString& workout)
{
    // With -1 the options stay as the designer has them, which in a newly opened one is how a test
    // gets no type chosen.
    if (option >= 0) {
        designer->options().at(option)->setChecked(true);
    }
    box(designer, "txtWorkOutTypeDef")->setText(typeBox);
    box(designer, "txtProgramName")->setText(program);
    box(designer, "txtWorkOutName")->setText(workout);
}

// Leaves the group chooser as soon as the event loop turns, the way the user closes it; `shown` tells
// whether one was open.
void leaveChooserWhenShown(QObject* context, bool& shown)
{
    // Call this before the action that opens the chooser: the modal chooser holds that action up,
    // and the timer fires inside its event loop. `shown` is captured by reference, so the caller's
    // variable must live until the timer has run. If the context object is destroyed first, the
    // timer does not fire.
    QTimer::singleShot(0, context, [&shown] {
        auto* chooser = qobject_cast<frmExcersiseGroup*>(QApplication::activeModalWidget());
        shown = chooser != nullptr;
        if (chooser != nullptr) {
            chooser->exitStep();
        }
    });
}

} // namespace

// Each test gets a sandbox of its own, puts designs straight into the tables, opens a designer
// through clsProgramDesign and works it through its list, boxes and menu handlers. Results are
// read from the widgets, from the shared values in gw() and from the tables. Dialogs must be
// provided for in advance: prompts by queued answers, the group chooser by leaveChooserWhenShown.
class TestDesigner : public QObject
{
    Q_OBJECT

    std::unique_ptr<Testing::Sandbox> m_sandbox;

    // The trainer is set before the form, because setting the form opens the window and the
    // designer keeps the user it opened for. The design object ends with this function while the
    // window stays, so the window is looked up afterwards by its kind. The result is nullptr if
    // none opened.
    static DesignerWindow* open(WorkoutKind kind)
    {
        clsProgramDesign design;
        design.setTrainerId(kUser);
        design.setProgramForm(kindWord(kind));
        return openDesigner(kind);
    }

    // Returns the whole log and not one line of it; callers count or search for the texts they
    // expect.
    QString lineOfLog() const { return m_sandbox->readLog(); }

private slots:
    void initTestCase()
    {
        // From here on a prompt has to have its answer queued beforehand, so a test queues one
        // just ahead of the step that asks.
        Testing::refuseUnexpectedPrompts();
        Deliverable::setKind(DeliverableKind::ProgramDesign);
    }

    // Qt runs this before every test function and again before every data row. gw() outlives the
    // windows, so it is set back to its defaults; otherwise the number and names of the previous
    // row would remain, and the tests that expect number 0 after a refusal would fail.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        gw() = WorkoutValues();
    }

    // The order matters. Windows are closed first, then the deletions they asked for with
    // deleteLater are delivered, since no event loop runs here to do it. The sandbox with the
    // database goes last, after the windows that list its designs. An answer still in the queue
    // means a prompt the test counted on did not appear.
    void cleanup()
    {
        Testing::closeLeftoverWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Prompts::queuedAnswers(), 0);
        m_sandbox.reset();
    }

    // Only the exact words open a designer; any other word opens nothing and leaves a log entry.
    void programFormOpensTheDesignerOfItsWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("opened"); // the kind opened, or -1
        QTest::newRow("Cardio") << "Cardio" << static_cast<int>(WorkoutKind::Cardio);
        QTest::newRow("Weights") << "Weights" << static_cast<int>(WorkoutKind::Weights);
        QTest::newRow("Stretching") << "Stretching" << static_cast<int>(WorkoutKind::Stretching);
        QTest::newRow("lower case") << "cardio" << -1;
        QTest::newRow("trailing blank") << "Cardio " << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void programFormOpensTheDesignerOfItsWord()
    {
        QFETCH(QString, word);
        QFETCH(int, opened);
        {
            clsProgramDesign design;
            // Reading a property the class does not have gives an invalid QVariant, so this shows
            // that ClassDebugID is not among its properties.
            QCOMPARE(design.property("ClassDebugID"), QVariant());
            // setProperty returns true only for a declared property that takes the value; for an
            // unknown name it returns false. Each check therefore also proves that the property
            // exists under exactly this name. ProgramForm comes last, because setting it opens the
            // designer, and it succeeds even for a word that opens nothing: the failure goes to
            // the log.
            QVERIFY(design.setProperty("TrainerId", kUser));
            QVERIFY(design.setProperty("DatabaseLoc", m_sandbox->databasePath()));
            QVERIFY(design.setProperty("LastName", QStringLiteral("Ann    Lee")));
            QVERIFY(design.setProperty("ProgramForm", word));
        }
        // Every log entry carries this heading once, so the number of headings is the number of
        // entries.
        const int entries = static_cast<int>(lineOfLog().count(QStringLiteral("Korvane Error Log")));
        if (opened < 0) {
            QCOMPARE(openDesigners(), 0);
            QCOMPARE(entries, 1);
            QVERIFY(lineOfLog().contains(QStringLiteral("Error Source: ProgramForm\r\n")));
            // The name set through LastName reaches the log entry with its four inner blanks kept.
            QVERIFY(lineOfLog().contains(QStringLiteral("User logged on:     Ann    Lee\r\n")));
            return;
        }
        DesignerWindow* designer = openDesigner(static_cast<WorkoutKind>(opened));
        QVERIFY(designer != nullptr);
        QCOMPARE(entries, 0);
        QCOMPARE(designer->statusText(), QStringLiteral("Create a new workout or edit a existing one. "));
        // The same word again brings the same window forward.
        clsProgramDesign().setProgramForm(word);
        // The second object was given no trainer and no database, yet the count stays at 1.
        QCOMPARE(openDesigners(), 1);
    }

    // The main window reaches the class through the class registry and the library file.
    void theLibraryServesTheClassByName()
    {
        // The Classes section maps a class name to the library file that holds it. The entry has
        // to be written before Components::create looks the name up.
        IniFile::setValue(Components::registryPath(m_sandbox->folder()), QStringLiteral("Classes"),
                          QStringLiteral("JVQDES.clsProgramDesign"), QStringLiteral(KORVANE_DESIGN_LIBRARY));
        std::unique_ptr<QObject> design = Components::create(QStringLiteral("JVQDES.clsProgramDesign"));
        Components::setProperties(design.get(), {{QStringLiteral("TrainerId"), kUser},
                                                 {QStringLiteral("DatabaseLoc"), m_sandbox->databasePath()},
                                                 {QStringLiteral("TraineeId"), QString::number(kUser)},
                                                 {QStringLiteral("LastName"), QStringLiteral("Ann    Lee")},
                                                 {QStringLiteral("ProgramForm"), QStringLiteral("Cardio")}});
        // The object is let go before the search, which shows that the window does not depend on
        // it.
        design.reset();
        QWidget* designer = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The window is recognised by its title and by a named child, so the test needs no C++
            // type from the loaded library.
            if (window->isVisible() && window->windowTitle() == QLatin1String("Cardio Workout Designer")) {
                designer = window;
            }
        }
        QVERIFY(designer != nullptr);
        QVERIFY(designer->findChild<QWidget*>(QStringLiteral("txtCardioId")) != nullptr);
        designer->close();
    }

    // One line per design, whatever its number of rows, in the order of type, program and name; only
    // the user's designs of the designer's kind.
    void listsEachDesignOnce()
    {
        // Day B is added first and has the lower number, so neither the order of adding nor the
        // order of numbers would give the expected list. Design 5 belongs to another user and
        // design 6 to another kind; both must be absent.
        addDesign(WorkoutKind::Weights, 3, {"Spring", "Base Program", "Day B"}, {"a", "b", "c", "d", "e"});
        addDesign(WorkoutKind::Weights, 4, {"Spring", "Base Program", "Day A"}, {"a"});
        addDesign(WorkoutKind::Weights, 5, {"Other", "Base Program", "Day A"}, {"a"}, kUser + 1);
        addDesign(WorkoutKind::Cardio, 6, {"Spring", "Continuous Training", "Day C"}, {"a"});
        DesignerWindow* designer = open(WorkoutKind::Weights);
        QCOMPARE(lines(designer), (QStringList{"Base Program\tSpring\tDay A", "Base Program\tSpring\tDay B"}));
    }

    // Another sign-in while the designer is open changes neither the designs it lists nor whose
    // design its Delete removes.
    void designerKeepsTheUserItOpenedFor()
    {
        const WorkoutNames names{"Spring", "Base Program", "Day A"};
        addDesign(WorkoutKind::Weights, 4, names, {"a"});
        // Both users hold a design with number 4 and the same names, so a Delete that went by
        // number or names without the user would remove both.
        addDesign(WorkoutKind::Weights, 4, names, {"a"}, kUser + 1);
        DesignerWindow* designer = open(WorkoutKind::Weights);
        // Changes the signed-in user behind the open window; Form_Activate then gives the designer
        // its chance to pick the change up.
        g().glngTrainerId = kUser + 1;
        designer->Form_Activate();
        QCOMPARE(lines(designer), QStringList{"Base Program\tSpring\tDay A"});
        press(designer, 0);
        Prompts::queueAnswers({PromptAnswer::Ok});
        designer->imgDelete_MouseDown();
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM WeightDesign WHERE WorkOut_TrainerNum = %1").arg(kUser)),
                 0);
        QCOMPARE(
            count(QStringLiteral("SELECT count(*) FROM WeightDesign WHERE WorkOut_TrainerNum = %1").arg(kUser + 1)), 1);
    }

    // A press on a line puts its names into the boxes and chooses its training type's option: "User
    // Defined" with the type in its box when the type is none of the designer's own.
    void pickChoosesTheLinesTrainingType_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("typeBox");
        QTest::newRow("weights base") << WorkoutKind::Weights << "Base Program" << 0 << "";
        // The same type text is option 3 in the cardio designer, but the weights designer does not
        // offer it and falls back to its option 7, "User Defined". In the stretching designer that
        // option is number 5.
        QTest::newRow("weights, a cardio type")
            << WorkoutKind::Weights << "Periodization Training" << 7 << "Periodization Training";
        QTest::newRow("cardio periodization") << WorkoutKind::Cardio << "Periodization Training" << 3 << "";
        // Types are compared with their letter case, so the lower-case spelling is treated as the
        // user's own type.
        QTest::newRow("stretching, other case")
            << WorkoutKind::Stretching << "static training" << 5 << "static training";
        QTest::newRow("stretching, own type") << WorkoutKind::Stretching << "Yoga" << 5 << "Yoga";
    }

    void pickChoosesTheLinesTrainingType()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QString, type);
        QFETCH(int, option);
        QFETCH(QString, typeBox);
        const DesignerVariant& variant = DesignerVariant::of(kind);
        // The apostrophe in the program name would end a text literal if the name were pasted into
        // SQL, so finding number 42 again also shows that such names work.
        addDesign(kind, 42, {"Monday's", type, "Circuit"}, {"a", "b"});
        DesignerWindow* designer = open(kind);
        press(designer, 0);
        QVERIFY(designer->options().at(option)->isChecked());
        QCOMPARE(box(designer, "txtWorkOutTypeDef")->text(), typeBox);
        QCOMPARE(box(designer, "txtProgramName")->text(), QStringLiteral("Monday's"));
        QCOMPARE(box(designer, "txtWorkOutName")->text(), QStringLiteral("Circuit"));
        // The number box has a different name in each designer, so the name comes from the
        // variant.
        QCOMPARE(box(designer, variant.idBox)->text(), QStringLiteral("42"));
        // The shared values hold the type itself, also when the option chosen is "User Defined",
        // and the number that Edit and Delete go by.
        QCOMPARE(gw().typeOf(kind), type);
        QCOMPARE(gw().designIdOf(kind), 42);
        QVERIFY(designer->findChild<QAction*>(QStringLiteral("mnuEdit"))->isEnabled());
        QVERIFY(!designer->findChild<QAction*>(QStringLiteral("mnuNew"))->isEnabled());
        QVERIFY(Testing::child<QToolButton>(designer, QStringLiteral("imgDelete"))->isEnabled());
        QCOMPARE(designer->statusText(),
                 QStringLiteral("Press edit to modify this workout, or delete to remove it....."));
    }

    // The right button on the list pops the Help menu up and changes nothing.
    void rightPressOnTheListOnlyPopsUpHelp()
    {
        addDesign(WorkoutKind::Cardio, 42, {"Spring", "Fartlek Training", "Day A"}, {"a"});
        DesignerWindow* designer = open(WorkoutKind::Cardio);
        auto* list = Testing::child<QListWidget>(designer, QStringLiteral("lstWorkouts"));
        QCOMPARE(
            Testing::menuPoppedUpBy(list->viewport(), Qt::RightButton, list->visualItemRect(list->item(0)).center()),
            QStringLiteral("mnuHelp"));
        // Gives a pick that was merely postponed the time to happen before the boxes are checked
        // for being empty.
        QCoreApplication::processEvents();
        QVERIFY(box(designer, "txtProgramName")->text().isEmpty());
        QCOMPARE(designer->statusText(), QStringLiteral("Create a new workout or edit a existing one. "));
    }

    // New draws nothing and opens nothing while the type or a name is missing.
    void newRefusesMissingNames_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("typeBox");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("workout");
        // Three blanks count as no name at all. The next rows leave out the program name, then the
        // type text that option 7 needs, and then the option itself.
        QTest::newRow("blank workout name") << 0 << ""
                                            << "Spring"
                                            << "   ";
        QTest::newRow("no program name") << 0 << ""
                                         << ""
                                         << "Day A";
        QTest::newRow("user defined, no type") << 7 << ""
                                               << "Spring"
                                               << "Day A";
        QTest::newRow("no type chosen") << -1 << ""
                                        << "Spring"
                                        << "Day A";
    }

    void newRefusesMissingNames()
    {
        QFETCH(int, option);
        QFETCH(QString, typeBox);
        QFETCH(QString, program);
        QFETCH(QString, workout);
        DesignerWindow* designer = open(WorkoutKind::Weights);
        typeDesign(designer, option, typeBox, program, workout);
        designer->mnuNew_Click();
        // The refusal appears in the status line and not as a prompt, so no answer is queued here.
        QCOMPARE(designer->statusText(), kSelectType);
        QVERIFY(box(designer, "txtWorkOutId")->text().isEmpty());
        // 0 is the value init() left behind, so no number was drawn. The null pointer below shows
        // that no grid window was made.
        QCOMPARE(gw().designIdOf(WorkoutKind::Weights), 0);
        QVERIFY(!SingleWindow<frmExersiseGrid>::pointer());
    }

    // New draws a number the user does not hold, has the groups chosen, and opens the design grid on
    // the new design; closing the grid fills the designer's list again.
    void newDrawsAFreeNumberThenOpensTheChooserAndTheGrid()
    {
        // With 1 to 997 held and 999 the highest number, 998 and 999 are the two left. The test
        // accepts either, since it does not fix which one is drawn.
        holdNumbers(QStringLiteral("StretchingDesign"), QStringLiteral("Stretching"), 997);
        DesignerWindow* designer = open(WorkoutKind::Stretching);
        // Option 5 takes its type from the box. The text has 20 characters; the first 18 end in
        // the blank after "characters", so 17 are kept.
        typeDesign(designer, 5, QStringLiteral("Twenty characters ok"), QStringLiteral("Spring"),
                   QStringLiteral("Day A"));
        bool chooserShown = false;
        leaveChooserWhenShown(this, chooserShown);
        designer->mnuNew_Click();
        QVERIFY(chooserShown);
        const qint32 drawn = gw().designIdOf(WorkoutKind::Stretching);
        QVERIFY(drawn == 998 || drawn == 999);
        QCOMPARE(box(designer, "txtStretchingId")->text(), QString::number(drawn));
        // Stored as the list shows it: cut to 18 characters, without the blank the cut leaves.
        QCOMPARE(gw().namesOf(WorkoutKind::Stretching), (WorkoutNames{"Spring", "Twenty characters", "Day A"}));
        // A QPointer turns null when its window is deleted, which is what the check after closing
        // the grid relies on.
        QPointer<frmStretchingGrid> grid = SingleWindow<frmStretchingGrid>::pointer();
        QVERIFY(grid && grid->isVisible());
        QCOMPARE(Testing::child<QLabel>(grid, QStringLiteral("lblWorkOutId"))->text(), QString::number(drawn));

        // Stores a row for the new design while the grid is still open, so that the list has it to
        // show when closing the grid fills it again.
        addDesign(WorkoutKind::Stretching, drawn, gw().namesOf(WorkoutKind::Stretching), {"Calf"});
        grid->close();
        // Delivers the grid's postponed deletion by hand, as the test itself runs no event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!grid);
        // The list also holds the 997 held designs, so the line is found by its text. A missing
        // line gives -1, which the next check catches before press() would use it as a row.
        const int line = static_cast<int>(lines(designer).indexOf(QStringLiteral("Twenty characters\tSpring\tDay A")));
        QVERIFY(line >= 0);
        QVERIFY(box(designer, "txtProgramName")->text().isEmpty());
        // Its line finds the design again.
        press(designer, line);
        QCOMPARE(box(designer, "txtStretchingId")->text(), QString::number(drawn));
        QCOMPARE(box(designer, "txtWorkOutTypeDef")->text(), QStringLiteral("Twenty characters"));
    }

    // With every number from 1 to 999 held, New says so and opens nothing.
    void newWithEveryNumberHeldSaysSo()
    {
        // Takes the last free number away as well: 1 to 999 are all held, so the draw has nothing
        // to find.
        holdNumbers(QStringLiteral("CardioDesign"), QStringLiteral("Cardio"), 999);
        DesignerWindow* designer = open(WorkoutKind::Cardio);
        typeDesign(designer, 1, QString(), QStringLiteral("Spring"), QStringLiteral("Day A"));
        // Empties the record of prompts so that the size checked after the click counts this
        // message alone. The answer is queued before the click because the message is asked for
        // during it.
        Prompts::clearLog();
        Prompts::queueAnswers({PromptAnswer::Ok});
        designer->mnuNew_Click();
        QCOMPARE(Prompts::log().size(), 1);
        QVERIFY(Prompts::log().constFirst().text.startsWith(QStringLiteral("All 999 design numbers")));
        QVERIFY(box(designer, "txtCardioId")->text().isEmpty());
        QVERIFY(!SingleWindow<frmExcersiseGroup>::pointer());
        // The message leaves what was typed as it was.
        QCOMPARE(box(designer, "txtProgramName")->text(), QStringLiteral("Spring"));
    }

    // A double click picks the line and runs Edit: the groups, then the grid on the chosen design.
    void doubleClickEditsTheChosenDesign()
    {
        addDesign(WorkoutKind::Weights, 8, {"Spring", "Base Program", "Day A"}, {"Squat", "Press"});
        addDesign(WorkoutKind::Weights, 31, {"Spring", "Base Program", "Day B"}, {"Row", "Curl", "Lunge"});
        DesignerWindow* designer = open(WorkoutKind::Weights);
        bool chooserShown = false;
        leaveChooserWhenShown(this, chooserShown);
        auto* list = Testing::child<QListWidget>(designer, QStringLiteral("lstWorkouts"));
        const QPoint line = list->visualItemRect(list->item(1)).center();
        // The press picks the line and the double click runs Edit on it. Edit waits for the
        // chooser, which the timer set above closes, so chooserShown is settled by the time
        // mouseDClick returns.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, line);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, line);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
        QVERIFY(chooserShown);
        QCOMPARE(gw().designIdOf(WorkoutKind::Weights), 31);
        QPointer<frmExersiseGrid> grid = SingleWindow<frmExersiseGrid>::pointer();
        QVERIFY(grid && grid->isVisible());
        QCOMPARE(Testing::child<QLabel>(grid, QStringLiteral("lblWorkOutId"))->text(), QStringLiteral("31"));
        const QList<QStringList> rows = Testing::child<WorkoutGrid>(grid, QStringLiteral("SSDBWeightsGrid"))->rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.constFirst().value(0), QStringLiteral("Row"));
    }

    // Return on a line reached with the arrow keys picks it and runs Edit, as a double click does, in
    // the designers that pick a line on a press and in the one that picks it as the arrows reach it.
    void returnEditsTheLineTheKeysReached_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::newRow("weights") << WorkoutKind::Weights;
        QTest::newRow("cardio") << WorkoutKind::Cardio;
    }

    void returnEditsTheLineTheKeysReached()
    {
        QFETCH(WorkoutKind, kind);
        addDesign(kind, 8, {"Spring", "Base Program", "Day A"}, {"Squat", "Press"});
        addDesign(kind, 31, {"Spring", "Base Program", "Day B"}, {"Row", "Curl", "Lunge"});
        DesignerWindow* designer = open(kind);
        auto* list = Testing::child<QListWidget>(designer, QStringLiteral("lstWorkouts"));
        // Keyboard focus needs an active window, so the test waits until the designer is one
        // before it sends keys.
        designer->activateWindow();
        QVERIFY(Testing::waitUntilActive(designer));
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        bool chooserShown = false;
        leaveChooserWhenShown(this, chooserShown);
        // The answer has to be in the queue before Return, since the prompt comes while that key
        // is being handled. The weights row must not queue one, or cleanup() would find it left
        // over.
        if (kind == WorkoutKind::Cardio) {
            Prompts::queueAnswers({PromptAnswer::Ok}); // the cardio grid has no heart rate test to go by
        }
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(chooserShown);
        QCOMPARE(gw().designIdOf(kind), 31);
    }

    // Only the cardio designer picks a line chosen with the arrow keys; Clear empties the number box
    // except in the stretching designer.
    void arrowKeysAndClearFollowTheDesigner_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<bool>("arrowPicks");
        QTest::addColumn<bool>("clearEmptiesNumber");
        // Weights and cardio differ in the arrow keys, weights and stretching in Clear, so no two
        // designers share both answers.
        QTest::newRow("weights") << WorkoutKind::Weights << false << true;
        QTest::newRow("cardio") << WorkoutKind::Cardio << true << true;
        QTest::newRow("stretching") << WorkoutKind::Stretching << false << false;
    }

    void arrowKeysAndClearFollowTheDesigner()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(bool, arrowPicks);
        QFETCH(bool, clearEmptiesNumber);
        const DesignerVariant& variant = DesignerVariant::of(kind);
        addDesign(kind, 5, {"Spring", "Day", "A"}, {"a"});
        addDesign(kind, 6, {"Spring", "Day", "B"}, {"a"});
        DesignerWindow* designer = open(kind);
        press(designer, 0);
        QCOMPARE(box(designer, variant.idBox)->text(), QStringLiteral("5"));
        auto* list = Testing::child<QListWidget>(designer, QStringLiteral("lstWorkouts"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCoreApplication::processEvents();
        // In the weights and stretching designers the current line moves on, but the box still
        // shows 5, the design last pressed.
        QCOMPARE(box(designer, variant.idBox)->text(), arrowPicks ? QStringLiteral("6") : QStringLiteral("5"));
        // Goes through the menu action and not its handler. A disabled action ignores trigger(),
        // so this also shows that Clear is available after a pick.
        designer->findChild<QAction*>(QStringLiteral("mnuClear"))->trigger();
        // Compares two truth values, so for the stretching designer the check fails if the box was
        // emptied.
        QCOMPARE(box(designer, variant.idBox)->text().isEmpty(), clearEmptiesNumber);
        QVERIFY(box(designer, "txtProgramName")->text().isEmpty());
        for (const QRadioButton* option : designer->options()) {
            QVERIFY(!option->isChecked());
        }
    }

    // Delete asks first; OK removes the chosen design with its note and groups, Cancel nothing.
    void deleteRemovesTheChosenDesignOnOk_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::newRow("OK") << PromptAnswer::Ok;
        QTest::newRow("Cancel") << PromptAnswer::Cancel;
    }

    void deleteRemovesTheChosenDesignOnOk()
    {
        QFETCH(PromptAnswer, answer);
        const WorkoutNames names{"Spring", "Advanced Training", "Day A"};
        // The cardio and the stretching design share number, names and user. A Delete that left
        // the kind out of its conditions would also take the stretching rows.
        addDesign(WorkoutKind::Cardio, 9, names, {"Bike", "Row"});
        addDesign(WorkoutKind::Stretching, 9, names, {"Calf"});
        // Code 2 marks the cardio note and code 3 the stretching note; apart from that and the
        // text the two rows are the same. The names are bound in the order of the columns:
        // workout, type, program.
        for (const auto& [code, text] : {std::pair{2, "cardio note"}, std::pair{3, "stretching note"}}) {
            Sql::exec(QStringLiteral("INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, "
                                     "Notes_Program, Notes_Workout_Type, Notes_Text) VALUES (7, ?, ?, ?, ?, ?)"),
                      {names.workout, names.type, names.program, code, QLatin1String(text)});
        }
        LoadedGroups::save(Database::connection(), WorkoutKind::Cardio, kUser, names, {"Legs"});
        DesignerWindow* designer = open(WorkoutKind::Cardio);
        press(designer, 0);
        // Taken after the pick and before Delete, so the comparison for Cancel covers the whole
        // database from the moment the question is asked.
        const QByteArray before = Testing::databaseDigest();
        Prompts::clearLog();
        Prompts::queueAnswers({answer});
        designer->imgDelete_MouseDown();
        QCOMPARE(Prompts::log().size(), 1);
        QVERIFY(Prompts::log().constFirst().text.startsWith(
            QStringLiteral("You are about to delete a cardo training workout. Please be sure")));
        if (answer == PromptAnswer::Cancel) {
            QCOMPARE(Testing::databaseDigest(), before);
            QCOMPARE(lines(designer).size(), 1);
            return;
        }
        // The design had two exercises, so both of its rows must be gone and not just one. The
        // stretching design's single row must still be counted further down.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM CardioDesign")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Workout_Notes WHERE Notes_Workout_Type = 2")), 0);
        QVERIFY(LoadedGroups::groupsOf(Database::connection(), WorkoutKind::Cardio, kUser, names).isEmpty());
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM StretchingDesign")), 1);
        // The query does not ask for a note type, because a single note is left by now: the
        // stretching one.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT Notes_Text FROM Workout_Notes WHERE Notes_Trainer = 7")).toString(),
                 QStringLiteral("stretching note"));
        QVERIFY(lines(designer).isEmpty());
        QVERIFY(box(designer, "txtProgramName")->text().isEmpty());
    }

    // A name box keeps its first 24 characters when it is left, the type box its first 18; coming
    // back to the designer from another window keeps what was typed.
    void boxesKeepTheirLimitsAndTheirText()
    {
        DesignerWindow* designer = open(WorkoutKind::Weights);
        QLineEdit* program = box(designer, "txtProgramName");
        QLineEdit* type = box(designer, "txtWorkOutTypeDef");
        program->setText(QString(30, QLatin1Char('p')));
        type->setText(QString(26, QLatin1Char('t')));
        // 30 characters were set but the box holds 26, so its own length limit cuts first, even
        // for text set by code. The shorter limits of 24 and 18 apply when the box is left.
        QCOMPARE(program->text().size(), 26);
        // Emitting the signal by hand has the effect of leaving the box, without moving the focus.
        Q_EMIT program->editingFinished();
        Q_EMIT type->editingFinished();
        QCOMPARE(program->text(), QString(24, QLatin1Char('p')));
        QCOMPARE(type->text(), QString(18, QLatin1Char('t')));
        // Emptied first, so that the "Weights" found below can have come only from the activation
        // event. sendEvent delivers that event at once, and the check after it shows that the
        // typed name survived.
        gw().gstrActiveCategory.clear();
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(designer, &activation);
        QCOMPARE(gw().gstrActiveCategory, QStringLiteral("Weights"));
        QCOMPARE(program->text(), QString(24, QLatin1Char('p')));
    }
};

// Creates a full QApplication, which the widgets need. The moc file is included after the class
// because Q_OBJECT is used in this source file and not in a header.
QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
