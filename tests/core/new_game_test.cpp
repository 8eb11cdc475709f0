/*
 * Tests that starting a game from player selection resets the board. leaveAGameBehind fills the
 * board's counters, flags, cells and timers with values from a later game. After the Form3 start
 * and Timer0's tick, each must read its opening value, with only the deal timer left running.
 * Further tests check that the best score is reread from the Data file, that StopPlayTimers leaves
 * the non-play timers alone, and that DrawCard fills each column with five distinct numbers in its
 * range, drawing a whole column again on a repeat.
 */
#include <set>
#include <string>

#include "core/driver_fixture.h"
#include "core/temp_dir.h"

namespace corvallo::testing {
namespace {

class NewGameTest : public DriverTest {
protected:
    // A board left in the middle of a later game: every counter and flag the new game resets
    // holds something else.
    void leaveAGameBehind()
    {
        // Values are written straight into Form1's state and counters rather than played into, so
        // every one of them differs from the value the new game must set.
        Form1& b = form1();
        b.state.Ship = kEntryPending;
        b.state.shipDue = 1;
        b.state.respinNext = 0;
        b.state.specialSeen = 1;
        b.state.daubCount = 4;
        b.state.whiteReel = 3;
        b.state.bonusSheet = 1;
        b.state.linesLeft = 100;
        b.state.lineOpen.fill(0);
        b.state.playerTotal = 81000;
        b.setValue(Counter::sheet, 4);
        b.setValue(Counter::stotal, 12500);
        b.setValue(Counter::ptotal, 81000);
        b.setValue(Counter::spin, 0);
        b.setValue(Counter::free, 3);
        // Odd cells are disabled and the spin button enabled, the reverse of what the test expects
        // after the restart.
        for (int K = 1; K <= 25; ++K) b.cell(K).enabled = K % 2 == 0;
        b.labelspin().enabled = true;
        // These play timers are switched on so the test can see the restart cut them off.
        for (BoardTimer t : {BoardTimer::Timer3, BoardTimer::Timer5, BoardTimer::Timer6, BoardTimer::Timer8})
            b.on(t);
    }
    void startFromPlayerSelection() { run("menu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start"); }
};

TEST_F(NewGameTest, EveryCounterAndFlagOfAGameStartsAfresh)
{
    run("launch\nclick frmSplash Picture1");
    leaveAGameBehind();
    startFromPlayerSelection();
    // Right after start, Timer0 is on and the reset values are not yet shown. The checks below run
    // only after its tick.
    EXPECT_TRUE(board()["timers"]["Timer0"]["on"]);
    run("wait 1");  // Timer0's one tick

    const auto b = board();
    const auto& s = b["state"];
    const auto& c = b["controls"];
    EXPECT_EQ(c["sheet"]["caption"], "1");
    EXPECT_EQ(c["spin"]["caption"], "20");
    EXPECT_EQ(c["free"]["caption"], "0");
    EXPECT_EQ(c["stotal"]["caption"], "0");
    EXPECT_EQ(c["ptotal"]["caption"], "0");
    EXPECT_EQ(s["playerTotal"], 0);
    EXPECT_EQ(s["Ship"], 0);
    EXPECT_EQ(s["shipDue"], 0);
    EXPECT_EQ(s["respinNext"], 1);
    EXPECT_EQ(s["specialSeen"], 0);
    EXPECT_EQ(s["daubCount"], 0);
    EXPECT_EQ(s["whiteReel"], 0);
    EXPECT_EQ(s["linesLeft"], 12);
    // Twelve ones: every line of the fresh card is open again.
    EXPECT_EQ(s["lineOpen"], nlohmann::json(std::vector<int>(12, 1)));
    EXPECT_EQ(s["bonusSheet"], 0);
    EXPECT_EQ(s["seqStep"], 1);
    EXPECT_FALSE(c["Labelspin"]["enabled"]);
    for (int K = 1; K <= 25; ++K) EXPECT_TRUE(c["Picture" + std::to_string(K)]["enabled"]) << K;

    // The running phases are cut off; only the deal runs.
    for (const auto& [name, t] : b["timers"].items()) EXPECT_EQ(t["on"], name == "Timer1") << name;
    // Nothing is dealt yet: the cells keep their pictures until the deal reaches them.
    for (int K = 1; K <= 25; ++K) EXPECT_EQ(c["Picture" + std::to_string(K)]["picture"], "BLANKA") << K;
}

TEST_F(NewGameTest, TheBestScoreIsReadAgainFromDataAtEveryNewGame)
{
    TempDir folder;
    // The Data file is written after launch, so hscore still shows 0. Only the new game's start
    // reads the file again and shows 64000, the value put at index 2 of the data lines.
    run("dir " + folder.path().string() + "\nlaunch\nclick frmSplash Picture1");
    auto data = emptyData();
    data[2] = "64000";
    writeBytes(folder / "Data", crlfLines(data));
    EXPECT_EQ(board()["controls"]["hscore"]["caption"], "0");
    startFromPlayerSelection();
    run("wait 1");
    EXPECT_EQ(board()["controls"]["hscore"]["caption"], "64000");
}

TEST_F(NewGameTest, StopPlayTimersSwitchesOffExactlyTheNinePlayTimers)
{
    run("launch\nclick frmSplash Picture1");
    // Every board timer is switched on first, so any timer StopPlayTimers leaves alone still reads
    // on in the dump.
    for (const BoardTimerSpec& t : boardTimerTable()) form1().on(t.id);
    form1().StopPlayTimers();
    const auto timers = board()["timers"];
    ASSERT_EQ(timers.size(), 13u);
    for (const BoardTimerSpec& t : boardTimerTable()) {
        // Timers whose id is at or below Timer8 count as play timers and must be off. The other
        // entries of the 13-timer table must still be on.
        const bool play = static_cast<int>(t.id) <= static_cast<int>(BoardTimer::Timer8);
        EXPECT_EQ(timers[t.name]["on"], !play) << t.name;
    }
}

// Every card: five different numbers per column, each in its column's range.
TEST_F(NewGameTest, CardsHoldFiveDifferentNumbersOfTheRangeInEachColumn)
{
    // Columns are checked over 300 seeds. Column c is cardNum[5c] to cardNum[5c+4], each in 15c+1
    // to 15c+15; for example, column 2 must lie in 31 to 45.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        program().rng.seed(seed);
        form1().DrawCard();
        const auto& card = form1().state.cardNum;
        for (int c = 0; c < 5; ++c) {
            std::set<int> column;
            for (int r = 0; r < 5; ++r) {
                const int n = card[5 * c + r];
                ASSERT_GE(n, 15 * c + 1) << "seed " << seed;
                ASSERT_LE(n, 15 * c + 15) << "seed " << seed;
                column.insert(n);
            }
            ASSERT_EQ(column.size(), 5u) << "seed " << seed << " column " << c;
        }
    }
}

// A column with a repeated number is drawn again whole; the pair here is rows 1 and 3, neither
// next to each other nor the first row.
TEST_F(NewGameTest, AColumnWithARepeatedNumberIsDrawnAgainWhole)
{
    // u(offset) is the middle of the offset-th of fifteen equal slices of the unit range. For
    // example, u(7) = 7.5/15 = 0.5, which the draw turns into base + 7.
    const auto u = [](int offset) { return (offset + 0.5) / 15; };  // the draw giving base + offset
    std::string queue = "rng queue";
    // Column 0's first attempt repeats 8 at rows 1 and 3, so all five rows are drawn again from
    // the next five values. The column becomes 10 9 5 4 12, keeping none of the first try.
    for (int offset : {0, 7, 2, 7, 14}) queue += " " + std::to_string(u(offset));   // 1 8 3 8 15
    for (int offset : {9, 8, 4, 3, 11}) queue += " " + std::to_string(u(offset));   // 10 9 5 4 12
    // Columns 1 to 4 each take offsets 4 down to 0, so column c reads 15c+5 down to 15c+1; for
    // example, column 1 reads 20 19 18 17 16.
    for (int c = 1; c < 5; ++c)
        for (int offset : {4, 3, 2, 1, 0}) queue += " " + std::to_string(u(offset));
    run(queue);
    form1().DrawCard();
    const std::array<int, 25> expected{10, 9,  5,  4,  12, 20, 19, 18, 17, 16, 35, 34, 33,
                                       32, 31, 50, 49, 48, 47, 46, 65, 64, 63, 62, 61};
    EXPECT_EQ(form1().state.cardNum, expected);
    // drawn is expected to read 61, the same value as the card's last cell.
    EXPECT_EQ(form1().state.drawn, 61);
}

}  // namespace
}  // namespace corvallo::testing
