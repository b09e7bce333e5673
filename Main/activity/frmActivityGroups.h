#pragma once

#include <QDialog>
#include <QScopedPointer>

class QLabel;

namespace Ui {
class frmActivityGroups;
}

namespace Korvane {

// "Activity Groups": the signed-in user's activity groups. A typed name is added as a group; the
// selected groups are deleted with all their activities, all at once or not at all. The activity log
// entry opens it modally.
class frmActivityGroups : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1026;
    static constexpr int NameHelpId = 30; // the help topics of the name box and of the list
    static constexpr int ListHelpId = 33;
    static constexpr int KeyRole = Qt::UserRole; // the item data of a group: its stored name

    explicit frmActivityGroups(QWidget* parent = nullptr);
    ~frmActivityGroups() override;

    // Shows a new window over its opener and returns when it closes.
    static void showModal(QWidget* parent);

    void cmdAdd_Click();
    void cmdDelete_Click();

    QString statusText() const;

private:
    void Form_Load();

    const QScopedPointer<Ui::frmActivityGroups> m_ui;
    QLabel* m_status = nullptr;
};

} // namespace Korvane
