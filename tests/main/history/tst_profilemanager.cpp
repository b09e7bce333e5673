// The Profile Manager and Add Profile: listing, picking, saving and deleting a user's display
// profiles, the add window's hand-back, and the ways in and out (Setup > History Options, the viewer).
#include "TestSupport.h"

#include "history/frmRurHistory.h"
#include "history/frmRurOptions.h"
#include "history/frmRurProfile.h"
#include "history/frmViewProfiles.h"
#include "shell/frmMain.h"

#include "base/SingleWindow.h"

#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

using namespace Korvane;
using Testing::child;

namespace {

// Drives the profile windows through their slots and through child widgets looked up by object
// name, then checks widget state, status text, the prompt log and the rows of Display_Options.
// Before each test, init puts in the same four rows, two for the signed-in user and two for
// others; cleanup closes the windows before the sandbox goes. The helpers define and pick act on
// the manager, listed and ticked read it, and storeProfile and storedProfile reach the table
// directly. The column order here matches chkData_0 to chkData_8, so the two must change together.
const QString kFlags = QStringLiteral(
    "Option_BodyFat, Option_Body_Measure, Option_BodyWeight, Option_Relative_Weight, Option_Target_Weight, "
    "Option_HeartRR, Option_PercentMaxHR, Option_Tasks, Option_Schedule");

// Dana's stored rows of a name: user columns, order, the nine flags and the two names, as text.
QStringList storedProfile(const QString& name)
{
    // The row holds fifteen texts: four columns, nine flags and two names. It is empty when there
    // is no such profile, which the delete test relies on.
    return Testing::firstRow(
        QStringLiteral("SELECT Option_TrainerId, Option_TraineeId, Option_Profile, Option_Order, ") + kFlags +
            QStringLiteral(", Option_FName, Option_LName FROM Display_Options WHERE "
                           "Option_TraineeId = 5 AND Option_Profile = ?"),
        {name});
}

// The one user number fills both the trainer and the trainee column. The statement has thirteen
// placeholders, four plus the flags, so flags must hold exactly nine values; an empty QVariant is
// stored as NULL.
void storeProfile(qint32 user, const QString& name, const QVariant& order, const QVariantList& flags)
{
    QVariantList values{user, user, name, order};
    values << flags;
    Sql::exec(QStringLiteral("INSERT INTO Display_Options (Option_TrainerId, Option_TraineeId, Option_Profile, "
                             "Option_Order, ") +
                  kFlags + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              values);
}

// Reads the box as it stands, in display order and without a reload, so a comparison also checks
// the sorting and names not yet saved.
QStringList listed(const frmRurOptions* window)
{
    auto* box = child<QComboBox>(window, QStringLiteral("cboProfile"));
    QStringList names;
    for (int index = 0; index < box->count(); ++index) {
        names << box->itemText(index);
    }
    return names;
}

// Position n is chkData_n, the same order as kFlags: a profile stored with only its third flag set
// gives true at index 2 alone.
QList<bool> ticked(const frmRurOptions* window)
{
    QList<bool> boxes;
    for (int index = 0; index < 9; ++index) {
        boxes << child<QCheckBox>(window, QStringLiteral("chkData_%1").arg(index))->isChecked();
    }
    return boxes;
}

// Chooses a listed name and then runs the click handler itself, as setCurrentIndex does not emit
// the signal Qt keeps for a user's own choice. The name must match exactly, case and blanks
// included.
void pick(frmRurOptions* window, const QString& name)
{
    auto* box = child<QComboBox>(window, QStringLiteral("cboProfile"));
    const int index = box->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    box->setCurrentIndex(index);
    window->cboProfile_Click(index);
}

// A new name from the add window, with an order and the sections ticked.
void define(frmRurOptions* window, const QString& name, const char* order, const QList<int>& sections)
{
    window->GetProfile(name);
    // A null order leaves the radio buttons as they are, which is how the refusal of a profile
    // without an order is reached.
    if (order != nullptr) {
        child<QRadioButton>(window, QLatin1String(order))->setChecked(true);
    }
    // Boxes are only ticked here, never cleared, so the sections add to whatever the window shows
    // after GetProfile.
    for (int section : sections) {
        child<QCheckBox>(window, QStringLiteral("chkData_%1").arg(section))->setChecked(true);
    }
}

} // namespace

