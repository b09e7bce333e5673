#pragma once

// A key typed into a box of numbers (NumberText::ruleOf) that the box does not take is never refused in
// silence: where its validator or its mask has no place for the character (a second decimal point, a
// minus sign in a box of no negative numbers, a slash) or the box has no room left for it, the window's
// status line, or a tip at the box where the window has none, says why, in the words a paste of the
// same character would be refused in.
namespace Korvane::RefusedKeys {

// Makes every box of the application behave so. Each deliverable installs it once with the window
// rules; installing again changes nothing.
void install();

} // namespace Korvane::RefusedKeys
