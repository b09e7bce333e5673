#pragma once

#include "core/MemoryReturn.h"

#include <QDate>
#include <QMainWindow>
#include <QScopedPointer>

#include <optional>

class QLabel;

namespace Ui {
class frmRurHistory;
}

namespace Korvane {

namespace History {
struct Loaded;
}

// "History": the dated story of the signed-in user's tests, weights, measurements, heart rates, tasks
// and scheduled workouts, as a display profile chooses it. One window for the program; closing it
// empties it.
class frmRurHistory : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1001; // the history topic, Profile Data's Help Contents

    explicit frmRurHistory(QWidget* parent = nullptr);
    ~frmRurHistory() override;

    // The window, created hidden and empty when there is none.
    static frmRurHistory* instance();
    // Kept for its callers: it changes nothing.
    static void PassValues(const QString& strFname, const QString& strLname, qint32 lngIdnum, const QString& strDate);
    // Builds the history of the signed-in user's profile `strProfile` (over the dates from dtmBegDate
    // to dtmEndDate when blnDateRange is set) and shows the window. A profile the user has not got
    // gives a message, and no window is shown.
    static frmRurHistory* LoadSelectedProfile(const QString& strProfile, const QDate& dtmBegDate,
                                              const QDate& dtmEndDate, bool blnDateRange);

    QString historyText() const;
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool load(const QString& profile, const QDate& from, const QDate& to, bool range);
    // Puts a loaded history in the memo: a chronological one in place of what it showed, a grouped
    // one after it.
    void showHistory(const History::Loaded& loaded);

    const QScopedPointer<Ui::frmRurHistory> m_ui;
    // Each load frees the text and rows of the one before and makes as many again: the memory stays at hand for it
    // while the window is open.
    std::optional<MemoryReturn::KeepingFreedMemory> m_keepingFreed{std::in_place};
    QLabel* m_status = nullptr;
};

} // namespace Korvane
