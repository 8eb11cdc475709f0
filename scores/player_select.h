// The player-selection window Form3: type a name or pick one of the seven remembered names,
// then "Click here to Start" records the name in List, writes it into the board's caption and
// starts a new game. The name is used everywhere in the one form in which List keeps it.
#pragma once

#include <array>
#include <optional>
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

    // The name the latest game was started with, in the form List keeps it; nothing before
    // the first start. The high-score window enters the game's score under it.
    const std::optional<std::string>& startedName() const { return startedName_; }

    void onActivate() override;
    void onClick(Control& c) override;

private:
    void start();
    std::optional<std::string> startedName_;
};

}  // namespace corvallo
