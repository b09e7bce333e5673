#pragma once

#include "WorkoutFileWindow.h"

#include "logic/DesignNumbers.h"

#include <QScopedPointer>

namespace Ui {
class frmImportWorkout;
}

namespace Korvane {

// "Import Workout": reads a training file into the user's designs of the design area that opened it.
// One per library; it keeps its draw of design numbers for as long as it is open.
class frmImportWorkout : public WorkoutFileWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1036;

    // Shows the window for the design area of the category word; a file already shown is checked
    // again against it.
    static frmImportWorkout* PassProgramCategory(const QString& category);

    ~frmImportWorkout() override;

    void cmdImportLookup_Click();
    void cmdImport_Click();
    void ImportFile();

private:
    explicit frmImportWorkout(QWidget* parent = nullptr);
    void CheckWorkout();
    // Tells why the chosen file cannot be read; false when it can.
    bool refused(const QString& message);

    const QScopedPointer<Ui::frmImportWorkout> m_ui;
    QString mstrImportCategory;
    bool mblnPathChosen = false;
    DesignNumbers m_numbers;
};

} // namespace Korvane
