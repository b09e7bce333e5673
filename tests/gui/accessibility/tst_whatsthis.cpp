// What's This: every control of the program's windows explains itself, and Help, "Whats This ?"
// followed by a click on a control shows its explanation.
#include "TestSupport.h"

#include "EveryWindow.h"
#include "shell/frmMain.h"
#include "tasks/frmRurTasking.h"

#include "core/Deliverable.h"

#include "widgets/LongTextView.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWhatsThis>

using namespace Korvane;

namespace {

bool isControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QCalendarWidget*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const LongTextView*>(widget) || qobject_cast<const QProgressBar*>(widget);
}

} // namespace

class TestWhatsThis : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase() { Testing::refusePromptsAndShutdowns(); }

    // Closing the main window closes the database: each window gets its own.
    void init() { m_sandbox = Testing::signedInSandbox(); }

    void cleanup()
    {
        Testing::closeLeftoverWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Deliverable::setKind(DeliverableKind::MainProgram);
        m_sandbox.reset();
    }

    void everyControlExplainsItself_data() { Testing::everyWindowRows(); }

    void everyControlExplainsItself()
    {
        QFETCH(Testing::Opener, open);
        QFETCH(QStringList, shown);
        QPointer<QWidget> window = open();
        QStringList unexplained;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->whatsThis().isEmpty()) {
                continue;
            }
            const QString name = widget->objectName();
            // A toolbar's button is its action's.
            const auto* tool = qobject_cast<QToolButton*>(widget);
            if (tool != nullptr && tool->defaultAction() != nullptr && name.isEmpty()) {
                unexplained << tool->defaultAction()->text();
            } else if (shown.contains(name) ||
                       (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && isControl(widget))) {
                unexplained << name;
            }
        }
        for (const QString& name : shown) {
            QVERIFY2(window->findChild<QWidget*>(name), qPrintable(name));
        }
        if (window && !window->isVisible()) {
            delete window;
        }
        QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained.join(QLatin1String(", "))));
    }

    void whatsThisModeExplainsTheClickedControl()
    {
        frmMain* main = frmMain::instance();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->command(QStringLiteral("mnuWhatsThis"))->trigger();
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QTest::mouseClick(main->findChild<QToolButton*>(QStringLiteral("imgTask")), Qt::LeftButton);
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        QWidget* explanation = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->inherits("QWhatsThat") && window->isVisible()) {
                explanation = window;
            }
        }
        QVERIFY(explanation);
        QVERIFY(frmRurTasking::openInstance() == nullptr); // the click explained the button, it did not press it
        QWhatsThis::hideText();
    }
};

QTEST_MAIN(TestWhatsThis)
#include "tst_whatsthis.moc"
