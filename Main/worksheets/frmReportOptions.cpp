/*
 * Gathers the options of a worksheet and shows it: the day or date range, the time, and for each
 * of three workout kinds which completed workout is printed beside the schedule. Every kind has
 * the same set of controls in m_kinds, built by buildKind and indexed by the kind's number. Clicks
 * on the choices change m_flags, and the calendar and lookup windows hand their picks back through
 * callbacks. mnuShow_Click then counts the scheduled lines, settles the completed workouts, turns
 * m_flags into the report's switches and fills the sheet. That order matters, because settling
 * still changes the flags the switches are made from.
 */
#include "frmReportOptions.h"
#include "ui_frmReportOptions.h"

#include "SheetReportFactory.h"
#include "frmCalendarLookup.h"
#include "frmWorkOutSchedule.h"
#include "frmWorkoutLookup.h"
#include "schedule/logic/CalendarMonths.h"
#include "schedule/logic/ScheduledDays.h"
#include "worksheets/logic/WorkSheetWorkFile.h"

#include "WindowParts.h"
#include "accessibility/Accessibility.h"
#include "base/SingleWindow.h"
#include "dialogs/frmMessageBox.h"
#include "look/ClassicColours.h"
#include "look/PictureButtons.h"
#include "widgets/OptionGroup.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>

namespace Korvane {
namespace {

using namespace WorkSheetOptions;

const QString kModule = QStringLiteral("frmReportOptions");
// Serves both as the report name given to ShowFilled and as the report kind for which the date
// range box has an effect.
const QString kWorkOuts = QStringLiteral("WorkOuts");

} // namespace

// m_completed gets a callback that writes to the status panel. m_status is set only further down,
// so nothing may report through the callback before the window has been furnished.
frmReportOptions::frmReportOptions(QWidget* parent)
    : QMainWindow(parent), m_ui(new Ui::frmReportOptions),
      m_completed(Database::connection(), [this](const QString& text) { setStatus(text); })
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    // Needs the Help menu that the furnishing returned, since the Worksheet menu is inserted in
    // front of it.
    buildMenus(furniture.helpMenu);
    // Builds the frames in the order of the Kind values, which is also their order in the layout.
    // The help surfaces and Form_Load below use the finished controls.
    for (int kind = 0; kind < KindCount; ++kind) {
        buildKind(static_cast<Kind>(kind));
    }

    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgNew, [this] {
        // The focus leaves a date box first, so that what was typed there counts.
        m_ui->imgNew->setFocus();
        mnuShow_Click();
    });
    pictures->addHelpSurfaces({m_ui->fraWorkOuts, m_ui->fraWorkoutDate, m_ui->fraGrids, m_ui->sbStatusBar, m_status});
    for (const KindControls& controls : m_kinds) {
        pictures->addHelpSurface(controls.frame);
    }
    // Only the frames themselves offer the Help menu: a press on a control in them stays there.
    for (QGroupBox* frame : {m_ui->fraWorkOuts, m_ui->fraWorkoutDate, m_ui->fraGrids}) {
        for (QWidget* control : frame->findChildren<QWidget*>()) {
            // findChildren also goes down into nested frames, so the group boxes of the kinds turn
            // up here. They are left out and keep passing presses on, while the controls inside
            // them are stopped.
            if (qobject_cast<QGroupBox*>(control) == nullptr) {
                control->setAttribute(Qt::WA_NoMousePropagation);
            }
        }
    }

    Accessibility::nameCalendarArrows(m_ui->BCGCalendar1);
    WindowParts::onDayPicked(m_ui->BCGCalendar1, [this] { calendarDateSelected(); });
    connect(m_ui->BCGCalendar1, &QCalendarWidget::currentPageChanged, this, &frmReportOptions::calendarMonthChanged);
    connect(m_ui->chkDateRange, &QCheckBox::toggled, this, &frmReportOptions::chkDateRange_Click);
    // Comes last because it sets controls that buildKind creates.
    Form_Load();
}

