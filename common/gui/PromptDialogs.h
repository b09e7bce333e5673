#pragma once

#include "core/Prompts.h"

namespace Korvane::CommonGui {

// Shows a prompt in the real windows: the warning, stop and information boxes as system message
// boxes, messages and questions in the program's own message window.
PromptAnswer showPrompt(const PromptRequest& request);

// How keys, the mouse wheel and Escape reach the windows: how the date and time boxes take typing,
// the order of typed keys, what the wheel steps and what Escape closes; that every calendar's days
// read on its colours, and that every control the Tab key stops on has a name.
void installInputHandling();

// Connects the shared services to the windows: the prompt service, the error-report window, what
// assistive technology is told, the input handling above and how wide combo, date, time and number
// boxes are. Each deliverable calls it once before its first window.
void install();

} // namespace Korvane::CommonGui
