#pragma once

#include <QMainWindow>
#include <QScopedPointer>

class QLabel;

namespace Ui {
class frmActivityLookup;
}

namespace Korvane {

// "Activity Groups", the small pick list of the activity log entry: the signed-in user's activity
// groups by name; a click on one lists its activities in the entry window and closes the list.
class frmActivityLookup : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1042;   // F1: the activity groups
    static constexpr int KeyRole = Qt::UserRole; // the item data of a group: its stored name

    explicit frmActivityLookup(QWidget* parent = nullptr);
    ~frmActivityLookup() override;

    // Lists the groups in the window's single instance and shows it, or brings the open one to the
    // front with its list filled again.
    static frmActivityLookup* PassValues();
    static frmActivityLookup* openInstance();

    void lstWorkouts_Click();

    QString statusText() const;

private:
    bool fill();

    const QScopedPointer<Ui::frmActivityLookup> m_ui;
    QLabel* m_status = nullptr;
};

} // namespace Korvane
