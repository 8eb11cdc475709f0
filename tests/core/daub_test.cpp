// Daubing a cell: what each thing a reel can show allows, the lock each click leaves, the
// points, the spin bonuses of the third and later daubs, and the refusals while a line is
// checked or paid.
#include <string>
#include <vector>

#include "core/play_fixture.h"

namespace corvallo::testing {
namespace {

using DaubTest = PlayTest;

struct DaubCase {
    const char* name;
    int reel;          // what reel 1, under column 0, shows
    int free;          // free symbols collected
    int bonusSheet;
    bool spentFirst;   // reel 1 has already served Picture1
    int clicked;       // a cell of column 0: Picture1 shows 1, Picture6 shows 2
    bool daubs;
    int valueAfter, lockAfter;
    PictureKey reelAfter;
};

void PrintTo(const DaubCase& c, std::ostream* os) { *os << c.name; }

class DaubTable : public PlayTest, public ::testing::WithParamInterface<DaubCase> {};

TEST_P(DaubTable, TheReelUnderTheColumnDecides)
{
    const DaubCase& c = GetParam();
    deal({c.reel, 16, 31, 46, 61});
    reveal();
    s().bonusSheet = c.bonusSheet;
    setCounter(Counter::free, c.free);
    if (c.spentFirst) {
        click(1);
        settle();
    }
    const int stotal = counter(Counter::stotal);
    const int i = Form1::cardIndex(c.clicked);
    cues();
    click(c.clicked);
    EXPECT_EQ(s().cardNum[i], c.daubs ? 0 : plainNumber(c.clicked));
    EXPECT_EQ(s().reelValue[0], c.valueAfter);
    EXPECT_EQ(s().reelLock[0], c.lockAfter);
    EXPECT_EQ(reelPicture(1), c.reelAfter);
    EXPECT_EQ(cellPicture(c.clicked), c.daubs ? PictureKey("CHEST") : PictureKey(plainNumber(c.clicked)));
    EXPECT_EQ(counter(Counter::stotal), stotal + (c.daubs ? (c.bonusSheet ? 250 : 200) : 0));
    EXPECT_EQ(on(BoardTimer::Timer5), c.daubs) << "only a daub asks for a line check";
    EXPECT_EQ(cues(), c.daubs ? std::vector<int>{106} : std::vector<int>{});
    EXPECT_EQ(s().reelLock[1], 0) << "other columns keep their locks";
}

INSTANTIATE_TEST_SUITE_P(
    Daub, DaubTable,
    ::testing::Values(
        DaubCase{"ItsOwnNumber", 1, 0, 0, false, 1, true, 0, 1, 101},
        DaubCase{"ItsOwnNumberOnABonusSheet", 1, 0, 1, false, 1, true, 0, 1, 101},
        DaubCase{"AnotherCellsNumber", 2, 0, 0, false, 1, false, 2, 1, 102},
        DaubCase{"BlueWild", BLUE, 0, 0, false, 6, true, 0, 1, "WILDBLUEZ"},
        DaubCase{"FreeSymbolWithThreeCollected", FREE, 3, 0, false, 6, true, 0, 1, "FREE"},
        DaubCase{"FreeSymbolWithTwoCollected", FREE, 2, 0, false, 6, false, 200, 1, "FREE"},
        DaubCase{"Skull", SKULL, 0, 0, false, 1, false, 100, 1, "SKULL"},
        DaubCase{"MoneyBag", MONEY, 0, 0, false, 1, false, 300, 1, "MONEY"},
        // An unselected white wild daubs nothing and stays free to be selected.
        DaubCase{"UnselectedWhiteWild", WHITE, 0, 0, false, 1, false, 500, 0, "WILDWHITE"},
        DaubCase{"SpentReel", 1, 0, 0, true, 6, false, 0, 1, 101}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused click in a column locks it, but a later click on the cell that matches still daubs:
// an exact match frees its reel first.
TEST_F(DaubTest, AnExactMatchFreesALockedReel)
{
    deal({2, 16, 31, 46, 61});
    reveal();
    click(1);  // shows 1, the reel 2
    EXPECT_EQ(s().reelLock[0], 1);
    click(6);  // shows 2
    EXPECT_EQ(s().cardNum[1], 0);
    EXPECT_EQ(s().reelValue[0], 0);
}

// The reels' values are set at the roll, so a matching cell can be daubed before its reel has
// been shown; a blue wild cannot, its reel is still locked.
TEST_F(DaubTest, AMatchingCellIsDaubedBeforeItsReelIsShown)
{
    deal({1, BLUE, 31, 46, 61});
    click(1);
    EXPECT_EQ(s().cardNum[0], 0);
    run("wait 50");
    click(2);
    EXPECT_EQ(s().cardNum[5], 16) << "the blue wild's reel is still locked";
    EXPECT_EQ(s().reelLock[1], 1);
    run("wait 1950");  // reel 2 shown
    click(2);
    EXPECT_EQ(s().cardNum[5], 0);
}

// While a line check or an award runs an ordinary daub is refused; a matching cell clicked then
// still frees its reel, so the daub succeeds once the board is at rest.
TEST_F(DaubTest, AnOrdinaryDaubWaitsForTheLineCheck)
{
    deal({1, 16, 31, 46, 61});
    click(1);
    ASSERT_TRUE(on(BoardTimer::Timer5));
    click(2);  // shows 16, reel 2 not shown yet
    EXPECT_EQ(s().cardNum[5], 16);
    EXPECT_EQ(s().reelLock[1], 0) << "the exact match freed the reel though the daub was refused";
    EXPECT_EQ(counter(Counter::stotal), 200);
    run("wait 50");
    click(2);
    EXPECT_EQ(s().cardNum[5], 0);
    EXPECT_EQ(counter(Counter::stotal), 400);
}

// A click on a free symbol before the third is collected locks its column for the rest of the
// spin, even once the third free symbol comes later in the same reveal.
TEST_F(DaubTest, AFreeSymbolClickedTooEarlyStaysLocked)
{
    deal({FREE, FREE, FREE, 46, 61});
    run("wait 1000");
    click(1);
    EXPECT_EQ(s().reelLock[0], 1);
    run("wait 2000");
    ASSERT_EQ(counter(Counter::free), 3);
    click(6);
    EXPECT_EQ(s().cardNum[1], 2) << "the locked free symbol daubs nothing";
    click(7);
    EXPECT_EQ(s().cardNum[6], 0) << "a free symbol that was never tried daubs in its column";
}

// A click on a daubed cell changes nothing.
TEST_F(DaubTest, ADaubedCellIsNotDaubedAgain)
{
    deal({BLUE, 16, 31, 46, 61});
    reveal();
    click(1);
    settle();
    const auto before = board();
    click(1);
    EXPECT_EQ(board(), before);
}

// The third daub after a roll pays 3 spins when the roll showed no symbol, 2 when it did; every
// later daub after the same roll pays 2. A re-spin starts the count again.
struct BonusCase {
    const char* name;
    Reels reels;
    std::vector<int> spinAfterEachDaub;
};

void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

class SpinBonus : public PlayTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(SpinBonus, ComesWithTheThirdAndEveryLaterDaub)
{
    const BonusCase& c = GetParam();
    deal(c.reels);
    reveal();
    std::vector<int> spins;
    for (int K = 1; K <= 5; ++K) {
        click(K);  // the top row: every reel shows its cell's number or a blue wild
        spins.push_back(counter(Counter::spin));
        settle();
    }
    EXPECT_EQ(spins, c.spinAfterEachDaub);
    EXPECT_EQ(s().daubCount, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Daub, SpinBonus,
    ::testing::Values(BonusCase{"RollWithoutSymbol", {1, 16, 31, 46, 61}, {19, 19, 22, 24, 26}},
                      BonusCase{"RollWithASymbol", {1, 16, 31, 46, BLUE}, {19, 19, 21, 23, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DaubTest, EveryRollStartsTheDaubCountAgain)
{
    deal({1, 16, 31, 46, 61});
    reveal();
    for (int K : {1, 2, 3}) {
        click(K);
        settle();
    }
    EXPECT_EQ(counter(Counter::spin), 22);
    respin({2, 17, 32, 47, 62});  // a used roll: one spin
    EXPECT_EQ(counter(Counter::spin), 21);
    EXPECT_EQ(s().daubCount, 0);
    reveal();
    for (int K : {6, 7}) {
        click(K);
        settle();
    }
    EXPECT_EQ(counter(Counter::spin), 21);
    click(8);
    EXPECT_EQ(counter(Counter::spin), 24);
}

}  // namespace
}  // namespace corvallo::testing
