#pragma once

#include "logic/NewUser.h"

#include <QList>
#include <QMainWindow>
#include <QScopedPointer>

class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class frmTraineeEntry;
}

namespace Korvane {

// The window in which a person who has just asked for a new login enters their personal record.
// Its save creates the user, provisions the user's own copies of the starter data and opens the
// main window; File, Close ends the program with nothing stored. The window closes itself
// (and is deleted) after a completed save.
class frmTraineeEntry : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1007;
    static constexpr int HelpContentsId = 1000;

    explicit frmTraineeEntry(QWidget* parent = nullptr);
    ~frmTraineeEntry() override;

    // Chooses the new user number; false when the choice failed and was cancelled.
    bool GenerateWorkOutId();
    void EnableControls();

    // The checks run when the focus leaves a box; true when the box's entry is accepted.
    bool cboTitle_Validate();
    bool cboTraineeSex_Validate();
    bool fpMaskBirthDay_Validate();
    bool fpTraineeAge_Validate();
    void cboHeight_LostFocus(int index);

    // Save (the image button and File, Save) and File, Close.
    void imgExit_Click();
    void mnuExit_Click();

    qint32 userNumber() const { return m_userNumber; }
    QString statusText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void ClearForm();
    void AddRecord();
    void Process();
    void showUserNumber();

    void setStatus(const QString& text);
    void setTinted(QWidget* box, bool tinted);
    void apply(QWidget* box, const NewUserChecks::Verdict& verdict);
    // Moves the focus without running the check of the box it leaves.
    void moveFocus(QWidget* box);
    QWidget* boxFor(NewUserChecks::Field field) const;
    NewUserChecks::Entries entries() const;
    NewUserRecord record() const;
    void showHelpMenu(QWidget* frame, const QPoint& position);

    const QScopedPointer<Ui::frmTraineeEntry> m_ui;
    QList<QComboBox*> m_cboHeight;
    QLabel* m_statusPanel;
    qint32 m_userNumber = 0;
    bool m_movingFocus = false;
    bool m_saving = false;
    bool m_closing = false;
    bool m_placed = false;
};

} // namespace Korvane
