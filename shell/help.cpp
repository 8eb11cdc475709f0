#include "shell/help.h"

#include <string>

#include "shell/program.h"

namespace corvallo {
namespace {

const ControlSpec kControls[] = {
    {"picture1", ControlKind::PictureBox, 90, 4840, 2355, 285},
    {"picture2", ControlKind::PictureBox, 2520, 4840, 2355, 285},
    {"Label1", ControlKind::Label, 4580, 90, 300, 270},
};

constexpr int kFirstPage = 1, kLastPage = 6;

}  // namespace

Form4::Form4(Program& program) : SecondaryWindow(program, "Form4", kWidth, kHeight, kControls) {}

void Form4::onActivate()
{
    place();
    showPage(kFirstPage);  // every opening starts again at the first page
}

void Form4::onClick(Control& c)
{
    if (c.name == "Label1") {
        closeSelf();
    } else if (c.name == "picture2") {
        if (state.helpPage < kLastPage) showPage(state.helpPage + 1);
    } else if (c.name == "picture1") {
        if (state.helpPage > kFirstPage) showPage(state.helpPage - 1);
    }
}

// The first page greys the back button and the last the next button.
void Form4::showPage(int page)
{
    state.helpPage = page;
    control("picture1").picture = page == kFirstPage ? "BACK1" : "BACK";
    control("picture2").picture = page == kLastPage ? "NEXT1" : "NEXT";
    picture = "HELP" + std::to_string(page);
}

}  // namespace corvallo
