// A new user's copies of the template rows: what is copied, the progress steps and the progress
// window, and that a failure or a refused user number leaves the database exactly as it was.
#include "TestSupport.h"

#include "dialogs/frmStatus.h"

#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"
#include "users/NewTraineeSetup.h"
#include "users/logic/NewUser.h"
#include "users/logic/Provisioning.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QProgressBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>

using namespace Korvane;

namespace {

// The given columns of a table's rows for one owner, as text, in insertion order.
QStringList rowsOf(const QSqlDatabase& db, const QString& table, const QString& owner, qint32 user,
                   const QStringList& columns)
{
    QStringList rows;
    // Table and column names cannot be bound as parameters, so they are put into the text and only
    // the user number is bound. The callers must take the names from the schema or from this test.
    Sql::Query query = Sql::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                                     .arg(columns.join(QLatin1Char(',')), table, owner),
                                 {user}, db);
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < columns.size(); ++i) {
            // A null becomes empty text here, so the comparison does not tell a null from an empty
            // string.
            values << query.value(i).toString();
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// The columns of a template table that a copy carries over: all but the owner and the row key.
QStringList copiedColumns(const QSqlDatabase& db, const QString& table, const QString& owner)
{
    QStringList columns;
    Sql::Query info = Sql::exec(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk = 0"), {table}, db);
    while (info.next()) {
        const QString name = info.value(0).toString();
        // SQLite ignores case in column names, so the owner is compared without case. The three
        // columns named here hold the new user's own name or number in a copy, so they would never
        // match the template; newUserReceivesACopyOfEveryTemplateRow checks them separately.
        if (name.compare(owner, Qt::CaseInsensitive) != 0 && name != QLatin1String("Activity_FName") &&
            name != QLatin1String("Activity_LName") && name != QLatin1String("Option_TrainerId")) {
            columns << name;
        }
    }
    return columns;
}

// A target missing from this map is its own source: the caller falls back to the same table and
// owner column, where the rows of user 0 are the templates.
const QMap<QString, QPair<QString, QString>>& templateSources()
{
    // Target table -> the template table and owner column its rows come from, where they differ.
    static const QMap<QString, QPair<QString, QString>> sources{
        {QStringLiteral("WeightDesign"), {QStringLiteral("Strength_Workouts"), QStringLiteral("WorkOut_TrainerNum")}},
        {QStringLiteral("CardioDesign"), {QStringLiteral("Cardio_WorkOuts"), QStringLiteral("Cardio_TrainerNum")}},
        {QStringLiteral("StretchingDesign"),
         {QStringLiteral("Stretching_Workouts"), QStringLiteral("Stretching_TrainerNum")}},
        {QStringLiteral("Weights_Groups"),
         {QStringLiteral("DefaultWeight_Groups"), QStringLiteral("Exercise_TrainerNum")}},
        {QStringLiteral("Cardio_Groups"), {QStringLiteral("DefaultCardio_Group"), QStringLiteral("Cardio_TrainerNum")}},
        {QStringLiteral("Stretching_Groups"),
         {QStringLiteral("DefaultStretching_Group"), QStringLiteral("Stretching_TrainerNum")}},
        {QStringLiteral("SaveGroupsLoaded"),
         {QStringLiteral("Default_SavedGroups"), QStringLiteral("LoadGroups_TrainerNum")}},
        {QStringLiteral("DefaultCardio_Exercise"),
         {QStringLiteral("Default_Cardio"), QStringLiteral("Cardio_TrainerNum")}},
        {QStringLiteral("DefaultExercises"),
         {QStringLiteral("Default_Exersises"), QStringLiteral("Exercise_TrainerNum")}},
        {QStringLiteral("DefaultStretch_Exercise"),
         {QStringLiteral("Default_Stretch"), QStringLiteral("Stretching_TrainerNum")}},
    };
    return sources;
}

// The record exists in memory only, and nothing is stored until it is given to NewTraineeSetup.
// The first name is also the login name, so users made with different first names have different
// logins.
NewUserRecord newUser(qint32 number, const QString& firstName)
{
    NewUserRecord user;
    user.userNumber = number;
    user.loginName = firstName;
    user.passwordHash = QStringLiteral("$argon2id$stand-in");
    user.firstName = firstName;
    user.lastName = QStringLiteral("Lee");
    user.birthDate = QDate(1990, 5, 1);
    return user;
}

// The values the progress window's bar shows, from the moment the window appears.
class ProgressWatch : public QObject
{
public:
    QList<int> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application and sees the events of all its widgets, so the
        // window's type is tested. Show is the moment to connect, because NewTraineeSetup creates
        // the window itself and the test never holds it. valueChanged fires only on a change, so
        // the value the bar opens with is not recorded.
        if (event->type() == QEvent::Show && qobject_cast<frmStatus*>(watched) != nullptr) {
            auto* bar = watched->findChild<QProgressBar*>(QStringLiteral("ProgressBar2"));
            connect(bar, &QProgressBar::valueChanged, this, [this](int value) { shown << value; });
        }
        // Returning false passes the event on; true would swallow it and the window would never
        // handle its own Show.
        return false;
    }
};

} // namespace

