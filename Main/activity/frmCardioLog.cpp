/*
 * Runs the entry window in which the signed-in user logs one activity or corrects a stored one.
 * GetGroups fills the activity box, a pick there brings in the MET value, Calc turns MET, body
 * weight and duration into calories, and the save gathers the controls through entry() and hands
 * them to ActivityLogStore. The weight and the calories live in m_weight and m_calories, not in
 * the controls. m_rowUnderEdit links a correction to its save: EditValues sets it, a successful
 * save or New Entry resets it, and while it holds a key the save goes to that row.
 */
#include "frmCardioLog.h"
#include "ui_frmCardioLog.h"

#include "activity/frmActivityGroups.h"
#include "activity/frmActivityItems.h"
#include "activity/frmActivityLookup.h"
#include "activity/frmFindActivity.h"
#include "activity/logic/ActivityCatalogue.h"
#include "activity/logic/ActivityEnergy.h"
#include "activity/logic/BodyWeightLookup.h"

#include "WindowParts.h"
#include "base/EntryChecks.h"
#include "base/SingleWindow.h"
#include "boxes/ListPicks.h"
#include "boxes/NameCompletion.h"
#include "boxes/NoteLimit.h"
#include "dialogs/frmMessageBox.h"
#include "look/ClassicColours.h"
#include "look/PictureButtons.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/Helpers.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include "numbers/LocaleDigits.h"
#include "numbers/NumberText.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <QScopeGuard>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmCardioLog");
const QString kFindGroup = QStringLiteral("Click the lookup to find an activity group.");
const QString kPressCalc = QStringLiteral("Fill out activity information and press Calc");
const QString kPressSave = QStringLiteral("Please click the save button to save this activity.");

// The lookup button's picture: a magnifying glass.
QIcon magnifyingGlass()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.drawEllipse(QRectF(2, 2, 8, 8));
    painter.setPen(QPen(QColor(0, 0, 128), 3, Qt::SolidLine, Qt::RoundCap));
    // The round cap adds 1.5 pixels beyond each end of the line: at the top it just meets the
    // ring's outer edge, at the bottom it reaches about 15.5, still inside the 16-pixel picture.
    painter.drawLine(QPointF(10.5, 10.5), QPointF(14, 14));
    return QIcon(picture);
}

ActivityCatalogue catalogue()
{
    // Made afresh for each lookup from the current connection, so the window keeps no catalogue
    // rows beyond those already in its controls.
    return ActivityCatalogue(Database::connection());
}

} // namespace

frmCardioLog::frmCardioLog(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmCardioLog)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    ClassicColours::paintFixed(m_ui->lblCalorie, Qt::white);
    QPalette darkBlue = m_ui->Frame1->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 128));
    m_ui->Frame1->setPalette(darkBlue);

    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    // Has to follow furnish(): buildMenus looks up the File and Help menus by object name and uses
    // them without a null check.
    buildMenus();

    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgSaveTest, [this] { imgSaveTest_Click(); });
    // The frames, the pickers, the heart-rate box and the status line offer the Help menu on the right
    // button; captions, the other boxes and the two small buttons do not.
    QList<QWidget*> surfaces{m_ui->Frame1, m_ui->Frame2, m_ui->fpAvgHeartRate, m_ui->sbStatusBar, m_status};
    for (QDateTimeEdit* picker :
         {static_cast<QDateTimeEdit*>(m_ui->dtWorkOutDate), static_cast<QDateTimeEdit*>(m_ui->dtmBegTime),
          static_cast<QDateTimeEdit*>(m_ui->dtmEndTime)}) {
        surfaces << picker;
        // A date or time picker has a line edit inside it that receives the mouse itself, so the
        // inner box is registered along with the picker.
        for (QLineEdit* text : picker->findChildren<QLineEdit*>()) {
            surfaces << text;
        }
    }
    for (QWidget* surface : std::as_const(surfaces)) {
        pictures->addHelpSurface(surface);
    }
    // Qt passes a mouse event that a widget ignores on to its parent. Without this attribute a
    // right click on a caption would reach the frame beneath it, which is a help surface.
    for (QWidget* quiet : m_ui->centralwidget->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(quiet) != nullptr || qobject_cast<QAbstractButton*>(quiet) != nullptr) {
            quiet->setAttribute(Qt::WA_NoMousePropagation);
        }
    }

    m_ui->dtWorkOutDate->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    NameCompletion::keepTyped(m_ui->cboActivity);
    m_ui->fpAvgHeartRate->setMaxLength(3);
    m_ui->fpAvgHeartRate->setValidator(LocaleDigits::digitsOnly(3, m_ui->fpAvgHeartRate));
    NumberText::holdNumbers(m_ui->fpDistance, ActivityNumbers::milesRange());
    m_ui->cmdLookup->setIcon(magnifyingGlass());
    // The Miles box is checked when the focus moves on to another control of the window.
    m_leaveChecks = new LeaveChecks(this);
    m_leaveChecks->add(m_ui->fpDistance, [this] { fpDistance_Validate(); });

    ListPicks::onPick(m_ui->cboActivity, this, [this](int index) { cboActivity_Click(index); });
    connect(m_ui->cmdLookup, &QToolButton::clicked, this, [] { frmActivityLookup::PassValues(); });
    connect(m_ui->cmdCalculate, &QToolButton::clicked, this, &frmCardioLog::cmdCalculate_Click);
    limitNotes(m_ui->txtNotes, ActivityLogStore::NotesLength);
    // Comes last because Form_Load writes to m_status, which is null until furnish() has supplied
    // the status panel.
    Form_Load();
}

