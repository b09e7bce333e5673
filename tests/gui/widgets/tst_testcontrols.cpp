// The controls every test window is built from: masked entry boxes and when they count as filled,
// option groups that may hold none, and the Yes / No pairs of a questionnaire.
#include "widgets/MaskedBox.h"
#include "widgets/OptionGroup.h"
#include "widgets/YesNoPair.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLocale>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace Korvane;

namespace {

// Each character as a key a keyboard of its script sends.
void typeKeys(QWidget* box, const QString& keys)
{
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &release);
    }
}

} // namespace

// Tests of three controls, each a pair of slots: Qt Test runs the one ending in _data to fill a
// table, then the other once for each row. A test builds its own window and controls for the row,
// drives them as a user or as code would, and compares the end state, so rows share nothing and
// can be added or reordered freely.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void maskedBoxFilled_data();
    void maskedBoxFilled();
    void maskedBoxDigits_data();
    void maskedBoxDigits();
    void optionGroup_data();
    void optionGroup();
    void yesNoPair_data();
    void yesNoPair();
};

void TestControls::maskedBoxFilled_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("keys"); // typed after Home; "" types nothing
    QTest::addColumn<bool>("emptyAfter");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("value");

    QTest::newRow("untouched two-digit box") << "99; "
                                             << "" << false << false << "";
    // Filled means at least one digit, not a complete mask: "9" asks for a digit in each place, so
    // Qt's own acceptance check would refuse this text.
    QTest::newRow("one digit of two") << "99; "
                                      << "7" << false << true << "7";
    QTest::newRow("one digit after a blank") << "999; "
                                             << " 5" << false << true << "5";
    QTest::newRow("leading zero kept") << "99; "
                                       << "07" << false << true << "07";
    QTest::newRow("letters refused") << "99; "
                                     << "ab" << false << false << "";
    QTest::newRow("emptied by code") << "999; "
                                     << "225" << true << false << "";
    // The mask's dot stays in the value although nobody typed it, so a value that is not empty
    // does not prove the box is filled.
    QTest::newRow("fixed characters alone") << "99.9; "
                                            << "" << false << false << ".";
    QTest::newRow("fixed characters and a digit") << "99.9; "
                                                  << "1" << false << true << "1.";
    // Without a mask, blanks alone still read back as an empty value and leave the box unfilled.
    QTest::newRow("no mask, blanks") << ""
                                     << "   " << false << false << "";
}

void TestControls::maskedBoxFilled()
{
    QFETCH(QString, mask);
    QFETCH(QString, keys);
    QFETCH(bool, emptyAfter);
    QFETCH(bool, filled);
    QFETCH(QString, value);

    QWidget window;
    auto* box = new MaskedBox(&window);
    box->setInputMask(mask);
    window.show();
    box->setFocus();
    // Home puts the cursor at the mask's first place, so the keys fill the box from its start.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, keys);
    // Runs after the typing, so the row covers a box that held "225" and must count as unfilled
    // again.
    if (emptyAfter) {
        box->setText(QString());
    }
    QCOMPARE(box->isFilled(), filled);
    // The static form, given the box as a pointer, must agree with the member.
    QCOMPARE(MaskedBox::isFilled(box), filled);
    QCOMPARE(box->value(), value);
}

// A text the program fills in shows in the locale's digits, what a person types as typed; the box
// reads back the number in ASCII digits either way.
void TestControls::maskedBoxDigits_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("filled"); // set by the program; "" when typed instead
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");

    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("Persian, filled in") << persian << "45"
                                        << ""
                                        << "\u06F4\u06F5"
                                        << "45";
    QTest::newRow("Persian, filled in its digits") << persian << "\u06F4\u06F5"
                                                   << ""
                                                   << "\u06F4\u06F5"
                                                   << "45";
    QTest::newRow("Persian, ASCII typed") << persian << ""
                                          << "45"
                                          << "45"
                                          << "45";
    QTest::newRow("Persian, its digits typed") << persian << ""
                                               << "\u06F4\u06F5"
                                               << "\u06F4\u06F5"
                                               << "45";
    QTest::newRow("Arabic, filled in with a leading zero") << arabic << "07"
                                                           << ""
                                                           << "\u0660\u0667"
                                                           << "07";
    QTest::newRow("English, filled in") << english << "45"
                                        << ""
                                        << "45"
                                        << "45";
}

