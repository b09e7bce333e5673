#pragma once

#include <QMainWindow>
#include <QScopedPointer>

class QLabel;

namespace Ui {
class frmFindTestsEntered;
}

namespace Korvane {

namespace TestLookup {
struct Mode;
struct Fields;
} // namespace TestLookup

// "Tests Entered Lookup": the one list through which the test windows find the signed-in user's
// stored tests of one kind again. A double click deletes the chosen row (a delete mode) or hands it,
// by its key, to the test window that owns it for correction (an edit mode).
class frmFindTestsEntered : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1041;   // F1: the tests entered lookup
    static constexpr int KeyRole = Qt::UserRole; // the item data of a line: its row's key

    explicit frmFindTestsEntered(QWidget* parent = nullptr);
    ~frmFindTestsEntered() override;

    // Lists the user's rows of the lookup mode in the window's single instance and shows it beside
    // the calling window.
    static frmFindTestsEntered* LoadRecords(const QString& lookupMode);
    static frmFindTestsEntered* openInstance();

    void lstWorkouts_DblClick();

    QString lookupMode() const { return m_lookupMode; }
    QString statusText() const;

private:
    bool fill(const QString& lookupMode);
    void handOver(const TestLookup::Mode& mode, qint64 key, const TestLookup::Fields& fields);
    void layOutColumns();

    const QScopedPointer<Ui::frmFindTestsEntered> m_ui;
    QLabel* m_status = nullptr;
    QString m_lookupMode;
    // The user whose tests the list shows, taken when it was filled.
    qint32 m_user = 0;
};

} // namespace Korvane
