#pragma once

#include <QMainWindow>
#include <QScopedPointer>

class QLabel;

namespace Ui {
class frmViewProfiles;
}

namespace Korvane {

// "Profile Data": the signed-in user picks a display profile and all dates or a range of them, and
// Load opens the history. The window stays open for the next load.
class frmViewProfiles : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContentsId = 1001;
    // A topic shared with the estimates window, which leads to the history topic for this one.
    static constexpr int HelpContextId = 1021;

    explicit frmViewProfiles(QWidget* parent = nullptr);
    ~frmViewProfiles() override;

    // The window, opened when there is none, in front.
    static frmViewProfiles* showWindow();

    // Fills the list with the user's profile names.
    void LoadProfiles();
    void imgLoad_Click();
    void optDateRange_Click(int index);

    QString statusText() const;

private:
    const QScopedPointer<Ui::frmViewProfiles> m_ui;
    QLabel* m_status = nullptr;
};

} // namespace Korvane
