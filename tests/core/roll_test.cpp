#include <string>
#include <vector>

#include "core/driver_fixture.h"

namespace corvallo::testing {
namespace {

// The draw u that makes base + floor(n * u) land on base + k.
double pick(int k, int n) { return (k + 0.5) / n; }

class RollTest : public DriverTest {
protected:
    void SetUp() override { run("launch\nclick frmSplash Picture1"); }

    // Queues one reel's draws: its number (offset 0..14 in its range) and its symbol roll
    // 1..50, then the symbol draw when the roll asks for one.
    void queueReel(int offset, int symbolRoll, double symbolDraw = -1)
    {
        std::vector<double> u{pick(offset, 15), pick(symbolRoll - 1, 50)};
        if (symbolDraw >= 0) u.push_back(symbolDraw);
        program().rng.queue(u);
    }
    void queueNumbers(int reels)
    {
        for (int k = 0; k < reels; ++k) queueReel(k, 1);
    }
    void setSpin(int n) { form1().setValue(Counter::spin, n); }
    BoardState& s() { return form1().state; }
};

TEST_F(RollTest, ReelNumbersStayInTheirColumnsRangeAndSymbolsReplaceThemWhole)
{
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        program().rng.seed(seed);
        setSpin(seed % 3 == 0 ? 0 : 5);
        form1().RollReels();
        for (int e = 0; e < 5; ++e) {
            const int v = s().reelValue[e];
            if (v < 100) {
                ASSERT_GE(v, 15 * e + 1) << "seed " << seed;
                ASSERT_LE(v, 15 * e + 15) << "seed " << seed;
                ASSERT_EQ(s().reelPic[e], PictureKey(v + 100));
            } else {
                ASSERT_TRUE(v == 100 || v == 200 || v == 300 || v == 400 || v == 500) << v;
                ASSERT_TRUE(s().reelPic[e].isName());
            }
        }
    }
}

// Rolls 19 to 30 of 50 give a symbol; the rest keep the number.
TEST_F(RollTest, OnlyTheSymbolRollsNineteenToThirtyGiveASymbol)
{
    struct Case {
        int roll;
        bool symbol;
    };
    for (const Case c : {Case{1, false}, Case{18, false}, Case{19, true}, Case{30, true}, Case{31, false},
                         Case{50, false}}) {
        setSpin(5);
        queueReel(6, c.roll, pick(7, 15));  // a symbol draw of 8: a blue wild
        queueNumbers(4);
        form1().RollReels();
        EXPECT_EQ(s().reelValue[0], c.symbol ? 400 : 7) << "roll " << c.roll;
        if (!c.symbol) program().rng = Random();  // drop the unused symbol draw
    }
}

struct SymbolCase {
    int draw;  // 1..15
    int code;
    const char* picture;
};

TEST_F(RollTest, TheSymbolTableWithSpinsLeft)
{
    const SymbolCase table[] = {
        {1, 100, "SKULL"},     {2, 200, "FREE"},      {3, 200, "FREE"},      {4, 300, "MONEY"},
        {5, 300, "MONEY"},     {6, 400, "WILDBLUE"},  {10, 400, "WILDBLUE"}, {14, 400, "WILDBLUE"},
        {15, 500, "WILDWHITE"},
    };
    for (const SymbolCase& c : table) {
        setSpin(1);
        s().specialSeen = 0;
        queueNumbers(1);  // reel 1 keeps a number, the symbol lands on reel 2
        queueReel(0, 25, pick(c.draw - 1, 15));
        queueNumbers(3);
        form1().RollReels();
        EXPECT_EQ(s().reelValue[1], c.code) << "draw " << c.draw;
        EXPECT_EQ(s().reelPic[1], PictureKey(c.picture)) << "draw " << c.draw;
        EXPECT_EQ(s().specialSeen, 1);
        EXPECT_EQ(s().reelValue[0], 1);
        EXPECT_EQ(s().reelPic[0], PictureKey(101));
    }
}

// With no spin left the symbol draw runs 6 .. 14: every symbol is a blue wild.
TEST_F(RollTest, WithNoSpinLeftEverySymbolIsABlueWild)
{
    for (double u : {0.0, 0.1, 0.3, 0.5, 0.75, 0.999}) {
        setSpin(0);
        for (int k = 0; k < 5; ++k) queueReel(k, 19, u);
        form1().RollReels();
        for (int e = 0; e < 5; ++e) EXPECT_EQ(s().reelValue[e], 400) << "u " << u;
    }
}

// The roll writes only its own fields: no picture, lock, timer or label changes.
TEST_F(RollTest, RollingShowsNothingAndKeepsAnEarlierSymbolSeen)
{
    setSpin(7);
    s().reelLock = {1, 0, 1, 0, 1};
    s().specialSeen = 1;
    const auto before = board();
    queueNumbers(5);
    form1().RollReels();
    auto after = board();
    EXPECT_EQ(s().reelValue, (std::array<int, 5>{1, 17, 33, 49, 65}));
    EXPECT_EQ(after["state"]["reelPic"], nlohmann::json({101, 117, 133, 149, 165}));
    EXPECT_EQ(s().specialSeen, 1);
    EXPECT_EQ(s().reelNo, 6);
    EXPECT_EQ(s().drawn, 65);
    for (const char* field : {"reelValue", "reelPic", "scratchPic", "reelNo", "drawn", "symbolRoll"}) {
        after["state"].erase(field);
    }
    auto expected = before;
    for (const char* field : {"reelValue", "reelPic", "scratchPic", "reelNo", "drawn", "symbolRoll"})
        expected["state"].erase(field);
    EXPECT_EQ(after, expected);
}

// The re-spin's charge: one spin when the roll before it was used (a symbol or a daub), none
// otherwise, and never below 0.
TEST_F(RollTest, TheRespinChargesOnlyAUsedRoll)
{
    struct Case {
        int specialSeen, daubCount, spin, spinAfter;
    };
    const Case cases[] = {
        {0, 0, 5, 5}, {1, 0, 5, 4}, {0, 2, 5, 4}, {1, 3, 5, 4}, {1, 1, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        program().rng = Random();
        s().specialSeen = c.specialSeen;
        s().daubCount = c.daubCount;
        setSpin(c.spin);
        queueNumbers(5);
        form1().on(BoardTimer::Timer10);
        run("wait 1");
        EXPECT_EQ(form1().label(Counter::spin).caption, std::to_string(c.spinAfter))
            << c.specialSeen << " " << c.daubCount << " " << c.spin;
        EXPECT_EQ(s().specialSeen, 0);
        EXPECT_EQ(s().daubCount, 0);
    }
}

TEST_F(RollTest, TheRespinStopsThePlayPhasesAndHandsOverToTheReveal)
{
    run("menu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start\nwait 1876");  // dealt and rolled
    Form1& b = form1();
    for (BoardTimer t : {BoardTimer::Timer3, BoardTimer::Timer5, BoardTimer::Timer7}) b.on(t);
    for (int k = 1; k <= 5; ++k) b.reel(k).enabled = true;
    s().reelLock = {0, 1, 0, 1, 0};
    s().whiteReel = 2;
    s().seqStep = 4;
    b.setValue(Counter::stotal, 1200);
    b.setValue(Counter::free, 2);
    const auto before = board();
    queueNumbers(5);
    b.on(BoardTimer::Timer10);
    b.timer(BoardTimer::Timer2).setEnabled(false);
    run("wait 1");

    const auto after = board();
    // The line check of a daub already made goes on: the re-spin does not drop it.
    for (const auto& [name, t] : after["timers"].items())
        EXPECT_EQ(t["on"], name == "Timer2" || name == "Timer5") << name;
    for (int k = 26; k <= 30; ++k) {
        const std::string reel = "Picture" + std::to_string(k);
        EXPECT_FALSE(after["controls"][reel]["enabled"]) << reel;
        EXPECT_EQ(after["controls"][reel]["picture"], before["controls"][reel]["picture"]) << reel;
    }
    EXPECT_EQ(after["state"]["seqStep"], 1);
    EXPECT_EQ(after["state"]["reelValue"], nlohmann::json({1, 17, 33, 49, 65}));
    for (const char* kept : {"reelLock", "whiteReel"}) EXPECT_EQ(after["state"][kept], before["state"][kept]) << kept;
    for (const char* kept : {"stotal", "free", "Labelspin"})
        EXPECT_EQ(after["controls"][kept], before["controls"][kept]) << kept;
}

// The roll that takes the last spin already sees 0: only blue wilds.
TEST_F(RollTest, TheRespinThatTakesTheLastSpinRollsOnlyBlueWilds)
{
    s().specialSeen = 1;
    setSpin(1);
    queueReel(0, 19, 0.0);  // a skull while spins are left
    queueNumbers(4);
    form1().on(BoardTimer::Timer10);
    run("wait 1");
    EXPECT_EQ(s().reelValue[0], 400);
    EXPECT_EQ(form1().label(Counter::spin).caption, "0");
}

// The last-spin check. A column is given by its open (undaubed) numbers, top down; the other
// cells are daubed.
struct CheckCase {
    const char* what;
    std::array<std::vector<int>, 5> open;
    std::array<int, 5> reels;
    int specialSeen;
    int Ship, shipDue;
};
// Test names show the case in words, not as bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class LastSpinCheckTest : public RollTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(LastSpinCheckTest, DecidesWhetherTheShipComes)
{
    const CheckCase& c = GetParam();
    s().cardNum.fill(0);
    for (int col = 0; col < 5; ++col)
        for (size_t r = 0; r < c.open[col].size(); ++r) s().cardNum[5 * col + r] = c.open[col][r];
    s().reelValue = c.reels;
    s().specialSeen = c.specialSeen;
    s().Ship = 0;
    s().shipDue = 1;  // left from an earlier check: the check decides afresh
    form1().LastSpinCheck();
    EXPECT_EQ(s().Ship, c.Ship) << c.what;
    EXPECT_EQ(s().shipDue, c.shipDue) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, LastSpinCheckTest,
    ::testing::Values(
        CheckCase{"three daubable columns, one of them with two open cells", {{{3, 9}, {20}, {33}, {}, {}}},
                  {9, 20, 400, 0, 0}, 1, 0, 0},
        CheckCase{"three daubable columns by number, another column with two open cells",
                  {{{4}, {17}, {40}, {50, 55}, {}}}, {4, 17, 40, 51, 0}, 0, 0, 0},
        CheckCase{"every single open cell daubable by this roll, two columns", {{{5}, {}, {}, {46}, {}}},
                  {5, 20, 35, 400, 70}, 1, 0, 0},
        CheckCase{"no open cell at all", {{{}, {}, {}, {}, {}}}, {1, 16, 31, 46, 61}, 0, 0, 0},
        CheckCase{"two open cells in a column and a symbol shown", {{{2, 3}, {}, {}, {}, {}}}, {2, 16, 400, 46, 61},
                  1, 1, 0},
        CheckCase{"two open cells in a column, no symbol shown", {{{2, 3}, {}, {}, {}, {}}}, {2, 16, 31, 46, 61}, 0,
                  0, 1},
        CheckCase{"a single open cell this roll cannot daub, symbol shown", {{{}, {}, {}, {}, {70}}},
                  {1, 16, 400, 46, 61}, 1, 1, 0},
        CheckCase{"a single open cell this roll cannot daub, no symbol shown", {{{}, {}, {}, {}, {70}}},
                  {1, 16, 31, 46, 61}, 0, 0, 1},
        CheckCase{"two daubable columns are not enough", {{{2, 3}, {20}, {}, {}, {}}}, {2, 20, 31, 46, 61}, 0, 0, 1},
        CheckCase{"a spent reel daubs nothing", {{{}, {}, {}, {}, {70}}}, {1, 16, 31, 46, 0}, 1, 1, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// With no spin left the re-spin runs the check; with spins left it does not.
TEST_F(RollTest, TheRespinRunsTheCheckOnlyWithNoSpinLeft)
{
    for (int spin : {0, 1}) {
        s().cardNum.fill(0);
        s().cardNum[0] = 2;
        s().cardNum[1] = 3;  // two open cells in column 0
        s().Ship = 0;
        s().shipDue = 0;
        s().specialSeen = 0;
        s().daubCount = 0;
        setSpin(spin);
        queueNumbers(5);
        form1().on(BoardTimer::Timer10);
        run("wait 1");
        EXPECT_EQ(s().shipDue, spin == 0 ? 1 : 0) << "spin " << spin;
        EXPECT_EQ(s().Ship, 0);
    }
}

}  // namespace
}  // namespace corvallo::testing
