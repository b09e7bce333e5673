#include "GridWindow.h"

#include "DesignEditing.h"
#include "GridHeader.h"
#include "ScheduleEditing.h"
#include "WorkoutGrid.h"
#include "frmEditRecords.h"
#include "frmExcersiseGroup.h"
#include "frmExerciseGroups.h"
#include "frmFindWorkout.h"
#include "frmGroupExercises.h"
#include "frmGroupsEntry.h"
#include "logic/FinderTargets.h"
#include "logic/GroupExercises.h"
#include "logic/ValueLists.h"
#include "logic/WorkoutValues.h"

#include "base/SingleWindow.h"
#include "boxes/WholeCharacters.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "core/TextCut.h"
#include "dialogs/frmMessageBox.h"
#include "input/OneLinePaste.h"
#include "widths/TextRoom.h"

#include <QAction>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimeEdit>

namespace Korvane {
namespace {

const QString kNoExercise = QStringLiteral("There must be at lease one exercise in the routine to save it. ");
const QString kDuplicate = QStringLiteral(
    "There is already a workout saved at this date and time. Please change the date or time and then save or you "
    "can edit the existing workout that has already been completed.");
const QString kDuplicateStatus = QStringLiteral("There is already a workout saved at this date and time.");
const QString kNeedNames =
    QStringLiteral("To add a free form workout you must first add a Training Type, Program Name and Workout Name.");

// The widest names the exercise-library windows take from a new workout's header.
constexpr int kLibraryNameWidth = 30;

QAction* addAction(QMenu* menu, const char* objectName, const QString& text, const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcut(shortcut);
    return action;
}

// The most characters a cell of text takes: as many as its column stores, the exercise library's names
// for the exercise column and a value list's width for the others; no limit for a column of numbers.
int storedLength(WorkoutKind kind, const GridColumn& of)
{
    if (of.number()) {
        return 0;
    }
    if (of.valueColumn == 0) {
        return GroupExercises::NameWidth;
    }
    const ValueList* values = ValueLists::find(kind, of.valueColumn);
    return values != nullptr ? values->width() : 0;
}

void apply(Switch state, const std::function<void(bool)>& setEnabled)
{
    if (state != Switch::Keep) {
        setEnabled(state == Switch::On);
    }
}

} // namespace

GridWindow::GridWindow(const Controls& controls, const GridKind& kind, const GridVariant& variant)
    : m_c(controls), m_kind(kind), m_variant(variant), m_details(*GridDetails::find(kind.kind, variant.purpose)),
      m_user(g().glngTrainerId), m_firstName(g().gstrFirstName), m_lastName(g().gstrLastName)
{
    if (m_variant.purpose == GridPurpose::ScheduleEdit) {
        m_flow = std::make_unique<ScheduleEditing>(*this);
    } else if (m_variant.purpose == GridPurpose::Design) {
        m_flow = std::make_unique<DesignEditing>(*this);
    }
    m_furniture = std::make_unique<LibraryWindow>(m_c.window, m_c.statusBar, m_variant.contextHelpId,
                                                  [this] { m_c.window->close(); });
    buildMenus();
    m_header = std::make_unique<GridHeader>(GridHeader::Boxes{m_c.type, m_c.program, m_c.name, m_c.date, m_c.time},
                                            m_variant.purpose);
    keepWholeCharacters(m_c.window);
    // A name read from a design or an import may be longer than a typed one: the boxes show it whole,
    // and the typing limit returns as soon as the box holds no more than a typed name.
    for (QLineEdit* box : {m_c.type, m_c.program, m_c.name}) {
        const int typedLimit = box->maxLength();
        OneLinePaste::keep(box, typedLimit);
        QObject::connect(box, &QLineEdit::textChanged, m_c.window, [box, typedLimit] {
            if (box->maxLength() > typedLimit) {
                box->setMaxLength(qMax(typedLimit, static_cast<int>(box->text().size())));
            }
            TextRoom::widenForText(box);
        });
    }
    m_c.date->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));

    QList<WorkoutGrid::Column> columns;
    for (std::size_t column = 0; column < m_kind.columns.size(); ++column) {
        const GridColumn& of = m_kind.columns.at(column);
        // The grid's layout is given in twips, fifteen to a pixel.
        columns.append({QLatin1String(of.caption), of.width / 15, of.alignRight,
                        QLatin1String(m_details.listCaptions.at(column)), of.content == CellContent::Name,
                        of.number() ? std::optional(cellNumbers()) : std::nullopt, storedLength(m_kind.kind, of)});
    }
    if (m_variant.exerciseCaption != nullptr) {
        columns.first().caption = QLatin1String(m_variant.exerciseCaption);
    }
    m_c.grid->setColumns(columns);
    m_c.grid->setMinimumHeight(345);
    QObject::connect(m_c.grid, &WorkoutGrid::listWanted, m_c.window, [this](int column) { listWanted(column); });
    QObject::connect(m_c.grid, &WorkoutGrid::editEntryPicked, m_c.window,
                     [this](int column) { editEntryPicked(column); });

    for (QWidget* surface : std::initializer_list<QWidget*>{m_c.date, m_c.time, m_c.grid}) {
        m_furniture->addHelpSurface(surface);
    }
    for (QLabel* surface : m_header->labels()) {
        m_furniture->addHelpSurface(surface);
    }
}

