#include <sys/stat.h>

#include <gmock/gmock.h>

#include <sstream>

#include "core/program_dir_fixture.h"
#include "core/temp_dir.h"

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
    // The rows are the printed texts three to a line; a notice is one text to a line.
    std::vector<Row> printedRows()
    {
        const auto printed = scores()["printed"];
        std::vector<Row> rows;
        for (size_t i = 0; i + 2 < printed.size() && printed[i]["y"] == printed[i + 2]["y"]; i += 3) {
            EXPECT_EQ(printed[i]["x"], 480);
            EXPECT_EQ(printed[i + 1]["x"], 2100);
            EXPECT_EQ(printed[i + 2]["x"], 3680);
            rows.push_back({printed[i]["y"].get<int>(), printed[i]["text"], printed[i + 1]["text"],
                            printed[i + 2]["text"]});
        }
        return rows;
    }
    Lines notice()
    {
        const auto printed = scores()["printed"];
        Lines lines;
        for (size_t i = 3 * printedRows().size(); i < printed.size(); ++i) {
            EXPECT_EQ(printed[i]["x"], 480);
            lines.push_back(printed[i]["text"]);
        }
        return lines;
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
    {"a score that is not a number beats nothing and is kept as it stands",
     dataWith({{"1/1/2026", "Bob", "lots"}, {"2/1/2026", "Cy", "10"}}), {"Anne"},
     {{"1/1/2026", "Bob", "lots"}, {"1/2/2026", "Anne", "5"}, {"2/1/2026", "Cy", "10"}}},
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

// A save that fails keeps the window open with a line saying why, the old file as it was and
// the entry pending; the continue link tries again.
TEST_F(HighScoresTest, AFailedSaveSaysWhyKeepsTheOldFileAndTheContinueLinkTriesAgain)
{
    const Lines good = dataWith({{"1/1/2026", "Bob", "300"}});
    writeFile("Data", good);
    launchToBoard();
    std::filesystem::create_directory(dir / "Data.lock");  // the save cannot take its lock
    endGameWith(900);
    run("menu mnuFileHighScores\nclick Form2 Label1");
    EXPECT_TRUE(scores()["open"]);
    EXPECT_EQ(dump()["active"], "Form2");
    EXPECT_EQ(ship(), kEntryPending);
    EXPECT_EQ(readFile("Data"), good);
    EXPECT_THAT(printedRows(), ElementsAre(Row{900, "1/2/2026", "0", " 900"}, Row{1260, "1/1/2026", "Bob", " 300"}))
        << "the table stays as drawn";
    EXPECT_THAT(notice(), ElementsAre(::testing::StartsWith("Not saved: "), "in " + dir.string()));

    run("click Form2 Label1");  // again: still failing, still one notice
    EXPECT_EQ(notice().size(), 2u);
    EXPECT_EQ(ship(), kEntryPending);

    std::filesystem::remove(dir / "Data.lock");
    run("click Form2 Label1");
    EXPECT_FALSE(scores()["open"]);
    EXPECT_EQ(ship(), kEntrySaved);
    EXPECT_EQ(readFile("Data"), dataWith({{"1/2/2026", "0", "900"}, {"1/1/2026", "Bob", "300"}}));
}

// The entry carries the name the game was started with, whatever became of List.
class BlockedListTest : public HighScoresTest, public ::testing::WithParamInterface<std::filesystem::file_type> {};

INSTANTIATE_TEST_SUITE_P(InPlaceOfList, BlockedListTest,
                         ::testing::Values(std::filesystem::file_type::directory, std::filesystem::file_type::fifo));

TEST_P(BlockedListTest, TheEntryCarriesTheStartedNameWhenListCouldNotBeWritten)
{
    if (GetParam() == std::filesystem::file_type::directory) {
        std::filesystem::create_directory(dir / "List");
    } else {
        ASSERT_EQ(::mkfifo((dir / "List").c_str(), 0666), 0);
    }
    launchToBoard();
    run("menu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start\nwait 3000");
    endGameWith(900);
    run("menu mnuFileHighScores");
    EXPECT_EQ(scores()["state"]["currentPlayer"], "Anne");
    run("click Form2 Label1");
    EXPECT_EQ(readFile("Data"), dataWith({{"1/2/2026", "Anne", "900"}}));
    EXPECT_EQ(std::filesystem::symlink_status(dir / "List").type(), GetParam()) << "List is never replaced";
}

// Another game saved into the same folder while this window was open: both entries stay.
TEST_F(HighScoresTest, AnEntrySavedByAnotherGameMeanwhileIsKept)
{
    writeFile("List", {"Anne", "Anne", "0", "0", "0", "0", "0", "0"});
    launchToBoard();
    endGameWith(900);
    run("menu mnuFileHighScores");  // this game's table is read: empty

    Session other;
    std::ostringstream ignored;
    for (const std::string& line : {"dir " + dir.string(), std::string("launch"), std::string("click frmSplash Picture1")})
        ASSERT_FALSE(other.execute(line, ignored));
    Form1& otherBoard = other.program().board();
    otherBoard.state.playerTotal = 1200;
    otherBoard.setValue(Counter::ptotal, 1200);
    otherBoard.state.Ship = kEntryPending;
    for (const char* line : {"date 1/3/2026", "menu mnuFileHighScores", "click Form2 Label1"})
        ASSERT_FALSE(other.execute(line, ignored));
    ASSERT_EQ(readFile("Data"), dataWith({{"1/3/2026", "Anne", "1200"}}));

    run("click Form2 Label1");
    EXPECT_EQ(ship(), kEntrySaved);
    EXPECT_EQ(readFile("Data"), dataWith({{"1/3/2026", "Anne", "1200"}, {"1/2/2026", "Anne", "900"}}));
}

// As an ordinary user: a folder that cannot be written, and files the player cannot read. The
// game is started as Anne (List names Bob) and ends with a total above every score; nothing is
// saved over anything, the window says why, and the entry keeps Anne's name.
struct UserCase {
    const char* what;
    bool unreadable;       // Data and List are the player's, mode 000
    const char* notice;    // the first line the window prints under its rows
};

class AsOrdinaryUserTest : public HighScoresTest, public ::testing::WithParamInterface<UserCase> {};

INSTANTIATE_TEST_SUITE_P(Folders, AsOrdinaryUserTest, ::testing::ValuesIn(std::vector<UserCase>{
    {"a folder the player cannot write", false, "Not saved: Permission denied"},
    {"files the player cannot read", true, "Not saved: Permission denied"},
}));

TEST_P(AsOrdinaryUserTest, TheEntryStaysPendingAndNothingIsSavedOverTheFiles)
{
    const UserCase& c = GetParam();
    std::vector<Entry> ten;
    for (int k = 1; k <= 10; ++k) ten.push_back({std::to_string(k) + "/1/2026", "P" + std::to_string(k), std::to_string(11 - k)});
    writeFile("Data", dataWith(ten));
    writeFile("List", {"Bob", "Bob", "0", "0", "0", "0", "0", "0"});
    if (c.unreadable) {
        giveToOrdinaryUser(dir);
        for (const char* f : {"Data", "List"}) {
            giveToOrdinaryUser(dir / f);
            std::filesystem::permissions(dir / f, std::filesystem::perms::none);
        }
    }
    const std::string dataBefore = readBytes(dir / "Data"), listBefore = readBytes(dir / "List");
    const AsUser user = runAsOrdinaryUser([&] {
        Session s;
        std::ostringstream out;
        auto script = [&](const std::string& lines) {
            std::istringstream in(lines);
            for (std::string line; std::getline(in, line);)
                if (s.execute(line, out)) return false;
            return true;
        };
        if (!script("dir " + dir.string() + "\nlaunch\nclick frmSplash Picture1\nmenu mnuFileNewGame\n"
                    "type Form3 player Anne\nclick Form3 start\nwait 3000"))
            return std::string();
        Form1& board = s.program().board();
        board.state.playerTotal = 900;
        board.setValue(Counter::ptotal, 900);
        board.state.Ship = kEntryPending;
        if (!script("menu mnuFileHighScores\nclick Form2 Label1")) return std::string();
        return s.dump();
    });
    if (user.skipped) GTEST_SKIP() << *user.skipped;
    const auto d = nlohmann::json::parse(user.report);
    const auto form2 = d["windows"]["Form2"];
    EXPECT_EQ(d["windows"]["Form1"]["state"]["Ship"], kEntryPending);
    EXPECT_TRUE(form2["open"]);
    EXPECT_EQ(form2["state"]["currentPlayer"], "Anne") << "the name the game was started with, not List's";
    Lines texts;
    for (const auto& p : form2["printed"]) texts.push_back(p["text"]);
    EXPECT_THAT(texts, ::testing::Contains(c.notice));
    if (c.unreadable) {
        EXPECT_THAT(texts, ::testing::Contains("Cannot read the table:").Times(0)) << "replaced by the save's notice";
    }
    EXPECT_EQ(readBytes(dir / "Data"), dataBefore);
    EXPECT_EQ(readBytes(dir / "List"), listBefore);
}

TEST_F(HighScoresTest, ATableThatCannotBeReadIsSaidSoAndShowsNoRows)
{
    std::filesystem::create_directory(dir / "Data");
    launchToBoard();
    run("menu mnuFileHighScores");
    EXPECT_THAT(printedRows(), IsEmpty());
    EXPECT_THAT(notice(), ElementsAre("Cannot read the table:", "Is a directory", (dir / "Data").string()));
    EXPECT_EQ(scores()["printed"][0]["y"], 900);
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
