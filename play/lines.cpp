// The line check: after every daub and every award, find the lowest-numbered complete line not
// yet paid on this sheet, mark it paid and hand it to the award.
#include "board/board.h"

namespace corvallo {

void Form1::onTimer5()
{
    // A check that comes before the running award has shown its first frame (a white wild's
    // daub right after a line was found) would take that award over and its line would never be
    // paid. It waits instead: the award's own check at its end finds the new line.
    if (isOn(BoardTimer::Timer6) && state.awardFrame == 1) {
        off(BoardTimer::Timer5);
        return;
    }
    state.lineHit = 0;
    const auto& lines = lineTable();
    for (int n = 1; n <= 12 && state.lineHit == 0; ++n) {
        int sum = 0;
        for (int i : lines[n - 1]) sum += state.cardNum[i];
        if (sum == 0 && state.lineOpen[n - 1] == 1) {
            state.lineHit = n;
            state.lineOpen[n - 1] = 0;
        }
    }
    if (state.lineHit > 0) {
        state.awardFrame = 1;
        on(BoardTimer::Timer6);
    }
    off(BoardTimer::Timer5);
}

}  // namespace corvallo
