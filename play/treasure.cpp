// The treasure bonus of a complete card: all 25 chests tumble through two cycles, then the
// sheet total gets a bonus by the spins left, the player 5 more spins, and the centre a ship
// that deals the next sheet.
#include "board/board.h"

namespace corvallo {
namespace {

int treasureBonus(int spinsLeft)
{
    if (spinsLeft > 2) return 10000;
    if (spinsLeft == 2) return 7000;
    if (spinsLeft == 1) return 4000;
    return 2000;
}

}  // namespace

void Form1::onTimer8()
{
    timer(BoardTimer::Timer8).setInterval(75);
    if (state.awardFrame == 1 && state.awardPhase == 0) {
        state.awardPhase = 1;
        StartCue(108);
    }
    if (state.awardFrame < 13) showCells(chestFrame(state.awardFrame));
    state.awardFrame += 1;
    if (state.awardFrame == 13 && state.awardPhase == 1) {
        state.awardFrame = 1;
        state.awardPhase = 2;
    }
    if (state.awardFrame == 14 && state.awardPhase == 2) {
        state.linesLeft = 0;
        add(Counter::stotal, treasureBonus(value(Counter::spin)));
        add(Counter::spin, 5);
        cell(13).picture = "SHIP1";
        off(BoardTimer::Timer8);
    }
}

}  // namespace corvallo
