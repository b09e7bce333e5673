#pragma once

#include "core/Prompts.h"

namespace Korvane::CommonGui {

// Shows a prompt in the real windows: the warning, stop and information boxes as system message
// boxes, messages and questions in the program's own message window.
PromptAnswer showPrompt(const PromptRequest& request);

// The rules every window follows, installed once for the program and the window tests:
// - input: how the date and time boxes take typing, the order of typed keys, what the wheel steps,
//   what Escape closes, how Ctrl+Tab leaves a grid, pastes and drops into one-line boxes, whole-number
//   boxes, Tab in notes boxes and the order shown in an empty masked date box;
// - looks: the classic colours on every form, with the desktop's own inside boxes and lists;
// - reach: that every window fits the screen it opens on, and every Tab stop has a name.
void installInputHandling();

// Connects the shared services to the windows: the prompt service, the error-report window, what
// assistive technology is told, the input handling above and how wide combo, date, time and number
// boxes are. Each deliverable calls it once before its first window.
void install();

} // namespace Korvane::CommonGui
