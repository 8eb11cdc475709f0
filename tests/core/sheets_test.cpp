// Sheets and the end of a game: the centre cell's move to the next sheet with everything it
// resets, bonus sheets, and the two ways the ship ends a game.
#include <algorithm>
#include <string>
#include <vector>

#include "core/play_fixture.h"

namespace corvallo::testing {
namespace {

constexpr Reels kBlue = {BLUE, BLUE, BLUE, BLUE, BLUE};

// A card unlike the plain one: each column's numbers from the bottom of its range up.
Card secondCard()
{
    Card card{};
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) card[5 * c + r] = 15 * c + 15 - r;
    return card;
}

class SheetTest : public PlayTest {
protected:
    // Plays the plain card to its end with five rolls of blue wilds, a row a roll, through
    // every line award and the treasure bonus.
    void completeTheCard()
    {
        deal(kBlue);
        for (int row = 0; row < 5; ++row) {
            if (row > 0) respin(kBlue);
            reveal();
            for (int K = 5 * row + 1; K <= 5 * row + 5; ++K) {
                click(K);
                settle();
            }
        }
    }

    // A game down to its last spin: Picture1 daubed, one spin left, then the spin that uses it
    // up, rolling `reels`, which the last-spin check judges.
    void lastSpin(const Reels& reels)
    {
        deal({1, 16, 31, 46, 61});
        reveal();
        click(1);
        settle();
        setCounter(Counter::spin, 1);
        respin(reels);
    }
};

TEST_F(SheetTest, ACompleteCardContinuesOnABonusSheet)
{
    completeTheCard();
    ASSERT_EQ(s().linesLeft, 0);
    ASSERT_EQ(cellPicture(13), PictureKey("SHIP1"));
    const int sheetTotal = counter(Counter::stotal);
    const int spin = counter(Counter::spin);
    const std::string hscore = form1().label(Counter::hscore).caption;
    // Left over from the card: a free count and a white wild still selected.
    setCounter(Counter::free, 2);
    s().whiteReel = 3;
    form1().on(BoardTimer::Timer3);
    s().lineOpen[4] = 0;

    queueCard(secondCard());
    queueReels({14, 16, 31, 46, 61});
    click(13);
    EXPECT_EQ(counter(Counter::sheet), 2);
    EXPECT_EQ(s().bonusSheet, 1);
    EXPECT_EQ(s().playerTotal, sheetTotal);
    EXPECT_EQ(form1().label(Counter::ptotal).caption, std::to_string(sheetTotal));
    EXPECT_EQ(counter(Counter::stotal), 0);
    EXPECT_EQ(counter(Counter::free), 0);
    EXPECT_EQ(counter(Counter::spin), spin) << "spins carry over";
    EXPECT_EQ(form1().label(Counter::hscore).caption, hscore);
    EXPECT_EQ(s().whiteReel, 0) << "a selected white wild does not survive the sheet";
    EXPECT_EQ(s().specialSeen, 0);
    EXPECT_EQ(s().daubCount, 0);
    EXPECT_EQ(s().linesLeft, 12);
    EXPECT_EQ(s().lineOpen, (std::array<int, 12>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s().cardNum, secondCard());
    EXPECT_EQ(s().Ship, kPlaying);
    for (int t = 0; t <= 8; ++t) EXPECT_FALSE(on(static_cast<BoardTimer>(t))) << "Timer" << t;
    for (int K = 1; K <= 25; ++K) EXPECT_EQ(form1().cell(K).enabled, K != 13) << "Picture" << K;
    EXPECT_EQ(cellPicture(1), PictureKey("CHESTD")) << "the chests stay until the deal";
    EXPECT_TRUE(on(BoardTimer::Timer9));
    EXPECT_EQ(s().respinNext, 0);

    // The splat hands over to the deal of the new card, not to a re-spin.
    run("wait 6");
    EXPECT_TRUE(on(BoardTimer::Timer1));
    EXPECT_FALSE(on(BoardTimer::Timer10));
    EXPECT_EQ(s().respinNext, 1);
    run("wait 1875");
    EXPECT_EQ(cellPicture(1), PictureKey(15));
    EXPECT_EQ(cellPicture(25), PictureKey(71));
    EXPECT_EQ(counter(Counter::spin), spin - 1) << "the sheet's first roll costs a spin";
    EXPECT_EQ(s().reelLock, (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(form1().labelspin().enabled);
    EXPECT_FALSE(form1().cell(13).enabled);
    run("wait 1000");
    EXPECT_TRUE(form1().cell(13).enabled) << "the reveal enables the centre again";

    // A bonus sheet pays 250 a daub.
    click(6);  // shows 14, as reel 1 does
    EXPECT_EQ(counter(Counter::stotal), 250);
}

// The centre deals the next sheet only once the card is complete, its treasure bonus paid and
// a spin is left.
struct NextSheetCase {
    const char* name;
    int linesLeft, spin;
    bool deals;
};

void PrintTo(const NextSheetCase& c, std::ostream* os) { *os << c.name; }

class CentreCell : public PlayTest, public ::testing::WithParamInterface<NextSheetCase> {};

TEST_P(CentreCell, DealsTheNextSheetOnlyWhenItsConditionsHold)
{
    const NextSheetCase& c = GetParam();
    deal(kNoMatch);
    reveal();
    s().linesLeft = c.linesLeft;
    setCounter(Counter::spin, c.spin);
    click(13);
    EXPECT_EQ(counter(Counter::sheet), c.deals ? 2 : 1);
    EXPECT_EQ(on(BoardTimer::Timer9), c.deals);
    EXPECT_EQ(s().linesLeft, c.deals ? 12 : c.linesLeft);
}

INSTANTIATE_TEST_SUITE_P(Sheets, CentreCell,
                         ::testing::Values(NextSheetCase{"CardIncomplete", 12, 5, false},
                                           NextSheetCase{"SomeLinesPaid", 3, 5, false},
                                           NextSheetCase{"TreasureBonusRunning", 100, 5, false},
                                           NextSheetCase{"NoSpinLeft", 0, 0, false},
                                           NextSheetCase{"CompleteWithASpin", 0, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The end of a game. With no spin left a roll that leaves fewer than three columns daubable,
// and some column unfinishable, ends it: the ship is raised after the reveal when the roll
// showed a symbol, or by the next click on a card cell, after that click's own daub, when it
// did not. Daubs after the raise still count, banked by the click on the ship.
struct EndCase {
    const char* name;
    Reels lastRoll;
    int shipAfterCheck, shipDueAfterCheck;
    int raisingClick;  // the cell whose click raises the ship, or 0
    int totalAtRaise, total;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class GameOver : public SheetTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameOver, TheShipEndsTheGame)
{
    const EndCase& c = GetParam();
    lastSpin(c.lastRoll);
    EXPECT_EQ(counter(Counter::spin), 0);
    EXPECT_EQ(s().Ship, c.shipAfterCheck);
    EXPECT_EQ(s().shipDue, c.shipDueAfterCheck);

    run("wait 4999");
    EXPECT_FALSE(on(BoardTimer::timer11)) << "not before the fifth reel";
    run("wait 1");
    EXPECT_EQ(on(BoardTimer::timer11), c.raisingClick == 0);
    run("wait 1");
    if (c.raisingClick) {
        EXPECT_EQ(s().Ship, kPlaying);
        cues();
        click(c.raisingClick);
        EXPECT_TRUE(on(BoardTimer::timer11));
        run("wait 1");
        EXPECT_EQ(cues(), (std::vector<int>{106, 115}));
    }
    EXPECT_EQ(s().Ship, kShipRaised);
    EXPECT_EQ(s().shipDue, 0);
    EXPECT_EQ(cellPicture(13), PictureKey("SHIP2"));
    EXPECT_EQ(s().playerTotal, c.totalAtRaise);
    EXPECT_EQ(counter(Counter::stotal), 0);

    settle();
    click(7);  // shows 17, as reel 2 does: a daub after the raise still counts
    settle();
    run("click Form1 Labelspin");
    EXPECT_FALSE(on(BoardTimer::Timer9)) << "no spin once the ship is up";
    cues();
    click(13);
    EXPECT_EQ(s().Ship, kEntryPending) << "the fresh table's tenth score is 0";
    EXPECT_EQ(s().playerTotal, c.total);
    EXPECT_EQ(form1().label(Counter::ptotal).caption, std::to_string(c.total));
    EXPECT_EQ(counter(Counter::stotal), 0);
    EXPECT_EQ(cues(), std::vector<int>{115});
    EXPECT_TRUE(program().window("Form2")->open);
    EXPECT_EQ(program().active()->name(), "Form2");
    run("click Form1 Picture13");
    EXPECT_EQ(s().playerTotal, c.total) << "the game is finished once";
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, GameOver,
    ::testing::Values(
        // Column 0 keeps four open cells; only columns 0 and 1 are daubable.
        EndCase{"RollWithASymbolRaisesTheShipAfterTheReveal", {BLUE, 17, 40, 55, 70}, kShipRaised, 0, 0, 200, 400},
        // The same without a symbol: the click on Picture6 daubs 2 and is paid before the raise.
        EndCase{"RollWithoutASymbolRaisesItAtTheNextClick", {2, 17, 40, 55, 70}, kPlaying, 1, 6, 400, 600}),
    [](const auto& info) { return std::string(info.param.name); });

// With only the ship due, the spin button still works and the next check decides afresh.
TEST_F(SheetTest, ADueShipWaitsWhileThePlayerSpins)
{
    lastSpin({2, 17, 40, 55, 70});
    ASSERT_EQ(s().shipDue, 1);
    reveal();
    respin({2, 17, 32, 55, 70});  // free at 0 spins; three columns daubable: play goes on
    EXPECT_EQ(counter(Counter::spin), 0);
    EXPECT_EQ(s().Ship, kPlaying);
    EXPECT_EQ(s().shipDue, 0);
    reveal();
    click(6);
    run("wait 1");
    EXPECT_FALSE(on(BoardTimer::timer11));
    EXPECT_EQ(cellPicture(13), PictureKey(33));
}

// A total equal to the tenth score does not enter the table.
struct TenthCase {
    int tenth;
    int ship;
};

void PrintTo(const TenthCase& c, std::ostream* os) { *os << "tenth score " << c.tenth; }

class TenthScore : public SheetTest, public ::testing::WithParamInterface<TenthCase> {};

TEST_P(TenthScore, MustBeBeaten)
{
    const TenthCase& c = GetParam();
    lastSpin({BLUE, 17, 40, 55, 70});
    reveal();
    run("wait 1");
    ASSERT_EQ(s().playerTotal, 200);
    ScoreTable table;
    for (int k = 0; k < 10; ++k) {
        table.scoreDate[k] = "1/1/2026";
        table.scoreName[k] = "Old";
        table.scoreValue[k] = c.tenth + 100 * (9 - k);
    }
    program().files.WriteScoreTable(table);
    cues();
    click(13);
    EXPECT_EQ(s().Ship, c.ship);
    EXPECT_EQ(program().window("Form2")->open, c.ship == kEntryPending);
    EXPECT_EQ(cues(), c.ship == kEntryPending ? std::vector<int>{115} : std::vector<int>{});
    EXPECT_EQ(program().files.ReadScoreTable().scoreValue, table.scoreValue) << "nothing is saved yet";
}

INSTANTIATE_TEST_SUITE_P(Sheets, TenthScore,
                         ::testing::Values(TenthCase{199, kEntryPending}, TenthCase{200, kGameOver},
                                           TenthCase{201, kGameOver}));

// The ship is raised, then the daubs that are left complete the card: the treasure bonus gives
// five spins and puts "SHIP1" over "SHIP2", and the next click on the centre both deals the next
// sheet and finishes the game. The spin button stays refused on the new sheet.
TEST_F(SheetTest, ACardCompletedAfterTheShipDealsAndFinishesOnOneClick)
{
    deal({1, 16, 31, 46, WHITE});
    reveal();
    for (int K = 1; K <= 25; ++K)
        if (K != 1 && K != 6) s().cardNum[Form1::cardIndex(K)] = 0;
    setCounter(Counter::spin, 1);
    run("click Form1 Picture30");  // the white wild, selected and kept over the re-spin
    ASSERT_EQ(s().whiteReel, 5);
    respin({BLUE, 20, 40, 55, 70});  // column 0 keeps two open cells: the ship comes
    ASSERT_EQ(s().Ship, kShipRaised);
    reveal();
    run("wait 1");
    ASSERT_EQ(cellPicture(13), PictureKey("SHIP2"));
    click(1);  // the white wild; the blue wild on reel 1 keeps its value
    settle();
    click(6);  // the blue wild: the card is complete
    settle();
    EXPECT_EQ(s().linesLeft, 0);
    EXPECT_EQ(counter(Counter::spin), 5);
    EXPECT_EQ(cellPicture(13), PictureKey("SHIP1"));
    EXPECT_EQ(s().Ship, kShipRaised);

    queueCard(secondCard());
    queueReels({1, 16, 31, 46, 61});
    click(13);
    EXPECT_EQ(counter(Counter::sheet), 2);
    EXPECT_EQ(s().Ship, kEntryPending);
    EXPECT_EQ(s().playerTotal, 200 + 200 + 12 * 1000 + 2000);
    settle();
    EXPECT_TRUE(form1().labelspin().enabled);
    run("click Form1 Labelspin");
    EXPECT_FALSE(on(BoardTimer::Timer9)) << "the game is over, though a new sheet was dealt";
}

}  // namespace
}  // namespace corvallo::testing
