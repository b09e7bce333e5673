// Under a locale that writes digits of its own (Persian, Arabic), what a person types, pastes or
// commits by an input method into a box of numbers shows in the locale's digits, whatever script the
// digits came in, and is stored as the number typed.
#include "TestSupport.h"

#include "activity/frmCardioLog.h"
#include "fitness/frmRurMeasurments.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QTimeEdit>

#include <algorithm>
#include <memory>

using namespace Korvane;

namespace {

const QDate kDay(2004, 1, 5);

// The box of the window that the text is put into, and where its saved number lies.
struct NumberBox
{
    const char* name;
    const char* box;
    const char* storedQuery;
};

const NumberBox kBoxes[] = {
    {"waist", "txtMeasurments_10", "SELECT Umbilicus FROM Measurements"},
    {"average heart rate", "fpAvgHeartRate", "SELECT Activity_AvgHr FROM Activity_Log"},
};

// Opens the box's window ready to save; returns the box.
QLineEdit* openBox(const NumberBox& of, QPointer<QWidget>& window)
{
    if (QLatin1String(of.box) == QLatin1String("txtMeasurments_10")) {
        Sql::exec(QStringLiteral("INSERT INTO TargetValues (Target_TraineeId, Target_Date, UpperArm) VALUES (5, "
                                 "'2003-12-01', 12)"));
        auto* measurements = frmRurMeasurments::showMeasurements();
        for (int index = 0; index < 14; ++index) {
            Testing::child<QLineEdit>(measurements, QStringLiteral("txtMeasurments_%1").arg(index))
                ->setText(QLocale().toString(12));
        }
        window = measurements;
    } else {
        frmCardioLog* log = frmCardioLog::showActivityLog();
        Testing::child<QComboBox>(log, QStringLiteral("cboActivity"))->setEditText(QStringLiteral("Swim"));
        Testing::child<QTimeEdit>(log, QStringLiteral("dtmBegTime"))->setTime(QTime(7, 0));
        Testing::child<QTimeEdit>(log, QStringLiteral("dtmEndTime"))->setTime(QTime(7, 45));
        window = log;
    }
    auto* box = Testing::child<QLineEdit>(window, QLatin1String(of.box));
    box->setFocus(Qt::MouseFocusReason);
    box->clear();
    return box;
}

void save(QWidget* window)
{
    if (auto* log = qobject_cast<frmCardioLog*>(window)) {
        log->imgSaveTest_Click();
    } else {
        qobject_cast<frmRurMeasurments*>(window)->mnuSave_Click();
    }
}

} // namespace

class TestLocaleDigits : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signInDana();
        g().gdtmCurrentDate = kDay;
        Clock::setFixed(QDateTime(QDate(2004, 1, 6), QTime(9, 15)));
        Testing::answerMessagesCancelWarnings();
    }

    void cleanup()
    {
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Persian digits, Arabic-Indic ones and Latin ones, with the Arabic decimal separator where the box
    // takes a fraction, by every way a text arrives, under Persian and Arabic.
    void digitsShowInTheLocalesOwnAndStoreTheNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        const struct
        {
            const char* script;
            QString girth; // 32.5
            QString rate;  // 125
        } scripts[] = {
            {"Persian", QStringLiteral("\u06F3\u06F2\u066B\u06F5"), QStringLiteral("\u06F1\u06F2\u06F5")},
            {"Arabic-Indic", QStringLiteral("\u0663\u0662\u066B\u0665"), QStringLiteral("\u0661\u0662\u0665")},
            {"Latin", QStringLiteral("32\u066B5"), QStringLiteral("125")},
            {"Latin with a point", QStringLiteral("32.5"), QStringLiteral("125")},
        };
        for (const char* locale : {"fa_IR", "ar_EG"}) {
            for (const auto& [script, girth, rate] : scripts) {
                for (const char* gesture : {"typed", "Ctrl+V", "committed"}) {
                    QTest::addRow("%s, waist, %s, %s", locale, script, gesture)
                        << locale << 0 << gesture << girth << 32.5;
                    QTest::addRow("%s, average heart rate, %s, %s", locale, script, gesture)
                        << locale << 1 << gesture << rate << 125.0;
                }
            }
        }
    }

    void digitsShowInTheLocalesOwnAndStoreTheNumber()
    {
        QFETCH(QString, locale);
        QFETCH(int, box);
        QFETCH(QString, gesture);
        QFETCH(QString, text);
        QFETCH(double, number);
        QLocale::setDefault(QLocale(locale));
        const NumberBox& of = kBoxes[box];
        QPointer<QWidget> window;
        QLineEdit* typedInto = openBox(of, window);
        Testing::putText(typedInto, gesture, text);
        const QString shown = typedInto->text();
        // Every digit typed is there, in the locale's script.
        const auto digits = [](const QString& of) {
            return std::count_if(of.cbegin(), of.cend(), [](QChar c) { return c.isDigit(); });
        };
        QCOMPARE(digits(shown), digits(text));
        QVERIFY2(Testing::inLocaleDigitsOnly(shown), qPrintable(shown));
        save(window);
        QCOMPARE(Sql::scalar(QLatin1String(of.storedQuery)).toDouble(), number);
    }
};

QTEST_MAIN(TestLocaleDigits)
#include "tst_localedigits.moc"
