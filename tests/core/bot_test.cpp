// The driver's bot: whole games through the windows, one result line a game and a summary,
// scores saved to Data, and a checker that catches every broken invariant it is meant to.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "core/driver_binary.h"
#include "core/driver_fixture.h"
#include "core/temp_dir.h"
#include "tools/driver/bot.h"

namespace corvallo::testing {
namespace {

using Json = nlohmann::json;

TEST(BotTest, PlaysWholeGamesAndSavesTheirScores)
{
    Session session;
    std::ostringstream out;
    ASSERT_FALSE(session.execute("rng seed 7", out));
    ASSERT_FALSE(session.execute("bot 3", out));
    ASSERT_EQ(session.botViolation(), "");
    const auto lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), 4u) << out.str();
    std::vector<int> totals;
    for (int g = 1; g <= 3; ++g) {
        const Json game = Json::parse(lines[g - 1]);
        EXPECT_EQ(game["game"], g);
        EXPECT_GE(game["sheets"].get<int>(), 1);
        EXPECT_GE(game["spins"].get<int>(), 19) << "a game lasts at least its twenty spins";
        totals.push_back(game["total"].get<int>());
        EXPECT_GT(totals.back(), 0);
    }
    const Json summary = Json::parse(lines[3]);
    EXPECT_EQ(summary["games"], 3);
    EXPECT_EQ(summary["max"], *std::max_element(totals.begin(), totals.end()));

    // Played through the windows: the player selection remembered the bot, and every total
    // beat the empty table's tenth score and was saved by the continue link.
    Program& p = session.program();
    EXPECT_EQ(p.files.ReadPlayerList().current, "Bot");
    const ScoreTable table = p.files.ReadScoreTable();
    std::sort(totals.rbegin(), totals.rend());
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(table.scoreValue[k], totals[k]);
        EXPECT_EQ(table.scoreName[k], "Bot");
    }
    EXPECT_EQ(table.scoreDate[3], "0");
    EXPECT_EQ(p.board().state.Ship, kEntrySaved);
    EXPECT_FALSE(p.scheduler.nextDue()) << "the board is at rest";
}

TEST(BotTest, TheSameSeedPlaysTheSameGames)
{
    std::string first;
    for (int run = 0; run < 2; ++run) {
        Session session;
        std::ostringstream out;
        ASSERT_FALSE(session.execute("rng seed 42", out));
        ASSERT_FALSE(session.execute("bot 2", out));
        if (run == 0) {
            first = out.str();
        } else {
            EXPECT_EQ(out.str(), first);
        }
    }
}

// The checker: each broken invariant is reported by name; a sound board passes.
struct Breakage {
    const char* name;
    std::function<void(Form1&)> breakIt;
    const char* reported;  // a part of the message, or "" for a sound board
    bool atRest = false;   // a check of the board at rest
};

void PrintTo(const Breakage& c, std::ostream* os) { *os << c.name; }

