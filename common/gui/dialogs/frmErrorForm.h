#pragma once

#include "core/ErrorReport.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QScopedPointer>

namespace Ui {
class frmErrorForm;
}

namespace Korvane {

// The error-report window the error log opens: it shows the error and offers to send it to the
// error-report database.
class frmErrorForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1100;

    explicit frmErrorForm(QWidget* parent = nullptr);
    ~frmErrorForm() override;

    // Fills the window's single instance with the error and shows it: modally, except in the
    // program-design library. A window already open is refilled with the new error.
    static void GetErrors(const QString& number, const QString& description, const QString& module,
                          const QString& procedure);
    // The single instance, while it exists.
    static frmErrorForm* instance();

    void fill(const QString& number, const QString& description, const QString& module, const QString& procedure);
    void cmdError_Click(int index);
    // Adds the report's row; true when it was stored.
    bool Activate();
    void GetRegistryInfo();

private:
    QString moduleName() const;
    void finish(const QString& status, const QString& mainText, int pauseMs);

    const QScopedPointer<Ui::frmErrorForm> m_ui;
    QList<QLabel*> m_lblErrors;
    QList<QPushButton*> m_cmdError;
    ErrorReport::MachineFacts m_facts;
    bool m_sending = false;
};

} // namespace Korvane
