#pragma once

#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QScopedPointer>

namespace Ui {
class frmMessageBox;
}

namespace Korvane {

// The program's own message window: a text with one button, or a question with OK and Cancel.
class frmMessageBox : public QDialog
{
    Q_OBJECT

public:
    explicit frmMessageBox(QWidget* parent = nullptr);
    ~frmMessageBox() override;

    // Both go through the prompt service, so a test can answer them.
    static void DisplayMessage(const QString& message, const QString& caption);
    static bool DisplayMyMessage(const QString& message, const QString& caption);

    // Prepares the window for a message (one button) or a question (two buttons).
    void prepare(const QString& message, const QString& caption, bool question);
    // The answer: true only after OK; the close box answers Cancel.
    bool answer() const { return m_answer; }

    void cmdOK_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const QScopedPointer<Ui::frmMessageBox> m_ui;
    QList<QPushButton*> m_cmdOK;
    bool m_answer = false;
};

} // namespace Korvane