GridWindow::~GridWindow() = default;

QMenu* GridWindow::addMenu(const QString& title, const char* objectName)
{
    auto* bar = qobject_cast<QMenuBar*>(m_c.window->layout()->menuBar());
    auto* menu = new QMenu(title, bar);
    menu->setObjectName(QLatin1String(objectName));
    bar->insertMenu(m_furniture->helpMenu()->menuAction(), menu);
    return menu;
}

void GridWindow::buildMenus()
{
    QMenu* file = m_furniture->fileMenu();
    m_close = file->findChild<QAction*>(QStringLiteral("mnuExit"));
    m_save = new QAction(QStringLiteral("Save"), file);
    m_save->setObjectName(QStringLiteral("mnuSave"));
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->insertAction(m_close, m_save);
    file->insertSeparator(m_close);
    QObject::connect(m_save, &QAction::triggered, m_c.window, [this] { mnuSave_Click(); });

    QMenu* workouts = addMenu(QLatin1String(m_variant.workoutMenu.title), "mnuWorkout");
    QObject::connect(
        addAction(workouts, m_variant.groupsItem, QLatin1String(m_variant.workoutMenu.groups), Qt::CTRL | Qt::Key_G),
        &QAction::triggered, m_c.window, [this] { mnuGroups_Click(); });
    QObject::connect(addAction(workouts, m_variant.exercisesItem, QLatin1String(m_variant.workoutMenu.exercises),
                               Qt::CTRL | Qt::Key_A),
                     &QAction::triggered, m_c.window, [this] { mnuExersises_Click(); });
    workouts->addSeparator();
    if (m_variant.purpose == GridPurpose::Design) {
        m_edit = addAction(workouts, "mnuEdit", QStringLiteral("Edit"), Qt::CTRL | Qt::Key_O);
        QObject::connect(m_edit, &QAction::triggered, m_c.window, [this] { mnuEdit_Click(); });
    }
    if (m_details.deleteItem) {
        // Offered while an occurrence is loaded; it does nothing.
        m_delete = addAction(workouts, "mnuDelete", QStringLiteral("Delete"), Qt::CTRL | Qt::Key_P);
    }
    if (m_variant.purpose == GridPurpose::ScheduleEdit) {
        QObject::connect(addAction(workouts, "mnuGroupsEntry", QStringLiteral("Groups Entry")), &QAction::triggered,
                         m_c.window, [this] { mnuGroupsEntry_Click(); });
    }
    if (m_flow) {
        addClear(workouts);
        return;
    }
    m_freeForm = addAction(workouts, "mnuFreeForm", QStringLiteral("Add New Workout"), Qt::CTRL | Qt::Key_N);
    QObject::connect(m_freeForm, &QAction::triggered, m_c.window, [this] { mnuFreeForm_Click(); });
    workouts->addSeparator();
    using WorkoutFinder::Listing;
    m_finder << addFinderItem(workouts, m_variant.todayItem, QStringLiteral("Find Todays"), Qt::CTRL | Qt::Key_T,
                              GridStep::FindToday, Listing::Today)
             << addFinderItem(workouts, "mnuAllWorkouts", QStringLiteral("Find Scheduled"), Qt::CTRL | Qt::Key_U,
                              GridStep::FindScheduled, Listing::Scheduled)
             << addFinderItem(workouts, "mnuCompletedWorkouts", QStringLiteral("Edit Completed"), Qt::CTRL | Qt::Key_W,
                              GridStep::EditCompleted, Listing::Completed);
    workouts->addSeparator();
    m_finder << addFinderItem(workouts, "mnuDeleteCompleted", QStringLiteral("Delete Completed"), Qt::CTRL | Qt::Key_D,
                              GridStep::DeleteCompleted, Listing::Completed, QStringLiteral("Delete"));
    m_export = addFinderItem(workouts, "mnuExportCompleted", QLatin1String(m_variant.exportText), Qt::CTRL | Qt::Key_X,
                             GridStep::ExportCompleted, Listing::Export);
    m_finder << m_export;
    workouts->addSeparator();
    addClear(workouts);
}

