#include "frmProgramSchedule.h"
#include "ui_frmProgramSchedule.h"

#include "clsVantorReports.h"
#include "frmFindScheduledWorkout.h"
#include "frmScheduleLookup.h"
#include "schedule/logic/ScheduleDesigns.h"
#include "schedule/logic/ScheduleMessages.h"

#include "WindowParts.h"
#include "accessibility/Accessibility.h"
#include "base/SingleWindow.h"
#include "base/WindowPause.h"
#include "dialogs/frmMessageBox.h"
#include "logic/WorkoutStore.h"
#include "logic/WorkoutValues.h"
#include "look/ClassicColours.h"
#include "look/PictureButtons.h"
#include "schedule/logic/CalendarMonths.h"
#include "schedule/logic/ScheduledDays.h"
#include "widths/ListTabStops.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QStyle>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmProgramSchedule");
const QString kScheduleNotice = QStringLiteral("Schedule Notice");

std::function<void()>& closedHandler()
{
    static std::function<void()> handler;
    return handler;
}

std::function<void(const QDate&)>& dayLookup()
{
    static std::function<void(const QDate&)> lookup;
    return lookup;
}

// Workout > Workout Sheet, then Workout > Schedule.
std::array<std::function<void()>, 2>& sheetHandlers()
{
    static std::array<std::function<void()>, 2> handlers;
    return handlers;
}

// Where the combined list's columns stand, in dialog units, and how wide it is.
const QList<int> kTabStops{100, 200};
const QList<int> kColumnStarts{0, 100, 200};
constexpr int kListUnits = 300;

} // namespace

frmProgramSchedule::frmProgramSchedule(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmProgramSchedule)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, [this] { close(); });
    m_status = furniture.statusPanel;
    WindowParts::helpContents(furniture.helpMenu)->setText(QStringLiteral("Help Contents   "));
    buildMenus(furniture.fileMenu);
    PictureButtons* pictures = furniture.pictures;
    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->imgSchedule->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    for (QToolButton* button : {m_ui->imgExit, m_ui->imgSchedule}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    pictures->add(m_ui->imgExit, [this] { close(); });
    pictures->add(m_ui->imgSchedule, [this] {
        m_ui->imgSchedule->setFocus();
        mnuProgramSave_Click();
    });
    pictures->add(m_ui->imgStretch, [this] { findDesigns(WorkoutKind::Stretching); });
    pictures->add(m_ui->imgCardio, [this] { findDesigns(WorkoutKind::Cardio); });
    pictures->add(m_ui->imgWeights, [this] { findDesigns(WorkoutKind::Weights); });
    pictures->add(m_ui->imgClearAll, [this] { imgClearAll_Click(); });
    pictures->add(m_ui->imgPreview, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        mnuPreview_Click();
    });
    pictures->addHelpSurfaces({m_ui->centralwidget, m_ui->Frame1, m_ui->Frame4, m_ui->Frame5,
                               m_ui->lstWorkouts->viewport(), m_ui->picNavBar});
    connect(m_ui->chkDateRange, &QCheckBox::toggled, this, &frmProgramSchedule::chkDateRange_Click);
    Accessibility::nameCalendarArrows(m_ui->BCGCalendar1);
    connect(m_ui->BCGCalendar1, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        m_calendarDate = QDate(year, month, 1);
        PopulateCalendar();
    });
    WindowParts::onDayPicked(m_ui->BCGCalendar1, [this] {
        const QDate picked = m_ui->BCGCalendar1->selectedDate();
        if (m_pickedMonth.take(picked) && dayLookup()) {
            dayLookup()(picked);
        }
    });
    Form_Load();
}

frmProgramSchedule::~frmProgramSchedule() = default;

frmProgramSchedule* frmProgramSchedule::WizardShowForm(bool blnShowWizard)
{
    SingleWindow<frmProgramSchedule>::forgetClosed();
    frmProgramSchedule* window = SingleWindow<frmProgramSchedule>::obtain([] { return new frmProgramSchedule; });
    // A window the main window opened keeps showing the main window again when it closes.
    if (!blnShowWizard || window->isHidden()) {
        window->m_fromWizard = blnShowWizard;
    }
    bringToFront(window);
    return window;
}

frmProgramSchedule* frmProgramSchedule::openInstance()
{
    SingleWindow<frmProgramSchedule>::forgetClosed();
    return SingleWindow<frmProgramSchedule>::pointer();
}

void frmProgramSchedule::setClosedHandler(std::function<void()> handler)
{
    closedHandler() = std::move(handler);
}

