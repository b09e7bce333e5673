#include "frmTraineeEntry.h"
#include "ui_frmTraineeEntry.h"

#include "HelpWindow.h"
#include "MainWindowOpener.h"
#include "NewTraineeSetup.h"
#include "frmMessageBox.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QWhatsThis>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmtraineeEntry");
const QColor kBackground(192, 192, 192);
const QColor kText(0, 0, 192);
const QColor kTint(224, 224, 224);

const QStringList kTitles{QStringLiteral("Dr."), QStringLiteral("Miss."), QStringLiteral("Mr."), QStringLiteral("Mrs."),
                          QStringLiteral("Ms.")};

QString masked(const QLineEdit* box)
{
    return NewUserChecks::hasDigits(box->text()) ? box->text() : QString();
}

} // namespace

frmTraineeEntry::frmTraineeEntry(QWidget* parent)
    : QMainWindow(parent), m_ui(new Ui::frmTraineeEntry), m_statusPanel(new QLabel(QStringLiteral("Status"), this))
{
    m_ui->setupUi(this);
    // A fixed window whose title bar offers no way to close it: the user leaves by saving or by
    // File, Close.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_cboHeight = {m_ui->cboHeight_0, m_ui->cboHeight_1};

    QPalette palette = m_ui->centralwidget->palette();
    palette.setColor(QPalette::Window, kBackground);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, kText);
        palette.setColor(QPalette::Inactive, role, kText);
    }
    m_ui->centralwidget->setPalette(palette);
    m_ui->centralwidget->setAutoFillBackground(true);
    for (QLabel* required :
         m_ui->centralwidget->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label16_")))) {
        QPalette red = required->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        required->setPalette(red);
    }

    m_ui->fpTraineeAge->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), m_ui->fpTraineeAge));
    m_statusPanel->setObjectName(QStringLiteral("pnlStatus"));
    m_ui->sbStatusBar->addWidget(m_statusPanel, 1);
    m_ui->imgExit->setIcon(
        QIcon::fromTheme(QStringLiteral("document-save"), style()->standardIcon(QStyle::SP_DialogSaveButton)));
    m_ui->mnuContextHelp->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::Key_F1)});
    m_ui->mnuHelp->setDefaultAction(m_ui->mnuHelpContents);

    connect(m_ui->imgExit, &QToolButton::clicked, this, &frmTraineeEntry::imgExit_Click);
    connect(m_ui->mnuSave, &QAction::triggered, this, &frmTraineeEntry::imgExit_Click);
    connect(m_ui->mnuExit, &QAction::triggered, this, &frmTraineeEntry::mnuExit_Click);
    connect(m_ui->mnuHelpContents, &QAction::triggered, this,
            [this] { modInterfaceGlobals::ShowHelpTopic(this, HelpContentsId); });
    connect(m_ui->mnuContextHelp, &QAction::triggered, this,
            [this] { modInterfaceGlobals::ShowHelpTopic(this, HelpContextId); });
    connect(m_ui->mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    for (QWidget* frame : std::initializer_list<QWidget*>{m_ui->Frame1, m_ui->Frame2}) {
        connect(frame, &QWidget::customContextMenuRequested, this,
                [this, frame](const QPoint& position) { showHelpMenu(frame, position); });
    }
    // The boxes checked when the focus leaves them.
    for (QWidget* box : std::initializer_list<QWidget*>{m_ui->cboTitle, m_ui->cboTraineeSex, m_ui->fpMaskBirthDay,
                                                        m_ui->fpTraineeAge, m_ui->cboHeight_0}) {
        box->installEventFilter(this);
    }

    Form_Load();
}

frmTraineeEntry::~frmTraineeEntry() = default;

void frmTraineeEntry::Form_Load()
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        m_ui->txtTraineeID->clear();
        setTinted(m_ui->txtTraineeID, true);
        setStatus(QStringLiteral("Please enter your new user information and press save....."));
        ClearForm();
        EnableControls();
        m_ui->cboTitle->clear();
        m_ui->cboTitle->addItems(kTitles);
        m_ui->cboTraineeSex->clear();
        m_ui->cboTraineeSex->addItems({QStringLiteral("M"), QStringLiteral("F")});
        for (int feet = 1; feet <= 8; ++feet) {
            m_cboHeight.at(0)->addItem(QString::number(feet));
        }
        for (int inches = 0; inches <= 11; ++inches) {
            m_cboHeight.at(1)->addItem(QString::number(inches));
        }
        for (QComboBox* list : m_cboHeight) {
            list->setCurrentIndex(-1);
        }
        if (GenerateWorkOutId()) {
            showUserNumber();
        }
        m_ui->mnuSave->setEnabled(true);
        AddRecord();
        m_ui->txtTraineeID->setEnabled(false);
    });
}

