// A new game and the deal of a card: Timer0 resets the game and draws a card; Timer1 shows it
// one cell per tick, column by column, and ends with the sheet's first roll.
#include "board/board.h"
#include "shell/program.h"

namespace corvallo {

void Form1::onTimer0()
{
    label(Counter::hscore).caption = program().files.ReadBestScoreText();
    state.Ship = kPlaying;
    state.shipDue = 0;
    state.respinNext = 1;
    state.specialSeen = 0;
    state.daubCount = 0;
    state.whiteReel = 0;
    setValue(Counter::sheet, 1);
    setValue(Counter::stotal, 0);
    setValue(Counter::ptotal, 0);
    state.playerTotal = 0;
    setValue(Counter::spin, 20);
    setValue(Counter::free, 0);
    state.bonusSheet = 0;
    state.linesLeft = 12;
    state.lineOpen.fill(1);
    StopPlayTimers();
    // The last game's splat, re-spin and ship stop with it too: otherwise the splat would hand
    // over to a re-spin that cuts this game's deal off, and a ship due would rise on its card.
    off(BoardTimer::Timer9);
    off(BoardTimer::Timer10);
    off(BoardTimer::timer11);
    for (int K = 1; K <= 25; ++K) cell(K).enabled = true;
    labelspin().enabled = false;
    DrawCard();
    keyCursor.newGame();
    state.seqStep = 1;
    off(BoardTimer::Timer0);
    on(BoardTimer::Timer1);
}

// The card-drawing rule: each column draws five numbers of its range, all over again until the
// five differ. A new card owes nothing to the last roll: the reels' values go with the old card,
// so no click during the deal daubs a cell not yet dealt or selects a wild left over.
void Form1::DrawCard()
{
    state.reelValue.fill(kSpent);
    Random& rng = program().rng;
    for (int c = 0; c < 5; ++c) {
        const int base = 15 * c + 1;
        bool repeated = true;
        while (repeated) {
            rng.reseed(program().clockReading());
            for (int r = 0; r < 5; ++r) {
                state.drawn = base + rng.below(15);
                state.cardNum[5 * c + r] = state.drawn;
            }
            repeated = false;
            for (int a = 0; a < 5; ++a)
                for (int b = a + 1; b < 5; ++b)
                    if (state.cardNum[5 * c + a] == state.cardNum[5 * c + b]) repeated = true;
        }
    }
}

void Form1::onTimer1()
{
    const int s = state.seqStep;
    const int i = s - 1;  // card index: the deal runs column by column
    const int K = cellOf(i);
    state.scratchPic = state.cardNum[i];
    cell(K).picture = state.scratchPic;
    StartCue(101);
    state.seqStep += 1;
    if (s < 25) return;
    program().sound.StopCue();
    FirstRoll();
}

}  // namespace corvallo
