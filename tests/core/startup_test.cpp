/*
 * Start-up tests: each lays out a folder, sends the driver's script commands to launch the program
 * and click past the title window, then checks the dumped windows, controls, timers, state, sound
 * and files. StartupTest owns a TempDir that is removed after each test. Files written into it
 * before launchBoard are the ones the board reads.
 */
#include <string>

#include "core/driver_fixture.h"
#include "core/temp_dir.h"

namespace corvallo::testing {
namespace {

// Start-up in a program folder laid out beforehand.
class StartupTest : public DriverTest {
protected:
    void launchBoard()
    {
        // "dir" has to come before "launch" so the program looks for Data and List in this folder.
        // The click on the title's picture closes frmSplash and brings up the board.
        run("dir " + folder.path().string() + "\nlaunch\nclick frmSplash Picture1");
    }
    TempDir folder;
};

TEST_F(StartupTest, TheBoardComesUpBlankAndIdleWithTheBestScoreOfData)
{
    auto data = emptyData();
    data[0] = "3/1/2026", data[1] = "Anne", data[2] = "52000";
    writeBytes(folder / "Data", crlfLines(data));
    launchBoard();

    const auto d = dump();
    const auto& b = d["windows"]["Form1"];
    EXPECT_EQ(d["active"], "Form1");
    EXPECT_TRUE(b["open"]);
    EXPECT_FALSE(d["windows"]["frmSplash"]["open"]);
    EXPECT_EQ(b["caption"], " Corvallo 2.0");
    EXPECT_EQ(b["picture"], "MAP");
    EXPECT_EQ(b["icon"], "BINGO");
    // Positions are in twips, 15 per pixel here (15360 / 1024), so a board 9480 wide gets left =
    // (15360 - 9480) / 2 = 2940.
    EXPECT_EQ(b["left"], (15360 - 9480) / 2);  // centred on the 1024 x 768 screen
    EXPECT_EQ(b["top"], (11520 - 5460) / 2);
    // Pictures 1 to 25 start as BLANKA and 26 to 30 as BLANKB, and none is enabled before a game
    // begins.
    for (int K = 1; K <= 30; ++K) {
        const auto& c = b["controls"]["Picture" + std::to_string(K)];
        EXPECT_EQ(c["picture"], K <= 25 ? "BLANKA" : "BLANKB") << K;
        EXPECT_FALSE(c["enabled"]) << K;
    }
    EXPECT_FALSE(b["controls"]["Labelspin"]["enabled"]);
    for (const char* counter : {"sheet", "stotal", "ptotal", "free", "spin"})
        EXPECT_EQ(b["controls"][counter]["caption"], "0") << counter;
    EXPECT_EQ(b["controls"]["hscore"]["caption"], "52000");
    // An idle board has every timer off, whatever its name.
    for (const auto& [name, t] : b["timers"].items()) EXPECT_FALSE(t["on"]) << name;

    const auto& s = b["state"];
    EXPECT_EQ(s["whiteReel"], 0);
    EXPECT_EQ(s["bonusSheet"], 0);
    EXPECT_EQ(s["linesLeft"], 12);
    EXPECT_EQ(s["lineOpen"], nlohmann::json(std::vector<int>(12, 1)));
    EXPECT_EQ(s["soundId"], 103);
}

// The board's music starts as it is created and cuts off the title's.
TEST_F(StartupTest, TheBoardsCueFollowsTheTitlesAtTheClick)
{
    run("launch\nwait 1500\nclick frmSplash Picture1");
    const auto sound = dump()["sound"];
    // Exactly two cues: 102 at launch (t 0) and 103 when the click at 1500 ms creates the board.
    ASSERT_EQ(sound.size(), 2u) << sound.dump();
    EXPECT_EQ(sound[0], (nlohmann::json{{"t", 0}, {"cue", 102}}));
    EXPECT_EQ(sound[1], (nlohmann::json{{"t", 1500}, {"cue", 103}}));
}

TEST_F(StartupTest, TheBestScoreIsShownAsTheExactTextOfTheFile)
{
    auto data = emptyData();
    // The leading space and zeros must survive, so the caption is the third line taken verbatim
    // rather than a parsed number.
    data[2] = " 0042";
    writeBytes(folder / "Data", crlfLines(data));
    launchBoard();
    EXPECT_EQ(board()["controls"]["hscore"]["caption"], " 0042");
}

TEST_F(StartupTest, MissingFilesAreCreatedAndPresentOnesLeftAlone)
{
    struct Case {
        bool data, list;
        const char* dirProbe;  // the answer of the last probe, the one for List
    };
    const Case cases[] = {{false, false, ""}, {true, false, ""}, {false, true, "List"}, {true, true, "List"}};
    // Only three lines, fewer than an empty table's thirty, so an overwritten or padded file would
    // show up in the byte comparison.
    const std::string ownData = crlfLines({"1/1/2026", "Kidd", "700"});  // short, but the player's
    const std::string ownList = crlfLines({"Kidd", "Kidd"});
    for (const Case& c : cases) {
        // Each case gets a fresh folder and Session, so files from one case cannot carry into the
        // next.
        TempDir here;
        if (c.data) writeBytes(here / "Data", ownData);
        if (c.list) writeBytes(here / "List", ownList);
        Session s;
        std::ostringstream out;
        for (const std::string& line : {"dir " + here.path().string(), std::string("launch"),
                                        std::string("click frmSplash Picture1")})
            ASSERT_FALSE(s.execute(line, out));
        EXPECT_EQ(s.program().board().state.dirProbe, c.dirProbe);
        if (c.data) EXPECT_EQ(readBytes(here / "Data"), ownData);
        else EXPECT_EQ(readBytes(here / "Data"), crlfLines(emptyData()));
        if (c.list) EXPECT_EQ(readBytes(here / "List"), ownList);
        else EXPECT_EQ(readBytes(here / "List"), crlfLines(std::vector<std::string>(8, "0")));
        EXPECT_EQ(s.program().board().label(Counter::hscore).caption, c.data ? "700" : "0");
    }
}

TEST_F(StartupTest, BrokenOrMissingFilesStillGiveABoard)
{
    // Data is a folder rather than a file, and List holds binary bytes. The explicit length 10
    // keeps the embedded NUL in the string.
    std::filesystem::create_directory(folder / "Data");
    writeBytes(folder / "List", std::string("\0\xff\x01garbage", 10));
    launchBoard();
    EXPECT_TRUE(board()["open"]);
    EXPECT_EQ(board()["controls"]["hscore"]["caption"], "0");
    run("menu mnuFileNewGame");
    EXPECT_TRUE(dump()["windows"]["Form3"]["open"]);
}

// A folder nothing can be written to (root cannot write under /proc either): no file is made, yet
// the board comes up and a game can be started and dealt.
TEST_F(StartupTest, AFolderThatCannotBeWrittenStillGivesAGame)
{
    // After the 2000 ms wait the deal has happened, so the spin counter reads 19.
    run("dir /proc/self\nlaunch\nclick frmSplash Picture1");
    EXPECT_EQ(board()["controls"]["hscore"]["caption"], "0");
    run("menu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start\nwait 2000");
    EXPECT_EQ(board()["controls"]["spin"]["caption"], "19");
    EXPECT_FALSE(std::filesystem::exists("/proc/self/Data"));
}

// Before the first game only the menus react: clicks on the card, the reels and the spin area
// change nothing.
TEST_F(StartupTest, ClicksOnTheIdleBoardDoNothing)
{
    launchBoard();
    // Only the board's window is kept; the comparison then covers every control, timer and state
    // value, after 5000 ms of waiting.
    const auto before = board();
    for (int K = 1; K <= 30; ++K) run("click Form1 Picture" + std::to_string(K));
    run("click Form1 Labelspin\nclick Form1 spin\nclick Form1\nwait 5000");
    auto after = dump();
    EXPECT_EQ(after["windows"]["Form1"], before);
    EXPECT_TRUE(after["sound"].empty()) << after["sound"].dump();
}

TEST_F(StartupTest, ClickingTheBoardClosesAnOpenSecondaryWindow)
{
    launchBoard();
    run("menu mnuHelpAbout");
    const auto d = dump();
    EXPECT_TRUE(d["windows"]["Form5"]["open"]);
    // The About window opens at fixed offsets of 2295 and 780 twips from the board's corner.
    EXPECT_EQ(d["windows"]["Form5"]["left"], d["windows"]["Form1"]["left"].get<int>() + 2295);
    EXPECT_EQ(d["windows"]["Form5"]["top"], d["windows"]["Form1"]["top"].get<int>() + 780);
    run("click Form1");
    EXPECT_FALSE(dump()["windows"]["Form5"]["open"]);
    EXPECT_EQ(dump()["active"], "Form1");
}

}  // namespace
}  // namespace corvallo::testing
