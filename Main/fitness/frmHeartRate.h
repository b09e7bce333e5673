#pragma once

#include "fitness/SignedInSubject.h"
#include "fitness/logic/EarlierValueTarget.h"
#include "fitness/logic/HeartRateTests.h"
#include "fitness/logic/RowUnderEdit.h"
#include "fitness/logic/TestEditTarget.h"

#include <QMainWindow>
#include <QScopedPointer>

#include <optional>

class QAction;
class QLabel;

namespace Ui {
class frmHeartRate;
}

namespace Korvane {

class MaskedBox;
class OptionGroup;

// "Indirect Heart Rate Test": a target heart rate for the signed-in user by heart-rate reserve
// (from the age, the resting heart rate and an intensity, with a training range of 60 to 80 % of
// the reserve) or as a percentage of the age-predicted maximum, and the stored tests of both kinds.
class frmHeartRate : public QMainWindow, public TestEditTarget, public EarlierValueTarget
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1025;
    static constexpr const char* WindowName = "frmHeartRate";

    explicit frmHeartRate(QWidget* parent = nullptr);
    ~frmHeartRate() override;

    // Opens the window's single instance on the date, for the test named "Heart Rate Reserve" or
    // "Percent Max Heart Rate" (any other name selects no test). The names and number are not used:
    // the window works for the signed-in user.
    static frmHeartRate* PassValues(const QString& strFname, const QString& strLname, qint32 lngIdnum,
                                    const QDate& strDate, const QString& strTest);
    static frmHeartRate* openInstance();

    void optHeartTest_Click(int index);
    void cmdCalculate_Click(int index);
    void cmdCalculateNew_Click(int index);
    void cmdLookup_Click(int index);
    void imgSaveTest_Click();
    // A picked intensity (code 1) or resting heart rate (code 2).
    void PassBackBeats(double intBeats, int intLookup);

    void EditValues(const TestRecordHandOver& record) override;
    void takeEarlierValue(const EarlierValues::Pick& pick) override;

    QString statusText() const;

private:
    void buildMenus(QMenu* fileMenu, QMenu* helpMenu);
    void setBoxes(const QList<MaskedBox*>& boxes, bool open);
    void paintResults(const QList<QLabel*>& results, bool open);
    void emptyResults(int index);
    void saveReserve();
    void savePercentMax();
    QString ageText() const;

    const QScopedPointer<Ui::frmHeartRate> m_ui;
    OptionGroup* m_tests = nullptr;
    QLabel* m_status = nullptr;
    // The stored test that the next save of its kind replaces, once one is loaded for editing.
    RowUnderEdit m_rowUnderEdit;
    // The rates the result labels show while they show them, kept as the texts a save stores: worked
    // out, or as a stored test loaded for editing holds them.
    struct ReserveResults
    {
        QString target;
        QString lower;
        QString upper;
    };
    ReserveResults m_reserve;
    QString m_maxTarget;
    void showReserve(const ReserveResults& results);
    void showMaxTarget(const QString& target);
    // The user the window works on, taken when it opened.
    const TestSubject m_subject = signedInSubject();
};

} // namespace Korvane
