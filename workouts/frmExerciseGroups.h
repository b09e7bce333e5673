#pragma once

#include "LibraryWindow.h"

#include <QDialog>
#include <QScopedPointer>

#include <memory>

namespace Ui {
class frmExerciseGroups;
}

namespace Korvane {

// "Exercise Groups": the user's exercise groups of one kind. A typed name is added as a group; the
// selected groups are deleted with all of the user's exercises in them. The window keeps the kind
// it was loaded with, so its Add and Delete act on the tables of the kind it lists.
class frmExerciseGroups : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1011;

    explicit frmExerciseGroups(QWidget* parent = nullptr);
    ~frmExerciseGroups() override;

    // Shows the window's single instance for the kind word given (in a library, the word its grid
    // set), modal or not. An open window comes to the front, listing the groups of the kind now
    // asked for.
    static frmExerciseGroups* showWindow(QWidget* parent, bool modal, const QString& kindWord);

    void Form_Load(const QString& kindWord);
    void cmdAdd_Click();
    void cmdDelete_Click();

    QString kindWord() const { return m_kindWord; }
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void listGroups();

    const QScopedPointer<Ui::frmExerciseGroups> m_ui;
    std::unique_ptr<LibraryWindow> m_furniture;
    QString m_kindWord;
};

// The main program and the design library know the window by this name.
using frmExersiseGroups = frmExerciseGroups;

} // namespace Korvane
