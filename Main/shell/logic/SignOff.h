#pragma once

#include <QObject>

namespace Korvane {
struct SignInValues;
}

namespace Korvane {

// The end of a signed-in session. Log Off, a restore of the database and the removal of the
// signed-in user all end the session here: a new instance of the program starts at the login
// window, then the main window, which listens for sessionEnded(), closes and this instance ends.
// Each call names the session's sign-in values; ending the session signs their user out.
class SignOff : public QObject
{
    Q_OBJECT

public:
    static SignOff& instance();

    // Starts the new instance and ends the session. False, with the user still signed in, when no
    // new instance could be started (the error frame has told the user why).
    bool signOff(SignInValues& session);
    // Ends the session whatever happens: with a new instance when one starts; otherwise this
    // instance ends all the same.
    void endSession(SignInValues& session);

    // Makes the error frame end the session here when the signed-in user turns out to be gone
    // (another instance removed them): once the procedure that met it has been left, and once.
    static void endSessionWhenUserGone(SignInValues& session);

signals:
    void sessionEnded();

private:
    SignOff() = default;
    void end(SignInValues& session);
};

} // namespace Korvane
