// The driver's bot: whole games through the windows, one result line a game and a summary,
// scores saved to Data, and a checker that catches every broken invariant it is meant to.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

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
    const auto message = bot.checkState();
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
        Breakage{"DaubedCellsAreSound", [](Form1& b) { b.state.cardNum.fill(0); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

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
    for (const char* line : {"bot", "bot 0", "bot -3", "bot two", "bot 2 3"}) {
        EXPECT_EQ(runDriver(std::string(line) + "\n"), 2) << line;
        EXPECT_EQ(err.rfind("line 1: bot needs a number of games", 0), 0u) << err;
    }
}

}  // namespace
}  // namespace corvallo::testing
