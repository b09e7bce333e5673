#include "frmParq.h"
#include "ui_frmParq.h"

#include "clsVantorReports.h"
#include "fitness/TestWindowParts.h"
#include "fitness/frmFindTestsEntered.h"
#include "fitness/logic/Parq.h"

#include "base/SingleWindow.h"
#include "look/ClassicColours.h"
#include "look/PictureButtons.h"
#include "widgets/YesNoPair.h"
#include "widths/FontChanges.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmParq");
const QString kUnanswered = QStringLiteral("Please be sure and answer all of the questions......");
const QColor kDoctor = ClassicColours::warning();
const QColor kGoAhead(0, 0, 192);

} // namespace

frmParq::frmParq(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmParq)
{
    m_ui->setupUi(this);
    const WindowParts::Furniture furniture = TestWindowParts::furnish(this, m_ui->centralwidget, m_ui->menubar,
                                                                      m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    buildMenus(furniture.fileMenu, furniture.helpMenu);

    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgSave, [this] { imgSave_Click(); });
    pictures->add(m_ui->imgCheckParq, [this] { imgCheckParq_Click(); });
    pictures->add(m_ui->imgReport, [this] { imgReport_Click(); });
    pictures->addHelpSurfaces({m_ui->fraActions_2, m_ui->Label1_0, m_ui->Label1_2, m_ui->Label1_4, m_ui->Label1_3,
                               m_ui->lblDetermination, m_ui->lblFirstName, m_ui->lblLastName, m_ui->lblPersonId,
                               m_ui->lblTime, m_ui->dtWorkOutDate, m_ui->sbStatusBar, m_status});
    for (QLabel* white :
         {m_ui->lblPersonId, m_ui->lblFirstName, m_ui->lblLastName, m_ui->lblTime, m_ui->lblDetermination}) {
        TestWindowParts::paint(white, QPalette::Window, Qt::white);
    }
    m_ui->lblDetermination->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QStringList paragraphs = ParqTexts::paragraphs();
    m_ui->Label1_0->setText(paragraphs.at(0));
    m_ui->Label1_2->setText(paragraphs.at(1));
    m_ui->Label1_4->setText(paragraphs.at(2));
    const QList<QCheckBox*> yes{m_ui->chkQuestion1_1, m_ui->chkQuestion2_1, m_ui->chkQuestion3_1, m_ui->chkQuestion4_1,
                                m_ui->chkQuestion5_1, m_ui->chkQuestion6_1, m_ui->chkQuestion7_1};
    const QList<QCheckBox*> no{m_ui->chkQuestion1_0, m_ui->chkQuestion2_0, m_ui->chkQuestion3_0, m_ui->chkQuestion4_0,
                               m_ui->chkQuestion5_0, m_ui->chkQuestion6_0, m_ui->chkQuestion7_0};
    for (int n = 0; n < ParqTexts::QuestionCount; ++n) {
        no.at(n)->setText(ParqTexts::questions().at(n));
        auto* question = new YesNoPair(yes.at(n), no.at(n), this);
        question->nameAnswers(n + 1, ParqTexts::questions().at(n));
        m_questions << question;
    }
    FontChanges::sizeByFont(m_ui->Label1_3, [this, yes] { lineUpUnderHeading(yes); });

    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this,
            [this] { m_ui->lblTime->setText(SystemFormats::time(Clock::now().time())); });
    m_clock->start();

    // The lookup hands stored questionnaires back here, opening the window when it is closed.
    TestEditTargets::setOpener(QLatin1String(WindowName), [] { return showParq(); });
    Form_Load();
}

frmParq::~frmParq() = default;

frmParq* frmParq::showParq()
{
    return SingleWindow<frmParq>::presentAnew([] { return new frmParq; });
}

frmParq* frmParq::openInstance()
{
    return SingleWindow<frmParq>::pointer();
}

Notice& frmParq::questionnaireStored()
{
    static Notice notice;
    return notice;
}

QString frmParq::statusText() const
{
    return m_status->text();
}

