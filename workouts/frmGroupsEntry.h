#pragma once

#include <QDialog>
#include <QScopedPointer>

#include <memory>

namespace Ui {
class frmGroupsEntry;
}

namespace Korvane {

class LibraryWindow;

// The exercises of the groups of the workout in hand: the groups of the scheduled weights or cardio
// workout being edited (or, for stretching, of the user's last group loading) are listed; a chosen
// group's exercises are listed, a typed one added to it, a listed one deleted. The kind is the
// scheduled workouts' kind word, read when the window opens and at every command.
class frmGroupsEntry : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1040;

    explicit frmGroupsEntry(QWidget* parent = nullptr);
    ~frmGroupsEntry() override;

    // Opens the window anew, for the kind word and workout set before.
    static frmGroupsEntry* showWindow(QWidget* parent);

    void Form_Load();
    void cboGetGroup_Click(int index);
    void cmdAdd_Click();
    void cmdDelete_Click();

    QString statusText() const;

private:
    // Lists the group's exercises under the working text; a failure is told under the procedure.
    void LoadRecord(const QString& workingText, const QString& procedure = QStringLiteral("LoadRecord"));

    const QScopedPointer<Ui::frmGroupsEntry> m_ui;
    std::unique_ptr<LibraryWindow> m_furniture;
    qint32 m_user = 0;
};

} // namespace Korvane
