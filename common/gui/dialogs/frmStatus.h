#pragma once

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class frmStatus;
}

namespace Korvane {

// The progress window shown while a user is created or removed. Its mode comes from the sign-in
// value gblnDeleteTrainee when it is made; the caller reports steps and closes it with UnloadForm.
// The user cannot close it.
class frmStatus : public QDialog
{
    Q_OBJECT

public:
    static constexpr int CreateSteps = 155;
    static constexpr int DeleteSteps = 275;

    explicit frmStatus(QWidget* parent = nullptr);
    ~frmStatus() override;

    // Adds the steps to the running total and shows it; a total past the bar's end is refused.
    void DisplayProcedures(qint16 steps);
    // Resets the running total and closes the window.
    void UnloadForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const QScopedPointer<Ui::frmStatus> m_ui;
    bool m_unloading = false;
};

} // namespace Korvane
