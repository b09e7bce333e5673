#pragma once

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class frmAbout;
}

namespace Korvane {

// The program's version, what it is, the health warning, and the ways to the system's description,
// the maker's web site and the licence agreement.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1004;
    static constexpr int LicenceContextId = 1009;

    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    // Opens the window's single instance, modeless, beside the main window.
    static frmAbout* showWindow(QWidget* parent);

    // Opens the maker's web site in the web browser; says so in a message when the site's address
    // is not set or no browser opens it. "Contact Us", the picture and the main window's Help menu
    // use it.
    static void openWebSite();

    void StartSysInfo();
    void Command1_Click();
    void Label1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Colours the licence link blue where blue reads on the label's colours, else in its text colour.
    void colourLink();

    const QScopedPointer<Ui::frmAbout> m_ui;
    QString m_link; // the link as the form has it
};

} // namespace Korvane