void GridWindow::addClear(QMenu* workouts)
{
    m_clear = addAction(workouts, "mnuClear", QStringLiteral("Clear"), QKeySequence(m_variant.clearShortcut));
    QObject::connect(m_clear, &QAction::triggered, m_c.window, [this] { mnuClear_Click(); });
}

QAction* GridWindow::addFinderItem(QMenu* menu, const char* objectName, const QString& text,
                                   const QKeySequence& shortcut, GridStep step, WorkoutFinder::Listing listing,
                                   const QString& message)
{
    QAction* item = addAction(menu, objectName, text, shortcut);
    QObject::connect(item, &QAction::triggered, m_c.window, [this, step, listing, message] {
        enter(step);
        // The day is the one the library was given, whatever the date picker shows.
        frmFindWorkout::LoadTodaysSchedule(QLatin1String(WorkoutFinder::modeOf(m_kind.kind, listing).word), m_user,
                                           g().gdtmCurrentDate, message);
    });
    return item;
}

void GridWindow::enableFinder(bool on)
{
    if (m_freeForm != nullptr) {
        m_freeForm->setEnabled(on);
    }
    // Export waits for an export window to hand the workout to.
    for (QAction* finder : m_finder) {
        finder->setEnabled(on && (finder != m_export || FinderTargets::exportAvailable()));
    }
}

void GridWindow::setStatus(const QString& text)
{
    m_furniture->setStatus(text);
    if (m_statusShown) {
        m_statusShown(text);
    }
}

void GridWindow::showStepText(const char* text)
{
    if (text != nullptr) {
        setStatus(QLatin1String(text));
    }
}

QString GridWindow::status() const
{
    return m_furniture->status();
}

QString GridWindow::module() const
{
    return QLatin1String(m_variant.module);
}

WorkoutStore GridWindow::store() const
{
    return WorkoutStore(Database::connection(), m_kind);
}

void GridWindow::enter(GridStep step)
{
    const ControlStates states = m_variant.statesAfter(step);
    apply(states.save, [this](bool on) { m_save->setEnabled(on); });
    apply(states.clear, [this](bool on) { m_clear->setEnabled(on); });
    apply(states.close, [this](bool on) { m_close->setEnabled(on); });
    apply(states.grid, [this](bool on) { m_c.grid->setEnabled(on); });
    apply(states.find, [this](bool on) { enableFinder(on); });
    if (m_edit != nullptr) {
        apply(states.edit, [this](bool on) { m_edit->setEnabled(on); });
    }
    if (m_delete != nullptr) {
        apply(states.deleteItem, [this](bool on) { m_delete->setEnabled(on); });
    }
    apply(states.notes, [this](bool on) { m_c.notes->setEnabled(on); });
    const QList<QLineEdit*> header{m_c.type, m_c.program, m_c.name};
    for (QLineEdit* box : header) {
        switch (states.header) {
        case HeaderSwitch::EmptyEnabled:
            box->clear();
            box->setEnabled(true);
            break;
        case HeaderSwitch::Emptied:
            box->clear();
            break;
        case HeaderSwitch::Locked:
            box->setReadOnly(true);
            break;
        case HeaderSwitch::FilledDisabled:
            box->setEnabled(false);
            break;
        case HeaderSwitch::Keep:
            break;
        }
    }
}

