#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace Korvane {

// The in-program help: HTML topics in the help folder, found by context id through the folder's
// "contexts.ini" ([Contexts] id=file); "index.html" is the table of contents.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The topic file for a context id, with the place in it that the map may name after a "#": the
    // contents for 0 or less and for an id without a topic.
    static QUrl topicFor(const QString& helpFolder, int contextId);

    void showTopic(const QUrl& topic);
    QUrl currentTopic() const;

private:
    QTextBrowser* m_browser;
};

} // namespace Korvane

namespace Korvane::modInterfaceGlobals {

// Opens the help window at the topic of the context id (0 or less: the table of contents). The help
// folder is the sign-in value gstrContextHelpLoc, or "Help" beside the deliverable.
void ShowHelpTopic(QWidget* owner, int contextId);

// The open help window, if any.
HelpWindow* helpWindow();

// F1 in the window opens its help topic, and Shift+F1 turns What's This on.
void installHelpKey(QWidget* window, int contextId);
// F1 on the control (or in a box of it, as in an editable list) opens the control's own topic, in
// place of its window's.
void installControlHelp(QWidget* control, int contextId);

} // namespace Korvane::modInterfaceGlobals
