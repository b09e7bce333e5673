#pragma once

class QWidget;

// A window with a sizable frame and no maximise button, under any window manager that honours the
// hints: the frame offers no maximise box, and the window is never larger than its screen's available
// area less its frame, so that a window manager that reads the size hints does not offer to maximise it.
namespace Korvane::SizableFrame {

void apply(QWidget* window);

} // namespace Korvane::SizableFrame
