// Rolling the reels: the roll itself, the sheet's first roll at the end of a deal, the re-spin
// that every later spin makes, and the check made when no spin is left.
#include "board/board.h"
#include "shell/program.h"

namespace corvallo {
namespace {

// A symbol draw becomes a reel code: 1 skull; 2-3 free; 4-5 money; 6-14 blue wild; 15 white wild.
int symbolCode(int draw)
{
    if (draw == 1) return kSkull;
    if (draw <= 3) return kFree;
    if (draw <= 5) return kMoney;
    if (draw <= 14) return kBlueWild;
    return kWhiteWild;
}

PictureKey symbolPicture(int code)
{
    switch (code) {
    case kSkull: return "SKULL";
    case kFree: return "FREE";
    case kMoney: return "MONEY";
    case kBlueWild: return "WILDBLUE";
    default: return "WILDWHITE";
    }
}

}  // namespace

void Form1::RollReels()
{
    Random& rng = program().rng;
    for (state.reelNo = 1; state.reelNo <= 5; ++state.reelNo) {
        const int e = state.reelNo - 1;
        rng.reseed(program().clockReading());
        state.reelValue[e] = 15 * e + 1 + rng.below(15);
        state.symbolRoll = 1 + rng.below(50);
        if (state.symbolRoll >= 19 && state.symbolRoll <= 30) {
            rng.reseed(program().clockReading());
            // With no spin left every symbol is a blue wild.
            state.symbolRoll = value(Counter::spin) > 0 ? 1 + rng.below(15) : 6 + rng.below(9);
            state.symbolRoll = symbolCode(state.symbolRoll);
            state.reelValue[e] = state.symbolRoll;
        }
    }
    for (state.reelNo = 1; state.reelNo <= 5; ++state.reelNo) {
        const int e = state.reelNo - 1;
        state.drawn = state.reelValue[e];
        if (state.drawn < 100) {
            state.scratchPic = state.drawn + 100;
        } else {
            state.specialSeen = 1;
            state.scratchPic = symbolPicture(state.drawn);
        }
        state.reelPic[e] = state.scratchPic;
    }
}

void Form1::FirstRoll()
{
    RollReels();
    state.seqStep = 1;
    state.reelLock.fill(1);
    add(Counter::spin, -1);
    off(BoardTimer::Timer1);
    on(BoardTimer::Timer2);
    labelspin().enabled = true;
}

// The re-spin: a spin costs one only when the roll before it was used (a symbol or a daub).
void Form1::onTimer10()
{
    if ((state.specialSeen > 0 || state.daubCount > 0) && value(Counter::spin) > 0) add(Counter::spin, -1);
    state.specialSeen = 0;
    state.daubCount = 0;
    // The phases of the last spin stop here, but not the work of a daub already made (in the
    // splat, say): its line check, the award it led to and the white wild's spent mark go on,
    // so every daub is checked for lines, every line found is paid and a used wild stays used.
    for (int t = 0; t <= static_cast<int>(BoardTimer::Timer8); ++t) {
        const auto id = static_cast<BoardTimer>(t);
        if (id != BoardTimer::Timer4 && id != BoardTimer::Timer5 && id != BoardTimer::Timer6) off(id);
    }
    for (int k = 1; k <= 5; ++k) reel(k).enabled = false;
    RollReels();
    state.seqStep = 1;
    on(BoardTimer::Timer2);
    if (value(Counter::spin) == 0) LastSpinCheck();
    off(BoardTimer::Timer10);
}

// With no spin left: can this roll still help the card? If fewer than three columns can be
// daubed and some column cannot be finished by it, the ship comes: at the end of the reveal
// when the roll showed a symbol, else at the player's next click on the card.
void Form1::LastSpinCheck()
{
    std::array<int, 5> open{};
    std::array<bool, 5> matched{};
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) {
            const int n = state.cardNum[5 * c + r];
            if (n > 0) {
                ++open[c];
                if (n == state.reelValue[c]) matched[c] = true;
            }
        }
    for (int c = 0; c < 5; ++c)
        if (open[c] == 1 && !matched[c] && state.reelValue[c] != kBlueWild) state.Ship = kShipRaised;
    state.shipDue = 0;
    for (int c = 0; c < 5; ++c)
        if (open[c] > 1) {
            state.Ship = kShipRaised;
            state.shipDue = 0;
        }
    int daubable = 0;
    for (int c = 0; c < 5; ++c)
        if (open[c] > 0 && (matched[c] || state.reelValue[c] == kBlueWild)) ++daubable;
    if (daubable > 2) {
        state.Ship = kPlaying;
        state.shipDue = 0;
    }
    if (state.Ship == kShipRaised && state.specialSeen == 0) {
        state.Ship = kPlaying;
        state.shipDue = 1;
    }
}

}  // namespace corvallo
