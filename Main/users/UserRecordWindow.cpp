/*
 * Holds the personal record's form for the windows derived from it, moving a UserRecord into the
 * boxes with showRecord and back out with record. UserRecordChecks judges the entries at two
 * moments: the event filter checks single boxes as the focus leaves them, and checkRequiredFields
 * tests the required ones together. Flags steer this: m_movingFocus and m_closing silence the
 * filter, and m_leaving keeps a refused box from pulling the focus back. A window closes through
 * closeNow, or by its title bar when m_closable allows it.
 */
#include "UserRecordWindow.h"
#include "ui_UserRecordWindow.h"

#include "WindowParts.h"
#include "boxes/WholeCharacters.h"
#include "dialogs/frmMessageBox.h"
#include "look/ClassicColours.h"
#include "widgets/StatusPanel.h"

#include "core/Clock.h"
#include "core/SystemFormats.h"

#include "numbers/LocaleDigits.h"
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QRegularExpression>

#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>

namespace Korvane {
namespace {

using UserRecordChecks::Colour;
using UserRecordChecks::Field;

const QColor kTint(224, 224, 224);

const QStringList kTitles{QStringLiteral("Dr."), QStringLiteral("Miss."), QStringLiteral("Mr."), QStringLiteral("Mrs."),
                          QStringLiteral("Ms.")};

// A masked phone box's text, or nothing when no digit was typed.
QString masked(const QLineEdit* box)
{
    // A mask's fixed characters stay in the text when nothing was typed: with a mask such as (999)
    // 999-9999 an untouched box reads "() -". Testing for digits keeps that from being stored as a
    // number.
    return UserRecordChecks::hasDigits(box->text()) ? box->text() : QString();
}

// Puts a stored phone number into a masked box.
void showMasked(QLineEdit* box, const QString& stored)
{
    // The number is fitted to the mask the box has now, so the mask must be set first, as the
    // constructor does.
    box->setText(stored.isEmpty() ? QString() : UserRecordChecks::fitPhoneNumber(stored, box->inputMask()));
}

} // namespace

UserRecordWindow::UserRecordWindow(const Differences& differences, QWidget* parent)
    : QMainWindow(parent), m_ui(new Ui::UserRecordWindow), m_rules(differences.rules), m_closable(differences.closable)
{
    m_ui->setupUi(this);
    keepWholeCharacters(this);
    setObjectName(differences.objectName);
    setWindowTitle(differences.caption);
    m_ui->imgExit->setWhatsThis(differences.saveWhatsThis);
    // A fixed window; the new-user window's title bar offers no way to close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint |
                   (m_closable ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));
    // Qt deletes the window once it has closed, so it must be made with new, and no plain pointer
    // to it may be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    WindowParts::centreWhenFirstShown(this);
    m_cboHeight = {m_ui->cboHeight_0, m_ui->cboHeight_1};

    ClassicColours::paintSurface(m_ui->centralwidget);
    for (QLabel* required :
         m_ui->centralwidget->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label16_")))) {
        QPalette red = required->palette();
        red.setColor(QPalette::WindowText, ClassicColours::warning());
        required->setPalette(red);
    }

    for (QLineEdit* phone : {m_ui->fpMaskPhone, m_ui->fpMaskFax, m_ui->fpMaskEmergency}) {
        phone->setInputMask(m_rules.phoneMask);
    }
    m_ui->fpTraineeAge->setValidator(LocaleDigits::digitsOnly(2, m_ui->fpTraineeAge));
    m_statusPanel = StatusPanel::add(m_ui->sbStatusBar);
    m_ui->imgExit->setIcon(
        QIcon::fromTheme(QStringLiteral("document-save"), style()->standardIcon(QStyle::SP_DialogSaveButton)));
    m_helpMenu = WindowParts::addHelpMenu(m_ui->menubar, this, differences.helpContextId);

