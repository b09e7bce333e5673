// The body measurements window: how it opens with and without targets, the measurement and target
// saves with their rules, and a stored measurement corrected through the tests-entered lookup.
#include "TestSupport.h"

#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmRurMeasurments.h"
#include "fitness/logic/Measurements.h"
#include "shell/frmMain.h"

#include "core/AppError.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

using namespace Korvane;

namespace {

// The test compares this text whole, so the two blanks after "date." count as much as the words.
const QString kNoTargets = QStringLiteral("There are no target measurements set as of this date.  Please set your "
                                          "target measurements and save the record by selecting save button");
// Asked before a target save goes ahead, so a test that saves targets has to queue an Ok first.
const QString kConfirm = QStringLiteral("You are about to save your target measurements.  These measurements can "
                                        "help determine the effectiveness of your program If you already have "
                                        "targets saved this will overwrite the existing records. Press O.K. to save");
const QString kSaved = QStringLiteral("Record saved successfully. ");
const QColor kOpen(255, 255, 255);
// The grey that boxes() looks for in a box's palette to mark it with "~".
const QColor kLocked(224, 224, 224);
// Four days before the day init() gives the clock, so a stored or shown 5 January can only have
// come from the calendar.
const QDate kCalendarDay(2004, 1, 5);

// Targets of user 5 stored under the last name, with Hips null; and targets of user 6.
void addTargets(const QString& lastName)
{
    // The values go in by column order: number, last name, first name, date, nine girths, notes.
    // The seventh girth is the null Hips, shown in box 20 as "0". The last name is bound, so a
    // name such as O'Neil needs no quoting. The row of user 6 is there to show that a save for
    // user 5 leaves other users alone.
    Sql::exec(QStringLiteral("INSERT INTO TargetValues VALUES (5, ?, 'Dana', '2003-12-01', 12, 10.5, 22, 14.5, 13, "
                             "30, NULL, 44.5, 38, NULL), (6, 'Park', 'Kim', '2003-12-01', 1, 1, 1, 1, 1, 1, 1, 1, 1, "
                             "'')"),
              {lastName});
}

// A null or a text that is no number comes back as 0, so this suits count(*) queries and little
// else. emptyBoxStoresNothing fetches a column of the same name, which hides this function inside
// that test.
int count(const QString& sql)
{
    return Sql::scalar(sql).toInt();
}

} // namespace

// Each test starts with a new sandbox, Dana signed in as user 5 and a fixed clock, adds the rows
// it needs and then opens the window. The rows have to be stored before the window opens, because
// it decides on its mode while opening.
class TestMeasurements : public QObject
{
    Q_OBJECT

private:
    // Made in init() and dropped in cleanup(), so no stored row passes from one test to the next.
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // Turns null by itself when the window is deleted, which handOverToAClosedWindowOpensIt relies
    // on. The test does not own the window. The helpers below search inside it, so it has to be
    // set before any of them is called.
    QPointer<frmRurMeasurments> m_window;

    template <class T> T* child(const QString& name) const { return Testing::child<T>(m_window, name); }

    // One numbering runs through both groups: 0 to 13 are the measurements, from Left Upper Arm to
    // Chest, and 14 to 22 the nine targets.
    QLineEdit* box(int index) const { return child<QLineEdit>(QStringLiteral("txtMeasurments_%1").arg(index)); }
    QAction* menu(const char* name) const { return child<QAction>(QLatin1String(name)); }
    QRadioButton* option(int index) const
    {
        // 0 is the choice of measurements, 1 that of targets.
        return child<QRadioButton>(QStringLiteral("optMeasurements_%1").arg(index));
    }
    QPlainTextEdit* notes() const { return child<QPlainTextEdit>(QStringLiteral("txtNotes")); }

    // The boxes from first on, as "text" with "-" for a disabled and "~" for a grey box.
    QStringList boxes(int first, int count) const
    {
        // The marks come in a fixed order, "-" before "~", and expected lists must spell them so.
        // A locked null target reads "0-~", an empty locked box "-~", and a box just saved "12-",
        // since it is disabled without turning grey.
        QStringList states;
        for (int index = first; index < first + count; ++index) {
            QString state = box(index)->text();
            if (!box(index)->isEnabled()) {
                state += QLatin1Char('-');
            }
            if (box(index)->palette().color(QPalette::Base) == kLocked) {
                state += QLatin1Char('~');
            }
            states << state;
        }
        return states;
    }