void GridWindow::Form_Load()
{
    ErrorFrame frame(module(), QStringLiteral("Form_Load"));
    frame.run([&] {
        setStatus(QLatin1String(m_variant.startStatus));
        enter(GridStep::StartUp);
        m_c.grid->emptyList(0);
        if (m_flow) {
            m_flow->startUp();
        } else {
            m_c.notes->setEnabled(true);
            takeHeaderNames({});
            const QDate date = g().gdtmCurrentDate.isValid() ? g().gdtmCurrentDate : Clock::today();
            m_c.date->setDate(date);
            m_c.time->setTime(Clock::now().time());
        }
        InitialLoading();
    });
}

void GridWindow::InitialLoading()
{
    ErrorFrame frame(module(), QStringLiteral("InitialLoading"));
    frame.run([&] {
        for (int column = 1; column < m_c.grid->columnCount(); ++column) {
            m_c.grid->setAttached(column, true);
            LoadDropDowns(static_cast<qint16>(column + 1));
        }
    });
}

void GridWindow::EnableDropDowns()
{
    m_c.grid->setAllAttached(true);
}

void GridWindow::ClearDropDowns()
{
    m_c.grid->setAllAttached(false);
}

void GridWindow::LoadDropDowns(qint16 listNumber)
{
    ErrorFrame frame(module(), QStringLiteral("LoadDropDowns"));
    showStepText(m_variant.stepTexts.listLoading);
    const bool filled = frame.run([&] {
        const int column = listNumber - 1;
        if (column == 0) {
            takeHeaderNames(headerNames());
            return;
        }
        const GridColumn* gridColumn = column > 0 && column < static_cast<int>(m_kind.columns.size())
                                           ? &m_kind.columns.at(static_cast<std::size_t>(column))
                                           : nullptr;
        const ValueList* list =
            gridColumn != nullptr ? ValueLists::find(m_kind.kind, gridColumn->valueColumn) : nullptr;
        if (list == nullptr) {
            return;
        }
        QStringList values =
            frame.step([&] { return ValueLists::values(Database::connection(), *list, m_user, m_kind.listOrder); });
        if (!m_kind.listsKeepBlank) {
            // A value stored as nothing offers nothing to pick.
            values.removeAll(QString());
        }
        for (QString& value : values) {
            value = shownCell(*gridColumn, value);
        }
        m_c.grid->setList(column, values);
    });
    if (filled) {
        showStepText(m_variant.stepTexts.listLoaded);
    }
}

void GridWindow::LoadRecordSets()
{
    ErrorFrame frame(module(), QStringLiteral("LoadRecordSets"));
    frame.run([&] {
        m_c.grid->commitPendingEdit();
        const QStringList exercises =
            frame.step([&] { return exerciseList(Database::connection(), m_kind.kind, m_user, headerNames()); });
        m_c.grid->setList(0, exercises);
    });
}

void GridWindow::listWanted(int column)
{
    gw().gintGridColumn = column;
    // Every list but the last is read afresh when it is used; the last too where the kind says so.
    if (m_details.lastListRefilled || column < m_c.grid->columnCount() - 1) {
        m_c.grid->setAttached(column, true);
        LoadDropDowns(static_cast<qint16>(column + 1));
    }
}

void GridWindow::editEntryPicked(int column)
{
    gw().gintGridColumn = column;
    // The library windows work for the grid they were opened from.
    gw().gstrWorkoutCategory = kindWord(m_kind.kind);
    if (column == 0) {
        frmExcersiseGroup::showWindow(m_c.window, false);
    } else {
        frmEditRecords::showWindow(m_c.window);
    }
}

WorkoutNames GridWindow::headerNames() const
{
    return {m_c.program->text(), m_c.type->text(), m_c.name->text()};
}

WorkoutKey GridWindow::headerKey() const
{
    return {m_user, headerNames(), m_c.date->date(), m_c.time->time()};
}

void GridWindow::takeHeaderNames(const WorkoutNames& names)
{
    gw().setNamesOf(m_kind.kind, names);
}