frmReportOptions::~frmReportOptions() = default;

void frmReportOptions::buildMenus(QMenu* helpMenu)
{
    auto* worksheet = new QMenu(QStringLiteral("&Worksheet"), m_ui->menubar);
    worksheet->setObjectName(QStringLiteral("mnuWorksheet"));
    m_ui->menubar->insertMenu(helpMenu->menuAction(), worksheet);
    QAction* show = worksheet->addAction(QStringLiteral("View Worksheet"));
    show->setObjectName(QStringLiteral("mnuShow"));
    show->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(show, &QAction::triggered, this, &frmReportOptions::mnuShow_Click);
    worksheet->addSeparator();
    QAction* schedule = worksheet->addAction(QStringLiteral("Workout Schedule  "));
    schedule->setObjectName(QStringLiteral("mnuSchedule"));
    schedule->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(schedule, &QAction::triggered, this, &frmReportOptions::mnuSchedule_Click);
}

// Builds the controls of one kind and stores them in m_kinds. The kind's number picks the entry in
// each name table and forms the suffix: kind 0 gives the frame "FraFlex", the button "cmdLookup_0"
// and the label "lblLookupWorkout_0".
void frmReportOptions::buildKind(Kind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    const QString suffix = QStringLiteral("_%1").arg(kind);
    const QString word = QLatin1String(kinds().at(index).word);
    KindControls& controls = m_kinds.at(index);

    // The four tables have to keep the order of the Kind values: stretching, cardio, weights.
    static const std::array<const char*, KindCount> frameNames{"FraFlex", "fraCardio", "fraStrength"};
    static const std::array<const char*, KindCount> choiceNames{"optFlexWorkout", "optCardioWorkout",
                                                                "optStrengthWorkout"};
    static const std::array<const char*, KindCount> dateNames{"dtFlexDate", "dtCardioDate", "dtStrengthDate"};
    static const std::array<const char*, KindCount> timeNames{"DTFlexTime", "DTCardioTime", "DTStrengthTime"};

    controls.frame = new QGroupBox(QLatin1String(kinds().at(index).frame), m_ui->fraInclude);
    controls.frame->setObjectName(QLatin1String(frameNames.at(index)));
    auto* grid = new QGridLayout(controls.frame);
    QList<QAbstractButton*> options;
    // The position c is later cast to Choice in choiceClicked, so the captions have to stand in
    // the order of the Choice values.
    for (int c = 0; c < choiceCaptions().size(); ++c) {
        auto* option = new QRadioButton(choiceCaptions().at(c), controls.frame);
        option->setObjectName(QLatin1String(choiceNames.at(index)) + QStringLiteral("_%1").arg(c));
        option->setWhatsThis(tr("Most Recent Workout prints beside the schedule the last time you completed the "
                                "scheduled workout; Choose Workout prints the completed workout you pick with the "
                                "lookup button; None prints none."));
        grid->addWidget(option, c, 0, 1, 2);
        options << option;
    }
    controls.choices = new OptionGroup(this);
    controls.choices->setOptions(options);
    // The kind is bound into the connection, so that one handler serves all three groups.
    connect(controls.choices, &OptionGroup::clicked, this, [this, kind](int c) { choiceClicked(kind, c); });

    auto* lookup = new QToolButton(controls.frame);
    lookup->setObjectName(QStringLiteral("cmdLookup") + suffix);
    lookup->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    const QString lookupCaption = tr("Look up a completed %1 workout").arg(word.toLower());
    lookup->setToolTip(lookupCaption);
    lookup->setAccessibleName(lookupCaption);
    lookup->setWhatsThis(tr("With Choose Workout selected, lists your completed workouts of the kind, so that you "
                            "can pick the one to print beside the schedule."));
    connect(lookup, &QToolButton::clicked, this, [this, kind] { cmdLookup_Click(kind); });
    controls.lookup = lookup;
    auto* workoutCaption = new QLabel(tr("Workout"), controls.frame);
    // Row 3 follows the choices in rows 0 to 2; a fourth choice would land on this caption.
    grid->addWidget(workoutCaption, 3, 0, 1, 2);
    controls.workout = new QLabel(controls.frame);
    controls.workout->setObjectName(QStringLiteral("lblLookupWorkout") + suffix);
    controls.workout->setFrameShape(QFrame::Box);
    controls.workout->setAutoFillBackground(true);
    controls.workout->setMinimumWidth(120);
    controls.workout->setAccessibleName(tr("Workout"));
    controls.workout->setWhatsThis(tr("The name of the completed workout you picked with the lookup button."));
    grid->addWidget(controls.workout, 4, 0);
    grid->addWidget(lookup, 4, 1);

    controls.date = new QDateEdit(controls.frame);
    controls.date->setObjectName(QLatin1String(dateNames.at(index)));
    controls.date->setCalendarPopup(true);
    controls.date->setWhatsThis(tr("The date of the completed workout printed beside the schedule."));
    controls.time = new QTimeEdit(controls.frame);
    controls.time->setObjectName(QLatin1String(timeNames.at(index)));
    controls.time->setDisplayFormat(QStringLiteral("hh:mm AP"));
    controls.time->setWhatsThis(tr("The time of the completed workout printed beside the schedule."));
    const std::array<std::pair<QWidget*, QString>, 2> pickers{
        {{controls.date, tr("Date")}, {controls.time, tr("Time")}}};
    // Each picker takes two rows, caption first: the date caption in row 5 and its box in row 6,
    // the time caption in row 7 and its box in row 8.
    int row = 5;
    for (const auto& [picker, caption] : pickers) {
        auto* label = new QLabel(caption, controls.frame);
        // The buddy ties the caption to its picker, which is given no accessible name of its own
        // here.
        label->setBuddy(picker);
        grid->addWidget(label, row++, 0, 1, 2);
        grid->addWidget(picker, row++, 0, 1, 2);
    }
    m_ui->layoutKinds->addWidget(controls.frame);
}

