/*
 * Builds the wizard's pages from the tables in Wizard and moves between them. The rules for a
 * move, such as when the questionnaire is needed, lie in Wizard functions that return a step and a
 * message; showStep applies the step and say shows the message. Page buttons run a command of the
 * main window, open the scheduling window, create a component or print a report. Database work
 * runs inside an ErrorFrame, and the wizard closes itself only after its write has succeeded.
 */
#include "frmAppWizard.h"
#include "ui_frmAppWizard.h"

#include "base/SingleWindow.h"
#include "clsVantorReports.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/frmMessageBox.h"

#include "core/Clock.h"
#include "core/Components.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmAppWizard");

// The pictures of the nine pages, page 0 first.
const char* const kPictures[] = {"welcome",   "parq",   "groups",   "exercises", "worksheet",
                                 "intensity", "design", "schedule", "entry"};

// In pixels. The list under the body text is indented by a fifth of it, 76.
constexpr int kBodyWidth = 380;

// A negative index means the control stands alone and keeps its bare name; otherwise the index is
// appended, so index 2 ends the name in "_2".
QString controlName(const Wizard::PageButton& button)
{
    const QString name = QLatin1String(button.control);
    return button.index < 0 ? name : name + QLatin1Char('_') + QString::number(button.index);
}

QLabel* pageLabel(const QString& text, QWidget* page, const char* name)
{
    auto* label = new QLabel(text, page);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

// Copies the sign-in values at the moment of the press, so a component gets the current user even
// if the wizard has been open for a while.
Wizard::ComponentValues signedInValues()
{
    const SignInValues& user = g();
    Wizard::ComponentValues values;
    values.trainerId = user.glngTrainerId;
    values.custTraineeId = user.glngCustTraineeId;
    values.firstName = user.gstrFirstName;
    values.lastName = user.gstrLastName;
    values.databaseLoc = user.gstrDatabaseLoc;
    values.helpFileLoc = user.gstrHelpFileLoc;
    values.contextHelpLoc = user.gstrContextHelpLoc;
    values.currentDate = user.gdtmCurrentDate;
    return values;
}

} // namespace

frmAppWizard::frmAppWizard(WizardHost host, QWidget* parent)
    : QDialog(parent), m_ui(new Ui::frmAppWizard), m_host(std::move(host))
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing destroys the wizard and its report object, so callers should ask openInstance again
    // and not keep the pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    colours.setColor(QPalette::WindowText, QColor(0, 0, 192));
    setPalette(colours);
    setAutoFillBackground(true);

    // The position in this list is the index cmdActions_Click switches on, so the order must stay
    // Close, Back, Next, Save.
    m_actions = {m_ui->cmdActions_0, m_ui->cmdActions_1, m_ui->cmdActions_2, m_ui->cmdActions_3};
    for (int index = 0; index < m_actions.size(); ++index) {
        connect(m_actions.at(index), &QPushButton::clicked, this, [this, index] { cmdActions_Click(index); });
    }
    // Has to run before SavedPosition, because showStep selects a page by its index in the stack.
    buildPages();
    // Ties the dialog to the size its layout asks for, so the user can't resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    modInterfaceGlobals::installHelpKey(this, HelpContextId);

    // Loading: the box is ticked whatever the stored switch says, then the saved step is resumed.
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    // closeWizard stores the state of this box, so closing with the box untouched stores the
    // switch as on.
    frame.run([&] {
        m_ui->chkShowAtStartup->setChecked(true);
        SavedPosition();
    });
}

// Defined here and not in the header, where Ui::frmAppWizard and clsVantorReports are only
// declared and their owning pointers could not delete them.
frmAppWizard::~frmAppWizard() = default;

frmAppWizard* frmAppWizard::showWizard(const WizardHost& host, QWidget* over)
{
    return SingleWindow<frmAppWizard>::presentAnew([&host, over] { return new frmAppWizard(host, over); });
}

// An instance can exist without being on screen, so a hidden one is reported as none.
frmAppWizard* frmAppWizard::openInstance()
{
    frmAppWizard* window = SingleWindow<frmAppWizard>::pointer();
    return window != nullptr && window->isVisible() ? window : nullptr;
}

