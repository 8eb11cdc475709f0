// A game set up exactly: the card and the reels of every roll come from `rng queue`, so a test
// says which numbers and symbols it needs instead of searching for a seed.
#pragma once

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "core/driver_fixture.h"

namespace corvallo::testing {

// Reel codes, as a test writes its reels.
constexpr int SKULL = 100, FREE = 200, MONEY = 300, BLUE = 400, WHITE = 500;

using Reels = std::array<int, 5>;
using Card = std::array<int, 25>;  // by card index: 5 * column + row

// The plain card: cell K shows 15 * column + row + 1, so Picture1 is 1, Picture6 is 2,
// Picture7 is 17, the centre 33 and Picture25 is 75. A reel number 15 * column + 6 and above
// is on no cell of it.
inline int plainNumber(int K) { return 15 * Form1::column(K) + (K - 1) / 5 + 1; }
inline Card plainCard()
{
    Card card{};
    for (int K = 1; K <= 25; ++K) card[Form1::cardIndex(K)] = plainNumber(K);
    return card;
}
// Numbers that no cell of the plain card shows, one per reel.
constexpr Reels kNoMatch = {6, 21, 36, 51, 66};

class PlayTest : public DriverTest {
protected:
    // The draw u that makes floor(n * u) come out as k.
    static double pick(int k, int n) { return (k + 0.5) / n; }

    // Queues the draws of a card: for each column, its five numbers from the top row down.
    void queueCard(const Card& card = plainCard())
    {
        std::vector<double> u;
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r) u.push_back(pick(card[5 * c + r] - (15 * c + 1), 15));
        queue(u);
    }

    // Queues the draws of a roll: for each reel its number, its symbol roll (1 for a number,
    // 19 for a symbol) and, for a symbol, the symbol draw (read as one of 6 .. 14 when the roll
    // is made with no spin left, which makes every symbol a blue wild).
    void queueReels(const Reels& reels)
    {
        std::vector<double> u;
        for (int e = 0; e < 5; ++e) {
            const int v = reels[e];
            if (v < 100) {
                u.push_back(pick(v - (15 * e + 1), 15));
                u.push_back(pick(0, 50));
                continue;
            }
            u.push_back(pick(0, 15));
            u.push_back(pick(18, 50));
            const int draw = v == SKULL ? 1 : v == FREE ? 2 : v == MONEY ? 4 : v == BLUE ? 6 : 15;
            u.push_back(pick(draw - 1, 15));
        }
        queue(u);
    }

    // The skull draw r (1..10) that a skull revealed on a bonus sheet makes.
    void queueSkullDraw(int r) { queue({pick(r - 1, 10)}); }

    void queue(const std::vector<double>& u)
    {
        std::ostringstream line;
        line.precision(17);
        line << "rng queue";
        for (double d : u) line << ' ' << d;
        run(line.str());
    }

    // Starts a game on `card` and waits for its deal to end in the first roll, made with
    // `reels`; the reveal has not begun.
    void deal(const Reels& reels, const Card& card = plainCard())
    {
        queueCard(card);
        queueReels(reels);
        startGame();
        run("wait 1876");  // Timer0, then 25 cells 75 ms apart; the 25th makes the roll
    }
    void reveal() { run("wait 5000"); }  // one reel a second
    // Presses the spin button and waits for the re-spin that follows the splat.
    void respin(const Reels& reels)
    {
        queueReels(reels);
        run("click Form1 Labelspin\nwait 7");
    }
    void click(int K) { run("click Form1 Picture" + std::to_string(K)); }

    // Runs time on until no phase of play is left running: the reveal, a skull's turn, the
    // line checks and awards, the treasure bonus, the splat, the deal. A flashing white wild
    // does not count: it flashes until it is used.
    void settle()
    {
        const std::int64_t limit = program().scheduler.now() + 600000;
        while (busy()) ASSERT_TRUE(program().scheduler.runNext(limit)) << "play never comes to rest";
    }
    bool busy()
    {
        for (BoardTimer t : {BoardTimer::Timer0, BoardTimer::Timer1, BoardTimer::Timer2, BoardTimer::Timer4,
                             BoardTimer::Timer5, BoardTimer::Timer6, BoardTimer::Timer7, BoardTimer::Timer8,
                             BoardTimer::Timer9, BoardTimer::Timer10, BoardTimer::timer11})
            if (form1().isOn(t)) return true;
        return false;
    }

    // Settles like settle(), noting each line whose award starts, in order: the line check
    // hands a line over by setting lineHit with a fresh first frame.
    std::vector<int> linesAwardedUntilRest()
    {
        std::vector<int> lines;
        const std::int64_t limit = program().scheduler.now() + 600000;
        while (busy()) {
            const int before = s().lineHit;
            if (!program().scheduler.runNext(limit)) {
                ADD_FAILURE() << "play never comes to rest";
                break;
            }
            if (on(BoardTimer::Timer6) && s().awardFrame == 1 && s().lineHit > 0 && s().lineHit != before)
                lines.push_back(s().lineHit);
        }
        return lines;
    }

    // Marks cells daubed without a click: the state a card reaches after earlier daubs.
    void daubed(std::initializer_list<int> cells)
    {
        for (int K : cells) s().cardNum[Form1::cardIndex(K)] = 0;
    }

    BoardState& s() { return form1().state; }
    int counter(Counter c) { return form1().value(c); }
    void setCounter(Counter c, int v) { form1().setValue(c, v); }
    bool on(BoardTimer t) { return form1().isOn(t); }
    const PictureKey& cellPicture(int K) { return form1().cell(K).picture; }
    const PictureKey& reelPicture(int k) { return form1().reel(k).picture; }

    // The cues started since the last call, in order (0 for a stop).
    std::vector<int> cues()
    {
        std::vector<int> out;
        const auto& events = session.sound().events;
        for (size_t i = heard_; i < events.size(); ++i) out.push_back(events[i].cue);
        heard_ = events.size();
        return out;
    }

private:
    size_t heard_ = 0;
};

}  // namespace corvallo::testing
