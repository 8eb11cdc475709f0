#include "scores/high_scores.h"

#include "board/board.h"
#include "shell/program.h"

namespace corvallo {
namespace {

const ControlSpec kControls[] = {
    {"Label1", ControlKind::Label, 3700, 4635, 750, 195},
};

}  // namespace

Form2::Form2(Program& program) : SecondaryWindow(program, "Form2", kWidth, kHeight, kControls) {}

void Form2::onActivate()
{
    place();
    picture = "HIGH";
    control("Label1").cursor = "HAND";
    printed.clear();
}

void Form2::onClick(Control& c)
{
    if (c.name != "Label1") return;
    closeSelf();
}

}  // namespace corvallo