class BotChecks : public DriverTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(BotChecks, ReportEachBrokenInvariant)
{
    const Breakage& c = GetParam();
    startGame();
    run("wait 3000");
    c.breakIt(form1());
    Bot bot(program());
    const auto message = c.atRest ? bot.checkAtRest() : bot.checkState();
    if (*c.reported == 0) {
        EXPECT_FALSE(message) << *message;
    } else {
        ASSERT_TRUE(message);
        EXPECT_NE(message->find(c.reported), std::string::npos) << *message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bot, BotChecks,
    ::testing::Values(
        Breakage{"Sound", [](Form1&) {}, ""},
        Breakage{"PlayerTotalAhead", [](Form1& b) { b.state.playerTotal = 500; }, "ptotal"},
        Breakage{"PtotalAhead", [](Form1& b) { b.setValue(Counter::ptotal, 500); }, "ptotal"},
        Breakage{"FourFreeSymbols", [](Form1& b) { b.setValue(Counter::free, 4); }, "free"},
        Breakage{"NegativeFree", [](Form1& b) { b.setValue(Counter::free, -1); }, "free"},
        Breakage{"NegativeSpins", [](Form1& b) { b.setValue(Counter::spin, -1); }, "spin"},
        Breakage{"NumberOutsideItsColumn", [](Form1& b) { b.state.cardNum[7] = 3; }, "cardNum(7)"},
        Breakage{"NumberTwiceInAColumn",
                 [](Form1& b) { b.state.cardNum[11] = b.state.cardNum[10]; }, "cardNum"},
        Breakage{"ThirteenLinesLeft", [](Form1& b) { b.state.linesLeft = 13; }, "linesLeft"},
        Breakage{"TreasureBonusPending", [](Form1& b) { b.state.linesLeft = 100; }, ""},
        Breakage{"DaubedCellsAreSound", [](Form1& b) { b.state.cardNum.fill(0); }, ""},
        Breakage{"SoundAtRest", [](Form1&) {}, "", true},
        Breakage{"ACellShowsNoPictureOfTheSet", [](Form1& b) { b.cell(21).picture = 0; }, "Picture21 shows picture key 0", true},
        Breakage{"AReelShowsNoPictureOfTheSet", [](Form1& b) { b.reel(2).picture = "SPLAT7"; }, "Picture27", true},
        Breakage{"AnOpenCellShowsAnotherNumber",
                 [](Form1& b) { b.cell(7).picture = b.state.cardNum[Form1::cardIndex(7)] == 16 ? 17 : 16; },
                 "Picture7 shows", true},
        Breakage{"TheCentreShowsTheShip", [](Form1& b) { b.cell(13).picture = "SHIP2"; }, "", true},
        Breakage{"ALineMarkedPaidButNotPaid", [](Form1& b) { b.state.lineOpen[4] = 0; }, "1 lines are marked paid", true},
        Breakage{"ACompleteCardWithoutItsLines",
                 [](Form1& b) {
                     b.state.cardNum.fill(0);
                     for (int K = 1; K <= 25; ++K) b.cell(K).picture = "CHEST";
                 },
                 "no cell of the card is open", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A white wild spends itself on one cell: a second daub under the same selection is reported.
TEST_F(DriverTest, TheBotReportsAWhiteWildThatDaubsTwice)
{
    startGame();
    run("wait 1876\nwait 5000");
    Form1& b = form1();
    b.state.reelValue = {6, 21, kWhiteWild, 51, 66};
    b.state.whiteReel = 3;  // selected
    Bot bot(program());
    ASSERT_TRUE(bot.clickBoard(1)) << bot.violation();
    b.off(BoardTimer::Timer4);  // as if its spent mark had been cut off
    b.off(BoardTimer::Timer5);
    EXPECT_FALSE(bot.clickBoard(2));
    EXPECT_NE(bot.violation().find("one white wild daubed a second cell"), std::string::npos) << bot.violation();
}

TEST(BotTest, FilesOfTheWrongLengthAreReported)
{
    TempDir dir;
    Session session;
    std::ostringstream out;
    ASSERT_FALSE(session.execute("dir " + dir.path().string(), out));
    ASSERT_FALSE(session.execute("launch", out));
    ASSERT_FALSE(session.execute("click frmSplash Picture1", out));
    Bot bot(session.program());
    EXPECT_FALSE(bot.checkFiles());
    writeBytes(dir / "Data", crlfLines(std::vector<std::string>(29, "0")));
    const auto data = bot.checkFiles();
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, "Data has 29 lines, not 30");
    writeBytes(dir / "Data", crlfLines(emptyData()));
    writeBytes(dir / "List", crlfLines(std::vector<std::string>(8, "0")) + "0");
    EXPECT_EQ(bot.checkFiles(), "List ends in a line without its end");
}

struct SummaryCase {
    std::vector<std::int32_t> totals;
    double mean, median, p10, p90;
    std::int32_t max;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.totals.size() << " totals"; }

class BotSummaryTable : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(BotSummaryTable, InterpolatesBetweenRanks)
{
    const SummaryCase& c = GetParam();
    const BotSummary s = summarise(c.totals);
    EXPECT_EQ(s.games, static_cast<int>(c.totals.size()));
    EXPECT_DOUBLE_EQ(s.mean, c.mean);
    EXPECT_DOUBLE_EQ(s.median, c.median);
    EXPECT_DOUBLE_EQ(s.p10, c.p10);
    EXPECT_DOUBLE_EQ(s.p90, c.p90);
    EXPECT_EQ(s.max, c.max);
}

INSTANTIATE_TEST_SUITE_P(Bot, BotSummaryTable,
                         ::testing::Values(SummaryCase{{5000}, 5000, 5000, 5000, 5000, 5000},
                                           SummaryCase{{400, 100, 300, 200}, 250, 250, 130, 370, 400},
                                           SummaryCase{{7, 1, 3}, 3.67, 3, 1.4, 6.2, 7}));

// Through the real binary: a violation stops the script with status 1 and a message that says
// which game broke what; a bad count is a bad line.
using BotBinaryTest = DriverBinaryTest;

TEST_F(BotBinaryTest, PrintsAGameALineAndASummary)
{
    EXPECT_EQ(runDriver("bot 2\n"), 0) << err;
    EXPECT_EQ(err, "");
    const auto lines = linesOf(out);
    ASSERT_EQ(lines.size(), 3u) << out;
    for (const char* key : {"games", "mean", "median", "max", "p10", "p90"})
        EXPECT_TRUE(Json::parse(lines[2]).contains(key)) << key;
}

TEST_F(BotBinaryTest, AViolationExitsOne)
{
    std::filesystem::create_directory(dir / "game");
    writeBytes(dir / "game" / "Data", crlfLines(std::vector<std::string>(29, "0")));
    EXPECT_EQ(runDriver("dir " + (dir / "game").string() + "\nbot 5\ndump\n"), 1);
    EXPECT_EQ(out, "") << "nothing after the bot's line runs";
    EXPECT_EQ(err.rfind("line 2: bot: game 1 at 0 ms", 0), 0u) << err;
    EXPECT_NE(err.find("Data has 29 lines, not 30"), std::string::npos) << err;
}

TEST_F(BotBinaryTest, ACountOfGamesIsNeeded)
{
    for (const char* line : {"bot", "bot 0", "bot -3", "bot two", "bot 2 3", "bot 2 chaos", "bot --chaos", "bot 2 --chaos 3"}) {
        EXPECT_EQ(runDriver(std::string(line) + "\n"), 2) << line;
        EXPECT_EQ(err.rfind("line 1: bot needs a number of games", 0), 0u) << err;
    }
}

// In chaos mode the bot also clicks at random moments while play runs; the games still end,
// every invariant holds, and the same seed plays the same games.
TEST_F(BotBinaryTest, ChaosGamesKeepEveryInvariant)
{
    EXPECT_EQ(runDriver("rng seed 5\nbot 30 --chaos\n"), 0) << err;
    EXPECT_EQ(err, "");
    const auto lines = linesOf(out);
    ASSERT_EQ(lines.size(), 31u) << out;
    EXPECT_EQ(Json::parse(lines[30])["games"], 30);
    const std::string first = out;
    EXPECT_EQ(runDriver("rng seed 5\nbot 30 --chaos\n"), 0) << err;
    EXPECT_EQ(out, first);
}

// A Data or List that is not a plain file is reported, never read: a folder would throw, a pipe
// would wait for a writer for ever.
struct OddFile {
    const char* name;
    const char* file;
    bool pipe;
};

void PrintTo(const OddFile& c, std::ostream* os) { *os << c.name; }

class BotOddFiles : public DriverBinaryTest, public ::testing::WithParamInterface<OddFile> {};

TEST_P(BotOddFiles, AreReportedAsAViolation)
{
    const OddFile& c = GetParam();
    const auto game = dir / "game";
    std::filesystem::create_directory(game);
    if (c.pipe) {
        ASSERT_EQ(mkfifo((game / c.file).c_str(), 0600), 0);
    } else {
        std::filesystem::create_directory(game / c.file);
    }
    EXPECT_EQ(runDriver("dir " + game.string() + "\nbot 1\n"), 1) << err;
    EXPECT_NE(err.find(std::string(c.file) + " is not a plain file"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Bot, BotOddFiles,
                         ::testing::Values(OddFile{"DataIsAFolder", "Data", false}, OddFile{"ListIsAFolder", "List", false},
                                           OddFile{"DataIsAPipe", "Data", true}, OddFile{"ListIsAPipe", "List", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once Exit has been chosen the line is ignored, during the farewell as after the end.
TEST_F(BotBinaryTest, IsIgnoredOnceExitIsChosen)
{
    for (const char* wait : {"wait 100", "wait 5000"}) {
        EXPECT_EQ(runDriver(std::string("launch\nclick frmSplash Picture1\nmenu mnuFileExit\n") + wait + "\nbot 1\ndump\n"), 0)
            << wait << ": " << err;
        const auto lines = linesOf(out);
        ASSERT_EQ(lines.size(), 1u) << wait << ": only the dump writes: " << out;
        EXPECT_FALSE(Json::parse(lines[0])["windows"]["Form1"]["open"]);
    }
}

// The bot's rest limit cannot run past the end of virtual time: it stops with a violation.
TEST_F(BotBinaryTest, StopsWhenVirtualTimeRunsOut)
{
    EXPECT_EQ(runDriver("wait 9223372034707292000\nbot 1\n"), 1) << err;
    EXPECT_NE(err.find("virtual time has run out"), std::string::npos) << err;
}

// The games' sounds are not kept: a dump after the line lists only what came before it and was
// not dumped yet.
TEST(BotTest, KeepsNoSoundOfItsGames)
{
    Session session;
    std::ostringstream out;
    ASSERT_FALSE(session.execute("launch", out));
    ASSERT_FALSE(session.execute("bot 2", out));
    EXPECT_EQ(session.sound().events.size(), 1u);
    EXPECT_EQ(Json::parse(session.dump())["sound"], (Json{{{"t", 0}, {"cue", 102}}}));
    EXPECT_TRUE(session.sound().events.empty()) << "a dumped sound is not kept";
}

}  // namespace
}  // namespace corvallo::testing
