/*
 * Shows help topics in one shared browser window and ties the help keys to it. A key press reaches
 * ShowHelpTopic with a context number, which topicFor turns into a file address through the help
 * folder's contexts.ini; the shared window is then obtained, given the topic and brought to the
 * front. A window has one topic through its shortcut, while a control with a ControlHelp filter
 * takes F1 first and opens its own.
 */
#include "HelpWindow.h"

#include "base/SingleWindow.h"
#include "core/Deliverable.h"
#include "core/IniFile.h"
#include "core/SignIn.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace Korvane {
namespace {

const QString kContents = QStringLiteral("index.html");

// Takes F1 from the window's own help key while the control, or a box inside it, has the focus.
class ControlHelp : public QObject
{
public:
    // Being a child of the control, the filter lives exactly as long as it may be needed. It is
    // put on the inner widgets too, as one of them may hold the focus; only those that exist at
    // this moment are found.
    ControlHelp(QWidget* control, int contextId) : QObject(control), m_control(control), m_contextId(contextId)
    {
        control->installEventFilter(this);
        for (QWidget* inner : control->findChildren<QWidget*>()) {
            inner->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
        // F1 alone: Shift+F1 is What's This in every window.
        if (!key || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
            (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier) != 0) {
            return QObject::eventFilter(watched, event);
        }
        // Qt first sends a ShortcutOverride; accepting it makes the key arrive as an ordinary
        // KeyPress instead of firing the window's F1 shortcut. Only that second event opens the
        // topic, so one press opens it once.
        if (event->type() == QEvent::KeyPress) {
            modInterfaceGlobals::ShowHelpTopic(m_control, m_contextId);
        }
        event->accept();
        return true;
    }

private:
    QWidget* m_control;
    int m_contextId;
};

QString helpFolder()
{
    // The configured folder counts only while it exists as a directory; otherwise the Help folder
    // under the deliverable's own is used.
    const QString configured = g().gstrContextHelpLoc;
    if (!configured.isEmpty() && QFileInfo(configured).isDir()) {
        return configured;
    }
    return QDir(Deliverable::folder()).filePath(QStringLiteral("Help"));
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Korvane Help"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Closing deletes the window, which also clears the shared pointer in SingleWindow, so a later
    // request builds a new one with an empty history.
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser->setObjectName(QStringLiteral("txtTopic"));
    m_browser->setOpenExternalLinks(true);

    auto* back = new QPushButton(tr("&Back"), this);
    auto* forward = new QPushButton(tr("&Forward"), this);
    auto* contents = new QPushButton(tr("&Contents"), this);
    auto* closeButton = new QPushButton(tr("Cl&ose"), this);
    // There is no history yet; the browser's availability signals below switch both buttons from
    // here on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(640, 520);
}

// Maps a context number to a topic address. An entry 12=print.html#margins gives the file
// print.html with the fragment margins. A number of zero or less, a number without an entry, or an
// entry whose file does not exist leads to the contents page.
QUrl HelpWindow::topicFor(const QString& folder, int contextId)
{
    const QDir dir(folder);
    QString file = kContents;
    if (contextId > 0) {
        const QString mapped = IniFile::value(dir.filePath(QStringLiteral("contexts.ini")), QStringLiteral("Contexts"),
                                              QString::number(contextId))
                                   .value_or(QString());
        const QString path = mapped.section(QLatin1Char('#'), 0, 0);
        if (!path.isEmpty() && QFileInfo::exists(dir.filePath(path))) {
            QUrl topic = QUrl::fromLocalFile(dir.filePath(path));
            // Decoded mode takes the fragment literally, so a percent sign in the entry is not
            // read as an escape.
            topic.setFragment(mapped.section(QLatin1Char('#'), 1), QUrl::DecodedMode);
            return topic;
        }
    }
    return QUrl::fromLocalFile(dir.filePath(file));
}

void HelpWindow::showTopic(const QUrl& topic)
{
    // An empty source means a new window. The contents page is resolved against the topic's
    // address, so .../Help/print.html gives .../Help/index.html, and it must be loaded before the
    // topic to become the home page.
    if (m_browser->source().isEmpty()) {
        // The first topic becomes "home"; Contents goes to the table of contents.
        m_browser->setSource(topic.resolved(QUrl(kContents)));
    }
    m_browser->setSource(topic);
}

QUrl HelpWindow::currentTopic() const
{
    return m_browser->source();
}

} // namespace Korvane

namespace Korvane::modInterfaceGlobals {

void ShowHelpTopic(QWidget* owner, int contextId)
{
    // The owner matters only when the window is created: later calls reuse it under its first
    // parent, whichever window asks. The topic is set before the window is shown, so it never
    // appears empty.
    HelpWindow* window = SingleWindow<HelpWindow>::obtain(
        [owner] { return new HelpWindow(owner != nullptr ? owner->window() : nullptr); });
    window->showTopic(HelpWindow::topicFor(helpFolder(), contextId));
    bringToFront(window);
}

HelpWindow* helpWindow()
{
    return SingleWindow<HelpWindow>::pointer();
}

void installControlHelp(QWidget* control, int contextId)
{
    // The control owns the filter, so nothing needs to keep the pointer.
    new ControlHelp(control, contextId);
}

void installHelpKey(QWidget* window, int contextId)
{
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    // The shortcut works wherever the focus is within this window, except where a control's own
    // filter claims F1.
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [window, contextId] { ShowHelpTopic(window, contextId); });
    auto* whatsThis = new QShortcut(QKeySequence::WhatsThis, window);
    whatsThis->setContext(Qt::WindowShortcut);
    QObject::connect(whatsThis, &QShortcut::activated, window, [] { QWhatsThis::enterWhatsThisMode(); });
}

} // namespace Korvane::modInterfaceGlobals