// Every opening goes through setUp, so the window returned starts with the main calendar's date,
// no date range and the report kind passed in strReport. The user is not taken from the arguments;
// the queries use the signed-in user's id.
frmReportOptions* frmReportOptions::SelectReportOptions(const QString& strReport, const QString& strReportName,
                                                        qint32 lngTrainee, bool blnWorkoutReport)
{
    Q_UNUSED(strReportName)
    Q_UNUSED(lngTrainee)
    Q_UNUSED(blnWorkoutReport)
    frmReportOptions* window = SingleWindow<frmReportOptions>::obtainAnew([] { return new frmReportOptions; });
    window->setUp(strReport);
    return window;
}

frmReportOptions* frmReportOptions::openInstance()
{
    SingleWindow<frmReportOptions>::forgetClosed();
    return SingleWindow<frmReportOptions>::pointer();
}

// Sets what the constructor needs once: the pickers of each kind on today at midnight and
// disabled, the workout labels grey and empty. choiceClicked enables the pickers when a choice
// calls for them. What has to be reset at each opening is in setUp.
void frmReportOptions::Form_Load()
{
    const QDate today = Clock::today();
    for (KindControls& controls : m_kinds) {
        controls.date->setDate(today);
        controls.time->setTime(QTime(0, 0));
        controls.date->setEnabled(false);
        controls.time->setEnabled(false);
        setLabelWhite(controls.workout, false);
    }
    m_ui->dtWorkOutTime->setTime(QTime(0, 0));
}

