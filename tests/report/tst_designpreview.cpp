// The design preview: the chosen designs of the signed-in user copied into the preview's work
// table and printed from the program's template, in one transaction with the printing.
#include "TestSupport.h"

#include "clsVantorReports.h"
#include "layout/RenderedReport.h"
#include "viewer/frmVantorReports.h"

#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QTest>

using namespace Korvane;

namespace {

// The template is read from the source tree, and init() copies it into each test's own folder, so
// a test can delete its copy without touching the original.
const QString kTemplate = QStringLiteral(KORVANE_SOURCE_DIR "/reports/crPreviewWorkOut.rpt");

// Columns joined by "|", a null as an empty text.
QString joined(const QStringList& columns)
{
    // For the columns A and B this gives coalesce(A, '') || '|' || coalesce(B, ''). In SQLite one
    // null operand makes a whole || chain null, so each column needs its own coalesce.
    return QStringLiteral("coalesce(%1, '')").arg(columns.join(QStringLiteral(", '') || '|' || coalesce(")));
}

// The work table's rows in their order, each as the filled columns of its kind, "|" between them.
QStringList workTable()
{
    // All three lists start with type, program, name, notes and exercise. The print check relies
    // on this: it takes field 4, counted from 0, as the exercise whatever the kind.
    const QString weights =
        joined({"Preview_Type", "Preview_Program", "Preview_Name", "Weights_Notes", "Preview_Exersise", "Preview_Sets",
                "Preview_Reps", "Preview_Weight", "Preview_Tempo", "Preview_Rest", "Preview_Max", "Preview_Order"});
    const QString cardio =
        joined({"CardioPreview_Type", "CardioPreview_Program", "CardioPreview_WorkOut", "Cardio_Notes",
                "CardioPreview_Exersise", "CardioPreview_Duration", "CardioPreview_Intensity", "CardioPreview_HRH",
                "CardioPreview_Rest", "CardioPreview_Options", "CardioPreview_Order"});
    const QString stretching =
        joined({"StretchingPreview_Type", "StretchingPreview_Program", "StretchingPreview_Workout", "Stretching_Notes",
                "StretchingPreview_Exersise", "StretchingPreview_WarmUp", "StretchingPreview_Hold",
                "StretchingPreview_Rest", "StretchingPreview_Part", "StretchingPreview_Order"});
    QStringList rows;
    // Each IS NOT NULL counts as 0 or 1, so the third column is 1 exactly when the type of a
    // single kind is filled. Ordering by rowid instead of by Preview_ShowOrder lets the tests see
    // the order the table itself holds.
    Sql::Query query = Sql::exec(
        QStringLiteral("SELECT Preview_ShowOrder, CASE Preview_ShowOrder WHEN 3 THEN %1 WHEN 2 THEN %2 ELSE %3 END, "
                       "(Preview_Type IS NOT NULL) + (CardioPreview_Type IS NOT NULL) + "
                       "(StretchingPreview_Type IS NOT NULL) FROM PreviewWorkoutWorkfile ORDER BY rowid")
            .arg(weights, cardio, stretching));
    while (query.next()) {
        // Each row fills its own kind's columns only.
        rows << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString() +
                    (query.value(2).toInt() == 1 ? QString() : QStringLiteral(" <other kinds filled>"));
    }
    return rows;
}

// The rows an earlier preview on the connection left, by another user.
void leaveEarlierPreview()
{
    Sql::ownWorkTable(QStringLiteral("PreviewWorkoutWorkfile"));
    Sql::exec(QStringLiteral("INSERT INTO PreviewWorkoutWorkfile (Preview_Type, Preview_Name, Preview_Exersise, "
                             "Preview_ShowOrder) VALUES ('Old', 'Old', 'Leftover', 3)"));
}

bool preview(const QStringList& names)
{
    clsVantorReports reports;
    // The names come in threes, as program, type and workout name: first weights, then cardio,
    // then stretching. QStringList::value() gives an empty text past the end, so a list of three
    // names chooses weights and leaves the other two kinds empty.
    return reports.BuildPreview(QStringLiteral("Preview"), names.value(0), names.value(1), names.value(2),
                                names.value(3), names.value(4), names.value(5), names.value(6), names.value(7),
                                names.value(8));
}

} // namespace

