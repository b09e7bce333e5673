// What every box of every window takes, as a person puts it there: a paste or a drop into a one-line
// box stays on one line, a decimal point or comma typed into a box of whole numbers never lets the
// digits after it join the number, Tab in a notes box moves on, and an empty masked date box shows the
// order of its parts.
#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "EveryWindow.h"
#include "numbers/NumberText.h"

#include "core/Helpers.h"
#include "core/Prompts.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <tuple>

using namespace Korvane;

namespace {

// Each separator inside the probe becomes one blank: a box that cuts the probe at its length keeps the
// line's beginning.
const QString kProbe = QStringLiteral("Lee\nAnn\tSecond\u2028Row\rEnd");
const QString kProbeLine = QStringLiteral("Lee Ann Second Row End");

bool open(const QWidget* box)
{
    return box->isVisible() && box->isEnabled();
}

QList<QLineEdit*> oneLineBoxes(const QWidget* window)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (open(box) && !box->isReadOnly()) {
            boxes << box;
        }
    }
    return boxes;
}

// The boxes of several lines a person types into.
QList<QWidget*> notesBoxes(const QWidget* window)
{
    QList<QWidget*> boxes;
    for (QWidget* box : window->findChildren<QWidget*>()) {
        const auto* plain = qobject_cast<QPlainTextEdit*>(box);
        const auto* rich = qobject_cast<QTextEdit*>(box);
        const bool editable = (plain != nullptr && !plain->isReadOnly()) ||
                              (rich != nullptr && !rich->isReadOnly() && qobject_cast<QTextBrowser*>(box) == nullptr);
        if (editable && open(box)) {
            boxes << box;
        }
    }
    return boxes;
}

QString notesText(const QWidget* box)
{
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box)) {
        return plain->toPlainText();
    }
    return qobject_cast<const QTextEdit*>(box)->toPlainText();
}

void clearNotes(QWidget* box)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->clear();
    } else {
        qobject_cast<QTextEdit*>(box)->clear();
    }
}

// The box given the focus with nothing in it.
void emptyAndFocus(QLineEdit* box)
{
    Testing::controlOf(box)->setFocus(Qt::MouseFocusReason);
    box->clear();
    QCoreApplication::processEvents();
}

// The keys pressed in the box, or its list or spin box, as a keyboard sends them to it. They are sent to
// the box whatever has the focus: the check of a box left before may have taken the focus back.
void press(QLineEdit* box, const QString& step)
{
    QWidget* owner = Testing::controlOf(box);
    const Testing::WindowSystem::NamedKey named = Testing::WindowSystem::namedKey(step);
    if (named.key != Qt::Key_unknown) {
        QTest::keyClick(owner, named.key, named.modifiers);
    } else {
        QTest::keyClicks(owner, step);
    }
}

// The text put into the box by the gesture: "typed", "Ctrl+V", "Shift+Insert", "menu" (Paste in the
// menu that a right click opens) or "drop".
void putIn(QLineEdit* box, const QString& gesture, const QString& text)
{
    const QPoint at = box->rect().center();
    if (gesture == QLatin1String("typed")) {
        press(box, text);
    } else if (gesture == QLatin1String("drop")) {
        QMimeData dragged;
        dragged.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
    } else if (gesture == QLatin1String("menu")) {
        QGuiApplication::clipboard()->setText(text);
        // The menu may stay open until a choice (a spin box's does): Paste is chosen once it shows.
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* item : menu->actions()) {
                    if (item->text().startsWith(QLatin1String("&Paste"))) {
                        item->trigger();
                    }
                }
                menu->close();
            }
        });
        QContextMenuEvent asked(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QCoreApplication::sendEvent(box, &asked);
        QCoreApplication::processEvents();
    } else {
        QGuiApplication::clipboard()->setText(text);
        press(box, gesture);
    }
}

// The boxes of numbers of the window a person types into, with their rule.
QList<QPair<QLineEdit*, NumberText::Rule>> numberBoxes(const QWidget* window)
{
    QList<QPair<QLineEdit*, NumberText::Rule>> boxes;
    for (QLineEdit* box : oneLineBoxes(window)) {
        if (const std::optional<NumberText::Rule> rule = NumberText::ruleOf(box)) {
            boxes.append({box, *rule});
        }
    }
    return boxes;
}

