// The windows that open from the board's menus: borderless, lying over the card at a fixed
// offset from the board's outer top-left corner, never blocking the board, and closing as soon
// as they lose the focus.
#pragma once

#include "shell/window.h"

namespace corvallo {

class SecondaryWindow : public Window {
public:
    using Window::Window;

    bool closesOnFocusLoss() const override { return true; }
    void onLoseFocus() override;
    // A few keys are clicks on the window's controls (shell/window_keys.h).
    void onKey(const Key& key) override;

    int tabStop = 0;  // where Tab has moved the keys to; the first stop at each opening

protected:
    // Puts the window at its menu entry's offset from the board.
    void place();
    // Closes the window; the board becomes the active window without its activation step.
    void closeSelf();
};

}  // namespace corvallo
