// The spin cycle: what the reveal does with each symbol it shows, the spin button's refusals,
// a reveal cut short by a spin, and the splat that hands over to the re-spin.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/play_fixture.h"

namespace corvallo::testing {
namespace {

using SpinCycleTest = PlayTest;

struct RevealCase {
    const char* name;
    int bonusSheet;
    Reels reels;
    int freeBefore, stotalBefore;
    std::vector<int> skullDraws;  // the draws of the skulls shown on a bonus sheet
    int stotal, free, spinsAdded;
    std::vector<int> cues;        // started by the reveal, in order
};

void PrintTo(const RevealCase& c, std::ostream* os) { *os << c.name; }

class RevealEffects : public PlayTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(RevealEffects, EachSymbolActsAsItIsShown)
{
    const RevealCase& c = GetParam();
    deal(c.reels);
    for (int r : c.skullDraws) queueSkullDraw(r);
    s().bonusSheet = c.bonusSheet;
    setCounter(Counter::free, c.freeBefore);
    setCounter(Counter::stotal, c.stotalBefore);
    cues();
    reveal();
    EXPECT_EQ(counter(Counter::stotal), c.stotal);
    EXPECT_EQ(counter(Counter::free), c.free);
    EXPECT_EQ(counter(Counter::spin), 19 + c.spinsAdded);
    EXPECT_EQ(cues(), c.cues);
    EXPECT_FALSE(on(BoardTimer::Timer2));
    EXPECT_EQ(s().seqStep, 6);
    // Every reel is shown, enabled and unlocked, a halving skull's included.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(reelPicture(k), s().reelPic[k - 1]) << "reel " << k;
        EXPECT_TRUE(form1().reel(k).enabled) << "reel " << k;
        EXPECT_EQ(s().reelLock[k - 1], 0) << "reel " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reveal, RevealEffects,
    ::testing::Values(
        RevealCase{"MoneyOnAnOrdinarySheet", 0, {1, 16, MONEY, 46, 61}, 0, 0, {}, 1000, 0, 0, {113}},
        RevealCase{"MoneyOnABonusSheet", 1, {1, 16, MONEY, 46, 61}, 0, 0, {}, 1500, 0, 0, {113}},
        RevealCase{"TwoMoneyBags", 0, {MONEY, 16, 31, MONEY, 61}, 0, 200, {}, 2200, 0, 0, {113, 113}},
        RevealCase{"FirstFreeSymbol", 0, {1, FREE, 31, 46, 61}, 0, 0, {}, 0, 1, 0, {110}},
        // The third brings free to 3 and a spin; every later one a spin more, free stays 3.
        RevealCase{"ThirdAndLaterFreeSymbols", 0, {FREE, FREE, FREE, FREE, FREE}, 0, 0, {}, 0, 3, 3,
                   {110, 110, 110, 110, 110}},
        RevealCase{"ThirdFreeSymbolOfTheSheet", 0, {1, 16, FREE, 46, 61}, 2, 0, {}, 0, 3, 1, {110}},
        RevealCase{"FreeSymbolWithThreeCollected", 0, {1, 16, 31, FREE, 61}, 3, 0, {}, 0, 3, 1, {110}},
        RevealCase{"SkullHalvesWithTiesToEven", 0, {1, 16, SKULL, 46, 61}, 0, 125, {}, 62, 0, 0, {109}},
        RevealCase{"SkullOnAnEmptySheetTotal", 0, {SKULL, 16, 31, 46, 61}, 0, 0, {}, 0, 0, 0, {109}},
        RevealCase{"TwoSkullsHalveTwice", 0, {SKULL, 16, 31, 46, SKULL}, 0, 1000, {}, 250, 0, 0, {109, 109}},
        RevealCase{"MoneyThenSkull", 0, {MONEY, SKULL, 31, 46, 61}, 0, 250, {}, 625, 0, 0, {113, 109}},
        RevealCase{"BonusSkullDrawSixHalves", 1, {1, SKULL, 31, 46, 61}, 0, 1000, {6}, 500, 0, 0, {109}},
        RevealCase{"BonusSkullDrawTenHalves", 1, {1, 16, 31, 46, SKULL}, 0, 75, {10}, 38, 0, 0, {109}},
        // Numbers and wilds are shown without a sound or an effect of their own.
        RevealCase{"NumbersAndWildsAreSilent", 0, {1, BLUE, 31, WHITE, 61}, 0, 400, {}, 400, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The halving rounds to the nearest whole number, a tie going to the even neighbour.
TEST(HalveSheetTotal, RoundsTiesToEven)
{
    const std::pair<int, int> table[] = {{1000, 500}, {250, 125}, {125, 62}, {75, 38}, {25, 12},
                                         {3, 2},      {1, 0},     {0, 0},    {7, 4},   {123457, 61728}};
    Session session;
    Form1& b = session.program().board();
    for (auto [x, half] : table) {
        b.setValue(Counter::stotal, x);
        b.state.seqStep = 4;
        b.state.reelLock = {1, 1, 1, 1, 1};
        b.HalveSheetTotal();
        EXPECT_EQ(b.value(Counter::stotal), half) << x;
        EXPECT_EQ(b.state.reelLock, (std::array<int, 5>{1, 1, 1, 0, 1})) << "the skull's own column is freed";
    }
}

// On a bonus sheet draws 1..5 turn the skull into a blue wild, 6..10 halve the total.
class BonusSkull : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(BonusSkull, TurnsForDrawsOneToFiveAndHalvesForSixToTen)
{
    const int r = GetParam();
    deal({1, 16, SKULL, 46, 61});
    queueSkullDraw(r);
    s().bonusSheet = 1;
    setCounter(Counter::stotal, 1000);
    run("wait 3000");  // reels 1, 2 and the skull on reel 3
    const bool turns = r <= 5;
    EXPECT_EQ(on(BoardTimer::Timer7), turns);
    EXPECT_EQ(on(BoardTimer::Timer2), !turns);
    EXPECT_EQ(counter(Counter::stotal), turns ? 1000 : 500);
    EXPECT_EQ(s().seqStep, turns ? 3 : 4) << "the reveal waits on the turning reel";
    EXPECT_EQ(s().reelLock[2], turns ? 1 : 0) << "a turning skull keeps its column locked";
    if (turns) {
        EXPECT_EQ(s().blueReel, 3);
        EXPECT_EQ(s().blueFrame, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Reveal, BonusSkull, ::testing::Range(1, 11));

// The first roll locks all five reels; the reveal frees each as it shows it, one a second.
TEST_F(SpinCycleTest, TheRevealUnlocksEachReelAsItShowsIt)
{
    deal({1, 16, SKULL, 46, 61});
    EXPECT_EQ(s().reelLock, (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(form1().labelspin().enabled);
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(form1().reel(k).enabled);  // never shown yet this game
    run("wait 999");
    EXPECT_EQ(s().reelLock[0], 1) << "nothing is shown before a second has passed";
    run("wait 1");
    EXPECT_EQ(s().reelLock, (std::array<int, 5>{0, 1, 1, 1, 1}));
    EXPECT_EQ(reelPicture(1), PictureKey(101));
    EXPECT_TRUE(form1().reel(1).enabled);
    run("wait 2000");
    EXPECT_EQ(reelPicture(3), PictureKey("SKULL"));
    EXPECT_EQ(s().reelLock[2], 0) << "the skull halves the total and frees its column";
}

// The spin button is refused while the game is ending or over, and while a line is being
// checked or paid; a skull turning blue and a ship that is only due do not hold it back.
enum class Moment { ShipRaised, GameOver, EntryPending, EntrySaved, LineCheck, LineAward, SkullTurning, ShipDue };

struct SpinCase {
    const char* name;
    Moment moment;
    bool refused;
};

void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

class SpinButton : public PlayTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinButton, IsRefusedOnlyWhileTheGameEndsOrALineIsCheckedOrPaid)
{
    const SpinCase& c = GetParam();
    if (c.moment == Moment::SkullTurning) {
        deal({1, 16, SKULL, 46, 61});
        queueSkullDraw(1);
        s().bonusSheet = 1;
        run("wait 3500");
        ASSERT_TRUE(on(BoardTimer::Timer7));
    } else {
        deal({1, 16, 31, 46, 61});
        reveal();
    }
    switch (c.moment) {
    case Moment::ShipRaised: s().Ship = kShipRaised; break;
    case Moment::GameOver: s().Ship = kGameOver; break;
    case Moment::EntryPending: s().Ship = kEntryPending; break;
    case Moment::EntrySaved: s().Ship = kEntrySaved; break;
    case Moment::LineCheck: click(1); break;  // reel 1 shows 1: a daub, and its line check
    case Moment::LineAward:
        daubed({2, 3, 4, 5});
        click(1);
        run("wait 50");
        ASSERT_TRUE(on(BoardTimer::Timer6));
        break;
    case Moment::SkullTurning: break;
    case Moment::ShipDue: s().shipDue = 1; break;
    }
    const bool revealing = on(BoardTimer::Timer2);
    const int splat = s().splatFrame;
    cues();
    run("click Form1 Labelspin");
    EXPECT_EQ(on(BoardTimer::Timer9), !c.refused);
    if (c.refused) {
        EXPECT_EQ(s().splatFrame, splat);
        EXPECT_EQ(on(BoardTimer::Timer2), revealing);
        run("wait 1");
        EXPECT_EQ(cues(), std::vector<int>{}) << "a refused spin makes no sound";
    } else {
        EXPECT_EQ(s().splatFrame, 1);
        EXPECT_FALSE(on(BoardTimer::Timer2));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spin, SpinButton,
    ::testing::Values(SpinCase{"ShipRaised", Moment::ShipRaised, true}, SpinCase{"GameOver", Moment::GameOver, true},
                      SpinCase{"EntryPending", Moment::EntryPending, true},
                      SpinCase{"EntrySaved", Moment::EntrySaved, true}, SpinCase{"LineCheck", Moment::LineCheck, true},
                      SpinCase{"LineAward", Moment::LineAward, true},
                      SpinCase{"SkullTurning", Moment::SkullTurning, false},
                      SpinCase{"ShipOnlyDue", Moment::ShipDue, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A spin during the reveal stops it: the reels not yet shown are never shown and their money,
// free symbol and skull have no effect.
TEST_F(SpinCycleTest, ASpinDuringTheRevealCutsItShort)
{
    deal({1, 16, MONEY, FREE, SKULL});
    setCounter(Counter::stotal, 800);
    run("wait 2000");
    cues();
    run("click Form1 Labelspin");
    EXPECT_FALSE(on(BoardTimer::Timer2));
    run("wait 6");  // the six splat frames
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(reelPicture(k), PictureKey("BLANK")) << "reel " << k;
    EXPECT_EQ(counter(Counter::stotal), 800);
    EXPECT_EQ(counter(Counter::free), 0);
    EXPECT_EQ(s().reelLock, (std::array<int, 5>{0, 0, 1, 1, 1})) << "the unshown reels stay locked";
    EXPECT_EQ(cues(), std::vector<int>{104});
    EXPECT_TRUE(on(BoardTimer::Timer10));
}

// The splat: six frames at the shortest period, cue 104 with the first, "BLANK" in the sixth
// tick, then the re-spin. A second press during it starts it again; one hand-over follows.
TEST_F(SpinCycleTest, TheSplatClearsTheReelsAndHandsOverToTheReSpin)
{
    deal({1, 16, 31, 46, 61});
    reveal();
    cues();
    run("click Form1 Labelspin");
    for (int f = 1; f <= 5; ++f) {
        run("wait 1");
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(reelPicture(k), PictureKey("SPLAT" + std::to_string(f))) << "frame " << f << ", reel " << k;
    }
    run("click Form1 Labelspin");  // a second press during the splat
    EXPECT_EQ(s().splatFrame, 1);
    run("wait 5");
    EXPECT_TRUE(on(BoardTimer::Timer9));
    EXPECT_FALSE(on(BoardTimer::Timer10));
    queueReels({2, 17, 32, 47, 62});
    run("wait 1");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(reelPicture(k), PictureKey("BLANK"));
    EXPECT_FALSE(on(BoardTimer::Timer9));
    EXPECT_TRUE(on(BoardTimer::Timer10));
    EXPECT_EQ(s().respinNext, 1);
    EXPECT_EQ(cues(), (std::vector<int>{104, 104}));
    run("wait 1");
    EXPECT_EQ(s().reelValue, (std::array<int, 5>{2, 17, 32, 47, 62}));
    EXPECT_TRUE(on(BoardTimer::Timer2));
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(form1().reel(k).enabled) << "reels wait for their reveal";
}

}  // namespace
}  // namespace corvallo::testing
