// Lines and their pay: which daub completes which line, the order in which several lines of
// one daub are paid, the award's frames, the twelfth line and the treasure bonus.
#include <algorithm>
#include <string>
#include <vector>

#include "core/play_fixture.h"

namespace corvallo::testing {
namespace {

class LinesTest : public PlayTest {
protected:
    // A shown roll of five blue wilds: every column can be daubed once.
    void blueRoll(int bonusSheet = 0)
    {
        deal({BLUE, BLUE, BLUE, BLUE, BLUE});
        reveal();
        s().bonusSheet = bonusSheet;
    }
    // Every cell but Picture1 daubed, then Picture1: all twelve lines at once.
    void completeAtPicture1()
    {
        for (int K = 2; K <= 25; ++K) s().cardNum[Form1::cardIndex(K)] = 0;
        click(1);
    }
    // Runs on to the moment the twelfth award hands over to the treasure bonus.
    void untilTheTreasureBonus()
    {
        const std::int64_t limit = program().scheduler.now() + 60000;
        while (!on(BoardTimer::Timer8)) ASSERT_TRUE(program().scheduler.runNext(limit));
    }
};

// The cells of line n (1..12) as cell numbers K.
std::vector<int> lineCells(int n)
{
    std::vector<int> cells;
    for (int i : lineTable()[n - 1]) cells.push_back(Form1::cellOf(i));
    return cells;
}

struct LineCase {
    std::string name;
    int clicked;
    std::vector<int> daubedBefore;
    std::vector<int> lines;  // awarded, in order
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

std::vector<LineCase> lineCases()
{
    std::vector<LineCase> cases;
    // Each line alone: its first cell daubed last.
    for (int n = 1; n <= 12; ++n) {
        auto cells = lineCells(n);
        cases.push_back({"Line" + std::to_string(n), cells[0], {cells.begin() + 1, cells.end()}, {n}});
    }
    cases.push_back({"TopLeftCompletesRowThenColumn", 1, {2, 3, 4, 5, 6, 11, 16, 21}, {1, 6}});
    cases.push_back({"CentreCompletesRowColumnAndBothDiagonals",
                     13,
                     {11, 12, 14, 15, 3, 8, 18, 23, 1, 7, 19, 25, 21, 17, 9, 5},
                     {3, 8, 11, 12}});
    cases.push_back({"BottomLeftCompletesRowColumnAndDiagonal", 21, {22, 23, 24, 25, 1, 6, 11, 16, 17, 13, 9, 5},
                     {5, 6, 12}});
    cases.push_back({"AnIncompleteLineIsNotPaid", 1, {2, 3, 4, 6, 11, 16}, {}});
    return cases;
}

class LineOrder : public LinesTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineOrder, EveryCompletedLineIsPaidOnceInAscendingOrder)
{
    const LineCase& c = GetParam();
    blueRoll();
    for (int K : c.daubedBefore) s().cardNum[Form1::cardIndex(K)] = 0;
    cues();
    click(c.clicked);
    EXPECT_EQ(linesAwardedUntilRest(), c.lines);
    const int n = static_cast<int>(c.lines.size());
    EXPECT_EQ(counter(Counter::stotal), 200 + 1000 * n);
    EXPECT_EQ(s().linesLeft, 12 - n);
    for (int line = 1; line <= 12; ++line)
        EXPECT_EQ(s().lineOpen[line - 1], std::count(c.lines.begin(), c.lines.end(), line) ? 0 : 1) << "line " << line;
    std::vector<int> expected{106};
    expected.insert(expected.end(), n, 107);
    EXPECT_EQ(cues(), expected) << "the daub's cue, then one 107 for each award";
    // Paid lines stay paid: the next daub completes nothing new.
    click(c.clicked == 1 ? 7 : 1);
    EXPECT_EQ(linesAwardedUntilRest(), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Lines, LineOrder, ::testing::ValuesIn(lineCases()),
                         [](const auto& info) { return info.param.name; });

// A line pays 1000 on an ordinary sheet and 2000 on a bonus sheet, the same for every line.
struct PayCase {
    int bonusSheet;
    int daubPay, linePay;
};

void PrintTo(const PayCase& c, std::ostream* os) { *os << (c.bonusSheet ? "bonus sheet" : "ordinary sheet"); }

class LinePay : public LinesTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(LinePay, DependsOnlyOnTheSheet)
{
    const PayCase& c = GetParam();
    blueRoll(c.bonusSheet);
    daubed({2, 3, 4, 5, 6, 11, 16, 21});
    click(1);  // lines 1 and 6
    run("wait 50");
    EXPECT_EQ(counter(Counter::stotal), c.daubPay);
    run("wait 75");  // the first frame pays
    EXPECT_EQ(counter(Counter::stotal), c.daubPay + c.linePay);
    settle();
    EXPECT_EQ(counter(Counter::stotal), c.daubPay + 2 * c.linePay);
}

INSTANTIATE_TEST_SUITE_P(Lines, LinePay, ::testing::Values(PayCase{0, 200, 1000}, PayCase{1, 250, 2000}));

// An award: twelve frames 75 ms apart, the chests tumbling A, B, C, D three times and left open;
// a cell on two paid lines tumbles in both awards; a daubed cell on no paid line keeps its chest.
TEST_F(LinesTest, TheAwardTumblesTheLinesChestsAndLeavesThemOpen)
{
    blueRoll();
    click(7);  // a daub on no line that gets paid
    settle();
    daubed({2, 3, 4, 5, 6, 11, 16, 21});
    click(1);
    run("wait 50");
    ASSERT_EQ(s().lineHit, 1);
    EXPECT_EQ(s().linesLeft, 12);
    const char* frames[] = {"CHESTA", "CHESTB", "CHESTC", "CHESTD"};
    for (int f = 1; f <= 12; ++f) {
        run("wait 75");
        for (int K : {1, 2, 3, 4, 5})
            EXPECT_EQ(cellPicture(K), PictureKey(frames[(f - 1) % 4])) << "frame " << f << ", Picture" << K;
        EXPECT_EQ(cellPicture(6), PictureKey(2)) << "line 6 waits its turn";
        if (f < 12) {
            EXPECT_EQ(s().linesLeft, 12) << "lowered only at the award's end";
        }
    }
    EXPECT_EQ(s().linesLeft, 11);
    EXPECT_FALSE(on(BoardTimer::Timer6));
    EXPECT_TRUE(on(BoardTimer::Timer5));
    run("wait 50");
    EXPECT_EQ(s().lineHit, 6);
    run("wait 75");
    EXPECT_EQ(cellPicture(1), PictureKey("CHESTA")) << "the corner tumbles again";
    settle();
    for (int K : {1, 2, 3, 4, 5, 6, 11, 16, 21}) EXPECT_EQ(cellPicture(K), PictureKey("CHESTD")) << "Picture" << K;
    EXPECT_EQ(cellPicture(7), PictureKey("CHEST"));
}

// The award of the card's twelfth line hands over to the treasure bonus; the line check it
// starts finds nothing.
TEST_F(LinesTest, TheTwelfthLineHandsOverToTheTreasureBonus)
{
    blueRoll();
    completeAtPicture1();
    untilTheTreasureBonus();
    EXPECT_EQ(s().linesLeft, 100);
    EXPECT_EQ(s().awardPhase, 0);
    EXPECT_EQ(s().awardFrame, 1);
    EXPECT_FALSE(on(BoardTimer::Timer6));
    EXPECT_TRUE(on(BoardTimer::Timer5));
    EXPECT_FALSE(form1().labelspin().enabled);
    EXPECT_EQ(s().lineHit, 12);
    run("wait 50");
    EXPECT_EQ(s().lineHit, 0);
    EXPECT_FALSE(on(BoardTimer::Timer6));
    run("click Form1 Labelspin");
    EXPECT_FALSE(on(BoardTimer::Timer9)) << "the spin button is disabled";
}

// The treasure bonus: the whole card tumbles twice, then the sheet total gets a bonus by the
// spins left, the player five spins more and the centre the ship. Bonus sheets earn the same.
struct TreasureCase {
    int spinsLeft, bonusSheet, bonus;
};

void PrintTo(const TreasureCase& c, std::ostream* os) { *os << c.spinsLeft << " spins left" << (c.bonusSheet ? " on a bonus sheet" : ""); }

class TreasureBonus : public LinesTest, public ::testing::WithParamInterface<TreasureCase> {};

TEST_P(TreasureBonus, PaysBySpinsLeftAndGivesFiveMore)
{
    const TreasureCase& c = GetParam();
    blueRoll(c.bonusSheet);
    completeAtPicture1();
    setCounter(Counter::spin, c.spinsLeft);
    const int lines = c.bonusSheet ? 12 * 2000 : 12 * 1000;
    const int daub = c.bonusSheet ? 250 : 200;
    cues();
    settle();
    EXPECT_EQ(counter(Counter::stotal), daub + lines + c.bonus);
    EXPECT_EQ(counter(Counter::spin), c.spinsLeft + 5);
    EXPECT_EQ(s().linesLeft, 0);
    EXPECT_EQ(cellPicture(13), PictureKey("SHIP1"));
    for (int K = 1; K <= 25; ++K)
        if (K != 13) {
            EXPECT_EQ(cellPicture(K), PictureKey("CHESTD")) << "Picture" << K;
        }
    EXPECT_FALSE(form1().labelspin().enabled);
    const auto heard = cues();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 108), 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, TreasureBonus,
                         ::testing::Values(TreasureCase{0, 0, 2000}, TreasureCase{1, 0, 4000}, TreasureCase{2, 0, 7000},
                                           TreasureCase{3, 0, 10000}, TreasureCase{14, 0, 10000},
                                           TreasureCase{0, 1, 2000}, TreasureCase{3, 1, 10000}));

// The bonus's rhythm: a second after the hand-over its first tick starts cue 108, then 24 more
// ticks 75 ms apart; it pays in the last.
TEST_F(LinesTest, TheTreasureBonusRunsTwentyFiveTicks)
{
    blueRoll();
    completeAtPicture1();
    untilTheTreasureBonus();
    cues();
    const int stotal = counter(Counter::stotal);
    run("wait 999");
    EXPECT_EQ(s().awardPhase, 0);
    run("wait 1");
    EXPECT_EQ(s().awardPhase, 1);
    EXPECT_EQ(cellPicture(13), PictureKey("CHESTA"));
    EXPECT_EQ(cues(), std::vector<int>{108});
    run("wait " + std::to_string(23 * 75));
    EXPECT_EQ(s().awardPhase, 2);
    EXPECT_EQ(cellPicture(13), PictureKey("CHESTD"));
    EXPECT_EQ(counter(Counter::stotal), stotal);
    run("wait 75");
    EXPECT_EQ(counter(Counter::stotal), stotal + 10000);
    EXPECT_EQ(cellPicture(13), PictureKey("SHIP1"));
    EXPECT_FALSE(on(BoardTimer::Timer8));
    EXPECT_EQ(cues(), std::vector<int>{}) << "the second cycle starts no cue";
}

}  // namespace
}  // namespace corvallo::testing
