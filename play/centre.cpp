// The centre cell: a card cell like the others, and the ship button. After a complete card its
// ship deals the next sheet; after the last spin its ship ends the game.
#include "board/board.h"
#include "scores/high_scores.h"
#include "shell/program.h"

namespace corvallo {

void Form1::onCentreClick()
{
    DaubCell(13);
    if (state.linesLeft == 0 && value(Counter::spin) > 0) NextSheet();
    if (state.Ship == kShipRaised) FinishGame();
}

void Form1::NextSheet()
{
    setValue(Counter::free, 0);
    state.specialSeen = 0;
    state.daubCount = 0;
    state.respinNext = 0;
    add(Counter::sheet, 1);
    BankSheetTotal();
    state.bonusSheet += 1;
    if (state.bonusSheet == 2) state.bonusSheet = 0;
    state.whiteReel = 0;
    setValue(Counter::stotal, 0);
    setValue(Counter::free, 0);
    state.linesLeft = 12;
    state.lineOpen.fill(1);
    StopPlayTimers();
    for (int K = 1; K <= 25; ++K) cell(K).enabled = K != 13;
    DrawCard();
    state.seqStep = 1;
    state.splatFrame = 1;
    on(BoardTimer::Timer9);
}

void Form1::FinishGame()
{
    state.Ship = kGameOver;
    BankSheetTotal();
    if (state.playerTotal <= program().files.ReadTenthScore()) return;
    StartCue(115);
    state.Ship = kEntryPending;
    Program& p = program();
    p.load(p.scores());
    p.show(*this);
    p.show(p.scores());
}

// timer11: the ship that ends the game rises on the centre cell.
void Form1::ontimer11() { RaiseShip(); }

void Form1::RaiseShip()
{
    state.Ship = kShipRaised;
    state.shipDue = 0;
    BankSheetTotal();
    cell(13).picture = "SHIP2";
    off(BoardTimer::timer11);
    StartCue(115);
}

}  // namespace corvallo
