#pragma once

#include <QMainWindow>
#include <QScopedPointer>

namespace Ui {
class frmRurProfile;
}

namespace Korvane {

// Asks for the name of a new display profile. It has no OK: the name typed goes to the Profile
// Manager when the window closes, whichever way it is closed.
class frmRurProfile : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmRurProfile(QWidget* parent = nullptr);
    ~frmRurProfile() override;

    // Hands a name that is not empty to the manager, exactly as typed.
    void PassProfile();

signals:
    void profileNamed(const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const QScopedPointer<Ui::frmRurProfile> m_ui;
    bool m_passed = false;
};

} // namespace Korvane
