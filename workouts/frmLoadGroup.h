#pragma once

#include <QMainWindow>
#include <QScopedPointer>

#include <functional>

class QLabel;

namespace Ui {
class frmLoadGroup;
}

namespace Korvane {

// "Max Weight": the signed-in user's stored one-repetition maximums. A weights grid opens it to pick
// a maximum; in the main program the estimator also opens it to view the maximums or to delete
// them one click at a time. How it looks and picks depends on the deliverable.
class frmLoadGroup : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1015;
    static constexpr int EstimatesHelpContextId = 1043; // F1 in the list of the main program, without menus
    static constexpr int KeyRole = Qt::UserRole;        // the item data of an entry: its row's key
    static constexpr int WeightRole = Qt::UserRole + 1;

    explicit frmLoadGroup(QWidget* parent = nullptr);
    ~frmLoadGroup() override;

    // A grid asks for a maximum: the list shows in whatever mode it has, and a pick goes to `pick`.
    static frmLoadGroup* showForPick(std::function<void(qint16)> pick);
    // The estimator's View and Delete (main program only).
    static frmLoadGroup* ViewRecords();
    static frmLoadGroup* DeleteRecord();
    static frmLoadGroup* openInstance();

    void lstWorkouts_Click();

    QString mode() const { return m_mode; }
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static frmLoadGroup* obtain();
    void Form_Load();
    void openInMode(const QString& mode, const QString& status);
    void pick();
    void deleteEntry();

    const QScopedPointer<Ui::frmLoadGroup> m_ui;
    QLabel* m_status = nullptr;
    QString m_mode;
    std::function<void(qint16)> m_pick;
};

} // namespace Korvane