void GridWindow::loadWorkout(const WorkoutNames& names, const QDate& date, const QTime& time, bool editMode)
{
    ErrorFrame frame(module(), QLatin1String(m_variant.loadProcedure));
    frame.run([&] {
        if (editMode) {
            for (QLineEdit* box : {m_c.type, m_c.program, m_c.name}) {
                box->setEnabled(false);
            }
        }
        setHeaderNames(names);
        m_c.date->setDate(date);
        m_c.time->setTime(time);
        m_c.grid->clearRows();
        EnableDropDowns();
        const LoadedWorkout loaded = frame.step([&] { return store().load(headerKey()); });
        showLoaded(loaded);
        bringToFront(m_c.window);
        LoadRecordSets();
    });
}

void GridWindow::setHeaderNames(const WorkoutNames& names)
{
    const std::pair<QLineEdit*, const QString&> shown[] = {
        {m_c.type, names.type}, {m_c.program, names.program}, {m_c.name, names.workout}};
    for (const auto& [box, name] : shown) {
        // A stored name longer than a typed one may be is shown whole, not cut to the typing limit.
        box->setMaxLength(qMax(box->maxLength(), static_cast<int>(name.size())));
        box->setText(name);
    }
}

void GridWindow::addRows(const GridRows& rows)
{
    for (QStringList row : rows) {
        for (int column = 0; column < row.size() && column < static_cast<int>(m_kind.columns.size()); ++column) {
            row[column] = shownCell(m_kind.columns.at(static_cast<std::size_t>(column)), row.at(column));
        }
        m_c.grid->addRow(row.join(QLatin1Char('\t')));
    }
}

void GridWindow::LoadExercisesToEdit(const WorkoutNames& names, const QDate& date, const QTime& time,
                                     const QString& lastName, const QString& firstName)
{
    if (auto* editing = flow<ScheduleEditing>()) {
        editing->LoadExercisesToEdit(names, date, time, lastName, firstName);
    }
}

void GridWindow::mnuEdit_Click()
{
    if (auto* editing = flow<DesignEditing>()) {
        editing->mnuEdit_Click();
    }
}

void GridWindow::showLoaded(const LoadedWorkout& loaded)
{
    m_editedId = 0;
    if (loaded.from != LoadedWorkout::From::Nowhere) {
        const bool logged = loaded.from == LoadedWorkout::From::Log;
        setStatus(QLatin1String(logged ? m_variant.savedFromLog : m_variant.loadedFromSchedule));
        m_c.date->setDate(loaded.date);
        m_c.time->setTime(loaded.time);
        addRows(loaded.rows);
        if (loaded.notes) {
            m_c.notes->setPlainText(*loaded.notes);
        }
        if (logged) {
            // The workout is edited under the user number it was stored under, and replaced by the next save.
            m_editedId = loaded.workOutId;
            m_editedKey = headerKey();
        }
    }
    enter(loaded.from == LoadedWorkout::From::Log        ? GridStep::CompletedLoaded
          : loaded.from == LoadedWorkout::From::Schedule ? GridStep::ScheduledLoaded
                                                         : GridStep::NothingFound);
    m_c.grid->setCurrentIndex(m_c.grid->model()->index(0, 0));
    takeHeaderNames(headerNames());
}

WorkoutToSave GridWindow::windowWorkout()
{
    m_c.grid->commitPendingEdit();
    WorkoutToSave workout;
    workout.key = headerKey();
    workout.firstName = m_firstName;
    workout.lastName = m_lastName;
    workout.rows = m_c.grid->rows();
    workout.notes = m_c.notes->toPlainText();
    return workout;
}

void GridWindow::mnuSave_Click()
{
    if (m_flow) {
        m_flow->save();
        return;
    }
    WorkoutToSave workout = windowWorkout();
    workout.editedId = m_editedId;
    workout.editedKey = m_editedKey;
    runSave(
        [&](const WorkoutStore& saving) {
            const QSqlDatabase db = Database::connection();
            return saving.save(workout, [&] { return drawWorkOutId(db, m_kind.kind); });
        },
        [this] {
            // The window is ready for the next workout.
            m_editedId = 0;
            m_c.notes->clear();
            m_c.grid->clearRows();
            afterSave();
        });
}