// Each test builds its own Testing::Sandbox, so it may drop template tables or leave rows behind.
// Sql calls that name no connection work on the same database as sandbox.db().
class TestProvisioning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testing::refuseUnexpectedPrompts(); }
    void cleanup() { Testing::closeLeftoverWindows(); }

    void newUserReceivesACopyOfEveryTemplateRow()
    {
        Testing::Sandbox sandbox;
        // The digest is taken before anything is copied, for the comparison at the end of the
        // test.
        const QByteArray templatesBefore = Testing::databaseDigest(sandbox.db());
        QList<qint16> steps;
        const Provisioning::Switches switches = Provisioning::provision(
            sandbox.db(), 5, QStringLiteral("Dana"), QStringLiteral("O'Neil"), [&](qint16 s) { steps << s; });
        // User 5 has no Program_Options row yet. The returned tips switch is off although the row
        // stored for this user holds 1 for both switches, as the comparison with "11" below shows,
        // so the result is not simply the stored row read back.
        QVERIFY(switches.showWizard);
        QVERIFY(!switches.showTips);

        int total = 0;
        for (qint16 s : steps) {
            // Every report must be one whole StepSize, and together they must reach TotalSteps
            // exactly, or the progress bar would stop short or run over.
            QCOMPARE(s, Provisioning::StepSize);
            total += s;
        }
        QCOMPARE(total, Provisioning::TotalSteps);

        for (const auto& [target, owner] : Provisioning::targetTables()) {
            const auto source = templateSources().value(target, {target, owner});
            const QStringList columns = copiedColumns(sandbox.db(), source.first, source.second);
            // Owner 0 holds the templates. Both lists are in rowid order, so the comparison covers
            // the number and the order of the copies as well as their values.
            const QStringList templates = rowsOf(sandbox.db(), source.first, source.second, 0, columns);
            // With an empty template table the comparison below would pass although nothing had
            // been copied.
            QVERIFY2(!templates.isEmpty(), qPrintable(source.first));
            QCOMPARE(rowsOf(sandbox.db(), target, owner, 5, columns), templates);
        }
        // These are the name columns that copiedColumns leaves out. The apostrophe shows that the
        // last name reaches the table intact; 'O''Neil' is SQL for O'Neil.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM Activity_Utility WHERE Activity_TraineeId = 5 AND "
                                            "(Activity_FName <> 'Dana' OR Activity_LName <> 'O''Neil')"))
                     .toInt(),
                 0);
        // Display_Options holds the user number in a second column, which must be the new user's
        // number and not the template's 0.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM Display_Options WHERE Option_TraineeId = 5 AND "
                                            "Option_TrainerId <> 5"))
                     .toInt(),
                 0);
        // The || operator joins the two switches as text, so 1 and 1 give "11". A null in either
        // would make the whole result null and fail the comparison.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT Option_Show_Wizard || Option_Show_Tips FROM Program_Options WHERE "
                                            "Options_TraineeNum = 5"))
                     .toString(),
                 QStringLiteral("11"));

        // The templates are unchanged: removing the new user's rows gives the database back.
        for (const auto& [target, owner] : Provisioning::targetTables()) {
            Sql::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 5").arg(target, owner));
        }
        Sql::exec(QStringLiteral("DELETE FROM Program_Options WHERE Options_TraineeNum = 5"));
        QCOMPARE(Testing::databaseDigest(sandbox.db()), templatesBefore);
    }

    void copiedValuesAreTrimmedAndNullsHandled()
    {
        Testing::Sandbox sandbox;
        // A template row without a Sets value must give user 7 no row with a null or a 0 in its
        // place.
        Sql::exec(QStringLiteral("INSERT INTO DefaultSets (Sets, Sets_TrainerNum) VALUES (NULL, 0)"));
        // The first row must arrive trimmed as 'Zercher Squat'. The other two lack a name or a
        // group.
        Sql::exec(QStringLiteral("INSERT INTO Default_Exersises (Exercise_TrainerNum, Exercise, Exercise_Group) VALUES "
                                 "(0, '  Zercher Squat  ', 'Legs'), (0, NULL, 'Legs'), (0, 'Nameless Group', NULL)"));
        // The null Cardio_ID and Cardio_Exersise must not keep the row from being copied, and ' W
        // ' must arrive as 'W'.
        Sql::exec(QStringLiteral("INSERT INTO Cardio_WorkOuts (Cardio_ID, Cardio_Type, Cardio_Program, Cardio_Name, "
                                 "Cardio_Exersise, Cardio_TrainerNum) VALUES (NULL, 'Cardio', 'P', ' W ', NULL, 0)"));
        // This row belongs to user 6, not to the templates, so its 99 must not reach user 7.
        Sql::exec(QStringLiteral("INSERT INTO DefaultSets (Sets, Sets_TrainerNum) VALUES (99, 6)"));
        // An empty function is a valid progress argument and means that nobody is told of the
        // steps.
        Provisioning::provision(sandbox.db(), 7, QStringLiteral("A"), QStringLiteral("B"), {});

        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM DefaultSets WHERE Sets_TrainerNum = 7 AND "
                                            "(Sets IS NULL OR Sets = 0 OR Sets = 99)"))
                     .toInt(),
                 0);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM DefaultExercises WHERE Exercise_TrainerNum = 7 AND "
                                            "Exercise = 'Zercher Squat'"))
                     .toInt(),
                 1);
        // A missing name or group must not turn into '0' or empty text. Leaving the row out or
        // keeping the null both satisfy this, because NULL IN (...) is null and is not counted.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM DefaultExercises WHERE Exercise_TrainerNum = 7 AND "
                                            "(Exercise IN ('0', '') OR Exercise_Group IN ('0', ''))"))
                     .toInt(),
                 0);
        Sql::Query cardio = Sql::exec(QStringLiteral("SELECT Cardio_ID, Cardio_Name, Cardio_Exersise FROM CardioDesign "
                                                     "WHERE Cardio_TrainerNum = 7 AND Cardio_Program = 'P'"));
        QVERIFY(cardio.next());
        // toInt gives 0 for a null and toString gives empty text, so this check and the last one
        // accept either a stored default or a null.
        QCOMPARE(cardio.value(0).toInt(), 0);
        QCOMPARE(cardio.value(1).toString(), QStringLiteral("W"));
        QCOMPARE(cardio.value(2).toString(), QString());
    }

    void existingStartUpSwitchesAreKept_data()
    {
        QTest::addColumn<QVariant>("wizard");
        QTest::addColumn<QVariant>("tips");
        QTest::addColumn<bool>("showWizard");
        QTest::addColumn<bool>("showTips");
        QTest::newRow("tips only") << QVariant(0) << QVariant(1) << false << true;
        QTest::newRow("both") << QVariant(1) << QVariant(1) << true << true;
        // The tips value 2 also gives false, so a switch is on at 1 and not at just any nonzero
        // value.
        QTest::newRow("null counts as 0") << QVariant() << QVariant(2) << false << false;
    }

    void existingStartUpSwitchesAreKept()
    {
        QFETCH(QVariant, wizard);
        QFETCH(QVariant, tips);
        QFETCH(bool, showWizard);
        QFETCH(bool, showTips);
        Testing::Sandbox sandbox;
        // The insert names no columns, so it depends on the table having exactly the user number,
        // the wizard switch and the tips switch, in that order.
        Sql::exec(QStringLiteral("INSERT INTO Program_Options VALUES (8, ?, ?)"), {wizard, tips});
        const auto switches = Provisioning::provision(sandbox.db(), 8, QString(), QString(), {});
        QCOMPARE(switches.showWizard, showWizard);
        QCOMPARE(switches.showTips, showTips);
        // The existing row must be used as it is, with no second one added beside it.
        QCOMPARE(
            Sql::scalar(QStringLiteral("SELECT count(*) FROM Program_Options WHERE Options_TraineeNum = 8")).toInt(),
            1);
    }

    void refusedNumbersAndFailuresChangeNothing_data()
    {
        QTest::addColumn<qint32>("user");
        QTest::addColumn<QString>("prepare");
        // Number 0 owns the template rows, so a user with that number would share them.
        QTest::newRow("template number") << 0 << QString();
        // User 9 is refused because of a row that a former owner of the number left in one target
        // table.
        QTest::newRow("number still owning rows") << 9
                                                  << "INSERT INTO Weights_Groups (Exercise_TrainerNum, "
                                                     "Exercise_Group) VALUES (9, 'Old')";
        // Default_Stretch is the source for DefaultStretch_Exercise. The copies made before it is
        // reached must be rolled back.
        QTest::newRow("failure in the last copy") << 9 << "DROP TABLE Default_Stretch";
    }

    void refusedNumbersAndFailuresChangeNothing()
    {
        QFETCH(qint32, user);
        QFETCH(QString, prepare);
        Testing::Sandbox sandbox;
        if (!prepare.isEmpty()) {
            Sql::exec(prepare);
        }
        // The digest follows the preparation, or the prepared row or dropped table would itself
        // count as a change.
        const QByteArray before = Testing::databaseDigest(sandbox.db());
        QVERIFY_THROWS_EXCEPTION(AppError, Provisioning::provision(sandbox.db(), user, QString(), QString(), {}));
        QCOMPARE(Testing::databaseDigest(sandbox.db()), before);
    }

    void setupWindowShowsProgressAndCancelLeavesNothing()
    {
        Testing::Sandbox sandbox;
        ProgressWatch watch;
        // The filter must be installed before the call, since the window appears and does its work
        // inside NewTraineeSetup.
        qApp->installEventFilter(&watch);
        const auto done = NewTraineeSetup(nullptr, newUser(3, QStringLiteral("Sam")));
        qApp->removeEventFilter(&watch);
        QVERIFY(done.has_value());
        QCOMPARE(done->outcome, NewUserStore::Outcome::Saved);
        QCOMPARE(done->userNumber, 3);
        // More than one value shows that the bar moved in steps. The last must be the full total,
        // and the sorted order means that it never moved back.
        QVERIFY(watch.shown.size() > 1);
        QCOMPARE(watch.shown.constLast(), Provisioning::TotalSteps);
        QVERIFY(std::is_sorted(watch.shown.cbegin(), watch.shown.cend()));
        // This total is global and outlives the window, so it must be 0 again after a finished
        // setup and also after a cancelled one.
        QCOMPARE(g().gintStatusTotal, qint16(0));

        // Sam's setup is complete by now, so the missing table makes only Kim's fail, and the
        // digest below includes Sam's rows.
        Sql::exec(QStringLiteral("DROP TABLE Default_Stretch"));
        const QByteArray before = Testing::databaseDigest(sandbox.db());
        // Retry runs the work again, which fails again on the missing table, and Cancel then gives
        // up. That makes two logged prompts, one for each failed attempt.
        Prompts::queueAnswers({PromptAnswer::Retry, PromptAnswer::Cancel});
        QVERIFY(!NewTraineeSetup(nullptr, newUser(4, QStringLiteral("Kim"))).has_value());
        QCOMPARE(Prompts::log().size(), 2);
        QCOMPARE(g().gintStatusTotal, qint16(0));
        QCOMPARE(Testing::databaseDigest(sandbox.db()), before);
        QVERIFY(sandbox.readLog().contains(QStringLiteral("Error Source: NewTraineeSetup\r\n")));
    }
};

QTEST_MAIN(TestProvisioning)
#include "tst_provisioning.moc"
