// The body-fat window: its set-up by the user's sex, Calculate, the Body Fat menu's items, and the
// save of each test with its refusals.
#include "TestSupport.h"

#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmRurBodyFat.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimeEdit>

using namespace Korvane;

namespace {

// These texts are compared exactly with what the window shows, so spelling, case and spacing all
// count. The success text below even ends in a space, and dropping it would fail the save test.
const QString kSelectTest = QStringLiteral("Select one of the 4 bodyfat tests");
const QString kEnterSum = QStringLiteral("Enter the sum of the skin folds for the test selected.");
const QString kEnterBio = QStringLiteral("Enter the results of your bio impedance test and then press save.");
const QString kPressSave = QStringLiteral("Click the save button to save your test results.");
const QString kFillIn = QStringLiteral("Fill in required fields. Then press calc");
const QString kBioBlank = QStringLiteral("The ( % ) field cannot be blank.");
const QString kSaving = QStringLiteral("Saving records");
const QString kSaved = QStringLiteral("Record saved successfully. ");
const QString kOutOfRange =
    QStringLiteral("A body fat percentage lies between 0 and 100. Please check the values you entered.");
const QString kNoRecords = QStringLiteral("There are no records to display");
// The day handed to the window differs from the day on the fixed clock, so a test can tell which
// one a date field took: the 5th on opening, the 9th once a test has been saved.
const QDate kCalendarDay(2004, 1, 5);
const QDate kToday(2004, 1, 9);

// The controls of a sex's frame, by object name.
QString option(bool women, int row)
{
    // A row is 0, 1 or 2 for 3 Point A, 3 Point B and 7 Point C. For example, option(false, 1)
    // gives "optMnBodyFat_1".
    return QStringLiteral("opt%1BodyFat_%2").arg(women ? QStringLiteral("Wm") : QStringLiteral("Mn")).arg(row);
}

// Box numbers are even and run from 0 to 10. Row r keeps its sum in box 4r and its age in box 4r +
// 2, so row 1 has boxes 4 and 6 and row 2 has boxes 8 and 10.
QString box(bool women, int index)
{
    // The men's boxes and result labels are spelt "Bodyfat" with a small f, unlike the women's and
    // unlike the men's own option buttons. Lookups by object name are case-sensitive, so the two
    // spellings have to stay as they are.
    return (women ? QStringLiteral("txtWmBodyFat_%1") : QStringLiteral("txtMnBodyfat_%1")).arg(index);
}

// A result label is numbered by the row itself, not by box number: the result for boxes 4 and 6 is
// in label 1.
QString result(bool women, int row)
{
    return (women ? QStringLiteral("lblWmBodyFat_%1") : QStringLiteral("lblMnBodyfat_%1")).arg(row);
}

// The menu names follow no common pattern between the sexes, so they are listed here instead of
// being built from a prefix as the other controls' names are.
const QStringList kWomensMenus{"mnuWomensNew", "mnuWomens", "mnuWomensDelete"};
const QStringList kMensMenus{"mnuMensNew", "mnuMensEdit", "mnuMens"};

} // namespace

// Drives the real window through its named controls and checks the status line, the logged prompts
// and the database rows. Qt Test runs init and cleanup around each data row, so a row starts with
// a fresh sandbox, user and clock and must open the window itself. The usual path is open, choose
// a test, enter values, calculate, save. That order matters, because choosing a test fills in the
// age and empties the notes.
class TestBodyFat : public QObject
{
    Q_OBJECT

private:
    // Made anew in init and dropped in cleanup, so the row counts of 0 and 1 expected after a save
    // do not depend on what an earlier test stored.
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // A QPointer becomes null by itself when the window is destroyed, which happens outside this
    // class's control. One test closes the window and opens another within the same run.
    QPointer<frmRurBodyFat> m_window;

    // Looks in the window opened last, so open() has to come first. The default of QWidget serves
    // callers that only press or compare a control and need not know its class.
    template <class T = QWidget> T* child(const QString& name) const { return Testing::child<T>(m_window, name); }

    QLineEdit* edit(const QString& name) const { return child<QLineEdit>(name); }
    QAction* menu(const QString& name) const { return child<QAction>(name); }
    QCheckBox* bio() const { return child<QCheckBox>(QStringLiteral("chkBioTest")); }

    // Opens the window as the main window does, for Dana Lee (user 5, age 34) of the sex given.
    void open(const QString& sex)
    {
        // The sex is not an argument of PassValues, so it must be in the shared state before the
        // window is made and sets up its frames.
        g().gstrTraineeSex = sex;
        m_window = frmRurBodyFat::PassValues(QStringLiteral("Dana"), QStringLiteral("Lee"), 5, kCalendarDay);
        QVERIFY(m_window->isVisible());
    }

    // Presses a picture button, which acts on the press.
    void press(const QString& name) { QTest::mousePress(child(name), Qt::LeftButton); }

    // Selects a skinfold test, puts the sum and age in its boxes and, when asked, works it out.
    void enterTest(bool women, int row, const QString& sum, const QString& age, bool calculate = true)
    {
        // The click has to come before the texts are set, because choosing a test opens its two
        // boxes and puts the user's age, 34, in the age box. Done afterwards, it would replace the
        // age under test.
        child<QRadioButton>(option(women, row))->click();
        edit(box(women, 4 * row))->setText(sum);
        edit(box(women, 4 * row + 2))->setText(age);
        // Calculate buttons are numbered by sex, 0 for women and 1 for men, the same numbering as
        // the optBodyFat_ options.
        if (calculate) {
            press(women ? QStringLiteral("cmdCalculate_0") : QStringLiteral("cmdCalculate_1"));
        }
    }