// The position in Wizard::pages() is the page number used for the picture, the object names, the
// buttons and the stack. kPictures holds nine names, so a tenth page text needs a tenth picture.
void frmAppWizard::buildPages()
{
    const std::vector<Wizard::PageText>& texts = Wizard::pages();
    for (int index = 0; index < static_cast<int>(texts.size()); ++index) {
        const Wizard::PageText& text = texts.at(static_cast<size_t>(index));
        auto* page = new QWidget(m_ui->stkPages);
        page->setObjectName(QStringLiteral("fraActions_%1").arg(index));
        auto* grid = new QGridLayout(page);

        auto* picture = new QLabel(page);
        picture->setObjectName(QStringLiteral("imgPicture_%1").arg(index));
        picture->setPixmap(QPixmap(QStringLiteral(":/wizard/%1.svg").arg(QLatin1String(kPictures[index]))));
        picture->setAccessibleName(text.title.isEmpty() ? windowTitle() : text.title);
        grid->addWidget(picture, 0, 0, Qt::AlignTop);

        auto* column = new QVBoxLayout;
        if (!text.title.isEmpty()) {
            QLabel* title = pageLabel(text.title, page, "lblTitle");
            title->setAlignment(Qt::AlignHCenter);
            QFont bold = title->font();
            bold.setBold(true);
            title->setFont(bold);
            column->addWidget(title);
        }
        QLabel* body = pageLabel(text.body, page, "lblBody");
        body->setFixedWidth(kBodyWidth);
        column->addWidget(body);
        if (!text.listLines.isEmpty()) {
            QLabel* list = pageLabel(text.listLines.join(QLatin1Char('\n')), page, "lblList");
            list->setContentsMargins(kBodyWidth / 5, 0, 0, 0);
            column->addWidget(list);
        }
        column->addStretch();
        if (!text.prompt.isEmpty()) {
            column->addWidget(pageLabel(text.prompt, page, "lblPrompt"));
        }
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        QPushButton* lastButton = nullptr;
        for (const Wizard::PageButton& definition : Wizard::pageButtons()) {
            if (definition.page != index) {
                continue;
            }
            auto* button = new QPushButton(QLatin1String(definition.caption), page);
            button->setObjectName(controlName(definition));
            // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then
            // open a window from the page.
            button->setAutoDefault(false);
            button->setWhatsThis(QLatin1String(definition.explanation));
            if (definition.toolTip != nullptr) {
                button->setToolTip(QLatin1String(definition.toolTip));
            }
            // A button opens its window exactly when the main window's command for it can.
            QAction* command = commandOf(definition);
            // This holds for component and report buttons too: without a matching command the
            // button stays disabled.
            button->setEnabled(command != nullptr && command->isEnabled());
            if (command != nullptr) {
                // The button is the receiver, so the connection ends with it when the wizard is
                // destroyed while the main window's command lives on.
                connect(command, &QAction::changed, button,
                        [button, command] { button->setEnabled(command->isEnabled()); });
            }
            // The definition is captured by reference, so the table behind Wizard::pageButtons()
            // must outlive the buttons.
            connect(button, &QPushButton::clicked, this, [this, &definition] { pressPageButton(definition); });
            buttons->addWidget(button);
            lastButton = button;
        }
        // A page with one button keeps it in the middle of the three places.
        if (lastButton != nullptr && buttons->count() == 2) {
            // A count of 2 means the leading stretch and one button. With a button 90 wide and a
            // gap of 6, the 96 added on the right puts it where the second of three equal buttons
            // would stand.
            buttons->addSpacing(lastButton->sizeHint().width() + page->style()->layoutSpacing(QSizePolicy::PushButton,
                                                                                              QSizePolicy::PushButton,
                                                                                              Qt::Horizontal));
        }
        column->addLayout(buttons);
        grid->addLayout(column, 0, 1);
        grid->addWidget(pageLabel(text.footer, page, "lblFooter"), 1, 0, 1, 2);
        m_ui->stkPages->addWidget(page);
        m_pages << page;
    }
}

// The host may leave the function unset; the result is then nullptr, as for an unknown command.
QAction* frmAppWizard::commandOf(const Wizard::PageButton& button) const
{
    return m_host.command ? m_host.command(QLatin1String(button.command)) : nullptr;
}

// Wizard::resume may move the user off the saved step, and it calls CheckForParq through the
// callback if it needs the answer. The message comes before the page changes here, while Next
// shows the page first. If reading the step fails for good, showStep is not reached and m_step
// stays 0.
void frmAppWizard::SavedPosition()
{
    ErrorFrame frame(kModule, QStringLiteral("SavedPosition"));
    frame.run([&] {
        const Wizard::WizardStore store(Database::connection());
        const int saved = frame.step([&] { return store.savedStep(g().glngTrainerId); });
        const Wizard::Move move = Wizard::resume(saved, [this] { return CheckForParq(); });
        say(move.message);
        showStep(move.step);
    });
}

// The one place that changes m_step, so page, caption and Next button stay in line with it. A step
// is not itself a page index: viewOf gives the page to show.
void frmAppWizard::showStep(int step)
{
    m_step = step;
    const Wizard::StepView view = Wizard::viewOf(step);
    m_ui->stkPages->setCurrentIndex(view.page);
    m_ui->cmdActions_3->setText(view.fourthCaption);
    m_ui->cmdActions_2->setEnabled(view.nextEnabled);
}

void frmAppWizard::say(const Wizard::Message& message)
{
    if (!message.isEmpty()) {
        frmMessageBox::DisplayMessage(message.text, message.caption);
    }
}