// Fills the box by program or by keys, whichever the row gives, then checks the text on show
// against the value read back. Rows filled by program go on to an edit by keyboard.
void TestControls::maskedBoxDigits()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, filled);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, value);

    QWidget window;
    auto* box = new MaskedBox(&window);
    box->setLocale(locale);
    box->setDigits(2);
    window.show();
    box->setFocus();
    // Watching starts once the locale and the digit count are set, so only changes made by the
    // row's own input are counted.
    QSignalSpy changes(box, &QLineEdit::textChanged);
    if (filled.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Home);
        typeKeys(box, keys);
    } else {
        // Turning "45" into the locale's digits must not bring a second textChanged.
        box->setText(filled);
        QCOMPARE(changes.size(), 1); // the change is told once
    }
    QCOMPARE(box->displayText(), shown);
    QVERIFY(box->isFilled());
    QCOMPARE(box->value(), value);
    // Edited by a person after the program filled it, it reads the number as edited.
    if (!filled.isEmpty()) {
        // Backspace takes the last digit and "3" replaces it: "45" becomes "43" and "07" becomes
        // "03". In the Persian and Arabic rows the first digit was put there by the program and
        // the second is typed in ASCII, and the value must still come out in ASCII throughout.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QStringLiteral("3"));
        QCOMPARE(box->value(), value.left(1) + QLatin1Char('3'));
    }
}

void TestControls::optionGroup_data()
{
    // Steps: "uN" the user clicks option N, "cN" code selects it, "x" code empties the group.
    QTest::addColumn<QString>("steps");
    // The indexes the clicked signal reports, in order; selected is -1 when no option is chosen.
    QTest::addColumn<QList<int>>("handled");
    QTest::addColumn<int>("selected");

    QTest::newRow("opens with none") << "" << QList<int>{} << -1;
    QTest::newRow("code selection runs the handler") << "c1" << QList<int>{1} << 1;
    QTest::newRow("code selection of the selected runs nothing") << "c1 c1" << QList<int>{1} << 1;
    QTest::newRow("code switches") << "c0 c1" << QList<int>{0, 1} << 1;
    QTest::newRow("user clicks") << "u0 u1" << QList<int>{0, 1} << 1;
    // Unlike selection by code, a user's click on the option already selected is reported again,
    // hence two entries.
    QTest::newRow("user click on the selected keeps it") << "u1 u1" << QList<int>{1, 1} << 1;
    QTest::newRow("emptied without a handler") << "u0 x" << QList<int>{0} << -1;
    // Emptying forgets the earlier choice, so selecting option 0 again counts as a change and is
    // reported a second time.
    QTest::newRow("selected again after emptying") << "c0 x c0" << QList<int>{0, 0} << 0;
    // The group holds options 0 and 1, so selecting 2 changes nothing and reports nothing.
    QTest::newRow("outside the group") << "c2" << QList<int>{} << -1;
}

