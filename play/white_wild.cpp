// The white wild: the player selects it on its reel, it flashes a quarter turn per frame, and
// the next click on any open cell of the card daubs with it; then it shows as spent.
#include "board/board.h"
#include "shell/program.h"

namespace corvallo {

void Form1::onReelClick(int k) { SelectWhiteWild(k); }

void Form1::SelectWhiteWild(int k)
{
    if (!(state.reelLock[k - 1] == 0 && state.reelValue[k - 1] == kWhiteWild && state.whiteReel == 0)) return;
    state.reelValue[k - 1] = kSpent;  // the reel no longer serves its own column
    state.whiteFrame = 1;
    state.whiteReel = k;
    on(BoardTimer::Timer3);
    StartCue(111);
}

void Form1::onTimer3()
{
    static const PictureKey kFrames[4] = {"WILDWHITEA", "WILDWHITEB", "WILDWHITEC", "WILDWHITE"};
    if (state.whiteReel >= 1 && state.whiteReel <= 5) reel(state.whiteReel).picture = kFrames[(state.whiteFrame - 1) & 3];
    state.whiteFrame += 1;
    if (state.whiteFrame == 5) state.whiteFrame = 1;
}

void Form1::onTimer4()
{
    if (state.whiteReel >= 1 && state.whiteReel <= 5) reel(state.whiteReel).picture = "WILDWHITEZ";
    state.whiteReel = 0;
    off(BoardTimer::Timer4);
}

}  // namespace corvallo