bool frmTraineeEntry::GenerateWorkOutId()
{
    ErrorFrame frame(QStringLiteral("frmTraineeEntry"), QStringLiteral("GenerateWorkOutId"));
    return frame.run([&] {
        m_userNumber = frame.step([] { return NewUserStore::nextUserNumber(Database::connection()); });
        g().glngTrainerId = m_userNumber;
    });
}

void frmTraineeEntry::showUserNumber()
{
    m_ui->txtTraineeID->setText(m_userNumber > 0 ? QString::number(m_userNumber) : QString());
}

void frmTraineeEntry::ClearForm()
{
    for (QLineEdit* box :
         {m_ui->txtAddress, m_ui->txtCity, m_ui->txtCompanyName, m_ui->txtCountry, m_ui->txtDept, m_ui->txtEmail,
          m_ui->txtFirstName, m_ui->txtLastName, m_ui->txtNotes, m_ui->txtState, m_ui->txtZip, m_ui->fpTraineeAge,
          m_ui->fpMaskPhone, m_ui->fpMaskFax, m_ui->fpMaskBirthDay, m_ui->fpMaskEmergency}) {
        box->clear();
    }
    for (QComboBox* list : {m_ui->cboTitle, m_ui->cboTraineeSex}) {
        list->setCurrentIndex(-1);
        list->clearEditText();
    }
}

void frmTraineeEntry::EnableControls()
{
    for (QWidget* box : std::initializer_list<QWidget*>{
             m_ui->txtAddress, m_ui->txtCity, m_ui->txtCompanyName, m_ui->txtCountry, m_ui->txtDept, m_ui->txtEmail,
             m_ui->txtFirstName, m_ui->txtLastName, m_ui->txtNotes, m_ui->txtState, m_ui->txtZip, m_ui->fpMaskPhone,
             m_ui->fpMaskFax, m_ui->fpMaskBirthDay, m_ui->fpMaskEmergency, m_ui->cboTitle, m_ui->fpTraineeAge,
             m_ui->cboTraineeSex}) {
        box->setEnabled(true);
    }
}

void frmTraineeEntry::AddRecord()
{
    EnableControls();
    ClearForm();
    const QString phone = QStringLiteral("(999)999-9999;_");
    m_ui->fpMaskFax->setInputMask(phone);
    m_ui->fpMaskPhone->setInputMask(phone);
    m_ui->fpMaskEmergency->setInputMask(phone);
    m_ui->fpMaskBirthDay->setInputMask(QStringLiteral("99/99/9999;_"));
}

QString frmTraineeEntry::statusText() const
{
    return m_statusPanel->text();
}

void frmTraineeEntry::setStatus(const QString& text)
{
    m_statusPanel->setText(text);
}

void frmTraineeEntry::setTinted(QWidget* box, bool tinted)
{
    QPalette palette = box->palette();
    const QPalette& normal = m_ui->centralwidget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, tinted ? kTint : normal.color(group, QPalette::Base));
    }
    box->setPalette(palette);
}

void frmTraineeEntry::apply(QWidget* box, const NewUserChecks::Verdict& verdict)
{
    if (auto* line = qobject_cast<QLineEdit*>(box); line != nullptr && line->text() != verdict.text) {
        line->setText(verdict.text);
    } else if (auto* list = qobject_cast<QComboBox*>(box);
               list != nullptr && list->isEditable() && list->currentText() != verdict.text) {
        list->setEditText(verdict.text);
    }
    if (verdict.colour != NewUserChecks::Colour::Unchanged) {
        setTinted(box, verdict.colour == NewUserChecks::Colour::Tinted);
    }
    if (!verdict.status.isEmpty()) {
        setStatus(verdict.status);
    }
    if (verdict.refocus) {
        moveFocus(box);
    }
}

