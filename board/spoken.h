// What the board's controls say to a screen reader: the words beside the pictures, never on
// them. A cell says its row, column and number, or that it holds a chest; a reel its number or
// its symbol by name; a counter its heading and value; the ship what a click on it does.
#pragma once

#include <string>

namespace corvallo {

class Form1;
struct Control;

// The words for `control` of the board as it shows now; empty for a control that has none.
std::string spokenText(Form1& board, const Control& control);

// The words for the window `form` itself: its title and what its keys do.
std::string spokenWindow(const std::string& form);

}  // namespace corvallo
