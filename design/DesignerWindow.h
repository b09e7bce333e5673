#pragma once

#include "LibraryWindow.h"
#include "base/SingleWindow.h"
#include "logic/DesignNumbers.h"
#include "logic/DesignerVariants.h"

#include <QDialog>
#include <QList>
#include <QPersistentModelIndex>
#include <QScopedPointer>

#include <memory>

class QAction;
class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace Ui {
class DesignerWindow;
}

namespace Korvane {

class DesignStore;
class ErrorFrame;

// A workout designer: the user's designs of one kind in a list, the training types of the kind (one
// named by the user), the program and workout names, and the commands that make a new design, open
// one in the kind's design grid, delete one, or hand it to be copied or exported. The three designers
// differ only by their row of DesignerVariant.
//
// The list is filled when the designer opens and again whenever a window it opened (a grid, Save As,
// Import) closes; returning to it from a message box keeps what was typed.
class DesignerWindow : public QDialog
{
    Q_OBJECT

public:
    ~DesignerWindow() override;

    const DesignerVariant& variant() const { return m_variant; }

    // Fills the list again and resets the boxes and the training-type choice.
    void Form_Activate();
    // Empties the boxes and leaves no training type chosen.
    void ClearForm();
    void optWorkOutType_Click(int index);
    // Picks the list's chosen line: its names into the boxes and, when it is stored, its number and type.
    void pick(const QString& procedure);
    void mnuNew_Click();
    void mnuEdit_Click();
    // Draws a new design's number into the number box; false when none was drawn.
    bool GenerateWorkOutId();
    void imgDelete_MouseDown();
    void mnuSaveAs_Click();
    void mnuExport_Click();
    void mnuImport_Click();

    QString statusText() const;
    QList<QRadioButton*> options() const { return m_options; }

protected:
    DesignerWindow(WorkoutKind kind, QWidget* parent);

    // Shows the library's one designer of the class, filled afresh.
    template <class Window> static Window* showSingle();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildOptions();
    void txtWorkOutTypeDef_Change();
    void keepFirst(QLineEdit* box, int characters);
    void setStatus(const QString& text);
    // The commands after a choice of training type (stored design false) or a pick that found one.
    void setCommands(bool storedDesign);
    void fillList(ErrorFrame& frame);
    void layOutList();
    // Refills the list once the window it opened has closed.
    void watch(QObject* opened);
    void openedWindowClosed();
    void gridClosed();
    // Runs the pick that a press on the list left waiting, before what the press led to.
    void pickPending();
    void openGrid();
    DesignStore store() const;
    QString& typeVariable() const;
    QLineEdit* idBox() const;

    const DesignerVariant& m_variant;
    // The signed-in user when the window opened: the window works on that user until it closes.
    const qint32 m_user;
    const QScopedPointer<Ui::DesignerWindow> m_ui;
    std::unique_ptr<LibraryWindow> m_furniture;
    QList<QRadioButton*> m_options;
    QButtonGroup* m_optionGroup = nullptr;
    DesignNumbers m_numbers;
    QAction* m_new = nullptr;
    QAction* m_edit = nullptr;
    QAction* m_clear = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_export = nullptr;
    QAction* m_import = nullptr;
    bool m_pickPending = false;
    // The line the boxes show, as the last pick took it.
    QPersistentModelIndex m_picked;
};

template <class Window> Window* DesignerWindow::showSingle()
{
    SingleWindow<Window>::forgetClosed();
    QPointer<Window>& window = SingleWindow<Window>::pointer();
    const bool opening = !window;
    if (opening) {
        window = new Window;
    }
    window->Form_Activate();
    if (opening) {
        LibraryWindow::present(window, false);
    }
    bringToFront(window);
    return window;
}

// "Weight Workout Designer".
class frmWeightsDesign : public DesignerWindow
{
    Q_OBJECT

public:
    explicit frmWeightsDesign(QWidget* parent = nullptr);
    static frmWeightsDesign* showWindow();
};

// "Cardio Workout Designer".
class frmCardioDesign : public DesignerWindow
{
    Q_OBJECT

public:
    explicit frmCardioDesign(QWidget* parent = nullptr);
    static frmCardioDesign* showWindow();
};

// "Stretching Workout Designer".
class frmStretchingDesign : public DesignerWindow
{
    Q_OBJECT

public:
    explicit frmStretchingDesign(QWidget* parent = nullptr);
    static frmStretchingDesign* showWindow();
};

// Shows the library's designer of the kind, filled afresh.
DesignerWindow* showDesigner(WorkoutKind kind);

} // namespace Korvane