// Defaulted here and not in the header, because QScopedPointer needs the complete Ui type to
// delete it and the header only forward-declares that type.
frmCardioLog::~frmCardioLog() = default;

void frmCardioLog::buildMenus()
{
    QMenu* fileMenu = m_ui->menubar->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QMenu* helpMenu = m_ui->menubar->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    // The first File action is taken to be the closing one. Save goes in before it and then a
    // separator before it as well, which gives the order Save, separator, close.
    QAction* close = fileMenu->actions().constFirst();
    auto* save = new QAction(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("mnuSaveRecord"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    fileMenu->insertAction(close, save);
    fileMenu->insertSeparator(close)->setObjectName(QStringLiteral("mnuSave"));
    connect(save, &QAction::triggered, this, &frmCardioLog::imgSaveTest_Click);

    auto* log = new QMenu(QStringLiteral("&Activity Log"), this);
    log->setObjectName(QStringLiteral("mnuActivityLog"));
    m_ui->menubar->insertMenu(helpMenu->menuAction(), log);
    // Each entry gets an object name, a Ctrl shortcut and a handler that must be a member without
    // parameters.
    const auto add = [this, log](const char* control, const char* caption, Qt::Key key,
                                 void (frmCardioLog::*handler)()) {
        QAction* action = log->addAction(QLatin1String(caption));
        action->setObjectName(QLatin1String(control));
        action->setShortcut(QKeySequence(Qt::CTRL | key));
        connect(action, &QAction::triggered, this, handler);
    };
    add("mnuNewEntry", "New Entry", Qt::Key_N, &frmCardioLog::mnuNewEntry_Click);
    add("mnuEditEntry", "Edit Entry", Qt::Key_O, &frmCardioLog::mnuEditEntry_Click);
    add("mnuDeleteEntry", "Delete Entry", Qt::Key_P, &frmCardioLog::mnuDeleteEntry_Click);
    log->addSeparator()->setObjectName(QStringLiteral("mnuSepBar"));
    add("mnuActivityGroups", "Activity Groups   ", Qt::Key_Q, &frmCardioLog::mnuActivityGroups_Click);
    add("mnuActivities", "Add Activities", Qt::Key_R, &frmCardioLog::mnuActivities_Click);
}

frmCardioLog* frmCardioLog::shownInstance()
{
    SingleWindow<frmCardioLog>::forgetClosed();
    // A newly made window already stands at today's date, since its constructor runs Form_Load;
    // callers that want another date set it afterwards.
    frmCardioLog* window = SingleWindow<frmCardioLog>::obtain([] { return new frmCardioLog; });
    bringToFront(window);
    return window;
}

frmCardioLog* frmCardioLog::PassValues(const QDate& strDate)
{
    frmCardioLog* window = shownInstance();
    // Only the date is touched, so in a window that is already open a correction in progress keeps
    // its row and its other values.
    window->m_ui->dtWorkOutDate->setDate(strDate.isValid() ? strDate : Clock::today());
    return window;
}

frmCardioLog* frmCardioLog::showActivityLog()
{
    return PassValues(g().gdtmCurrentDate);
}

frmCardioLog* frmCardioLog::openInstance()
{
    return SingleWindow<frmCardioLog>::pointer();
}

QString frmCardioLog::statusText() const
{
    return m_status->text();
}

ActivityOwner frmCardioLog::owner() const
{
    // Read from the sign-in data at each call, so a save files the activity under whoever is
    // signed in at that moment.
    return {g().glngTrainerId, g().gstrFirstName, g().gstrLastName};
}

void frmCardioLog::Form_Load()
{
    m_ui->cboActivity->clear();
    m_ui->cboIntensity->clear();
    // The blank first entry carries no item data, so entry() reads it as a rating of 0, meaning
    // none chosen. The ratings follow from index 1: 6 stands at index 1 and 20 at index 15.
    m_ui->cboIntensity->addItem(QString());
    for (int rating = 6; rating <= 20; ++rating) {
        m_ui->cboIntensity->addItem(SystemFormats::wholeNumber(rating), rating);
    }
    m_ui->cboIntensity->setCurrentIndex(-1);
    m_ui->dtWorkOutDate->setDate(Clock::today());
    m_ui->cboActivity->clearEditText();
    m_status->setText(kFindGroup);
}

// Empties the box and the MET value before it queries, so activities of the former group do not
// linger when the new group has none or the query fails. strGroup stays a QVariant because a
// stored group name can be null, and the catalogue matches null as a group of its own.
void frmCardioLog::GetGroups(const QVariant& strGroup)
{
    ErrorFrame frame(kModule, QStringLiteral("GetGroups"));
    frame.run([&] {
        QComboBox* box = m_ui->cboActivity;
        box->clear();
        box->clearEditText();
        m_ui->fpmets->clear();
        const QList<ActivityCatalogue::Activity> activities =
            frame.step([&] { return catalogue().activities(g().glngTrainerId, strGroup); });
        if (activities.isEmpty()) {
            m_status->setText(QStringLiteral("No activities loaded"));
            return;
        }
        for (const ActivityCatalogue::Activity& activity : activities) {
            box->addItem(activity.name, activity.key);
        }
        // Qt makes the first item added to an empty combo box the current one. Without this step
        // the box would show an activity that nobody picked.
        box->setCurrentIndex(-1);
        box->clearEditText();
        m_status->setText(QStringLiteral("Click the activities drop down to choose a activity"));
    });
}

void frmCardioLog::cboActivity_Click(int index)
{
    ErrorFrame frame(kModule, QStringLiteral("cboActivity_Click"));
    frame.run([&] {
        // Cleared before the lookup, so that the MET value of the previous pick cannot stay beside
        // the new name when no row is found for the key.
        m_ui->fpmets->clear();
        m_status->setText(kPressCalc);
        const qint64 key = m_ui->cboActivity->itemData(index, KeyRole).toLongLong();
        const std::optional<double> met = frame.step([&] { return catalogue().met(g().glngTrainerId, key); });
        if (met) {
            m_ui->fpmets->setText(ActivityEnergy::numberText(*met));
        }
    });
}

// Checks the name and the times first, then finds the body weight for the chosen day, and only
// then lets CalculateCalorie work. When a check fails or no weight is found, m_weight and the
// calories shown stay as they were.
void frmCardioLog::cmdCalculate_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdCalculate_Click"));
    frame.run([&] {
        if (m_ui->cboActivity->currentText().trimmed().isEmpty()) {
            m_status->setText(QStringLiteral("Please select a activity"));
            return;
        }
        // An empty result means that the begin time does not precede the end time. It is the same
        // test that the save makes.
        if (!ActivityEnergy::minutes(m_ui->dtmBegTime->time(), m_ui->dtmEndTime->time())) {
            m_status->setText(QStringLiteral("Begin time must be less than your end time."));
            return;
        }
        const QDate day = m_ui->dtWorkOutDate->date();
        const QDate today = Clock::today();
        const std::optional<double> pounds = frame.step(
            [&] { return BodyWeightLookup::poundsFor(Database::connection(), g().glngTrainerId, day, today); });
        if (pounds) {
            m_weight = pounds;
            CalculateCalorie();
            return;
        }
        frmMessageBox::DisplayMessage(QStringLiteral("There must be at lease one bodyweight entry in the bodyweight "
                                                     "log testing area to finish this calculation.") +
                                          QStringLiteral(" Go to the bodyweight log area and enter your weight in "
                                                         "pounds."),
                                      QStringLiteral("Korvane Dialogue"));
        // A day after today has no weight yet to look for.
        if (day <= today) {
            m_status->setText(QStringLiteral("Go to the bodyweight log and enter your weight."));
        }
    });
}

// Works from the MET box, the time pickers and m_weight, so cmdCalculate_Click sets the weight
// before it calls this. The method is public and does not repeat the caller's checks: an unset
// weight or an invalid pair of times goes into the calculation as 0.
void frmCardioLog::CalculateCalorie()
{
    ErrorFrame frame(kModule, QStringLiteral("CalculateCalorie"));
    frame.run([&] {
        const QString metText = m_ui->fpmets->text().trimmed();
        if (metText.isEmpty()) {
            frmMessageBox::DisplayMessage(
                QStringLiteral("There is no MET information to calculate calories with. Please add MET information "
                               "corresponding to the activity you are logging.") +
                    QStringLiteral(" For more information consult the help system under Activity Log. "),
                QStringLiteral("Korvane"));
        } else {
            const std::optional<double> met = modVtrUtility::readNumber(metText);
            if (!met) {
                // Throwing leaves the frame's work at once, so the calorie figure and the status
                // line keep what they had before.
                throw AppError(ErrorNumber::UnexpectedFailure, QStringLiteral("Type mismatch"));
            }
            const int minutes = ActivityEnergy::minutes(m_ui->dtmBegTime->time(), m_ui->dtmEndTime->time()).value_or(0);
            showCalories(ActivityEnergy::shownCalories(ActivityEnergy::calories(*met, m_weight.value_or(0), minutes)));
        }
        m_status->setText(kPressSave);
    });
}

void frmCardioLog::showCalories(std::optional<double> calories)
{
    // The number is kept beside its text because entry() stores m_calories and does not read the
    // label back. Setting both here keeps what is shown and what is stored in step; no value means
    // an empty label.
    m_calories = calories;
    m_ui->lblCalorie->setText(calories ? ActivityEnergy::numberText(*calories) : QString());
}

// An empty box is allowed and leaves the status line alone; entry() turns it into a distance of 0.
// Text that ActivityNumbers::miles rejects is removed, so it cannot be read later.
void frmCardioLog::fpDistance_Validate()
{
    const QString text = m_ui->fpDistance->text();
    if (text.trimmed().isEmpty()) {
        return;
    }
    if (ActivityNumbers::miles(text)) {
        m_status->setText(kPressCalc);
        return;
    }
    m_ui->fpDistance->clear();
    m_status->setText(QStringLiteral("Miles is a numeric field. "));
}

// Takes a snapshot of the controls for the store. MET, distance and rating fall back to 0 when
// nothing usable is entered, while calories and weight stay optional, so the store can tell an
// uncalculated activity from one with a figure of 0.
LoggedActivity frmCardioLog::entry() const
{
    LoggedActivity activity;
    activity.name = m_ui->cboActivity->currentText();
    activity.date = m_ui->dtWorkOutDate->date();
    activity.begin = m_ui->dtmBegTime->time();
    activity.end = m_ui->dtmEndTime->time();
    activity.notes = m_ui->txtNotes->toPlainText();
    activity.calories = m_calories;
    activity.met = modVtrUtility::readNumber(m_ui->fpmets->text()).value_or(0);
    activity.distance = ActivityNumbers::miles(m_ui->fpDistance->text()).value_or(0);
    activity.rpe = m_ui->cboIntensity->currentData().toInt();
    activity.options = m_ui->txtOption->text();
    activity.averageHeartRate = static_cast<int>(
        modVtrUtility::readTyped(m_ui->fpAvgHeartRate->text(), modVtrUtility::NumberRange::integer16()).value);
    activity.weight = m_weight;
    return activity;
}

// Goes through the checks in order, distance, MET and heart rate, name, then times, and the first
// one that fails puts its reason in the status line and ends the save. The earlier status text is
// read before anything changes it, because a failed store has to put it back.
void frmCardioLog::imgSaveTest_Click()
{
    const QString before = m_status->text();
    m_status->setText(QStringLiteral("Record saved....."));
    // Leaving the Miles box checks it; so does a distance that never had the focus.
    m_leaveChecks->park(m_ui->picCurserPark);
    // A distance that is no number is emptied and refused, and nothing is stored.
    if (!m_ui->fpDistance->text().trimmed().isEmpty() && !ActivityNumbers::miles(m_ui->fpDistance->text())) {
        fpDistance_Validate();
        return;
    }
    const QString refused = ActivityNumbers::refusal(m_ui->fpmets->text(), m_ui->fpAvgHeartRate->text());
    if (!refused.isEmpty()) {
        m_status->setText(refused);
        return;
    }
    if (m_ui->cboActivity->currentText().isEmpty()) {
        m_status->setText(QStringLiteral("Enter an activity in the activity drop down"));
        return;
    }
    if (!ActivityEnergy::minutes(m_ui->dtmBegTime->time(), m_ui->dtmEndTime->time())) {
        m_status->setText(QStringLiteral("Begin time must be less than your end time"));
        return;
    }
    setCursor(Qt::WaitCursor);
    // The guard gives the normal cursor back on each way out, the failed store included.
    const auto restore = qScopeGuard([this] { unsetCursor(); });
    ErrorFrame frame(kModule, QStringLiteral("imgSaveTest_Click"));
    const bool saved = frame.run(
        [&] { frame.step([&] { ActivityLogStore(Database::connection()).add(owner(), entry(), m_rowUnderEdit); }); });
    if (!saved) {
        // Nothing was stored: the window says what it said before.
        m_status->setText(before);
        return;
    }
    // Reset only after the store succeeded. A failed save keeps the key, so a second try still
    // corrects the same row, and after a success the next save no longer aims at it.
    m_rowUnderEdit.reset();
    // The date, the times and the list of activities survive this, so several activities of one
    // day can be entered in a row.
    ClearControls();
    m_status->setText(QStringLiteral("New record has been added successfully. "));
}

void frmCardioLog::EditValues(const LoggedActivity& activity)
{
    EnableControls();
    m_ui->txtNotes->clear();
    m_ui->cboActivity->clearEditText();
    // Only the text is set, so the name need not be in the list now loaded; entry() reads the text
    // too.
    m_ui->cboActivity->setEditText(activity.name);
    if (activity.date.isValid()) {
        m_ui->dtWorkOutDate->setDate(activity.date);
    }
    m_ui->dtmBegTime->setTime(activity.begin);
    m_ui->dtmEndTime->setTime(activity.end);
    NumberText::fillStored(m_ui->fpDistance, ActivityEnergy::numberText(activity.distance));
    // A rating of 13 is found at index 8, because the blank entry is at 0 and 6 is at 1. A rating
    // of 0 goes to the blank entry, and so does one that is not listed, for which findData returns
    // -1 and qMax makes it 0.
    const int rating = activity.rpe != 0 ? m_ui->cboIntensity->findData(activity.rpe) : 0;
    m_ui->cboIntensity->setCurrentIndex(qMax(rating, 0));
    m_ui->txtNotes->setPlainText(activity.notes);
    NumberText::fillStored(m_ui->fpAvgHeartRate, SystemFormats::wholeNumber(activity.averageHeartRate));
    m_ui->txtOption->setText(activity.options);
    // The MET value comes from the logged row and not from the catalogue, so a correction starts
    // from the figure that was stored with the activity.
    NumberText::fillStored(m_ui->fpmets, ActivityEnergy::numberText(activity.met));
    showCalories(activity.calories.value_or(0));
    m_rowUnderEdit = activity.key;
    m_weight = activity.weight;
    m_status->setText(QStringLiteral("Please edit your record and re-save"));
}

void frmCardioLog::EnableControls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_ui->cboActivity, m_ui->dtWorkOutDate, m_ui->dtmBegTime, m_ui->dtmEndTime, m_ui->fpDistance,
             m_ui->cboIntensity, m_ui->txtNotes, m_ui->fpAvgHeartRate, m_ui->txtOption, m_ui->imgSaveTest}) {
        control->setEnabled(true);
    }
}

