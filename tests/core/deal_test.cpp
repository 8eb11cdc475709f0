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

}  // namespace
}  // namespace corvallo::testing
