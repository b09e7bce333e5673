#pragma once

#include "fitness/SignedInSubject.h"
#include "fitness/logic/EarlierValueTarget.h"

#include <QMainWindow>
#include <QScopedPointer>

class QLabel;

namespace Ui {
class frmEstimates;
}

namespace Korvane {

// "Estimate Max Weights": the signed-in user's one-repetition maximum for a weights exercise, from a
// weight lifted 1 to 12 times, stored for the weights grids to work from.
class frmEstimates : public QMainWindow, public EarlierValueTarget
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1021;
    static constexpr const char* WindowName = "frmEstimates";

    explicit frmEstimates(QWidget* parent = nullptr);
    ~frmEstimates() override;

    static frmEstimates* showEstimates();
    static frmEstimates* openInstance();

    // The exercises of the group picked in the earlier-value list.
    void PassBackValue(const QString& strValue);
    void takeEarlierValue(const EarlierValues::Pick& pick) override;

    void cmdLookup_Click();
    void cboReps_Click();
    void imgCalculate_Click();
    void Image1_Click();
    void mnuNew_Click();

    QString statusText() const;

private:
    void Form_Load();
    void buildMenus(QMenu* fileMenu, QMenu* helpMenu);

    const QScopedPointer<Ui::frmEstimates> m_ui;
    // The maximum the label shows while it shows one, kept as the number.
    int m_oneRepMax = 0;
    QLabel* m_status = nullptr;
    // The user whose estimates the window stores, taken when it opened.
    const qint32 m_user = signedInSubject().owner.user;
};

} // namespace Korvane