    void fillBoxes(int first, const QStringList& texts)
    {
        // Starts at box first and goes on for as many texts as are given. setText puts the text in
        // without key presses and without asking a validator, so a row can also bring blanks, as
        // in " 13 ".
        for (int n = 0; n < texts.size(); ++n) {
            box(first + n)->setText(texts.at(n));
        }
    }

    // Opens the window as Testing > Measurements does; a user without targets is told first.
    void open(bool targetsStored = true)
    {
        // The answer has to be queued first because the message is asked inside showMeasurements,
        // before that call returns.
        if (!targetsStored) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        m_window = frmRurMeasurments::showMeasurements();
        // A failed QVERIFY leaves only this helper; the calling test runs on with whatever
        // m_window holds.
        QVERIFY(m_window->isVisible());
    }

    static QStringList measurementBoxes(const QString& text) { return QStringList(14, text); }

    // Edits the second of two equal stored measurements through Measurements > Edit and the lookup.
    qint64 editSecondOfTwoEqualRows()
    {
        // Opens the lookup, which openInstance then finds. Rows 101 and 102 are alike in every
        // column but the key, so only the key can tell which one was picked.
        m_window->mnuEdit_Click();
        QPointer<frmFindTestsEntered> lookup = frmFindTestsEntered::openInstance();
        auto* lines = lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"));
        lines->setCurrentRow(1);
        // Read before the double click, since the lookup goes away once it has handed the row
        // over, and its list items go with it.
        const qint64 key = lines->currentItem()->data(frmFindTestsEntered::KeyRole).toLongLong();
        lookup->lstWorkouts_DblClick();
        return key;
    }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signInDana();
        g().gdtmCurrentDate = kCalendarDay;
        // The day differs from the calendar day and the seconds are not zero. A saved row with
        // 2004-01-05 and 19:05:00 therefore shows that its date comes from the calendar and its
        // time from the clock, cut to the minute.
        Clock::setFixed(QDateTime(QDate(2004, 1, 9), QTime(19, 5, 42)));
    }

    void cleanup()
    {
        // The windows close while their sandbox still exists; the other way round they would
        // outlive the database they work on.
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    void testingMenuOpensTheWindowOnce()
    {
        addTargets(QStringLiteral("Lee"));
        frmMain* main = frmMain::instance();
        g().gdtmCurrentDate = kCalendarDay; // the day picked on the main window's calendar
        QAction* command = main->command(QStringLiteral("mnuMeasurements"));
        QVERIFY(command->isEnabled());
        QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        command->trigger();
        // The command opened the window without open(), so the pointer has to be fetched here
        // before child() can search in it.
        m_window = frmRurMeasurments::openInstance();
        QVERIFY(m_window && m_window->isVisible());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Body Measurements"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblTraineeId"))->text(), QStringLiteral("5"));
        QCOMPARE(child<QDateEdit>(QStringLiteral("dtmTestingDate"))->date(), kCalendarDay);

        // Opened again: only the date and the user number change; entries stay.
        box(0)->setText(QStringLiteral("12"));
        // Moving on one day gives the second call something to change. The 12 still in box 0 and
        // the unchanged pointer show that the same window came forward and its boxes were not
        // filled anew.
        g().gdtmCurrentDate = kCalendarDay.addDays(1);
        command->trigger();
        QCOMPARE(frmRurMeasurments::openInstance(), m_window.data());
        QCOMPARE(box(0)->text(), QStringLiteral("12"));
        QCOMPARE(child<QDateEdit>(QStringLiteral("dtmTestingDate"))->date(), kCalendarDay.addDays(1));
    }

    void opensInTheModeTheTargetsAllow_data()
    {
        QTest::addColumn<QString>("storedUnder"); // the last name the targets were saved under; none: no targets
        QTest::addColumn<QString>("signedInAs");
        QTest::newRow("targets stored") << "Lee"
                                        << "Lee";
        // The name on the stored row no longer matches the signed-in one, so the targets are found
        // only if the window looks them up by user number.
        QTest::newRow("targets stored before a change of last name") << "Lee"
                                                                     << "Lee-Park";
        // An apostrophe would end a text literal early if the name were pasted into the SQL.
        QTest::newRow("a last name with an apostrophe") << "O'Neil"
                                                        << "O'Neil";
        QTest::newRow("no targets") << ""
                                    << "Lee";
    }

    void opensInTheModeTheTargetsAllow()
    {
        QFETCH(QString, storedUnder);
        QFETCH(QString, signedInAs);
        // Changed after init() has signed Dana in and before the window opens, so the window meets
        // the new name from the start.
        g().gstrLastName = signedInAs;
        const bool targets = !storedUnder.isEmpty();
        if (targets) {
            addTargets(storedUnder);
        }
        // The message comes before the window.
        bool shownBeforeMessage = false;
        // A backend in place of queued answers, because the state of the window has to be looked
        // at in the very moment the message is asked. With targets stored no message comes and the
        // flag stays false.
        Prompts::setBackend([&shownBeforeMessage](const PromptRequest&) {
            shownBeforeMessage =
                frmRurMeasurments::openInstance() != nullptr && frmRurMeasurments::openInstance()->isVisible();
            return PromptAnswer::Ok;
        });
        m_window = frmRurMeasurments::showMeasurements();
        QVERIFY(m_window->isVisible());
        QVERIFY(!shownBeforeMessage);

        const QStringList locked(14, QStringLiteral("-~"));
        if (targets) {
            QVERIFY(Prompts::log().isEmpty());
            // With targets the window starts on measurements: the target boxes show the stored
            // values but are locked, and the null Hips reads 0. The fourteen measurement boxes are
            // empty and open.
            QVERIFY(option(0)->isChecked() && option(0)->isEnabled());
            QCOMPARE(boxes(14, 9),
                     (QStringList{"12-~", "10.5-~", "22-~", "14.5-~", "13-~", "30-~", "0-~", "44.5-~", "38-~"}));
            QCOMPARE(boxes(0, 14), QStringList(14, QString()));
            QCOMPARE(m_window->statusText(), QStringLiteral("Please add your new measurements and then save."));
        } else {
            QCOMPARE(Prompts::log().size(), 1);
            QCOMPARE(Prompts::log().constFirst().text, kNoTargets);
            QCOMPARE(Prompts::log().constFirst().title, QStringLiteral("Korvane Information"));
            // Without targets only targets can be entered. The measurement choice stays disabled
            // until a first target save, which targetSaveLeavesTheUserOneRow checks at its end.
            QVERIFY(option(1)->isChecked() && !option(0)->isEnabled());
            QCOMPARE(boxes(0, 14), locked);
            QCOMPARE(boxes(14, 9), QStringList(9, QString()));
            QCOMPARE(m_window->statusText(), QStringLiteral("Enter target measurements and then save."));
        }
        for (const char* item : {"mnuSave", "mnuClear", "mnuEdit", "mnuDelete"}) {
            QVERIFY(menu(item)->isEnabled());
        }
    }

    void measurementSaveStoresOneRow()
    {
        addTargets(QStringLiteral("Lee"));
        open();
        // Boxes 3 and 5 hold "0" and "0.0", two spellings of zero that are both stored as null.
        // Box 8 holds " 13 ", which is stored as 13 without its blanks.
        fillBoxes(0, {"12", "12.5", "10", "0", "22", "0.0", "14", "14", " 13 ", "13", "30", "38", "44", "38"});
        menu("mnuSave")->trigger();

        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Measurements")), 1);
        // The notes come back as an empty text, not as null, because nothing was written in them;
        // the trainer number is null.
        QCOMPARE(Testing::firstRow(
                     QStringLiteral("SELECT TraineeId, LastName, FirstName, Date, Time, LeftUpperArm, RightUpperArm, "
                                    "RightForeArm, RightQuad, LeftSoleus, Chest, Notes, TrainerNum FROM Measurements")),
                 (QStringList{"5", "Lee", "Dana", "2004-01-05", "19:05:00", "12", "12.5", "NULL", "NULL", "13", "38",
                              "", "NULL"}));
        // After a save the boxes keep their texts but are disabled, and Save goes off with them,
        // so the same measurement cannot be stored twice. Clear and Edit stay on.
        QCOMPARE(boxes(0, 2), (QStringList{"12-", "12.5-"}));
        QVERIFY(!notes()->isEnabled());
        QCOMPARE(m_window->statusText(), kSaved);
        QVERIFY(!menu("mnuSave")->isEnabled());
        QVERIFY(menu("mnuClear")->isEnabled() && menu("mnuEdit")->isEnabled());
        QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);

        // The save picture stores only what Save would: pressed again, nothing more.
        QTest::mousePress(child<QWidget>(QStringLiteral("imgSave")), Qt::LeftButton);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Measurements")), 1);
    }

    void notesAreCutTo254CharactersWhole()
    {
        // 253 letters and one character outside the basic plane, which takes two UTF-16 units,
        // make 255. A plain cut at 254 would keep half of that pair, so the whole character has to
        // go and 253 letters remain.
        const QString kept(253, QLatin1Char('x'));
        const GirthMeasurement measurement{QDate(2004, 1, 5), QTime(19, 5),
                                           QStringList(GirthBoxes::MeasurementCount, QStringLiteral("12")),
                                           kept + QStringLiteral("\U0001F4CF")};
        MeasurementStore(Database::connection())
            .addMeasurement({5, QStringLiteral("Dana"), QStringLiteral("Lee")}, measurement, std::nullopt);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT Notes FROM Measurements")).toString(), kept);
    }

    void measurementsOfARemovedUserAreRefused()
    {
        // Another instance removed the user while this one was signed in.
        Sql::exec(QStringLiteral("DELETE FROM TrainerInformation WHERE Trainer_Num = 5"));
        const GirthMeasurement measurement{
            QDate(2004, 1, 5), QTime(19, 5), QStringList(GirthBoxes::MeasurementCount, QStringLiteral("12")), {}};
        // The store is called directly with an owner who is no longer in the database. The girths
        // are all within range, so the missing user is the only ground for refusal.
        MeasurementStore store(Database::connection());
        const TestOwner dana{5, QStringLiteral("Dana"), QStringLiteral("Lee")};
        for (const auto& save : std::initializer_list<std::function<void()>>{
                 [&] { store.addMeasurement(dana, measurement, std::nullopt); },
                 [&] {
                     store.replaceTargets(dana, {measurement.date, QStringList(GirthBoxes::TargetCount, "9"), {}});
                 }}) {
            // Both kinds of save must fail with the same error number, and the counts below show
            // that neither left a row behind for a user who is gone.
            QCOMPARE(Testing::appErrorOf(save), ErrorNumber::UserGone);
        }
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Measurements")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM TargetValues")), 0);
    }

    void emptyBoxStoresNothing_data()
    {
        QTest::addColumn<bool>("targetsStored");
        QTest::addColumn<int>("first"); // the boxes filled in, but for the last one
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("status");
        // The count takes in the box that stays empty: 14 measurements from box 0 leave box 13
        // empty, 9 targets from box 14 leave box 22 empty.
        QTest::newRow("a measurement") << true << 0 << 14 << "Please fill in all body measurement values. ";
        QTest::newRow("the targets") << false << 14 << 9 << "Please fill in all target values. ";
    }

    void emptyBoxStoresNothing()
    {
        QFETCH(bool, targetsStored);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QString, status);
        if (targetsStored) {
            addTargets(QStringLiteral("Lee"));
        }
        open(targetsStored);
        fillBoxes(first, QStringList(count - 1, QStringLiteral("12")));
        const QByteArray before = Testing::databaseDigest();
        // Opening without targets has already logged one message, so the number is noted here. An
        // unchanged number after the save means the confirmation for targets is not asked while a
        // box is still empty.
        const qsizetype asked = Prompts::log().size();
        menu("mnuSave")->trigger();
        QCOMPARE(m_window->statusText(), status);
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(Prompts::log().size(), asked);
        // The refused save leaves Save and the boxes open, so the user can fill in the missing
        // value and press again.
        QVERIFY(menu("mnuSave")->isEnabled());
        QVERIFY(box(first)->isEnabled());
    }

    void targetSaveLeavesTheUserOneRow_data()
    {
        QTest::addColumn<QString>("storedUnder");
        QTest::addColumn<QString>("signedInAs");
        QTest::newRow("targets replaced") << "Lee"
                                          << "Lee";
        QTest::newRow("a last name with an apostrophe") << "O'Neil"
                                                        << "O'Neil";
        // The row under the old last name has to be replaced, not joined by a second one, and the
        // new row carries the name now signed in.
        QTest::newRow("targets stored before a change of last name") << "Lee"
                                                                     << "Lee-Park";
        QTest::newRow("first targets") << ""
                                       << "Lee";
    }

    void targetSaveLeavesTheUserOneRow()
    {
        QFETCH(QString, storedUnder);
        QFETCH(QString, signedInAs);
        g().gstrLastName = signedInAs;
        if (storedUnder.isEmpty()) {
            open(false);
        } else {
            addTargets(storedUnder);
            open();
            // With targets stored the window opens on measurements, so the target boxes must be
            // opened by this choice. They then show the stored values without marks, and the null
            // Hips as 0.
            QTest::mouseClick(option(1), Qt::LeftButton);
            QCOMPARE(boxes(14, 9), (QStringList{"12", "10.5", "22", "14.5", "13", "30", "0", "44.5", "38"}));
            QCOMPARE(m_window->statusText(), QStringLiteral("You can edit your target values and re-save. "));
        }
        const QString query = QStringLiteral("SELECT Target_LastName, Target_Date, UpperArm, Hips, Chest, Target_Notes "
                                             "FROM TargetValues WHERE Target_TraineeId = 5");
        // Saves twice in the same window, with Chest 40 and then 39, to show that the second save
        // replaces the row of the first and does not add to it.
        for (const QString& chest : {QStringLiteral("40"), QStringLiteral("39")}) {
            if (chest == QLatin1String("39")) {
                // The first save has disabled the boxes, and this command starts the next entry of
                // targets.
                menu("mnuNewTarget")->trigger();
            }
            // The leading zero is stored as 0 here, while a measurement of zero is stored as null.
            fillBoxes(14, {"0", "10", "22", "14", "13", "30", "36", "44", chest});
            notes()->setPlainText(QStringLiteral("Summer ") + chest);
            Prompts::queueAnswers({PromptAnswer::Ok});
            menu("mnuSave")->trigger();
            QCOMPARE(Prompts::log().constLast().text, kConfirm);
            QCOMPARE(Prompts::log().constLast().title, QStringLiteral("Korvane"));
            QCOMPARE(m_window->statusText(), kSaved);
            QCOMPARE(count(QStringLiteral("SELECT count(*) FROM TargetValues WHERE Target_TraineeId = 5")), 1);
            QCOMPARE(Testing::firstRow(query),
                     (QStringList{signedInAs, "2004-01-05", "0", "36", chest, QStringLiteral("Summer ") + chest}));
        }
        // The row of user 6 must survive both saves. In the case of first targets addTargets was
        // not called, so there is none to find.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM TargetValues WHERE Target_TraineeId = 6")),
                 storedUnder.isEmpty() ? 0 : 1);
        QVERIFY(option(0)->isEnabled());
        QCOMPARE(boxes(14, 1), QStringList{"0-"});
    }

    void failedSaveKeepsWhatWasStored_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("table");
        QTest::newRow("targets") << false << "TargetValues";
        QTest::newRow("a corrected measurement") << true << "Measurements";
    }

    void failedSaveKeepsWhatWasStored()
    {
        QFETCH(bool, editing);
        QFETCH(QString, table);
        addTargets(QStringLiteral("Lee"));
        addMeasurements();
        open();
        if (editing) {
            editSecondOfTwoEqualRows();
            // Box 9 is empty because the row's Right Soleus is null. Without a value there the
            // save would be refused as incomplete and would never reach the failing insert.
            box(0)->setText(QStringLiteral("15"));
            box(9)->setText(QStringLiteral("13"));
        } else {
            QTest::mouseClick(option(1), Qt::LeftButton);
            box(14)->setText(QStringLiteral("11"));
            // Only a target save asks for confirmation; a corrected measurement is saved without a
            // question.
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        // The failure comes between the removal of the stored row and the insert of the new one.
        Sql::exec(
            QStringLiteral("CREATE TRIGGER broken BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                .arg(table));
        // Taken after the trigger is made, so the trigger itself cannot count as a change.
        const QByteArray before = Testing::databaseDigest();
        // The trigger stays in place, so a retry fails as the first try did, and Cancel ends it.
        // For targets the answers are used in the order Ok, Retry, Cancel.
        Prompts::queueAnswers({PromptAnswer::Retry, PromptAnswer::Cancel});
        menu("mnuSave")->trigger();

        QCOMPARE(Prompts::log().constLast().kind, PromptKind::Warning);
        // Equal contents mean that the removal of the old row was undone along with the failed
        // insert.
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(menu("mnuSave")->isEnabled());
        QVERIFY(m_sandbox->readLog().contains(QStringLiteral("mnuSave_Click")));
        // A correction that failed is still tied to its row, so a later save can replace that row
        // and not add another.
        QCOMPARE(m_window->rowUnderEdit().has_value(), editing);
    }

    void correctedMeasurementTakesTheRowsPlace_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QList<qint64>>("kept"); // the stored rows left of the three
        QTest::addColumn<int>("added");
        QTest::newRow("saved") << "save" << QList<qint64>{101, 103} << 1;
        QTest::newRow("window closed") << "close" << QList<qint64>{101, 102, 103} << 0;
        // Choosing new measurements lets go of the row picked for correction: 102 stays, and the
        // save adds a row of its own.
        QTest::newRow("new measurements saved instead") << "new" << QList<qint64>{101, 102, 103} << 1;
    }

    void correctedMeasurementTakesTheRowsPlace()
    {
        QFETCH(QString, then);
        QFETCH(QList<qint64>, kept);
        QFETCH(int, added);
        addTargets(QStringLiteral("Lee"));
        addMeasurements();
        open();
        QCOMPARE(editSecondOfTwoEqualRows(), qint64(102));

        // The lookup disappears only once the event loop has run, hence the wait.
        QTRY_VERIFY(frmFindTestsEntered::openInstance() == nullptr);
        QCOMPARE(m_window->rowUnderEdit(), std::optional<qint64>(102));
        // A null measurement shows as an empty box, here box 9, unlike a null target, which shows
        // as 0.
        QCOMPARE(boxes(0, 14),
                 (QStringList{"11", "11.5", "10", "10", "21", "21", "14", "14", "13", "", "31", "39", "45", "39"}));
        QCOMPARE(notes()->toPlainText(), QString()); // stored as null
        QVERIFY(notes()->isEnabled());
        QCOMPARE(child<QDateEdit>(QStringLiteral("dtmTestingDate"))->date(), QDate(2003, 12, 20));
        // While a stored measurement is being corrected, the change to targets is barred, and so
        // is picking another row through Edit.
        QVERIFY(option(0)->isChecked() && !option(1)->isEnabled());
        QVERIFY(menu("mnuSave")->isEnabled() && menu("mnuClear")->isEnabled() && !menu("mnuEdit")->isEnabled());
        QCOMPARE(m_window->statusText(), QStringLiteral("Please edit your record and re-save"));

        if (then == QLatin1String("close")) {
            m_window->close();
        } else {
            if (then == QLatin1String("new")) {
                menu("mnuNewMeasurements")->trigger();
                // Every box needs a value before a save is accepted; boxes 0 and 9 are then
                // overwritten below.
                fillBoxes(0, measurementBoxes(QStringLiteral("20")));
            }
            box(0)->setText(QStringLiteral("15"));
            box(9)->setText(QStringLiteral("13"));
            menu("mnuSave")->trigger();
            QCOMPARE(m_window->statusText(), kSaved);
            QVERIFY(menu("mnuEdit")->isEnabled());
            QVERIFY(!m_window->rowUnderEdit());
        }
        // The three rows were stored with keys 101 to 103, so a higher key marks a row the window
        // has inserted. A correction removes 102 and its replacement gets a new key.
        QList<qint64> stored;
        Sql::Query old =
            Sql::exec(QStringLiteral("SELECT Measurements_Id FROM Measurements WHERE Measurements_Id <= 103 "
                                     "ORDER BY 1"));
        while (old.next()) {
            stored << old.value(0).toLongLong();
        }
        QCOMPARE(stored, kept);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Measurements WHERE Measurements_Id > 103")), added);
        if (then == QLatin1String("save")) {
            // The corrected row keeps the day it was taken, 2003-12-20, but its time is now 19:05
            // from the clock, not the stored 07:15. Chest 39, left untouched, is carried over.
            QCOMPARE(Testing::firstRow(
                         QStringLiteral("SELECT Date, Time, LeftUpperArm, RightSoleus, Chest FROM Measurements "
                                        "WHERE Measurements_Id > 103")),
                     (QStringList{"2003-12-20", "19:05:00", "15", "13", "39"}));
        }
    }

    void editOfARowNoLongerStoredLoadsNothing()
    {
        addTargets(QStringLiteral("Lee"));
        addMeasurements();
        open();
        m_window->mnuEdit_Click();
        QPointer<frmFindTestsEntered> lookup = frmFindTestsEntered::openInstance();
        // Deleted after the lookup has filled its list, so the second line still stands there for
        // a row that is gone.
        Sql::exec(QStringLiteral("DELETE FROM Measurements WHERE Measurements_Id = 102"));
        lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))->setCurrentRow(1);
        Prompts::queueAnswers({PromptAnswer::Ok});
        lookup->lstWorkouts_DblClick();

        QCOMPARE(Prompts::log().constLast().text, QStringLiteral("There are no records to display"));
        // No row may count as picked, or a later save would take itself for a correction of 102.
        QVERIFY(!m_window->rowUnderEdit());
        QVERIFY(m_window->statusText() != QStringLiteral("Please edit your record and re-save"));
        QVERIFY(!menu("mnuSave")->isEnabled());
    }

    void handOverToAClosedWindowOpensIt()
    {
        addTargets(QStringLiteral("Lee"));
        addMeasurements();
        open();
        m_window->mnuEdit_Click();
        m_window->close();
        // Closing only schedules the deletion. Without sending the deferred delete here, the old
        // window would still exist and the hand-over would not meet the case under test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_window.isNull());

        QPointer<frmFindTestsEntered> lookup = frmFindTestsEntered::openInstance();
        QVERIFY(lookup && lookup->isVisible());
        lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))->setCurrentRow(1);
        lookup->lstWorkouts_DblClick();
        // The double click has opened a new window, so the pointer is fetched again before box()
        // and menu() are used.
        m_window = frmRurMeasurments::openInstance();
        QVERIFY(m_window && m_window->isVisible());
        QCOMPARE(m_window->rowUnderEdit(), std::optional<qint64>(102));
        QCOMPARE(box(0)->text(), QStringLiteral("11"));
        box(9)->setText(QStringLiteral("13"));
        menu("mnuSave")->trigger();
        // The new window knows which row it corrects: 102 is gone, its replacement is in, and user
        // 5 still has three measurements.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Measurements WHERE Measurements_Id = 102")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Measurements WHERE TraineeId = 5")), 3);
    }

    void boxesTakeOnlyNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter after a digit") << "1a"
                                                << "1";
        QTest::newRow("four characters") << "12.5"
                                         << "12.5";
        QTest::newRow("a fifth character") << "12.55"
                                           << "12.5";
        QTest::newRow("a lone minus sign") << "-"
                                           << "";
        QTest::newRow("a lone decimal point") << "."
                                              << "";
        // 200 is still accepted and 201 is not: "20" stands until the third key makes 201, which
        // empties the box and does not merely drop the last digit.
        QTest::newRow("the largest girth") << "200"
                                           << "200";
        QTest::newRow("past the largest girth") << "201"
                                                << "";
        QTest::newRow("a girth no one measures") << "999"
                                                 << "";
    }

    void boxesTakeOnlyNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        addTargets(QStringLiteral("Lee"));
        open();
        // The keys arrive one by one, so each is judged against what is already there. Of "12.55"
        // the first four characters stay and the fifth is dropped.
        QTest::keyClicks(box(4), typed);
        QCOMPARE(box(4)->text(), shown);
    }

    // A text that is no number, pasted, dropped or committed by an input method, goes into no box, and
    // the status line says why; a number of another script goes in as its ASCII twin.
    void arrivalIsANumberOrRefusedInWords_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Each text comes in both ways, since a paste and an input method's commit do not pass
        // through the box as single typed characters.
        for (const char* how : {"Ctrl+V", "committed"}) {
            QTest::addRow("letters, %s", how) << how << "abc"
                                              << "";
            QTest::addRow("a number and a letter, %s", how) << how << "12a"
                                                            << "";
            QTest::addRow("full-width, %s", how) << how << "\uFF11\uFF12\uFF0E\uFF15"
                                                 << "12.5";
            QTest::addRow("Arabic-Indic, %s", how) << how << "\u0661\u0662\u066B\u0665"
                                                   << "12.5";
        }
    }

    void arrivalIsANumberOrRefusedInWords()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        addTargets(QStringLiteral("Lee"));
        open();
        // The shortcut and the commit are meant for a box being edited, and clearing it first
        // makes sure that what is shown came from this arrival.
        box(4)->setFocus();
        box(4)->clear();
        if (how == QLatin1String("committed")) {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(box(4), &commit);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(box(4), Qt::Key_V, Qt::ControlModifier);
        }
        // An arrival is taken or refused as a whole: "12a" leaves the box empty, whereas typing
        // "1a" keeps the 1.
        QCOMPARE(box(4)->text(), shown);
        if (shown.isEmpty()) {
            QCOMPARE(m_window->statusText(), QStringLiteral("This box takes numbers only."));
        }
    }

    // A girth no one could measure is refused with the range: emptied in its box, refused by the store
    // with nothing stored.
    void girthPastTheRangeIsRefused()
    {
        addTargets(QStringLiteral("Lee"));
        open();
        QTest::keyClicks(box(4), QStringLiteral("250"));
        QCOMPARE(box(4)->text(), QString());
        QCOMPARE(m_window->statusText(), QStringLiteral("A girth must be a number from 0 to 200."));

        const QByteArray before = Testing::databaseDigest();
        QStringList girths(GirthBoxes::MeasurementCount, QStringLiteral("12"));
        // A valid number far beyond 200, so the refusal comes from the range and not from the
        // spelling. It stands at index 10 so that mid(2, ...) below, taking entries 2 to 10,
        // carries it along as the last of the nine targets.
        girths[10] = QStringLiteral("1e20");
        MeasurementStore store(Database::connection());
        const TestOwner dana{5, QStringLiteral("Dana"), QStringLiteral("Lee")};
        QVERIFY_THROWS_EXCEPTION(AppError, store.addMeasurement(dana, {QDate(2004, 1, 5), QTime(19, 5), girths, {}}));
        QVERIFY_THROWS_EXCEPTION(
            AppError, store.replaceTargets(dana, {QDate(2004, 1, 5), girths.mid(2, GirthBoxes::TargetCount), {}}));
        QCOMPARE(Testing::databaseDigest(), before);
    }

    void rightButtonOffersHelp_data()
    {
        // Sets up the columns the rows below fill, so it has to come first.
        Testing::helpPressColumns();
        QTest::newRow("an entry box") << "txtMeasurments_3" << Qt::RightButton << true;
        QTest::newRow("the user number") << "lblTraineeId" << Qt::RightButton << true;
        QTest::newRow("the status line") << "pnlStatus" << Qt::RightButton << true;
        QTest::newRow("a caption") << "Label1" << Qt::RightButton << false;
        QTest::newRow("an option button") << "optMeasurements_0" << Qt::RightButton << false;
        QTest::newRow("the time picker") << "dtTime" << Qt::RightButton << false;
    }

    void rightButtonOffersHelp()
    {
        addTargets(QStringLiteral("Lee"));
        open();
        const auto [popped, expected] = Testing::pressForHelp(m_window);
        QCOMPARE(popped, expected);
    }

