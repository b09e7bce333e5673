// The body-fat window's choices without the window: the test an edit word names, the menu's
// lookups and where each item stands, the sums' captions, and which selected tests a save stores.
#include "fitness/logic/BodyFatChoices.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Korvane;
using namespace Korvane::BodyFat;

// Checks the choices behind the body-fat window as plain function calls, without creating a
// widget. Each slot ending in _data fills a table, and the slot of the same name without that
// ending runs once per row. Small builders make entries that differ only in what a row is about,
// and described() turns results back into text, so a failure reads as words. The menu tests have
// no table: they walk the menu lists and compare them with each other and with the edit-word
// parser. The list type is registered here because a table column keeps its values as metatypes.
Q_DECLARE_METATYPE(QList<Korvane::BodyFat::Entry>)

namespace {

// The status when the save has nothing it may store: no sex, no test, or a last skinfold test
// without a usable result.
const QString kFillIn = QStringLiteral("Fill in required fields. Then press calc");
// The status when the bio impedance test is ticked but its percent is empty.
const QString kNoPercent = QStringLiteral("The ( % ) field cannot be blank.");

// The sum defaults to a non-zero 60, so a row that passes no sum depends on its percent alone. The
// age is a constant 34.
Entry skinfold(Sex sex, Test test, const QString& percent, const QString& sum = QStringLiteral("60"))
{
    return {sex, test, sum, QStringLiteral("34"), percent};
}

// The entry is always marked Women. A row that selects men therefore shows that chooseTests puts
// the selected sex on it, since "Men Bio Impedance 19.5" is expected back.
Entry bio(const QString& percent)
{
    return {Sex::Women, Test::BioImpedance, {}, QStringLiteral("34"), percent};
}

// A test as a row's expectation shows it: "Men 3 Point A 20".
QString described(const Entry& entry)
{
    // An empty percent leaves a blank at the end, as in "Men 3 Point B ", and expectations have to
    // include it unless they trim.
    return QStringLiteral("%1 %2 %3")
        .arg(entry.sex == Sex::Women ? QStringLiteral("Women") : QStringLiteral("Men"), testName(entry.test),
             entry.percent);
}

} // namespace