// Gives three answers, so that a failed read is not mistaken for a missing questionnaire. The
// frame has already reported the failure when Unknown is returned.
Wizard::Questionnaire frmAppWizard::CheckForParq()
{
    ErrorFrame frame(kModule, QStringLiteral("CheckForParq"));
    bool stored = false;
    const bool checked = frame.run([&] {
        stored =
            frame.step([] { return Wizard::WizardStore(Database::connection()).hasQuestionnaire(g().glngTrainerId); });
    });
    if (!checked) {
        return Wizard::Questionnaire::Unknown;
    }
    return stored ? Wizard::Questionnaire::Stored : Wizard::Questionnaire::Missing;
}

void frmAppWizard::cmdActions_Click(int index)
{
    switch (index) {
    case 0:
        closeWizard();
        break;
    case 1:
        showStep(Wizard::back(m_step).step);
        break;
    case 2: {
        // Next and Back move in memory only; the step reaches the database through Save.
        const Wizard::Move move = Wizard::next(m_step, [this] { return CheckForParq(); });
        showStep(move.step);
        say(move.message);
        break;
    }
    case 3:
        saveStep();
        break;
    default:
        break;
    }
}

// Stores the step, then closes through closeWizard, which writes the startup switch in a frame of
// its own. If that second write fails, the step remains saved and the wizard stays open.
void frmAppWizard::saveStep()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdActions_Click"));
    const bool saved = frame.run([&] {
        frame.step([&] {
            Wizard::WizardStore(Database::connection())
                .saveStep(g().glngTrainerId, Wizard::stepToSave(m_step), Clock::today());
        });
    });
    if (saved) {
        closeWizard();
    }
}

// Close and Save both end here. The window closes only once the switch is stored, so after a
// failure the user can try again.
void frmAppWizard::closeWizard()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdActions_Click"));
    const bool stored = frame.run([&] {
        frame.step([&] {
            Wizard::WizardStore(Database::connection())
                .storeShowAtStartup(g().glngTrainerId, m_ui->chkShowAtStartup->isChecked());
        });
    });
    if (stored) {
        close();
    }
}

void frmAppWizard::pressPageButton(const Wizard::PageButton& button)
{
    switch (button.action) {
    case Wizard::ButtonAction::MainCommand:
        if (QAction* command = commandOf(button)) {
            command->trigger();
        }
        break;
    case Wizard::ButtonAction::ScheduleFromWizard:
        if (m_host.openScheduleFromWizard) {
            m_host.openScheduleFromWizard();
        }
        break;
    case Wizard::ButtonAction::Designer:
    case Wizard::ButtonAction::EntryGrid:
        openComponent(button);
        break;
    case Wizard::ButtonAction::QuestionnaireReport:
    case Wizard::ButtonAction::WorksheetReport:
        printReport(button);
        break;
    }
}

// Creates the component and hands it the user's values as properties, which is all that is done
// with it here. It is destroyed when the block ends.
void frmAppWizard::openComponent(const Wizard::PageButton& button)
{
    const bool designer = button.action == Wizard::ButtonAction::Designer;
    ErrorFrame frame(kModule, designer ? QStringLiteral("cmdDesign_Click") : QStringLiteral("cmdEntry_Click"));
    frame.run([&] {
        const Wizard::ComponentValues values = signedInValues();
        // Ends without a message when the sign-in values don't allow a component to be opened.
        if (!Wizard::canOpenComponent(values)) {
            return;
        }
        std::unique_ptr<QObject> object =
            frame.step([&] { return Components::create(Wizard::componentClass(button.action)); });
        // One step per property, set in the order Wizard gives them, so a Retry repeats the one
        // that failed and not those already set.
        for (const auto& property : Wizard::componentProperties(button, values)) {
            frame.step([&] { Components::setProperties(object.get(), {property}); });
        }
    });
}

// The questionnaire report is printed only when one is stored; the worksheet report skips that
// check.
void frmAppWizard::printReport(const Wizard::PageButton& button)
{
    const bool questionnaire = button.action == Wizard::ButtonAction::QuestionnaireReport;
    ErrorFrame frame(kModule, questionnaire ? QStringLiteral("cmdPrintParq_Click") : QStringLiteral("cmdReport_Click"));
    frame.run([&] {
        if (questionnaire) {
            switch (CheckForParq()) {
            case Wizard::Questionnaire::Stored:
                break;
            case Wizard::Questionnaire::Missing:
                frmMessageBox::DisplayMessage(Wizard::noQuestionnaireToPrint(), QStringLiteral("Korvane"));
                return;
            case Wizard::Questionnaire::Unknown:
                return; // the failed check said so
            }
        }
        // Created at the first print and kept for later ones. A failed creation leaves the pointer
        // empty, so the next press tries again.
        if (!m_reports) {
            m_reports = frame.step([] { return std::make_unique<clsVantorReports>(); });
        }
        if (!questionnaire) {
            m_reports->setLastName(g().gstrLastName);
        }
        // Set at each print, since the report object is reused, and before ShowReport starts the
        // report.
        m_reports->setTraineeId(g().glngTrainerId);
        m_reports->ShowReport(Wizard::reportKey(button.action));
    });
}

} // namespace Korvane
