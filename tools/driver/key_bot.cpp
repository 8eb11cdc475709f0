// The bot's keyboard mode: every move it makes with the mouse, made with the keys instead. The
// board's controls are reached by the arrows the key map gives and pressed with Enter (the spin
// button with Space); the title takes Enter, the menu entry its shortcut, the player selection
// Tab to its start button and Enter, the high-score window Enter.
#include <string>

#include "board/board.h"
#include "tools/driver/bot.h"

namespace corvallo {
namespace {

struct KeyPress {
    std::string_view form;
    std::string_view control;
    const char* keys[2];  // pressed in order; nullptr ends the list
};
// The windows over the board, and the title: the keys that press each of their buttons.
const KeyPress kWindowKeys[] = {
    {"frmSplash", "Picture1", {"Enter", nullptr}},
    {"Form3", "start", {"Tab", "Enter"}},
    {"Form2", "Label1", {"Enter", nullptr}},
};

struct Shortcut {
    std::string_view entry;
    const char* key;
};
const Shortcut kShortcuts[] = {{"mnuFileNewGame", "Ctrl+N"}};

}  // namespace

bool Bot::press(std::string_view form, const std::string& control)
{
    if (!keyboard) {
        p_.click(form, control);
        return true;
    }
    if (form != "Form1") {
        for (const KeyPress& k : kWindowKeys) {
            if (k.form != form || k.control != control) continue;
            for (const char* key : k.keys)
                if (key) p_.key(form, Key{key});
            return true;
        }
        return fail("the keyboard bot has no keys for " + std::string(form) + " " + control);
    }
    Form1& b = p_.board();
    const int target = keyControlNumber(control);
    if (target == kSpinControl) {
        p_.key("Form1", Key{"Space"});
        return true;
    }
    for (Arrow a : KeyCursor::path(b.keyCursor.current, target, b.keyCursor.lastReel)) {
        note("the key on Form1", arrowName(a));
        p_.key("Form1", Key{arrowName(a)});
        if (!checked(nullptr)) return false;
    }
    if (b.keyCursor.current != target)
        return fail("the arrows did not bring the cursor to " + control + " but to " + b.keyCursor.currentName());
    note("Enter on Form1");
    p_.key("Form1", Key{"Enter"});
    return true;
}

void Bot::chooseMenu(std::string_view entry)
{
    if (keyboard)
        for (const Shortcut& s : kShortcuts)
            if (s.entry == entry) {
                p_.key("Form1", Key{s.key});
                return;
            }
    p_.menu(entry);
}

}  // namespace corvallo
