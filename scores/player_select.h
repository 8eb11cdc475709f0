// The player-selection window Form3: type a name or pick one of the seven remembered names,
// then "Click here to Start" records the name in List, writes it into the board's caption and
// starts a new game.
#pragma once

#include <array>
#include <string>

#include "shell/secondary_window.h"

namespace corvallo {

class Form3 : public SecondaryWindow {
public:
    static constexpr int kWidth = 2895, kHeight = 2535;
    explicit Form3(Program& program);

    struct State {
        std::array<std::string, 7> recentName;  // as read from List at the last activation
    } state;

    void onActivate() override;
    void onClick(Control& c) override;

private:
    void start();
};

}  // namespace corvallo