    // The lists: the titles (sorted), the genders, feet 1 to 8 and inches 0 to 11, none chosen.
    m_ui->cboTitle->addItems(kTitles);
    m_ui->cboTraineeSex->addItems({QStringLiteral("M"), QStringLiteral("F")});
    // Each row carries the plain number as its data beside the formatted text. showRecord finds
    // rows by that data and record reads it back, so neither has to parse digits.
    for (int feet = 1; feet <= 8; ++feet) {
        m_cboHeight.at(0)->addItem(SystemFormats::wholeNumber(feet), feet);
    }
    for (int inches = 0; inches <= 11; ++inches) {
        m_cboHeight.at(1)->addItem(SystemFormats::wholeNumber(inches), inches);
    }

    connect(m_ui->imgExit, &QToolButton::clicked, this, [this] { imgExit_Click(); });
    connect(m_ui->mnuSave, &QAction::triggered, this, [this] { imgExit_Click(); });
    connect(m_ui->mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
    for (QWidget* frame : std::initializer_list<QWidget*>{m_ui->Frame1, m_ui->Frame2}) {
        connect(frame, &QWidget::customContextMenuRequested, this,
                [this, frame](const QPoint& position) { showHelpMenu(frame, position); });
    }
    // The boxes checked when the focus leaves them.
    for (QWidget* box : std::initializer_list<QWidget*>{m_ui->cboTitle, m_ui->cboTraineeSex, m_ui->fpMaskBirthDay,
                                                        m_ui->fpTraineeAge, m_ui->cboHeight_0}) {
        box->installEventFilter(this);
    }
    // Adding the first row to an empty combo box selects it, so the clearing comes after the lists
    // are filled.
    ClearForm();
}

UserRecordWindow::~UserRecordWindow() = default;

void UserRecordWindow::ClearForm()
{
    for (QLineEdit* box :
         {m_ui->txtAddress, m_ui->txtCity, m_ui->txtCompanyName, m_ui->txtCountry, m_ui->txtDept, m_ui->txtEmail,
          m_ui->txtFirstName, m_ui->txtLastName, m_ui->txtNotes, m_ui->txtState, m_ui->txtZip, m_ui->fpTraineeAge,
          m_ui->fpMaskPhone, m_ui->fpMaskFax, m_ui->fpMaskBirthDay, m_ui->fpMaskEmergency}) {
        box->clear();
    }
    for (QComboBox* list : {m_ui->cboTitle, m_ui->cboTraineeSex, m_cboHeight.at(0), m_cboHeight.at(1)}) {
        list->setCurrentIndex(-1);
        // An editable list can hold typed text that belongs to no row, so its text is emptied as
        // well as its choice.
        if (list->isEditable()) {
            list->clearEditText();
        }
    }
}

QList<QWidget*> UserRecordWindow::entryControls() const
{
    return {m_ui->txtAddress, m_ui->txtCity,      m_ui->txtCompanyName, m_ui->txtCountry,     m_ui->txtDept,
            m_ui->txtEmail,   m_ui->txtFirstName, m_ui->txtLastName,    m_ui->txtNotes,       m_ui->txtState,
            m_ui->txtZip,     m_ui->fpMaskPhone,  m_ui->fpMaskFax,      m_ui->fpMaskBirthDay, m_ui->fpMaskEmergency,
            m_ui->cboTitle,   m_ui->fpTraineeAge, m_ui->cboTraineeSex};
}

void UserRecordWindow::EnableControls()
{
    for (QWidget* box : entryControls()) {
        box->setEnabled(true);
    }
}

void UserRecordWindow::DisableControls()
{
    for (QWidget* box : entryControls()) {
        box->setEnabled(false);
    }
    m_ui->txtTraineeID->setEnabled(false);
}

QString UserRecordWindow::statusText() const
{
    return m_statusPanel->text();
}

void UserRecordWindow::setStatus(const QString& text)
{
    m_statusPanel->setText(text);
}

void UserRecordWindow::setTinted(QWidget* box, bool tinted)
{
    if (tinted) {
        ClassicColours::paintFixed(box, kTint);
    } else {
        ClassicColours::paintPlain(box);
    }
}

// Carries one verdict to its box. The text is written only when it differs, because setText moves
// the cursor to the end and clears the undo history. Colour::Unchanged leaves the tint alone, and
// an empty status leaves the last message standing.
void UserRecordWindow::apply(QWidget* box, const UserRecordChecks::Verdict& verdict)
{
    if (auto* line = qobject_cast<QLineEdit*>(box); line != nullptr && line->text() != verdict.text) {
        line->setText(verdict.text);
    } else if (auto* list = qobject_cast<QComboBox*>(box);
               list != nullptr && list->isEditable() && list->currentText() != verdict.text) {
        list->setEditText(verdict.text);
    }
    if (verdict.colour != Colour::Unchanged) {
        setTinted(box, verdict.colour == Colour::Tinted);
    }
    if (!verdict.status.isEmpty()) {
        setStatus(verdict.status);
    }
    // A box checked as the focus leaves it lets the focus go on, so that every control stays within
    // reach of the keyboard; the save's check still takes the person to the first box it refuses.
    if (verdict.refocus && !m_leaving) {
        moveFocus(box);
    }
}

// setFocus can deliver the old box's FocusOut before it returns, so the flag has to be up during
// the call; the rollback then puts back the earlier value.
void UserRecordWindow::moveFocus(QWidget* box)
{
    QScopedValueRollback<bool> moving(m_movingFocus, true);
    box->setFocus(Qt::OtherFocusReason);
}

// m_closing goes up before close() because closeEvent may otherwise refuse, as it does during a
// save, and because the focus lost while closing would start a check.
void UserRecordWindow::closeNow()
{
    m_closing = true;
    close();
}

// Judges the current text and shows the verdict. When called outside eventFilter, m_leaving is
// false, so a refused entry also takes the focus back if the verdict asks for it.
bool UserRecordWindow::cboTitle_Validate()
{
    const UserRecordChecks::Verdict verdict = UserRecordChecks::title(m_ui->cboTitle->currentText(), m_rules);
    apply(m_ui->cboTitle, verdict);
    return verdict.valid;
}

bool UserRecordWindow::cboTraineeSex_Validate()
{
    const UserRecordChecks::Verdict verdict = UserRecordChecks::gender(m_ui->cboTraineeSex->currentText(), m_rules);
    apply(m_ui->cboTraineeSex, verdict);
    return verdict.valid;
}

// One entry gives two verdicts. The age box's is applied first, so when both bring a status text
// the birth date's is the one left on screen. Only the birth date's own validity is returned.
bool UserRecordWindow::fpMaskBirthDay_Validate()
{
    const UserRecordChecks::BirthDateVerdict verdict =
        UserRecordChecks::birthDate(m_ui->fpMaskBirthDay->text(), Clock::today());
    apply(m_ui->fpTraineeAge, verdict.age);
    apply(m_ui->fpMaskBirthDay, verdict.birthDate);
    return verdict.birthDate.valid;
}

bool UserRecordWindow::fpTraineeAge_Validate()
{
    const UserRecordChecks::Verdict verdict = UserRecordChecks::age(m_ui->fpTraineeAge->text());
    apply(m_ui->fpTraineeAge, verdict);
    return verdict.valid;
}

void UserRecordWindow::cboHeight_LostFocus(int index)
{
    if (index == 0) {
        apply(m_cboHeight.at(0), UserRecordChecks::heightFeet(m_cboHeight.at(0)->currentText(), m_rules));
    }
}

// Runs the box's check while the FocusOut passes through. The checks' results are ignored and the
// event goes on to the base class, so nothing here holds the focus. A box added to the
// constructor's filter list also needs its branch here.
bool UserRecordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut || m_movingFocus || m_closing) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Only a move to another control of this window checks the box; switching to another window
    // or opening a menu does not.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) {
        return QMainWindow::eventFilter(watched, event);
    }
    QScopedValueRollback<bool> leaving(m_leaving, true);
    if (watched == m_ui->cboTitle) {
        cboTitle_Validate();
    } else if (watched == m_ui->cboTraineeSex) {
        cboTraineeSex_Validate();
    } else if (watched == m_ui->fpMaskBirthDay) {
        fpMaskBirthDay_Validate();
    } else if (watched == m_ui->fpTraineeAge) {
        fpTraineeAge_Validate();
    } else if (watched == m_cboHeight.at(0)) {
        cboHeight_LostFocus(0);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Callers pass the result straight on, and moveFocus dereferences it, so a new Field needs a case
// here before checkRequiredFields can use it; the final nullptr is reached only by a value without
// one.
QWidget* UserRecordWindow::boxFor(Field field) const
{
    switch (field) {
    case Field::TraineeId:
        return m_ui->txtTraineeID;
    case Field::FirstName:
        return m_ui->txtFirstName;
    case Field::LastName:
        return m_ui->txtLastName;
    case Field::BirthDate:
        return m_ui->fpMaskBirthDay;
    case Field::EmergencyPhone:
        return m_ui->fpMaskEmergency;
    case Field::Age:
        return m_ui->fpTraineeAge;
    case Field::Gender:
        return m_ui->cboTraineeSex;
    case Field::HeightFeet:
        return m_cboHeight.at(0);
    }
    return nullptr;
}

// The values fill Entries by position, so their order must follow its members. The emergency
// number goes in as the box's text, the mask's fixed characters included.
UserRecordChecks::Entries UserRecordWindow::entries() const
{
    return {m_ui->txtTraineeID->text(),         m_ui->txtFirstName->text(),      m_ui->txtLastName->text(),
            m_ui->fpMaskBirthDay->text(),       m_ui->fpMaskEmergency->text(),   m_ui->fpTraineeAge->text(),
            m_ui->cboTraineeSex->currentText(), m_cboHeight.at(0)->currentText()};
}

// Sets the tint of all eight required boxes on each call, so one filled since the last try turns
// plain again: with only the first name and the age missing, those two are tinted and the other
// six are cleared.
bool UserRecordWindow::checkRequiredFields()
{
    const QList<Field> missing = UserRecordChecks::missing(entries(), Clock::today());
    for (const Field field : {Field::TraineeId, Field::FirstName, Field::LastName, Field::BirthDate,
                              Field::EmergencyPhone, Field::Age, Field::Gender, Field::HeightFeet}) {
        setTinted(boxFor(field), missing.contains(field));
    }
    if (missing.isEmpty()) {
        return true;
    }
    if (const auto first = UserRecordChecks::focusField(missing)) {
        moveFocus(boxFor(*first));
    }
    setStatus(QStringLiteral("Please fill in all required fields...."));
    frmMessageBox::DisplayMessage(QStringLiteral("Please fill in all required fields before you save.   "),
                                  QStringLiteral("Korvane Dialogue"));
    return false;
}

UserRecord UserRecordWindow::record() const
{
    UserRecord user;
    // The number comes from m_shownNumber, since the box holds it as formatted text that would
    // have to be parsed back.
    user.userNumber = m_ui->txtTraineeID->text().isEmpty() ? 0 : m_shownNumber;
    user.firstName = m_ui->txtFirstName->text();
    user.lastName = m_ui->txtLastName->text();
    user.title = m_ui->cboTitle->currentText();
    user.birthDate = UserRecordChecks::parseBirthDate(m_ui->fpMaskBirthDay->text());
    user.age = UserRecordChecks::typedAge(m_ui->fpTraineeAge->text()).value_or(0);
    user.sex = m_ui->cboTraineeSex->currentText().toUpper();
    user.heightFeet = m_cboHeight.at(0)->currentData().toInt();
    user.heightInches = m_cboHeight.at(1)->currentIndex() >= 0 ? m_cboHeight.at(1)->currentData().toInt() : 0;
    user.phone = masked(m_ui->fpMaskPhone);
    user.fax = masked(m_ui->fpMaskFax);
    user.emergencyPhone = masked(m_ui->fpMaskEmergency);
    user.companyName = m_ui->txtCompanyName->text();
    user.dept = m_ui->txtDept->text();
    user.address = m_ui->txtAddress->text();
    user.city = m_ui->txtCity->text();
    user.state = m_ui->txtState->text();
    user.zip = m_ui->txtZip->text();
    user.email = m_ui->txtEmail->text();
    user.country = m_ui->txtCountry->text();
    user.notes = m_ui->txtNotes->text();
    return user;
}

// Keeps the number and its display in step. For 0 or less the box is empty, and record then gives
// 0 whatever m_shownNumber holds.
void UserRecordWindow::showUserNumber(qint32 number)
{
    m_shownNumber = number;
    m_ui->txtTraineeID->setText(number > 0 ? SystemFormats::wholeNumber(number) : QString());
}

// Setting text from code raises no focus event, so a stored record appears without being checked.
// The age shown is the stored one, not one worked out from the birth date.
void UserRecordWindow::showRecord(const UserRecord& record)
{
    showUserNumber(record.userNumber);
    m_ui->txtAddress->setText(record.address);
    m_ui->txtCity->setText(record.city);
    m_ui->txtCompanyName->setText(record.companyName);
    m_ui->txtCountry->setText(record.country);
    m_ui->txtDept->setText(record.dept);
    m_ui->txtEmail->setText(record.email);
    showMasked(m_ui->fpMaskFax, record.fax);
    m_ui->txtFirstName->setText(record.firstName);
    m_ui->txtLastName->setText(record.lastName);
    m_ui->txtNotes->setText(record.notes);
    showMasked(m_ui->fpMaskPhone, record.phone);
    m_ui->fpMaskBirthDay->setText(record.birthDate.isValid() ? record.birthDate.toString(QStringLiteral("MM/dd/yyyy"))
                                                             : QString());
    m_ui->txtState->setText(record.state);
    m_ui->txtZip->setText(record.zip);
    // An empty title, like an empty sex below, leaves what the list already shows, so ClearForm
    // has to come first when the window holds another record.
    if (!record.title.isEmpty()) {
        m_ui->cboTitle->setEditText(record.title);
    }
    m_ui->fpTraineeAge->setText(UserRecordChecks::ageText(record.age));
    if (!record.sex.isEmpty()) {
        m_ui->cboTraineeSex->setEditText(record.sex);
    }
    showMasked(m_ui->fpMaskEmergency, record.emergencyPhone);
    // The feet decide for both lists: 5 and 11 select those rows, while 0 feet leaves both without
    // a choice even if inches are stored. A value outside the lists, such as 9 feet, finds no row
    // and gives -1 too.
    if (record.heightFeet > 0) {
        m_cboHeight.at(0)->setCurrentIndex(m_cboHeight.at(0)->findData(record.heightFeet));
        m_cboHeight.at(1)->setCurrentIndex(m_cboHeight.at(1)->findData(record.heightInches));
    } else {
        m_cboHeight.at(0)->setCurrentIndex(-1);
        m_cboHeight.at(1)->setCurrentIndex(-1);
    }
}

void UserRecordWindow::showHelpMenu(QWidget* frame, const QPoint& position)
{
    m_helpMenu->popup(frame->mapToGlobal(position));
}

// Refuses a close unless closeNow has asked for it, or the title bar may close the window and no
// save is running. Once one is accepted, m_closing stops the focus checks while the window goes
// away.
void UserRecordWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closing && !(m_closable && !m_saving)) {
        event->ignore();
        return;
    }
    m_closing = true;
    QMainWindow::closeEvent(event);
}

// Only the first showing puts the focus on the first name; later ones leave it where the user had
// it.
void UserRecordWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_focused) {
        return;
    }
    m_focused = true;
    moveFocus(m_ui->txtFirstName);
}

} // namespace Korvane
