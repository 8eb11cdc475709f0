// Clicks that come at awkward moments, as quick as the driver or a hostile player makes them: on
// a card still being dealt, right after a line was found, twice on one white wild, in the splat,
// and a new game in the splat. None of them may leave the board wrong or stuck.
#include <string>
#include <vector>

#include "core/play_fixture.h"
#include "shell/resources.h"

namespace corvallo::testing {
namespace {

using RaceTest = PlayTest;

// What the last roll of a card leaves on the reels, and how the next card comes: a click made
// during the deal of the new card has nothing to daub with.
struct LeftOverCase {
    const char* name;
    Reels reels;              // the last roll of the old card
    bool nextSheet;           // the new card comes by the centre's next sheet, else by a new game
    std::vector<int> clicks;  // controls clicked 5 ms into the new deal, in order
};

void PrintTo(const LeftOverCase& c, std::ostream* os) { *os << c.name; }

class LeftOverReels : public PlayTest, public ::testing::WithParamInterface<LeftOverCase> {};

TEST_P(LeftOverReels, DaubNothingOnTheNextCard)
{
    const LeftOverCase& c = GetParam();
    deal(c.reels);
    reveal();
    queueCard();
    queueReels(kNoMatch);
    if (c.nextSheet) {
        s().linesLeft = 0;  // the card complete and its treasure bonus paid
        click(13);
        ASSERT_EQ(counter(Counter::sheet), 2);
        run("wait 7");  // the splat hands over to the deal
    } else {
        run("menu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start\nwait 1");
    }
    const int stotal = counter(Counter::stotal);
    run("wait 5");
    for (int K : c.clicks) click(K);
    EXPECT_EQ(s().cardNum, plainCard()) << "no cell of the new card is daubed";
    EXPECT_EQ(s().whiteReel, 0) << "no wild is selected";
    EXPECT_EQ(counter(Counter::stotal), stotal) << "nothing is paid";
    settle();
    for (int K = 1; K <= 25; ++K) {
        if (K == 13 && c.nextSheet) continue;  // the centre is not clicked after a next sheet
        EXPECT_EQ(cellPicture(K), PictureKey(plainNumber(K))) << "Picture" << K;
        EXPECT_TRUE(findBitmap(cellPicture(K))) << "Picture" << K;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Races, LeftOverReels,
    ::testing::Values(LeftOverCase{"BlueWildIntoANewGame", {BLUE, 16, 31, 46, 61}, false, {21}},
                      LeftOverCase{"WhiteWildIntoANewGame", {1, 16, WHITE, 46, 61}, false, {28, 21, 25}},
                      LeftOverCase{"NumberIntoANewGame", {1, 16, 31, 46, 61}, false, {1, 2, 3}},
                      LeftOverCase{"BlueWildIntoTheNextSheet", {BLUE, 16, 31, 46, 61}, true, {21}},
                      LeftOverCase{"WhiteWildIntoTheNextSheet", {1, 16, WHITE, 46, 61}, true, {28, 21}}),
    [](const auto& info) { return std::string(info.param.name); });

// A daub completes column 1 (line 7); 60 ms later, before the award of line 7 has shown its
// first frame, a white wild completes column 0 (line 6). Both lines are paid, each once, each
// with its cue and its chests.
class LineFoundThenReplaced : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(LineFoundThenReplaced, BothLinesArePaid)
{
    const int bonusSheet = GetParam();
    deal({6, 17, WHITE, 51, 66});
    reveal();
    s().bonusSheet = bonusSheet;
    daubed({2, 12, 17, 22, 1, 6, 11, 16});
    cues();
    click(7);  // 17: completes line 7
    run("wait 60");
    ASSERT_EQ(s().lineOpen[6], 0) << "line 7 has been found";
    ASSERT_EQ(s().awardFrame, 1) << "its award has not shown a frame";
    run("click Form1 Picture28");
    click(21);  // the wild: completes line 6
    settle();
    const int daub = bonusSheet ? 250 : 200, line = bonusSheet ? 2000 : 1000;
    EXPECT_EQ(counter(Counter::stotal), 2 * daub + 2 * line);
    EXPECT_EQ(s().linesLeft, 10);
    int awards = 0;
    for (int cue : cues()) awards += cue == 107;
    EXPECT_EQ(awards, 2);
    for (int K : {1, 6, 11, 16, 21, 2, 7, 12, 17, 22})
        EXPECT_EQ(cellPicture(K), PictureKey("CHESTD")) << "Picture" << K;
}

INSTANTIATE_TEST_SUITE_P(Races, LineFoundThenReplaced, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "BonusSheet" : "OrdinarySheet"; });

// One white wild daubs one cell: a second click before its spent mark, or one made after a
// re-spin that fell between the wild's daub and its spent mark, is an ordinary click.
struct OneWildCase {
    const char* name;
    bool acrossAReSpin;
};

void PrintTo(const OneWildCase& c, std::ostream* os) { *os << c.name; }

class OneWhiteWild : public PlayTest, public ::testing::WithParamInterface<OneWildCase> {};

TEST_P(OneWhiteWild, DaubsOneCell)
{
    const OneWildCase& c = GetParam();
    deal({6, 21, WHITE, 51, 66});
    reveal();
    run("click Form1 Picture28");
    if (c.acrossAReSpin) {
        queueReels(kNoMatch);
        run("click Form1 Labelspin\nwait 6");  // the splat's last frame: the re-spin is 1 ms off
        click(1);
        run("wait 1");  // the re-spin, then the wild's spent mark
        run("wait 100");
    } else {
        click(1);
    }
    click(2);
    EXPECT_EQ(s().cardNum[0], 0);
    EXPECT_EQ(s().cardNum[5], 16) << "Picture2 is not daubed";
    EXPECT_EQ(counter(Counter::stotal), 200);
    settle();
    EXPECT_EQ(s().whiteReel, 0);
    if (!c.acrossAReSpin) {
        EXPECT_EQ(reelPicture(3), PictureKey("WILDWHITEZ"));
    }
}

INSTANTIATE_TEST_SUITE_P(Races, OneWhiteWild,
                         ::testing::Values(OneWildCase{"TwoQuickClicks", false}, OneWildCase{"AcrossAReSpin", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The last open cell daubed in the splat, with no spin left: its lines are still checked and
// paid, the treasure bonus comes, and the ship deals the next sheet.
TEST_F(RaceTest, ADaubInTheSplatIsCheckedForLines)
{
    deal({6, 21, 36, 51, 65});
    reveal();
    for (int K = 1; K <= 24; ++K) s().cardNum[Form1::cardIndex(K)] = 0;
    setCounter(Counter::spin, 0);
    queueReels(kNoMatch);
    run("click Form1 Labelspin\nwait 3");
    click(25);
    ASSERT_EQ(s().cardNum[24], 0);
    settle();
    EXPECT_EQ(s().linesLeft, 0);
    EXPECT_EQ(counter(Counter::stotal), 200 + 12 * 1000 + 2000);  // the daub, the lines, the bonus
    EXPECT_EQ(counter(Counter::spin), 5);
    EXPECT_EQ(cellPicture(13), PictureKey("SHIP1"));
    queueCard();
    queueReels(kNoMatch);
    click(13);
    EXPECT_EQ(counter(Counter::sheet), 2);
}

// A new game started in the splat (of a spin, or of a next sheet) deals its card and rolls its
// first reels; the old splat hands over to nothing.
class NewGameInTheSplat : public PlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NewGameInTheSplat, DealsItsCardAndRolls)
{
    const bool nextSheet = GetParam();
    deal(kNoMatch);
    reveal();
    if (nextSheet) {
        s().linesLeft = 0;
        queueCard();
        click(13);
    } else {
        run("click Form1 Labelspin");
    }
    run("wait 2");
    ASSERT_TRUE(on(BoardTimer::Timer9));
    Card second{};
    for (int i = 0; i < 25; ++i) second[i] = 15 * (i / 5) + 15 - i % 5;
    queueCard(second);
    queueReels({1, 16, 31, 46, 61});
    run("menu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start");
    run("wait 1877");
    EXPECT_EQ(s().cardNum, second);
    for (int K = 1; K <= 25; ++K) EXPECT_EQ(cellPicture(K), PictureKey(second[Form1::cardIndex(K)])) << "Picture" << K;
    EXPECT_EQ(s().reelValue, (Reels{1, 16, 31, 46, 61}));
    EXPECT_TRUE(form1().labelspin().enabled);
    EXPECT_TRUE(on(BoardTimer::Timer2)) << "the first roll is being revealed";
    EXPECT_EQ(counter(Counter::spin), 19);
    EXPECT_EQ(counter(Counter::sheet), 1);
}

INSTANTIATE_TEST_SUITE_P(Races, NewGameInTheSplat, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OfANextSheet" : "OfASpin"; });

// Totals stop at the Long maximum instead of wrapping to a minus sign, and such a total still
// beats the tenth score.
struct LongCase {
    const char* name;
    std::int32_t playerTotal;
    const char* stotal;  // the caption of the sheet total
    bool finish;         // banked by the ship that ends the game, else by the next sheet
};

void PrintTo(const LongCase& c, std::ostream* os) { *os << c.name; }

class LongTotals : public PlayTest, public ::testing::WithParamInterface<LongCase> {};

TEST_P(LongTotals, StopAtTheLongMaximum)
{
    const LongCase& c = GetParam();
    deal(kNoMatch);
    reveal();
    s().playerTotal = c.playerTotal;
    form1().setValue(Counter::ptotal, c.playerTotal);
    form1().label(Counter::stotal).caption = c.stotal;
    if (c.finish) {
        s().Ship = kShipRaised;
    } else {
        s().linesLeft = 0;
        queueCard();
    }
    click(13);
    EXPECT_EQ(s().playerTotal, 2147483647);
    EXPECT_EQ(form1().label(Counter::ptotal).caption, "2147483647");
    if (c.finish) {
        EXPECT_EQ(s().Ship, kEntryPending);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Races, LongTotals,
    ::testing::Values(LongCase{"BankedByTheNextSheet", 2147480000, "10000", false},
                      LongCase{"BankedByTheShip", 2147483000, "5000", true},
                      LongCase{"ASheetTotalPastTheRange", 5, "99999999999", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A counter that reaches its limit stays there: a daub and a line on a sheet total at the top.
TEST_F(RaceTest, ACounterStopsAtTheLongMaximum)
{
    deal({1, 16, 31, 46, 61});
    reveal();
    daubed({2, 3, 4, 5});
    setCounter(Counter::stotal, 2147483600);
    click(1);
    EXPECT_EQ(form1().label(Counter::stotal).caption, "2147483647");
    settle();
    EXPECT_EQ(form1().label(Counter::stotal).caption, "2147483647");
}

}  // namespace
}  // namespace corvallo::testing
