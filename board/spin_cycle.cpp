// The spin cycle: the spin button, the splat that clears the reels, and the reveal that shows
// the rolled reels one per second with the effects of the free symbol, the money bag and the
// skull.
#include <cmath>

#include "board/board.h"
#include "shell/program.h"

namespace corvallo {

void Form1::onSpinClick()
{
    // No spin while the game is ending or over, or while a line is checked or paid.
    if (state.Ship != kPlaying || isOn(BoardTimer::Timer5) || isOn(BoardTimer::Timer6)) return;
    state.splatFrame = 1;
    off(BoardTimer::Timer2);
    on(BoardTimer::Timer9);
}

void Form1::onTimer9()
{
    static const PictureKey kSplat[6] = {"SPLAT1", "SPLAT2", "SPLAT3", "SPLAT4", "SPLAT5", "SPLAT6"};
    const int f = state.splatFrame;
    if (f == 1) StartCue(104);
    if (f >= 1 && f <= 6) showReels(kSplat[f - 1]);
    state.splatFrame += 1;
    if (f < 6) return;
    showReels("BLANK");
    on(state.respinNext == 1 ? BoardTimer::Timer10 : BoardTimer::Timer1);
    state.respinNext = 1;
    off(BoardTimer::Timer9);
}

void Form1::onTimer2()
{
    int r = 10;  // the skull draw; only a skull on a bonus sheet replaces it
    const int s = state.seqStep;
    cell(13).enabled = true;
    if (s >= 1 && s <= 5) {
        const int k = s;
        reel(k).picture = state.reelPic[k - 1];
        reel(k).enabled = true;
        state.scratchPic = state.reelPic[k - 1];
        if (!state.scratchPic.is("SKULL")) state.reelLock[k - 1] = 0;
    }
    if (state.scratchPic.is("FREE")) {
        StartCue(110);
        if (value(Counter::free) < 3) add(Counter::free, 1);
        if (value(Counter::free) == 3) add(Counter::spin, 1);
    }
    if (state.scratchPic.is("MONEY")) {
        StartCue(113);
        add(Counter::stotal, 1000);
        if (state.bonusSheet == 1) add(Counter::stotal, 500);
    }
    if (state.scratchPic.is("SKULL")) {
        StartCue(109);
        if (state.bonusSheet == 0) HalveSheetTotal();
        if (state.bonusSheet == 1) {
            r = 1 + program().rng.below(10);
            if (r < 6) {
                state.blueFrame = 1;
                state.blueReel = s;
                off(BoardTimer::Timer2);
                on(BoardTimer::Timer7);
            } else {
                HalveSheetTotal();
            }
        }
    }
    if (r > 5) state.seqStep += 1;
    if (state.seqStep == 6) {
        off(BoardTimer::Timer2);
        if (state.Ship == kShipRaised) on(BoardTimer::timer11);
    }
}

// The skull halves the sheet total, to the nearest whole number with a tie going to the even
// neighbour (125 becomes 62), and frees its column.
void Form1::HalveSheetTotal()
{
    state.reelLock[state.seqStep - 1] = 0;
    const std::int32_t x = value(Counter::stotal);
    setValue(Counter::stotal, static_cast<std::int64_t>(std::nearbyint(x / 2.0)));
}

}  // namespace corvallo