class TestBodyFatChoices : public QObject
{
    Q_OBJECT

private slots:
    void editWordsNameTheirTest_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("test"); // empty: none
        QTest::newRow("women's 3 point A") << "WmEdit3PointA"
                                           << "Women 3 Point A";
        QTest::newRow("men's 7 point C") << "MnEdit7PointC"
                                         << "Men 7 Point C";
        QTest::newRow("men's bio impedance") << "MnEditBioTest"
                                             << "Men Bio Impedance";
        // A delete word has the same shape as an edit word, so the parser has to check the command
        // as well as the sex and the test.
        QTest::newRow("a delete word") << "WmDelete3PointA" << QString();
        QTest::newRow("sex only") << "WmEdit" << QString();
        // A known word with one more letter names nothing: the whole word has to match, not just
        // its beginning.
        QTest::newRow("more after the test") << "WmEdit3PointAB" << QString();
        QTest::newRow("lower case") << "wmedit3pointa" << QString();
    }

    void editWordsNameTheirTest()
    {
        QFETCH(QString, word);
        QFETCH(QString, test);
        const std::optional<EditedTest> edited = editedTest(word);
        // The edited pair is put through the same builder and text as the saves. With no percent
        // the text ends in a blank, which trimmed() takes off: "Women 3 Point A " becomes "Women 3
        // Point A".
        QCOMPARE(edited ? described(skinfold(edited->sex, edited->test, {})).trimmed() : QString(), test);
    }

    void menuEditsOpenTheirOwnTest()
    {
        int edits = 0;
        for (const MenuItem& item : menuItems()) {
            if (item.command != MenuItem::Edit) {
                continue;
            }
            ++edits;
            // The word stored in the menu item goes through the real parser, so renaming a word on
            // one side alone fails here.
            const std::optional<EditedTest> edited = editedTest(QLatin1String(item.lookupMode));
            QVERIFY2(edited && edited->sex == item.sex && edited->test == item.test, item.control);
        }
        // Two sexes with four tests each. Without this count the loop would also pass if no edit
        // item were found.
        QCOMPARE(edits, 8);
    }

    // New, Edit and Delete each offer every test of each sex once, in the order the window visits
    // them, under submenus of their own.
    void everyItemStandsInItsCommandsSexMenu()
    {
        // Collects the names of the command menus and their sex submenus together, so a name used
        // twice at either level is caught.
        QSet<QString> controls;
        for (const CommandMenu& menu : commandMenus()) {
            QVERIFY(!controls.contains(QLatin1String(menu.control)));
            controls.insert(QLatin1String(menu.control));
            for (Sex sex : {Sex::Women, Sex::Men}) {
                // The sex is the index into the submenu names, so reordering the Sex values would
                // swap the two submenus.
                const QString sexMenu = QLatin1String(menu.sexMenus[int(sex)]);
                QVERIFY2(!controls.contains(sexMenu), qPrintable(sexMenu));
                controls.insert(sexMenu);
                QList<Test> tests;
                for (const MenuItem& item : menuItems()) {
                    if (item.command == menu.command && item.sex == sex) {
                        tests << item.test;
                    }
                }
                // Comparing lists rather than sets makes a wrong order or a repeated test fail as
                // well as a missing one.
                QCOMPARE(tests,
                         (QList<Test>{Test::ThreePointA, Test::ThreePointB, Test::SevenPointC, Test::BioImpedance}));
            }
        }
        QCOMPARE(commandMenus().size(), 3);
        int placed = 0;
        for (const MenuItem& item : menuItems()) {
            // An item adds the number of menus that carry its command. One whose command has no
            // menu adds 0, and the total falls short of the item count.
            placed += int(std::count_if(commandMenus().cbegin(), commandMenus().cend(),
                                        [&](const CommandMenu& menu) { return menu.command == item.command; }));
        }
        QCOMPARE(placed, menuItems().size());
    }

    void sumCaptionsNameTheirSumAndSkinfolds_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("skinfolds");
        // The row is zero-based, so 0, 1 and 2 stand for X1, X2 and X3. The sex travels as an int
        // and is cast back in the test.
        for (Sex sex : {Sex::Women, Sex::Men}) {
            const QString name = sex == Sex::Women ? QStringLiteral("women ") : QStringLiteral("men ");
            QTest::newRow(qPrintable(name + QStringLiteral("3 point A"))) << int(sex) << 0 << 3;
            QTest::newRow(qPrintable(name + QStringLiteral("3 point B"))) << int(sex) << 1 << 3;
            QTest::newRow(qPrintable(name + QStringLiteral("7 point C"))) << int(sex) << 2 << 7;
        }
    }

    void sumCaptionsNameTheirSumAndSkinfolds()
    {
        QFETCH(int, sex);
        QFETCH(int, row);
        QFETCH(int, skinfolds);
        const QString caption = sumCaption(static_cast<Sex>(sex), row);
        // The short name has no blank, "X1", while the caption writes "X 1".
        QCOMPARE(sumName(row), QStringLiteral("X%1").arg(row + 1));
        // "X 1 = Sum of triceps, suprailiac and thigh skinfolds"
        const QString prefix = QStringLiteral("X %1 = Sum of ").arg(row + 1);
        QVERIFY2(caption.startsWith(prefix), qPrintable(caption));
        QString listed = caption.mid(prefix.size());
        // Turns the last joint into a comma so that one split counts the names: "triceps,
        // suprailiac and thigh skinfolds" gives three parts. Should a caption have a comma before
        // "and", the empty part that results is skipped.
        listed.replace(QStringLiteral(" and "), QStringLiteral(","));
        QCOMPARE(listed.split(QLatin1Char(','), Qt::SkipEmptyParts).size(), skinfolds);
    }

    void saveChoosesTheSelectedSexsTests_data()
    {
        QTest::addColumn<QList<Entry>>("skinfolds");
        QTest::addColumn<QString>("bioPercent"); // null: not ticked
        QTest::addColumn<int>("sex");            // -1: none selected
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("status");
        const Entry womenA = skinfold(Sex::Women, Test::ThreePointA, QStringLiteral("22"));
        const Entry womenB = skinfold(Sex::Women, Test::ThreePointB, QStringLiteral("24"));
        const Entry menA = skinfold(Sex::Men, Test::ThreePointA, QStringLiteral("18"));
        const Entry uncalculated = skinfold(Sex::Men, Test::ThreePointB, QString());
        const Entry zeroSum = skinfold(Sex::Women, Test::SevenPointC, QStringLiteral("20"), QStringLiteral("00.0"));
        const int women = int(Sex::Women);
        const int men = int(Sex::Men);
        QTest::newRow("one test") << QList<Entry>{womenA} << QString() << women << QStringList{"Women 3 Point A 22"}
                                  << QString();
        QTest::newRow("only the selected sex's")
            << QList<Entry>{womenA, womenB, menA} << QString() << women
            << QStringList{"Women 3 Point A 22", "Women 3 Point B 24"} << QString();
        // Tests of the other sex alone store nothing, yet the status stays empty, unlike the case
        // where nothing is selected.
        QTest::newRow("the other sex's only") << QList<Entry>{womenA} << QString() << men << QStringList{} << QString();
        // The last skinfold entry decides for the whole save. Here it belongs to the other sex and
        // still holds back the finished women's test.
        QTest::newRow("last one not worked out")
            << QList<Entry>{womenA, uncalculated} << QString() << women << QStringList{} << kFillIn;
        QTest::newRow("last one with a zero sum")
            << QList<Entry>{menA, zeroSum} << QString() << men << QStringList{} << kFillIn;
        QTest::newRow("nothing selected") << QList<Entry>{} << QString() << women << QStringList{} << kFillIn;
        QTest::newRow("no sex") << QList<Entry>{womenA} << QString() << -1 << QStringList{} << kFillIn;
        QTest::newRow("bio last, of the selected sex")
            << QList<Entry>{menA} << "19.5" << men << QStringList{"Men 3 Point A 18", "Men Bio Impedance 19.5"}
            << QString();
        // The unworked test still goes on to the save's own refusal.
        QTest::newRow("bio decides over the skinfolds")
            << QList<Entry>{uncalculated} << "19.5" << men << QStringList{"Men 3 Point B ", "Men Bio Impedance 19.5"}
            << QString();
        // The literal "" arrives as an empty but non-null string, which means ticked without a
        // value. A QString() here would mean not ticked and change the case.
        QTest::newRow("bio without a value") << QList<Entry>{womenA} << "" << women << QStringList{} << kNoPercent;
        QTest::newRow("bio, no sex") << QList<Entry>{} << "19.5" << -1 << QStringList{} << kFillIn;
    }

    void saveChoosesTheSelectedSexsTests()
    {
        QFETCH(QList<Entry>, skinfolds);
        QFETCH(QString, bioPercent);
        QFETCH(int, sex);
        QFETCH(QStringList, stored);
        QFETCH(QString, status);
        // Has to ask isNull() and not isEmpty(), or the ticked box without a value would be passed
        // on as no bio test at all.
        const SaveChoice choice =
            chooseTests(skinfolds, bioPercent.isNull() ? std::nullopt : std::optional<Entry>(bio(bioPercent)),
                        sex >= 0 ? std::optional<Sex>(static_cast<Sex>(sex)) : std::nullopt);
        QStringList chosen;
        for (const Entry& entry : choice.tests) {
            chosen << described(entry);
        }
        QCOMPARE(chosen, stored);
        QCOMPARE(choice.status, status);
    }
};

QTEST_GUILESS_MAIN(TestBodyFatChoices)

#include "tst_bodyfatchoices.moc"
