// The title screen frmSplash: the title picture between two panels of symbol icons. A click on
// an icon describes that symbol in its panel; a click on the title or the background, or a key
// that types a character, goes on to the board.
#pragma once

#include "shell/window.h"

namespace corvallo {

class frmSplash : public Window {
public:
    static constexpr int kWidth = 7380, kHeight = 4245;
    explicit frmSplash(Program& program);

    void onLoad() override;
    void onClick(Control& c) override;
    void onBackgroundClick() override;
    void onKey(const Key& key) override;

private:
    void goOnToBoard();
};

}  // namespace corvallo
