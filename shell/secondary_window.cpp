#include "shell/secondary_window.h"

#include "board/board.h"
#include "shell/program.h"

namespace corvallo {

void SecondaryWindow::onLoseFocus() { program().close(*this); }

void SecondaryWindow::place()
{
    for (const MenuEntrySpec& entry : boardMenuTable())
        if (entry.window && name() == entry.window)
            program().placeOverBoard(*this, entry.leftOffset, entry.topOffset);
}

void SecondaryWindow::closeSelf() { program().close(*this); }

}  // namespace corvallo
