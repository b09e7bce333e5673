/*
 * Shows an invitation to the tutorial first and swaps it for a randomly drawn tip when the
 * next-tip button is clicked. The constructor reads the current trainee's switch from
 * Program_Options and loads the tips; cmdOK_Click writes the switch back and closes the window.
 * The invitation and the tip label take turns being visible, and the label also carries the
 * message for a tips file that could not be loaded.
 */
#include "frmTip.h"
#include "ui_frmTip.h"

#include "dialogs/HelpWindow.h"

#include "base/SingleWindow.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QCloseEvent>
#include <QDir>
#include <QPointer>
#include <QRandomGenerator>

namespace Korvane {
namespace {

const QString kTipsFile = QStringLiteral("TIPOFDAY.TXT");

// Holds the replacement source for the whole process; while it is empty, drawBelow uses Qt's
// global generator.
std::function<int(int)>& randomSource()
{
    static std::function<int(int)> source;
    return source;
}

int drawBelow(int bound)
{
    return randomSource() ? randomSource()(bound) : static_cast<int>(QRandomGenerator::global()->bounded(bound));
}

const char* const kInvitation = R"(
<p style="font-family: Arial; font-size: 12pt"><b>Taken the Tour Yet?</b></p>
<p style="font-family: Arial; font-size: 10pt">Get up and running fast by taking the short tutorial.</p>
<p style="font-family: Arial; font-size: 10pt">It takes a short amount of time! Within 30 minutes<br>
you can be making professional workouts that will<br>
truly take your training to the next level!</p>
)";

} // namespace

frmTip::frmTip(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmTip)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(m_ui->cmdNextTip, &QPushButton::clicked, this, &frmTip::cmdNextTip_Click);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmTip::cmdOK_Click);
    connect(m_ui->Command1, &QPushButton::clicked, this, &frmTip::Command1_Click);
    modInterfaceGlobals::installHelpKey(this, TutorialContextId);

    // The box shows the stored switch; a user without one has the tips on.
    bool showAtStartup = true;
    // A failed read must not keep the window from opening: showAtStartup then keeps its default of
    // true.
    ErrorFrame::quietly([&] {
        const QVariant stored = Sql::scalar(
            QStringLiteral("SELECT Option_Show_Tips FROM Program_Options WHERE Options_TraineeNum = ? ORDER BY rowid "
                           "LIMIT 1"),
            {g().glngTrainerId});
        if (stored.isValid()) {
            showAtStartup = stored.toInt() == 1;
        }
    });
    m_ui->chkLoadTipsAtStartup->setChecked(showAtStartup);

    m_ui->RichTextBox1->setHtml(QString::fromUtf8(kInvitation));
    m_ui->RichTextBox1->show();
    m_ui->lblTipText->hide();
    if (m_tips.load(QDir(Deliverable::folder()).filePath(kTipsFile))) {
        showRandomTip();
        m_ui->lblTipText->hide(); // the invitation comes first
    } else {
        // The label is hidden at this point, so the message appears only once cmdNextTip_Click
        // shows it.
        m_ui->lblTipText->setText(TipList::missingFileText(kTipsFile));
    }
}

frmTip::~frmTip() = default;

frmTip* frmTip::showTips(QWidget* parent)
{
    // The window deletes itself on close, so the returned pointer must not be used after that.
    return SingleWindow<frmTip>::present([parent] { return new frmTip(parent); });
}

void frmTip::setRandomSource(std::function<int(int)> random)
{
    randomSource() = std::move(random);
}

// With no tips loaded, the label keeps the text it had.
void frmTip::showRandomTip()
{
    m_current = m_tips.drawNumber(drawBelow);
    if (m_tips.count() > 0) {
        m_ui->lblTipText->setText(m_tips.tip(m_current));
    }
    m_ui->lblTipText->show();
}

void frmTip::cmdNextTip_Click()
{
    m_ui->RichTextBox1->hide();
    if (m_tips.count() == 0 && !m_ui->lblTipText->text().isEmpty()) {
        m_ui->lblTipText->show(); // the file was missing: say so
        return;
    }
    showRandomTip();
}

void frmTip::cmdOK_Click()
{
    ErrorFrame frame(QStringLiteral("frmTip"), QStringLiteral("cmdOK_Click"));
    const bool saved = frame.run([&] {
        frame.step([&] {
            // The subquery picks the same row the constructor read, the lowest rowid, so if a
            // trainee has several rows only that one changes.
            Sql::exec(QStringLiteral("UPDATE Program_Options SET Option_Show_Tips = ? WHERE rowid = (SELECT rowid FROM "
                                     "Program_Options WHERE Options_TraineeNum = ? ORDER BY rowid LIMIT 1)"),
                      {m_ui->chkLoadTipsAtStartup->isChecked() ? 1 : 0, g().glngTrainerId});
        });
    });
    // After a failed save the window stays open, with the user's choice still in the box.
    if (saved) {
        close();
    }
}

void frmTip::Command1_Click()
{
    modInterfaceGlobals::ShowHelpTopic(this, TutorialContextId);
}

// Calls QWidget's handler instead of QDialog's, which would route the close through reject().
void frmTip::closeEvent(QCloseEvent* event)
{
    // The close box leaves without saving the switch; OK, Enter and Escape save it.
    QWidget::closeEvent(event);
}

} // namespace Korvane