void frmReportOptions::setUp(const QString& kind)
{
    ErrorFrame frame(kModule, QStringLiteral("SelectReportOptions"));
    frame.run([&] {
        setStatus(QStringLiteral("Checking report options"));
        // Follows the main calendar's current date and falls back to today when that date is not
        // valid.
        const QDate current = g().gdtmCurrentDate.isValid() ? g().gdtmCurrentDate : Clock::today();
        m_pickedMonth.remember(current);
        // Set by hand, because the blocked signals below keep calendarMonthChanged from doing it.
        // PopulateCalendar is called directly for the same reason and needs this value first.
        mdtmShownMonth = current;
        {
            // The calendar opens at the main calendar's month; no day is picked by that.
            const QSignalBlocker blocker(m_ui->BCGCalendar1);
            m_ui->BCGCalendar1->setSelectedDate(current);
            m_ui->BCGCalendar1->setCurrentPage(current.year(), current.month());
        }
        PopulateCalendar();
        // Has to come before the box is unticked: if the box was ticked, that fires
        // chkDateRange_Click, which looks at the report kind and, for "WorkOuts", makes the
        // choices available again.
        mstrReportKind = kind;
        m_flags.forgetWeights();
        m_ui->chkDateRange->setChecked(false);
        // An untick is signalled only when the box was ticked, so the end date is disabled here
        // for the other case too.
        m_ui->dtTo->setEnabled(false);
        const QDate today = Clock::today();
        m_ui->dtFrom->setDate(today);
        m_ui->dtTo->setDate(today);
        m_ui->fraWorkOuts->show();
        // Written after the box is reset, since unticking can put its own text into the status
        // panel.
        setStatus(QStringLiteral("Create a worksheet that you can use to log your workout. "));
        bringToFront(this);
    });
}

void frmReportOptions::setStatus(const QString& text)
{
    m_status->setText(text);
}

QString frmReportOptions::statusText() const
{
    return m_status->text();
}

// A negative index from the group means that no option is selected, and becomes NoChoice. Callers
// therefore never cast -1 to a Choice.
Choice frmReportOptions::choice(Kind kind) const
{
    const int selected = m_kinds.at(static_cast<std::size_t>(kind)).choices->selected();
    return selected < 0 ? NoChoice : static_cast<Choice>(selected);
}

// Emptying the text is part of the change of colour: whichever way the label is switched, the name
// of a workout picked earlier goes. PassBackLookups has to write the name after such a switch.
void frmReportOptions::setLabelWhite(QLabel* label, bool white)
{
    if (white) {
        ClassicColours::paintAsBox(label);
    } else {
        ClassicColours::paintFixed(label, QColor(0xE0, 0xE0, 0xE0));
    }
    label->clear();
}

// Marks the days with scheduled workouts in the month of mdtmShownMonth, so that date has to be up
// to date before the call.
void frmReportOptions::PopulateCalendar()
{
    ErrorFrame frame(kModule, QStringLiteral("PopulateCalendar"));
    frame.run([&] {
        const QSet<int> days = frame.step(
            [&] { return ScheduledDays::inMonth(Database::connection(), g().glngTrainerId, mdtmShownMonth); });
        WindowParts::markDays(m_ui->BCGCalendar1, mdtmShownMonth, days, QStringLiteral("a workout"));
    });
}

void frmReportOptions::calendarDateSelected()
{
    const QDate picked = m_ui->BCGCalendar1->selectedDate();
    if (m_pickedMonth.take(picked)) {
        showScheduledWorkouts(picked);
    }
}

// Moves mdtmShownMonth into the page the calendar was turned to, starting from the selected day.
// The marks depend on it, and so does choiceClicked when it sets a kind's date to the shown month.
void frmReportOptions::calendarMonthChanged(int year, int month)
{
    mdtmShownMonth = CalendarMonths::dayInMonth(m_ui->BCGCalendar1->selectedDate(), year, month);
    PopulateCalendar();
}

