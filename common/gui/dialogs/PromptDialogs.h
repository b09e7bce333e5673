#pragma once

#include "core/Prompts.h"

namespace Korvane::CommonGui {

// Shows a prompt in the real windows: the warning, stop and information boxes as system message
// boxes, messages and questions in the program's own message window.
PromptAnswer showPrompt(const PromptRequest& request);

// Connects the shared services that show windows: the prompt service to showPrompt, and the error
// log to the error-report window. Each deliverable calls it once at its start, beside the window
// rules (WindowRules::install); the tests answer prompts themselves.
void connectServices();

} // namespace Korvane::CommonGui
