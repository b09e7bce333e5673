#pragma once

#include "users/UserRecordWindow.h"
#include "users/logic/NewUser.h"
#include "users/logic/StartUpOptions.h"

namespace Korvane {

// The window in which a person who has just asked for a new login enters their personal record.
// It receives the login name and password typed at the sign-in and keeps only the password's hash.
// Its save asks the new-user logic to create the user with the user's own copies of the starter
// data, all or nothing, and signs the new user in; File, Close ends the program with nothing
// stored. The window closes itself (and is deleted) after a completed save.
class frmTraineeEntry : public UserRecordWindow
{
    Q_OBJECT

public:
    frmTraineeEntry(const QString& loginName, const QString& password, QWidget* parent = nullptr);
    ~frmTraineeEntry() override;

    // Chooses the new user number; false when the choice failed and was cancelled.
    bool GenerateWorkOutId();

    void imgExit_Click() override;
    void mnuExit_Click() override;

    qint32 userNumber() const { return m_userNumber; }

signals:
    // The new user is stored and signed in: the main window opens with the user's switches.
    void signedIn(const StartUpSwitches& switches);

private:
    void Form_Load(const QString& password);
    void Process();
    void showUserNumber();
    NewUserRecord newUser() const;

    qint32 m_userNumber = 0;
    QString m_loginName;
    QString m_passwordHash;
};

} // namespace Korvane
