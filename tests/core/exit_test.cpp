/*
 * Checks how the program ends: by the Exit menu entry or its Ctrl+X shortcut, in the middle of a
 * deal, after the end, and when the system destroys the board. Every test starts from SetUp at
 * time 300, so the exact times it checks are 300 plus what it has waited since. A test that checks
 * sounds first calls dump() to drop the sounds heard so far.
 */
#include <string>

#include "core/driver_fixture.h"

namespace corvallo::testing {
namespace {

class ExitTest : public DriverTest {
protected:
    // The title is clicked away and 300 ms pass; the times checked in the tests below count from
    // this 300.
    void SetUp() override { run("launch\nclick frmSplash Picture1\nwait 300"); }
};

// "Exit" at T: every window goes at once; timer00 (on at T, 1 ms) ticks at T + 1, starts cue 105
// and sets 4000 ms, which counts from that tick, so the program ends at T + 4001.
class ExitBy : public ExitTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExitBy, WindowsGoAtOnceTheFarewellPlaysAndTheProgramEndsFourSecondsLater)
{
    // Opening help first means Exit must close more than the board.
    run("menu mnuHelpContents");
    dump();  // forget the sounds so far
    run(GetParam());
    auto d = dump();
    for (const auto& [name, w] : d["windows"].items()) EXPECT_FALSE(w["open"]) << name;
    EXPECT_TRUE(d["active"].is_null());
    EXPECT_FALSE(d["ended"]);
    EXPECT_TRUE(d["sound"].empty());
    EXPECT_EQ(d["windows"]["Form1"]["timers"]["timer00"], (nlohmann::json{{"on", true}, {"interval", 1}}));

    run("wait 1");
    d = dump();
    // 301 is T plus the 1 ms interval; here T is 300.
    EXPECT_EQ(d["sound"], (nlohmann::json{{{"t", 301}, {"cue", 105}}}));
    EXPECT_EQ(d["windows"]["Form1"]["state"]["soundId"], 105);
    EXPECT_EQ(d["windows"]["Form1"]["timers"]["timer00"]["interval"], 4000);

    // 301 plus 3999 is 4300, one short of the 4000 ms interval; the next millisecond reaches 4301
    // and the end.
    run("wait 3999");
    EXPECT_FALSE(dump()["ended"]) << "at 4300";
    run("wait 1");
    d = dump();
    EXPECT_TRUE(d["ended"]) << "at 4301";
    EXPECT_TRUE(d["sound"].empty());
}

INSTANTIATE_TEST_SUITE_P(MenuAndShortcut, ExitBy, ::testing::Values("menu mnuFileExit", "key Form1 Ctrl+X"),
                         [](const auto& info) { return info.index == 0 ? "menu" : "shortcut"; });

TEST_F(ExitTest, ExitInTheMiddleOfADealStopsEveryPhaseOfPlay)
{
    // 500 ms into the game the deal is still running at time 800. After Exit only timer00 may stay
    // on, so no deal tick can follow.
    run("menu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start\nwait 500");
    dump();
    run("menu mnuFileExit");
    const auto timers = board()["timers"];
    for (const auto& [name, t] : timers.items()) EXPECT_EQ(t["on"], name == "timer00") << name;
    run("wait 10000");
    const auto d = dump();
    // Only the farewell cue is heard, at 801, which is 800 plus 1 ms.
    EXPECT_EQ(d["sound"], (nlohmann::json{{{"t", 801}, {"cue", 105}}}));
    EXPECT_TRUE(d["ended"]);
}

TEST_F(ExitTest, AfterTheEndOnlyDumpAndWaitAct)
{
    run("menu mnuFileExit\nwait 4001");
    const auto before = dump();
    // After the end these inputs must leave the windows as they were; only the wait acts, moving
    // time by 100.
    run("click Form1 Picture1\nmenu mnuFileNewGame\nkey Form1 Ctrl+N\nactivate Form1\nclick frmSplash\nfocusout\nwait 100");
    const auto after = dump();
    EXPECT_EQ(after["time"], before["time"].get<int>() + 100);
    EXPECT_TRUE(after["ended"]);
    EXPECT_TRUE(after["active"].is_null());
    EXPECT_TRUE(after["sound"].empty());
    EXPECT_EQ(after["windows"], before["windows"]);
}

TEST_F(ExitTest, TheSystemClosingTheBoardSilencesTheGameAndEndsItAtOnce)
{
    run("menu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start\nwait 500");
    dump();
    // Calls the board's handler directly, as the system would. The game must end at once and stop
    // the sound at 800, and no timer may act later.
    form1().onDestroyedBySystem();
    const auto d = dump();
    EXPECT_TRUE(d["ended"]);
    EXPECT_EQ(d["sound"], (nlohmann::json{{{"t", 800}, {"stop", true}}}));
    run("wait 5000");
    EXPECT_TRUE(dump()["sound"].empty()) << "no deal tick or farewell after the end";
}

}  // namespace
}  // namespace corvallo::testing
