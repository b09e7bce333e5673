/*
 * Shows a text and keeps the user's choice for the caller. The two static functions only hand a
 * request to Prompts; whoever shows the window calls prepare, then exec, then answer. Buttons 0
 * and 1 serve a question and button 2 a message, and prepare shows one set or the other.
 */
#include "frmMessageBox.h"
#include "ui_frmMessageBox.h"

#include "core/Deliverable.h"
#include "core/Prompts.h"

#include <QCloseEvent>

namespace Korvane {

frmMessageBox::frmMessageBox(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmMessageBox)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    m_cmdOK = {m_ui->cmdOK_0, m_ui->cmdOK_1, m_ui->cmdOK_2};
    for (int index = 0; index < m_cmdOK.size(); ++index) {
        connect(m_cmdOK.at(index), &QPushButton::clicked, this, [this, index] { cmdOK_Click(index); });
    }
}

frmMessageBox::~frmMessageBox() = default;

void frmMessageBox::DisplayMessage(const QString& message, const QString& caption)
{
    Prompts::ask(PromptKind::Message, caption, message);
}

bool frmMessageBox::DisplayMyMessage(const QString& message, const QString& caption)
{
    return Prompts::ask(PromptKind::Question, caption, message) == PromptAnswer::Ok;
}

void frmMessageBox::prepare(const QString& message, const QString& caption, bool question)
{
    m_ui->fpTextMessage->setPlainText(message);
    // The main program's window keeps its own title; the libraries' take the caption.
    if (Deliverable::kind() != DeliverableKind::MainProgram) {
        setWindowTitle(caption);
    }
    m_cmdOK.at(0)->setVisible(question);
    m_cmdOK.at(1)->setVisible(question);
    m_cmdOK.at(2)->setVisible(!question);
    (question ? m_cmdOK.at(0) : m_cmdOK.at(2))->setDefault(true);
    // Cleared for each use, so that an earlier OK cannot answer a new question.
    m_answer = false;
    // The size is fitted only after the buttons are shown or hidden, then frozen at that result.
    adjustSize();
    setFixedSize(size());
}

void frmMessageBox::cmdOK_Click(int index)
{
    switch (index) {
    case 0:
        m_answer = true;
        accept();
        break;
    case 1:
        m_answer = false;
        reject();
        break;
    // Leaves m_answer false, so for a message answer() says nothing about how it was closed.
    case 2:
        accept();
        break;
    default:
        break;
    }
}

void frmMessageBox::closeEvent(QCloseEvent* event)
{
    m_answer = false;
    QDialog::closeEvent(event);
}

} // namespace Korvane
