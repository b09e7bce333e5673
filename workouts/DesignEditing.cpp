/*
 * Runs a grid window through the editing of one design. Starting up takes the design's number and
 * names from the library's shared values and loads its rows. What the store returns then decides
 * which step the window enters and which status it shows. Loading and the check before editing
 * find the design through the same key, built from the window's current user and names plus the
 * number held here.
 */
#include "DesignEditing.h"

#include "GridHeader.h"
#include "WorkoutGrid.h"
#include "logic/WorkoutValues.h"

#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"
#include "dialogs/frmMessageBox.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace Korvane {
namespace {

const QString kSaveWhenDone = QStringLiteral("Please save your changes when you are done....");

} // namespace

DesignEditing::DesignEditing(GridWindow& window) : m_window(window) {}

DesignKey DesignEditing::key() const
{
    return {m_window.user(), m_window.headerNames(), m_designId};
}

void DesignEditing::startUp()
{
    GridWindow& w = m_window;
    const WorkoutKind kind = w.kind().kind;
    // The number and the header names must be set before LoadRecords, because key() reads both.
    m_designId = gw().designIdOf(kind);
    w.setHeaderNames(gw().namesOf(kind));
    // The header creates this label only for the design purpose.
    w.m_header->designNumber()->setText(SystemFormats::wholeNumber(m_designId));
    LoadRecords();
    w.LoadRecordSets();
}

void DesignEditing::LoadRecords()
{
    GridWindow& w = m_window;
    ErrorFrame frame(w.module(), QStringLiteral("LoadRecords"));
    frame.run([&] {
        const LoadedWorkout loaded = frame.step([&] { return w.store().loadDesign(key()); });
        // The old rows go only after the load has returned its result.
        w.m_c.grid->clearRows();
        w.addRows(loaded.rows);
        if (loaded.from == LoadedWorkout::From::Design) {
            w.setStatus(QLatin1String(w.variant().savedStatus));
            w.enter(GridStep::DesignLoaded);
        } else {
            w.setStatus(kSaveWhenDone);
            w.enter(GridStep::NewWorkout);
        }
        // Without a note in the result, the notes box keeps its present text.
        if (loaded.notes) {
            w.m_c.notes->setPlainText(*loaded.notes);
        }
        w.m_c.grid->setCurrentIndex(w.m_c.grid->model()->index(0, 0));
    });
}

void DesignEditing::mnuEdit_Click()
{
    GridWindow& w = m_window;
    w.setStatus(kSaveWhenDone);
    if (w.m_onEdit) {
        w.m_onEdit();
    }
    bool stored = false;
    ErrorFrame frame(w.module(), QStringLiteral("EditRecords"));
    // If the lookup fails, the window stays in its current step, and no message claims that there
    // are no records.
    if (!frame.run([&] { stored = frame.step([&] { return w.store().designStored(key()); }); })) {
        return;
    }
    // The stored rows stay until Save replaces them.
    w.enter(stored ? GridStep::EditStarted : GridStep::EditFoundNothing);
    if (!stored) {
        frmMessageBox::DisplayMessage(QStringLiteral("There are no records to edit"), QStringLiteral("Korvane"));
    }
}

void DesignEditing::save()
{
    GridWindow& w = m_window;
    WorkoutToSave workout = w.windowWorkout();
    workout.designId = m_designId;
    // The lambdas capture locals by reference, so they may be used only until save() returns.
    w.runSave([&](const WorkoutStore& saving) { return saving.saveDesign(workout); }, [&] { w.afterSave(); });
}

void DesignEditing::closing()
{
    m_window.CheckWorkout();
}

} // namespace Korvane
