// The about window Form5: one picture with an exit button.
#pragma once

#include "shell/secondary_window.h"

namespace corvallo {

class Form5 : public SecondaryWindow {
public:
    static constexpr int kWidth = 4950, kHeight = 5190;
    explicit Form5(Program& program);

    void onActivate() override;
    void onClick(Control& c) override;
};

}  // namespace corvallo
