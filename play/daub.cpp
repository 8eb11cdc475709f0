// Daubing a card cell: the player's one move on the card. A cell may be daubed when the reel
// under its column shows its number, a blue wild, or a free symbol once three have been
// collected; with a selected white wild any open cell of the card may be daubed.
#include "board/board.h"
#include "shell/program.h"

namespace corvallo {

void Form1::onCellClick(int K) { DaubCell(K); }

void Form1::DaubCell(int K)
{
    const int i = cardIndex(K);
    const int c = column(K);
    // A white wild daubs one cell: once it has, its spent mark (Timer4) is due and a second
    // click, however quick, is an ordinary one.
    const int whiteReel = isOn(BoardTimer::Timer4) ? 0 : state.whiteReel;
    auto& card = state.cardNum;
    auto& reelValue = state.reelValue;
    auto& reelLock = state.reelLock;

    // 1. The ship that the last-spin check left due rises after this click.
    if (state.shipDue == 1) on(BoardTimer::timer11);
    // 2. A cell that shows exactly its reel's number frees that reel, even before its reveal.
    if (card[i] > 0 && card[i] == reelValue[c] && reelLock[c] == 1) reelLock[c] = 0;
    // 3. Admission: a selected white wild daubs at any time; an ordinary daub needs an unlocked
    //    reel and no line being checked or paid.
    const bool busy = isOn(BoardTimer::Timer5) || isOn(BoardTimer::Timer6);
    if (!(card[i] > 0 && (whiteReel > 0 || (reelLock[c] == 0 && !busy)))) return;
    // 4, 5. A refused try locks the reel, except an unselected white wild, which stays free to
    //    be selected.
    reelLock[c] = 1;
    if (whiteReel == 0 && reelValue[c] == kWhiteWild) reelLock[c] = 0;
    // 6. The match.
    const bool match = card[i] == reelValue[c] || reelValue[c] == kBlueWild ||
                       (reelValue[c] == kFree && value(Counter::free) == 3) || whiteReel > 0;
    if (!match) return;
    // 7 .. 10. The cell is daubed and the reel that allowed it is spent.
    card[i] = 0;
    if (reelValue[c] == kBlueWild) reel(c + 1).picture = "WILDBLUEZ";
    if (whiteReel == 0) reelValue[c] = kSpent;
    if (whiteReel > 0) {
        reelLock[c] = 0;
        off(BoardTimer::Timer3);
        on(BoardTimer::Timer4);
    }
    // 11, 12. Points, and spins for the third and every later daub after a roll.
    add(Counter::stotal, 200);
    if (state.bonusSheet == 1) add(Counter::stotal, 50);
    state.daubCount += 1;
    if (state.daubCount == 3 && state.specialSeen == 0) add(Counter::spin, 3);
    if (state.daubCount == 3 && state.specialSeen == 1) add(Counter::spin, 2);
    if (state.daubCount > 3) add(Counter::spin, 2);
    // 13 .. 15. The chest, and the line check.
    StartCue(106);
    cell(K).picture = "CHEST";
    on(BoardTimer::Timer5);
}

}  // namespace corvallo