void frmParq::lineUpUnderHeading(const QList<QCheckBox*>& yes)
{
    // The Yes boxes keep to their own width under the heading's "Yes", and the No boxes, with their
    // questions, begin under its "No", in whatever font the heading is shown: the questions take the
    // room the window has to spare.
    auto* grid = qobject_cast<QGridLayout*>(m_ui->fraActions_2->layout());
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    int yesWidth = 0;
    for (QCheckBox* box : yes) {
        box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
        yesWidth = qMax(yesWidth, box->sizeHint().width());
    }
    const QString heading = m_ui->Label1_3->text();
    const int noStarts = m_ui->Label1_3->fontMetrics().horizontalAdvance(heading.left(heading.lastIndexOf(u'N')));
    int gap = grid->horizontalSpacing();
    if (gap < 0) {
        gap = style()->combinedLayoutSpacing(QSizePolicy::CheckBox, QSizePolicy::CheckBox, Qt::Horizontal);
    }
    grid->setColumnMinimumWidth(0, qMax(yesWidth, noStarts - qMax(gap, 0)));
}

void frmParq::buildMenus(QMenu* fileMenu, QMenu* helpMenu)
{
    TestWindowParts::addSave(fileMenu, [this] { imgSave_Click(); });
    TestWindowParts::insertMenu(
        m_ui->menubar, helpMenu, "&Parq", "mnuParq",
        {{"mnuNewParq", "New   ", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { mnuNewParq_Click(); }},
         {"mnuEdit", "Edit", QKeySequence(Qt::CTRL | Qt::Key_O),
          [] { frmFindTestsEntered::LoadRecords(QStringLiteral("EditParq")); }},
         {"mnuDelete", "Delete   ", QKeySequence(Qt::CTRL | Qt::Key_P),
          [] { frmFindTestsEntered::LoadRecords(QStringLiteral("DeleteParq")); }},
         {nullptr, nullptr, {}, {}},
         {"mnuShowReport", "Report", QKeySequence(Qt::CTRL | Qt::Key_R), [this] { mnuShowReport_Click(); }}});
}

void frmParq::Form_Load()
{
    m_status->setText(QStringLiteral("Please answer each question and then press the save button.  "));
    m_ui->lblFirstName->setText(g().gstrFirstName);
    m_ui->lblLastName->setText(g().gstrLastName);
    m_ui->lblPersonId->setText(SystemFormats::wholeNumber(g().glngTrainerId));
    m_ui->dtWorkOutDate->setDate(g().gdtmCurrentDate);
    ClearControls();
}

void frmParq::ClearControls()
{
    for (YesNoPair* question : std::as_const(m_questions)) {
        question->setAnswer(std::nullopt);
    }
    m_ui->lblDetermination->clear();
}

void frmParq::DisableControls()
{
    for (YesNoPair* question : std::as_const(m_questions)) {
        question->setEnabled(false);
    }
}

void frmParq::EnableControls()
{
    for (YesNoPair* question : std::as_const(m_questions)) {
        question->setEnabled(true);
    }
}

void frmParq::setPictures(bool enabled)
{
    m_ui->imgSave->setEnabled(enabled);
    m_ui->imgCheckParq->setEnabled(enabled);
}

void frmParq::mnuNewParq_Click()
{
    ClearControls();
    EnableControls();
    setPictures(true);
    // A questionnaire loaded for editing and not saved stays stored as it was.
    m_rowUnderEdit.reset();
}

std::optional<std::array<bool, 7>> frmParq::answers() const
{
    std::array<bool, ParqTexts::QuestionCount> yes{};
    for (int n = 0; n < ParqTexts::QuestionCount; ++n) {
        const std::optional<bool> answer = m_questions.at(n)->answer();
        if (!answer) {
            return std::nullopt;
        }
        yes.at(static_cast<size_t>(n)) = *answer;
    }
    return yes;
}

void frmParq::showDetermination(const QString& text, bool doctor)
{
    TestWindowParts::paint(m_ui->lblDetermination, QPalette::WindowText, doctor ? kDoctor : kGoAhead);
    m_ui->lblDetermination->setText(text);
}

