// Under a locale that writes digits of its own (Persian, Arabic), what a person types, pastes or
// commits by an input method into a box of numbers shows in the locale's digits, whatever script the
// digits came in, and is stored as the number typed; under a locale of Latin digits, with a decimal
// point or a decimal comma, so is the number typed in its form.
#include "TestSupport.h"

#include "activity/frmCardioLog.h"
#include "fitness/frmRurBodyWeight.h"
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

// The window a box of numbers lies in, opened ready to save but for the box, and its save.
struct NumberWindow
{
    QWidget* (*open)();
    void (*save)(QWidget*);
};

QWidget* openMeasurements()
{
    Sql::exec(QStringLiteral("INSERT INTO TargetValues (Target_TraineeId, Target_Date, UpperArm) VALUES (5, "
                             "'2003-12-01', 12)"));
    auto* measurements = frmRurMeasurments::showMeasurements();
    for (int index = 0; index < 14; ++index) {
        Testing::child<QLineEdit>(measurements, QStringLiteral("txtMeasurments_%1").arg(index))
            ->setText(QLocale().toString(12));
    }
    return measurements;
}

QWidget* openActivityLog()
{
    frmCardioLog* log = frmCardioLog::showActivityLog();
    Testing::child<QComboBox>(log, QStringLiteral("cboActivity"))->setEditText(QStringLiteral("Swim"));
    Testing::child<QTimeEdit>(log, QStringLiteral("dtmBegTime"))->setTime(QTime(7, 0));
    Testing::child<QTimeEdit>(log, QStringLiteral("dtmEndTime"))->setTime(QTime(7, 45));
    return log;
}

// The body weight log, with a standing target, so that it opens ready for a weight.
QWidget* openBodyWeightLog()
{
    Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TrainerId, Weight_TraineeId, Weight_Date, "
                             "Weight_Time, Weight_Target) VALUES (5, 5, '2003-12-01', '08:00:00', 165)"));
    return frmRurBodyWeight::PassValues(QStringLiteral("Dana"), QStringLiteral("Lee"), 5, kDay,
                                        QStringLiteral("Body Weight Entry"));
}

const NumberWindow kMeasurements{openMeasurements,
                                 [](QWidget* window) { qobject_cast<frmRurMeasurments*>(window)->mnuSave_Click(); }};
const NumberWindow kActivityLog{openActivityLog,
                                [](QWidget* window) { qobject_cast<frmCardioLog*>(window)->imgSaveTest_Click(); }};
const NumberWindow kBodyWeightLog{openBodyWeightLog,
                                  [](QWidget* window) { qobject_cast<frmRurBodyWeight*>(window)->imgSave_Click(); }};

// A box the text is put into, and where its saved number lies.
struct NumberBox
{
    const char* name;
    const NumberWindow* window;
    const char* box;
    bool whole;
    const char* storedQuery;
};

const NumberBox kBoxes[] = {
    {"waist", &kMeasurements, "txtMeasurments_10", false, "SELECT Umbilicus FROM Measurements"},
    {"average heart rate", &kActivityLog, "fpAvgHeartRate", true, "SELECT Activity_AvgHr FROM Activity_Log"},
    {"miles", &kActivityLog, "fpDistance", false, "SELECT Activity_Distance FROM Activity_Log"},
    {"body weight", &kBodyWeightLog, "txtBodyWtLog", false,
     "SELECT Weight_Pounds FROM BodyWeight_Log WHERE Weight_Pounds > 0"},
};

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
    // takes a fraction, by every way a text arrives, under Persian and Arabic; and Latin digits with the
    // locale's decimal separator or the point under the C locale and German.
    void digitsShowInTheLocalesOwnAndStoreTheNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        const struct
        {
            const char* locale;
            const char* script;
            QString fraction; // 32.5
            QString whole;    // 125
        } scripts[] = {
            {"fa_IR", "Persian", QStringLiteral("\u06F3\u06F2\u066B\u06F5"), QStringLiteral("\u06F1\u06F2\u06F5")},
            {"fa_IR", "Arabic-Indic", QStringLiteral("\u0663\u0662\u066B\u0665"), QStringLiteral("\u0661\u0662\u0665")},
            {"fa_IR", "Latin", QStringLiteral("32\u066B5"), QStringLiteral("125")},
            {"fa_IR", "Latin with a point", QStringLiteral("32.5"), QStringLiteral("125")},
            {"ar_EG", "Persian", QStringLiteral("\u06F3\u06F2\u066B\u06F5"), QStringLiteral("\u06F1\u06F2\u06F5")},
            {"ar_EG", "Arabic-Indic", QStringLiteral("\u0663\u0662\u066B\u0665"), QStringLiteral("\u0661\u0662\u0665")},
            {"ar_EG", "Latin", QStringLiteral("32\u066B5"), QStringLiteral("125")},
            {"C", "Latin", QStringLiteral("32.5"), QStringLiteral("125")},
            {"de_DE", "Latin with a comma", QStringLiteral("32,5"), QStringLiteral("125")},
            {"de_DE", "Latin with a point", QStringLiteral("32.5"), QStringLiteral("125")},
        };
        for (const auto& [locale, script, fraction, whole] : scripts) {
            for (int box = 0; box < static_cast<int>(std::size(kBoxes)); ++box) {
                for (const char* gesture : {"typed", "Ctrl+V", "committed"}) {
                    const bool wholeBox = kBoxes[box].whole;
                    QTest::addRow("%s, %s, %s, %s", locale, kBoxes[box].name, script, gesture)
                        << locale << box << gesture << (wholeBox ? whole : fraction) << (wholeBox ? 125.0 : 32.5);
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
        QPointer<QWidget> window = of.window->open();
        auto* typedInto = Testing::child<QLineEdit>(window, QLatin1String(of.box));
        typedInto->setFocus(Qt::MouseFocusReason);
        typedInto->clear();
        Testing::putText(typedInto, gesture, text);
        const QString shown = typedInto->text();
        // Every digit typed is there, in the locale's script.
        const auto digits = [](const QString& of) {
            return std::count_if(of.cbegin(), of.cend(), [](QChar c) { return c.isDigit(); });
        };
        QCOMPARE(digits(shown), digits(text));
        QVERIFY2(Testing::inLocaleDigitsOnly(shown), qPrintable(shown));
        of.window->save(window);
        QCOMPARE(Sql::scalar(QLatin1String(of.storedQuery)).toDouble(), number);
    }
};

QTEST_MAIN(TestLocaleDigits)
#include "tst_localedigits.moc"
