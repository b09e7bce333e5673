#pragma once

// Characters composed by the window system's input method (an accent typed with a dead key, a Compose
// sequence) reach the box they are typed into in the order they were typed. The input method hands a
// composed character over at once, while the keys typed before it may still wait in the window
// system's queue: typed quickly, "Café" would otherwise come out "Céaf". The keys typed earlier are
// delivered first, then the composed text goes to whatever holds the focus after them.
namespace Korvane::TypingOrder {

// Keeps the order for every box of the application. Each deliverable installs it once with the window
// rules; installing again changes nothing.
void install();

} // namespace Korvane::TypingOrder
