#pragma once

#include <QMainWindow>
#include <QScopedPointer>

class QLabel;

namespace Ui {
class frmFindActivity;
}

namespace Korvane {

// "Activity Log Lookup": the signed-in user's logged activities. A double click hands the chosen one,
// by its key, to the activity log entry for correcting ("Edit"), or deletes it after a question
// ("Delete").
class frmFindActivity : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1026;
    static constexpr int KeyRole = Qt::UserRole; // the item data of a line: its row's key

    explicit frmFindActivity(QWidget* parent = nullptr);
    ~frmFindActivity() override;

    // Lists the user's activities for the mode ("Edit" or "Delete") in the window's single instance
    // and shows it beside the entry window.
    static frmFindActivity* LoadRecords(const QString& strLookupMode);
    static frmFindActivity* openInstance();

    void lstWorkouts_DblClick();

    QString lookupMode() const { return m_lookupMode; }
    QString statusText() const;

private:
    bool fill(const QString& lookupMode);
    void layOutColumns();

    const QScopedPointer<Ui::frmFindActivity> m_ui;
    QLabel* m_status = nullptr;
    QString m_lookupMode;
};

} // namespace Korvane
