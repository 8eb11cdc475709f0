/*
 * Checks the script driver in three ways: Session runs of bad and harmless scripts in the same
 * process, the real binary through DriverBinaryTest, and the shape of the JSON dump through the
 * DriverTest fixture. Each bad-line case wraps its set-up lines in a fixed script, so the line
 * number the message must carry can be counted. Dump tests drive the program with script lines and
 * then compare the keys and values of the parsed dump. A dump also takes away the sounds it lists,
 * so a test that checks sounds reads each one only once.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/driver_binary.h"
#include "core/driver_fixture.h"
#include "core/temp_dir.h"

namespace corvallo::testing {
namespace {
namespace fs = std::filesystem;

using Json = nlohmann::json;

// Only member names are kept, and as a set, so the order the JSON gives them in does not matter to
// the comparisons below.
std::set<std::string> keysOf(const Json& object)
{
    std::set<std::string> keys;
    for (const auto& [k, v] : object.items()) keys.insert(k);
    return keys;
}

// A script line the driver cannot understand: the run stops there with status 2.
struct BadLine {
    const char* what;
    const char* before;  // lines that come first and are fine
    const char* line;
};
// Test names show the case in words, not as bytes.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.what; }

class DriverErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(DriverErrors, StopTheScriptAtTheBadLineWithItsNumber)
{
    const BadLine& c = GetParam();
    const std::string before = c.before;
    const int n = 3 + static_cast<int>(linesOf(before).size());
    // An empty set-up adds no blank line, because a blank line would still count and would push
    // the bad line to 4.
    std::istringstream script("dump\n# set-up\n" + (before.empty() ? "" : before + "\n") + c.line + "\ndump\n");
    std::ostringstream out, err;
    Session session;
    EXPECT_EQ(session.run(script, out, err), 2) << c.what;
    // The one line of output is the first dump, which shows that nothing after the bad line ran,
    // not even the last dump.
    EXPECT_EQ(linesOf(out.str()).size(), 1u) << c.what << ": the dump after the bad line ran";
    const auto messages = linesOf(err.str());
    ASSERT_EQ(messages.size(), 1u) << err.str();
    const std::string prefix = "line " + std::to_string(n) + ": ";
    // rfind with position 0 can only match at the start, so this is a starts-with test for "line
    // N: ".
    EXPECT_EQ(messages[0].rfind(prefix, 0), 0u) << c.what << ": " << messages[0];
    EXPECT_GT(messages[0].size(), prefix.size()) << "the message says what was wrong";
}

// Cases are named by index because the descriptions contain spaces, which test names cannot hold.
// The first wait case overflows: 10 plus 9223372036854775800 passes the int64 maximum
// 9223372036854775807.
INSTANTIATE_TEST_SUITE_P(
    EachKind, DriverErrors,
    ::testing::Values(BadLine{"unknown command", "", "jump 5"},
                      BadLine{"unknown window", "launch", "click Form9"},
                      BadLine{"unknown control", "launch", "click Form1 Picture31"},
                      BadLine{"control of another window", "launch", "click Form3 Picture1"},
                      BadLine{"unknown menu entry", "launch", "menu mnuFileSave"},
                      BadLine{"unknown key", "launch", "key frmSplash F13"},
                      BadLine{"malformed number", "", "wait 1x"},
                      BadLine{"missing number", "", "wait"},
                      BadLine{"negative wait", "", "wait -5"},
                      BadLine{"wait past the end of time", "wait 10", "wait 9223372036854775800"},
                      BadLine{"wait to the clock's last millisecond", "", "wait 9223372036854775807"},
                      BadLine{"wait leaving no room for a timer", "launch", "wait 9223372034707292161"},
                      BadLine{"malformed seed", "", "rng seed -3"},
                      BadLine{"malformed real", "", "rng queue 0.5 half"},
                      BadLine{"real of one", "", "rng queue 0.5 1"},
                      BadLine{"negative real", "", "rng queue -0.25"},
                      BadLine{"malformed item", "launch", "pick Form3 player two"},
                      BadLine{"dir after launch", "launch", "dir /tmp"},
                      BadLine{"second launch", "launch\nwait 10", "launch"}),
    [](const auto& info) { return "kind" + std::to_string(info.index); });

TEST(DriverScriptTest, InputToClosedWindowsAndDisabledControlsIsNoError)
{
    // Blank and comment lines are skipped. The first three lines reach windows that are not open
    // yet, and later lines reach closed or disabled ones. None of this may count as a bad line,
    // and since no dump is asked for, both streams stay empty.
    std::istringstream script(
        "\n   # a comment after blanks\n"
        "click Form1 Picture1\nmenu mnuFileNewGame\nkey Form2 Enter\n"  // nothing is open yet
        "launch\nclick frmSplash Picture1\n"
        "click Form1 Picture7\nclick Form1 Labelspin\nclick Form3 start\ntype Form3 player Anne\n"
        "pick Form3 player 1\nactivate Form4\nfocusout\nfocusout\n");
    std::ostringstream out, err;
    Session session;
    EXPECT_EQ(session.run(script, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
}

TEST(DriverScriptTest, TheProgramFolderIsATemporaryOneUnlessNamed)
{
    // Kept outside the block so the folder can still be checked once the Session that made it is
    // destroyed.
    fs::path temporary;
    {
        Session session;
        std::ostringstream out;
        ASSERT_FALSE(session.execute("launch", out));
        ASSERT_FALSE(session.execute("click frmSplash Picture1", out));
        // Read while the session lives; leaving the block must remove this temporary folder with
        // everything in it.
        temporary = session.program().files.directory();
        EXPECT_TRUE(fs::exists(temporary / "Data"));
    }
    EXPECT_FALSE(fs::exists(temporary));

    TempDir mine;
    // The folder does not exist yet, and its name has a space to show that the path is kept whole.
    const fs::path named = mine / "game folder";  // made when missing; spaces kept
    {
        Session session;
        std::ostringstream out;
        // dir must come before launch; after launch it is a bad line, as one of the error cases
        // shows.
        ASSERT_FALSE(session.execute("dir " + named.string(), out));
        ASSERT_FALSE(session.execute("launch", out));
        ASSERT_FALSE(session.execute("click frmSplash Picture1", out));
    }
    // Clicking the title is enough to write both files into the named folder, with 30 and 8 lines,
    // and they stay there after the session ends.
    EXPECT_EQ(gameLines(named / "Data").size(), 30u);
    EXPECT_EQ(gameLines(named / "List").size(), 8u);
}

// The real binary: status, standard output for dumps only, messages on standard error.
TEST_F(DriverBinaryTest, AGoodScriptExitsZeroAndOnlyDumpsWrite)
{
    // Both ways of giving the script must behave alike; the wait of 100 before the first dump sets
    // that dump's time to 100.
    for (bool fromStdin : {false, true}) {
        EXPECT_EQ(runDriver("launch\nwait 100\ndump\nclick frmSplash Picture1\ndump\n", fromStdin), 0) << err;
        EXPECT_EQ(err, "");
        const auto lines = linesOf(out);
        ASSERT_EQ(lines.size(), 2u) << out;
        EXPECT_EQ(Json::parse(lines[0])["time"], 100);
        EXPECT_TRUE(Json::parse(lines[1])["windows"]["Form1"]["open"]);
    }
}

TEST_F(DriverBinaryTest, ABadLineExitsTwoAndNothingAfterItRuns)
{
    EXPECT_EQ(runDriver("launch\ndump\nclick Form1 Picture99\ndump\nwait x\n"), 2);
    EXPECT_EQ(linesOf(out).size(), 1u) << out;
    const auto messages = linesOf(err);
    ASSERT_EQ(messages.size(), 1u) << err;
    EXPECT_EQ(messages[0].rfind("line 3: ", 0), 0u) << messages[0];
}

// Launch, the title, "New Game", a name, start and 2000 ms: a dealt card and the reveal under way.
TEST_F(DriverBinaryTest, AFirstGameIsDealtAndRolledWithinTwoSeconds)
{
    // The player's name has a space in it; type takes the rest of the line as the text.
    ASSERT_EQ(runDriver("launch\nclick frmSplash Picture1\nmenu mnuFileNewGame\ntype Form3 player Anne Bonny\n"
                        "click Form3 start\nwait 2000\ndump\n"),
              0)
        << err;
    const Json d = Json::parse(out);
    const Json& b = d["windows"]["Form1"];
    for (int K = 1; K <= 25; ++K) {
        const Json& pic = b["controls"]["Picture" + std::to_string(K)]["picture"];
        ASSERT_TRUE(pic.is_number()) << K;
        EXPECT_EQ(pic, b["state"]["cardNum"][Form1::cardIndex(K)]);
    }
    EXPECT_EQ(b["controls"]["spin"]["caption"], "19");
    EXPECT_TRUE(b["controls"]["Labelspin"]["enabled"]);
    EXPECT_TRUE(b["timers"]["Timer2"]["on"]);
    // The board's caption is the name with one space before it.
    EXPECT_EQ(b["caption"], " Anne Bonny");
    std::vector<Json> heard;
    // Each sound event becomes its cue, or "stop" for a stop event. The expected list is 102 at
    // launch, 103 for the board's music, the 25 deal ticks of 101, and the stop at the last one.
    for (const Json& e : d["sound"]) heard.push_back(e.contains("stop") ? Json("stop") : e["cue"]);
    std::vector<Json> expected{102, 103};
    expected.insert(expected.end(), 25, 101);
    expected.push_back("stop");
    EXPECT_EQ(heard, expected);
}

// Every field of the dump under the game's own names.
class DumpTest : public DriverTest {};

TEST_F(DumpTest, BeforeLaunchNothingIsOpenOrLoaded)
{
    const Json d = dump();
    // Before launch the dump has exactly these five keys, time 0, no active window and no sound,
    // and each window is just {"open": false}.
    EXPECT_EQ(keysOf(d), (std::set<std::string>{"time", "ended", "active", "sound", "windows"}));
    EXPECT_EQ(d["time"], 0);
    EXPECT_FALSE(d["ended"]);
    EXPECT_TRUE(d["active"].is_null());
    EXPECT_EQ(d["sound"], Json::array());
    EXPECT_EQ(keysOf(d["windows"]),
              (std::set<std::string>{"frmSplash", "Form1", "Form2", "Form3", "Form4", "Form5"}));
    for (const auto& [name, w] : d["windows"].items()) EXPECT_EQ(w, (Json{{"open", false}})) << name;
}

TEST_F(DumpTest, EveryWindowShowsItsFrameControlsAndState)
{
    run("launch\nclick frmSplash Picture1\nmenu mnuFileHighScores\nmenu mnuHelpContents\nmenu mnuHelpAbout\n"
        "menu mnuFileNewGame");
    const Json d = dump();
    const std::map<std::string, std::set<std::string>> controls = {
        {"frmSplash", {"Picture1", "Picture2", "Picture3", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}},
        {"Form1", [] {
             std::set<std::string> s{"Labelspin", "sheet", "stotal", "ptotal", "hscore", "free", "spin"};
             for (int K = 1; K <= 30; ++K) s.insert("Picture" + std::to_string(K));
             return s;
         }()},
        {"Form2", {"Label1"}},
        {"Form3", {"player", "start"}},
        {"Form4", {"picture1", "picture2", "Label1"}},
        {"Form5", {"Label1"}},
    };
    const std::set<std::string> frame{"open", "left", "top", "width", "height", "picture", "controls"};
    for (const auto& [name, names] : controls) {
        const Json& w = d["windows"][name];
        for (const std::string& field : frame) EXPECT_TRUE(w.contains(field)) << name << " " << field;
        EXPECT_EQ(keysOf(w["controls"]), names) << name;
        for (const auto& [cname, c] : w["controls"].items())
            for (const char* field : {"enabled", "x", "y", "w", "h"}) EXPECT_TRUE(c.contains(field)) << cname << field;
    }
    const Json& b = d["windows"]["Form1"];
    EXPECT_EQ(b["icon"], "BINGO");
    // Thirteen timers: Timer0 to Timer10, plus timer11 and timer00. Each is dumped with only on
    // and interval.
    std::set<std::string> timers{"timer11", "timer00"};
    for (int t = 0; t <= 10; ++t) timers.insert("Timer" + std::to_string(t));
    EXPECT_EQ(keysOf(b["timers"]), timers);
    for (const auto& [tname, t] : b["timers"].items())
        EXPECT_EQ(keysOf(t), (std::set<std::string>{"on", "interval"})) << tname;
    EXPECT_EQ(keysOf(b["state"]),
              (std::set<std::string>{"Ship",       "cardNum",    "reelValue",   "reelPic",     "reelLock",
                                     "scratchPic", "reelNo",     "drawn",       "shipDue",     "symbolRoll",
                                     "respinNext", "seqStep",    "awardPhase",  "whiteFrame",  "awardFrame",
                                     "blueFrame",  "splatFrame", "blueReel",    "whiteReel",   "bonusSheet",
                                     "specialSeen", "daubCount", "lineHit",     "linesLeft",   "lineOpen",
                                     "dirProbe",   "playerTotal", "soundId",     "keyCursor",   "keyFrame"}));
    // Array lengths follow the board: 25 cells, 12 lines, and one entry per reel for each of the
    // five-entry arrays.
    EXPECT_EQ(b["state"]["cardNum"].size(), 25u);
    EXPECT_EQ(b["state"]["lineOpen"].size(), 12u);
    for (const char* five : {"reelValue", "reelPic", "reelLock"}) EXPECT_EQ(b["state"][five].size(), 5u) << five;
    for (const char* counter : {"sheet", "stotal", "ptotal", "hscore", "free", "spin"})
        EXPECT_TRUE(b["controls"][counter].contains("caption")) << counter;

    const Json& scores = d["windows"]["Form2"];
    EXPECT_TRUE(scores["printed"].is_array());
    EXPECT_EQ(keysOf(scores["state"]),
              (std::set<std::string>{"scoreDate", "scoreName", "scoreValue", "currentPlayer", "rowNo", "rowY"}));
    // Ten high-score rows per column, and seven recent names in Form3.
    for (const char* ten : {"scoreDate", "scoreName", "scoreValue"}) EXPECT_EQ(scores["state"][ten].size(), 10u);
    EXPECT_EQ(d["windows"]["Form3"]["state"]["recentName"].size(), 7u);
    EXPECT_TRUE(d["windows"]["Form3"]["controls"]["player"].contains("text"));
    EXPECT_TRUE(d["windows"]["Form3"]["controls"]["player"]["items"].is_array());
    EXPECT_TRUE(d["windows"]["Form4"]["state"].contains("helpPage"));
}

// A number key is a JSON number, a name key a string, no picture null.
TEST_F(DumpTest, PictureKeysKeepTheirKind)
{
    startGame();
    // 1876 is 1 plus 25 ticks of 75 ms, so the deal has shown every card cell while the reels
    // still show their blank.
    run("wait 1876");
    const Json b = board();
    EXPECT_TRUE(b["controls"]["Picture1"]["picture"].is_number());
    EXPECT_EQ(b["controls"]["Picture26"]["picture"], "BLANKB");
    for (const Json& pic : b["state"]["reelPic"]) EXPECT_TRUE(pic.is_number() || pic.is_string());
    // A control with no cursor set dumps null; one with a cursor dumps its name.
    EXPECT_TRUE(b["controls"]["spin"]["cursor"].is_null());
    EXPECT_EQ(dump()["windows"]["frmSplash"]["controls"]["Label1"]["cursor"], "HAND");
}

TEST_F(DumpTest, SoundsAreListedOnceSinceThePreviousDump)
{
    run("launch");
    // Launch plays cue 102 at time 0, and the first dump lists it.
    EXPECT_EQ(dump()["sound"], (Json{{{"t", 0}, {"cue", 102}}}));
    EXPECT_TRUE(session.sound().events.empty()) << "a listed sound is not kept";
    EXPECT_EQ(dump()["sound"], Json::array());
}

// Virtual time may run up to the moment from which the longest timer interval still fits the
// clock, and timers still tick there.
TEST_F(DumpTest, TimeRunsToItsLastMomentAndTimersStillTick)
{
    // The first wait brings time to 9223372034707287160, and the last 5000 ms end at
    // 9223372034707292160. That is 2147483647 ms short of the int64 maximum, and the "no room for
    // a timer" case shows a wait one millisecond further is refused. Exit's two timer00 ticks, at
    // 1 and 4001 ms after it, fall within those 5000 ms.
    run("wait 9223372034707287160\nlaunch\nclick frmSplash Picture1\nmenu mnuFileExit\nwait 5000");
    const Json d = dump();
    EXPECT_EQ(d["time"], 9223372034707292160LL);
    EXPECT_TRUE(d["ended"]) << "the farewell's two ticks came";
}

}  // namespace
}  // namespace corvallo::testing