// Leaves m_rowUnderEdit alone; imgSaveTest_Click and mnuNewEntry_Click reset it themselves before
// they call this.
void frmCardioLog::ClearControls()
{
    m_ui->cboActivity->clearEditText();
    for (QLineEdit* box : {m_ui->fpDistance, m_ui->fpAvgHeartRate, m_ui->txtOption, m_ui->fpmets}) {
        box->clear();
    }
    m_ui->txtNotes->clear();
    showCalories(std::nullopt);
    m_ui->cboIntensity->setCurrentIndex(0);
}

void frmCardioLog::mnuNewEntry_Click()
{
    // Drops the link to a row under correction without touching the stored row, so the next save
    // adds an entry.
    m_rowUnderEdit.reset();
    EnableControls();
    ClearControls();
    m_status->setText(kFindGroup);
}

void frmCardioLog::mnuEditEntry_Click()
{
    // The choice comes back later: a double click in the lookup calls EditValues on this window's
    // single instance.
    frmFindActivity::LoadRecords(QStringLiteral("Edit"));
}

void frmCardioLog::mnuDeleteEntry_Click()
{
    frmFindActivity::LoadRecords(QStringLiteral("Delete"));
    m_status->setText(QStringLiteral("Fill out activity information and press 'Save'"));
}

void frmCardioLog::mnuActivityGroups_Click()
{
    frmActivityGroups::showModal(this);
}

void frmCardioLog::mnuActivities_Click()
{
    frmActivityItems::showWindow();
}

} // namespace Korvane
