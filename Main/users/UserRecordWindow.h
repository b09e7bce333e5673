#pragma once

#include "users/logic/UserRecord.h"

#include <QList>
#include <QMainWindow>
#include <QScopedPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace Ui {
class UserRecordWindow;
}

namespace Korvane {

// What the new-user and the edit-user windows share: the personal record's boxes with their lists,
// masks and checks, the save's test of the required fields, the help commands and the status line.
// Each window brings its own loading, save and close, and the few texts in which it differs.
class UserRecordWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1007;     // the new-user window
    static constexpr int EditHelpContextId = 1003; // the edit-user window

    ~UserRecordWindow() override;

    void EnableControls();

    // The checks run when the focus leaves a box; true when the box's entry is accepted.
    bool cboTitle_Validate();
    bool cboTraineeSex_Validate();
    bool fpMaskBirthDay_Validate();
    bool fpTraineeAge_Validate();
    void cboHeight_LostFocus(int index);

    // Save (the image button and File, Save) and File, Close.
    virtual void imgExit_Click() = 0;
    virtual void mnuExit_Click() = 0;

    QString statusText() const;

protected:
    // Where one user-record window differs from the other.
    struct Differences
    {
        QString objectName;
        QString caption;
        QString saveWhatsThis;
        UserRecordChecks::CheckRules rules;
        bool closable = false; // the title bar's close button closes the window like File, Close
        int helpContextId = HelpContextId;
    };

    UserRecordWindow(const Differences& differences, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Empties every box and sets the masks of the masked boxes.
    void ClearForm();
    // The boxes EnableControls enables, and the user number's box too.
    void DisableControls();
    // Tints every missing required field and moves the focus to the first; when one is missing,
    // says so in the status line and the message box. True when all are in order.
    bool checkRequiredFields();

    void setStatus(const QString& text);
    void setTinted(QWidget* box, bool tinted);
    // Moves the focus without running the check of the box it leaves.
    void moveFocus(QWidget* box);
    // Closes the window without asking, and without running the checks of the box it leaves.
    void closeNow();

    // The record as the boxes hold it; the user number is the number its box shows (0 when it is empty).
    UserRecord record() const;
    // Shows the user number in its box, in the locale's digits; none for 0.
    void showUserNumber(qint32 number);
    // Fills the boxes from a stored record.
    void showRecord(const UserRecord& record);

    const QScopedPointer<Ui::UserRecordWindow> m_ui;
    QList<QComboBox*> m_cboHeight;
    qint32 m_shownNumber = 0; // the number the user number's box shows, kept as the number
    bool m_saving = false;

private:
    void apply(QWidget* box, const UserRecordChecks::Verdict& verdict);
    QWidget* boxFor(UserRecordChecks::Field field) const;
    UserRecordChecks::Entries entries() const;
    QList<QWidget*> entryControls() const;
    void showHelpMenu(QWidget* frame, const QPoint& position);

    const UserRecordChecks::CheckRules m_rules;
    const bool m_closable;
    bool m_leaving = false; // a box is being checked as the focus leaves it
    QLabel* m_statusPanel = nullptr;
    QMenu* m_helpMenu = nullptr;
    bool m_movingFocus = false;
    bool m_closing = false;
    bool m_focused = false;
};

} // namespace Korvane
