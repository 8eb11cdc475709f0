// The line award: twelve frames in which the five chests of the line tumble and land open; the
// pay and its cue come with the first frame. The award of a card's last line hands over to the
// treasure bonus.
#include <numeric>

#include "board/board.h"

namespace corvallo {

void Form1::onTimer6()
{
    if (state.awardFrame == 1) {
        add(Counter::stotal, 1000);
        if (state.bonusSheet == 1) add(Counter::stotal, 1000);
        StartCue(107);
    }
    if (state.lineHit >= 1 && state.lineHit <= 12) {
        const PictureKey& frame = chestFrame(state.awardFrame);
        for (int i : lineTable()[state.lineHit - 1]) cell(cellOf(i)).picture = frame;
    }
    state.awardFrame += 1;
    if (state.awardFrame != 13) return;
    state.awardFrame = 1;
    state.linesLeft = std::accumulate(state.lineOpen.begin(), state.lineOpen.end(), 0);
    if (state.linesLeft == 0) {
        state.awardPhase = 0;
        state.awardFrame = 1;
        state.linesLeft = 100;
        // Every treasure bonus starts after the same one-second pause, not only the first.
        timer(BoardTimer::Timer8).setInterval(1000);
        on(BoardTimer::Timer8);
        labelspin().enabled = false;
    }
    on(BoardTimer::Timer5);
    off(BoardTimer::Timer6);
}

}  // namespace corvallo
