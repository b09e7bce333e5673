#pragma once

#include "users/UserRecordWindow.h"
#include "users/logic/NewUser.h"

namespace Korvane {

// The window in which a person who has just asked for a new login enters their personal record.
// Its save creates the user, provisions the user's own copies of the starter data and opens the
// main window; File, Close ends the program with nothing stored. The window closes itself
// (and is deleted) after a completed save.
class frmTraineeEntry : public UserRecordWindow
{
    Q_OBJECT

public:
    explicit frmTraineeEntry(QWidget* parent = nullptr);
    ~frmTraineeEntry() override;

    // Chooses the new user number; false when the choice failed and was cancelled.
    bool GenerateWorkOutId();

    void imgExit_Click() override;
    void mnuExit_Click() override;

    qint32 userNumber() const { return m_userNumber; }

private:
    void Form_Load();
    void Process();
    void showUserNumber();
    NewUserRecord newUser() const;

    qint32 m_userNumber = 0;
};

} // namespace Korvane
