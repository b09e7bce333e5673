#pragma once

#include <QMainWindow>
#include <QScopedPointer>

class QLabel;

namespace Ui {
class frmSetPassword;
}

namespace Korvane {

// Lets the signed-in user change the login name and the password they sign in with. The current
// password must be typed to make a change; the change takes effect at the next sign-in.
class frmSetPassword : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1008;

    explicit frmSetPassword(QWidget* parent = nullptr);
    ~frmSetPassword() override;

    // Opens the window's single instance, modeless, beside the main window.
    static frmSetPassword* showWindow(QWidget* parent);

    void imgSave_Click();
    void imgExit_Click();

    QString statusText() const;

private:
    void Form_Load();

    const QScopedPointer<Ui::frmSetPassword> m_ui;
    QLabel* m_statusPanel = nullptr;
};

} // namespace Korvane