void frmReportOptions::showScheduledWorkouts(const QDate& day)
{
    // The day's scheduled workouts, for the user to set the sheet to one's date and time.
    frmCalendarLookup::LoadCalendar(
        day, [dialog = QPointer<frmReportOptions>(this)](const QString& date, const QString& time) {
            // The lookup is a window of its own and keeps this callback. If the dialog has been
            // destroyed by then, the QPointer is null and the pick is dropped.
            if (dialog) {
                dialog->PassDateTime(date, time);
            }
        });
}

void frmReportOptions::showCompletedWorkouts(Kind kind)
{
    // The kind's completed workouts, for the user to print one beside the sheet; the dialog comes
    // forward again when the lookup closes.
    const QPointer<frmReportOptions> dialog(this);
    // The kind's word goes out with the request and comes back as kindWord, from which
    // PassBackLookups finds the group to fill.
    frmWorkoutLookup::LoadRecords(
        QLatin1String(kinds().at(static_cast<std::size_t>(kind)).word),
        [dialog](const QString& kindWord, const QString& workout, const QString& date, const QString& time) {
            if (dialog) {
                dialog->PassBackLookups(kindWord, workout, date, time);
            }
        },
        [dialog] {
            if (dialog) {
                bringToFront(dialog);
            }
        });
}

// Carries out the effects that choiceEffect works out for the kind and choice: first the flags,
// then the pickers and the label. The label is emptied in each case, so a new choice starts
// without the name of an earlier pick.
void frmReportOptions::choiceClicked(Kind kind, int index)
{
    const ChoiceEffect effect = choiceEffect(kind, static_cast<Choice>(index));
    m_flags.apply(effect.flags);
    KindControls& controls = m_kinds.at(static_cast<std::size_t>(kind));
    controls.date->setEnabled(effect.pickersEnabled);
    // Starts the date in the month the calendar shows, so that the user need not leaf there from
    // today.
    if (effect.dateToShownMonth) {
        controls.date->setDate(mdtmShownMonth);
    }
    controls.time->setEnabled(effect.pickersEnabled);
    setLabelWhite(controls.workout, effect.labelWhite);
}

// The decision depends on the kind's choice and on the date range box. The status is set whether
// or not the lookup opens, so the user also learns why it did not.
void frmReportOptions::cmdLookup_Click(Kind kind)
{
    const LookupAnswer answer = lookup(kind, choice(kind), m_ui->chkDateRange->isChecked());
    if (answer.opensLookup) {
        showCompletedWorkouts(kind);
    }
    setStatus(answer.status);
}

// Reacts only for the "WorkOuts" report. setUp must have stored the report kind before a toggle
// can have an effect.
void frmReportOptions::chkDateRange_Click()
{
    if (mstrReportKind != kWorkOuts) {
        return;
    }
    if (m_ui->chkDateRange->isChecked()) {
        dateRangeTicked();
    } else {
        dateRangeUnticked();
    }
}

// A date range is printed without completed workouts, so everything that picks one is emptied and
// disabled, along with the time of day. The end date becomes available instead.
void frmReportOptions::dateRangeTicked()
{
    setStatus(QStringLiteral("Previously completed workouts are not Available.  "));
    m_flags.forgetWeights();
    m_ui->dtWorkOutTime->setEnabled(false);
    m_ui->dtTo->setEnabled(true);
    for (KindControls& controls : m_kinds) {
        setLabelWhite(controls.workout, false);
        controls.date->setEnabled(false);
        controls.time->setEnabled(false);
    }
    for (Kind kind : kRangeOrder) {
        OptionGroup* choices = m_kinds.at(static_cast<std::size_t>(kind)).choices;
        // With no option left selected, choice reports NoChoice for the kind when the sheet is
        // made.
        choices->clear();
        for (QAbstractButton* option : choices->options()) {
            option->setEnabled(false);
        }
    }
}

