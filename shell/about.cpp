/*
 * The about window: each activation places it and shows the ABOUT picture, and a click on Label1
 * closes it.
 */
#include "shell/about.h"

#include "shell/program.h"

namespace corvallo {
namespace {

const ControlSpec kControls[] = {
    {"Label1", ControlKind::Label, 3390, 4550, 1260, 345},
};

}  // namespace

Form5::Form5(Program& program) : SecondaryWindow(program, "Form5", kWidth, kHeight, kControls) {}

void Form5::onActivate()
{
    place();
    picture = "ABOUT";
}

void Form5::onClick(Control& c)
{
    if (c.name == "Label1") closeSelf();
}

}  // namespace corvallo