void frmParq::imgCheckParq_Click()
{
    const std::optional<std::array<bool, 7>> yes = answers();
    if (!yes) {
        m_status->setText(kUnanswered);
        return;
    }
    showDetermination(ParqTexts::determination(*yes, ParqTexts::Copy::Check), ParqTexts::anyYes(*yes));
    m_status->setText(QStringLiteral("Please be sure and save your record for later use  "));
}

void frmParq::imgSave_Click()
{
    // The Save menu item stays enabled after a save: a further save stores the locked answers again
    // at the then current time.
    const std::optional<std::array<bool, 7>> yes = answers();
    if (!yes) {
        m_status->setText(kUnanswered);
        return;
    }
    const Questionnaire questionnaire{m_ui->dtWorkOutDate->date(), Clock::now().time(), *yes};
    ErrorFrame frame(kModule, QStringLiteral("imgSave_Click"));
    const bool saved = frame.run(
        [&] { frame.step([&] { ParqStore(Database::connection()).add(m_owner, questionnaire, m_rowUnderEdit); }); });
    if (!saved) {
        return;
    }
    m_rowUnderEdit.reset();
    showDetermination(ParqTexts::determination(*yes, ParqTexts::Copy::Save), ParqTexts::anyYes(*yes));
    m_status->setText(QStringLiteral("Thank you for completing the PAR-Q questionaire. "));
    DisableControls();
    setPictures(false);
    questionnaireStored().raise();
}

void frmParq::EditValues(const TestRecordHandOver& record)
{
    ErrorFrame frame(kModule, QStringLiteral("EditValues"));
    frame.run([&] {
        ClearControls();
        const std::optional<Questionnaire> stored =
            frame.step([&] { return ParqStore(Database::connection()).questionnaire(g().glngTrainerId, record.key); });
        if (!stored) {
            m_status->setText(QStringLiteral("There are no records "));
            return;
        }
        EnableControls();
        setPictures(true);
        m_status->setText(QStringLiteral("Please edit this record and re-save "));
        m_ui->lblPersonId->setText(SystemFormats::wholeNumber(g().glngTrainerId));
        m_ui->lblFirstName->setText(g().gstrFirstName);
        m_ui->lblLastName->setText(g().gstrLastName);
        m_ui->dtWorkOutDate->setDate(stored->date);
        m_ui->lblTime->setText(SystemFormats::time(stored->time));
        for (int n = 0; n < ParqTexts::QuestionCount; ++n) {
            m_questions.at(n)->setAnswer(stored->yes.at(static_cast<size_t>(n)));
        }
        showDetermination(ParqTexts::determination(stored->yes, ParqTexts::Copy::Save), ParqTexts::anyYes(stored->yes));
        m_rowUnderEdit = record.key;
    });
}

bool frmParq::CheckForRecords()
{
    ErrorFrame frame(kModule, QStringLiteral("CheckForRecords"));
    bool found = false;
    frame.run([&] {
        found = frame.step([] { return ParqStore(Database::connection()).any(g().glngTrainerId); });
        if (!found) {
            m_status->setText(QStringLiteral("There are no records "));
        }
    });
    return found;
}

bool frmParq::showReport()
{
    m_status->setText(QStringLiteral("Loading report"));
    if (!CheckForRecords()) {
        return false;
    }
    if (!m_reports) {
        m_reports = std::make_unique<clsVantorReports>();
    }
    m_reports->setTraineeId(g().glngTrainerId);
    return m_reports->ShowReport(QStringLiteral("Parq"));
}

void frmParq::imgReport_Click()
{
    const bool shown = showReport();
    if (shown) {
        m_status->setText(QStringLiteral("Ready. "));
    } else if (m_status->text() == QLatin1String("There are no records ")) {
        m_status->setText(QStringLiteral("There are no health status records. "));
    }
}

void frmParq::mnuShowReport_Click()
{
    showReport();
}

} // namespace Korvane