// Makes the choices available again and swaps the end date for the time of day. The date and time
// pickers of the kinds are not enabled here; that is left to choiceClicked.
void frmReportOptions::dateRangeUnticked()
{
    setStatus(QStringLiteral("Previously completed workouts are now Available.  "));
    m_ui->dtTo->setEnabled(false);
    m_ui->dtWorkOutTime->setEnabled(true);
    for (Kind kind : kRangeOrder) {
        OptionGroup* choices = m_kinds.at(static_cast<std::size_t>(kind)).choices;
        // The options are selected one after another and the last one stands, so each group ends
        // on NoWorkout.
        for (int c : {MostRecent, ChooseWorkout, NoWorkout}) {
            choices->select(c);
        }
        for (QAbstractButton* option : choices->options()) {
            option->setEnabled(true);
        }
    }
}

// Takes the completed workout picked in the lookup into the controls of its kind; a word that
// names no kind changes nothing. The name is only for display: runCompleted later passes on the
// date and time from the pickers, so these two decide which workout is printed.
void frmReportOptions::PassBackLookups(const QString& strCallingProc, const QString& strWorkout, const QString& strDate,
                                       const QString& strTime)
{
    ErrorFrame frame(kModule, QStringLiteral("PassBackLookups"));
    frame.run([&] {
        const std::optional<Kind> kind = kindOfWord(strCallingProc);
        if (!kind) {
            return;
        }
        KindControls& controls = m_kinds.at(static_cast<std::size_t>(*kind));
        controls.workout->setText(strWorkout);
        frame.step([&] { controls.date->setDate(pickedDate(strDate)); });
        frame.step([&] { controls.time->setTime(pickedTime(strTime)); });
    });
}

// A picked line is one day at one time, so the date range goes first. If the box was ticked, this
// also runs dateRangeUnticked, which enables the time box and puts the kinds' choices back to
// none.
void frmReportOptions::PassDateTime(const QString& strDate, const QString& strTime)
{
    m_ui->chkDateRange->setChecked(false);
    m_ui->dtFrom->setDate(pickedDate(strDate));
    m_ui->dtWorkOutTime->setTime(pickedTime(strTime));
}

// Passes both dates and the time whether or not a range is ticked, including values from disabled
// boxes; the range flag goes with them so that sheetRequest can tell the two cases apart.
SheetRequest frmReportOptions::request() const
{
    return sheetRequest(g().glngTrainerId, m_ui->chkDateRange->isChecked(), m_ui->dtFrom->date(), m_ui->dtTo->date(),
                        m_ui->dtWorkOutTime->time());
}

// The result has three cases: a count above zero, zero when nothing is scheduled, and no value
// when the query failed. The last arises because the assignment is not reached after an error.
std::optional<qint64> frmReportOptions::GenerateWorkSheet()
{
    std::optional<qint64> lines;
    ErrorFrame frame(kModule, QStringLiteral("GenerateWorkSheet"));
    frame.run([&] {
        const SheetRequest chosen = request();
        const SheetStatus status = WindowParts::statusAtOnce(m_status);
        lines = frame.step([&] { return scheduledLines(Database::connection(), chosen, status); });
    });
    return lines;
}

