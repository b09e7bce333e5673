#pragma once

#include "worksheets/logic/DataEntrySheets.h"

#include <QMainWindow>
#include <QScopedPointer>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;

namespace Ui {
class frmTestingEntry;
}

namespace Korvane {

class clsVantorReports;

// "Worksheet Reports": the signed-in user ticks which of the twelve blank data-entry worksheets to
// print, views them in the report viewer, and saves the choice, which the window loads again when
// it opens.
class frmTestingEntry : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1032;

    explicit frmTestingEntry(QWidget* parent = nullptr);
    ~frmTestingEntry() override;

    // Opens the window's single instance (or takes the open one), ticks the boxes saved under the
    // report name strReport for the signed-in user when there are any, and shows it modeless. The
    // other arguments are accepted for the callers' sake and not used.
    static frmTestingEntry* SelectReportOptions(const QString& strReport, const QString& strReportName,
                                                qint32 lngTrainee, bool blnWorkoutReport);
    static frmTestingEntry* openInstance();

    // View: prints the ticked worksheets for the signed-in user and shows them.
    void imgNew_Click();
    // Settings > Save: saves the ticks under the report name, replacing saved ones after a question,
    // or clears them when no box is ticked.
    void mnuSaveSettings_Click();

    QString statusText() const;

private:
    void loadSaved(const QString& reportName);
    DataEntrySheets::Boxes boxes() const;
    void setBoxes(const DataEntrySheets::Boxes& values);

    const QScopedPointer<Ui::frmTestingEntry> m_ui;
    QList<QCheckBox*> m_chkReportOptions;
    QLabel* m_status = nullptr;
    std::unique_ptr<clsVantorReports> m_reports;
};

} // namespace Korvane