void frmTraineeEntry::moveFocus(QWidget* box)
{
    QScopedValueRollback<bool> moving(m_movingFocus, true);
    box->setFocus(Qt::OtherFocusReason);
}

bool frmTraineeEntry::cboTitle_Validate()
{
    const NewUserChecks::Verdict verdict = NewUserChecks::title(m_ui->cboTitle->currentText());
    apply(m_ui->cboTitle, verdict);
    return verdict.valid;
}

bool frmTraineeEntry::cboTraineeSex_Validate()
{
    const NewUserChecks::Verdict verdict = NewUserChecks::gender(m_ui->cboTraineeSex->currentText());
    apply(m_ui->cboTraineeSex, verdict);
    return verdict.valid;
}

bool frmTraineeEntry::fpMaskBirthDay_Validate()
{
    const NewUserChecks::BirthDateVerdict verdict =
        NewUserChecks::birthDate(m_ui->fpMaskBirthDay->text(), Clock::today());
    apply(m_ui->fpTraineeAge, verdict.age);
    apply(m_ui->fpMaskBirthDay, verdict.birthDate);
    return verdict.birthDate.valid;
}

bool frmTraineeEntry::fpTraineeAge_Validate()
{
    const NewUserChecks::Verdict verdict = NewUserChecks::age(m_ui->fpTraineeAge->text());
    apply(m_ui->fpTraineeAge, verdict);
    return verdict.valid;
}

void frmTraineeEntry::cboHeight_LostFocus(int index)
{
    if (index == 0) {
        apply(m_cboHeight.at(0), NewUserChecks::heightFeet(m_cboHeight.at(0)->currentText()));
    }
}

bool frmTraineeEntry::eventFilter(QObject* watched, QEvent* event)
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

QWidget* frmTraineeEntry::boxFor(NewUserChecks::Field field) const
{
    switch (field) {
    case NewUserChecks::Field::TraineeId:
        return m_ui->txtTraineeID;
    case NewUserChecks::Field::FirstName:
        return m_ui->txtFirstName;
    case NewUserChecks::Field::LastName:
        return m_ui->txtLastName;
    case NewUserChecks::Field::BirthDate:
        return m_ui->fpMaskBirthDay;
    case NewUserChecks::Field::EmergencyPhone:
        return m_ui->fpMaskEmergency;
    case NewUserChecks::Field::Age:
        return m_ui->fpTraineeAge;
    case NewUserChecks::Field::Gender:
        return m_ui->cboTraineeSex;
    case NewUserChecks::Field::HeightFeet:
        return m_cboHeight.at(0);
    }
    return nullptr;
}

NewUserChecks::Entries frmTraineeEntry::entries() const
{
    return {m_ui->txtTraineeID->text(),         m_ui->txtFirstName->text(),      m_ui->txtLastName->text(),
            m_ui->fpMaskBirthDay->text(),       m_ui->fpMaskEmergency->text(),   m_ui->fpTraineeAge->text(),
            m_ui->cboTraineeSex->currentText(), m_cboHeight.at(0)->currentText()};
}