// Makes the sheet in steps that each can end it: a failed count stops silently, a count of zero
// brings the message, and only then are the completed workouts settled and the report shown. The
// menu entry and the picture both come here.
void frmReportOptions::mnuShow_Click()
{
    // Shared by the two places where the day can turn out empty: the count before the work starts
    // and the fill at the end.
    const auto nothingScheduled = [this] {
        frmMessageBox::DisplayMessage(QStringLiteral("There are no records to display on this day.  "
                                                     "Please check your workout schedule to be sure that you "
                                                     "have the correct parameter's"),
                                      QStringLiteral("Korvane"));
        setStatus(QStringLiteral("Ready"));
    };
    ErrorFrame frame(kModule, QStringLiteral("mnuShow_Click"));
    frame.run([&] {
        // A fresh report for each sheet, so that no switch of an earlier one carries over. It is
        // held in a member because the viewer is modeless and is still open when this method
        // returns.
        m_reports = SheetReportFactory::make();
        setStatus(QStringLiteral("Loading report"));
        const std::optional<qint64> lines = GenerateWorkSheet();
        if (!lines) {
            return; // the failure has been told; no sheet is shown
        }
        // Leaves before the completed workouts are settled, so an empty day does not run their
        // loaders or change the flags.
        if (*lines == 0) {
            nothingScheduled();
            return;
        }
        // Must run before the switches are worked out, because it writes the outcome of each
        // kind's choice into m_flags.
        settleCompletedWorkouts();
        setStatus(QStringLiteral("Loading report. "));
        // The three line boxes count as on only when fully checked; a partially checked box is
        // off.
        const SheetSwitches on = switches(m_flags.choices(m_ui->chkLinedSheet->checkState() == Qt::Checked,
                                                          m_ui->chkCardioLines->checkState() == Qt::Checked,
                                                          m_ui->chkStretchingLines->checkState() == Qt::Checked));
        // The switches have to be on the report before ShowFilled, which fills and shows it.
        m_reports->setCardioSheet(on.cardioSheet);
        m_reports->setStretchingLines(on.stretchingLines);
        m_reports->setShowStretching(on.showStretching);
        m_reports->setShowCardio(on.showCardio);
        m_reports->setPreviousWorkOut(on.previousWorkOut);
        m_reports->setWorkOutLines(on.workOutLines);
        const SheetRequest sheet = request();
        // The fill refers to the local sheet request, so it must have run by the time ShowFilled
        // returns.
        const SheetFill fill{
            kModule, QStringLiteral("GenerateWorkSheet"), [&sheet] {
                return WorkSheetWorkFile(Database::connection()).fill(WorkSheetWorkFile::Selection::Scheduled, sheet);
            }};
        switch (m_reports->ShowFilled(kWorkOuts, fill, ViewerMode::Modeless)) {
        case FilledReport::Shown:
            setStatus(QStringLiteral("Ready"));
            break;
        case FilledReport::NoRows: // the schedule changed meanwhile
            nothingScheduled();
            break;
        case FilledReport::Failed:
            break; // told by the error frame; no sheet is shown
        }
    });
}

// Goes through the kinds in kSettleOrder and runs at most one loader for each, the one for the
// most recent workout or the one for the chosen workout, depending on the user's choice.
void frmReportOptions::settleCompletedWorkouts()
{
    using Loaders = std::array<void (frmReportOptions::*)(), 2>; // most recent, chosen
    // Rows follow the Kind values and columns are most recent, then chosen. Cardio with
    // Loader::MostRecent is row 1, column 0, which is WorkSheetMostRecentCardio.
    static const std::array<Loaders, KindCount> loaders{{
        {&frmReportOptions::WorkSheetMostRecentFlex, &frmReportOptions::WorkSheetAddDateFlex},
        {&frmReportOptions::WorkSheetMostRecentCardio, &frmReportOptions::WorkSheetAddDateCardio},
        {&frmReportOptions::WorkSheetMostRecent, &frmReportOptions::WorkSheetAddDate},
    }};
    for (Kind kind : kSettleOrder) {
        const SettleStep step = settle(kind, choice(kind));
        // Comes before the loader, because runCompleted reads the kind's flags from m_flags when
        // it starts.
        m_flags.apply(kind, step);
        if (step.loader != Loader::None) {
            (this->*loaders.at(static_cast<std::size_t>(kind)).at(step.loader == Loader::MostRecent ? 0 : 1))();
        }
    }
}