void frmProgramSchedule::setDayLookup(std::function<void(const QDate&)> lookup)
{
    dayLookup() = std::move(lookup);
}

void frmProgramSchedule::setSheetHandlers(std::function<void()> workoutSheet, std::function<void()> schedule)
{
    sheetHandlers() = {std::move(workoutSheet), std::move(schedule)};
}

void frmProgramSchedule::buildMenus(QMenu* fileMenu)
{
    QAction* close = fileMenu->actions().constFirst();
    QAction* save = new QAction(QStringLiteral("Save   "), fileMenu);
    save->setObjectName(QStringLiteral("mnuProgramSave"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, &frmProgramSchedule::mnuProgramSave_Click);
    fileMenu->insertAction(close, save);
    fileMenu->insertSeparator(close);

    QMenu* workout = new QMenu(QStringLiteral("&Workout"), m_ui->menubar);
    workout->setObjectName(QStringLiteral("mnuWorkout"));
    m_ui->menubar->insertMenu(m_ui->menubar->actions().at(1), workout);
    const auto add = [](QMenu* menu, const char* name, const char* caption, QKeySequence key = {}) {
        QAction* action = menu->addAction(QLatin1String(caption));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        return action;
    };
    // The workout sheet and the schedule print open once their handlers are given; the workout sheet
    // follows a repaint of this window.
    const auto sheetCommand = [this](QAction* action, std::size_t handler, bool repaintFirst) {
        action->setEnabled(static_cast<bool>(sheetHandlers().at(handler)));
        connect(action, &QAction::triggered, this, [this, handler, repaintFirst] {
            if (repaintFirst) {
                repaint();
            }
            if (sheetHandlers().at(handler)) {
                sheetHandlers().at(handler)();
            }
        });
    };
    sheetCommand(add(workout, "mnuSchedule", "Schedule", QKeySequence(Qt::CTRL | Qt::Key_N)), 1, false);
    connect(add(workout, "mnuPreview", "Preview", QKeySequence(Qt::CTRL | Qt::Key_V)), &QAction::triggered, this,
            &frmProgramSchedule::mnuPreview_Click);
    workout->addSeparator();
    struct Submenu
    {
        const char* name;
        const char* caption;
        std::array<const char*, 3> items; // stretching, cardio, weights
        std::function<void(WorkoutKind)> run;
    };
    const std::array<Submenu, 3> submenus{{
        {"mnuFind",
         "Find Workout",
         {"mnuFlexibilityEdit", "mnuCardioEdit", "mnuStrengthTraining"},
         [this](WorkoutKind kind) { findDesigns(kind); }},
        {"mnuEditRoutine",
         "Edit Workout",
         {"mnuFlexibilityTraining", "mnuCardioTraining", "mnuStrengthEdit"},
         [this](WorkoutKind kind) { listScheduled(kind, false); }},
        {"mnuDeleteRecord",
         "&Delete Workout",
         {"mnuDeleteStretching", "mnuDeleteCardio", "mnuDeleteStrength"},
         [this](WorkoutKind kind) { listScheduled(kind, true); }},
    }};
    const std::array<const char*, 3> captions{"Flexibility Training", "Cardio Training", "Strength Training"};
    for (const Submenu& submenu : submenus) {
        QMenu* menu = workout->addMenu(QLatin1String(submenu.caption));
        menu->setObjectName(QLatin1String(submenu.name));
        for (size_t i = 0; i < Combination::listOrder().size(); ++i) {
            const WorkoutKind kind = Combination::listOrder().at(i);
            connect(add(menu, submenu.items.at(i), captions.at(i)), &QAction::triggered, this,
                    [run = submenu.run, kind] { run(kind); });
        }
    }
    workout->addSeparator();
    sheetCommand(add(workout, "mnuWorkoutSheets", "Workout Sheet   ", QKeySequence(Qt::CTRL | Qt::Key_W)), 0, true);
}

QAction* frmProgramSchedule::command(const QString& name) const
{
    return m_ui->menubar->findChild<QAction*>(name);
}

void frmProgramSchedule::Form_Load()
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        setStatus(QStringLiteral("Here you can manage all your workout scheduling. "));
        const QDate today = Clock::today();
        m_calendarDate = today;
        m_ui->BCGCalendar1->setSelectedDate(today);
        m_pickedMonth.remember(today);
        frame.step([] { ScheduleCombination::empty(Database::connection()); });
        m_ui->fpProgramFrom->setDate(today);
        m_ui->fpProgramTo->setDate(today);
        m_ui->dtWorkOutTime->setTime(QTime(0, 0));
        chkDateRange_Click();
        layOutColumns();
        PopulateCalendar();
        for (const auto& [name, weekday] : scheduleWeekdays()) {
            m_ui->cboWorkOutFreq->addItem(name, weekday);
        }
        m_ui->cboWorkOutFreq->setCurrentIndex(-1);
    });
}

