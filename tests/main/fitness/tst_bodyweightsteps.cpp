// The body-weight window's steps without the window: what each set-up opens and closes, what
// Calculate shows or says, why a save refuses, which words open which mode or edit, what the Tests
// menu opens, and which frame item shows a stored frame size.
#include "fitness/logic/BodyWeightSteps.h"
#include "fitness/logic/TestLookup.h"

#include <QMap>
#include <QSet>
#include <QTest>

using namespace Korvane;
using namespace Korvane::BodyWeight;

// Both enums must be known to the meta-type system because the data tables below store them in
// typed columns. With Control declared, QList of Control can serve as a column type too. The macro
// stands at global scope, hence the fully qualified names.
Q_DECLARE_METATYPE(Korvane::BodyWeight::SetUp)
Q_DECLARE_METATYPE(Korvane::BodyWeight::Control)

namespace {

using Controls = QList<Control>;

// These texts are compared exactly, so the space that ends the notes text counts.
const QString kCalculating = QStringLiteral("Calculating values");
const QString kAddNotes = QStringLiteral("Add notes and press the save button to save this record. ");
const QString kFillIn = QStringLiteral("Please be sure that % BF, % Desired and Weight are filled out.");

// The entry boxes a set-up may open or close.
const Controls kEntryBoxes{Control::LogWeight,     Control::LogTarget, Control::Percent,     Control::Desired,
                           Control::PresentWeight, Control::Height,    Control::IdealWeight, Control::Frame};

// What the steps leave enabled or disabled, of the controls they toggle.
QMap<Control, bool> enabledAfter(const Steps& steps)
{
    // A later step for the same control overwrites an earlier one, so the map holds the final
    // state. A control that is only ever kept has no entry, and each caller picks through the
    // default of value() whether that counts as open or closed.
    QMap<Control, bool> enabled;
    for (const Step& step : steps) {
        if (step.enabled != Toggle::Keep) {
            enabled.insert(step.control, step.enabled == Toggle::On);
        }
    }
    return enabled;
}

// The last text the steps give the control; null when they give none.
QString lastText(const Steps& steps, Control control)
{
    // Stays null unless a step carries a text. QCOMPARE treats a null and an empty QString as
    // equal, so only a check with isNull() tells "no text given" from "set to empty".
    QString text;
    for (const Step& step : steps) {
        if (step.control == control && step.text) {
            text = *step.text;
        }
    }
    return text;
}

// The last option of the group the steps select; -1 when none.
int lastSelected(const Steps& steps, Control group)
{
    // A negative select means that the step leaves the selection alone, so only zero and above
    // count, and the last such step wins.
    int selected = -1;
    for (const Step& step : steps) {
        if (step.control == group && step.select >= 0) {
            selected = step.select;
        }
    }
    return selected;
}

// True as soon as one step empties the control, wherever it stands in the list; a text given by a
// later step would not change the answer.
bool emptied(const Steps& steps, Control control)
{
    return std::any_of(steps.cbegin(), steps.cend(),
                       [control](const Step& step) { return step.control == control && step.empty; });
}

// Builds a subject in which only sex and height vary, the two values that the ideal set-ups are
// tested against.
TestSubject subject(const QString& sex, qint32 height)
{
    return {{5, QStringLiteral("Dana"), QStringLiteral("Lee")}, sex, height, 34};
}

} // namespace

