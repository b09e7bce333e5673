#pragma once

#include "LibraryWindow.h"
#include "logic/ExerciseImages.h"
#include "logic/GroupExercises.h"

#include <QDialog>
#include <QScopedPointer>

#include <memory>

namespace Ui {
class frmGroupExercises;
}

namespace Korvane {

// The exercises of the user's groups of one kind: a group is chosen from the drop-down, its
// exercises listed; a typed name is added to it, a listed exercise deleted. Closing asks the grid
// of the kind to rebuild its exercise list. The window keeps the kind it was loaded with and the
// group whose exercises it lists, so its Add and Delete act on what it shows.
class frmGroupExercises : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1011;

    explicit frmGroupExercises(QWidget* parent = nullptr);
    ~frmGroupExercises() override;

    // Shows the window's single instance, modeless, for the kind word given (in a library, the
    // word its grid set). An open window of that kind comes to the front as it is; one of another
    // kind is closed first. Opened from the main window (or the wizard), closing calls no grid back.
    static frmGroupExercises* showWindow(QWidget* parent, const QString& kindWord, bool openedFromMain = false);

    void Form_Load(const QString& kindWord, bool openedFromMain);
    void cboGetGroups_Click(int index);
    void cmdAdd_Click();
    void cmdDelete_Click();

    QString kindWord() const { return m_kindWord; }
    bool openedFromMain() const { return m_openedFromMain; }
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadRecord();
    void addImageMenu();
    // The main program's "Add Image" and "Edit Image": the image manager for the selected exercise.
    void openImageManager(ExerciseImages::Request request);
    QStringList listLines(WorkoutKind kind, GroupExercises::Order order) const;
    void refuseTyping();

    const QScopedPointer<Ui::frmGroupExercises> m_ui;
    std::unique_ptr<LibraryWindow> m_furniture;
    QString m_kindWord;
    QString m_group; // the group whose exercises the list shows
    bool m_openedFromMain = false;
    bool m_closed = false;
};

} // namespace Korvane