NewUserRecord frmTraineeEntry::record() const
{
    NewUserRecord user;
    user.userNumber = m_userNumber;
    user.loginName = g().gstrLoginUserId;
    user.password = g().gstrLoginPassword;
    user.firstName = m_ui->txtFirstName->text();
    user.lastName = m_ui->txtLastName->text();
    user.title = m_ui->cboTitle->currentText();
    user.birthDate = NewUserChecks::parseBirthDate(m_ui->fpMaskBirthDay->text());
    user.age = m_ui->fpTraineeAge->text().trimmed().toInt();
    user.sex = m_ui->cboTraineeSex->currentText().toUpper();
    user.heightFeet = m_cboHeight.at(0)->currentText().toInt();
    user.heightInches = m_cboHeight.at(1)->currentIndex() >= 0 ? m_cboHeight.at(1)->currentText().toInt() : 0;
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

void frmTraineeEntry::imgExit_Click()
{
    if (m_saving || m_closing) {
        return;
    }
    QScopedValueRollback<bool> saving(m_saving, true);
    // Without a user number nothing may be stored: choose it again, and stop when that fails too.
    if (m_userNumber <= 0) {
        if (!GenerateWorkOutId()) {
            return;
        }
        showUserNumber();
    }

    const QList<NewUserChecks::Field> missing = NewUserChecks::missing(entries(), Clock::today());
    for (const NewUserChecks::Field field :
         {NewUserChecks::Field::TraineeId, NewUserChecks::Field::FirstName, NewUserChecks::Field::LastName,
          NewUserChecks::Field::BirthDate, NewUserChecks::Field::EmergencyPhone, NewUserChecks::Field::Age,
          NewUserChecks::Field::Gender, NewUserChecks::Field::HeightFeet}) {
        setTinted(boxFor(field), missing.contains(field));
    }
    if (!missing.isEmpty()) {
        if (const auto first = NewUserChecks::focusField(missing)) {
            moveFocus(boxFor(*first));
        }
        setStatus(QStringLiteral("Please fill in all required fields...."));
        frmMessageBox::DisplayMessage(QStringLiteral("Please fill in all required fields before you save.   "),
                                      QStringLiteral("Korvane Dialogue"));
        return;
    }
    g().gblnDeleteTrainee = false;
    Process();
}

void frmTraineeEntry::Process()
{
    const NewUserRecord user = record();
    const QSqlDatabase db = Database::connection();

    ErrorFrame frame(kModule, QStringLiteral("Process"));
    NewUserStore::Outcome outcome = NewUserStore::Outcome::Saved;
    if (!frame.run([&] { outcome = frame.step([&] { return NewUserStore::save(db, user, Clock::today()); }); })) {
        return; // nothing was stored; the window keeps what was typed
    }
    switch (outcome) {
    case NewUserStore::Outcome::LoginNameTaken:
        frmMessageBox::DisplayMessage(
            QStringLiteral("Another user already signs in with this user name. Please choose Close from the File menu "
                           "and start again with a different user name."),
            QStringLiteral("Korvane"));
        return;
    case NewUserStore::Outcome::NameTaken:
        frmMessageBox::DisplayMessage(QStringLiteral("There is already a trainee with this First and last name"),
                                      QStringLiteral("Korvane"));
        return;
    case NewUserStore::Outcome::Saved:
        break;
    }

    const SignInValues before = g();
    g().glngTrainerId = user.userNumber;
    g().gstrFirstName = user.firstName.trimmed();
    g().gstrLastName = user.lastName.trimmed();
    g().gintTraineeAge = static_cast<qint16>(user.age);
    g().gstrTraineeSex = user.sex;
    g().glngTraineeHeight = user.heightFeet * 12 + user.heightInches;
    const std::optional<Provisioning::Switches> switches =
        NewTraineeSetup(this, user.userNumber, g().gstrFirstName, g().gstrLastName);
    if (!switches) {
        // The user's own rows were stored before the copies failed: take them back, so that the
        // new user is either complete or not there at all.
        g().glngTrainerId = before.glngTrainerId;
        g().gstrFirstName = before.gstrFirstName;
        g().gstrLastName = before.gstrLastName;
        g().gintTraineeAge = before.gintTraineeAge;
        g().gstrTraineeSex = before.gstrTraineeSex;
        g().glngTraineeHeight = before.glngTraineeHeight;
        ErrorFrame undo(kModule, QStringLiteral("Process"));
        if (undo.run([&] { undo.step([&] { NewUserStore::remove(db, user.userNumber); }); })) {
            frmMessageBox::DisplayMessage(QStringLiteral("Your new user could not be set up, so nothing was saved. "
                                                         "Please press save to try again."),
                                          QStringLiteral("Korvane"));
        }
        return;
    }

    g().gstrTraineeMode.clear();
    g().gstrLoginPassword.clear();
    showMainWindow(*switches);
    m_closing = true;
    close();
}

void frmTraineeEntry::mnuExit_Click()
{
    if (m_saving) {
        return;
    }
    m_closing = true;
    g().gstrLoginPassword.clear();
    close();
    Shutdown::quitProgram();
}

void frmTraineeEntry::showHelpMenu(QWidget* frame, const QPoint& position)
{
    m_ui->mnuHelp->popup(frame->mapToGlobal(position));
}

void frmTraineeEntry::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void frmTraineeEntry::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_placed) {
        return;
    }
    m_placed = true;
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    moveFocus(m_ui->txtFirstName);
}

} // namespace Korvane
