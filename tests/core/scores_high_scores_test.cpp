#include <gmock/gmock.h>

#include "core/program_dir_fixture.h"

namespace corvallo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A printed row of the table, read back from the window's three columns.
struct Row {
    int y;
    std::string date, name, score;
    bool operator==(const Row&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Row& r)
    {
        return os << "{" << r.y << ", " << r.date << ", " << r.name << ", '" << r.score << "'}";
    }
};

class HighScoresTest : public ProgramDirTest {
protected:
    std::vector<Row> printedRows()
    {
        const auto printed = scores()["printed"];
        std::vector<Row> rows;
        EXPECT_EQ(printed.size() % 3, 0u) << printed.dump();
        for (size_t i = 0; i + 2 < printed.size(); i += 3) {
            EXPECT_EQ(printed[i]["x"], 480);
            EXPECT_EQ(printed[i + 1]["x"], 2100);
            EXPECT_EQ(printed[i + 2]["x"], 3680);
            EXPECT_EQ(printed[i]["y"], printed[i + 2]["y"]);
            rows.push_back({printed[i]["y"].get<int>(), printed[i]["text"], printed[i + 1]["text"],
                            printed[i + 2]["text"]});
        }
        return rows;
    }
};

// Ten entries falling from 1000 to 100 by 100, entry k made on day k by player Pk.
std::vector<Entry> fullTable()
{
    std::vector<Entry> entries;
    for (int k = 1; k <= 10; ++k)
        entries.push_back({std::to_string(k) + "/1/2026", "P" + std::to_string(k), std::to_string(1100 - 100 * k)});
    return entries;
}

// The rows a table prints: 360 twips apart from 900 down, the score behind its sign's blank.
std::vector<Row> rowsOf(const std::vector<Entry>& entries)
{
    std::vector<Row> rows;
    for (size_t k = 0; k < entries.size(); ++k) {
        const Entry& e = entries[k];
        rows.push_back({900 + 360 * static_cast<int>(k), e.date, e.name, e.score[0] == '-' ? e.score : " " + e.score});
    }
    return rows;
}

struct LookCase {
    const char* what;
    std::vector<Entry> entries;
    int rowNo, rowY;  // where the printing stopped
    friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.what; }
};

class LookingTest : public HighScoresTest, public ::testing::WithParamInterface<LookCase> {};

INSTANTIATE_TEST_SUITE_P(Tables, LookingTest, ::testing::ValuesIn(std::vector<LookCase>{
    {"empty table", {}, 2, 900},
    {"three entries, the last below zero",
     {{"3/1/2026", "Anne", "5000"}, {"4/1/2026", "Bo b", "300"}, {"5/1/2026", "Cy", "-20"}}, 5, 1980},
    {"a full table stops after the tenth row", fullTable(), 11, 4140},
}));

TEST_P(LookingTest, PrintsTheStoredRowsDownToTheFirstEmptyEntry)
{
    const LookCase& c = GetParam();
    writeFile("Data", dataWith(c.entries));
    launchToBoard();
    run("menu mnuFileHighScores");
    EXPECT_THAT(printedRows(), ElementsAreArray(rowsOf(c.entries)));
    const auto s = scores();
    EXPECT_EQ(s["state"]["rowNo"], c.rowNo);
    EXPECT_EQ(s["state"]["rowY"], c.rowY);
    EXPECT_EQ(s["picture"], "HIGH");
    EXPECT_EQ(s["controls"]["Label1"]["cursor"], "HAND");
    run("click Form2 Label1");
    EXPECT_FALSE(scores()["open"]);
    EXPECT_EQ(readFile("Data"), dataWith(c.entries)) << "looking never writes";
}

struct EntryCase {
    const char* what;
    std::vector<Entry> before;
    std::int32_t total;
    std::vector<Entry> after;
    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }
};

