#pragma once

#include <QMainWindow>
#include <QScopedPointer>

class QLabel;

namespace Ui {
class frmRestingLookup;
}

namespace Korvane {

// The earlier-value list: the signed-in user's stored values of one kind (heart-rate intensities
// and resting rates, body-fat percentages, desired percentages, body weights, heights) or weights
// exercise groups. A click on a line hands it back to the asking window, chosen by the headings
// the list shows, and closes the list.
class frmRestingLookup : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1039; // F1: the earlier values
    explicit frmRestingLookup(QWidget* parent = nullptr);
    ~frmRestingLookup() override;

    // Fills the window's single instance with the kind (0 to 7) and shows it; an open list is
    // filled again for the new kind. A kind outside 0 to 7 shows the list empty, its caption and
    // value heading as they were.
    static frmRestingLookup* PassValues(int intLookup);
    static frmRestingLookup* openInstance();

    void lstWorkouts_Click();

    QString statusText() const;

private:
    bool fill(int intLookup);
    void layOutColumns();

    const QScopedPointer<Ui::frmRestingLookup> m_ui;
    QLabel* m_status = nullptr;
};

} // namespace Korvane