// Both tests first put a "Leftover" row in the work table. A preview that succeeds must have
// replaced it, and one that fails must leave it as it was. Each run gets a fresh sandbox with the
// same designs and notes, so the expected rows can be written out in full.
class TestDesignPreview : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase()
    {
        Testing::refuseUnexpectedPrompts();
        frmVantorReports::installAsReportViewer();
    }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        QDir().mkpath(m_sandbox->path(QStringLiteral("Reports")));
        QVERIFY(QFile::copy(kTemplate, m_sandbox->path(QStringLiteral("Reports/crPreviewWorkOut.rpt"))));
        g().gstrReportsLoc = m_sandbox->path(QStringLiteral("Reports"));
        Testing::addUser(7, QStringLiteral("ann"), QStringLiteral("Ann"), QStringLiteral("O'Neil"));
        Testing::addUser(8, QStringLiteral("bob"), QStringLiteral("Bob"), QStringLiteral("Stone"));
        Testing::signIn(7, QStringLiteral("Ann"), QStringLiteral("O'Neil"));
        // The design and notes tables are emptied first, so the expected rows depend only on what
        // is inserted below.
        for (const char* table : {"WeightDesign", "CardioDesign", "StretchingDesign", "Workout_Notes"}) {
            Sql::exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        }
        // Weights: stored with blanks around the names and an apostrophe, rows added out of order,
        // one with every number missing; the same names for another user, and for a cardio design.
        const QString weights = QStringLiteral(
            "INSERT INTO WeightDesign (WorkOut_Log, WorkOut_TrainerNum, WorkOut_Type, WorkOut_Program, WorkOut_Name, "
            "WorkOut_Exersise, WorkOut_Sets, WorkOut_Reps, WorkOut_Weight, WorkOut_Tempo, WorkOut_Rest, WorkOut_Max) "
            "VALUES (?, ?, 'Strength ', ' Ann''s Plan', 'Upper Body ', ?, ?, 10, 95.5, ' 2-1-2 ', 60, 70)");
        // Log 40 goes in before log 12, yet Row (12) is expected ahead of Bench Press (40): the
        // log number decides the order, not the order of insertion. The log number is also the
        // last field of each expected row.
        Sql::exec(weights, {40, 7, QStringLiteral(" Bench Press "), 3});
        Sql::exec(weights, {12, 7, QStringLiteral("Row"), 4});
        Sql::exec(weights, {25, 8, QStringLiteral("Not Ann's"), 1});
        // This row's names are stored without the blanks of the rows above, and it still has to
        // count as part of the same design. Its missing exercise is expected as an empty text and
        // its missing numbers as 0.0.
        Sql::exec(QStringLiteral("INSERT INTO WeightDesign (WorkOut_Log, WorkOut_TrainerNum, WorkOut_Type, "
                                 "WorkOut_Program, WorkOut_Name) VALUES (55, 7, 'Strength', 'Ann''s Plan', "
                                 "'Upper Body')"));
        // The second row has empty type, program and name, which is just what a preview passes for
        // a kind that is not chosen. It must not be copied when cardio is left out; a plain
        // comparison of the names would pick it up.
        Sql::exec(QStringLiteral(
            "INSERT INTO CardioDesign (Cardio_Log, Cardio_TrainerNum, Cardio_Type, Cardio_Program, Cardio_Name, "
            "Cardio_Exersise, Cardio_Duration, Cardio_Intensity, Cardio_Hr, Cardio_Rest, Cardio_Options) VALUES "
            "(3, 7, 'Strength', 'Ann''s Plan', 'Upper Body', 'Bike', 20, 65, 130, NULL, 'Hills '), "
            "(9, 7, '', '', '', 'Unnamed', 1, 1, 1, 1, '')"));
        Sql::exec(QStringLiteral(
            "INSERT INTO StretchingDesign (Stretching_Log, Stretching_TrainerNum, Stretching_Type, "
            "Stretching_Program, Stretching_Name, Stretching_Exersise, Stretching_WarmUp, Stretching_Hold, "
            "Stretching_Rest, Stretching_Part) VALUES (7, 7, 'Flex', 'Daily', 'Cool Down', 'Calf', 5, 30, 10, NULL)"));
        // Kind 1 is expected on the weights rows and 2 on the cardio row, while the null one
        // serves stretching. Bob's note has a null kind and matching names, so only the trainer
        // number keeps it out of Ann's preview. The cardio note differs from its design in case
        // and must still be found.
        Sql::exec(QStringLiteral(
            "INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Text, "
            "Notes_Workout_Type) VALUES "
            "(8, 'Upper Body', 'Strength', 'Ann''s Plan', 'Bob''s note', NULL), "
            "(7, 'Upper Body', 'Strength', 'Ann''s Plan', ' Keep the back flat ', 1), "
            "(7, 'upper body', 'STRENGTH', 'ann''s plan', 'Easy spin', 2), "
            "(7, 'Cool Down', 'Flex', 'Daily', 'Any kind', NULL)"));
    }

    void cleanup()
    {
        // The viewer goes before the sandbox whose files and database its report came from.
        // Deleting null does nothing, so this also holds when no viewer was opened.
        delete frmVantorReports::loaded();
        Testing::closeLeftoverWindows();
        // Set again after each test, because aCancelledPreviewLeavesTheLastOne installs a backend
        // that refers to its local variables, and those are gone once it returns.
        Testing::refuseUnexpectedPrompts();
        m_sandbox.reset();
    }

    void copiesTheChosenDesignsAndPrintsThemInOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("rows");
        const QStringList weights{
            "3:Strength|Ann's Plan|Upper Body|Keep the back flat|Row|4.0|10.0|95.5|2-1-2|60.0|70.0|12",
            "3:Strength|Ann's Plan|Upper Body|Keep the back flat|Bench Press|3.0|10.0|95.5|2-1-2|"
            "60.0|70.0|40",
            "3:Strength|Ann's Plan|Upper Body|Keep the back flat||0.0|0.0|0.0||0.0|0.0|55"};
        const QString cardio = "2:Strength|Ann's Plan|Upper Body|Easy spin|Bike|20.0|65.0|130.0|0.0|Hills|3";
        const QString stretching = "1:Flex|Daily|Cool Down|Any kind|Calf|5.0|30.0|10.0||7";
        QTest::newRow("all three kinds") << QStringList{"Ann's Plan", "Strength", "Upper Body",
                                                        "Ann's Plan", "Strength", "Upper Body",
                                                        "Daily",      "Flex",     "Cool Down"}
                                         << weights + QStringList{cardio, stretching};
        // The chosen names differ from the stored ones in blanks and case, and must still find all
        // three weights rows.
        QTest::newRow("weights alone, the others three empty texts")
            << QStringList{"Ann's Plan ", "strength", " Upper Body"} << weights;
        QTest::newRow("cardio and stretching")
            << QStringList{"", "", "", "Ann's Plan", "Strength", "Upper Body", "Daily", "Flex", "Cool Down"}
            << QStringList{cardio, stretching};
        QTest::newRow("a design with no rows") << QStringList{"Other", "Strength", "Upper Body"} << QStringList{};
    }

    void copiesTheChosenDesignsAndPrintsThemInOrder()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, rows);
        leaveEarlierPreview();
        QVERIFY(preview(names));
        QCOMPARE(workTable(), rows);

        frmVantorReports* viewer = frmVantorReports::loaded();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(gstrReportTitle(), QStringLiteral("Preview WorkOut"));
        QStringList texts;
        for (const QStringList& page : Testing::printedPages(*viewer->wholeReport())) {
            texts << page;
        }
        // Field 4 of "3:Strength|Ann's Plan|Upper Body|Keep the back flat|Row|4.0|..." is Row. The
        // weights row without an exercise gives an empty text, which is removed so that blank
        // texts on the page are not taken for exercises.
        QStringList exercises;
        for (const QString& row : rows) {
            exercises << row.section(QLatin1Char('|'), 4, 4);
        }
        exercises.removeAll(QString());
        // Only kind headings and exercise names are kept, in the order they are printed, so other
        // texts on the page do not affect the comparison.
        QStringList printed;
        for (const QString& text : texts) {
            if (exercises.contains(text) || text == QLatin1String("Weights") || text == QLatin1String("Cardio") ||
                text == QLatin1String("Stretching")) {
                printed << text;
            }
        }
        // A kind's heading is expected once, before its first row, and a row without an exercise
        // adds no line. All three kinds together give Weights, Row, Bench Press, Cardio, Bike,
        // Stretching, Calf.
        QStringList expected;
        for (const QString& row : rows) {
            const QString kind = row.startsWith(QLatin1Char('3'))   ? QStringLiteral("Weights")
                                 : row.startsWith(QLatin1Char('2')) ? QStringLiteral("Cardio")
                                                                    : QStringLiteral("Stretching");
            if (!expected.contains(kind)) {
                expected << kind;
            }
            if (!row.section(QLatin1Char('|'), 4, 4).isEmpty()) {
                expected << row.section(QLatin1Char('|'), 4, 4);
            }
        }
        QCOMPARE(printed, expected);
        // The notice must appear when no row was copied and must be absent otherwise; an empty
        // choice still opens the viewer.
        QCOMPARE(texts.contains(QStringLiteral("None of the chosen designs has an exercise.")), rows.isEmpty());
        QVERIFY(!texts.contains(QStringLiteral("Leftover")));
    }

    void aCancelledPreviewLeavesTheLastOne_data()
    {
        QTest::addColumn<bool>("missingTemplate");
        QTest::addColumn<QString>("procedure");
        // The procedure is the name the error log must hold, which shows at which stage the
        // preview failed.
        QTest::newRow("the copy fails") << false << "BuildPreview";
        QTest::newRow("the report fails") << true << "PrintReport";
    }

    void aCancelledPreviewLeavesTheLastOne()
    {
        QFETCH(bool, missingTemplate);
        QFETCH(QString, procedure);
        leaveEarlierPreview();
        const QStringList before = workTable();
        if (missingTemplate) {
            QVERIFY(QFile::remove(m_sandbox->path(QStringLiteral("Reports/crPreviewWorkOut.rpt"))));
        } else {
            // The trigger refuses only stretching rows (show order 1). Weights rows come earlier
            // in the work table, so the copy breaks off partway and the rows already written have
            // to be undone too.
            Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE INSERT ON PreviewWorkoutWorkfile WHEN "
                                     "NEW.Preview_ShowOrder = 1 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        }
        // While the report's box is up, the rows it was to print are held: another instance cannot
        // write the work table.
        QString otherWrite;
        Prompts::setBackend([&](const PromptRequest&) {
            if (missingTemplate) {
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
                other.setDatabaseName(m_sandbox->databasePath());
                // With no busy timeout the insert fails at once when the table is locked, instead
                // of waiting for a lock that is held until this very prompt is answered.
                other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
                other.open();
                QSqlQuery insert(other);
                otherWrite =
                    insert.exec(QStringLiteral("INSERT INTO PreviewWorkoutWorkfile (Preview_ShowOrder) VALUES (9)"))
                        ? QStringLiteral("written")
                        : insert.lastError().text();
                // The query and the connection handle must both be let go before removeDatabase(),
                // or Qt warns that the connection is still in use.
                insert = QSqlQuery();
                other.close();
                other = QSqlDatabase();
                QSqlDatabase::removeDatabase(QStringLiteral("other"));
            }
            return PromptAnswer::Cancel;
        });
        // Stretching has to be among the chosen designs, or the trigger would never fire and the
        // copy would succeed.
        QVERIFY(!preview({"Ann's Plan", "Strength", "Upper Body", "", "", "", "Daily", "Flex", "Cool Down"}));
        if (missingTemplate) {
            // otherWrite stays empty if no prompt came up, so this also fails when the report's
            // error was never shown.
            QVERIFY2(otherWrite.contains(QStringLiteral("locked")), qPrintable(otherWrite));
        }
        // Equal rows mean that both the clearing of the earlier preview and the new copy were
        // rolled back.
        QCOMPARE(workTable(), before);
        QVERIFY(!frmVantorReports::loaded());
        QVERIFY(m_sandbox->readLog().contains(procedure));
    }
};

QTEST_MAIN(TestDesignPreview)
#include "tst_designpreview.moc"