// Qt Test runs each private slot as a test and takes a slot ending in _data as the table for the
// slot of the same name, calling that slot once per row. As Q_OBJECT stands in a .cpp file, the
// generated .moc file has to be included at the end.
class TestBodyWeightSteps : public QObject
{
    Q_OBJECT

private slots:
    void setUpsOpenOnlyTheirBoxes_data()
    {
        // Column names and types must match the QFETCH lines of the test exactly, or the fetch
        // fails at run time. That is why the panel constants are cast to int in the rows.
        QTest::addColumn<SetUp>("setUp");
        QTest::addColumn<Controls>("open");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("status");
        const Controls ideal{Control::Height, Control::IdealWeight, Control::Frame};
        const Controls target{Control::Percent, Control::Desired, Control::PresentWeight};
        // A panel of -1 expects that no step selects a panel. The rows called "opened for" expect
        // the set-up to select its panel as well.
        QTest::newRow("ideal panel") << SetUp::IdealPanel << ideal << -1 << QString::fromLatin1(IdealHint);
        QTest::newRow("target panel") << SetUp::TargetPanel << target << -1 << QString::fromLatin1(TargetHint);
        QTest::newRow("log with a target") << SetUp::LogWithTarget << Controls{Control::LogWeight} << -1
                                           << QStringLiteral("Fill in a bodyweight value and press save. ");
        QTest::newRow("log without a target")
            << SetUp::LogWithoutTarget << Controls{Control::LogTarget} << -1
            << QStringLiteral("Enter a value for your target weight and press save. ");
        QTest::newRow("opened for an entry without a target")
            << SetUp::EntryWithoutTarget << Controls{Control::LogTarget} << int(LogPanel)
            << QStringLiteral("Enter a value for your target body weight and press save. ");
        QTest::newRow("opened for an ideal weight") << SetUp::Ideal << Controls{Control::Height, Control::IdealWeight}
                                                    << int(IdealPanel) << QString::fromLatin1(IdealHint);
        QTest::newRow("opened for a target calculation")
            << SetUp::TargetCalculation << target << int(TargetPanel) << QString::fromLatin1(TargetHint);
        QTest::newRow("opened for a new target") << SetUp::NewTarget << Controls{Control::LogWeight} << int(LogPanel)
                                                 << QStringLiteral("Fill in a Target Weight value and press save. ");
    }

    void setUpsOpenOnlyTheirBoxes()
    {
        QFETCH(SetUp, setUp);
        QFETCH(Controls, open);
        QFETCH(int, panel);
        QFETCH(QString, status);
        // The subject's values play no part in these checks; the height and sex a set-up takes
        // over are tested separately below.
        const Steps steps = BodyWeight::setUp(setUp, subject(QStringLiteral("F"), 66));
        const QMap<Control, bool> enabled = enabledAfter(steps);
        // All eight boxes are compared, not just the expected ones, so a set-up that opens one box
        // too many fails. For "log with a target", LogWeight must come out true and the other
        // seven false.
        for (Control box : kEntryBoxes) {
            // A box of the set-up's own is open; one of another panel is left closed or as it was.
            QCOMPARE(enabled.value(box, false), open.contains(box));
        }
        QCOMPARE(lastSelected(steps, Control::Tests), panel);
        QCOMPARE(lastText(steps, Control::Status), status);
    }

    void idealSetUpsTakeTheSubjectsHeightAndSex_data()
    {
        // Gender is the index of the selected option: 0 for a man, 1 for a woman. A subject whose
        // sex is not given is expected to get 1 as well.
        QTest::addColumn<SetUp>("setUp");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<int>("gender");
        QTest::newRow("panel, woman") << SetUp::IdealPanel << "F" << 1;
        QTest::newRow("panel, man") << SetUp::IdealPanel << "M" << 0;
        QTest::newRow("mode, man") << SetUp::Ideal << "M" << 0;
        QTest::newRow("mode, sex not given") << SetUp::Ideal << "" << 1;
    }

    void idealSetUpsTakeTheSubjectsHeightAndSex()
    {
        QFETCH(SetUp, setUp);
        QFETCH(QString, sex);
        QFETCH(int, gender);
        // The height goes in as the number 71 and must come out as the text "71" in the Height
        // box.
        const Steps steps = BodyWeight::setUp(setUp, subject(sex, 71));
        QCOMPARE(lastText(steps, Control::Height), QStringLiteral("71"));
        QCOMPARE(lastSelected(steps, Control::Gender), gender);
    }

