#pragma once

#include <Qt>

#include <vector>

namespace Korvane::MainMenus {

// One line of a menu: a command, a separator, or the start or end of a submenu.
struct MenuLine
{
    enum Kind
    {
        Command,
        Separator,
        SubmenuBegin,
        SubmenuEnd,
    };
    Kind kind;
    const char* control = nullptr;
    const char* caption = nullptr;
    QKeyCombination key = QKeyCombination::fromCombined(0); // none
};

struct MenuDefinition
{
    const char* control;
    const char* title;
    std::vector<MenuLine> lines;
};

// The main window's menu bar, menu by menu, in order: each command's control name, caption and
// shortcut key.
const std::vector<MenuDefinition>& definitions();

// The Reports menu's test-history commands: each opens "Testing Reports" on its report, most after
// a repaint of the main window.
struct TestingReport
{
    const char* control;
    const char* report; // the report's name in "Testing Reports"
    bool repaintFirst;
};
const std::vector<TestingReport>& testingReports();

} // namespace Korvane::MainMenus
