#pragma once

#include "fitness/SignedInSubject.h"
#include "fitness/logic/TestEditTarget.h"

#include "base/Notice.h"

#include <QList>
#include <QMainWindow>
#include <QScopedPointer>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QTimer;

namespace Ui {
class frmParq;
}

namespace Korvane {

class YesNoPair;
class clsVantorReports;

// "Physical Activity Readiness Questionaire (PAR-Q)": seven Yes / No health-screening questions, the
// advice they call for, the user's stored questionnaires and their report.
class frmParq : public QMainWindow, public TestEditTarget
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1020;
    static constexpr const char* WindowName = "frmParq";

    explicit frmParq(QWidget* parent = nullptr);
    ~frmParq() override;

    // Shows the window's single instance, opening it blank when it is closed.
    static frmParq* showParq();
    static frmParq* openInstance();
    // Raised whenever a questionnaire window stores a questionnaire.
    static Notice& questionnaireStored();

    void ClearControls();
    void DisableControls();
    void EnableControls();
    bool CheckForRecords();
    void EditValues(const TestRecordHandOver& record) override;

    void imgCheckParq_Click();
    void imgSave_Click();
    // The report of the stored questionnaires, from the picture or from the Parq menu.
    void imgReport_Click();
    void mnuShowReport_Click();
    void mnuNewParq_Click();

    QString statusText() const;
    QList<YesNoPair*> questions() const { return m_questions; }

private:
    void Form_Load();
    void buildMenus(QMenu* fileMenu, QMenu* helpMenu);
    void lineUpUnderHeading(const QList<QCheckBox*>& yes);
    void showDetermination(const QString& text, bool doctor);
    bool showReport();
    std::optional<std::array<bool, 7>> answers() const;
    void setPictures(bool enabled);

    const QScopedPointer<Ui::frmParq> m_ui;
    QList<YesNoPair*> m_questions;
    QLabel* m_status = nullptr;
    QTimer* m_clock = nullptr;
    std::unique_ptr<clsVantorReports> m_reports;
    // The user the window stores for, taken when it opened.
    const TestOwner m_owner = signedInSubject().owner;
    // The stored questionnaire the next save replaces, once one is loaded for editing.
    std::optional<qint64> m_rowUnderEdit;
};

} // namespace Korvane