std::vector<EntryCase> entryCases()
{
    auto full = fullTable();
    auto above = full;
    above.insert(above.begin(), {"1/2/2026", "Anne", "5000"});
    above.pop_back();
    auto tie = full;  // 700 ties entry 4 and beats entry 5: the older entry stays above
    tie.insert(tie.begin() + 4, {"1/2/2026", "Anne", "700"});
    tie.pop_back();
    return {
        {"above every entry", full, 5000, above},
        {"equal to entry 4, above entry 5", full, 700, tie},
        {"into an empty table", {}, 50, {{"1/2/2026", "Anne", "50"}}},
        {"equal to the tenth beats nothing", full, 100, full},
    };
}

class PendingEntryTest : public HighScoresTest, public ::testing::WithParamInterface<EntryCase> {};

INSTANTIATE_TEST_SUITE_P(Totals, PendingEntryTest, ::testing::ValuesIn(entryCases()));

TEST_P(PendingEntryTest, EntersBelowTheScoresItDoesNotBeatAndIsSavedByTheContinueLink)
{
    const EntryCase& c = GetParam();
    writeFile("Data", dataWith(c.before));
    writeFile("List", {"Anne", "Anne", "0", "0", "0", "0", "0", "0"});
    launchToBoard();
    endGameWith(c.total);
    run("menu mnuFileHighScores");

    const auto s = scores()["state"];
    EXPECT_EQ(s["currentPlayer"], "Anne");
    EXPECT_THAT(printedRows(), ElementsAreArray(rowsOf(c.after)));
    EXPECT_EQ(readFile("Data"), dataWith(c.before)) << "nothing is saved before the continue link";

    run("click Form2 Label1");
    EXPECT_EQ(ship(), kEntrySaved);
    EXPECT_FALSE(scores()["open"]);
    EXPECT_EQ(dump()["active"], "Form1");
    EXPECT_EQ(readFile("Data"), dataWith(c.after));
}

TEST_F(HighScoresTest, AnEntryClosedUnsavedStaysPendingAndIsInsertedAgainAtTheNextOpening)
{
    writeFile("List", {"Anne", "Anne", "0", "0", "0", "0", "0", "0"});
    launchToBoard();
    endGameWith(800);
    for (const char* closing : {"focusout", "click Form1", "activate Form1"}) {
        SCOPED_TRACE(closing);
        run("menu mnuFileHighScores");
        ASSERT_TRUE(scores()["open"]);
        run(closing);
        EXPECT_FALSE(scores()["open"]);
        EXPECT_EQ(ship(), kEntryPending);
        EXPECT_EQ(readFile("Data"), dataWith({}));
    }
    // Saved on another day: the entry carries the day of the opening that saved it, once.
    run("date 3/2/2026\nmenu mnuFileHighScores\nclick Form2 Label1");
    EXPECT_EQ(readFile("Data"), dataWith({{"3/2/2026", "Anne", "800"}}));
}

TEST_F(HighScoresTest, ReopeningAfterTheSaveShowsTheStoredTableAndTheLinkOnlyCloses)
{
    writeFile("List", {"Anne", "Anne", "0", "0", "0", "0", "0", "0"});
    launchToBoard();
    endGameWith(800);
    run("menu mnuFileHighScores\nclick Form2 Label1\nmenu mnuFileHighScores");
    EXPECT_THAT(printedRows(), ElementsAre(Row{900, "1/2/2026", "Anne", " 800"}));
    EXPECT_THAT(scores()["state"]["scoreValue"], ::testing::Each(0)) << "no table is held when looking";
    run("date 9/9/2026\nclick Form2 Label1");
    EXPECT_EQ(ship(), kEntrySaved);
    EXPECT_EQ(readFile("Data"), dataWith({{"1/2/2026", "Anne", "800"}}));
}

TEST_F(HighScoresTest, TheBestScoreOnTheBoardChangesOnlyAtTheNextNewGame)
{
    writeFile("Data", dataWith({{"1/1/2026", "Bob", "300"}}));
    writeFile("List", {"Anne", "Anne", "0", "0", "0", "0", "0", "0"});
    launchToBoard();
    endGameWith(900);
    run("menu mnuFileHighScores\nclick Form2 Label1");
    EXPECT_EQ(form1().label(Counter::hscore).caption, "300");
    run("menu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start\nwait 100");
    EXPECT_EQ(form1().label(Counter::hscore).caption, "900");
    EXPECT_EQ(ship(), kPlaying);
}

