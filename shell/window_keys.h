// The windows over the board by keyboard: on each, a few keys are exactly a click on one of its
// controls (refused where the click would be), and Tab walks the controls that take the keys.
#pragma once

#include <span>

namespace corvallo {

class Window;
struct Key;

// On window `form`, key `key` is a click on `control`, or on the control Tab has reached when
// `control` is nullptr.
struct WindowKey {
    const char* form;
    const char* key;
    const char* control;
};
std::span<const WindowKey> windowKeyTable();

// The controls Tab walks on a window, in order; the first has the keys when the window opens.
std::span<const char* const> tabStops(const Window& w);

// Handles a key of the table on `w`; `tabStop` is the window's place in its Tab order.
void pressByKey(Window& w, const Key& key, int& tabStop);

}  // namespace corvallo