bool frmProgramSchedule::event(QEvent* event)
{
    // Coming back from a lookup, a grid or another window shows the days as they are now.
    if (event->type() == QEvent::WindowActivate) {
        PopulateCalendar();
    }
    return QMainWindow::event(event);
}

void frmProgramSchedule::closeEvent(QCloseEvent* event)
{
    // A save under way keeps the window open until it has ended.
    if (m_saving) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (!m_fromWizard && closedHandler()) {
        closedHandler()();
    }
}

void frmProgramSchedule::setStatus(const QString& text)
{
    m_status->setText(text);
    emit statusShown(text);
}

QString frmProgramSchedule::statusText() const
{
    return m_status->text();
}

void frmProgramSchedule::chkDateRange_Click()
{
    const bool range = m_ui->chkDateRange->isChecked();
    m_ui->cboWorkOutFreq->setEnabled(range);
    m_ui->fpProgramTo->setEnabled(range);
    ClassicColours::paintInRoles(m_ui->cboWorkOutFreq, range ? QPalette::Base : QPalette::Light, QPalette::Text);
}

void frmProgramSchedule::imgClearAll_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgClearAll_Click"));
    frame.run([&] {
        m_ui->lstWorkouts->clear();
        frame.step([] { ScheduleCombination::empty(Database::connection()); });
    });
    layOutColumns();
}

void frmProgramSchedule::findDesigns(WorkoutKind kind)
{
    // A design picked once this window has gone has nowhere to go.
    frmScheduleLookup::LoadWorkOutDesigns(
        QStringLiteral("All ") + kindWord(kind),
        [window = QPointer<frmProgramSchedule>(this)](WorkoutKind picked, const WorkoutNames& names) {
            if (window) {
                window->LoadFindWorkout(picked, names);
            }
        });
}

void frmProgramSchedule::listScheduled(WorkoutKind kind, bool deleting)
{
    gw().gstrWorkoutCategory = kindWord(kind);
    const QString mode = QStringLiteral("All ") + kindWord(kind);
    if (deleting) {
        frmFindScheduledWorkout::DeleteScheduledWorkouts(mode);
    } else {
        frmFindScheduledWorkout::EditScheduledWorkouts(mode, g().glngTrainerId);
    }
}

void frmProgramSchedule::LoadFindWorkout(WorkoutKind kind, const WorkoutNames& names)
{
    ErrorFrame frame(kModule, QStringLiteral("LoadFindWorkout"));
    frame.run([&] {
        setStatus(QStringLiteral("To preview this workout, click the view button. "));
        frame.step([&] { ScheduleCombination::put(Database::connection(), kind, names); });
        RefreshList();
        bringToFront(this);
    });
}

void frmProgramSchedule::RefreshList()
{
    ErrorFrame frame(kModule, QStringLiteral("RefreshList"));
    frame.run([&] {
        m_ui->lstWorkouts->clear();
        const Combination stored = frame.step([] { return ScheduleCombination::stored(Database::connection()); });
        for (const std::optional<WorkoutNames>& line : ScheduleCombination::lines(stored)) {
            auto* item =
                new QListWidgetItem(line ? ScheduleCombination::lineText(*line) : QString(), m_ui->lstWorkouts);
            if (line) {
                item->setData(NamesRole, QVariant::fromValue(*line));
            }
        }
    });
    layOutColumns();
}

void frmProgramSchedule::layOutColumns()
{
    modInterfaceGlobals::SetListTabStops(m_ui->lstWorkouts, kTabStops);
    modInterfaceGlobals::layOutColumns(m_ui->lstWorkouts, m_ui->fraHeadings,
                                       {m_ui->Label1_1, m_ui->Label1_6, m_ui->Label1_7}, kTabStops, kColumnStarts,
                                       kListUnits, 4);
}

Combination frmProgramSchedule::combination() const
{
    Combination designs;
    for (int line = 0; line < m_ui->lstWorkouts->count() && line < 3; ++line) {
        const QVariant names = m_ui->lstWorkouts->item(line)->data(NamesRole);
        if (names.isValid()) {
            designs.of(Combination::listOrder().at(static_cast<size_t>(line))) = names.value<WorkoutNames>();
        }
    }
    return designs;
}