void TestControls::optionGroup()
{
    QFETCH(QString, steps);
    QFETCH(QList<int>, handled);
    QFETCH(int, selected);

    QWidget window;
    auto* first = new QRadioButton(QStringLiteral("First"), &window);
    auto* second = new QRadioButton(QStringLiteral("Second"), &window);
    second->move(0, 40);
    // Declared after the window, the group is destroyed before it, and so before the radio buttons
    // the window owns.
    OptionGroup group(&window);
    group.setOptions({first, second});
    window.show();
    QList<int> calls;
    connect(&group, &OptionGroup::clicked, &window, [&](int index) { calls << index; });

    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The digits after the letter are the index: "u1" gives 1. A lone "x" gives 0, which its
        // branch does not use.
        const int index = step.mid(1).toInt();
        if (step.startsWith(QLatin1Char('u'))) {
            QTest::mouseClick(group.option(index), Qt::LeftButton);
        } else if (step.startsWith(QLatin1Char('c'))) {
            group.select(index);
        } else {
            group.clear();
        }
    }
    QCOMPARE(calls, handled);
    QCOMPARE(group.selected(), selected);
    // With selected at -1 both comparisons are false, so both buttons must be unchecked.
    QCOMPARE(first->isChecked(), selected == 0);
    QCOMPARE(second->isChecked(), selected == 1);
}

void TestControls::yesNoPair_data()
{
    // Steps: "Y" / "N" a mouse click on that box, "y" / "n" the space bar on it, "Y+" / "N+" / "Y-"
    // / "N-" code checks or unchecks it, "0" code sets no answer.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("no");
    // Counts only what the user does by mouse or space bar; steps done by code add nothing.
    QTest::addColumn<int>("answeredSignals");

    QTest::newRow("unanswered") << "" << false << false << 0;
    QTest::newRow("first click on Yes") << "Y" << true << false << 1;
    QTest::newRow("first click on No") << "N" << false << true << 1;
    // A click on the box already checked turns the answer round instead of clearing it, so Yes
    // twice ends at No.
    QTest::newRow("Yes clicked twice") << "Y Y" << false << true << 2;
    QTest::newRow("checked No clicked") << "N N" << true << false << 2;
    QTest::newRow("switch by the other box") << "Y N" << false << true << 2;
    QTest::newRow("space bar") << "y n" << false << true << 2;
    // Code may leave both boxes checked, which clicks do not; the one signal is from the click on
    // No.
    QTest::newRow("code checks both") << "N Y+" << true << true << 1;
    QTest::newRow("code unchecks one") << "Y Y-" << false << false << 1;
    QTest::newRow("code clears") << "Y 0" << false << false << 1;
}

void TestControls::yesNoPair()
{
    QFETCH(QString, steps);
    QFETCH(bool, yes);
    QFETCH(bool, no);
    QFETCH(int, answeredSignals);

    QWidget window;
    auto* yesBox = new QCheckBox(&window);
    auto* noBox = new QCheckBox(QStringLiteral("1. A question"), &window);
    noBox->move(30, 0);
    YesNoPair pair(yesBox, noBox);
    window.show();
    QSignalSpy answered(&pair, &YesNoPair::answered);

    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "y", "Y+" and "Y-" pick the Yes box as "Y" does. The rest pick No, "0" included, though
        // its branch sets the answer on the pair and leaves the box alone.
        QAbstractButton* box = step.at(0).toUpper() == QLatin1Char('Y') ? pair.yes() : pair.no();
        if (step == QLatin1String("0")) {
            // Tested by its text before the length and letter case are looked at, as "0" is
            // neither a click nor a key.
            pair.setAnswer(std::nullopt);
        } else if (step.size() == 2) {
            // The length is tested before the case, because "Y+" starts with a capital too and
            // would otherwise be taken for a click.
            box->setChecked(step.at(1) == QLatin1Char('+'));
        } else if (step.at(0).isUpper()) {
            QTest::mouseClick(box, Qt::LeftButton);
        } else {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        }
    }
    QCOMPARE(yesBox->isChecked(), yes);
    QCOMPARE(noBox->isChecked(), no);
    QCOMPARE(pair.isAnswered(), yes || no);
    QCOMPARE(answered.count(), answeredSignals);
    // With both boxes checked, as after "N Y+", yes is true and the answer must be Yes. With
    // neither, isAnswered() above has covered the row.
    if (yes || no) {
        QCOMPARE(pair.answer(), std::optional<bool>(yes));
    }
}

QTEST_MAIN(TestControls)
#include "tst_testcontrols.moc"
