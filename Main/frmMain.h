#pragma once

#include <QMainWindow>

class QLabel;

namespace Korvane {

// The main window after sign-in: it shows who is signed in. Its menus, calendar and tasks come
// with the hub itself.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1005;

    explicit frmMain(QWidget* parent = nullptr);

    // The window's single instance, created on first use.
    static frmMain* instance();

    // Puts the signed-in user's name and number on the window.
    void RelogonUser();
    void PopulateCalendar();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_lblName;
    QLabel* m_lblNumber;
};

} // namespace Korvane
