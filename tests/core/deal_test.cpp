#include <set>

#include "core/driver_fixture.h"

namespace corvallo::testing {
namespace {

using DealTest = DriverTest;

TEST_F(DealTest, StartingAGameDealsTheCardAndMakesTheFirstRoll)
{
    startGame();
    run("wait 2000");
    const auto d = dump();
    const auto& b = d["windows"]["Form1"];
    EXPECT_EQ(b["controls"]["spin"]["caption"], "19");
    EXPECT_TRUE(b["controls"]["Labelspin"]["enabled"]);
    EXPECT_TRUE(b["timers"]["Timer2"]["on"]);
    for (int K = 1; K <= 25; ++K) {
        const int i = Form1::cardIndex(K);
        EXPECT_EQ(b["controls"]["Picture" + std::to_string(K)]["picture"], b["state"]["cardNum"][i]);
    }
    // The board's music, 25 deal ticks 75 ms apart, and the stop at the last one.
    const auto& sound = d["sound"];
    ASSERT_EQ(sound.size(), 28u) << sound.dump();
    EXPECT_EQ(sound[1]["cue"], 103);
    for (int n = 0; n < 25; ++n) EXPECT_EQ(sound[2 + n]["cue"], 101);
    EXPECT_EQ(sound[3]["t"].get<int>() - sound[2]["t"].get<int>(), 75);
    EXPECT_TRUE(sound[27]["stop"]);
    EXPECT_EQ(sound[27]["t"], sound[26]["t"]);
}

// One tick at a time: the cell of card index s - 1 is shown at the s-th tick, 75 ms apart,
// column by column, with cue 101 restarted at each; the 25th tick also stops the sound and rolls.
TEST_F(DealTest, TheDealShowsOneCellPerTickInColumnOrder)
{
    startGame();
    const std::int64_t t0 = dump()["time"];  // Timer0 was switched on now
    run("wait 1");  // the new game; Timer1 counts from here
    const int order[25] = {1, 6, 11, 16, 21, 2, 7, 12, 17, 22, 3, 8, 13, 18, 23,
                           4, 9, 14, 19, 24, 5, 10, 15, 20, 25};
    std::set<int> shown;
    for (int s = 1; s <= 25; ++s) {
        run("wait 74");
        ASSERT_EQ(board()["state"]["seqStep"], s) << "the tick came early";
        run("wait 1");
        const auto d = dump();
        const auto& b = d["windows"]["Form1"];
        const int K = order[s - 1];
        shown.insert(K);
        for (int cell = 1; cell <= 25; ++cell) {
            const auto& pic = b["controls"]["Picture" + std::to_string(cell)]["picture"];
            if (shown.count(cell)) EXPECT_EQ(pic, b["state"]["cardNum"][Form1::cardIndex(cell)]) << cell;
            else EXPECT_EQ(pic, "BLANKA") << "cell " << cell << " at tick " << s;
        }
        const std::int64_t at = t0 + 1 + 75 * s;
        nlohmann::json sound = {{{"t", at}, {"cue", 101}}};
        if (s < 25) {
            EXPECT_EQ(b["state"]["seqStep"], s + 1);
            EXPECT_EQ(b["state"]["scratchPic"], b["state"]["cardNum"][s - 1]);
            EXPECT_TRUE(b["timers"]["Timer1"]["on"]);
            EXPECT_FALSE(b["controls"]["Labelspin"]["enabled"]);
        } else {
            sound.push_back({{"t", at}, {"stop", true}});
        }
        EXPECT_EQ(d["sound"], sound) << "tick " << s;
        EXPECT_EQ(b["state"]["soundId"], 101);
    }
    // The first roll closes the 25th tick.
    const auto b = board();
    EXPECT_EQ(b["state"]["seqStep"], 1);
    EXPECT_FALSE(b["timers"]["Timer1"]["on"]);
    EXPECT_TRUE(b["timers"]["Timer2"]["on"]);
    EXPECT_TRUE(b["controls"]["Labelspin"]["enabled"]);
    EXPECT_EQ(b["controls"]["spin"]["caption"], "19");
    EXPECT_EQ(b["state"]["reelLock"], nlohmann::json({1, 1, 1, 1, 1}));
}

// The reels keep what they showed until the reveal of the first roll.
TEST_F(DealTest, TheDealLeavesTheReelsAlone)
{
    startGame();
    run("wait 1876");
    for (int k = 26; k <= 30; ++k) EXPECT_EQ(board()["controls"]["Picture" + std::to_string(k)]["picture"], "BLANKB");
}

}  // namespace
}  // namespace corvallo::testing
