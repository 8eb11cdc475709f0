#include "scores/player_select.h"

#include <algorithm>

#include "board/board.h"
#include "scores/line_text.h"
#include "shell/program.h"

namespace corvallo {
namespace {

const ControlSpec kControls[] = {
    {"player", ControlKind::ComboBox, 600, 430, 1695, 315},
    {"start", ControlKind::Button, 600, 1820, 1710, 315, {}, true, "Click here to Start"},
};

}  // namespace

Form3::Form3(Program& program) : SecondaryWindow(program, "Form3", kWidth, kHeight, kControls)
{
    control("player").text = "Select";
}

void Form3::onActivate()
{
    place();
    picture = "NEW";
    state.recentName = program().files.ReadPlayerList().recentName;
    Control& player = control("player");
    player.text = "Select";
    player.items.clear();
    for (const std::string& name : state.recentName)
        if (name != "0") player.items.push_back(name);
}

void Form3::onClick(Control& c)
{
    if (c.name == "start") start();
}

void Form3::start()
{
    const std::string& typed = control("player").text;
    if (typed == "Select" || typed.empty()) return;  // exact: "select" or " Select" are names
    // Compared, shown and remembered as it is written and read back: a line break typed into
    // the name would otherwise make a name that never matches its own line in List.
    const std::string t = storedForm(typed);
    startedName_ = t;
    Form1& board = program().board();
    board.caption = " " + t;
    auto& names = state.recentName;
    if (std::find(names.begin(), names.end(), t) == names.end()) {
        std::move_backward(names.begin(), names.end() - 1, names.end());
        names[0] = t;
    }
    // A List that cannot be read or written costs only the remembered names: the game starts
    // all the same, and its score keeps this name.
    program().files.WritePlayerList({t, names});
    closeSelf();
    board.on(BoardTimer::Timer0);
}

}  // namespace corvallo
