// Hostile numbers put into the entry windows' free number boxes and saved: each is refused with a
// message or stored as the number it means, and the stored row never holds NaN, an infinity or a
// value outside the column's range.
#include "TestSupport.h"

#include "activity/frmCardioLog.h"
#include "fitness/frmRurBodyWeight.h"
#include "fitness/frmRurMeasurments.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QTimeEdit>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

using namespace Korvane;

namespace {

const QDate kDay(2004, 1, 5);

// The last message the save gave: its last prompt, or else the window's status.
QString lastMessage(const QString& status)
{
    return Prompts::log().isEmpty() ? status : Prompts::log().constLast().text;
}

// Opens the window, puts the text into the box and saves; returns the message the save gave, or
// nothing when the box cannot hold the text.
using Entry = std::function<std::optional<QString>(const QString& text)>;

// False when the box cuts the text to its length; a box that empties what is no number as it is
// typed holds the text all the same, and its save then refuses the empty box.
bool holds(QLineEdit* box, const QString& text)
{
    box->setText(text);
    return box->text() == text || box->text().isEmpty();
}

std::optional<QString> logActivity(const char* box, const QString& text)
{
    frmCardioLog* window = frmCardioLog::showActivityLog();
    Testing::child<QComboBox>(window, QStringLiteral("cboActivity"))->setEditText(QStringLiteral("Swim"));
    Testing::child<QTimeEdit>(window, QStringLiteral("dtmBegTime"))->setTime(QTime(7, 0));
    Testing::child<QTimeEdit>(window, QStringLiteral("dtmEndTime"))->setTime(QTime(7, 45));
    if (!holds(Testing::child<QLineEdit>(window, QLatin1String(box)), text)) {
        return std::nullopt;
    }
    window->imgSaveTest_Click();
    return lastMessage(window->statusText());
}

// The log's weight box (with a target set, which opens it) or, with no target yet, its target box.
std::optional<QString> logBodyWeight(const char* box, bool targetSet, const QString& text)
{
    if (targetSet) {
        Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TrainerId, Weight_TraineeId, Weight_Date, "
                                 "Weight_Time, Weight_Target) VALUES (5, 5, '2003-12-01', '08:00:00', 150)"));
    }
    QPointer<frmRurBodyWeight> window = frmRurBodyWeight::PassValues(QStringLiteral("Dana"), QStringLiteral("Lee"), 5,
                                                                     kDay, QStringLiteral("Body Weight Entry"));
    Prompts::clearLog();
    if (!holds(Testing::child<QLineEdit>(window, QLatin1String(box)), text)) {
        return std::nullopt;
    }
    QTest::mousePress(Testing::child<QWidget>(window, QStringLiteral("imgSave")), Qt::LeftButton);
    return lastMessage(window->statusText());
}

// The waist of a day's measurements, the other girths 12 inches.
std::optional<QString> measureWaist(const QString& text)
{
    Sql::exec(QStringLiteral("INSERT INTO TargetValues (Target_TraineeId, Target_Date, UpperArm) VALUES (5, "
                             "'2003-12-01', 12)"));
    QPointer<frmRurMeasurments> window = frmRurMeasurments::showMeasurements();
    Prompts::clearLog();
    for (int index = 0; index < 14; ++index) {
        Testing::child<QLineEdit>(window, QStringLiteral("txtMeasurments_%1").arg(index))
            ->setText(QStringLiteral("12"));
    }
    if (!holds(Testing::child<QLineEdit>(window, QStringLiteral("txtMeasurments_10")), text)) {
        return std::nullopt;
    }
    window->mnuSave_Click();
    return lastMessage(window->statusText());
}

struct Box
{
    const char* name;
    Testing::NumberColumn limits;
    Entry enter;
    const char* table;
    const char* column;
};

const QList<Box>& boxes()
{
    const double int16Low = std::numeric_limits<qint16>::min();
    const double int16High = std::numeric_limits<qint16>::max();
    const double single = std::numeric_limits<float>::max();
    static const QList<Box> table{
        {"activity average heart rate",
         {int16Low, int16High, true, 0.0},
         [](const QString& text) { return logActivity("fpAvgHeartRate", text); },
         "Activity_Log",
         "Activity_AvgHr"},
        {"activity miles",
         {-single, single, false, 0.0},
         [](const QString& text) { return logActivity("fpDistance", text); },
         "Activity_Log",
         "Activity_Distance"},
        {"activity MET",
         {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), false, 0.0},
         [](const QString& text) { return logActivity("fpmets", text); },
         "Activity_Log",
         "Activity_Met"},
        {"body weight",
         {0, 1500, false, std::nullopt},
         [](const QString& text) { return logBodyWeight("txtBodyWtLog", true, text); },
         "(SELECT * FROM BodyWeight_Log WHERE Weight_Date <> '2003-12-01')",
         "Weight_Pounds"},
        {"target weight",
         {0, 1500, false, std::nullopt},
         [](const QString& text) { return logBodyWeight("txtTargetWtLog", false, text); },
         "BodyWeight_Log",
         "Weight_Target"},
        {"waist", {0, 200, false, std::nullopt, true}, measureWaist, "Measurements", "Umbilicus"},
    };
    return table;
}

} // namespace

class TestTypedBoxes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase()
    {
        Testing::prepareWindowTests();
        // A locale whose decimal separator is not the point.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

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
    }

    void everyBoxRefusesOrStoresWhatIsMeant_data() { Testing::addHostileNumberRows(boxes()); }

    void everyBoxRefusesOrStoresWhatIsMeant()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QVariant, stored);
        const Box& entry = boxes().at(box);
        const std::optional<QString> message = entry.enter(text);
        if (!message) {
            QSKIP("the box cuts the text to its length");
        }
        Testing::verifyStoredNumber(QLatin1String(entry.table), QLatin1String(entry.column), entry.limits, stored,
                                    *message);
    }
};

QTEST_MAIN(TestTypedBoxes)
#include "tst_typedboxes.moc"