    void entryWithoutTargetAsksForOneAndClosesTheWeight()
    {
        // No subject is passed here, since nothing in this set-up's checks depends on one.
        const Steps steps = BodyWeight::setUp(SetUp::EntryWithoutTarget);
        QVERIFY(lastText(steps, Control::Dialogue).startsWith(QLatin1String("There is no target bodyweight set. ")));
        QCOMPARE(lastSelected(steps, Control::Weight), int(TargetOption));
        // The helpers above don't look at closedOption, so the steps are searched directly.
        // Selecting the target option is not enough: the weight option of the same group must be
        // closed too, so that no weight can be chosen before a target exists.
        const bool weightClosed = std::any_of(steps.cbegin(), steps.cend(), [](const Step& step) {
            return step.control == Control::Weight && step.closedOption == WeightOption;
        });
        QVERIFY(weightClosed);
        // The counterpart: with a target already set, the dialogue must get no text at all, which
        // is why this tests for null and not for empty.
        QVERIFY(lastText(BodyWeight::setUp(SetUp::EntryWithTarget), Control::Dialogue).isNull());
    }

    void targetSavesSayWhatChanged_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<int>("rows");
        QTest::addColumn<SetUp>("after");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("notesEmptied");
        // The flag for a first target and the number of rows changed decide the set-up. False with
        // 3 rows means changed, while false with 0 rows means unchanged, and then the notes must
        // not be emptied.
        QTest::newRow("first target") << true << 1 << SetUp::FirstTargetSaved << QString() << true;
        QTest::newRow("target changed") << false << 3 << SetUp::TargetChanged
                                        << QStringLiteral("Record saved successfully. ") << true;
        QTest::newRow("no row took it") << false << 0 << SetUp::TargetUnchanged << QString() << false;
    }

    void targetSavesSayWhatChanged()
    {
        QFETCH(bool, first);
        QFETCH(int, rows);
        QFETCH(SetUp, after);
        QFETCH(QString, status);
        QFETCH(bool, notesEmptied);
        // Checks the choice of set-up first, then runs that same set-up, so each row covers the
        // path from the save result to the steps shown.
        QCOMPARE(afterTarget({first, rows}), after);
        const Steps steps = BodyWeight::setUp(after);
        QCOMPARE(lastText(steps, Control::Status), status);
        QCOMPARE(emptied(steps, Control::Notes), notesEmptied);
        // Each of the three outcomes has to tell the user something; the wording itself is left
        // open here.
        QVERIFY(!lastText(steps, Control::Information).isEmpty());
        // The default of true makes this strict: if no step touches the target box, the lookup
        // gives true and the test fails. The box must be closed explicitly.
        QCOMPARE(enabledAfter(steps).value(Control::LogTarget, true), false);
        // Only a first target opens the weight entry.
        QCOMPARE(enabledAfter(steps).value(Control::Weight, false), first);
    }

    void targetCalculation_data()
    {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("desired");
        QTest::addColumn<QString>("pounds");
        QTest::addColumn<QString>("target"); // null: refused
        // The lean share stays the same while the fat share changes: 200 at 25 % fat leaves 150
        // lean, and 150 / 0.8 gives 187.5.
        QTest::newRow("worked out") << "25"
                                    << "20"
                                    << "200"
                                    << "187.5";
        // With equal percentages the weight comes back unchanged: 180 * 0.8 / 0.8. A whole result
        // is written without a decimal point.
        QTest::newRow("whole number") << "20"
                                      << "20"
                                      << "180"
                                      << "180";
        // A box holding just a space counts as not filled in.
        QTest::newRow("blank box") << "25"
                                   << " "
                                   << "200" << QString();
        QTest::newRow("no number") << "25"
                                   << "20"
                                   << "2x0" << QString();
        // At 100 % desired fat the divisor, 100 minus desired, would be zero, so the entry has to
        // be refused although all three boxes hold numbers.
        QTest::newRow("no lean share left") << "25"
                                            << "100"
                                            << "200" << QString();
    }

    void targetCalculation()
    {
        QFETCH(QString, percent);
        QFETCH(QString, desired);
        QFETCH(QString, pounds);
        QFETCH(QString, target);
        const Steps steps = calculateTarget(percent, desired, pounds);
        // The progress text comes first even when the entry is then refused. constFirst() needs a
        // non-empty list, so a calculation must return at least this step.
        QCOMPARE(steps.constFirst().text, std::optional<QString>(kCalculating));
        QCOMPARE(lastText(steps, Control::Target), target);
        // A refusal puts the same sentence in the dialogue and the status line. A success shows no
        // dialogue, and its final status replaces the progress text.
        QCOMPARE(lastText(steps, Control::Dialogue), target.isNull() ? kFillIn : QString());
        QCOMPARE(lastText(steps, Control::Status), target.isNull() ? kFillIn : kAddNotes);
    }

    void idealCalculation_data()
    {
        QTest::addColumn<int>("gender"); // -1: none selected
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("dialogue");
        QTest::addColumn<QString>("status");
        // The dialogue for an incomplete entry extends this sentence, while the status line shows
        // it as it is, so both expectations are built from one string.
        const QString filledOut = QStringLiteral("Please be sure that height, weight, and frame size are filled out");
        QTest::newRow("found") << 1 << "69"
                               << "Small"
                               << "126" << QString() << kAddNotes;
        QTest::newRow("a height between the ends") << 1 << "60"
                                                   << "Small"
                                                   << "96" << QString() << kAddNotes;
        QTest::newRow("man found") << 0 << "62"
                                   << "Large"
                                   << "126" << QString() << kAddNotes;
        // Here the status is expected to stay at the progress text: the missing choice is reported
        // through the dialogue alone.
        QTest::newRow("no sex chosen") << -1 << "69"
                                       << "Small" << QString() << "Please select the male or female option button."
                                       << kCalculating;
        // Three spaces are also what the blank item of the frame list holds, so this is the case
        // of a user leaving that item selected.
        QTest::newRow("blank frame") << 1 << "69"
                                     << "   " << QString() << filledOut + " and that they are numeric. " << filledOut;
        QTest::newRow("height no number")
            << 1 << "6x"
            << "Small" << QString() << filledOut + " and that they are numeric. " << filledOut;
        // 80 is a valid number but lies above the 72 inches that the message gives as the upper
        // end, so no lower weight may be shown.
        QTest::newRow("outside the sex's heights")
            << 1 << "80"
            << "Small" << QString()
            << "The range for this test is 58 inches to 72 inches in height only. Please re-enter your height values "
               "and re-save.  If you are outside this range, you cannot use this test."
            << kAddNotes;
    }

    void idealCalculation()
    {
        QFETCH(int, gender);
        QFETCH(QString, height);
        QFETCH(QString, frame);
        QFETCH(QString, lower);
        QFETCH(QString, dialogue);
        QFETCH(QString, status);
        // A gender of -1 in the table becomes nullopt, meaning no option is selected. The weight
        // is fixed at 140, so the rows vary only sex, height and frame.
        const Steps steps = calculateIdeal(gender >= 0 ? std::optional<int>(gender) : std::nullopt, height,
                                           QStringLiteral("140"), frame);
        QCOMPARE(lastText(steps, Control::Lower), lower);
        QCOMPARE(lastText(steps, Control::Dialogue), dialogue);
        QCOMPARE(lastText(steps, Control::Status), status);
    }

    void savesRefuseIncompleteEntries_data()
    {
        QTest::addColumn<int>("save"); // 0 weight, 1 target, 2 calculation, 3 ideal
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("weight") << 0 << "150" << false;
        QTest::newRow("weight blank") << 0 << "  " << true;
        // The last character is the letter o, not a zero, so the text looks like a weight but
        // doesn't parse as one.
        QTest::newRow("weight no number") << 0 << "15o" << true;
        QTest::newRow("target") << 1 << "140.5" << false;
        QTest::newRow("target blank") << 1 << "" << true;
        QTest::newRow("calculation") << 2 << "187.5" << false;
        // An empty text stands for a save pressed before Calculate has produced a target.
        QTest::newRow("calculation not worked out") << 2 << "" << true;
        QTest::newRow("ideal") << 3 << "Small" << false;
        QTest::newRow("ideal blank frame") << 3 << "   " << true;
    }

    void savesRefuseIncompleteEntries()
    {
        QFETCH(int, save);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        const QString some = QStringLiteral("25");
        // An empty list of steps means that the save may go ahead; any step at all counts as a
        // refusal.
        Steps refusal;
        switch (save) {
        case 0:
            refusal = weightRefusal(text);
            break;
        case 1:
            refusal = targetRefusal(text);
            break;
        case 2:
            // The other boxes get a valid "25", so a refusal can only come from the text under
            // test.
            refusal = calculationRefusal({{}, {}, some, some, some, text, {}});
            break;
        default:
            // Here the text under test sits in the frame's place, and the fields around it are
            // filled so that they give no reason to refuse.
            refusal = idealRefusal({{}, {}, some, some, some, some, text, 1, {}});
            break;
        }
        QCOMPARE(!refusal.isEmpty(), refused);
    }

    void lookupsAndPicksByIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("targetKind"); // -1: no such button
        QTest::addColumn<int>("idealKind");
        QTest::addColumn<int>("picked"); // the box of pick kind index + 3; -1: none
        // Each row tries one index on three separate functions. The look-ups take the index
        // itself, while the pick takes index + 3: index 0 gives target kind 2, ideal kind 5, and
        // pick kind 3, which fills Percent. The rows at -1 and 5 check just outside the picks, at
        // kinds 2 and 8.
        QTest::newRow("before the first") << -1 << -1 << -1 << -1;
        QTest::newRow("first") << 0 << 2 << 5 << int(Control::Percent);
        QTest::newRow("second") << 1 << 3 << 6 << int(Control::Desired);
        QTest::newRow("third") << 2 << 4 << -1 << int(Control::PresentWeight);
        QTest::newRow("last pick") << 4 << -1 << -1 << int(Control::IdealWeight);
        QTest::newRow("after the last") << 5 << -1 << -1 << -1;
    }

    void lookupsAndPicksByIndex()
    {
        QFETCH(int, index);
        QFETCH(int, targetKind);
        QFETCH(int, idealKind);
        QFETCH(int, picked);
        const std::optional<Lookup> target = targetLookup(index);
        const std::optional<Lookup> ideal = idealLookup(index);
        // A missing result is turned into -1 so that it can be compared with the plain int column.
        QCOMPARE(target ? target->kind : -1, targetKind);
        QCOMPARE(ideal ? ideal->kind : -1, idealKind);
        // A look-up acts only in its own panel.
        QVERIFY(!target || target->panel == TargetPanel);
        // Both panel checks let an absent look-up pass, since the kind comparison above has
        // already settled whether one should exist.
        QVERIFY(!ideal || ideal->panel == IdealPanel);
        const std::optional<Control> box = pickedBox(index + 3);
        QCOMPARE(box ? int(*box) : -1, picked);
    }

    void wordsNameModesAndEdits()
    {
        // A round trip: the word written for a mode must be read back as that mode, so the two
        // functions can't drift apart.
        for (Mode mode : {Mode::WeightEntry, Mode::TargetCalculation, Mode::Ideal, Mode::NewTarget}) {
            QCOMPARE(modeOf(modeWord(mode)), std::optional<Mode>(mode));
        }
        // Mode words are matched with their case, so a lower-case spelling names no mode.
        QCOMPARE(modeOf(QStringLiteral("body weight entry")), std::nullopt);
        QCOMPARE(setUpOf(Mode::WeightEntry, true), SetUp::EntryWithTarget);
        QCOMPARE(setUpOf(Mode::WeightEntry, false), SetUp::EntryWithoutTarget);
        QCOMPARE(editedPanel(QStringLiteral("BodyWeight")), std::optional<Panel>(LogPanel));
        QCOMPARE(editedPanel(QStringLiteral("EditTarget")), std::optional<Panel>(TargetPanel));
        QCOMPARE(editedPanel(QStringLiteral("EditRelative")), std::optional<Panel>(IdealPanel));
        // Only edit words lead to a panel; a delete word gives none.
        QCOMPARE(editedPanel(QStringLiteral("DeleteTarget")), std::nullopt);
    }

    // Each submenu's New opens the panel whose records its Edit hands back, and its Delete lists the
    // same table's rows.
    void testsMenuKeepsEachSubmenuToOnePanel()
    {
        // The defaults mean "not seen yet" and let the final checks catch a missing item: without
        // New, newPanel stays -1; without Edit, the two panels differ; without Delete, the edited
        // source has no equal.
        struct Submenu
        {
            int newPanel = -1;
            int editPanel = -1;
            const TestLookup::Source* edited = nullptr;
            const TestLookup::Source* deleted = nullptr;
        };
        QMap<QString, Submenu> submenus;
        for (const TestsItem& item : testsMenu()) {
            // The first item of a submenu creates its entry and later ones add to it, so the order
            // of the items within the menu doesn't matter.
            Submenu& submenu = submenus[QLatin1String(item.submenuControl)];
            const QString mode = QLatin1String(item.mode);
            if (item.command == TestsItem::New) {
                const std::optional<Mode> opened = modeOf(mode);
                // QVERIFY2 leaves the test when it fails, so the dereference in the next line is
                // reached only with a value.
                QVERIFY2(opened, item.control);
                // Passing false makes a weight entry open as EntryWithoutTarget, the set-up that
                // the first table expects to select the log panel.
                const Steps steps = setUp(setUpOf(*opened, false));
                for (const Step& step : steps) {
                    if (step.control == Control::Tests && step.select >= 0) {
                        submenu.newPanel = step.select;
                    }
                }
                // A New item names a mode of this window and has no entry to look up, so the
                // checks below apply to Edit and Delete alone.
                continue;
            }
            const TestLookup::Mode* lookup = TestLookup::find(mode);
            QVERIFY2(lookup != nullptr, item.control);
            // Ties the menu command to the look-up: it must be an editing one exactly when the
            // item is an Edit. Whatever is neither New nor Edit is treated as a Delete from here
            // on.
            QCOMPARE(lookup->edits(), item.command == TestsItem::Edit);
            if (item.command == TestsItem::Edit) {
                QCOMPARE(QLatin1String(lookup->editWindow), QLatin1String("frmRurBodyWeight"));
                // The records are edited in the same window for all three submenus, so the test
                // word is what tells which panel they go back to.
                const std::optional<Panel> panel = editedPanel(QLatin1String(lookup->testWord));
                QVERIFY2(panel, item.control);
                submenu.editPanel = *panel;
                submenu.edited = lookup->source;
            } else {
                submenu.deleted = lookup->source;
            }
        }
        QCOMPARE(submenus.size(), 3);
        QSet<int> panels;
        for (auto each = submenus.cbegin(); each != submenus.cend(); ++each) {
            QVERIFY2(each->newPanel >= 0, qPrintable(each.key()));
            QCOMPARE(each->newPanel, each->editPanel);
            // Sources are compared by address: Edit and Delete must point to the very same Source
            // object, not to two with equal contents.
            QVERIFY2(each->edited != nullptr && each->edited == each->deleted, qPrintable(each.key()));
            panels.insert(each->newPanel);
        }
        // The set drops duplicates, so three entries for three submenus prove that no two of them
        // share a panel.
        QCOMPARE(panels.size(), 3);
    }

    void storedFrameSizesShowTheirItem_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("item");
        // The blank item is the last in the list, and its index is worked out from the list's
        // size. Small and Large are pinned to 0 and 2, so reordering the sizes breaks those rows.
        const int blank = int(frameSizes().size()) - 1;
        QTest::newRow("small") << "Small" << 0;
        QTest::newRow("large") << "Large" << 2;
        QTest::newRow("none stored") << QString() << blank;
        // The match is case-sensitive: "medium" is not taken for a listed size and falls back to
        // the blank item, as an unknown or missing size does.
        QTest::newRow("another case") << "medium" << blank;
        QTest::newRow("not listed") << "Huge" << blank;
        QTest::newRow("the blank one") << "   " << blank;
    }

    void storedFrameSizesShowTheirItem()
    {
        QFETCH(QString, frame);
        QFETCH(int, item);
        QCOMPARE(frameItem(frame), item);
    }
};

// Runs the tests with a core application and no GUI, which is enough because the steps are plain
// data and no widget is created.
QTEST_GUILESS_MAIN(TestBodyWeightSteps)

#include "tst_bodyweightsteps.moc"
