// On a bonus sheet a revealed skull may turn into a blue wild: twelve frames of a spinning
// figure, after which the reel is an ordinary blue wild and the reveal goes on.
#include "board/board.h"
#include "shell/program.h"

namespace corvallo {

void Form1::onTimer7()
{
    static const PictureKey kFrames[4] = {"WILDBLUEA", "WILDBLUEB", "WILDBLUEC", "WILDBLUE"};
    timer(BoardTimer::Timer7).setInterval(75);
    if (state.blueFrame == 1) StartCue(111);
    const int f = state.blueFrame;
    const int e = state.blueReel - 1;
    if (e >= 0 && e < 5) {
        reel(state.blueReel).picture = kFrames[(f - 1) & 3];
        // Frames 1, 5 and 9 give the reel the blue wild's value, so a wild spent during the turn
        // before frame 9 serves again once the turn has ended.
        if (f % 4 == 1) state.reelValue[e] = kBlueWild;
    }
    state.blueFrame += 1;
    if (state.blueFrame != 13) return;
    if (e >= 0 && e < 5) state.reelLock[e] = 0;
    if (state.blueReel < 5) {
        state.seqStep += 1;
        on(BoardTimer::Timer2);
    }
    timer(BoardTimer::Timer7).setInterval(1000);
    off(BoardTimer::Timer7);
}

}  // namespace corvallo