void GridWindow::runSave(const std::function<SaveOutcome(const WorkoutStore&)>& save,
                         const std::function<void()>& saved)
{
    if (refusesCell()) {
        return;
    }
    ErrorFrame frame(module(), QStringLiteral("mnuSave_Click"));
    SaveOutcome outcome = SaveOutcome::NoExercise;
    WorkoutStore saving = store();
    // The purpose's saving text shows once the save's checks have passed, before anything is written.
    saving.setChecksPassed([this] { showStepText(m_variant.stepTexts.saving); });
    const QString before = status();
    if (!frame.run([&] { outcome = frame.step([&] { return save(saving); }); })) {
        // Nothing was written: the saving text gives way to what the window said before.
        if (status() != before) {
            setStatus(before);
        }
        return;
    }
    switch (outcome) {
    case SaveOutcome::NoExercise:
        setStatus(kNoExercise);
        break;
    case SaveOutcome::Duplicate:
        // A purpose without a caption for it refuses in the status line alone.
        if (*m_variant.duplicateCaption != '\0') {
            frmMessageBox::DisplayMessage(kDuplicate, QLatin1String(m_variant.duplicateCaption));
        }
        setStatus(kDuplicateStatus);
        break;
    case SaveOutcome::Saved:
        saved();
        setStatus(QLatin1String(m_variant.savedStatus));
        break;
    }
}

bool GridWindow::refusesCell()
{
    const std::optional<RefusedCell> refused = refusedCell(m_kind, m_c.grid->rows());
    if (!refused) {
        return false;
    }
    // What was typed is no fault of the program: the words, and the cell to mend.
    const QModelIndex at = m_c.grid->model()->index(refused->row, refused->column);
    m_c.grid->setFocus();
    m_c.grid->setCurrentIndex(at);
    m_c.grid->scrollTo(at);
    setStatus(refused->message);
    frmMessageBox::DisplayMessage(refused->message, QLatin1String(m_variant.caption));
    return true;
}

void GridWindow::afterSave()
{
    ClearDropDowns();
    enter(GridStep::Saved);
    if (m_afterSave) {
        m_afterSave();
    }
}

void GridWindow::mnuFreeForm_Click()
{
    const WorkoutNames names = headerNames();
    if (names.type.trimmed().isEmpty() || names.program.trimmed().isEmpty() || names.workout.trimmed().isEmpty()) {
        frmMessageBox::DisplayMessage(kNeedNames, QStringLiteral("Korvane"));
        return;
    }
    enter(GridStep::NewWorkout);
    takeHeaderNames({cutText(names.program, kLibraryNameWidth), cutText(names.type, kLibraryNameWidth),
                     cutText(names.workout, kLibraryNameWidth)});
    EnableDropDowns();
    m_c.grid->setFocus();
    m_c.grid->setCurrentIndex(m_c.grid->model()->index(0, 0));
    gw().gstrWorkoutCategory = kindWord(m_kind.kind);
    frmExcersiseGroup::showWindow(m_c.window, true);
}

void GridWindow::mnuClear_Click()
{
    m_c.grid->clearRows();
    enter(GridStep::Cleared);
}

void GridWindow::mnuGroups_Click()
{
    LibraryKindWord::setGroupsAndExercises(kindWord(m_kind.kind));
    frmExerciseGroups::showWindow(m_c.window, true, kindWord(m_kind.kind));
}

void GridWindow::mnuExersises_Click()
{
    LibraryKindWord::setGroupsAndExercises(kindWord(m_kind.kind));
    frmGroupExercises::showWindow(m_c.window, kindWord(m_kind.kind));
}

void GridWindow::mnuGroupsEntry_Click()
{
    // The groups entry window works on the kind and the workout this window holds.
    gw().gstrWorkoutCategory = kindWord(m_kind.kind);
    takeHeaderNames(headerNames());
    frmGroupsEntry::showWindow(m_c.window);
}

void GridWindow::closing()
{
    if (m_flow) {
        m_flow->closing();
        return;
    }
    m_c.grid->clearRows();
    CheckWorkout();
}

void GridWindow::CheckWorkout()
{
    ErrorFrame frame(module(), QStringLiteral("CheckWorkout"));
    frame.run([&] { frame.step([&] { store().removeUnusedGroups(m_user, headerNames()); }); });
}

} // namespace Korvane
