#pragma once

#include "wizard/logic/WizardPages.h"
#include "wizard/logic/WizardSteps.h"

#include <QDialog>
#include <QList>
#include <QScopedPointer>

#include <functional>
#include <memory>

class QAction;
class QPushButton;

namespace Ui {
class frmAppWizard;
}

namespace Korvane {

class clsVantorReports;

// What the wizard's page buttons reach of the main window: its commands, whose state each button
// mirrors and which most buttons run, and the scheduling window opened from the wizard.
struct WizardHost
{
    // The main window's command of a control name; nullptr when there is none.
    std::function<QAction*(const QString& control)> command;
    // Opens the scheduling window so that closing it leaves the main window as it is.
    std::function<void()> openScheduleFromWizard;
};

// "Program Wizard": nine pages of getting started, each page's buttons opening the matching window,
// with the step the user saved and the switch that opens it after sign-in.
class frmAppWizard : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1002;

    explicit frmAppWizard(WizardHost host, QWidget* parent = nullptr);
    ~frmAppWizard() override;

    // Opens the window's single instance, modeless and kept in front of the window it is opened
    // over; an open wizard is brought forward as it is.
    static frmAppWizard* showWizard(const WizardHost& host, QWidget* over = nullptr);
    // The open wizard, or nullptr.
    static frmAppWizard* openInstance();

    // 0 Close, 1 Back, 2 Next, 3 Save/Finish.
    void cmdActions_Click(int index);
    // True when the signed-in user has a stored questionnaire; a failed check is reported here.
    Wizard::Questionnaire CheckForParq();

    int currentStep() const { return m_step; }

private:
    void buildPages();
    void SavedPosition();
    void showStep(int step);
    void say(const Wizard::Message& message);
    void closeWizard();
    void saveStep();
    void pressPageButton(const Wizard::PageButton& button);
    void openComponent(const Wizard::PageButton& button);
    void printReport(const Wizard::PageButton& button);
    QAction* commandOf(const Wizard::PageButton& button) const;

    const QScopedPointer<Ui::frmAppWizard> m_ui;
    WizardHost m_host;
    QList<QWidget*> m_pages;
    QList<QPushButton*> m_actions;
    std::unique_ptr<clsVantorReports> m_reports;
    int m_step = 0;
};

} // namespace Korvane
