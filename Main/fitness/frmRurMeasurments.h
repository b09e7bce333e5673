#pragma once

#include "fitness/SignedInSubject.h"
#include "fitness/logic/Measurements.h"
#include "fitness/logic/TestEditTarget.h"

#include <QList>
#include <QMainWindow>
#include <QScopedPointer>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;

namespace Ui {
class frmRurMeasurments;
}

namespace Korvane {

class ErrorFrame;

// "Body Measurements": the signed-in user records a day's girth measurements beside the user's
// targets, or revises the targets (the two modes); stored measurements come back through the
// tests-entered lookup to be corrected or deleted.
class frmRurMeasurments : public QMainWindow, public TestEditTarget
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1022;
    static constexpr const char* WindowName = "frmRurMeasurments";

    explicit frmRurMeasurments(QWidget* parent = nullptr);
    ~frmRurMeasurments() override;

    // Opens the window's single instance for the user and date, or brings the open one to the
    // front with them (its entries stay as they are).
    static frmRurMeasurments* PassValue(const QString& strFname, const QString& strLname, qint32 lngIdnum,
                                        const QDate& strDate);
    // Opens it as Testing > Measurements does: for the signed-in user on the calendar's date.
    static frmRurMeasurments* showMeasurements();
    static frmRurMeasurments* openInstance();

    void mnuSave_Click();
    void imgSave_Click();
    void optMeasurements_Click(int index);
    void mnuClear_Click();
    void mnuNewMeasurements_Click();
    void mnuNewTarget_Click();
    void mnuEdit_Click();
    void mnuDelete_Click();

    // A stored measurement from the lookup, by its key: measurement mode, the stored values, and the
    // row under edit that the next save replaces.
    void EditValues(const TestRecordHandOver& record) override;

    QString statusText() const;
    // The key of the row under edit, if any.
    std::optional<qint64> rowUnderEdit() const { return m_rowUnderEdit; }

private:
    void Form_Load();
    void buildBoxes();
    void buildMenus(QMenu* fileMenu, QMenu* helpMenu);
    void txtMeasurments_Change(QLineEdit* box);
    void saveMeasurement();
    void saveTargets();
    void closingSteps();
    void showTargets(const GirthTargets& targets);
    std::optional<GirthTargets> readTargets(ErrorFrame& frame);
    // Runs a save under the error frame with the hourglass, which goes whatever happens.
    bool runBusy(const std::function<void()>& save);
    void setBoxes(int first, int count, std::optional<bool> enabled, std::optional<bool> white, bool emptied = false);
    QStringList boxTexts(int first, int count) const;
    bool anyEmpty(int first, int count) const;
    void selectOption(int index);
    MeasurementStore store() const;

    const QScopedPointer<Ui::frmRurMeasurments> m_ui;
    QList<QLineEdit*> m_txtMeasurments;
    QList<QRadioButton*> m_optMeasurements;
    QLabel* m_status = nullptr;
    QAction* m_mnuSave = nullptr;
    QAction* m_mnuClear = nullptr;
    QMenu* m_mnuNew = nullptr;
    QAction* m_mnuEdit = nullptr;
    std::optional<qint64> m_rowUnderEdit;
    // The user the window works on, taken when it opened.
    const TestOwner m_owner = signedInSubject().owner;
};

} // namespace Korvane
