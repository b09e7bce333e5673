// The mouse wheel and the Escape key in every window of the program, delivered as the window system
// delivers them: a notch over a list, number, date or time box or a calendar that does not have the
// focus changes nothing, and Escape closes only a window that has a cancel button, by pressing that
// button.
#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "EveryWindow.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "dialogs/PromptDialogs.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHash>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Korvane;

namespace {

// The windows whose Escape is a button of theirs, with that button.
const QHash<QString, QString> kCancelButtons{
    {QStringLiteral("login"), QStringLiteral("cmdCancel")},
    {QStringLiteral("disclaimer"), QStringLiteral("cmdActions_0")},
    {QStringLiteral("tips"), QStringLiteral("cmdOK")},
    {QStringLiteral("about"), QStringLiteral("cmdOK")},
    {QStringLiteral("message box"), QStringLiteral("cmdOK_1")},
    {QStringLiteral("message"), QStringLiteral("cmdOK_2")},
};

// What a box shows, for a list box with the entry it is on; for a calendar the month it shows and the
// day selected.
QString valueOf(const QWidget* box)
{
    if (const auto* calendar = qobject_cast<const QCalendarWidget*>(box)) {
        return QStringLiteral("%1-%2 %3")
            .arg(calendar->yearShown())
            .arg(calendar->monthShown())
            .arg(calendar->selectedDate().toString(Qt::ISODate));
    }
    if (const auto* list = qobject_cast<const QComboBox*>(box)) {
        return QString::number(list->currentIndex()) + QLatin1Char(' ') + list->currentText();
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(box)) {
        return spin->text();
    }
    return {};
}

} // namespace

class TestWheelAndEscape : public QObject
{
    Q_OBJECT

private:
    Testing::EveryWindowTable m_table;

    QPointer<QWidget> openActive() { return m_table.openActive(); }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init() { QVERIFY(m_table.start()); }

    void cleanup() { m_table.end(); }

    // Over a box without the focus a notch changes nothing; in a list box that has the focus it steps to
    // the next entry and runs nothing that a pick from the list runs.
    void wheelStepsOnlyAFocusedBox_data() { Testing::everyWindowRows(); }

    void wheelStepsOnlyAFocusedBox()
    {
        QPointer<QWidget> window = openActive();
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
        QStringList changed;
        for (QWidget* box : window->findChildren<QWidget*>()) {
            const bool stepped = qobject_cast<QComboBox*>(box) != nullptr ||
                                 qobject_cast<QAbstractSpinBox*>(box) != nullptr ||
                                 qobject_cast<QCalendarWidget*>(box) != nullptr;
            if (!stepped || !box->isVisible() || !box->isEnabled()) {
                continue;
            }
            const QString before = valueOf(box);
            // A notch up, then two down, past where the box stood.
            for (int notches : {1, -1, -1}) {
                Testing::WindowSystem::wheel(box, notches);
                if (!window || valueOf(box) != before) {
                    changed << box->objectName();
                    break;
                }
            }
        }
        QVERIFY2(changed.isEmpty(),
                 qPrintable(QStringLiteral("changed without the focus: ") + changed.join(QLatin1String(", "))));

        QStringList picked;
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            if (!list->isVisible() || !list->isEnabled() || list->currentIndex() + 1 >= list->count()) {
                continue;
            }
            list->setFocus();
            const QString next = list->itemText(list->currentIndex() + 1);
            QSignalSpy activated(list, &QComboBox::activated);
            Testing::WindowSystem::wheel(list, -1);
            if (!window || list->currentText() != next || !activated.isEmpty()) {
                picked << list->objectName();
            }
        }
        QVERIFY2(picked.isEmpty(),
                 qPrintable(QStringLiteral("not stepped as a value: ") + picked.join(QLatin1String(", "))));

        // A calendar that has the focus turns its page, and keeps the day selected.
        QStringList unturned;
        for (QCalendarWidget* calendar : window->findChildren<QCalendarWidget*>()) {
            if (!calendar->isVisible() || !calendar->isEnabled()) {
                continue;
            }
            calendar->setFocus();
            const QDate selected = calendar->selectedDate();
            const int month = calendar->monthShown();
            Testing::WindowSystem::wheel(calendar, -1);
            if (!window || calendar->monthShown() == month || calendar->selectedDate() != selected) {
                unturned << calendar->objectName();
            }
        }
        QVERIFY2(unturned.isEmpty(),
                 qPrintable(QStringLiteral("not turned when focused: ") + unturned.join(QLatin1String(", "))));
    }

    void escapeClosesOnlyThroughACancelButton_data() { Testing::everyWindowRows(); }

    void escapeClosesOnlyThroughACancelButton()
    {
        QPointer<QWidget> window = openActive();
        const QString cancel = kCancelButtons.value(QLatin1String(QTest::currentDataTag()));
        auto* button = cancel.isEmpty() ? nullptr : Testing::child<QAbstractButton>(window, cancel);
        std::unique_ptr<QSignalSpy> pressed;
        if (button != nullptr) {
            pressed = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
        }
        // The key goes to the widget that has the focus, or to the window when none has it.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window.data(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        if (pressed) {
            QCOMPARE(pressed->count(), 1);
        } else {
            QVERIFY(window);
            QVERIFY(window->isVisible());
        }
    }

    // The toolkit's boxes the program shows keep their own Escape: the error frame's warning closes as
    // its Cancel, the stop, exclamation and information boxes as their one button.
    void systemBoxesCloseOnEscape_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("answer");
        QTest::newRow("warning") << int(PromptKind::Warning) << int(PromptAnswer::Cancel);
        QTest::newRow("stop") << int(PromptKind::Stop) << int(PromptAnswer::Ok);
        QTest::newRow("exclamation") << int(PromptKind::Exclamation) << int(PromptAnswer::Ok);
        QTest::newRow("information") << int(PromptKind::Information) << int(PromptAnswer::Ok);
    }

    void systemBoxesCloseOnEscape()
    {
        QFETCH(int, kind);
        QFETCH(int, answer);
        bool shown = false;
        bool keptOpen = false;
        QTimer::singleShot(0, [&] {
            QPointer<QWidget> box = QApplication::activeModalWidget();
            shown = box != nullptr;
            if (!shown) {
                return;
            }
            // The key goes to the button that has the focus, as the window system delivers it.
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr ? focused : box.data(), Qt::Key_Escape);
            QCoreApplication::processEvents();
            keptOpen = box && box->isVisible();
            if (keptOpen) {
                box->close();
            }
        });
        const PromptAnswer given =
            CommonGui::showPrompt({static_cast<PromptKind>(kind), QStringLiteral("Error - Korvane"),
                                   QStringLiteral("Error# 3021\r\rNo current record.")});
        QVERIFY(shown);
        QVERIFY(!keptOpen);
        QCOMPARE(int(given), answer);
    }
};

QTEST_MAIN(TestWheelAndEscape)
#include "tst_wheelandescape.moc"
