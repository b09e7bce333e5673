#pragma once

#include "viewer/logic/ReportPreferences.h"

#include <QDate>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

namespace Korvane {

class ErrorFrame;

// The report windows that keep their options in Report_Preferences.
enum class PreferenceWindow
{
    Testing,
    Activity,
};

// A report window's options as its Save reads them.
struct PreferenceForm
{
    PreferenceWindow window = PreferenceWindow::Activity;
    qint32 user = 0;
    QString reportName;
    // The check boxes' values: 0 clear, 1 ticked (2 for a box a saved row left greyed).
    int dateRange = 0;
    QDate from;
    QDate to;
    int showChart = 0;
    int showDetails = 0;
    QString chartStyle;
    int autoAxis = 0;
    QString minText;
    QString maxText;
    int showTarget = 0;  // the testing window's
    int heartMethod = 2; // the testing window's: 0 HRR, 1 % Max, 2 neither
};

// What both report windows' Save checks and writes.
namespace ReportPreferenceSave {

// The message that refuses the save, checked in this order: no report name; with a chart, an axis
// that is not Min below Max as numbers (unless Auto Axis), then no chart style. None: it may go on.
std::optional<QString> refusal(const PreferenceForm& form);

// The columns the save writes besides the user and the report name, with their values. Which they
// are depends on the window, on Show Chart and on whether it replaces a saved row; a column left out
// is empty in the new row. Dates are written as ISO text, a blank axis bound as 0.
ReportPreferences::Values row(const PreferenceForm& form, bool replacing);

// The Save itself: a refused form shows its message, a saved row of the same user and report name
// is replaced only when the user answers OK to the question, and the new row takes its place in one
// transaction. True once the row is stored. The database steps run in the caller's frame: Retry
// runs one again, Cancel leaves the caller with the saved row as it was.
bool save(const PreferenceForm& form, ErrorFrame& frame, const QSqlDatabase& db);

} // namespace ReportPreferenceSave
} // namespace Korvane
