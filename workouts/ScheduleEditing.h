#pragma once

#include "GridWindow.h"

namespace Korvane {

// A grid editing one scheduled occurrence in the main program. The occurrence stays stored while the
// window holds it: Save stores the window's rows and notes in its place under a new occurrence number,
// and closing without Save leaves it as it was.
class ScheduleEditing : public GridFlow
{
public:
    explicit ScheduleEditing(GridWindow& window);

    void startUp() override;
    void save() override;
    void closing() override;

    // Puts the scheduled occurrence of the names, date and time into the window and holds it for the
    // next Save; the names are written into the rows that Save stores. An occurrence found nowhere
    // leaves the window as it was.
    void LoadExercisesToEdit(const WorkoutNames& names, const QDate& date, const QTime& time, const QString& lastName,
                             const QString& firstName);

private:
    // Loads the occurrence of the header at the pickers' date and time, unless it is the one held; an
    // occurrence found nowhere leaves the window as it was. Either way the first column becomes current
    // and the status line tells the load's steps.
    void LoadRecords();

    GridWindow& m_window;
    // The occurrence held: its number (0 when none), where it is stored and its design's number.
    qint32 m_heldId = 0;
    WorkoutKey m_heldKey;
    qint32 m_designId = 0;
    QString m_firstName;
    QString m_lastName;
};

} // namespace Korvane
