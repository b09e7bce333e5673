/*
 * Gives a grid window its dialog: wire() builds the GridWindow from the form's controls, and the
 * other members pass their calls on to it. A derived window must therefore call wire() before
 * anything else here is used. Status texts travel the other way, from the grid through an observer
 * to the statusShown signal.
 */
#include "GridDialog.h"

#include "look/ClassicColours.h"

#include <QCloseEvent>

namespace Korvane {
namespace {

// The colour of the captions on each kind's grey surface.
struct KindCaptions
{
    WorkoutKind kind;
    QRgb captions;
};

constexpr KindCaptions kCaptions[] = {
    {WorkoutKind::Weights, qRgb(0, 0, 128)},
    {WorkoutKind::Cardio, qRgb(0, 0, 128)},
    {WorkoutKind::Stretching, qRgb(0, 0, 192)},
};

// Stretching gives the blue of strength 192; a kind without a row in the table gets the classic
// caption colour.
QColor captionsOf(WorkoutKind kind)
{
    for (const KindCaptions& each : kCaptions) {
        if (each.kind == kind) {
            return QColor::fromRgb(each.captions);
        }
    }
    return ClassicColours::captions();
}

} // namespace

GridDialog::GridDialog(QWidget* parent) : QDialog(parent)
{
    // Closing deletes the dialog, so it must be created with new, and plain pointers to it are
    // invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
}

GridDialog::~GridDialog() = default;

void GridDialog::wire(const GridWindow::Controls& controls, WorkoutKind kind)
{
    // The result is dereferenced at once, so the kind needs a variant for this deliverable's
    // purpose.
    const GridVariant& variant = *GridVariant::find(kind, purposeHere());
    setWindowTitle(QLatin1String(variant.caption));
    ClassicColours::paintSurface(this, captionsOf(kind));
    m_grid = std::make_unique<GridWindow>(controls, *GridKind::of(kind), variant);
    // Capturing this is sound because the dialog owns the grid that holds the observer.
    m_grid->setStatusObserver([this](const QString& text) { emit statusShown(text); });
    GridRefresher::install(kind, this);
}

void GridDialog::ClearDropDowns()
{
    m_grid->ClearDropDowns();
}

void GridDialog::LoadDropDowns(qint16 listNumber)
{
    m_grid->LoadDropDowns(listNumber);
}

void GridDialog::LoadRecordSets()
{
    m_grid->LoadRecordSets();
}

void GridDialog::InitialLoading()
{
    m_grid->InitialLoading();
}

void GridDialog::EnableDropDowns()
{
    m_grid->EnableDropDowns();
}

void GridDialog::mnuSave_Click()
{
    m_grid->mnuSave_Click();
}

void GridDialog::mnuFreeForm_Click()
{
    m_grid->mnuFreeForm_Click();
}

void GridDialog::mnuClear_Click()
{
    m_grid->mnuClear_Click();
}

void GridDialog::mnuEdit_Click()
{
    m_grid->mnuEdit_Click();
}

void GridDialog::LoadExercisesToEdit(const QString& strType, const QString& strProgram, const QString& strWorkout,
                                     const QDate& strDate, const QTime& strTime, const QString& strLastName,
                                     const QString& strFirstName, qint32 /*lngTraineeId*/)
{
    // The names arrive as type, program, workout but are passed on as program, type, workout. All
    // are strings, so the compiler would not notice a swap.
    m_grid->LoadExercisesToEdit({strProgram, strType, strWorkout}, strDate, strTime, strLastName, strFirstName);
}

QString GridDialog::statusText() const
{
    return m_grid->status();
}

qint32 GridDialog::editedWorkOutId() const
{
    return m_grid->editedWorkOutId();
}

void GridDialog::loadSelectedWorkout(const QString& type, const QString& program, const QString& workout,
                                     const QDate& date, const QTime& time, bool editMode)
{
    // Type and program change places here as well.
    m_grid->loadWorkout({program, type, workout}, date, time, editMode);
}

void GridDialog::closeEvent(QCloseEvent* event)
{
    // Runs while the controls still exist. The event is accepted whatever happens in it, so
    // closing() cannot keep the window open.
    m_grid->closing();
    event->accept();
}

} // namespace Korvane
