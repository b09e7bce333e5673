/*
 * Builds the stretching form, hands its widgets to the shared grid logic of GridDialog, and passes
 * loading calls on to that grid.
 */
#include "frmStretchingGrid.h"
#include "ui_frmStretchingGrid.h"

namespace Korvane {

frmStretchingGrid::frmStretchingGrid(QWidget* parent) : GridDialog(parent), m_ui(new Ui::frmStretchingGrid)
{
    m_ui->setupUi(this);
    // Must follow setupUi, which creates the widgets passed here, and precede the use of grid()
    // below.
    wire({this, m_ui->dtWorkOutDate, m_ui->dtWorkOutTime, m_ui->txtType, m_ui->txtProgram, m_ui->txtName,
          m_ui->SSDBStretchingGrid, m_ui->txtNotes, m_ui->sbStatusBar},
         WorkoutKind::Stretching);
    for (QWidget* surface : std::initializer_list<QWidget*>{m_ui->Frame1, m_ui->sbStatusBar}) {
        grid().furniture().addHelpSurface(surface);
    }
}

frmStretchingGrid::~frmStretchingGrid() = default;

frmStretchingGrid* frmStretchingGrid::showWindow()
{
    return showSingle<frmStretchingGrid>();
}

void frmStretchingGrid::Form_Load()
{
    grid().Form_Load();
}

void frmStretchingGrid::LoadSelectedStretchingWorkout(const QString& strType, const QString& strProgram,
                                                      const QString& strWorkout, const QDate& strDate,
                                                      const QTime& strTime, bool strEditMode)
{
    // The names go in as program, type, workout, while this method receives the type first; all
    // are strings, so the compiler would not notice a swap.
    grid().loadWorkout({strProgram, strType, strWorkout}, strDate, strTime, strEditMode);
}

} // namespace Korvane
