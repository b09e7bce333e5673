/*
 * Collects the criteria of one filter and hands them to the list through a callback; the names
 * offered in its three boxes come through a second one. PassFilter sets the criterion kind and
 * refills the boxes that kind uses, while optTime_Click records the time option and enables the
 * pickers it needs. Both choices are kept as plain numbers, m_criterion and m_timeOption.
 * imgFilter_Click bundles them with the contents of all pickers and boxes, and closes the window
 * only if the list took them without an error.
 */
#include "frmFilter.h"
#include "ui_frmFilter.h"

#include "WindowParts.h"
#include "dialogs/HelpWindow.h"
#include "look/PictureButtons.h"
#include "widgets/OptionGroup.h"

#include "core/Clock.h"
#include "core/ErrorFrame.h"

#include <QLabel>
#include <QStyle>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmFilter");
const QString kApplying = QStringLiteral("Applying filter");

} // namespace

frmFilter::frmFilter(Apply apply, NamesSource names, QWidget* parent)
    : QMainWindow(parent), m_ui(new Ui::frmFilter), m_apply(std::move(apply)), m_names(std::move(names))
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    // m_status is null until here, and every later method writes to it, so the furnishing has to
    // come before any status text.
    m_status = furniture.statusPanel;
    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->imgFilter->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    furniture.pictures->add(m_ui->imgFilter, [this] { imgFilter_Click(); });
    furniture.pictures->addHelpSurfaces({m_ui->fraOptions, m_ui->fraCriteria, m_ui->sbStatusBar});

    m_options = new OptionGroup(this);
    // The position in this list is the index that optTime_Click receives and m_timeOption keeps,
    // so optTime_4 stands for 4. Another order would give the options other meanings.
    m_options->setOptions(
        {m_ui->optTime_0, m_ui->optTime_1, m_ui->optTime_2, m_ui->optTime_3, m_ui->optTime_4, m_ui->optTime_5});
    for (QAbstractButton* option : m_options->options()) {
        option->setWhatsThis(tr("When the workouts to list took place: None, at any time; Time, at the time of "
                                "day; Date, on the date; Date Time, on the date at the time; Date Range, from the "
                                "first date to the last; Date Time Range, from the first date to the last at the "
                                "time of day."));
        modInterfaceGlobals::installControlHelp(option, OptionsHelpId);
    }
    connect(m_options, &OptionGroup::clicked, this, &frmFilter::optTime_Click);
    // Pairs each control with its help topic; the two date boxes share one.
    const QList<QPair<QWidget*, int>> controlTopics{
        {m_ui->dtWorkOutTime, TimeHelpId}, {m_ui->dtFrom, DatesHelpId},        {m_ui->dtTo, DatesHelpId},
        {m_ui->cboType, TypesHelpId},      {m_ui->cboProgram, ProgramsHelpId}, {m_ui->cboWorkOut, WorkoutsHelpId},
    };
    for (const auto& [control, topic] : controlTopics) {
        modInterfaceGlobals::installControlHelp(control, topic);
    }

    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        m_status->setText(QStringLiteral("Create filter parameters and then click the filter button. "));
        const QDate today = Clock::today();
        m_ui->dtFrom->setDate(today);
        m_ui->dtTo->setDate(today);
        // The pickers start disabled to match option 0, None, which is selected below;
        // optTime_Click enables them as other options need them.
        for (QWidget* picker : {static_cast<QWidget*>(m_ui->dtWorkOutTime), static_cast<QWidget*>(m_ui->dtFrom),
                                static_cast<QWidget*>(m_ui->dtTo)}) {
            picker->setEnabled(false);
        }
        // The stored option, the selected button and the disabled pickers have to agree from the
        // start, because imgFilter_Click reads m_timeOption and not the buttons.
        m_timeOption = 0;
        m_options->select(0);
        m_ui->optTime_0->setFocus();
    });
}

frmFilter::~frmFilter() = default;

QString frmFilter::statusText() const
{
    return m_status->text();
}

// Can be called again on an open window: each call with a flag set replaces the criterion and
// fetches the names anew, so the boxes follow the list's current workouts. Without a flag only the
// status text changes.
void frmFilter::PassFilter(bool blnAll, bool blnType, bool blnProgram, bool blnWorkout)
{
    ErrorFrame frame(kModule, QStringLiteral("PassFilter"));
    frame.run([&] {
        m_status->setText(kApplying);
        const std::optional<int> criterion = CompletedWorkouts::criterionOf(blnAll, blnType, blnProgram, blnWorkout);
        if (criterion) {
            m_criterion = *criterion;
            const CompletedWorkouts::Lists used = CompletedWorkouts::listsOf(m_criterion);
            const CompletedWorkouts::Names names = frame.step([&] { return m_names(); });
            for (const auto& [box, on, items] : {std::tuple{m_ui->cboType, used.types, names.types},
                                                 std::tuple{m_ui->cboProgram, used.programs, names.programs},
                                                 std::tuple{m_ui->cboWorkOut, used.workouts, names.workouts}}) {
                box->setEnabled(on);
                // Boxes the criterion does not use are emptied as well, since imgFilter_Click
                // reads the text of all three and a name left from an earlier criterion would go
                // along.
                box->clear();
                box->setEditText(QString());
                if (on) {
                    box->addItems(items);
                    // Adding items to an empty combo box makes Qt select the first one. Index -1
                    // and the blank text undo that, so that no name is preset that the user did
                    // not pick.
                    box->setCurrentIndex(-1);
                    box->setEditText(QString());
                }
            }
        }
        m_status->setText(QStringLiteral("Add filter parameters and then click the filter button. "));
    });
}

// An index without a picker set is ignored, and the previous option and its pickers stay in force.
// Otherwise the pickers and m_timeOption change together.
void frmFilter::optTime_Click(int index)
{
    const std::optional<CompletedWorkouts::Pickers> pickers = CompletedWorkouts::pickersOf(index);
    if (!pickers) {
        return;
    }
    m_ui->dtFrom->setEnabled(pickers->from);
    m_ui->dtTo->setEnabled(pickers->to);
    m_ui->dtWorkOutTime->setEnabled(pickers->time);
    m_timeOption = index;
}

// Reads every picker and box, also the disabled ones; the criterion and the time option travel
// with them to tell which values were meant.
void frmFilter::imgFilter_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgFilter_Click"));
    const bool passed = frame.run([&] {
        m_status->setText(kApplying);
        // The casts are needed because brace initialisation does not allow an int variable to
        // narrow into the filter's floating-point members.
        const CompletedWorkouts::Filter filter{static_cast<double>(m_criterion),
                                               static_cast<double>(m_timeOption),
                                               m_ui->dtWorkOutTime->time(),
                                               m_ui->dtFrom->date(),
                                               m_ui->dtTo->date(),
                                               m_ui->cboType->currentText(),
                                               m_ui->cboProgram->currentText(),
                                               m_ui->cboWorkOut->currentText()};
        // The list's handler runs to its end here, including its message when no workout matches,
        // before this window closes.
        frame.step([&] { m_apply(filter); });
        m_status->setText(QStringLiteral("Ready"));
    });
    // After a failure the window stays open with what the user entered, so that it can be tried
    // again.
    if (passed) {
        close();
    }
}

} // namespace Korvane