// An input method's commit of the text, sent to the box's control as the window system sends it.
void commit(QLineEdit* box, const QString& text)
{
    QInputMethodEvent committed;
    committed.setCommitString(text);
    QCoreApplication::sendEvent(Testing::controlOf(box), &committed);
}

// What the window says: its status line, or the tip at a box.
QString said(const QWidget* window)
{
    const auto* status = window->findChild<QLabel*>(QStringLiteral("pnlStatus"));
    return (status != nullptr ? status->text() : QString()) + QToolTip::text();
}

void quiet(const QWidget* window)
{
    QToolTip::hideText();
    if (auto* status = window->findChild<QLabel*>(QStringLiteral("pnlStatus"))) {
        status->clear();
    }
}

// The text put into the box by the gesture as a person puts it there: "typed" on a layout that types
// each character, "committed" by an input method, "drop", or pasted by the shortcut.
void putNumber(QLineEdit* box, const QString& gesture, const QString& text)
{
    if (gesture == QLatin1String("drop")) {
        putIn(box, gesture, text);
    } else {
        Testing::putText(Testing::controlOf(box), gesture, text);
    }
}

qsizetype digitsIn(const QString& text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

QString describe(const QLineEdit* box)
{
    const QWidget* owner = Testing::controlOf(const_cast<QLineEdit*>(box));
    return (owner->objectName().isEmpty() ? QString::fromLatin1(owner->metaObject()->className())
                                          : owner->objectName());
}

} // namespace

class TestEveryBox : public QObject
{
    Q_OBJECT

private:
    Testing::EveryWindowTable m_table;

