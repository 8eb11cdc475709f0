/*
 * Menu windows close through the program when they lose the focus or ask to close, pass keys to
 * the shared key table, and reset Tab when placed.
 */
#include "shell/secondary_window.h"

#include "board/board.h"
#include "shell/program.h"
#include "shell/window_keys.h"

namespace corvallo {

void SecondaryWindow::onLoseFocus() { program().close(*this); }

void SecondaryWindow::onKey(const Key& key) { pressByKey(*this, key, tabStop); }

void SecondaryWindow::place()
{
    tabStop = 0;
    // Entries without a window are skipped; each entry naming this window places it, so the last
    // match wins.
    for (const MenuEntrySpec& entry : boardMenuTable())
        if (entry.window && name() == entry.window)
            program().placeOverBoard(*this, entry.leftOffset, entry.topOffset);
}

void SecondaryWindow::closeSelf() { program().close(*this); }

}  // namespace corvallo
