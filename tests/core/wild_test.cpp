// The wilds: a white wild selected on its reel daubs any cell of the card, also during a line
// award and after a re-spin; a skull on a bonus sheet turning into a blue wild.
#include <string>
#include <vector>

#include "core/play_fixture.h"

namespace corvallo::testing {
namespace {

using WhiteWildTest = PlayTest;
using BlueWildTest = PlayTest;

TEST_F(WhiteWildTest, SelectedItFlashesAndDaubsAnyCellOfTheCard)
{
    deal({1, 16, WHITE, 46, 61});
    reveal();
    cues();
    run("click Form1 Picture28");
    EXPECT_EQ(s().whiteReel, 3);
    EXPECT_EQ(s().reelValue[2], 0) << "the wild no longer serves its own column";
    EXPECT_EQ(cues(), std::vector<int>{111});
    for (const char* frame : {"WILDWHITEA", "WILDWHITEB", "WILDWHITEC", "WILDWHITE", "WILDWHITEA"}) {
        run("wait 75");
        EXPECT_EQ(reelPicture(3), PictureKey(frame));
    }
    // Picture25 shows 75 and its reel 61: only the wild can daub it.
    click(25);
    EXPECT_EQ(s().cardNum[24], 0);
    EXPECT_EQ(s().reelValue[4], 61) << "the clicked column's reel keeps its value";
    EXPECT_EQ(s().reelLock[4], 0) << "and ends unlocked";
    EXPECT_FALSE(on(BoardTimer::Timer3));
    EXPECT_TRUE(on(BoardTimer::Timer4));
    EXPECT_EQ(counter(Counter::stotal), 200);
    run("wait 1");
    EXPECT_EQ(reelPicture(3), PictureKey("WILDWHITEZ"));
    EXPECT_EQ(s().whiteReel, 0);
    EXPECT_FALSE(on(BoardTimer::Timer4));
    run("wait 50");
    click(5);  // shows 61: its reel still serves it
    EXPECT_EQ(s().cardNum[20], 0);
}

// A click on a reel selects only an unlocked white wild, and only while no other is selected.
struct SelectCase {
    const char* name;
    Reels reels;
    bool revealed;
    int otherSelected;  // a reel whose white wild is selected first, or 0
    int clickedReel;
    bool selects;
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

class SelectWhiteWild : public PlayTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectWhiteWild, OnlyAnUnlockedUnselectedWhiteWild)
{
    const SelectCase& c = GetParam();
    deal(c.reels);
    if (c.revealed) reveal();
    // A locked reel cannot be clicked before its reveal enables it; a selection of it would
    // still be refused by its lock.
    for (int k = 1; k <= 5; ++k) form1().reel(k).enabled = true;
    if (c.otherSelected) run("click Form1 Picture" + std::to_string(25 + c.otherSelected));
    const int selectedBefore = s().whiteReel;
    const auto value = s().reelValue[c.clickedReel - 1];
    run("click Form1 Picture" + std::to_string(25 + c.clickedReel));
    EXPECT_EQ(s().whiteReel, c.selects ? c.clickedReel : selectedBefore);
    EXPECT_EQ(s().reelValue[c.clickedReel - 1], c.selects ? 0 : value);
}

INSTANTIATE_TEST_SUITE_P(
    Wild, SelectWhiteWild,
    ::testing::Values(SelectCase{"Revealed", {1, WHITE, 31, 46, 61}, true, 0, 2, true},
                      SelectCase{"StillLocked", {1, WHITE, 31, 46, 61}, false, 0, 2, false},
                      SelectCase{"AnotherIsSelected", {WHITE, 16, 31, 46, WHITE}, true, 1, 5, false},
                      SelectCase{"ANumber", {1, WHITE, 31, 46, 61}, true, 0, 1, false},
                      SelectCase{"ABlueWild", {BLUE, WHITE, 31, 46, 61}, true, 0, 1, false},
                      SelectCase{"TheSelectedOneAgain", {1, WHITE, 31, 46, 61}, true, 2, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the first white wild is used, a second one on the same roll can be selected.
TEST_F(WhiteWildTest, ASecondWildWaitsForTheFirstToBeUsed)
{
    deal({WHITE, 16, 31, 46, WHITE});
    reveal();
    run("click Form1 Picture26\nclick Form1 Picture30");
    EXPECT_EQ(s().whiteReel, 1);
    click(13);
    run("wait 1");
    run("click Form1 Picture30");
    EXPECT_EQ(s().whiteReel, 5);
}

// A click under an unselected white wild leaves its reel unlocked, so it can still be selected.
TEST_F(WhiteWildTest, AMissedClickUnderItLeavesItSelectable)
{
    deal({1, 16, WHITE, 46, 61});
    reveal();
    click(3);
    EXPECT_EQ(s().reelLock[2], 0);
    run("click Form1 Picture28");
    EXPECT_EQ(s().whiteReel, 3);
}

// A daub with a selected white wild is taken even while a line is being paid. Its own line
// check then runs in the middle of the award: finding nothing, it stops the award's pictures
// but not its pay; finding a line, the new line takes the award over.
struct DuringAwardCase {
    const char* name;
    int wildCell;                 // the cell the wild daubs during the award of line 1
    std::vector<int> alsoDaubed;  // cells daubed beforehand
    std::vector<int> linesPaid;
    int stotal;
};

void PrintTo(const DuringAwardCase& c, std::ostream* os) { *os << c.name; }

class WhiteWildDuringAnAward : public PlayTest, public ::testing::WithParamInterface<DuringAwardCase> {};

TEST_P(WhiteWildDuringAnAward, IsTakenAndItsLineCheckCutsIn)
{
    const DuringAwardCase& c = GetParam();
    deal({1, 16, WHITE, 46, 61});
    reveal();
    daubed({2, 3, 4, 5});
    for (int K : c.alsoDaubed) s().cardNum[Form1::cardIndex(K)] = 0;
    click(1);         // completes line 1
    run("wait 50");   // the line check finds it
    ASSERT_TRUE(on(BoardTimer::Timer6));
    run("wait 150");  // frames 1 and 2 of its award: paid
    run("click Form1 Picture28");
    click(c.wildCell);
    EXPECT_EQ(s().cardNum[Form1::cardIndex(c.wildCell)], 0) << "the wild daubs during the award";
    EXPECT_EQ(linesAwardedUntilRest(), c.linesPaid);
    EXPECT_EQ(counter(Counter::stotal), c.stotal);
    EXPECT_EQ(s().linesLeft, 12 - 1 - static_cast<int>(c.linesPaid.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Wild, WhiteWildDuringAnAward,
    ::testing::Values(
        // Line 1's award goes on counting frames and is paid once: 200 + 1000 + 200.
        DuringAwardCase{"CompletesNothing", 25, {}, {}, 1400},
        // Column 4 is complete with the wild's daub of Picture25: line 10 takes over.
        DuringAwardCase{"CompletesALine", 25, {10, 15, 20}, {10}, 2400}),
    [](const auto& info) { return std::string(info.param.name); });

// In the first case the award of line 1 keeps the frame it had shown when the wild's line
// check cleared its line: its cells stop tumbling.
TEST_F(WhiteWildTest, AnAwardCutInOnKeepsItsLastPicture)
{
    deal({1, 16, WHITE, 46, 61});
    reveal();
    daubed({2, 3, 4, 5});
    click(1);
    run("wait 200");  // the check, then frames 1 and 2
    run("click Form1 Picture28");
    click(25);
    settle();
    for (int K = 1; K <= 5; ++K) EXPECT_EQ(cellPicture(K), PictureKey("CHESTB")) << "Picture" << K;
    EXPECT_EQ(cellPicture(25), PictureKey("CHEST"));
}

// A re-spin stops the flashing but keeps the selection: the next cell click daubs with the
// wild, and its reel is marked used over whatever the new roll put there.
TEST_F(WhiteWildTest, ASelectedWildSurvivesAReSpin)
{
    deal({1, 16, WHITE, 46, 61});
    reveal();
    run("click Form1 Picture28");
    respin({2, 17, 32, 47, 62});
    EXPECT_FALSE(on(BoardTimer::Timer3));
    EXPECT_EQ(s().whiteReel, 3);
    reveal();
    EXPECT_EQ(reelPicture(3), PictureKey(132));
    click(25);  // shows 75; reel 5 shows 62
    EXPECT_EQ(s().cardNum[24], 0);
    run("wait 1");
    EXPECT_EQ(reelPicture(3), PictureKey("WILDWHITEZ"));
    EXPECT_EQ(s().reelValue[2], 32) << "the re-rolled reel still serves its column";
    run("wait 50");
    click(8);  // shows 32
    EXPECT_EQ(s().cardNum[11], 0);
}

// The turn of a skull on a sheet's first roll: the reveal pauses on it, the turn's first frame
// comes a second later and the others 75 ms apart; the column stays locked until the twelfth
// frame, and the reveal goes on a second after it.
TEST_F(BlueWildTest, TheTurnPausesTheRevealAndUnlocksItsColumnAtTheEnd)
{
    deal({1, 16, SKULL, 46, 61});
    queueSkullDraw(3);
    s().bonusSheet = 1;
    setCounter(Counter::stotal, 1000);
    run("wait 3000");
    ASSERT_TRUE(on(BoardTimer::Timer7));
    cues();
    run("wait 999");
    EXPECT_EQ(reelPicture(3), PictureKey("SKULL"));
    const char* frames[] = {"WILDBLUEA", "WILDBLUEB", "WILDBLUEC", "WILDBLUE"};
    for (int f = 1; f <= 12; ++f) {
        run(f == 1 ? "wait 1" : "wait 75");
        EXPECT_EQ(reelPicture(3), PictureKey(frames[(f - 1) % 4])) << "frame " << f;
        EXPECT_EQ(s().reelValue[2], 400) << "frame " << f;
        if (f < 12) {
            EXPECT_EQ(s().reelLock[2], 1) << "frame " << f;
            click(3);
            EXPECT_EQ(s().cardNum[10], 31) << "no daub during the turn, frame " << f;
        }
    }
    EXPECT_EQ(cues(), std::vector<int>{111}) << "the turn starts one cue";
    EXPECT_EQ(s().reelLock[2], 0);
    EXPECT_FALSE(on(BoardTimer::Timer7));
    EXPECT_EQ(form1().timer(BoardTimer::Timer7).interval(), 1000);
    EXPECT_EQ(counter(Counter::stotal), 1000) << "a turning skull does not halve";
    EXPECT_EQ(s().seqStep, 4);
    run("wait 999");
    EXPECT_EQ(reelPicture(4), PictureKey("BLANKB"));
    run("wait 1");
    EXPECT_EQ(reelPicture(4), PictureKey(146));
    click(8);  // the blue wild serves any cell of its column
    EXPECT_EQ(s().cardNum[11], 0);
    EXPECT_EQ(reelPicture(3), PictureKey("WILDBLUEZ"));
}

// On a re-spin a reel that was unlocked before the roll can be daubed by the turning wild at
// once; frames 5 and 9 give it the wild's value again, so a wild spent before frame 9 serves
// again after the turn, one spent after frame 9 does not.
struct RearmCase {
    int spentAfterFrame;
    bool servesAfterTheTurn;
};

void PrintTo(const RearmCase& c, std::ostream* os) { *os << "spent after frame " << c.spentAfterFrame; }

class BlueWildRearm : public PlayTest, public ::testing::WithParamInterface<RearmCase> {};

TEST_P(BlueWildRearm, FramesFiveAndNineGiveTheValueBack)
{
    const RearmCase& c = GetParam();
    deal({1, 16, 31, 46, 61});
    reveal();
    s().bonusSheet = 1;
    respin({1, 16, SKULL, 46, 61});
    queueSkullDraw(2);
    run("wait 3000");  // reels 1 and 2, then the skull of reel 3 hands over to the turn
    ASSERT_TRUE(on(BoardTimer::Timer7));
    ASSERT_EQ(s().reelLock[2], 0) << "unlocked since the first roll's reveal";
    run("wait 1000");  // frame 1
    for (int f = 2; f <= c.spentAfterFrame; ++f) run("wait 75");
    click(3);
    EXPECT_EQ(s().cardNum[10], 0) << "the turning wild serves at once";
    EXPECT_EQ(s().reelValue[2], 0);
    settle();  // the turn ends, the reveal goes on
    EXPECT_EQ(s().reelValue[2], c.servesAfterTheTurn ? 400 : 0);
    click(8);
    EXPECT_EQ(s().cardNum[11] == 0, c.servesAfterTheTurn);
}

INSTANTIATE_TEST_SUITE_P(Wild, BlueWildRearm,
                         ::testing::Values(RearmCase{1, true}, RearmCase{4, true}, RearmCase{8, true},
                                           RearmCase{9, false}, RearmCase{11, false}));

// A skull turned on reel 5 ends the reveal with the turn: no closing step, so a ship that is
// due at the end of the reveal is not raised by it.
TEST_F(BlueWildTest, ATurnOnTheLastReelEndsTheReveal)
{
    deal({1, 16, 31, 46, SKULL});
    queueSkullDraw(5);
    s().bonusSheet = 1;
    s().Ship = kShipRaised;
    run("wait 5000");
    ASSERT_TRUE(on(BoardTimer::Timer7));
    run("wait 1825");  // the twelve frames
    EXPECT_FALSE(on(BoardTimer::Timer7));
    EXPECT_FALSE(on(BoardTimer::Timer2));
    EXPECT_FALSE(on(BoardTimer::timer11));
    EXPECT_EQ(s().seqStep, 5);
    EXPECT_EQ(s().reelLock[4], 0);
}

// A turn cut short by a re-spin leaves Timer7 at 75 ms: the next turn's first frame comes 75 ms
// after its hand-over.
TEST_F(BlueWildTest, ATurnCutShortLeavesTheQuickInterval)
{
    deal({1, 16, 31, 46, 61});
    reveal();
    s().bonusSheet = 1;
    respin({SKULL, 16, 31, 46, 61});
    queueSkullDraw(1);
    run("wait 1000");
    ASSERT_TRUE(on(BoardTimer::Timer7));
    run("wait 1075");  // frames 1 and 2
    ASSERT_EQ(s().blueFrame, 3);
    respin({SKULL, 16, 31, 46, 61});
    queueSkullDraw(1);
    EXPECT_FALSE(on(BoardTimer::Timer7));
    run("wait 1000");  // the new skull hands over
    ASSERT_TRUE(on(BoardTimer::Timer7));
    run("wait 75");
    EXPECT_EQ(reelPicture(1), PictureKey("WILDBLUEA"));
}

}  // namespace
}  // namespace corvallo::testing
