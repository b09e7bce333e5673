#pragma once

#include "logic/DesignerVariants.h"
#include "logic/WorkoutKind.h"

#include <QDialog>
#include <QList>
#include <QScopedPointer>

#include <memory>

class QAction;
class QRadioButton;

namespace Ui {
class SaveAsWindow;
}

namespace Korvane {

class LibraryWindow;
struct SaveAsVariant;

// "Save Workout As": saves a copy of a design under a new training type, program name and workout
// name, with a new number. One window serves the three kinds (frmWeightsSaveAs, frmSaveAs,
// frmStretchSaveAs), told apart by their row of data; the library keeps one open per kind, and
// each kind's list of drawn numbers lasts as long as the library.
class SaveAsWindow : public QDialog
{
    Q_OBJECT

public:
    ~SaveAsWindow() override;

    // Makes the designers' Save As open this window.
    static void install();

    // Shows the kind's window for a copy of the design of the names, or fills the open one again
    // (keeping its number and the state of Save). The design copied is the one named here, whatever
    // the designers choose meanwhile.
    static SaveAsWindow* PassWorkout(WorkoutKind kind, const QString& strType, const QString& strProgram,
                                     const QString& strWorkout);

    // Draws the copy's number into the number box.
    void GenerateWorkOutId();
    void optionClicked(int index);
    void mnuSave_Click();

    QString statusText() const;
    // The training type the copy gets.
    QString copyType() const { return m_copyType; }
    QList<QRadioButton*> options() const { return m_options; }

private:
    SaveAsWindow(WorkoutKind kind, QWidget* parent = nullptr);

    void fill(const QString& type, const QString& program, const QString& workout);
    void buildOptions();
    void typeDefinitionChanged();
    void setStatus(const QString& text);
    void setSaveEnabled(bool enabled);

    const SaveAsVariant& m_variant;
    const DesignerVariant& m_designer;
    // The signed-in user when the window opened: the window works on that user until it closes.
    const qint32 m_user;
    const QScopedPointer<Ui::SaveAsWindow> m_ui;
    std::unique_ptr<LibraryWindow> m_furniture;
    QList<QRadioButton*> m_options;
    QAction* m_save = nullptr;
    WorkoutNames m_source;
    QString m_copyType;
    qint32 m_number = 0;
};

} // namespace Korvane
