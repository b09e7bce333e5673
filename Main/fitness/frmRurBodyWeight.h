#pragma once

#include "fitness/SignedInSubject.h"
#include "fitness/logic/BodyWeight.h"
#include "fitness/logic/BodyWeightSteps.h"
#include "fitness/logic/EarlierValueTarget.h"
#include "fitness/logic/RowUnderEdit.h"
#include "fitness/logic/TestEditTarget.h"

#include "base/EntryChecks.h"

#include <QList>
#include <QMainWindow>
#include <QScopedPointer>

#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class frmRurBodyWeight;
}

namespace Korvane {

class ErrorFrame;
class OptionGroup;

// "Body Weight Testing": the body-weight log, with a standing target weight, of the user signed in
// when the window opened, the target weight at a desired body fat percentage, and the ideal weight
// range of the height-weight table, one panel open at a time. Stored records come back through the
// tests-entered lookup, and earlier values through the earlier-value list, which closes with the
// window.
class frmRurBodyWeight : public QMainWindow, public TestEditTarget, public EarlierValueTarget
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1023;
    static constexpr const char* WindowName = "frmRurBodyWeight";

    using Panel = BodyWeight::Panel;

    explicit frmRurBodyWeight(QWidget* parent = nullptr);
    ~frmRurBodyWeight() override;

    // Opens the window's single instance for the user and date in the mode ("Body Weight Entry",
    // "Target BodyWeight", "Relative Weight", "BodyWeight Target"), or applies the mode to the open
    // one. Any other word sets the date and user number only. The names are not used.
    static frmRurBodyWeight* PassValues(const QString& strFname, const QString& strLname, qint32 lngIdnum,
                                        const QDate& strDate, const QString& strTest);
    // Opens it as the main window's Testing menu does: for the signed-in user on the calendar's day.
    static frmRurBodyWeight* showFor(const QString& strTest);
    static frmRurBodyWeight* openInstance();

    // True when the user has a standing target, which it has then put into the closed target box.
    bool CheckTarget();
    void optTests_Click(int index);
    void optWeight_Click(int index);
    void imgSave_Click();
    void cmdCalculate_Click(int index);
    void cmdCalculateNew_Click(int index);
    void cmdSetTarget_Click();
    void cmdTargLookup_Click(int index);
    void cmdLookup_Click(int index);
    // A value picked from the pick-list: kinds 3 to 7 fill % BF, % BFD, the target weight, the height
    // and the ideal panel's weight.
    void PassBackValue(double dblValue, int intLookup);
    void takeEarlierValue(const EarlierValues::Pick& pick) override;

    // A stored weight, target calculation or ideal-weight result from the lookup, by its key: it
    // stands in the window as the record under edit, which the panel's next save replaces.
    void EditValues(const TestRecordHandOver& record) override;

    QString statusText() const;

    // The key of the record under edit, if any.
    std::optional<qint64> rowUnderEdit() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();
    void buildMenus(QMenu* fileMenu, QMenu* helpMenu);
    void buildChecks();
    void Form_Load();
    void applyMode(const QString& mode);
    // Carries the steps out on the controls, in their order.
    void apply(const BodyWeight::Steps& steps);
    void applyToGroup(OptionGroup* group, const BodyWeight::Step& step);
    void applyToBox(QWidget* box, const BodyWeight::Step& step);
    // Shows why a save refuses; true when it does.
    bool refused(const BodyWeight::Steps& refusal);
    QWidget* box(BodyWeight::Control control) const;
    OptionGroup* group(BodyWeight::Control control) const;
    void saveIdeal(ErrorFrame& frame);
    void saveTargetCalculation(ErrorFrame& frame);
    void saveWeight(ErrorFrame& frame);
    void saveTarget(ErrorFrame& frame);
    void newEntry(const QString& mode, const QDate& date);
    void openLookup(const std::optional<BodyWeight::Lookup>& button, const QString& procedure);
    void runCheck(QLineEdit* box, BodyWeight::Field field, BodyWeight::Event event);
    BodyWeight::Store store() const;
    std::optional<int> selectedGender() const;

    const QScopedPointer<Ui::frmRurBodyWeight> m_ui;
    std::unique_ptr<HintLine> m_hint;
    LeaveChecks* m_leaveChecks = nullptr;
    OptionGroup* m_optTests = nullptr;
    OptionGroup* m_optWeight = nullptr;
    OptionGroup* m_optGender = nullptr;
    // The stored record loaded for editing, with the panel whose save replaces it.
    RowUnderEdit m_rowUnderEdit;
    // The user the window works on, taken when it opened.
    const TestSubject m_subject = signedInSubject();
};

} // namespace Korvane
