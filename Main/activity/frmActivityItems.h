#pragma once

#include <QMainWindow>
#include <QScopedPointer>
#include <QVariant>

class QLabel;

namespace Ui {
class frmActivityItems;
}

namespace Korvane {

// "Activity Manager": the activities of the signed-in user's activity groups, each with its MET
// value. Choosing a group lists its activities; an activity is added to the group shown, or the
// selected one deleted.
class frmActivityItems : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1026;
    static constexpr int KeyRole = Qt::UserRole; // the item data: a group's stored name, a line's row key

    explicit frmActivityItems(QWidget* parent = nullptr);
    ~frmActivityItems() override;

    // Shows the window's single instance; an open one comes to the front as it is.
    static frmActivityItems* showWindow();
    static frmActivityItems* openInstance();

    void cboActivityGroup_Click(int index);
    void cmdAdd_Click();
    void cmdDelete_Click();

    QString statusText() const;

private:
    void Form_Load();
    void layOutColumns();
    // The group that Add uses: the chosen one by its stored name, or the text typed in the box.
    QVariant currentGroup() const;

    const QScopedPointer<Ui::frmActivityItems> m_ui;
    QLabel* m_status = nullptr;
};

} // namespace Korvane