void frmProgramSchedule::mnuPreview_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("mnuPreview_Click"));
    frame.run([&] {
        const Combination designs = combination();
        m_ui->lstWorkouts->clearSelection();
        const auto names = [&](WorkoutKind kind) { return designs.of(kind).value_or(WorkoutNames{}); };
        const WorkoutNames weights = names(WorkoutKind::Weights);
        const WorkoutNames cardio = names(WorkoutKind::Cardio);
        const WorkoutNames stretching = names(WorkoutKind::Stretching);
        if (weights.type.isEmpty() && cardio.type.isEmpty() && stretching.type.isEmpty()) {
            frmMessageBox::DisplayMessage(
                QStringLiteral("There are no workouts to preview. Please select a workout from the find workout menu "
                               "item or press a find workout button and select a workout, then press the view "
                               "button.  "),
                kScheduleNotice);
        } else {
            setStatus(QStringLiteral("Loading report"));
            clsVantorReports reports;
            reports.BuildPreview(QStringLiteral("Preview"), weights.program, weights.type, weights.workout,
                                 cardio.program, cardio.type, cardio.workout, stretching.program, stretching.type,
                                 stretching.workout);
        }
        setStatus(QStringLiteral("Ready.  "));
    });
}

void frmProgramSchedule::PopulateCalendar()
{
    ErrorFrame frame(kModule, QStringLiteral("PopulateCalendar"));
    frame.run([&] {
        const QSet<int> days = frame.step(
            [&] { return ScheduledDays::inMonth(Database::connection(), g().glngTrainerId, m_calendarDate); });
        WindowParts::markDays(m_ui->BCGCalendar1, m_calendarDate, days, QStringLiteral("a workout"));
    });
}

SchedulePlan frmProgramSchedule::plan(const Combination& designs) const
{
    SchedulePlan plan;
    plan.user = g().glngTrainerId;
    plan.firstName = g().gstrFirstName;
    plan.lastName = g().gstrLastName;
    plan.designs = designs;
    plan.from = m_ui->fpProgramFrom->date();
    plan.to = m_ui->fpProgramTo->date();
    plan.range = m_ui->chkDateRange->isChecked();
    plan.weekday = m_ui->cboWorkOutFreq->currentData().toInt();
    plan.time = m_ui->dtWorkOutTime->time();
    return plan;
}

void frmProgramSchedule::mnuProgramSave_Click()
{
    if (m_saving) {
        return; // the save under way goes on alone
    }
    ErrorFrame frame(kModule, QStringLiteral("mnuProgramSave_Click"));
    frame.run([&] {
        setStatus(QStringLiteral("Saving program"));
        const bool range = m_ui->chkDateRange->isChecked();
        if (const std::optional<QString> refused =
                rangeRefusal(range, m_ui->fpProgramFrom->date(), m_ui->fpProgramTo->date())) {
            setStatus(*refused);
            return;
        }
        m_saving = true;
        const auto saved = qScopeGuard([this] { m_saving = false; });
        if (!frmMessageBox::DisplayMyMessage(QStringLiteral("You are about to create or add to a workout schedule.  "
                                                            "You will be prompted when the schedule is complete "),
                                             kScheduleNotice)) {
            nothingToSchedule();
            return;
        }
        WindowPause::wait(this, 2000);
        if (const std::optional<QString> refused = weekdayRefusal(range, m_ui->cboWorkOutFreq->currentIndex() >= 0)) {
            setStatus(*refused);
            return;
        }
        // With nothing combined the save still checks for a previous workout, and finds none.
        const SchedulePlan plan = this->plan(combination());
        const ScheduleResult result = frame.step([&] {
            const QSqlDatabase db = Database::connection();
            return ScheduleStore(db).save(
                plan,
                [&](WorkoutKind kind, const WorkoutNames& names) {
                    return ScheduleDesigns::design(db, kind, plan.user, names);
                },
                [&](WorkoutKind kind) { return drawWorkOutId(db, kind); },
                [this](const QString& text) { setStatus(text); });
        });
        report(plan, result);
    });
}

void frmProgramSchedule::report(const SchedulePlan& plan, const ScheduleResult& result)
{
    const ScheduleReport report = scheduleReport(plan, result);
    for (const ScheduleMessage& message : report.messages) {
        frmMessageBox::DisplayMessage(message.text, message.caption);
    }
    if (report.ended) {
        saveEnded();
    }
}

void frmProgramSchedule::nothingToSchedule()
{
    const ScheduleMessage message = Korvane::nothingToSchedule();
    frmMessageBox::DisplayMessage(message.text, message.caption);
    saveEnded();
}

void frmProgramSchedule::saveEnded()
{
    setStatus(QStringLiteral("Ready"));
    PopulateCalendar();
}

} // namespace Korvane