struct BrokenCase {
    const char* what;
    Lines data, list;
    std::vector<Entry> after;
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }
};

class BrokenFilesTest : public HighScoresTest, public ::testing::WithParamInterface<BrokenCase> {};

// Beaten entries are counted, not searched for, so in a table no longer falling the new entry
// goes in place 11 - c all the same; nothing else moves but the entries under it.
INSTANTIATE_TEST_SUITE_P(Files, BrokenFilesTest, ::testing::ValuesIn(std::vector<BrokenCase>{
    {"a score that is not a number counts as nothing",
     dataWith({{"1/1/2026", "Bob", "lots"}, {"2/1/2026", "Cy", "10"}}), {"Anne"},
     {{"1/1/2026", "Bob", "0"}, {"1/2/2026", "Anne", "5"}, {"2/1/2026", "Cy", "10"}}},
    {"short files", {"1/1/2026", "Bob", "70", "2/1/2026", "Cy"}, {},
     {{"1/1/2026", "Bob", "70"}, {"1/2/2026", "0", "5"}, {"2/1/2026", "Cy", "0"}}},
    {"empty files", {}, {}, {{"1/2/2026", "0", "5"}}},
}));

// Files broken by other hands: the window reads what it can, and a save always leaves a whole
// table of 30 lines.
TEST_P(BrokenFilesTest, AreReadForgivinglyAndTheSaveWritesAWholeTable)
{
    const BrokenCase& c = GetParam();
    writeFile("Data", c.data);
    writeFile("List", c.list);
    launchToBoard();
    endGameWith(5);
    run("menu mnuFileHighScores\nclick Form2 Label1");
    EXPECT_EQ(ship(), kEntrySaved);
    EXPECT_EQ(readFile("Data"), dataWith(c.after));
}

TEST_F(HighScoresTest, ATableThatCannotBeWrittenKeepsTheOldFileAndTheEntryPending)
{
    const Lines good = dataWith({{"1/1/2026", "Bob", "300"}});
    writeFile("Data", good);
    launchToBoard();
    std::filesystem::create_directory(dir / "Data.new");  // blocks the rewrite
    endGameWith(900);
    run("menu mnuFileHighScores\nclick Form2 Label1");
    EXPECT_FALSE(scores()["open"]);
    EXPECT_EQ(readFile("Data"), good);
    EXPECT_EQ(ship(), kEntryPending);

    std::filesystem::remove(dir / "Data.new");
    run("menu mnuFileHighScores\nclick Form2 Label1");
    EXPECT_EQ(ship(), kEntrySaved);
    EXPECT_EQ(readFile("Data"), dataWith({{"1/2/2026", "0", "900"}, {"1/1/2026", "Bob", "300"}}));
}

// The whole way through: a game played from the title screen to the ship, its total saved at
// the end and found in the table when it is opened again.
TEST_F(HighScoresTest, AGamePlayedToTheEndIsSavedAndShownWhenTheTableIsOpenedAgain)
{
    launchToBoard();
    run("menu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start\nwait 7000");
    form1().label(Counter::spin).caption = "0";  // the last spin is the next one
    for (int turn = 0; turn < 30 && form1().cell(13).picture != PictureKey("SHIP2"); ++turn) {
        for (int K = 1; K <= 25; ++K) run("click Form1 Picture" + std::to_string(K) + "\nwait 1500");
        run("click Form1 Labelspin\nwait 7000");
    }
    ASSERT_EQ(form1().cell(13).picture, PictureKey("SHIP2"));
    const std::int32_t total = form1().state.playerTotal;
    ASSERT_GT(total, 0);

    run("click Form1 Picture13");
    EXPECT_EQ(dump()["active"], "Form2");
    EXPECT_EQ(ship(), kEntryPending);
    run("click Form2 Label1\nmenu mnuFileHighScores");
    EXPECT_THAT(printedRows(), ElementsAre(Row{900, "1/2/2026", "Anne", " " + std::to_string(total)}));
    EXPECT_EQ(readFile("Data"), dataWith({{"1/2/2026", "Anne", std::to_string(total)}}));
}

}  // namespace
}  // namespace corvallo::testing
