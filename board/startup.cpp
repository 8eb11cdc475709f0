// The board's life outside play: its creation, what happens each time it becomes the active
// window, its menu entries and the timed exit.
#include <string>

#include "board/board.h"
#include "shell/program.h"

namespace corvallo {

void Form1::onLoad()
{
    // Creation: the board's music starts, cutting off the title's.
    StartCue(103);

    state.dirProbe = program().files.CreateMissingFiles();
    icon = "BINGO";
    label(Counter::hscore).caption = program().files.ReadBestScoreText();
    state.whiteReel = 0;
    state.bonusSheet = 0;
    state.linesLeft = 12;
    state.lineOpen.fill(1);
    StopPlayTimers();
    picture = "MAP";
    showCells("BLANKA");
    showReels("BLANKB");
    program().centre(*this);
}

void Form1::onActivate()
{
    Program& p = program();
    for (Window* w : p.closeOrder()) p.close(*w);
    caption = kCaption;
}

void Form1::onMenu(std::string_view entry)
{
    Program& p = program();
    if (entry == "mnuFileExit") {
        for (Window* w : p.closeOrder()) p.close(*w);
        p.close(*this);
        // Every phase of play stops with the windows; only the farewell goes on.
        for (int t = 0; t < static_cast<int>(BoardTimer::timer00); ++t) off(static_cast<BoardTimer>(t));
        on(BoardTimer::timer00);
        return;
    }
    for (const MenuEntrySpec& spec : boardMenuTable()) {
        if (entry != spec.name || !spec.window) continue;
        Window& w = *p.window(spec.window);
        p.load(w);
        p.placeOverBoard(w, spec.leftOffset, spec.topOffset);
        p.show(*this);
        p.show(w);
    }
}

void Form1::onDestroyedBySystem()
{
    if (program().ended()) return;
    program().sound.StopCue();
    program().end();
}

void Form1::onKey(const Key& key)
{
    if (keyCursor.onKey(*this, key)) return;
    for (const MenuEntrySpec& spec : boardMenuTable())
        if (*spec.shortcut && key.name == spec.shortcut) onMenu(spec.name);
}

// The exit sequence: the first tick starts the farewell cue and waits 4000 ms; the second ends
// the program.
void Form1::ontimer00()
{
    Timer& t = timer(BoardTimer::timer00);
    if (t.interval() == 4000) {
        program().end();
        return;
    }
    if (t.interval() == 1) {
        t.setInterval(4000);
        StartCue(105);
    }
}

}  // namespace corvallo