    // The window of the row in the locale.
    QPointer<QWidget> openActive(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates))
    {
        QLocale::setDefault(locale);
        return m_table.openActive();
    }

    // Puts each probe into each box of whole numbers of the window, in the locale, by each gesture:
    // the digits after the separator never join the number, and where the box kept the whole part it
    // said why.
    void putInFractions(const QLocale& locale, const QStringList& probes)
    {
        QPointer<QWidget> window = openActive(locale);
        QStringList joined;
        QStringList unexplained;
        for (QLineEdit* box : oneLineBoxes(window)) {
            for (const QString& probe : probes) {
                for (const char* gesture : {"typed", "Ctrl+V", "menu", "drop"}) {
                    if (!window || !open(box)) {
                        break;
                    }
                    emptyAndFocus(box);
                    QToolTip::hideText();
                    auto* status = window->findChild<QLabel*>(QStringLiteral("pnlStatus"));
                    if (status != nullptr) {
                        status->clear();
                    }
                    putIn(box, QLatin1String(gesture), probe);
                    const QString kept = box->text().trimmed();
                    QString digits = probe;
                    digits.remove(QRegularExpression(QStringLiteral("\\D")));
                    const QString whole = probe.section(QRegularExpression(QStringLiteral("[.,]")), 0, 0);
                    const QString where =
                        describe(box) + QStringLiteral(" (") + probe + QLatin1Char(' ') + gesture + QLatin1Char(')');
                    if (kept == digits) {
                        joined << where;
                    } else if (kept == whole) {
                        const QString said = (status != nullptr ? status->text() : QString()) + QToolTip::text();
                        if (!said.contains(QLatin1String("whole numbers"))) {
                            unexplained << where;
                        }
                    }
                }
            }
        }
        QVERIFY2(joined.isEmpty(), qPrintable(QStringLiteral("digits joined: ") + joined.join(QLatin1String(", "))));
        QVERIFY2(unexplained.isEmpty(),
                 qPrintable(QStringLiteral("no words: ") + unexplained.join(QLatin1String(", "))));
    }

    // Puts the grouped number into each box of whole numbers of the window, in the locale, by each
    // gesture: the box holds 1250, or says why it does not.
    void putInThousands(const QLocale& locale, const QString& number)
    {
        QPointer<QWidget> window = openActive(locale);
        QStringList wrong;
        for (const auto& [box, rule] : numberBoxes(window)) {
            if (!rule.whole) {
                continue;
            }
            for (const char* gesture : {"typed", "Ctrl+V", "menu", "drop"}) {
                if (!window || !open(box)) {
                    break;
                }
                // A box whose right button shows a menu of its own has no Paste in it.
                if (QLatin1String(gesture) == QLatin1String("menu") &&
                    box->contextMenuPolicy() != Qt::DefaultContextMenu) {
                    continue;
                }
                emptyAndFocus(box);
                quiet(window);
                putIn(box, QLatin1String(gesture), number);
                const QString kept = box->text().trimmed();
                const QString words = said(window);
                const bool why = words.contains(QLatin1String("not taken")) || words.contains(QLatin1String("no room"));
                if (kept != QLatin1String("1250") && !why) {
                    wrong << describe(box) + QStringLiteral(" (") + QLatin1String(gesture) + QStringLiteral("): ") +
                                 kept + QStringLiteral(" / ") + said(window);
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        QVERIFY(m_table.start());
        // What a box's check says when the focus leaves it is no matter here.
        Prompts::setBackend([](const PromptRequest&) { return PromptAnswer::Cancel; });
    }

    void cleanup()
    {
        m_table.end();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // A paste by the keys or the menu, and a drop, put their lines into a one-line box as one line; a
    // box that takes any text takes it all.
    void pasteAndDropStayOnOneLine_data() { Testing::everyWindowRows(); }

    void pasteAndDropStayOnOneLine()
    {
        QPointer<QWidget> window = openActive();
        QStringList broken;
        QStringList lost;
        for (QLineEdit* box : oneLineBoxes(window)) {
            for (const char* gesture : {"Ctrl+V", "Shift+Insert", "menu", "drop"}) {
                if (!window || !open(box)) {
                    break;
                }
                emptyAndFocus(box);
                quiet(window);
                putIn(box, QLatin1String(gesture), kProbe);
                const QString where = describe(box) + QStringLiteral(" (") + QLatin1String(gesture) + QLatin1Char(')');
                if (Testing::breaksLines(box->text())) {
                    broken << where;
                }
                // A box of numbers or a list box may refuse the text; one that takes any takes its line.
                const bool anyText = box->inputMask().isEmpty() && box->validator() == nullptr &&
                                     qobject_cast<QComboBox*>(box->parentWidget()) == nullptr;
                if (anyText && !box->text().isEmpty() && box->text() != kProbeLine.left(box->maxLength()).trimmed()) {
                    lost << where + QStringLiteral(": ") + box->text();
                }
                // A line cut to the box's length is never cut in silence: the box says so (or the
                // window's own check of the text the box now holds has the last word).
                if (anyText && !box->text().isEmpty() && kProbeLine.size() > box->maxLength() &&
                    said(window).isEmpty()) {
                    lost << where + QStringLiteral(" cut without words");
                }
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("more than a line: ") + broken.join(QLatin1String(", "))));
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("not the line pasted: ") + lost.join(QLatin1String(", "))));
    }

    void typedFractionNeverJoinsTheNumber_data() { Testing::everyWindowRows(); }

    void typedFractionNeverJoinsTheNumber()
    {
        putInFractions(QLocale(QLocale::English, QLocale::UnitedStates), {"62.5", "2.5"});
    }

    void typedFractionNeverJoinsTheNumberInGerman_data() { Testing::everyWindowRows(); }

    void typedFractionNeverJoinsTheNumberInGerman()
    {
        putInFractions(QLocale(QLocale::German, QLocale::Germany), {"2,5", "62.5"});
    }

    // An input method's commit into a box of whole numbers is held to the box's rule as typing is: a
    // fraction's digits never join the number, a full-width number is taken as its digits, and a number
    // grouped in thousands is taken whole or refused; whatever is changed is said.
    void inputMethodCommitKeepsTheWholeNumberRule_data() { Testing::everyWindowRows(); }

    void inputMethodCommitKeepsTheWholeNumberRule()
    {
        QPointer<QWidget> window = openActive();
        // The commit, the digits it must not leave, and what it may leave only with words.
        const QList<std::tuple<QString, QString, QString>> commits{
            {QStringLiteral("62.5"), QStringLiteral("625"), QStringLiteral("62")},
            {QStringLiteral("2,5"), QStringLiteral("25"), QStringLiteral("2")},
            {QStringLiteral("\uFF16\uFF12\uFF0E\uFF15"), QStringLiteral("\uFF16\uFF12\uFF15"), QStringLiteral("62")},
            {QStringLiteral("1,250"), QStringLiteral("1"), QString()},
        };
        QStringList wrong;
        for (const auto& [box, rule] : numberBoxes(window)) {
            if (!rule.whole) {
                continue;
            }
            for (const auto& [text, joined, withWords] : commits) {
                if (!window || !open(box)) {
                    break;
                }
                emptyAndFocus(box);
                quiet(window);
                commit(box, text);
                const QString kept = box->text().trimmed();
                const QString where = describe(box) + QStringLiteral(" (") + text + QStringLiteral("): ") + kept;
                if (kept == joined || kept.contains(QChar(0xFF10), Qt::CaseInsensitive) ||
                    std::any_of(kept.cbegin(), kept.cend(), [](QChar c) { return c.unicode() > 0x7F; })) {
                    wrong << where;
                } else if ((kept == withWords || (withWords.isEmpty() && kept != QLatin1String("1250"))) &&
                           !said(window).contains(QLatin1String("number"))) {
                    wrong << where + QStringLiteral(" without words");
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }

    // Every box of numbers takes a text by one rule however it arrives: a number of another script
    // or of full-width forms goes in as its ASCII twin does (the same text kept, or refused the same
    // way), and a text that is no number (a middle dot, an exponent) goes in not at all, with words.
    // A box that keeps less than the twin or refuses it says why.
    void arrivalIsItsTwinOrRefusedInWords_data() { Testing::everyWindowRows(); }

    void arrivalIsItsTwinOrRefusedInWords()
    {
        // The locale, the text that arrives, and the ASCII twin it must go in as (none: no number).
        const QList<std::tuple<QLocale::Language, QString, QString>> arrivals{
            {QLocale::English, QStringLiteral("62\u00B75"), QString()},
            {QLocale::English, QStringLiteral("62.5e3"), QString()},
            {QLocale::English, QStringLiteral("62,5"), QString()},
            {QLocale::English, QStringLiteral("\u22125"), QStringLiteral("-5")},
            {QLocale::English, QStringLiteral("-5"), QStringLiteral("-5")},
            {QLocale::English, QStringLiteral("\u0666\u0662\u066B\u0665"), QStringLiteral("62.5")},
            {QLocale::English, QStringLiteral("\uFF11\uFF0C\uFF12\uFF15\uFF10"), QStringLiteral("1250")},
            {QLocale::English, QStringLiteral("\uFF16\uFF12\uFF0C\uFF15"), QString()},
            {QLocale::German, QStringLiteral("\uFF16\uFF12\uFF0C\uFF15"), QStringLiteral("62,5")},
            {QLocale::German, QStringLiteral("\u0666\u0662\u066B\u0665"), QStringLiteral("62,5")},
        };
        QStringList wrong;
        for (const QLocale::Language language : {QLocale::English, QLocale::German}) {
            const QLocale locale(language, language == QLocale::English ? QLocale::UnitedStates : QLocale::Germany);
            QPointer<QWidget> window = openActive(locale);
            for (const auto& [box, rule] : numberBoxes(window)) {
                for (const auto& [of, text, twin] : arrivals) {
                    for (const char* gesture : {"Ctrl+V", "menu", "drop", "commit"}) {
                        const bool menu = QLatin1String(gesture) == QLatin1String("menu");
                        if (!window || !open(box) || of != language ||
                            (menu && box->contextMenuPolicy() != Qt::DefaultContextMenu)) {
                            continue;
                        }
                        const auto arrive = [&, box = box](const QString& arriving) {
                            emptyAndFocus(box);
                            quiet(window);
                            if (QLatin1String(gesture) == QLatin1String("commit")) {
                                commit(box, arriving);
                            } else {
                                putIn(box, QLatin1String(gesture), arriving);
                            }
                            return std::pair(box->text().trimmed(), said(window));
                        };
                        QString twinKept;
                        if (!twin.isEmpty()) {
                            twinKept = arrive(twin).first;
                        }
                        const auto [kept, words] = arrive(text);
                        const QString where = describe(box) + QStringLiteral(" (") + text + QLatin1Char(' ') + gesture +
                                              QStringLiteral("): ") + kept;
                        if (kept != twinKept) {
                            wrong << where + QStringLiteral(" instead of ") + twinKept;
                        } else if (kept != twin && words.isEmpty()) {
                            wrong << where + QStringLiteral(" without words");
                        }
                    }
                }
            }
            m_table.end();
            QVERIFY(m_table.start());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }

    // A number grouped in thousands in the locale's way ("1,250" in English, "1.250" in German) is no
    // fraction: a box of whole numbers takes 1250 where it has room for it, and otherwise says why it
    // takes less or nothing, however the number comes.
    void groupedThousandsInEnglish_data() { Testing::everyWindowRows(); }

    void groupedThousandsInEnglish()
    {
        putInThousands(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("1,250"));
    }

    void groupedThousandsInGerman_data() { Testing::everyWindowRows(); }

    void groupedThousandsInGerman()
    {
        putInThousands(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("1.250"));
    }

    // A number pasted with its line end or blanks (a spreadsheet's cell) goes into every box of numbers
    // without them, by the keys, the menu, the middle button or a drop.
    void pastedNumberLeavesItsLineEnd_data() { Testing::everyWindowRows(); }

    void pastedNumberLeavesItsLineEnd()
    {
        QPointer<QWidget> window = openActive();
        QStringList wrong;
        for (const auto& [box, rule] : numberBoxes(window)) {
            for (const QString& pasted : {QStringLiteral("12\n"), QStringLiteral("12\r\n"), QStringLiteral(" 12\t")}) {
                for (const char* gesture : {"Ctrl+V", "Shift+Insert", "menu", "drop", "middle"}) {
                    if (!window || !open(box)) {
                        break;
                    }
                    // A box whose right button shows a menu of its own has no Paste in it.
                    if (QLatin1String(gesture) == QLatin1String("menu") &&
                        box->contextMenuPolicy() != Qt::DefaultContextMenu) {
                        continue;
                    }
                    // Only a box that takes 12 typed.
                    emptyAndFocus(box);
                    press(box, QStringLiteral("12"));
                    if (box->text().trimmed() != QLatin1String("12")) {
                        break;
                    }
                    emptyAndFocus(box);
                    if (QLatin1String(gesture) == QLatin1String("middle")) {
                        if (!QGuiApplication::clipboard()->supportsSelection()) {
                            continue;
                        }
                        QGuiApplication::clipboard()->setText(pasted, QClipboard::Selection);
                        QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
                    } else {
                        putIn(box, QLatin1String(gesture), pasted);
                    }
                    if (box->text().trimmed() != QLatin1String("12")) {
                        wrong << describe(box) + QStringLiteral(" (") + QLatin1String(gesture) + QStringLiteral("): ") +
                                     box->text();
                    }
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }

    // Under a locale that writes digits of its own (Persian, Arabic), a number typed, pasted, dropped or
    // committed into any box of numbers of any window, in the locale's digits, another script's or
    // Latin ones, shows in the locale's digits, every digit of it, and reads back as the number put in;
    // a text of letters goes in not at all, and the window says why.
    void everyNumberBoxShowsTheLocalesDigits_data() { Testing::everyWindowRows(); }

    void everyNumberBoxShowsTheLocalesDigits()
    {
        // The digits 1, 2 and 5 of each script, from its zero.
        const char16_t zeros[] = {u'\u06F0', u'\u0660', u'0'};
        QStringList wrong;
        for (const char* name : {"fa_IR", "ar_EG"}) {
            QPointer<QWidget> window = openActive(QLocale(QLatin1String(name)));
            for (const auto& [box, rule] : numberBoxes(window)) {
                for (const char16_t zero : zeros) {
                    const auto digit = [zero](int value) { return QChar(static_cast<char16_t>(zero + value)); };
                    // 12, or 12.5 with the Arabic decimal separator where the box takes fractions.
                    QString number = QString(digit(1)) + digit(2);
                    if (!rule.whole) {
                        number += QChar(0x066B) + QString(digit(5));
                    }
                    const double meant = rule.whole ? 12 : 12.5;
                    for (const char* gesture : {"typed", "Ctrl+V", "committed", "drop"}) {
                        if (!window || !open(box)) {
                            break;
                        }
                        emptyAndFocus(box);
                        quiet(window);
                        putNumber(box, QLatin1String(gesture), number);
                        const QString shown = box->text().trimmed();
                        const modVtrUtility::TypedNumber read = modVtrUtility::readTyped(shown);
                        if (!Testing::inLocaleDigitsOnly(shown) || digitsIn(shown) != digitsIn(number) ||
                            !read.isNumber() || read.value != meant) {
                            wrong << QStringLiteral("%1 %2 (%3 %4): %5 / %6")
                                         .arg(QLatin1String(name), describe(box), number, QLatin1String(gesture), shown,
                                              said(window));
                        }
                    }
                }
                for (const char* gesture : {"typed", "Ctrl+V", "committed", "drop"}) {
                    if (!window || !open(box)) {
                        break;
                    }
                    emptyAndFocus(box);
                    quiet(window);
                    putNumber(box, QLatin1String(gesture), QStringLiteral("abc"));
                    if (!box->text().trimmed().isEmpty() || said(window).isEmpty()) {
                        wrong << QStringLiteral("%1 %2 (abc %3): %4 / %5")
                                     .arg(QLatin1String(name), describe(box), QLatin1String(gesture), box->text(),
                                          said(window));
                    }
                }
            }
            m_table.end();
            QVERIFY(m_table.start());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }

    // A key that a box of numbers does not take is never refused in silence: after a digit, a slash, a
    // plus, an equals sign, a minus or a point the box leaves out, and a digit past the box's room, each
    // have the window say why.
    void everyRefusedKeyIsRefusedInWords_data() { Testing::everyWindowRows(); }

    void everyRefusedKeyIsRefusedInWords()
    {
        QPointer<QWidget> window = openActive();
        QStringList silent;
        for (const auto& [box, rule] : numberBoxes(window)) {
            for (const QString& key : {QStringLiteral("/"), QStringLiteral("+"), QStringLiteral("="),
                                       QStringLiteral("-"), QStringLiteral(".")}) {
                if (!window || !open(box)) {
                    break;
                }
                emptyAndFocus(box);
                press(box, QStringLiteral("1"));
                const QString before = box->text();
                quiet(window);
                press(box, key);
                if (box->text() == before && said(window).isEmpty()) {
                    silent << describe(box) + QStringLiteral(" (") + key + QLatin1Char(')');
                }
            }
            if (!window || !open(box)) {
                continue;
            }
            // The digits after the point just typed are a fraction's until the person moves on.
            window->setFocus();
            emptyAndFocus(box);
            for (int digits = 0; digits < 20; ++digits) {
                const QString before = box->text();
                quiet(window);
                press(box, QStringLiteral("1"));
                if (box->text() == before) {
                    if (said(window).isEmpty()) {
                        silent << describe(box) + QStringLiteral(" (digit %1)").arg(digits + 1);
                    }
                    break;
                }
            }
        }
        QVERIFY2(silent.isEmpty(),
                 qPrintable(QStringLiteral("refused in silence: ") + silent.join(QLatin1String(", "))));
    }

    // A box the window reads as a number is a box of numbers to the rule of every box: a word typed
    // into a box that the rule takes for a box of any text is kept as typed when the box is left (a list
    // box may take its own entries only), and the window says nothing of numbers about it. A box that
    // empties the word, or that the window calls numeric, is read as a number without the rule's
    // knowing it.
    void everyBoxReadAsANumberIsKnownToTheRule_data() { Testing::everyWindowRows(); }

    void everyBoxReadAsANumberIsKnownToTheRule()
    {
        QPointer<QWidget> window = openActive();
        QStringList unknown;
        for (QLineEdit* box : oneLineBoxes(window)) {
            const bool anyText = !NumberText::ruleOf(box) && box->inputMask().isEmpty() &&
                                 qobject_cast<QAbstractSpinBox*>(Testing::controlOf(box)) == nullptr;
            if (!window || !open(box) || !anyText) {
                continue;
            }
            emptyAndFocus(box);
            quiet(window);
            const QString word = QStringLiteral("Lee").left(box->maxLength());
            press(box, word);
            press(box, QStringLiteral("Tab"));
            const QString words = said(window);
            const bool list = qobject_cast<QComboBox*>(Testing::controlOf(box)) != nullptr;
            if (window &&
                ((box->text() != word && !list) || words.contains(QLatin1String("numer"), Qt::CaseInsensitive))) {
                unknown << describe(box) + QStringLiteral(": ") + box->text() + QStringLiteral(" / ") + words;
            }
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("read as numbers, unknown to the rule: ") +
                                               unknown.join(QLatin1String(", "))));
    }

    // Tab and Shift+Tab in a notes box move the focus on; a tab pasted into it becomes a blank.
    void tabLeavesEveryNotesBox_data() { Testing::everyWindowRows(); }

    void tabLeavesEveryNotesBox()
    {
        QPointer<QWidget> window = openActive();
        QStringList kept;
        for (QWidget* box : notesBoxes(window)) {
            for (const char* key : {"Tab", "Shift+Tab"}) {
                if (!window || !open(box)) {
                    break;
                }
                clearNotes(box);
                box->setFocus(Qt::MouseFocusReason);
                Testing::WindowSystem::type({QStringLiteral("ab"), QLatin1String(key)});
                if (QApplication::focusWidget() == box || notesText(box).contains(QLatin1Char('\t'))) {
                    kept << box->objectName() + QStringLiteral(" (") + QLatin1String(key) + QLatin1Char(')');
                }
            }
            if (!window || !open(box)) {
                continue;
            }
            clearNotes(box);
            box->setFocus(Qt::MouseFocusReason);
            QGuiApplication::clipboard()->setText(QStringLiteral("ab\tcd\nef"));
            Testing::WindowSystem::type({QStringLiteral("Ctrl+V")});
            if (notesText(box) != QLatin1String("ab cd\nef")) {
                kept << box->objectName() + QStringLiteral(" (paste): ") + notesText(box);
            }
        }
        QVERIFY2(kept.isEmpty(), qPrintable(QStringLiteral("tab taken: ") + kept.join(QLatin1String(", "))));
    }

    // An empty masked date box shows the order of its parts, under a locale that puts the day first
    // too, and only while nothing is typed.
    void maskedDateShowsItsOrder_data() { Testing::everyWindowRows(); }

    void maskedDateShowsItsOrder()
    {
        QPointer<QWidget> window = openActive(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const QRegularExpression dateMask(QStringLiteral("^[90#]{2}([/.-])[90#]{2}\\1[90#]{4}(;.)?$"));
        const QRegularExpression order(QStringLiteral("^(mm/dd/yyyy|dd/mm/yyyy|yyyy/mm/dd)$"));
        QStringList unshown;
        for (QLineEdit* box : oneLineBoxes(window)) {
            if (!dateMask.match(box->inputMask()).hasMatch()) {
                continue;
            }
            box->clear();
            window->setFocus();
            const QString placeholder = box->placeholderText();
            QString form = placeholder;
            form.replace(QRegularExpression(QStringLiteral("[.-]")), QStringLiteral("/"));
            const QImage withOrder = box->grab().toImage();
            box->setPlaceholderText(QString());
            const QImage blanks = box->grab().toImage();
            box->setPlaceholderText(placeholder);
            if (!order.match(form).hasMatch() || withOrder == blanks) {
                unshown << box->objectName() + QStringLiteral(": ") + box->placeholderText();
                continue;
            }
            // Once a digit is typed the box shows what is typed, as it would without a placeholder.
            box->setText(QStringLiteral("05"));
            const QImage typed = box->grab().toImage();
            box->setPlaceholderText(QString());
            const bool same = typed == box->grab().toImage();
            box->setPlaceholderText(placeholder);
            box->clear();
            if (!same) {
                unshown << box->objectName() + QStringLiteral(": shown over typed digits");
            }
        }
        QVERIFY2(unshown.isEmpty(),
                 qPrintable(QStringLiteral("order not shown: ") + unshown.join(QLatin1String(", "))));
    }
};

QTEST_MAIN(TestEveryBox)
#include "tst_everybox.moc"
