// Exercise pictures and notes: the exercise list's Image menu, the image manager's Find, Save and
// Delete, and what it shows of a stored picture.
#include "TestSupport.h"

#include "frmFindImage.h"
#include "frmGroupExercises.h"
#include "logic/WorkoutKind.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include "dialogs/FileChooser.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

// Drives the exercise list and the image manager by their own actions and handlers, and checks the
// outcome in the window's state, the log of prompts and the database row. Every data row starts
// from a new sandbox with Dana signed in, while Kim's row is there to show a write that reached
// the wrong user. Prompt answers and the next file name are state shared with the windows, so a
// test sets them before the call that uses them. Rows are seeded and read back with plain SQL,
// apart from the windows' own loading and saving.
Q_DECLARE_METATYPE(Korvane::DeliverableKind)

using namespace Korvane;

namespace {

// Compared as a whole with the last prompt in the log, so any change of the program's wording has
// to be made here too.
const QString kProblem = QStringLiteral("There was a problem saving the file");
// The space at the end belongs to the status text; the comparison is exact and fails without it.
const QString kSaved = QStringLiteral("File edited successfully. ");

// A small bitmap's bytes.
QByteArray bitmap(QColor colour = Qt::red)
{
    // The size is small enough to fit the window's label, and the colour makes two pictures differ
    // in their bytes: Kim's is blue and Dana's is red unless a test says otherwise.
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The picture and notes of a user's exercise of the kind, as "NULL" for a null.
QStringList stored(WorkoutKind kind, qint32 user, const QString& exercise = QStringLiteral("Bench Press"))
{
    const KindTables& t = tablesOf(kind);
    // SQLite's hex() turns a null into empty text, so a null picture reads as an empty string
    // here, while null notes read as "NULL". A row cleared of both is therefore {"", "NULL"}, and
    // notes saved as empty text give "" and stay distinguishable from null.
    return Testing::firstRow(
        QStringLiteral("SELECT hex(%1), %2 FROM %3 WHERE %4 = ? AND %5 = ?")
            .arg(t.exercisePicture, t.exerciseNotes, t.exerciseTable, t.exerciseOwner, t.exerciseName),
        {user, exercise});
}

// Writes the row directly, without a window. The condition names only the owner, so every exercise
// the user has of that kind gets the same picture and notes; init gives each user one. An invalid
// QVariant stores a null.
void setPicture(WorkoutKind kind, qint32 user, const QVariant& picture, const QVariant& notes)
{
    const KindTables& t = tablesOf(kind);
    Sql::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                  .arg(t.exerciseTable, t.exercisePicture, t.exerciseNotes, t.exerciseOwner),
              {picture, notes, user});
}

} // namespace

// Qt Test runs init and cleanup around every data row, and a failed check returns from the test
// function at once. Whatever has to be undone after a failure therefore belongs in cleanup or in a
// scope guard, not at the end of a test.
class TestExerciseImages : public QObject
{
    Q_OBJECT

private:
    // Made anew by init and dropped by cleanup, so a trigger, picture or file that one data row
    // leaves behind does not reach the next.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

    // Leaving the function closes the file, which flushes the bytes to disk before the caller
    // hands the path to a window.
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_sandbox->path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    // The exercise list of the kind with the group "Chest" chosen.
    static QPointer<frmGroupExercises> listOf(const QString& kindWord)
    {
        // Qt sends a combo box's activated signal for a user's choice but not for setCurrentIndex,
        // so the window's handler is called directly to fill the list. When "Chest" is not
        // offered, findText gives -1, and that goes on to both calls.
        QPointer<frmGroupExercises> window = frmGroupExercises::showWindow(nullptr, kindWord, true);
        auto* groups = Testing::child<QComboBox>(window, QStringLiteral("cboGetGroups"));
        const int index = groups->findText(QStringLiteral("Chest"));
        groups->setCurrentIndex(index);
        window->cboGetGroups_Click(index);
        return window;
    }