// Qt Test runs init and cleanup around every data row, not just around every test function, so no
// row sees what another one saved or deleted.
class TestProfileManager : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init can make a new sandbox and cleanup can drop it while the test
    // object lives on.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    // Dana, user 5, has "Weights Only" (grouped, with an order and a flag left empty) and "Jo's Days"
    // (chronological); the template and Kim, user 6, have profiles of their own.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::addLogin(5);
        Testing::signIn(5, QStringLiteral("Dana"), QStringLiteral("Lee"));
        // Starting from an empty table keeps the lists and the row counts below exact, whatever
        // the sandbox brings with it.
        Sql::exec(QStringLiteral("DELETE FROM Display_Options"));
        // The empty order must show as Grouped, and the empty fourth flag must leave chkData_3
        // unticked.
        storeProfile(5, QStringLiteral("Weights Only"), QVariant(), {0, 0, 1, QVariant(), 1, 0, 0, 0, 0});
        storeProfile(5, QStringLiteral("Jo's Days"), 1, {1, 1, 1, 1, 1, 1, 1, 1, 1});
        storeProfile(0, QStringLiteral("Template"), 0, {1, 1, 1, 1, 1, 1, 1, 1, 1});
        storeProfile(6, QStringLiteral("Kim's"), 0, {1, 1, 1, 1, 1, 1, 1, 1, 1});
        // Several tests require an empty log at their end, so nothing from the setup may remain in
        // it.
        Prompts::clearLog();
    }

    void cleanup()
    {
        // The windows go first, so that none is left open once the sandbox is gone.
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    // The list holds the user's own profiles only; a pick shows the order and the flags, a missing
    // value as 0.
    void pickShowsOrderAndFlags()
    {
        QPointer<frmRurOptions> window = frmRurOptions::showWindow();
        QCOMPARE(window->statusText(), QStringLiteral("Click 'Add' to create a new profile....."));
        // The names are sorted: "Jo's Days" comes first although it was stored second.
        QCOMPARE(listed(window), (QStringList{"Jo's Days", "Weights Only"}));
        QCOMPARE(child<QComboBox>(window, QStringLiteral("cboProfile"))->currentText(), QString());

        pick(window, QStringLiteral("Weights Only"));
        // Button and stored value run opposite ways: optOrder_1 stands for 0, and here for NULL,
        // while optOrder_0 stands for 1.
        QVERIFY(child<QRadioButton>(window, QStringLiteral("optOrder_1"))->isChecked()); // Grouped
        QCOMPARE(ticked(window), (QList<bool>{false, false, true, false, true, false, false, false, false}));
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));

        // The second pick must replace the first one's state entirely, moving the order and
        // ticking the boxes that were clear.
        pick(window, QStringLiteral("Jo's Days"));
        QVERIFY(child<QRadioButton>(window, QStringLiteral("optOrder_0"))->isChecked()); // Chronological
        QCOMPARE(ticked(window), QList<bool>(9, true));
        QVERIFY(Prompts::log().isEmpty());
    }

    // Save adds a row: the name without surrounding blanks, apostrophes kept, the order as 0 or 1 and
    // each section's flag.
    void saveStoresTheProfile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QList<int>>("sections");
        QTest::addColumn<QStringList>("stored");
        // Sections 0, 1 and 5 become the flags 1 1 0 0 0 1 0 0 0, after the two user columns, the
        // name and order 0. The last two texts are the name columns, which read as empty.
        QTest::newRow("grouped") << "Tests"
                                 << "optOrder_1" << QList<int>{0, 1, 5}
                                 << QStringList{"5", "5", "Tests", "0", "1", "1", "0", "0",
                                                "0", "1", "0",     "0", "0", "",  ""};
        QTest::newRow("chronological, blanks and apostrophe")
            << "  Bo's Schedule  "
            << "optOrder_0" << QList<int>{7, 8}
            << QStringList{"5", "5", "Bo's Schedule", "1", "0", "0", "0", "0", "0", "0", "0", "1", "1", "", ""};
    }

    void saveStoresTheProfile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, order);
        QFETCH(QList<int>, sections);
        QFETCH(QStringList, stored);
        QPointer<frmRurOptions> window = frmRurOptions::showWindow();
        // The name goes in as typed, blanks included; trimming it is left to the save.
        define(window, typed, qPrintable(order), sections);
        QCOMPARE(window->statusText(),
                 QStringLiteral("Now select the items you want to appear with this profile and Press Save"));
        window->cmdSave_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Your new profile has been saved......"));
        // The row is looked up by the expected name, so "  Bo's Schedule  " has to be found as
        // "Bo's Schedule".
        QCOMPARE(storedProfile(stored.at(2)), stored);

        // Listed as stored; picked, it shows what was saved.
        window->LoadCombo();
        pick(window, stored.at(2));
        // Built from the sections rather than from the stored texts: {7, 8} gives seven times
        // false, then true twice.
        QList<bool> expected(9, false);
        for (int section : sections) {
            expected[section] = true;
        }
        QCOMPARE(ticked(window), expected);
    }

    // Save refuses a name the user has (in any case), a profile without an order and an empty name,
    // storing nothing.
    void saveRefuses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<QString>("status");
        QTest::newRow("other case") << "WEIGHTS only" << true
                                    << "There is already a profile with this name. Please re-name and save......";
        QTest::newRow("apostrophe") << "jo's days" << true
                                    << "There is already a profile with this name. Please re-name and save......";
        QTest::newRow("no order") << "Fresh" << false << "Please choose a order for the records to be displayed";
        // Three blanks count as an empty name, since the name is trimmed before it is judged.
        QTest::newRow("blanks") << "   " << true << "Please name the profile before you save it......";
    }

    void saveRefuses()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ordered);
        QFETCH(QString, status);
        // Taken before the window opens, so neither opening the manager nor the refused save may
        // change the database.
        const QByteArray before = Testing::databaseDigest();
        QPointer<frmRurOptions> window = frmRurOptions::showWindow();
        // Section 2 is ticked in every row, so the refusal comes from the name or the order and
        // not from an empty selection.
        define(window, typed, ordered ? "optOrder_1" : nullptr, {2});
        window->cmdSave_Click();
        QCOMPARE(window->statusText(), status);
        QCOMPARE(Testing::databaseDigest(), before);
        QVERIFY(Prompts::log().isEmpty());
    }

    // Delete asks first: OK removes the profile, Cancel says nothing changed; the list is read again.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("OK") << PromptAnswer::Ok << QStringList{"Weights Only"};
        QTest::newRow("Cancel") << PromptAnswer::Cancel << QStringList{"Jo's Days", "Weights Only"};
    }

    void deleteAsksFirst()
    {
        QFETCH(PromptAnswer, answer);
        QFETCH(QStringList, after);
        QPointer<frmRurOptions> window = frmRurOptions::showWindow();
        pick(window, QStringLiteral("Jo's Days"));
        // Cancel leads to a second message, that nothing has changed, so it needs one more answer
        // in the queue; after OK no further prompt is expected.
        Prompts::queueAnswers(answer == PromptAnswer::Ok
                                  ? std::initializer_list<PromptAnswer>{answer}
                                  : std::initializer_list<PromptAnswer>{answer, PromptAnswer::Ok});
        child<QAction>(window, QStringLiteral("mnuDelete"))->trigger();
        QCOMPARE(Prompts::log().constFirst().text,
                 QStringLiteral("Are you sure you want to remove this profile from Pacewell ? If you would like to "
                                "remove this profile click yes."));
        QCOMPARE(Prompts::log().constFirst().title, QStringLiteral("Pacewell Database"));
        if (answer == PromptAnswer::Cancel) {
            QCOMPARE(Prompts::log().constLast().text, QStringLiteral("The database has not been changed"));
        }
        QCOMPARE(listed(window), after);
        // The row must be gone after OK and still there after Cancel.
        QCOMPARE(storedProfile(QStringLiteral("Jo's Days")).isEmpty(), answer == PromptAnswer::Ok);
        // Reading the list again clears the boxes after either answer, so even a profile that was
        // kept is no longer shown as picked.
        QCOMPARE(ticked(window), QList<bool>(9, false));
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
        // The template's row and Kim's must survive, whichever answer was given.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT count(*) FROM Display_Options WHERE Option_TraineeId <> 5")),
                 QStringList{QStringLiteral("2")});
    }

    // A name picked that has no row says so; Delete of it asks nothing.
    void unsavedNameIsNotFound()
    {
        QPointer<frmRurOptions> window = frmRurOptions::showWindow();
        // The name enters the list without a save, so the box offers a profile that has no row.
        define(window, QStringLiteral("Pending"), "optOrder_1", {});
        // Answers the message that the pick below raises.
        Prompts::queueAnswers({PromptAnswer::Ok});
        pick(window, QStringLiteral("Pending"));
        QCOMPARE(Prompts::log().constFirst().text,
                 QStringLiteral("There are no records with the profile you have entered.  \rPlease re-name the "
                                "profile and try again "));
        // Emptied so that the next check sees only prompts raised by the delete.
        Prompts::clearLog();
        window->imgDelete_Click();
        QVERIFY(Prompts::log().isEmpty());
        // The list now comes from the table again, which drops "Pending".
        QCOMPARE(listed(window), (QStringList{"Jo's Days", "Weights Only"}));
    }

    // Add Profile hands back the name typed when it closes, once; an empty box hands nothing; it
    // closes with the manager.
    void addWindowHandsTheNameBack()
    {
        QPointer<frmRurOptions> window = frmRurOptions::showWindow();
        // Ticked beforehand to show that opening the add window clears the sections.
        child<QCheckBox>(window, QStringLiteral("chkData_3"))->setChecked(true);
        child<QAction>(window, QStringLiteral("mnuAdd"))->trigger();
        QPointer<frmRurProfile> add = window->addWindow();
        QVERIFY(add && add->isVisible());
        QCOMPARE(add->windowTitle(), QStringLiteral("Add Profile"));
        QCOMPARE(ticked(window), QList<bool>(9, false));
        child<QLineEdit>(add, QStringLiteral("txtProfile"))->setText(QStringLiteral(" Morning "));
        add->close();
        // The name arrives with its blanks, at the end of the list and not in sorted place, as it
        // is not saved yet.
        QCOMPARE(listed(window).constLast(), QStringLiteral(" Morning "));
        QCOMPARE(child<QComboBox>(window, QStringLiteral("cboProfile"))->currentText(), QStringLiteral(" Morning "));

        window->cmdAdd_Click();
        add = window->addWindow();
        add->close();
        // Still the two stored names and " Morning ": closing with an empty box adds nothing.
        QCOMPARE(listed(window).size(), 3);

        window->cmdAdd_Click();
        add = window->addWindow();
        child<QLineEdit>(add, QStringLiteral("txtProfile"))->setText(QStringLiteral("Never"));
        window->close();
        // The pointer turns null only when the add window is destroyed, which may take a turn of
        // the event loop, hence the retrying check.
        QTRY_VERIFY(add.isNull());
    }

    // Setup > History Options opens the manager; a profile saved there is listed by Profile Data and
    // opens its history.
    void newProfileReachesTheViewer()
    {
        frmMain* main = frmMain::instance();
        main->show();
        main->command(QStringLiteral("mnuHistoryOptions"))->trigger();
        QPointer<frmRurOptions> window = SingleWindow<frmRurOptions>::pointer();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Profile Manager"));
        // Typed with blanks around it; the viewer must list the trimmed name, as its exact search
        // below shows.
        define(window, QStringLiteral(" Tasks First "), "optOrder_0", {7});
        window->cmdSave_Click();

        frmViewProfiles* viewer = frmViewProfiles::showWindow();
        auto* profiles = child<QComboBox>(viewer, QStringLiteral("cboProfile"));
        const int index = profiles->findText(QStringLiteral("Tasks First"));
        QVERIFY(index >= 0);
        profiles->setCurrentIndex(index);
        viewer->imgLoad_Click();
        QPointer<frmRurHistory> history = SingleWindow<frmRurHistory>::pointer();
        QVERIFY(history && history->isVisible());
        QVERIFY(Prompts::log().isEmpty());
    }
};

// Makes a QApplication, which the widgets need before any window is created.
QTEST_MAIN(TestProfileManager)

#include "tst_profilemanager.moc"