private:
    // Two equal measurements of user 5 (101, 102; Right Soleus and notes null) and a later one (103).
    static void addMeasurements()
    {
        // The keys are given outright, so tests can name a row and tell new rows by their higher
        // keys. The columns from LeftUpperArm to Chest follow the order of boxes 0 to 13.
        Sql::exec(QStringLiteral(
            "INSERT INTO Measurements (Measurements_Id, TraineeId, LastName, FirstName, Date, Time, LeftUpperArm, "
            "RightUpperArm, LeftForeArm, RightForeArm, LeftQuad, RightQuad, LeftGastroc, RightGastroc, LeftSoleus, "
            "RightSoleus, Umbilicus, Hips, Shoulders, Chest, Notes) VALUES "
            "(101, 5, 'Lee', 'Dana', '2003-12-20', '07:15:00', 11, 11.5, 10, 10, 21, 21, 14, 14, 13, NULL, 31, 39, "
            "45, 39, NULL), "
            "(102, 5, 'Lee', 'Dana', '2003-12-20', '07:15:00', 11, 11.5, 10, 10, 21, 21, 14, 14, 13, NULL, 31, 39, "
            "45, 39, NULL), "
            "(103, 5, 'Lee', 'Dana', '2003-12-27', '07:15:00', 11, 11.5, 10, 10, 21, 21, 14, 14, 13, 13, 31, 39, 45, "
            "39, 'Week two')"));
    }
};

// These tests show real widgets, so they need the full application object, which the guiless main
// does not provide.
QTEST_MAIN(TestMeasurements)

#include "tst_measurements.moc"