    static QListWidget* lines(const QObject* window)
    {
        return Testing::child<QListWidget>(window, QStringLiteral("lstWorkouts"));
    }

    // A QLabel holds either text or a pixmap, so this is the placeholder's wording while no
    // picture is shown.
    static QString pictureText(const frmFindImage* window)
    {
        return Testing::child<QLabel>(window, QStringLiteral("Picture1"))->text();
    }

    static QPlainTextEdit* notes(const frmFindImage* window)
    {
        return Testing::child<QPlainTextEdit>(window, QStringLiteral("txtNotes"));
    }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    // Dana, user 5, has "Bench Press" in her group "Chest" of each kind; Kim, user 6, has one of the
    // same names with a picture of his own.
    void init()
    {
        // The sandbox has to exist before the sign-in and the inserts below, which work on its
        // database.
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signIn(5, QStringLiteral("Dana"), QStringLiteral("Lee"));
        for (WorkoutKind kind : allKinds()) {
            const KindTables& t = tablesOf(kind);
            Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES ('Chest', 5)")
                          .arg(t.groupTable, t.groupName, t.groupOwner));
            // Both users get an exercise of the same name in a group of the same name, so a
            // statement that left out the owner would hit both rows and show up in Kim's.
            for (qint32 user : {5, 6}) {
                Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES ('Bench Press', 'Chest', ?)")
                              .arg(t.exerciseTable, t.exerciseName, t.exerciseGroup, t.exerciseOwner),
                          {user});
            }
            // Only Kim gets a picture. Dana's row stays unmarked in the list until a test gives
            // her one.
            setPicture(kind, 6, bitmap(Qt::blue), QStringLiteral("Kim's"));
        }
    }

    void cleanup()
    {
        // The windows go first because closing one can still read the database: a closing image
        // manager makes its list load the exercises again.
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    // The selected line (none, the name alone, the name marked "Yes") decides what Add Image and
    // Edit Image do in each kind's list.
    void imageMenuAnswersTheSelectedLine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message"); // empty: the image manager opens
        // All three kinds share this text, and it answers Edit Image both for an unmarked line and
        // for no selection at all.
        const QString editMark = QStringLiteral("The exercise selected does not have an image associated with it. "
                                                " Please go into the add image mode to change this record");
        // The texts differ between the kinds in small ways ("an image" or "a image", "an image
        // with" or "with a image"), so each kind carries its own and they must not be merged.
        const struct
        {
            const char* kind;
            const char* marked;
            const char* unselected;
        } kinds[] = {
            {"Weights",
             "The exercise selected already has an image associated with it.  Please go into the edit mode to "
             "change this record",
             "Please select a exercise to associate an image with"},
            {"Cardio",
             "The exercise selected already has a image associated with it.  Please go into the edit mode to change "
             "this record",
             "Please select a exercise to associate with a image"},
            {"Stretching",
             "The exercise selected already has an image associated with it.  Please go into the edit mode to "
             "change this record",
             "Please select a exercise to associate with a image"},
        };
        for (const auto& kind : kinds) {
            // Builds the row's name from its three inputs, for example "Cardio, marked,
            // mnuEditImage", so a failure names its case. Three kinds with six combinations each
            // make 18 rows.
            const auto row = [&](const char* line, const char* command, const QString& message) {
                QTest::addRow("%s, %s, %s", kind.kind, line, command)
                    << QString::fromLatin1(kind.kind) << QString::fromLatin1(line) << QString::fromLatin1(command)
                    << message;
            };
            row("none", "mnuAddImage", QLatin1String(kind.unselected));
            row("none", "mnuEditImage", editMark);
            // An empty message means success: Add Image opens the manager for an unmarked line,
            // and Edit Image, three rows further on, for a marked one. The other four combinations
            // end in a message.
            row("name", "mnuAddImage", QString());
            row("name", "mnuEditImage", editMark);
            row("marked", "mnuAddImage", QLatin1String(kind.marked));
            row("marked", "mnuEditImage", QString());
        }
    }

    void imageMenuAnswersTheSelectedLine()
    {
        QFETCH(QString, kind);
        QFETCH(QString, line);
        QFETCH(QString, command);
        QFETCH(QString, message);
        if (line == QLatin1String("marked")) {
            // Has to happen before the list is opened, because the "Yes" mark is read when the
            // group is chosen.
            setPicture(*kindFromWord(kind), 5, bitmap(), QVariant());
        }
        QPointer<frmGroupExercises> list = listOf(kind);
        // Name and mark are one item text separated by a tab, so code that takes the exercise's
        // name from the line has to cut it there.
        const QString expectedLine =
            line == QLatin1String("marked") ? QStringLiteral("Bench Press\tYes") : QStringLiteral("Bench Press");
        QCOMPARE(Testing::itemTexts(lines(list)), QStringList{expectedLine});
        if (line != QLatin1String("none")) {
            lines(list)->item(0)->setSelected(true);
        }
        // The answer is queued before the trigger because trigger() returns only after the message
        // has been shown and answered. Where no message is expected nothing is queued, and the log
        // must stay empty.
        if (!message.isEmpty()) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        list->findChild<QAction*>(command)->trigger();

        // The manager is looked up among the list window's children, so finding none shows that
        // the command stopped at its message.
        QPointer<frmFindImage> manager = list->findChild<frmFindImage*>();
        if (!message.isEmpty()) {
            QCOMPARE(Prompts::log().size(), 1);
            QCOMPARE(Prompts::log().constFirst().text, message);
            QVERIFY(!manager);
            return;
        }
        QVERIFY(Prompts::log().isEmpty());
        QVERIFY(manager && manager->isVisible());
        QCOMPARE(manager->isEditMode(), command == QLatin1String("mnuEditImage"));
        QCOMPARE(Testing::child<QLabel>(manager, QStringLiteral("lblExercise"))->text(),
                 QStringLiteral("Group = Chest       Exercise = Bench Press"));
        // Add mode is reached only from an unmarked line, whose row has no picture, and edit mode
        // only from a marked one, so the picture shows exactly in edit mode.
        QCOMPARE(manager->showsPicture(), manager->isEditMode());
        // Closing the manager lists the exercises again: a picture saved meanwhile is marked.
        setPicture(*kindFromWord(kind), 5, bitmap(), QVariant());
        // The rows that opened in add mode prove the reload: their line was "Bench Press" and has
        // to become "Bench Press\tYes". In the edit rows it was marked from the start.
        manager->close();
        QCOMPARE(Testing::itemTexts(lines(list)), QStringList{QStringLiteral("Bench Press\tYes")});
    }

    // A kind word the list does not know opens nothing and says nothing.
    void unknownKindDoesNothing()
    {
        // Differs from the known word "Weights" only in its first letter, which shows that kind
        // words are matched by case.
        QPointer<frmGroupExercises> list = listOf(QStringLiteral("weights"));
        for (const char* command : {"mnuAddImage", "mnuEditImage"}) {
            list->findChild<QAction*>(QLatin1String(command))->trigger();
        }
        QVERIFY(Prompts::log().isEmpty());
        QVERIFY(!list->findChild<frmFindImage*>());
    }

    // A bitmap chosen and saved in add mode is stored byte for byte with the notes, shown scaled to
    // fit, and shown again with its notes in edit mode; the other user's row is never touched.
    void pictureStoredAndShownAgain_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"Weights", "Cardio", "Stretching"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind);
        }
    }

    void pictureStoredAndShownAgain()
    {
        QFETCH(QString, kind);
        const WorkoutKind workoutKind = *kindFromWord(kind);
        // Kim's row is recorded before any window opens and compared again after the save.
        const QStringList kims = stored(workoutKind, 6);
        // Made large so that the picture has to be scaled down; the checks on the pixmap's width
        // and height below compare it with the label's inner area.
        QImage large(1200, 900, QImage::Format_RGB32);
        large.fill(Qt::green);
        QVERIFY(large.save(m_sandbox->path(QStringLiteral("large.bmp")), "BMP"));
        const QString file = m_sandbox->path(QStringLiteral("large.bmp"));
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        // The expected value is the file's own content, not the image encoded again, so a save
        // that decoded and rewrote the picture would fail even if it looked the same.
        const QByteArray bytes = read.readAll();

        QPointer<frmFindImage> manager =
            frmFindImage::PassVariables(nullptr, QStringLiteral("Bench Press"), QStringLiteral("Chest"), kind);
        QCOMPARE(pictureText(manager), QStringLiteral("No picture"));
        // Takes the place of the user's choice in the file dialog, and must be set before Find is
        // called.
        FileChooser::setNextFileName(file);
        manager->imgLoadImage_Click();
        // Find only loads and shows the picture and asks for Save; the row is checked after Save
        // has run.
        QCOMPARE(manager->statusText(), QStringLiteral("Press the Save button to finish your edit.  "));
        QVERIFY(manager->showsPicture());
        const QLabel* picture = Testing::child<QLabel>(manager, QStringLiteral("Picture1"));
        QVERIFY(picture->pixmap().width() <= picture->contentsRect().width());
        QVERIFY(picture->pixmap().height() <= picture->contentsRect().height());
        // The spaces around the text matter: the save must store them as typed, while the reopened
        // window shows the notes without them.
        notes(manager)->setPlainText(QStringLiteral("  Keep the back flat  "));
        manager->imgAddExercise_Click();
        QCOMPARE(manager->statusText(), kSaved);
        // SQLite's hex() writes capital letters and toHex() small ones, hence toUpper().
        QCOMPARE(stored(workoutKind, 5),
                 (QStringList{QString::fromLatin1(bytes.toHex().toUpper()), QStringLiteral("  Keep the back flat  ")}));
        QCOMPARE(stored(workoutKind, 6), kims);
        manager->close();

        // Listed before the edit window opens, so a temporary picture file that loading left in
        // the program's folder would show up as a difference.
        const QStringList filesBefore = QDir(Deliverable::folder()).entryList(QDir::Files);
        manager = frmFindImage::PassEditVariables(nullptr, QStringLiteral("Bench Press"), QStringLiteral("Chest"), kind,
                                                  QStringLiteral("Edit"));
        QVERIFY(manager->showsPicture());
        QCOMPARE(notes(manager)->toPlainText(), QStringLiteral("Keep the back flat"));
        QCOMPARE(manager->statusText(), QStringLiteral("Add or edit image and notes and re-save..... "));
        QVERIFY(Prompts::log().isEmpty());
        // Shown from its bytes: nothing is written beside the program.
        QCOMPARE(QDir(Deliverable::folder()).entryList(QDir::Files), filesBefore);
    }

    // In edit mode Save without a new file stores the notes (an empty box as empty text) and keeps
    // the picture; in add mode it stores nothing.
    void saveWithoutFile_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("notesStored");
        const QString kept = QStringLiteral("No picture selected. The original picture has been saved.  ");
        QTest::newRow("edit, notes") << true << QStringLiteral("Slowly") << kept << QStringLiteral("Slowly");
        QTest::newRow("edit, emptied") << true << QString() << kept << QString();
        // The stored row has a picture and the notes "Old" here too, so the status alone is not
        // enough: the row must also come back unchanged, with "Slowly" not written.
        QTest::newRow("add") << false << QStringLiteral("Slowly")
                             << QStringLiteral("The file is either invalid or you did not select a file to save......")
                             << QStringLiteral("Old");
    }

    void saveWithoutFile()
    {
        QFETCH(bool, edit);
        QFETCH(QString, typed);
        QFETCH(QString, status);
        QFETCH(QString, notesStored);
        const QByteArray picture = bitmap();
        setPicture(WorkoutKind::Weights, 5, picture, QStringLiteral("Old"));
        QPointer<frmFindImage> manager =
            edit ? frmFindImage::PassEditVariables(nullptr, QStringLiteral("Bench Press"), QStringLiteral("Chest"),
                                                   QStringLiteral("Weights"), QStringLiteral("Edit"))
                 : frmFindImage::PassVariables(nullptr, QStringLiteral("Bench Press"), QStringLiteral("Chest"),
                                               QStringLiteral("Weights"));
        notes(manager)->setPlainText(typed);
        // Save is pressed without Find before it, so no file is chosen and the mode alone decides
        // what happens.
        manager->imgAddExercise_Click();
        QCOMPARE(manager->statusText(), status);
        // The picture must be the same in all three rows. In the emptied row the expected notes
        // are empty text, which would not match the "NULL" that a null reads as.
        QCOMPARE(stored(WorkoutKind::Weights, 5),
                 (QStringList{QString::fromLatin1(picture.toHex().toUpper()), notesStored}));
        QVERIFY(Prompts::log().isEmpty());
    }

    // Each library's copy tells a save and names its module in its own words: a stored picture and
    // stored notes alike "File edited successfully......", and a failure logged under the library's
    // name for the window.
    void libraryCopiesUseTheirOwnWords_data()
    {
        QTest::addColumn<DeliverableKind>("deliverable");
        QTest::addColumn<QString>("pictureSaved");
        QTest::addColumn<QString>("notesSaved");
        QTest::addColumn<QString>("module");
        const QString edited = QStringLiteral("File edited successfully......");
        QTest::newRow("main program") << DeliverableKind::MainProgram << kSaved
                                      << QStringLiteral("No picture selected. The original picture has been saved.  ")
                                      << QStringLiteral("frmFindImage");
        QTest::newRow("program design") << DeliverableKind::ProgramDesign << edited << edited
                                        << QStringLiteral("frmFindImage(Des.dll)");
        QTest::newRow("exercise entry") << DeliverableKind::ExerciseEntry << edited << edited
                                        << QStringLiteral("frmFindImage(Ent.dll)");
    }

    void libraryCopiesUseTheirOwnWords()
    {
        QFETCH(DeliverableKind, deliverable);
        QFETCH(QString, pictureSaved);
        QFETCH(QString, notesSaved);
        QFETCH(QString, module);
        // The kind is set before the database is opened and the user signed in, so that both are
        // done as this deliverable.
        Deliverable::setKind(deliverable);
        // Sets the kind back even when a check fails and returns early; otherwise the tests that
        // follow would run with a library's texts and module name.
        const auto back = qScopeGuard([] { Deliverable::setKind(DeliverableKind::MainProgram); });
        Database::open(m_sandbox->databasePath()); // the deliverable's own connection
        Testing::signIn(5, QStringLiteral("Dana"), QStringLiteral("Lee"));
        setPicture(WorkoutKind::Weights, 5, bitmap(), QStringLiteral("Old"));
        QPointer<frmFindImage> manager =
            frmFindImage::PassEditVariables(nullptr, QStringLiteral("Bench Press"), QStringLiteral("Chest"),
                                            QStringLiteral("Weights"), QStringLiteral("Edit"));
        // The save of the notes alone has to come first, while no file is chosen. After Find, the
        // same button stores a picture and answers with the other text.
        manager->imgAddExercise_Click();
        QCOMPARE(manager->statusText(), notesSaved);
        FileChooser::setNextFileName(writeFile(QStringLiteral("good.bmp"), bitmap(Qt::blue)));
        manager->imgLoadImage_Click();
        manager->imgAddExercise_Click();
        QCOMPARE(manager->statusText(), pictureSaved);

        // The trigger aborts every update of the exercise table, so the next save fails inside the
        // database. "disk full" is only the error text it raises.
        Sql::exec(
            QStringLiteral("CREATE TRIGGER broken BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                .arg(tablesOf(WorkoutKind::Weights).exerciseTable));
        // Two prompts are expected: the failure itself, ended with Cancel, and then the problem
        // message, which is the last in the log.
        Prompts::queueAnswers({PromptAnswer::Cancel, PromptAnswer::Ok});
        manager->imgAddExercise_Click();
        QCOMPARE(Prompts::log().constLast().text, kProblem);
        const QString log = m_sandbox->readLog();
        // The line end pins the whole module name. Without it, "frmFindImage" would also be found
        // in "frmFindImage(Des.dll)", and the main program's row would accept a library's name.
        QVERIFY2(log.contains(QStringLiteral("Error Source Form: %1\r\n").arg(module)), qPrintable(log));
        manager->close();
        // Runs while the deliverable's kind still holds, since the guard sets it back only when
        // the function returns.
        Database::close();
    }

    // A row whose picture is null, or whose bytes are no picture, opens with its notes and the
    // placeholder, never an error; a missing row gets its message.
    void storedWithoutPicture_data()
    {
        QTest::addColumn<QVariant>("picture");
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("message");
        // A typed but null variant is bound as an SQL null, which differs from an empty byte
        // array.
        QTest::newRow("null") << QVariant(QMetaType(QMetaType::QByteArray)) << QStringLiteral("Bench Press")
                              << QString();
        // Starts with the signature of a GIF file, so a check of the first bytes alone would take
        // it for a picture; only decoding shows that it is none.
        QTest::newRow("not a picture") << QVariant(QByteArray("GIF89a? not really")) << QStringLiteral("Bench Press")
                                       << QString();
        // The picture goes to "Bench Press" while the window is opened for "Squat", which has no
        // row, so the message must come although the user has a picture elsewhere.
        QTest::newRow("no row")
            << QVariant(bitmap()) << QStringLiteral("Squat")
            << QStringLiteral("There were no images to load for the record being edited. Please re-try to edit");
    }

    void storedWithoutPicture()
    {
        QFETCH(QVariant, picture);
        QFETCH(QString, exercise);
        QFETCH(QString, message);
        setPicture(WorkoutKind::Cardio, 5, picture, QStringLiteral("Warm up first"));
        if (!message.isEmpty()) {
            // Queued before the window is made, because a missing row is reported while
            // PassEditVariables is still loading.
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        QPointer<frmFindImage> manager = frmFindImage::PassEditVariables(
            nullptr, exercise, QStringLiteral("Chest"), QStringLiteral("Cardio"), QStringLiteral("Edit"));
        QVERIFY(!manager->showsPicture());
        QCOMPARE(pictureText(manager), QStringLiteral("No picture"));
        QCOMPARE(notes(manager)->toPlainText(), message.isEmpty() ? QStringLiteral("Warm up first") : QString());
        QCOMPARE(Prompts::log().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(Prompts::log().constFirst().text, message);
        }
    }

    // A chosen file is only read: a folder, a device, a file over 16 MiB, one that is no picture and a
    // failed update all end in the problem message, with nothing stored and no success shown. All but
    // the last are reported at Find already; the file stays chosen, so Save tries it again.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("which");
        for (const char* which : {"folder", "device", "too large", "no picture", "update fails"}) {
            QTest::newRow(which) << QString::fromLatin1(which);
        }
    }

    void refusedFiles()
    {
        QFETCH(QString, which);
        QString file;
        if (which == QLatin1String("folder")) {
            // The folder's name ends like a picture's, so the name cannot give it away.
            QVERIFY(QDir(m_sandbox->folder()).mkdir(QStringLiteral("pictures.bmp")));
            file = m_sandbox->path(QStringLiteral("pictures.bmp"));
        } else if (which == QLatin1String("device")) {
            // Reading this device yields zeros without end, so a loader that read until the end of
            // the file would never return.
            file = QStringLiteral("/dev/zero");
        } else if (which == QLatin1String("too large")) {
            // A valid bitmap's header, then zeros to one byte past the limit.
            file = writeFile(QStringLiteral("huge.bmp"), bitmap());
            QFile huge(file);
            // Grows the file to 16,777,217 bytes. What it starts with is a complete small bitmap,
            // so its size is the reason for the refusal and not its content.
            QVERIFY(huge.resize(16 * 1024 * 1024 + 1));
        } else if (which == QLatin1String("no picture")) {
            file = writeFile(QStringLiteral("notes.bmp"), "These are notes, not a picture.");
        } else {
            file = writeFile(QStringLiteral("good.bmp"), bitmap());
            // The file is good in this case and the database refuses: Find must succeed, and only
            // the save to the stretching exercises fails.
            Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE UPDATE ON DefaultStretch_Exercise BEGIN "
                                     "SELECT RAISE(ABORT, 'disk full'); END"));
        }
        // Taken after the trigger is created, so that the test's own preparation does not count as
        // a change.
        const QByteArray before = Testing::databaseDigest();
        QPointer<frmFindImage> manager = frmFindImage::PassVariables(
            nullptr, QStringLiteral("Bench Press"), QStringLiteral("Chest"), QStringLiteral("Stretching"));
        // True only for the failing update, the one case whose file can be shown. It decides how
        // many prompts Find and Save are expected to bring.
        const bool picture = which == QLatin1String("update fails");
        if (!picture) {
            Prompts::queueAnswers({PromptAnswer::Cancel});
        }
        FileChooser::setNextFileName(file);
        manager->imgLoadImage_Click();
        QCOMPARE(manager->showsPicture(), picture);
        QCOMPARE(Prompts::log().size(), picture ? 0 : 1);
        if (picture) {
            // The failed update brings its own prompt before the problem message, hence two
            // answers. The other files had their failure reported and cancelled at Find, so Save
            // needs only the OK for the problem message.
            Prompts::queueAnswers({PromptAnswer::Cancel, PromptAnswer::Ok});
        } else {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        manager->imgAddExercise_Click();
        QCOMPARE(Prompts::log().constLast().text, kProblem);
        QVERIFY(manager->statusText() != kSaved);
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(QFileInfo(file).exists(), true); // the chosen file is left as it was
    }

    // A file that is no picture is reported at Find, naming the file and what it is, and Retry reads it
    // again; the picture and the status shown before stay.
    void noPictureAtFindKeepsWhatWasShown_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty and null: a file that every read of fails
        QTest::addColumn<QString>("words");
        const QString notAPicture = QStringLiteral("The file \"notes.bmp\" is not a picture.");
        QTest::newRow("text") << QByteArray("These are notes, not a picture.") << notAPicture;
        // QByteArray("") is empty but not null, so this row writes a file of no bytes;
        // QByteArray() further down is null and selects the unreadable file instead.
        QTest::newRow("empty") << QByteArray("") << notAPicture;
        // A BMP file begins with a 14-byte file header, so 20 bytes end six bytes into the
        // information header that follows, before any pixel.
        QTest::newRow("a picture's header alone") << bitmap().left(20) << notAPicture;
        // Only the start of the message is given, as the reason after the colon comes from the
        // system; the test therefore looks for the words within the prompt.
        QTest::newRow("a file that cannot be read")
            << QByteArray() << QStringLiteral("The file \"notes.bmp\" cannot be read: ");
    }

    void noPictureAtFindKeepsWhatWasShown()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, words);
        const QString good = writeFile(QStringLiteral("good.bmp"), bitmap());
        QString bad = m_sandbox->path(QStringLiteral("notes.bmp"));
        if (bytes.isNull()) {
            // On Linux this file opens, but reading it from the start fails because nothing is
            // mapped at address zero. The link gives it the name "notes.bmp", which the message
            // has to show.
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), bad));
        } else {
            bad = writeFile(QStringLiteral("notes.bmp"), bytes);
        }
        QPointer<frmFindImage> manager = frmFindImage::PassVariables(
            nullptr, QStringLiteral("Bench Press"), QStringLiteral("Chest"), QStringLiteral("Weights"));
        FileChooser::setNextFileName(good);
        manager->imgLoadImage_Click();
        const QString status = manager->statusText();
        const QImage shown = Testing::child<QLabel>(manager, QStringLiteral("Picture1"))->pixmap().toImage();
        // Makes sure there is a picture to keep; two null images would also compare equal at the
        // end.
        QVERIFY(!shown.isNull());

        // The first read fails and is answered with Retry, the second fails again and is answered
        // with Cancel, so exactly two prompts are logged. One prompt would mean that Retry did not
        // read again.
        Prompts::queueAnswers({PromptAnswer::Retry, PromptAnswer::Cancel});
        FileChooser::setNextFileName(bad);
        manager->imgLoadImage_Click();
        QCOMPARE(Prompts::log().size(), 2);
        for (const auto& prompt : Prompts::log()) {
            QVERIFY2(prompt.text.contains(words), qPrintable(prompt.text));
        }
        QCOMPARE(Testing::child<QLabel>(manager, QStringLiteral("Picture1"))->pixmap().toImage(), shown);
        QCOMPARE(manager->statusText(), status);
    }

    // Delete clears both columns after OK (also of a row without a picture), changes nothing after
    // Cancel, and says so when the row is missing; the other user's row stays.
    void deleteClearsPictureAndNotes_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QString>("message");
        QTest::newRow("OK") << QStringLiteral("Bench Press") << PromptAnswer::Ok << true << QString();
        QTest::newRow("Cancel") << QStringLiteral("Bench Press") << PromptAnswer::Cancel << false << QString();
        QTest::newRow("no row") << QStringLiteral("Squat") << PromptAnswer::Ok << false
                                << QStringLiteral("There were no images to delete");
    }

    void deleteClearsPictureAndNotes()
    {
        QFETCH(QString, exercise);
        QFETCH(PromptAnswer, answer);
        QFETCH(bool, cleared);
        QFETCH(QString, message);
        setPicture(WorkoutKind::Weights, 5, bitmap(), QStringLiteral("Old"));
        const QStringList before = stored(WorkoutKind::Weights, 5);
        const QStringList kims = stored(WorkoutKind::Weights, 6);
        if (!message.isEmpty()) {
            // Answers the message that opening a missing row brings, before Delete is reached.
            Prompts::queueAnswers({PromptAnswer::Ok}); // nothing to load
        }
        QPointer<frmFindImage> manager = frmFindImage::PassEditVariables(
            nullptr, exercise, QStringLiteral("Chest"), QStringLiteral("Weights"), QStringLiteral("Edit"));
        QCOMPARE(manager->showsPicture(), message.isEmpty());
        // Drops the message from opening, so that the first entry checked below is the question
        // Delete asks.
        Prompts::clearLog();
        // The first answer is for the question; the OK after it is for the message that there was
        // nothing to delete, which comes only for the missing row.
        Prompts::queueAnswers(message.isEmpty() ? std::initializer_list<PromptAnswer>{answer}
                                                : std::initializer_list<PromptAnswer>{answer, PromptAnswer::Ok});
        manager->findChild<QAction*>(QStringLiteral("mnuDeleteImage"))->trigger();

        QCOMPARE(Prompts::log().constFirst().text,
                 QStringLiteral("You are about to delete an image and notes that are associated with an exercise If "
                                "you are sure you no longer need this image and notes select 'OK' "));
        // After OK or Cancel on an existing row the question is also the last entry, so no further
        // message with another text may end the log.
        QCOMPARE(Prompts::log().constLast().text, message.isEmpty() ? Prompts::log().constFirst().text : message);
        // A cleared row reads as empty text for the picture and "NULL" for the notes, as hex() of
        // a null is empty. After Cancel, and for "Squat", Dana's "Bench Press" row must equal what
        // was read before.
        QCOMPARE(stored(WorkoutKind::Weights, 5), (cleared ? QStringList{QString(), QStringLiteral("NULL")} : before));
        // Only Cancel on "Bench Press" leaves a picture on show: OK removes it, and "Squat" never
        // had one to load.
        QCOMPARE(manager->showsPicture(), !cleared && exercise == QLatin1String("Bench Press"));
        QCOMPARE(stored(WorkoutKind::Weights, 6), kims);
    }
};

// Creates a QApplication, which the windows of these tests need; the variant without a GUI would
// not do here.
QTEST_MAIN(TestExerciseImages)

#include "tst_exerciseimages.moc"
