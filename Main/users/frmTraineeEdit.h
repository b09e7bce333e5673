#pragma once

#include "users/UserRecordWindow.h"

#include "base/Notice.h"

namespace Korvane {

// The window in which the signed-in user edits his or her personal record ("Edit User
// Information"). It opens from the main window's Edit User command in the mode "Edit"; Save
// stores the record, the birthday dates and the login row's names in one transaction, brings the
// main window's header and the user's metrics up to date and closes the window. File, Close and the
// title bar's close button leave without storing anything.
class frmTraineeEdit : public UserRecordWindow
{
    Q_OBJECT

public:
    explicit frmTraineeEdit(QWidget* parent = nullptr);
    ~frmTraineeEdit() override;

    // Shows the window for glngTraineeId, or brings the open one to the front unchanged.
    static frmTraineeEdit* showEditor();
    // Raised when a save has changed the signed-in user's names, before the user's metrics are read.
    static Notice& loginNamesChanged();

    void imgExit_Click() override;
    void mnuExit_Click() override;

private:
    void Form_Load();
    bool Process();

    bool m_editing = false; // a record was loaded in the mode "Edit"
};

} // namespace Korvane
