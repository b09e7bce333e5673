#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

namespace Korvane {

enum class PromptKind
{
    Warning,     // the error frame's box: Retry (default) and Cancel
    Message,     // the program's message box with one button
    Question,    // the program's message box with OK and Cancel
    Stop,        // the system's box with the stop icon and OK
    Exclamation, // the system's box with the exclamation icon and OK
    Information, // the system's box with OK
};

enum class PromptAnswer
{
    Ok,
    Cancel,
    Retry,
};

struct PromptRequest
{
    PromptKind kind;
    QString title;
    QString text;
};

// Every modal question of the program goes through here. Windows install the real dialogs as the
// backend; a test queues the next answers instead and reads back what was asked.
namespace Prompts {

using Backend = std::function<PromptAnswer(const PromptRequest&)>;

PromptAnswer ask(const PromptRequest& request);
PromptAnswer ask(PromptKind kind, const QString& title, const QString& text);

void setBackend(Backend backend);

// Test override: while answers are queued they are given in turn without showing anything.
void queueAnswers(std::initializer_list<PromptAnswer> answers);
int queuedAnswers();
// Every request answered so far (queued or shown); cleared by clearLog().
QList<PromptRequest> log();
void clearLog();

} // namespace Prompts
} // namespace Korvane
