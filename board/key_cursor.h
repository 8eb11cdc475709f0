// The board by keyboard alone: one current control among the 25 cells, the five reels and the
// spin button, moved by the arrow keys and pressed with Enter (exactly a click on it); Space
// presses the spin button from anywhere. The desktop draws a frame around the current control
// while the player uses the keys; a mouse click hides it until the next key of the board.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvallo {

class Form1;
struct Key;

// The board's keyboard controls by number: cells 1..25 (Picture1 .. Picture25), reels 26..30
// (Picture26 .. Picture30), and the spin button.
constexpr int kSpinControl = 31;
constexpr int kCentreCell = 13;

enum class Arrow { Left, Right, Up, Down };

// One row of the key map: from a control, an arrow leads to a control. A control with no row
// for an arrow stays where it is. kBackToReel as the target: the reel the cursor came down from.
constexpr int kBackToReel = -1;
struct KeyMove {
    int from;
    Arrow arrow;
    int to;
};
const std::vector<KeyMove>& keyMap();

// The name of keyboard control n (1..31): "Picture13", "Labelspin".
std::string keyControlName(int n);
// The number of a control name, 0 when the name is not one of the 31.
int keyControlNumber(std::string_view name);

struct KeyCursor {
    int current = kCentreCell;  // the current control, 1..31
    int lastReel = 28;          // the reel the spin button returns to, 26..30
    bool frameShown = false;    // the player is using the keyboard on the board

    // Where an arrow leads from the current control.
    int target(Arrow arrow) const;
    // Moves the cursor by an arrow; a reel it leaves is the one the spin button returns to.
    void move(Arrow arrow);
    // The arrows that lead from control `from` to control `to`, by the key map; the shortest way.
    static std::vector<Arrow> path(int from, int to, int lastReel = 28);

    // A new game starts with the cursor on the centre cell.
    void newGame() { current = kCentreCell; }
    // Handles a key on the board: an arrow, Enter or Space. False for any other key.
    bool onKey(Form1& board, const Key& key);
    // A mouse click on the board: the frame goes until the next key.
    void onMouse() { frameShown = false; }
    std::string currentName() const { return keyControlName(current); }
};

const char* arrowName(Arrow a);

}  // namespace corvallo
