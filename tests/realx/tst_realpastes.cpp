// Pastes and numbers put into every one-line box of every window on a real X server, sent as a mouse
// and a keyboard send them: the X selection pasted with the middle button and the clipboard pasted with
// Ctrl+V and Shift+Insert come into the box on one line, and the digits typed after a decimal point or
// comma never join a whole number.
#include "TestSupport.h"
#include "XTestInput.h"

#include "EveryWindow.h"
#include "numbers/NumberText.h"

#include "core/Prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>
#include <utility>

using namespace Korvane;

namespace {

const QString kProbe = QStringLiteral("Paste Probe\nLine\r\nEnd\t");

} // namespace

class TestRealPastes : public QObject
{
    Q_OBJECT

private:
    Testing::EveryWindowTable m_table;
    std::unique_ptr<Testing::XTestInput> m_input;

private slots:
    void initTestCase()
    {
        Testing::prepareWindowTests();
        m_input = std::make_unique<Testing::XTestInput>();
    }

    void cleanupTestCase() { m_input.reset(); }

    void init()
    {
        QVERIFY(m_table.start());
        // What a box's check says when the focus leaves it is no matter here.
        Prompts::setBackend([](const PromptRequest&) { return PromptAnswer::Cancel; });
    }

    void cleanup() { m_table.end(); }

    void pastesStayOnOneLine_data() { Testing::everyWindowRows(); }

    void pastesStayOnOneLine()
    {
        QPointer<QWidget> window = m_table.openActive();
        QStringList broken;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            for (const char* gesture : {"middle click", "Control+v", "Shift+Insert"}) {
                if (!window || !box->isVisible() || !box->isEnabled() || box->isReadOnly()) {
                    break;
                }
                box->clear();
                const QString how = QLatin1String(gesture);
                if (how == QLatin1String("middle click")) {
                    QGuiApplication::clipboard()->setText(kProbe, QClipboard::Selection);
                    m_input->click(box, box->rect().center(), Qt::MiddleButton);
                } else {
                    QGuiApplication::clipboard()->setText(kProbe);
                    Testing::controlOf(box)->setFocus(Qt::MouseFocusReason);
                    m_input->key(how);
                }
                m_input->deliver();
                // A box's check may have kept the focus: whichever box the paste reached holds one line.
                for (QLineEdit* reached : window ? window->findChildren<QLineEdit*>() : QList<QLineEdit*>{}) {
                    if (Testing::breaksLines(reached->text())) {
                        broken << Testing::controlOf(reached)->objectName() + QStringLiteral(" (") + how +
                                      QLatin1Char(')');
                        reached->clear();
                    }
                }
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("more than a line: ") + broken.join(QLatin1String(", "))));
    }

    // The middle button pastes the X selection, not the clipboard, into every box of numbers: a fraction
    // selected elsewhere, in any script, goes into a box of whole numbers as its whole part, into a box
    // of fractions whole, while the clipboard holds another number; a selection that is no number (a
    // middle dot, an exponent) goes in not at all.
    void middleClickPastesTheSelectionIntoNumberBoxes_data() { Testing::everyWindowRows(); }

    void middleClickPastesTheSelectionIntoNumberBoxes()
    {
        QPointer<QWidget> window = m_table.openActive();
        // The selection, and whether it is 62.5 in another form.
        const QList<std::pair<QString, bool>> selections{
            {QStringLiteral("62.5\n"), true},
            {QStringLiteral("\u0666\u0662\u066B\u0665"), true},
            {QStringLiteral("\uFF16\uFF12\uFF0E\uFF15"), true},
            {QStringLiteral("62\u00B75"), false},
            {QStringLiteral("62.5e3"), false},
        };
        QStringList wrong;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            for (const auto& [selection, number] : selections) {
                if (!window || !box->isVisible() || !box->isEnabled() || box->isReadOnly()) {
                    break;
                }
                const std::optional<NumberText::Rule> rule = NumberText::ruleOf(box);
                if (!rule) {
                    break;
                }
                box->clear();
                QGuiApplication::clipboard()->setText(QStringLiteral("7"));
                QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
                m_input->click(box, box->rect().center(), Qt::MiddleButton);
                m_input->deliver();
                const QString meant = !number ? QString() : rule->whole ? QStringLiteral("62") : QStringLiteral("62.5");
                // A box too short for the fraction takes its whole part, or nothing.
                const QString kept = box->text().trimmed();
                if (kept != meant && !(kept.isEmpty() || (!meant.isEmpty() && meant.startsWith(kept)))) {
                    wrong << Testing::controlOf(box)->objectName() + QStringLiteral(" (") + selection.trimmed() +
                                 QStringLiteral("): ") + kept;
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }

    void typedFractionsNeverJoinTheNumber_data() { Testing::everyWindowRows(); }

    void typedFractionsNeverJoinTheNumber()
    {
        QPointer<QWidget> window = m_table.openActive();
        QStringList joined;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            for (const auto& [typed, digits] : {std::pair{"62.5", "625"}, std::pair{"2,5", "25"}}) {
                if (!window || !box->isVisible() || !box->isEnabled() || box->isReadOnly()) {
                    break;
                }
                box->clear();
                // A box may show those digits already (a drawn workout number): only the keys' change counts.
                QHash<QLineEdit*, QString> before;
                for (QLineEdit* other : window->findChildren<QLineEdit*>()) {
                    before.insert(other, other->text());
                }
                m_input->click(box, box->rect().center());
                m_input->type(QLatin1String(typed));
                m_input->deliver();
                // A box's check may have kept the focus: whichever box the keys reached.
                for (QLineEdit* reached : window ? window->findChildren<QLineEdit*>() : QList<QLineEdit*>{}) {
                    if (reached->text() != before.value(reached) &&
                        reached->text().trimmed() == QLatin1String(digits)) {
                        joined << Testing::controlOf(reached)->objectName() + QStringLiteral(" (") +
                                      QLatin1String(typed) + QLatin1Char(')');
                        reached->clear();
                    }
                }
            }
        }
        QVERIFY2(joined.isEmpty(), qPrintable(QStringLiteral("digits joined: ") + joined.join(QLatin1String(", "))));
    }
};

QTEST_MAIN(TestRealPastes)
#include "tst_realpastes.moc"
