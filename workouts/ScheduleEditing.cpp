/*
 * Loads one stored occurrence into the grid window and saves it back as an edit.
 * LoadExercisesToEdit fills the header and calls LoadRecords, which looks the occurrence up by
 * that header and remembers its number, key and design. save() hands these to the store with the
 * window's present content, then drops the number. Where the variant asks for it, a change of the
 * time picker runs LoadRecords as well.
 */
#include "ScheduleEditing.h"

#include "WorkoutGrid.h"
#include "base/SingleWindow.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QDateEdit>
#include <QDialog>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace Korvane {

ScheduleEditing::ScheduleEditing(GridWindow& window) : m_window(window)
{
    if (window.m_details.timeReloads) {
        QObject::connect(window.m_c.time, &QTimeEdit::timeChanged, window.m_c.window, [this] {
            ErrorFrame frame(m_window.module(), QStringLiteral("LoadRecords"));
            frame.run([&] { LoadRecords(); });
        });
    }
}

// The content arrives through LoadExercisesToEdit, so there is nothing to prepare here.
void ScheduleEditing::startUp() {}

void ScheduleEditing::LoadExercisesToEdit(const WorkoutNames& names, const QDate& date, const QTime& time,
                                          const QString& lastName, const QString& firstName)
{
    GridWindow& w = m_window;
    ErrorFrame frame(w.module(), QStringLiteral("LoadExercisesToEdit"));
    frame.run([&] {
        const GridStepTexts& texts = w.variant().stepTexts;
        w.showStepText(texts.openingToEdit);
        w.setHeaderNames(names);
        w.m_c.date->setDate(date);
        {
            // The time is the occurrence's, not a change of it.
            const QSignalBlocker quiet(w.m_c.time);
            // Where time changes reload, an unblocked signal would run LoadRecords here, before
            // the names are taken below.
            w.m_c.time->setTime(time);
        }
        w.takeHeaderNames(names);
        m_lastName = lastName;
        m_firstName = firstName;
        frame.step([&] { LoadRecords(); });
        bringToFront(w.m_c.window);
        w.LoadRecordSets();
        w.setStatus(
            QStringLiteral("Please edit the record and save. The new record will be saved with the changes........"));
    });
}

void ScheduleEditing::LoadRecords()
{
    GridWindow& w = m_window;
    const GridStepTexts& texts = w.variant().stepTexts;
    w.showStepText(texts.recordsLoading);
    const LoadedWorkout loaded = w.store().loadOccurrence(w.headerKey());
    // The occurrence held already stays as the window shows it.
    if (loaded.from != LoadedWorkout::From::Nowhere && loaded.workOutId != m_heldId) {
        // With 12 held, a load that gives 12 skips this block and keeps unsaved edits; one that
        // gives 15 replaces the rows.
        w.m_c.grid->clearRows();
        w.addRows(loaded.rows);
        if (loaded.notes) {
            w.m_c.notes->setPlainText(*loaded.notes);
        }
        m_heldId = loaded.workOutId;
        // Date and time come from the loaded occurrence, not the pickers, and the key changes
        // together with the number and design that save() passes on.
        m_heldKey = {m_window.user(), w.headerNames(), loaded.date, loaded.time};
        m_designId = loaded.designId;
        w.enter(GridStep::ScheduledLoaded);
    }
    // Row 0 exists even when nothing was loaded, because the grid's model ends in a blank row.
    w.m_c.grid->setCurrentIndex(w.m_c.grid->model()->index(0, 0));
    w.showStepText(texts.recordsLoaded);
}

void ScheduleEditing::save()
{
    GridWindow& w = m_window;
    WorkoutToSave workout = w.windowWorkout();
    workout.firstName = m_firstName;
    workout.lastName = m_lastName;
    workout.editedId = m_heldId;
    workout.editedKey = m_heldKey;
    workout.designId = m_designId;
    const WorkoutKind kind = w.kind().kind;
    // Both callbacks capture by reference, the first one this function's locals, so runSave has to
    // finish with them before it returns.
    w.runSave(
        [&](const WorkoutStore& saving) {
            const QSqlDatabase db = Database::connection();
            return saving.saveOccurrence(workout, [&] { return drawWorkOutId(db, kind); });
        },
        [&] {
            // The saved rows stay shown; the occurrence is stored anew and no longer held.
            m_heldId = 0;
            w.afterSave();
        });
}

// Nothing is removed when the window closes: the occurrence is stored as it was or as Save left it.
void ScheduleEditing::closing() {}

} // namespace Korvane
