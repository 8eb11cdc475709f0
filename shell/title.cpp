/*
 * Builds the title screen from its control table. On load it starts the title cue and sets the
 * pictures and the hand cursors. It then answers clicks: an icon label swaps its panel's picture
 * for that icon's version, while a click on the title picture or the background, or a character
 * key, loads and shows the board and then closes the title.
 */
#include "shell/title.h"

#include "board/board.h"
#include "shell/program.h"

namespace corvallo {
namespace {

// Each icon label lies over one icon of its panel and puts up the panel with that icon framed
// and described.
struct IconLabel {
    const char* label;
    const char* panel;
    const char* picture;
};
// Three labels per panel; each row gives the label that is clicked, the panel it lies in, and the
// picture that panel then shows.
const IconLabel kIconLabels[] = {
    {"Label1", "Picture2", "ICONS1A"}, {"Label2", "Picture2", "ICONS1B"}, {"Label3", "Picture2", "ICONS1C"},
    {"Label4", "Picture3", "ICONS2A"}, {"Label5", "Picture3", "ICONS2B"}, {"Label6", "Picture3", "ICONS2C"},
};

// Sizes are in twips; the labels name a container, so their x and y are measured inside that
// panel, not the window.
const ControlSpec kControls[] = {
    {"Picture1", ControlKind::PictureBox, 2040, 600, 3135, 3570},
    {"Picture2", ControlKind::PictureBox, 240, 600, 1485, 3060},
    {"Label1", ControlKind::Label, 200, 680, 370, 430, {}, true, nullptr, "Picture2"},
    {"Label2", ControlKind::Label, 920, 680, 370, 430, {}, true, nullptr, "Picture2"},
    {"Label3", ControlKind::Label, 500, 1260, 490, 510, {}, true, nullptr, "Picture2"},
    {"Picture3", ControlKind::PictureBox, 5640, 600, 1485, 3060},
    {"Label4", ControlKind::Label, 530, 740, 450, 310, {}, true, nullptr, "Picture3"},
    {"Label5", ControlKind::Label, 200, 1290, 510, 430, {}, true, nullptr, "Picture3"},
    {"Label6", ControlKind::Label, 920, 1290, 370, 450, {}, true, nullptr, "Picture3"},
};

}  // namespace

frmSplash::frmSplash(Program& program) : Window(program, "frmSplash", kWidth, kHeight, kControls) {}

void frmSplash::onLoad()
{
    program().centre(*this);
    program().sound.StartCue(102);  // the title cue; the board's soundId is not touched
    control("Picture1").picture = "TITLE";
    control("Picture2").picture = "ICONS1";
    control("Picture3").picture = "ICONS2";
    for (const IconLabel& icon : kIconLabels) control(icon.label).cursor = "HAND";
}

void frmSplash::onClick(Control& c)
{
    if (c.name == "Picture1") {
        goOnToBoard();
        return;
    }
    // The labels' names are distinct, so at most one row matches. Clicks on the panels themselves
    // match no label and change nothing.
    for (const IconLabel& icon : kIconLabels)
        if (c.name == icon.label) control(icon.panel).picture = icon.picture;
}

void frmSplash::onBackgroundClick() { goOnToBoard(); }

void frmSplash::onKey(const Key& key)
{
    if (key.producesCharacter()) goOnToBoard();
}

void frmSplash::goOnToBoard()
{
    // The board is loaded, then shown, and only then is the title closed, so the board is already
    // open when the title goes.
    Form1& board = program().board();
    program().load(board);
    program().show(board);
    program().close(*this);
}

}  // namespace corvallo