// The one place where a step for a completed workout gets its inputs. The kind arrives as
// WorkoutKind and is converted to Kind to find its controls; flags and user are read at the time
// of the call.
void frmReportOptions::runCompleted(WorkoutKind kind, CompletedStep step)
{
    const KindControls& chosen = m_kinds.at(static_cast<std::size_t>(kindOf(kind)));
    const CompletedFlags flags = m_flags.steps().of(kind);
    const qint32 user = g().glngTrainerId;
    switch (step) {
    case CompletedStep::SheetMostRecent:
        // Uses the date and time of the sheet itself, not the kind's own pickers, which belong to
        // a chosen workout.
        m_completed.sheetMostRecent(kind, flags, user, m_ui->dtFrom->date(), m_ui->dtWorkOutTime->time());
        break;
    case CompletedStep::LoadRecent:
        // Takes no date or time from the window, only the kind, its flags and the user.
        m_completed.loadRecent(kind, flags, user);
        break;
    case CompletedStep::SheetChosen:
        // Here the kind's own pickers count, as set by the user or by PassBackLookups.
        m_completed.sheetChosen(kind, flags, user, chosen.date->date(), chosen.time->time());
        break;
    case CompletedStep::LoadChosen:
        m_completed.loadChosen(kind, flags, user, chosen.date->date(), chosen.time->time());
        break;
    }
}

// This and the eleven methods after it each bind one kind and one step. Having no parameters, they
// share one pointer type, which lets the loaders table in settleCompletedWorkouts hold those it
// needs.
void frmReportOptions::WorkSheetMostRecentFlex()
{
    runCompleted(WorkoutKind::Stretching, CompletedStep::SheetMostRecent);
}

void frmReportOptions::LoadRecentWorkOutFlex()
{
    runCompleted(WorkoutKind::Stretching, CompletedStep::LoadRecent);
}

void frmReportOptions::WorkSheetAddDateFlex()
{
    runCompleted(WorkoutKind::Stretching, CompletedStep::SheetChosen);
}

// Reads the same two pickers as WorkSheetAddDateFlex, so both steps refer to the same chosen
// workout.
void frmReportOptions::LoadWorkFileFlex()
{
    runCompleted(WorkoutKind::Stretching, CompletedStep::LoadChosen);
}

void frmReportOptions::WorkSheetMostRecentCardio()
{
    runCompleted(WorkoutKind::Cardio, CompletedStep::SheetMostRecent);
}

void frmReportOptions::LoadRecentWorkOutCardio()
{
    runCompleted(WorkoutKind::Cardio, CompletedStep::LoadRecent);
}

void frmReportOptions::WorkSheetAddDateCardio()
{
    runCompleted(WorkoutKind::Cardio, CompletedStep::SheetChosen);
}

void frmReportOptions::LoadCardioWorkfile()
{
    runCompleted(WorkoutKind::Cardio, CompletedStep::LoadChosen);
}

// The methods without a kind in their name are those for weights, the group whose frame is
// "fraStrength".
void frmReportOptions::WorkSheetMostRecent()
{
    runCompleted(WorkoutKind::Weights, CompletedStep::SheetMostRecent);
}

void frmReportOptions::LoadRecentWorkOut()
{
    runCompleted(WorkoutKind::Weights, CompletedStep::LoadRecent);
}

void frmReportOptions::WorkSheetAddDate()
{
    runCompleted(WorkoutKind::Weights, CompletedStep::SheetChosen);
}

void frmReportOptions::LoadWorkFile()
{
    runCompleted(WorkoutKind::Weights, CompletedStep::LoadChosen);
}

void frmReportOptions::mnuSchedule_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("mnuSchedule_Click"));
    frame.run([&] {
        // Paints the dialog at once instead of waiting for the event loop, so that it is redrawn
        // before the schedule window starts to open.
        repaint();
        frmWorkOutSchedule::SelectReportOptions(QStringLiteral("Schedule"), QStringLiteral("crWorkOutSheet"),
                                                g().glngTrainerId, true);
    });
}

} // namespace Korvane
