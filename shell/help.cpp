#include "shell/help.h"

#include "shell/program.h"

namespace corvallo {
namespace {

const ControlSpec kControls[] = {
    {"picture1", ControlKind::PictureBox, 90, 4840, 2355, 285},
    {"picture2", ControlKind::PictureBox, 2520, 4840, 2355, 285},
    {"Label1", ControlKind::Label, 4580, 90, 300, 270},
};

}  // namespace

Form4::Form4(Program& program) : SecondaryWindow(program, "Form4", kWidth, kHeight, kControls) {}

void Form4::onActivate()
{
    place();
    picture = "HELP1";
    control("picture1").picture = "BACK1";
    control("picture2").picture = "NEXT";
    state.helpPage = 1;
}

void Form4::onClick(Control& c)
{
    if (c.name == "Label1") closeSelf();
}

}  // namespace corvallo
