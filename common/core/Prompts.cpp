#include "Prompts.h"

#include <QQueue>

namespace Korvane::Prompts {
namespace {

struct State
{
    Backend backend;
    QQueue<PromptAnswer> queued;
    QList<PromptRequest> asked;
};

State& state()
{
    static State s;
    return s;
}

PromptAnswer fallbackAnswer(PromptKind kind)
{
    // Without windows nobody can answer: take the choice that changes nothing.
    return kind == PromptKind::Warning || kind == PromptKind::Question ? PromptAnswer::Cancel : PromptAnswer::Ok;
}

} // namespace

PromptAnswer ask(const PromptRequest& request)
{
    State& s = state();
    s.asked.append(request);
    if (!s.queued.isEmpty()) {
        return s.queued.dequeue();
    }
    return s.backend ? s.backend(request) : fallbackAnswer(request.kind);
}

PromptAnswer ask(PromptKind kind, const QString& title, const QString& text)
{
    return ask(PromptRequest{kind, title, text});
}

void setBackend(Backend backend)
{
    state().backend = std::move(backend);
}

void queueAnswers(std::initializer_list<PromptAnswer> answers)
{
    for (PromptAnswer answer : answers) {
        state().queued.enqueue(answer);
    }
}

int queuedAnswers()
{
    return static_cast<int>(state().queued.size());
}

QList<PromptRequest> log()
{
    return state().asked;
}

void clearLog()
{
    state().asked.clear();
    state().queued.clear();
}

} // namespace Korvane::Prompts
