#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QScopedPointer>

#include "frmRurProfile.h"

class QCheckBox;
class QLabel;

namespace Ui {
class frmRurOptions;
}

namespace Korvane {

// The user's display profiles: a profile picked from the list shows its order and the sections its
// history shows; a new name from "Add Profile" is saved with the order and sections ticked; a
// profile is deleted after a question. A stored profile is never changed: it is deleted and added
// again.
class frmRurOptions : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContentsId = 1001;
    static constexpr int HelpContextId = 1022; // shared with the measurements window

    explicit frmRurOptions(QWidget* parent = nullptr);
    ~frmRurOptions() override;

    // The window's single instance, brought to the front.
    static frmRurOptions* showWindow(QWidget* parent = nullptr);

    void LoadCombo();
    void ClearCheckBoxes();
    void GetProfile(const QString& name);
    void cboProfile_Click(int index);
    void cmdAdd_Click();
    void cmdSave_Click();
    void imgDelete_Click();

    QString statusText() const;
    frmRurProfile* addWindow() const { return m_addWindow; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QList<QCheckBox*> sectionBoxes() const;
    void setStatus(const QString& text);

    const QScopedPointer<Ui::frmRurOptions> m_ui;
    QLabel* m_status = nullptr;
    qint32 m_user = 0;
    QPointer<frmRurProfile> m_addWindow;
};

} // namespace Korvane