    // Everything the user has entered: the boxes, the results, the bio value and the notes.
    QStringList entries() const
    {
        // Two of these lists taken from the same window can be compared directly. The object name
        // is put before each text so that a failed comparison tells which control changed.
        QStringList texts;
        for (QLineEdit* line : m_window->findChildren<QLineEdit*>()) {
            // Qt names the line edits inside its own date and time editors with a "qt_" prefix.
            // Skipping them keeps the date and time out of the list.
            if (!line->objectName().startsWith(QLatin1String("qt_"))) {
                texts << line->objectName() + QLatin1Char('=') + line->text();
            }
        }
        for (QLabel* label : m_window->findChildren<QLabel*>()) {
            // The match is case-sensitive, so a caption named like Label1 is passed over and only
            // names with a small "lbl" are taken.
            if (label->objectName().startsWith(QLatin1String("lbl"))) {
                texts << label->objectName() + QLatin1Char('=') + label->text();
            }
        }
        texts << child<QPlainTextEdit>(QStringLiteral("txtNotes"))->toPlainText();
        return texts;
    }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signInDana();
        // This is the age the window puts in the age box when a test is chosen, hence the "34"
        // expected in many tests. Rows that type an age use other values, so a typed age can be
        // told from a filled-in one.
        g().gintTraineeAge = 34;
        // The seconds are deliberately not zero: the window's time field is expected to show
        // 19:05:42, while a saved test is expected to hold 19:05:00.
        Clock::setFixed(QDateTime(kToday, QTime(19, 5, 42)));
    }

    void cleanup()
    {
        // Windows are closed before the sandbox goes, so that no window is left working on data
        // whose sandbox has been destroyed.
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    void setUpOffersTheUsersSex_data()
    {
        QTest::addColumn<QString>("sex");
        // An empty value means that neither sex is selected and that both stay on offer, which is
        // what the checks below derive from it.
        QTest::addColumn<QString>("chosen"); // "W", "M" or "": the sex option selected
        QTest::newRow("man") << "M"
                             << "M";
        QTest::newRow("woman") << "F"
                               << "W";
        // Sex codes are matched by case: "m" is expected to behave just like an empty sex, not
        // like "M".
        QTest::newRow("lower case is no sex") << "m"
                                              << "";
        QTest::newRow("no sex") << ""
                                << "";
    }

    void setUpOffersTheUsersSex()
    {
        QFETCH(QString, sex);
        QFETCH(QString, chosen);
        open(sex);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Body Fat Testing"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblTraineeId"))->text(), QStringLiteral("5"));
        QCOMPARE(child<QDateEdit>(QStringLiteral("dtmBodyFatDate"))->date(), kCalendarDay);
        QCOMPARE(child<QTimeEdit>(QStringLiteral("dtTime"))->time(), QTime(19, 5, 42));
        QCOMPARE(m_window->statusText(), chosen.isEmpty() ? QStringLiteral("Status") : kSelectTest);
        for (const bool women : {true, false}) {
            const QString side = women ? QStringLiteral("W") : QStringLiteral("M");
            auto* sexOption = child<QRadioButton>(QStringLiteral("optBodyFat_%1").arg(women ? 0 : 1));
            QCOMPARE(sexOption->isChecked(), chosen == side);
            // Once the user's sex is known, the other sex's option is closed. Without a known sex
            // both remain open, so that one can be picked by hand.
            QCOMPARE(sexOption->isEnabled(), chosen.isEmpty() || chosen == side);
            for (int row = 0; row < 3; ++row) {
                // Unlike the sex options, the test options are not opened when the sex is unknown:
                // chosen is then empty and equals neither side, so both frames are expected to be
                // closed.
                QCOMPARE(child<QRadioButton>(option(women, row))->isEnabled(), chosen == side);
                QVERIFY(!child<QRadioButton>(option(women, row))->isChecked());
                QCOMPARE(child<QLabel>(result(women, row))->text(), QString());
            }
            // Even for the user's own sex the boxes start closed and blank. They open only when
            // one of the three tests is chosen, so the step of 2 visits the sum and age boxes of
            // all three rows.
            for (int index = 0; index <= 10; index += 2) {
                QVERIFY(!edit(box(women, index))->isEnabled());
                QCOMPARE(edit(box(women, index))->text(), QString());
            }
            // With no sex known, the menus of both sexes stay enabled. The "no sex" row of the
            // refused saves relies on this when it triggers a women's menu item.
            for (const QString& name : women ? kWomensMenus : kMensMenus) {
                QCOMPARE(child<QMenu>(name)->isEnabled(), chosen.isEmpty() || chosen == side);
            }
        }
        if (chosen.isEmpty()) {
            // Choosing a sex offers that sex's tests.
            child<QRadioButton>(QStringLiteral("optBodyFat_1"))->click();
            QVERIFY(child<QRadioButton>(option(false, 2))->isEnabled());
            QVERIFY(!child<QRadioButton>(option(true, 2))->isEnabled());
            QCOMPARE(m_window->statusText(), kSelectTest);
        }
    }

    void calculateShowsThePercent_data()
    {
        QTest::addColumn<bool>("women");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("age");
        // The percentage as the label shows it, with at most one decimal place.
        QTest::addColumn<QString>("shown");
        QTest::newRow("women, 3 Point A") << true << 0 << "50"
                                          << "30"
                                          << "20.8";
        QTest::newRow("women, 3 Point B") << true << 1 << "40"
                                          << "25"
                                          << "19.5";
        QTest::newRow("women, 7 Point C") << true << 2 << "100"
                                          << "40"
                                          << "21.2";
        QTest::newRow("men, 3 Point A") << false << 0 << "60"
                                        << "30"
                                        << "17.9";
        QTest::newRow("men, 3 Point B") << false << 1 << "45"
                                        << "35"
                                        << "18.7";
        QTest::newRow("men, 7 Point C") << false << 2 << "80"
                                        << "45"
                                        << "13.6";
        // A percentage below zero is still displayed by Calculate. It is the save that turns it
        // down, as the row "a percent below 0" of the refused saves expects.
        QTest::newRow("men, 7 Point C, nothing measured") << false << 2 << "0"
                                                          << "0"
                                                          << "-4.9";
        // A result that comes out whole is expected without a decimal part, "20" and not "20.0".
        QTest::newRow("a whole percent") << true << 0 << "45"
                                         << "45"
                                         << "20";
    }

    void calculateShowsThePercent()
    {
        QFETCH(bool, women);
        QFETCH(int, row);
        QFETCH(QString, sum);
        QFETCH(QString, age);
        QFETCH(QString, shown);
        open(women ? QStringLiteral("F") : QStringLiteral("M"));
        // The other sex's Calculate finds no test of its own and does nothing.
        press(women ? QStringLiteral("cmdCalculate_1") : QStringLiteral("cmdCalculate_0"));
        QCOMPARE(m_window->statusText(), kSelectTest);
        // The option is first clicked alone to see the age filled in as 34. enterTest then clicks
        // it again and puts the row's own age over it.
        child<QRadioButton>(option(women, row))->click();
        QCOMPARE(edit(box(women, 4 * row + 2))->text(), QStringLiteral("34"));
        enterTest(women, row, sum, age);
        // Only the chosen row's label may carry a result. The two others must stay blank, which
        // would catch a result written to the wrong row.
        for (int each = 0; each < 3; ++each) {
            QCOMPARE(child<QLabel>(result(women, each))->text(), each == row ? shown : QString());
        }
        QCOMPARE(m_window->statusText(), kPressSave);
    }

    void calculateWithABlankBoxKeepsTheResult_data()
    {
        QTest::addColumn<QString>("emptied");
        // Boxes 4 and 6 are the sum and age of row 1, the test that is entered below.
        QTest::newRow("the sum") << box(false, 4);
        QTest::newRow("the age") << box(false, 6);
    }

    void calculateWithABlankBoxKeepsTheResult()
    {
        QFETCH(QString, emptied);
        open(QStringLiteral("M"));
        enterTest(false, 1, QStringLiteral("45"), QStringLiteral("35"));
        // clear() changes the text by program, for which QLineEdit emits textChanged but not
        // textEdited. The result from the first calculation, 18.7, is expected to outlast it,
        // whereas typing over a box empties the result in changedEntryNeedsCalculatingAgain.
        edit(emptied)->clear();
        // The log may already hold prompts, so its size is taken just before the press and only
        // the growth is checked.
        const qsizetype asked = Prompts::log().size();
        // The answer has to be waiting before the button is pressed, because the prompt is raised
        // and answered while the press is being handled.
        Prompts::queueAnswers({PromptAnswer::Ok});
        press(QStringLiteral("cmdCalculate_1"));
        QCOMPARE(Prompts::log().size(), asked + 1);
        // One message covers both rows: it names the two boxes together, whichever of them is
        // blank.
        QCOMPARE(Prompts::log().constLast().text,
                 QStringLiteral("Please be sure there are no blank fields. ( X2, Age )"));
        QCOMPARE(Prompts::log().constLast().title, QStringLiteral("Korvane Dialogue"));
        QCOMPARE(child<QLabel>(result(false, 1))->text(), QStringLiteral("18.7"));
    }

    void bodyFatMenuItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("mode");     // the lookup's mode; none for New
        QTest::addColumn<bool>("bioTicked");   // afterwards
        QTest::addColumn<bool>("parked");      // the focus left the notes for the parking box
        QTest::addColumn<QString>("bioValue"); // the bio-impedance value typed before: cleared or kept
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("selected"); // the test option selected afterwards
        // Each row is named after its menu item, so a failure points straight at the item. Qt Test
        // turns the plain C strings into QString when they are streamed into a QString column.
        const auto row = [](const char* item, const char* mode, bool ticked, bool parked, const char* value,
                            const QString& status, const QString& selected) {
            QTest::newRow(item) << item << mode << ticked << parked << value << status << selected;
        };
        // New items for skinfold tests untick the bio box, drop its value and select the test's
        // option. Whether the focus moves is not uniform: B and C of the women's items park it,
        // while the women's A and the men's three leave it in the notes.
        row("mnuWmNew3PointA", "", false, false, "", kEnterSum, option(true, 0));
        row("mnuWmNew3PointB", "", false, true, "", kEnterSum, option(true, 1));
        row("mnuWmNew7PointC", "", false, true, "", kEnterSum, option(true, 2));
        // The bio box is already ticked when this item runs, and the item is expected to leave
        // both the tick and the typed 22 alone.
        row("mnuNewBioW", "", true, false, "22", kEnterBio, "");
        row("mnuMnNew3PointA", "", false, false, "", kEnterSum, option(false, 0));
        row("mnuMnNew3PointB", "", false, false, "", kEnterSum, option(false, 1));
        row("mnuMnNew7PointC", "", false, false, "", kEnterSum, option(false, 2));
        row("mnuNewBioM", "", true, false, "22", kEnterBio, "");
        // Edit items for skinfold tests untick the bio box and clear its value but select no test
        // option, since no stored test has been picked yet.
        row("mnuWmEdit3PointA", "WmEdit3PointA", false, true, "", kSelectTest, "");
        row("mnuWmEdit3PointB", "WmEdit3PointB", false, true, "", kSelectTest, "");
        row("mnuWmEdit7PointC", "WmEdit7PointC", false, true, "", kSelectTest, "");
        row("mnuEditBioW", "WmEditBioTest", true, true, "", QStringLiteral("Ready"), "");
        row("mnuMnEdit3PointA", "MnEdit3PointA", false, true, "", kSelectTest, "");
        row("mnuMnEdit3PointB", "MnEdit3PointB", false, true, "", kSelectTest, "");
        row("mnuMnEdit7PointC", "MnEdit7PointC", false, true, "", kSelectTest, "");
        row("mnuEditBioM", "MnEditBioTest", true, true, "", QStringLiteral("Ready"), "");
        // Delete items for skinfold tests leave the bio box ticked, unlike the matching Edit
        // items, and only its value is cleared. The status therefore stays at the bio-impedance
        // text.
        row("mnuWmDelete3PointA", "WmDelete3PointA", true, true, "", kEnterBio, "");
        row("mnuWmDelete3PointB", "WmDelete3PointB", true, true, "", kEnterBio, "");
        row("mnuWmDelete7PointC", "WmDelete7PointC", true, true, "", kEnterBio, "");
        row("mnuDeleteBioW", "WmDeleteBioTest", true, true, "", QStringLiteral("Ready"), "");
        row("mnuMnDelete3PointA", "MnDelete3PointA", true, true, "", kEnterBio, "");
        row("mnuMnDelete3PointB", "MnDelete3PointB", true, true, "", kEnterBio, "");
        row("mnuMnDelete7PointC", "MnDelete7PointC", true, true, "", kEnterBio, "");
        // The men's bio delete is expected to end on a different status from the women's, so one
        // row's expectation cannot be copied to the other.
        row("mnuDeleteBioM", "MnDeleteBioTest", true, true, "", kSelectTest, "");
    }

    void bodyFatMenuItems()
    {
        QFETCH(QString, item);
        QFETCH(QString, mode);
        QFETCH(bool, bioTicked);
        QFETCH(bool, parked);
        QFETCH(QString, bioValue);
        QFETCH(QString, status);
        QFETCH(QString, selected);
        // The sex is read from the item's name: "mnuWmEdit3PointA" has the women's prefix,
        // "mnuNewBioW" ends in W, and an item with neither, such as "mnuNewBioM", is a men's one.
        const bool women = item.startsWith(QLatin1String("mnuWm")) || item.endsWith(QLatin1Char('W'));
        open(women ? QStringLiteral("F") : QStringLiteral("M"));
        // A bio-impedance value being typed.
        bio()->click();
        edit(QStringLiteral("txtBioTest"))->setText(QStringLiteral("22"));
        auto* notes = child<QPlainTextEdit>(QStringLiteral("txtNotes"));
        // Focus starts in the notes so that a move to the parking box can be seen. Without this, a
        // parked focus and an untouched one could not be told apart reliably.
        notes->setFocus();
        if (!mode.isEmpty()) {
            Prompts::queueAnswers({PromptAnswer::Ok}); // the user has no such tests
        }
        menu(item)->trigger();

        if (!mode.isEmpty()) {
            // The lookup is expected to stay open although it has nothing to list, and its mode
            // shows which item opened it.
            QPointer<frmFindTestsEntered> lookup = frmFindTestsEntered::openInstance();
            QVERIFY(lookup && lookup->isVisible());
            QCOMPARE(lookup->lookupMode(), mode);
            QCOMPARE(Prompts::log().constLast().text, kNoRecords);
        } else {
            QVERIFY(frmFindTestsEntered::openInstance() == nullptr);
        }
        QCOMPARE(bio()->isChecked(), bioTicked);
        QCOMPARE(m_window->focusWidget(), parked ? child(QStringLiteral("picCurserPark")) : notes);
        QCOMPARE(edit(QStringLiteral("txtBioTest"))->text(), bioValue);
        QCOMPARE(m_window->statusText(), status);
        // All six test options are checked, those of the other sex included. An empty selected
        // matches no option name, so for such rows every option must be off and its sum box
        // closed.
        for (int row = 0; row < 3; ++row) {
            for (const bool side : {true, false}) {
                const bool chosen = option(side, row) == selected;
                QCOMPARE(child<QRadioButton>(option(side, row))->isChecked(), chosen);
                QCOMPARE(edit(box(side, 4 * row))->isEnabled(), chosen);
                QCOMPARE(edit(box(side, 4 * row + 2))->text(), chosen ? QStringLiteral("34") : QString());
            }
        }
    }

    void newTestStartsAfresh()
    {
        open(QStringLiteral("F"));
        enterTest(true, 1, QStringLiteral("40"), QStringLiteral("25"));
        child<QPlainTextEdit>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("Before breakfast"));
        // The item starts the same test that is already selected. The clearing therefore has to
        // come from the menu item itself and cannot depend on the option changing.
        menu(QStringLiteral("mnuWmNew3PointB"))->trigger();
        QVERIFY(child<QRadioButton>(option(true, 1))->isChecked());
        QCOMPARE(edit(box(true, 4))->text(), QString());
        QCOMPARE(edit(box(true, 6))->text(), QStringLiteral("34"));
        QCOMPARE(child<QLabel>(result(true, 1))->text(), QString());
        QCOMPARE(child<QPlainTextEdit>(QStringLiteral("txtNotes"))->toPlainText(), QString());
        QCOMPARE(m_window->statusText(), kEnterSum);
    }

    // Under a locale that writes digits of its own, the age the window fills in when a test is chosen
    // shows in the locale's digits, as the sum typed beside it does, and the test is stored with the
    // numbers shown.
    void filledInAgeShowsInTheLocalesDigits()
    {
        QLocale::setDefault(QLocale(QStringLiteral("fa_IR")));
        // The default locale belongs to the whole process. The guard puts it back even when a
        // failed QCOMPARE returns from the test early, so later tests do not inherit the Persian
        // digits.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
        open(QStringLiteral("F"));
        child<QRadioButton>(option(true, 0))->click();
        // These are the Persian digits 3 and 4, that is, the user's age of 34.
        QCOMPARE(edit(box(true, 2))->text(), QStringLiteral("\u06F3\u06F4"));
        QLineEdit* sum = edit(box(true, 0));
        sum->setFocus();
        // Typing starts at the first place so that the three digits fill the box from the left.
        // They show as Persian 0, 5, 0 and are stored as 50, the leading zero gone.
        sum->setCursorPosition(0);
        Testing::typeCharacters(sum, QStringLiteral("050"));
        QCOMPARE(sum->text(), QStringLiteral("\u06F0\u06F5\u06F0"));
        press(QStringLiteral("cmdCalculate_0"));
        press(QStringLiteral("imgSaveTest"));
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT BodyFatW_X1, BodyFatW_X2 FROM BodyFat_Women")),
                 (QStringList{"50", "34"}));
    }

    void saveStoresTheTest_data()
    {
        QTest::addColumn<bool>("women");
        QTest::addColumn<int>("row"); // 3: bio impedance
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("age");
        // X2 holds the age for every kind of test. The sum goes to X1, X3 or X4 for rows 0, 1 and
        // 2, and the columns not used stay NULL. ChkTest is the row plus one, so 7 Point C in row
        // 2 is stored as 3.
        QTest::addColumn<QStringList>("stored"); // X1, X2, X3, X4, Percent, ChkTest, Test
        QTest::newRow("women, 3 Point A") << true << 0 << "50"
                                          << "30" << QStringList{"50", "30", "NULL", "NULL", "20.8", "1", "3 Point A"};
        QTest::newRow("women, 3 Point B") << true << 1 << "40"
                                          << "25" << QStringList{"NULL", "25", "40", "NULL", "19.5", "2", "3 Point B"};
        QTest::newRow("women, 7 Point C") << true << 2 << "100"
                                          << "40" << QStringList{"NULL", "40", "NULL", "100", "21.2", "3", "7 Point C"};
        // Bio impedance has no sum and needs no calculation: the value typed is itself the
        // percentage. The age column is left blank here because the window supplies the stored 34.
        QTest::newRow("women, bio impedance")
            << true << 3 << "22.5"
            << "" << QStringList{"NULL", "34", "NULL", "NULL", "22.5", "4", "Bio Impedance"};
        QTest::newRow("men, 3 Point A") << false << 0 << "60"
                                        << "30" << QStringList{"60", "30", "NULL", "NULL", "17.9", "1", "3 Point A"};
        QTest::newRow("men, 3 Point B") << false << 1 << "45"
                                        << "35" << QStringList{"NULL", "35", "45", "NULL", "18.7", "2", "3 Point B"};
        QTest::newRow("men, 7 Point C") << false << 2 << "80"
                                        << "45" << QStringList{"NULL", "45", "NULL", "80", "13.6", "3", "7 Point C"};
        QTest::newRow("men, bio impedance")
            << false << 3 << "18"
            << "" << QStringList{"NULL", "34", "NULL", "NULL", "18", "4", "Bio Impedance"};
    }

    void saveStoresTheTest()
    {
        QFETCH(bool, women);
        QFETCH(int, row);
        QFETCH(QString, sum);
        QFETCH(QString, age);
        QFETCH(QStringList, stored);
        open(women ? QStringLiteral("F") : QStringLiteral("M"));
        if (row == 3) {
            bio()->click();
            edit(QStringLiteral("txtBioTest"))->setText(sum);
        } else {
            enterTest(women, row, sum, age);
        }
        // Notes are written after the test has been chosen, because choosing a skinfold test
        // empties them.
        child<QPlainTextEdit>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("After the run"));
        press(QStringLiteral("imgSaveTest"));

        const QString table = women ? QStringLiteral("BodyFat_Women") : QStringLiteral("BodyFat_Men");
        const QString other = women ? QStringLiteral("BodyFat_Men") : QStringLiteral("BodyFat_Women");
        const QString p = women ? QStringLiteral("BodyFatW_") : QStringLiteral("BodyFatM_");
        // Checking both tables shows that the row went to the user's sex only, and that exactly
        // one was written.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), 1);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM %1").arg(other)).toInt(), 0);
        // The stored day is the one the window was opened with, not the clock's, and the time is
        // cut to the minute: 19:05:42 on screen becomes 19:05:00 in the table.
        const QStringList expected = QStringList{"5", "5", "Lee", "Dana", "2004-01-05", "19:05:00"} + stored +
                                     QStringList{QStringLiteral("After the run")};
        QCOMPARE(Testing::firstRow(
                     QStringLiteral("SELECT %1TrainerNum, %1TraineeId, %1LastName, %1FirstName, %1Date, %1Time, "
                                    "%1X1, %1X2, %1X3, %1X4, %1Percent, %1ChkTest, %1Test, %1Notes FROM %2")
                         .arg(p, table)),
                 expected);

        QCOMPARE(m_window->statusText(), kSaved);
        // After a save the window is ready for another test, and its date moves from the calendar
        // day it was opened with to the clock's today.
        QCOMPARE(child<QDateEdit>(QStringLiteral("dtmBodyFatDate"))->date(), kToday);
        QCOMPARE(child<QTimeEdit>(QStringLiteral("dtTime"))->time(), QTime(19, 5, 42));
        QCOMPARE(child<QPlainTextEdit>(QStringLiteral("txtNotes"))->toPlainText(), QString());
        QCOMPARE(edit(QStringLiteral("txtBioTest"))->text(), QString());
        // Only the age beside the bio-impedance value survives its save. The skinfold age boxes
        // are emptied together with their sums and results.
        QCOMPARE(edit(QStringLiteral("txtBioAge"))->text(), row == 3 ? QStringLiteral("34") : QString());
        for (int each = 0; each < 3; ++each) {
            QVERIFY(!child<QRadioButton>(option(women, each))->isChecked());
            QCOMPARE(edit(box(women, 4 * each))->text(), QString());
            QCOMPARE(edit(box(women, 4 * each + 2))->text(), QString());
            QCOMPARE(child<QLabel>(result(women, each))->text(), QString());
        }
    }

    void refusedSaveStoresNothingAndKeepsTheEntries_data()
    {
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("item"); // the Body Fat menu's New item that starts the test
        QTest::addColumn<QString>("sum");  // a skinfold sum, or the bio-impedance value
        QTest::addColumn<QString>("age");
        // Whether Calculate is pressed before the save. It only matters for skinfold rows, as the
        // bio-impedance rows do not go through enterTest.
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<QString>("emptied"); // a box emptied after calculating
        QTest::addColumn<QString>("status");
        // A message means that a prompt is expected. In this table the rows that have one end on
        // the "Saving records" status, while the rows refused earlier only change the status line.
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, const char* sex, const char* item, const char* sum, const char* age,
                            bool calculated, const QString& emptied, const QString& status, const QString& message) {
            QTest::newRow(name) << sex << item << sum << age << calculated << emptied << status << message;
        };
        // An age of "00" is turned down with a status and no prompt, even though Calculate was
        // pressed. The "0" typed as an age in the row "a percent below 0" gets as far as the range
        // check.
        row("an age of 00", "F", "mnuWmNew3PointA", "50", "00", true, "", kFillIn, "");
        row("not calculated", "F", "mnuWmNew3PointA", "50", "30", false, "", kFillIn, "");
        // The box is emptied after calculating, so the result is still there and the save gets
        // past the check for a calculated percentage to the one for blank fields.
        row("a blank sum", "F", "mnuWmNew3PointB", "40", "25", true, box(true, 4), kSaving,
            "Please be sure there are no blank fields. ( X3,X2 or % )");
        row("a blank age", "M", "mnuMnNew7PointC", "80", "45", true, box(false, 10), kSaving,
            "Please be sure there are no blank fields. ( X4,X2 or % )");
        row("a percent below 0", "M", "mnuMnNew7PointC", "0", "0", true, "", kSaving, kOutOfRange);
        row("no bio-impedance value", "F", "mnuNewBioW", "", "", false, "", kBioBlank, "");
        // Spaces alone count as blank, and so does text that is no number, such as the "2x" in the
        // next row. Both get the same status as an empty box.
        row("a blank bio-impedance value", "M", "mnuNewBioM", "    ", "", false, "", kBioBlank, "");
        row("a bio-impedance value that is no number", "F", "mnuNewBioW", "2x", "", false, "", kBioBlank, "");
        row("a bio-impedance value above 100", "M", "mnuNewBioM", "101", "", false, "", kSaving, kOutOfRange);
        row("no test", "F", "", "", "", false, "", kFillIn, "");
        // The value of 22 would be accepted for a user of known sex, so the missing sex is the
        // only reason for this refusal.
        row("no sex", "", "mnuNewBioW", "22", "", false, "", kFillIn, "");
    }

    void refusedSaveStoresNothingAndKeepsTheEntries()
    {
        QFETCH(QString, sex);
        QFETCH(QString, item);
        QFETCH(QString, sum);
        QFETCH(QString, age);
        QFETCH(bool, calculated);
        QFETCH(QString, emptied);
        QFETCH(QString, status);
        QFETCH(QString, message);
        open(sex);
        if (!item.isEmpty()) {
            menu(item)->trigger();
        }
        // The menu item has already ticked the bio box if it starts a bio-impedance test, so the
        // tick decides how the values are entered. The "no test" row has neither a tick nor an
        // item and enters nothing.
        if (bio()->isChecked()) {
            edit(QStringLiteral("txtBioTest"))->setText(sum);
        } else if (!item.isEmpty()) {
            const bool women = sex == QLatin1String("F");
            // The row comes from the last letter of the item's name: A is 0, B is 1 and anything
            // else is 2, so "mnuMnNew7PointC" gives row 2.
            const int row = item.right(1) == QLatin1String("A") ? 0 : item.right(1) == QLatin1String("B") ? 1 : 2;
            enterTest(women, row, sum, age, calculated);
        }
        if (!emptied.isEmpty()) {
            edit(emptied)->clear();
        }
        child<QPlainTextEdit>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("Before breakfast"));
        // The snapshots are taken after the last entry and right before the save, so a difference
        // later can only come from the save itself.
        const QStringList before = entries();
        const QByteArray stored = Testing::databaseDigest();
        const qsizetype asked = Prompts::log().size();
        if (!message.isEmpty()) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        menu(QStringLiteral("mnuSave"))->trigger();

        QCOMPARE(m_window->statusText(), status);
        QCOMPARE(Prompts::log().size(), asked + (message.isEmpty() ? 0 : 1));
        if (!message.isEmpty()) {
            QCOMPARE(Prompts::log().constLast().text, message);
            QCOMPARE(Prompts::log().constLast().title, QStringLiteral("Korvane Dialogue"));
        }
        // Comparing a digest of the database catches a write to any table it covers, not just a
        // new row in the two body-fat tables.
        QCOMPARE(Testing::databaseDigest(), stored);
        QCOMPARE(entries(), before);
    }

    void changedEntryNeedsCalculatingAgain()
    {
        open(QStringLiteral("F"));
        enterTest(true, 0, QStringLiteral("50"), QStringLiteral("30"));
        QCOMPARE(child<QLabel>(result(true, 0))->text(), QStringLiteral("20.8"));
        QLineEdit* age = edit(box(true, 2));
        // Real key strokes are used here, not setText, because the point is how the window reacts
        // to a user's typing. Selecting the old text first lets the typed 45 replace the 30.
        age->setFocus();
        age->selectAll();
        QTest::keyClicks(age, QStringLiteral("45"));
        QCOMPARE(age->text(), QStringLiteral("45"));
        QCOMPARE(child<QLabel>(result(true, 0))->text(), QString());
        // With the result emptied, the save must be refused; otherwise the old 20.8 could be
        // stored beside the new age of 45.
        menu(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(m_window->statusText(), kFillIn);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM BodyFat_Women")).toInt(), 0);

        press(QStringLiteral("cmdCalculate_0"));
        menu(QStringLiteral("mnuSave"))->trigger();
        // The percentage stored is the new one: a sum of 50 gives 20.8 at age 30 and 21.7 at age
        // 45.
        QCOMPARE(
            Testing::firstRow(QStringLiteral("SELECT BodyFatW_X1, BodyFatW_X2, BodyFatW_Percent FROM BodyFat_Women")),
            (QStringList{"50", "45", "21.7"}));
    }

    void choicesOpenTheirBoxes_data()
    {
        QTest::addColumn<QString>("choice");    // a test option of the women's frame, or the bio box ticked or unticked
        // Box numbers as box() counts them, so the chosen row r opens 4r and 4r + 2. An empty list
        // means that no women's box may be open.
        QTest::addColumn<QList<int>>("opened"); // the women's boxes open for entry
        QTest::addColumn<bool>("optionsAvailable");
        QTest::addColumn<bool>("grey"); // the women's boxes light grey
        QTest::addColumn<QString>("status");
        QTest::newRow("3 Point A") << option(true, 0) << QList<int>{0, 2} << true << false << kEnterSum;
        QTest::newRow("3 Point B") << option(true, 1) << QList<int>{4, 6} << true << false << kEnterSum;
        QTest::newRow("7 Point C") << option(true, 2) << QList<int>{8, 10} << true << false << kEnterSum;
        // Ticking the bio box closes the skinfold side completely, options as well as boxes.
        // Unticking gives the options back but opens no box until a test is chosen.
        QTest::newRow("bio ticked") << "ticked" << QList<int>{} << false << true << kEnterBio;
        QTest::newRow("bio unticked") << "unticked" << QList<int>{} << true << false << kSelectTest;
    }

    void choicesOpenTheirBoxes()
    {
        QFETCH(QString, choice);
        QFETCH(QList<int>, opened);
        QFETCH(bool, optionsAvailable);
        QFETCH(bool, grey);
        QFETCH(QString, status);
        this->open(QStringLiteral("F"));
        child<QPlainTextEdit>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("kept by the bio box"));
        if (choice.startsWith(QLatin1String("opt"))) {
            child<QRadioButton>(choice)->click();
        } else {
            bio()->click();
            // The unticked state is reached by ticking first, so the row checks that the changes
            // made by the tick are undone, not merely the state on opening.
            if (choice == QLatin1String("unticked")) {
                bio()->click();
            }
        }
        const bool ticked = bio()->isChecked();
        for (int index = 0; index <= 10; index += 2) {
            QLineEdit* each = edit(box(true, index));
            QCOMPARE(each->isEnabled(), opened.contains(index));
            // The age goes into the chosen test's age box.
            QCOMPARE(each->text(), opened.contains(index) && index % 4 == 2 ? QStringLiteral("34") : QString());
            // Colours are checked only for the bio rows, since it is the tick that turns the boxes
            // grey and the untick that makes them white again.
            if (!choice.startsWith(QLatin1String("opt"))) {
                QCOMPARE(each->palette().color(QPalette::Base), grey ? QColor(224, 224, 224) : QColor(255, 255, 255));
            }
        }
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(child<QRadioButton>(option(true, row))->isEnabled(), optionsAvailable);
        }
        if (!choice.startsWith(QLatin1String("opt"))) {
            QCOMPARE(edit(QStringLiteral("txtBioTest"))->isEnabled(), ticked);
        }
        QCOMPARE(edit(QStringLiteral("txtBioAge"))->text(), ticked ? QStringLiteral("34") : QString());
        // A test choice empties the notes; the bio box leaves them.
        QCOMPARE(child<QPlainTextEdit>(QStringLiteral("txtNotes"))->toPlainText().isEmpty(),
                 choice.startsWith(QLatin1String("opt")));
        QCOMPARE(m_window->statusText(), status);
    }

    void editedTestIsReplacedBySave_data()
    {
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("word");
        // Names the control that shows the stored sum. Bio impedance has none, and the sum check
        // is skipped when this is empty.
        QTest::addColumn<QString>("sumBox"); // empty for bio impedance
        QTest::addColumn<QString>("ageBox");
        QTest::addColumn<QString>("result");
        QTest::newRow("women, 3 Point B") << "F"
                                          << "WmEdit3PointB" << box(true, 4) << box(true, 6) << result(true, 1);
        QTest::newRow("men, 7 Point C") << "M"
                                        << "MnEdit7PointC" << box(false, 8) << box(false, 10) << result(false, 2);
        // For bio impedance the percentage sits in an editable box rather than in a result label,
        // which is why the result column names txtBioTest.
        QTest::newRow("women, bio impedance") << "F"
                                              << "WmEditBioTest"
                                              << ""
                                              << "txtBioAge"
                                              << "txtBioTest";
    }

    void editedTestIsReplacedBySave()
    {
        QFETCH(QString, sex);
        QFETCH(QString, word);
        QFETCH(QString, sumBox);
        QFETCH(QString, ageBox);
        // Inside this method the name hides the helper result(). It holds the name of the control
        // that shows the stored percentage.
        QFETCH(QString, result);
        const bool women = sex == QLatin1String("F");
        const QString table = women ? QStringLiteral("BodyFat_Women") : QStringLiteral("BodyFat_Men");
        const QString p = women ? QStringLiteral("BodyFatW_") : QStringLiteral("BodyFatM_");
        // The ChkTest value to store: 4 for bio impedance, 2 for 3 Point B and otherwise 3. A row
        // for 3 Point A would need a case of its own here, as it is stored as 1.
        const int test = word.endsWith(QLatin1String("BioTest")) ? 4 : word.endsWith(QLatin1String("PointB")) ? 2 : 3;
        // The sums of every test are stored; only the test's own is shown.
        Sql::exec(QStringLiteral("INSERT INTO %1 (%2Id, %2TrainerNum, %2TraineeId, %2Date, %2Time, %2X1, %2X2, %2X3, "
                                 "%2X4, %2Percent, %2ChkTest, %2Test, %2Notes) VALUES (70, 5, 5, '2003-12-02', "
                                 "'07:30:00', 11, 28, 44, 88, 19.5, ?, 'x', 'old')")
                      .arg(table, p),
                  {test});
        const QByteArray before = Testing::databaseDigest();
        open(sex);
        // The id is that of the row inserted above, and its date, time and percentage agree with
        // that row too. The word tells the window which kind of test to load.
        const TestRecordHandOver record{70, QStringLiteral("12/2/03"), QStringLiteral("07:30 AM"), word,
                                        QStringLiteral("19.5")};
        m_window->EditValues(record);
        // The percentage may be in a label or in a line edit, depending on the test. The label is
        // looked for first, and the line edit is used when there is none by that name.
        const auto shown = [&](const QString& name) {
            auto* label = m_window->findChild<QLabel*>(name);
            return label != nullptr ? label->text() : edit(name)->text();
        };
        // Each X column was given a different number, so the value shown proves the column it came
        // from: 44 is X3, the sum of 3 Point B, and 88 is X4, the sum of 7 Point C.
        if (!sumBox.isEmpty()) {
            QCOMPARE(edit(sumBox)->text(),
                     word.endsWith(QLatin1String("PointB")) ? QStringLiteral("44") : QStringLiteral("88"));
        }
        // The age at the test, not today's.
        QCOMPARE(edit(ageBox)->text(), QStringLiteral("28"));
        QCOMPARE(shown(result), QStringLiteral("19.5"));
        QCOMPARE(child<QDateEdit>(QStringLiteral("dtmBodyFatDate"))->date(), QDate(2003, 12, 2));
        QCOMPARE(child<QTimeEdit>(QStringLiteral("dtTime"))->time(), QTime(7, 30));
        QCOMPARE(child<QPlainTextEdit>(QStringLiteral("txtNotes"))->toPlainText(), QStringLiteral("old"));
        QCOMPARE(m_window->statusText(), QStringLiteral("Please edit your record and re-save"));
        // Closing unsaved keeps the row.
        m_window->close();
        // Deletions that the close has posted would otherwise wait for the event loop. Delivering
        // them now means the digest is compared after the window's destruction too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Testing::databaseDigest(), before);

        // Saved, one row is left: the edited one.
        open(sex);
        // The record must be handed over again, since the first window was closed and the new one
        // knows nothing of the row being edited.
        m_window->EditValues(record);
        child<QPlainTextEdit>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("edited"));
        menu(QStringLiteral("mnuSave"))->trigger();
        // The count comes first because an edit stored as an additional row would give 2. With one
        // row left, the other columns are that row's: new notes, but the old percentage and the
        // age of 28.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT count(*), %1Notes, %1Percent, %1X2 FROM %2").arg(p, table)),
                 (QStringList{"1", "edited", "19.5", "28"}));
    }

    // A stored test picked from the lookup under a locale of digits of its own, and saved again
    // unchanged, stores the numbers it was stored with: the sum, age and percentage the boxes show in
    // the locale's digits read back as those numbers.
    void loadedTestSavedAgainStoresItsNumbers_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("test");     // the stored ChkTest
        QTest::addColumn<QString>("name"); // the stored test name
        QTest::addColumn<QString>("sum");  // the column of the test's sum; empty for bio impedance
        // The two locales write different sets of digits, Persian and Arabic-Indic, so reading
        // back must cope with both. The locale is part of the row name to keep the six names
        // distinct.
        for (const char* locale : {"fa_IR", "ar_EG"}) {
            QTest::addRow("%s, women, 3 Point B", locale) << locale << "F"
                                                          << "WmEdit3PointB" << 2 << "3 Point B"
                                                          << "X3";
            QTest::addRow("%s, men, 7 Point C", locale) << locale << "M"
                                                        << "MnEdit7PointC" << 3 << "7 Point C"
                                                        << "X4";
            QTest::addRow("%s, women, bio impedance", locale) << locale << "F"
                                                              << "WmEditBioTest" << 4 << "Bio Impedance"
                                                              << "";
        }
    }

    void loadedTestSavedAgainStoresItsNumbers()
    {
        QFETCH(QString, locale);
        QFETCH(QString, sex);
        QFETCH(QString, word);
        QFETCH(int, test);
        QFETCH(QString, name);
        QFETCH(QString, sum);
        // Set before the window is opened, so that the window is built and filled under the locale
        // being tested.
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
        const bool women = sex == QLatin1String("F");
        const QString table = women ? QStringLiteral("BodyFat_Women") : QStringLiteral("BodyFat_Men");
        const QString p = women ? QStringLiteral("BodyFatW_") : QStringLiteral("BodyFatM_");
        // The Id column is not in the list, so the comparison covers what was stored and not the
        // key it was stored under.
        const QStringList columns{"TrainerNum", "TraineeId", "Date",    "Time",    "X1",    "X2",
                                  "X3",         "X4",        "Percent", "ChkTest", "Notes", "Test"};
        // Joining with the prefix in the separator gives every column its prefix except the first,
        // which gets it from %1: "BodyFatW_TrainerNum, BodyFatW_TraineeId" and so on. The leading
        // count would reveal a second row.
        const QString stored =
            QStringLiteral("SELECT count(*), %1%2 FROM %3").arg(p, columns.join(QStringLiteral(", ") + p), table);
        // The percentage has two decimals, more than a calculated result shows, so rounding on the
        // way through the window would be noticed.
        Sql::exec(QStringLiteral("INSERT INTO %1 (%2TrainerNum, %2TraineeId, %2LastName, %2FirstName, %2Date, %2Time, "
                                 "%2X2, %2Percent, %2ChkTest, %2Notes, %2Test) VALUES (5, 5, 'Lee', 'Dana', "
                                 "'2003-12-02', '07:30:00', 28, 19.25, ?, 'Calipers 2', ?)")
                      .arg(table, p),
                  {test, name});
        // Bio impedance has no sum column, and its X1, X3 and X4 stay NULL. They must still be
        // NULL after the second save.
        if (!sum.isEmpty()) {
            Sql::exec(QStringLiteral("UPDATE %1 SET %2%3 = 104").arg(table, p, sum));
        }
        const QStringList before = Testing::firstRow(stored);

        open(sex);
        // The window is opened first because the lookup passes the picked test on to it.
        QPointer<frmFindTestsEntered> lookup = frmFindTestsEntered::LoadRecords(word);
        auto* lines = lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"));
        QCOMPARE(lines->count(), 1);
        // The double-click handler takes no argument, so the line has to be made current before it
        // is called.
        lines->setCurrentRow(0);
        lookup->lstWorkouts_DblClick();
        menu(QStringLiteral("mnuSave"))->trigger();

        QCOMPARE(Testing::firstRow(stored), before);
    }

    void editWordsOfNoKindChangeNothing()
    {
        open(QStringLiteral("F"));
        const QStringList before = entries();
        const QString status = m_window->statusText();
        // The word names a delete, which is not a kind EditValues loads, so entries and status
        // must stay as they were and no prompt answer is queued.
        m_window->EditValues({70, {}, {}, QStringLiteral("WmDelete3PointA"), {}});
        QCOMPARE(entries(), before);
        QCOMPARE(m_window->statusText(), status);
        // A listed test that has gone loads nothing and asks for no save.
        Prompts::queueAnswers({PromptAnswer::Ok});
        // This word is a proper edit word, but the fresh database has no row 70, so the load must
        // end with the prompt.
        m_window->EditValues({70, {}, {}, QStringLiteral("WmEdit3PointA"), {}});
        QCOMPARE(Prompts::log().constLast().text, kNoRecords);
        // The window must not regard row 70 as being edited, or a later save would be taken for a
        // change to a row that was never loaded.
        QVERIFY(!m_window->rowUnderEdit());
        QVERIFY(m_window->statusText() != QStringLiteral("Please edit your record and re-save"));
    }

    void leavingASkinfoldBoxEmptiesWhatIsNoNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("12") << "12"
                            << "12";
        QTest::newRow("nothing") << ""
                                 << "";
        // Typing 1, stepping over a place and typing 2 leaves a gap between the digits. That is no
        // number, so the whole box is expected to be emptied instead of being read as 12.
        QTest::newRow("1, a place passed over, 2") << "1>2"
                                                   << "";
    }

    void leavingASkinfoldBoxEmptiesWhatIsNoNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        open(QStringLiteral("M"));
        child<QRadioButton>(option(false, 0))->click();
        QLineEdit* sum = edit(box(false, 0));
        sum->setFocus();
        // The cursor goes to the first place without selecting anything, so that the digits fill
        // the mask from its start.
        sum->home(false);
        // ">" steps over a place of the mask, leaving it blank.
        for (const QString& part : typed.split(QLatin1Char('>'))) {
            // The step to the right is made before each part but the first, and the first is
            // recognised by its text. In a new row, the parts after ">" therefore have to differ
            // from the one before it.
            if (part != typed.section(QLatin1Char('>'), 0, 0)) {
                QTest::keyClick(sum, Qt::Key_Right);
            }
            QTest::keyClicks(sum, part);
        }
        // The hint to calculate is expected only after typing; the row that types nothing gives
        // the window no reason to show it.
        if (!typed.isEmpty()) {
            QCOMPARE(m_window->statusText(), QStringLiteral("Click calculate when finished entering values"));
        }
        // The save parks the focus, which runs the check of the box it leaves.
        menu(QStringLiteral("mnuSave"))->trigger();
        // Trimming removes the blanks that unfilled places of the mask may leave around the
        // digits, so "12" can be compared as it was typed.
        QCOMPARE(sum->text().trimmed(), kept);
    }

    void rightButtonOffersHelp_data()
    {
        Testing::helpPressColumns();
        // The test opens the window for a man, so this row also covers help on the frame of the
        // sex that is not the user's.
        QTest::newRow("the women's frame") << "Frame2" << Qt::RightButton << true;
        QTest::newRow("a caption of the header") << "Label1" << Qt::RightButton << true;
        QTest::newRow("the bio-impedance frame") << "Frame5" << Qt::RightButton << true;
        QTest::newRow("the save picture") << "imgSaveTest" << Qt::RightButton << true;
        QTest::newRow("the status line") << "pnlStatus" << Qt::RightButton << true;
        QTest::newRow("the left button on a frame") << "Frame3" << Qt::LeftButton << false;
    }

    void rightButtonOffersHelp()
    {
        open(QStringLiteral("M"));
        // The name, button and expectation are not fetched here: the helper shares its columns
        // with helpPressColumns and returns what happened next to what was expected.
        const auto [popped, expected] = Testing::pressForHelp(m_window);
        QCOMPARE(popped, expected);
        // No test has been chosen, so a save would have changed the status to the "Fill in
        // required fields" text.
        QCOMPARE(m_window->statusText(), kSelectTest); // the save picture did not save
    }
};

// Supplies main() with the application object that widgets need. Since the class with Q_OBJECT is
// defined in a source file, its generated moc code has to be included below it.
QTEST_MAIN(TestBodyFat)

#include "tst_bodyfat.moc"
