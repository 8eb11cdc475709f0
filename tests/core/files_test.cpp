/*
 * Drives ScoreFiles against real folders: creating missing files, reading the best and tenth
 * scores, round-tripping the 30-line table and 8-line list, and reading broken, overlong or
 * non-UTF-8 files. FilesTest gives each test a fresh TempDir and a ScoreFiles bound to it. Saves
 * that cannot complete are checked to fail and leave the old file whole, with one save cut short
 * in a forked child under a file-size limit. FilesFallbackTest builds ScoreFiles from a program
 * folder and a fallback and checks which one holds the files. The last test checks findLostEntry
 * against tables built with insertEntry.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "core/temp_dir.h"
#include "scores/files.h"

namespace corvallo::testing {
namespace {
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    // Three rows with descending scores, the last negative. Rows 4 to 10 keep date and name "0"
    // and ScoreTable's default values.
    ScoreTable threeEntries()
    {
        ScoreTable t;
        t.scoreDate.fill("0");
        t.scoreName.fill("0");
        t.scoreDate[0] = "3/1/2026";
        t.scoreName[0] = "Anne";
        t.scoreValue[0] = 52000;
        t.scoreDate[1] = "2/1/2026";
        t.scoreName[1] = "Bonny";
        t.scoreValue[1] = 31000;
        t.scoreDate[2] = "1/1/2026";
        t.scoreName[2] = "Kidd";
        t.scoreValue[2] = -1500;
        return t;
    }
    // Declared before files, so it is constructed first and dir.path() is valid when files is
    // built from it.
    TempDir dir;
    ScoreFiles files{dir.path()};
};

TEST_F(FilesTest, AFirstStartCreatesBothFilesAsEmptyTables)
{
    EXPECT_EQ(files.CreateMissingFiles(), "");  // the last probe, for List, found nothing
    EXPECT_EQ(readBytes(dir / "Data"), crlfLines(emptyData()));
    // An empty list is eight "0" lines.
    EXPECT_EQ(readBytes(dir / "List"), crlfLines(std::vector<std::string>(8, "0")));
    // A freshly created empty table reads as best "0" and tenth score 0.
    EXPECT_EQ(files.ReadBestScoreText(), "0");
    EXPECT_EQ(files.ReadTenthScore(), 0);
    EXPECT_FALSE(fs::exists(dir / "Data.new"));
    EXPECT_FALSE(fs::exists(dir / "List.new"));
}

TEST_F(FilesTest, ExistingFilesAreLeftAloneByteForByte)
{
    const std::string data = "odd\nshort file";  // not even a good table: still not touched
    const std::string list = "Anne\r\n";
    writeBytes(dir / "Data", data);
    writeBytes(dir / "List", list);
    // Both files existed, and the return names List, the last one probed.
    EXPECT_EQ(files.CreateMissingFiles(), "List");
    EXPECT_EQ(readBytes(dir / "Data"), data);
    EXPECT_EQ(readBytes(dir / "List"), list);
}

TEST_F(FilesTest, OnlyTheMissingFileIsCreated)
{
    writeBytes(dir / "List", "Anne\r\n");
    files.CreateMissingFiles();
    // Only Data, the missing file, is created, at the full 30 lines.
    EXPECT_EQ(gameLines(dir / "Data").size(), 30u);
    EXPECT_EQ(readBytes(dir / "List"), "Anne\r\n");
}

TEST_F(FilesTest, ADirectoryInPlaceOfAFileCountsAsExistingAndReadsAsEmpty)
{
    fs::create_directory(dir / "Data");
    fs::create_directory(dir / "List");
    EXPECT_EQ(files.CreateMissingFiles(), "List");
    EXPECT_TRUE(fs::is_directory(dir / "Data"));
    // A directory reads like an empty table and list, without failing.
    EXPECT_EQ(files.ReadBestScoreText(), "0");
    EXPECT_EQ(files.ReadTenthScore(), 0);
    EXPECT_EQ(files.ReadPlayerList().current, "0");

    // A save cannot replace the directory; it fails and leaves nothing behind.
    EXPECT_FALSE(files.WriteScoreTable(threeEntries()));
    // Only the current name is given, so the seven recent names are empty.
    EXPECT_FALSE(files.WritePlayerList({"Anne", {}}));
    EXPECT_TRUE(fs::is_directory(dir / "Data"));
    EXPECT_TRUE(fs::is_directory(dir / "List"));
    EXPECT_FALSE(fs::exists(dir / "Data.new"));
    EXPECT_FALSE(fs::exists(dir / "List.new"));
}

TEST_F(FilesTest, TheBestScoreIsLineThreeExactlyAsWritten)
{
    struct Case {
        const char* file;
        const char* shown;
    };
    // The best score is line three's text, not a parsed number. A file with fewer than three lines
    // reads as "0".
    const Case cases[] = {
        {"1/1/2026\r\nAnne\r\n52000\r\n", "52000"},
        {"1/1/2026\nAnne\n 007 \n", " 007 "},  // line ends of other systems; the text unconverted
        {"1/1/2026\r\nAnne\r\nlots\r\n", "lots"},
        {"1/1/2026\r\nAnne\r\n", "0"},           // short
        {"", "0"},                               // empty
    };
    for (const Case& c : cases) {
        writeBytes(dir / "Data", c.file);
        EXPECT_EQ(files.ReadBestScoreText(), c.shown) << c.file;
    }
    // A missing Data also reads as "0".
    fs::remove(dir / "Data");
    EXPECT_EQ(files.ReadBestScoreText(), "0");  // missing
}

// Line 30 as the tenth score: blanks and tabs around a number do not matter; anything else is
// no score at all, which never beats anything and is written back exactly as it stood.
TEST_F(FilesTest, ScoreLinesThatAreNotNumbersNeverBeatAnythingAndAreKept)
{
    struct Case {
        std::string line;
        std::optional<std::int32_t> score;  // nothing: not a score
    };
    // The minimum is written as a long long because the literal 2147483648 does not fit an int
    // before the minus applies. Note that "" and " " count as 0, while one past the int32 maximum
    // counts as no score.
    const Case cases[] = {
        {"4500", 4500},         {"-250", -250},          {"+12", 12},          {" 99 ", 99},
        {"\t500", 500},         {"500\t", 500},           {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL}, {"", 0},          {" ", 0},
        {"2147483648", {}},     {"3000000000", {}},      {"+-5", {}},          {"--5", {}},
        {"+", {}},              {"12abc", {}},           {"abc", {}},          {"1.5", {}},
        {std::string("7\0" "7", 3), {}},
    };
    for (const Case& c : cases) {
        auto lines = emptyData();
        lines[29] = c.line;
        writeBytes(dir / "Data", crlfLines(lines));
        // kNoScore is the value both readers give a line that is not a score.
        const std::int32_t counted = c.score.value_or(kNoScore);
        EXPECT_EQ(files.ReadTenthScore(), counted) << "line 30: " << c.line;
        const ScoreTable t = files.ReadScoreTable();
        EXPECT_EQ(t.scoreValue[9], counted) << "line 30: " << c.line;

        // Writing the table back normalises a number through to_string but keeps any other line as
        // it was. For example, " 99 " is rewritten as "99", "+12" as "12" and "" as "0", while
        // "12abc" stays "12abc".
        ASSERT_TRUE(files.WriteScoreTable(t));
        lines[29] = c.score ? std::to_string(*c.score) : c.line;
        EXPECT_EQ(readBytes(dir / "Data"), crlfLines(lines)) << "line 30: " << c.line;
    }
}

TEST_F(FilesTest, TheScoreTableRoundTripsThroughThirtyLines)
{
    const ScoreTable t = threeEntries();
    // Rows 4 to 10 come out as emptyData's lines.
    ASSERT_TRUE(files.WriteScoreTable(t));
    auto expected = emptyData();
    expected[0] = "3/1/2026", expected[1] = "Anne", expected[2] = "52000";
    expected[3] = "2/1/2026", expected[4] = "Bonny", expected[5] = "31000";
    expected[6] = "1/1/2026", expected[7] = "Kidd", expected[8] = "-1500";
    EXPECT_EQ(readBytes(dir / "Data"), crlfLines(expected));

    const ScoreTable back = files.ReadScoreTable();
    EXPECT_EQ(back.scoreDate, t.scoreDate);
    EXPECT_EQ(back.scoreName, t.scoreName);
    EXPECT_EQ(back.scoreValue, t.scoreValue);
    EXPECT_EQ(files.ReadBestScoreText(), "52000");
    // Row 10 is empty in this table, so the tenth score is 0.
    EXPECT_EQ(files.ReadTenthScore(), 0);
}

TEST_F(FilesTest, ThePlayerListRoundTripsThroughEightLines)
{
    // A current name plus seven recent names makes the eight lines.
    PlayerList list{"Anne", {"Anne", "Bonny", "Kidd", "0", "0", "0", "0"}};
    ASSERT_TRUE(files.WritePlayerList(list));
    EXPECT_EQ(readBytes(dir / "List"), crlfLines({"Anne", "Anne", "Bonny", "Kidd", "0", "0", "0", "0"}));
    const PlayerList back = files.ReadPlayerList();
    EXPECT_EQ(back.current, "Anne");
    EXPECT_EQ(back.recentName, list.recentName);
}

// A line break typed into a name would shift every line after it.
TEST_F(FilesTest, ANameNeverBreaksTheLineLayout)
{
    // Line breaks are put in one name and one date to see whether the layout shifts.
    ScoreTable t = threeEntries();
    t.scoreName[0] = "Anne\r\nBonny";
    t.scoreDate[1] = "2/1\n2026";
    ASSERT_TRUE(files.WriteScoreTable(t));
    const auto data = gameLines(dir / "Data");
    ASSERT_EQ(data.size(), 30u);
    // Each CR and each LF becomes a space, so "\r\n" turns into two spaces and the row stays on
    // one line.
    EXPECT_EQ(data[1], "Anne  Bonny");
    EXPECT_EQ(data[2], "52000");
    EXPECT_EQ(data[3], "2/1 2026");

    ASSERT_TRUE(files.WritePlayerList({"Long\nJohn", {"Long\rJohn", "", "", "", "", "", ""}}));
    const auto list = gameLines(dir / "List");
    ASSERT_EQ(list.size(), 8u);
    // Both the current and the recent name lose their break the same way, and the file stays at 8
    // lines.
    EXPECT_EQ(list[0], "Long John");
    EXPECT_EQ(list[1], "Long John");
}

// A line that is not UTF-8 is Windows-1252: its typographic marks and letters above 0x7F read
// as themselves, and its five unassigned bytes as a visible replacement.
TEST_F(FilesTest, ASingleByteLineIsReadAsTheSameLetters)
{
    // Seven lines: the current name and six recent names.
    writeBytes(dir / "List", "Jos\xe9\r\nM\xfcller\r\nO\x92" "Brien \x80\x8C\x9F\r\n\x81\x8D\x8F\x90\x9D\r\n"
                             "\xC3\xA9t\xC3\xA9\r\n\xC0\xAF\r\n\xED\xA0\x80\r\n");
    const PlayerList list = files.ReadPlayerList();
    EXPECT_EQ(list.current, "Jos\u00E9");
    EXPECT_EQ(list.recentName[0], "M\u00FCller");
    EXPECT_EQ(list.recentName[1], "O\u2019Brien \u20AC\u0152\u0178");
    EXPECT_EQ(list.recentName[2], "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(list.recentName[3], "\u00E9t\u00E9") << "valid UTF-8 stays as it is";
    EXPECT_EQ(list.recentName[4], "\u00C0\u00AF") << "an overlong form is not UTF-8";
    EXPECT_EQ(list.recentName[5], "\u00ED\u00A0\u20AC") << "a surrogate is not UTF-8";
    // The file has no eighth line, so the last recent name reads as "0".
    EXPECT_EQ(list.recentName[6], "0");
}

// Files broken by outside hands: reads never fail and a save always yields a whole file.
TEST_F(FilesTest, BrokenFilesReadForgivinglyAndASaveMakesThemWholeAgain)
{
    // 4096 bytes from (i * 37 + 11) % 256. Since 37 and 256 share no factor, every byte value
    // appears, e.g. i = 0 gives 11 and i = 1 gives 48.
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37 + 11) % 256);
    std::string overlong;
    // 45 lines, "1" to "45", which is 15 more than a table holds.
    for (int i = 1; i <= 45; ++i) overlong += std::to_string(i) + "\r\n";
    const std::string contents[] = {"", "1/1/2026\r\nAnne", binary, overlong, "\r\n\r\n\r\n", "no line end at all"};
    for (const std::string& content : contents) {
        writeBytes(dir / "Data", content);
        writeBytes(dir / "List", content);
        // These results are ignored: the reads only have to return without failing.
        files.ReadBestScoreText();
        files.ReadTenthScore();
        const ScoreTable t = files.ReadScoreTable();
        const PlayerList l = files.ReadPlayerList();
        // Whatever was read must write back as a whole file of exactly 30 and 8 lines.
        ASSERT_TRUE(files.WriteScoreTable(t));
        ASSERT_TRUE(files.WritePlayerList(l));
        EXPECT_EQ(gameLines(dir / "Data").size(), 30u);
        EXPECT_EQ(gameLines(dir / "List").size(), 8u);
    }
    // The over-long file: only its first 30 lines are the table.
    writeBytes(dir / "Data", overlong);
    EXPECT_EQ(files.ReadTenthScore(), 30);
    EXPECT_EQ(files.ReadBestScoreText(), "3");
}

TEST_F(FilesTest, ALeftoverTemporaryFileFromACrashDoesNotGetInTheWay)
{
    // A stray file already sits at a temporary name before the save.
    writeBytes(dir / "Data.new", "half a tab");
    ASSERT_TRUE(files.WriteScoreTable(threeEntries()));
    EXPECT_EQ(gameLines(dir / "Data").size(), 30u);
    EXPECT_EQ(readBytes(dir / "Data.new"), "half a tab") << "a file the game did not make is not its to remove";
}

// A save cut short part-way through writing (here the file-size limit stops the write, as a
// full disk would) reports the failure and leaves the old table whole, with no stray file.
TEST_F(FilesTest, ASaveCutShortLeavesTheOldTableWholeAndSaysSo)
{
    // A good save first, so there is an old table to compare against.
    ASSERT_TRUE(files.WriteScoreTable(threeEntries()));
    const std::string before = readBytes(dir / "Data");
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        // 64 bytes for both the soft and hard limit. This is less than any full table, since 30 CR
        // LF line ends alone take 60 bytes.
        const rlimit limit{64, 64};
        std::string why;
        // If setrlimit fails, saved is false and why stays empty, which the size check below would
        // reject.
        const bool saved = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                           ScoreFiles(dir.path()).SaveEntry(ScoreEntry{"4/1/2026", "Read", 90000}, &why);
        const std::string report = (saved ? "saved:" : "failed:") + why;
        // _exit ends the child without running the exit handlers and stream flushes it inherited
        // from the test process.
        if (::write(pipeEnds[1], report.data(), report.size()) < 0) ::_exit(1);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    // Reads until end of file. This only arrives because the parent closed its own copy of the
    // write end above.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);

    EXPECT_THAT(report, ::testing::StartsWith("failed:"));
    EXPECT_GT(report.size(), std::string("failed:").size()) << "the failure says why";
    EXPECT_EQ(readBytes(dir / "Data"), before);
    // Checking the prefix also catches any temporary name with a suffix added.
    for (const fs::directory_entry& e : fs::directory_iterator(dir.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with("Data.new")) << e.path();
}

// The folder probe that chooses where the files live never opens a name a stranger can plant.
TEST(FilesFallbackTest, ThingsPlantedAtTheProbesOldNameAreNotFollowed)
{
    TempDir programDir, home;
    writeBytes(programDir / "victim", "the player's own file");
    // A link sits at the probe's name and points at a file in the program folder.
    fs::create_symlink(programDir / "victim", programDir / ".corvallo-write-probe");
    ScoreFiles linked(programDir.path(), home / "Corvallo");
    // The program folder is still chosen, and the linked file keeps its bytes.
    EXPECT_EQ(linked.directory(), programDir.path());
    EXPECT_EQ(readBytes(programDir / "victim"), "the player's own file");

    fs::remove(programDir / ".corvallo-write-probe");
    ASSERT_EQ(::mkfifo((programDir / ".corvallo-write-probe").c_str(), 0666), 0);
    ScoreFiles fifo(programDir.path(), home / "Corvallo");  // would block for ever if it opened it
    EXPECT_EQ(fifo.directory(), programDir.path());
}

// An installed game cannot write beside itself: both files live in the player's data folder.
TEST(FilesFallbackTest, AnUnwritableProgramDirectoryPutsBothFilesInTheFallback)
{
    TempDir home;
    // A regular file given as the program folder.
    const fs::path notADirectory = home / "corvallo";
    writeBytes(notADirectory, "the program itself");
    const fs::path readOnly = "/proc/self";  // root cannot write there either
    for (const fs::path& programDir : {notADirectory, readOnly}) {
        // Two levels under home, and absent beforehand. By the time the files are checked it holds
        // both of them.
        const fs::path fallback = home / "data" / "Corvallo";
        ScoreFiles files(programDir, fallback);
        EXPECT_EQ(files.directory(), fallback);
        files.CreateMissingFiles();
        EXPECT_EQ(gameLines(fallback / "Data").size(), 30u);
        EXPECT_EQ(gameLines(fallback / "List").size(), 8u);
        ASSERT_TRUE(files.WritePlayerList({"Anne", {"Anne", "0", "0", "0", "0", "0", "0"}}));
        // A second ScoreFiles with the same arguments finds the same list, so the choice of folder
        // repeats.
        EXPECT_EQ(ScoreFiles(programDir, fallback).ReadPlayerList().current, "Anne");
        // Removed so the next program folder starts with no fallback present.
        fs::remove_all(home / "data");
    }
    EXPECT_EQ(readBytes(notADirectory), "the program itself");
}

TEST(FilesFallbackTest, AWritableProgramDirectoryKeepsTheFilesBesideTheProgram)
{
    TempDir programDir, home;
    ScoreFiles files(programDir.path(), home / "Corvallo");
    EXPECT_EQ(files.directory(), programDir.path());
    files.CreateMissingFiles();
    EXPECT_TRUE(fs::exists(programDir / "Data"));
    // When the program folder is writable, the fallback is never created.
    EXPECT_FALSE(fs::exists(home / "Corvallo"));
}

TEST(FilesFallbackTest, NoWritablePlaceAtAllStillReadsAndNeverCrashes)
{
    // Neither folder can be written, so CreateMissingFiles returns "", reads give empty defaults
    // and both writes fail.
    ScoreFiles files("/proc/self", "/proc/self/corvallo");
    EXPECT_EQ(files.CreateMissingFiles(), "");
    EXPECT_EQ(files.ReadBestScoreText(), "0");
    EXPECT_EQ(files.ReadTenthScore(), 0);
    EXPECT_EQ(files.ReadPlayerList().current, "0");
    ScoreTable t;
    EXPECT_FALSE(files.WriteScoreTable(t));
    EXPECT_FALSE(files.WritePlayerList({}));
}

}  // namespace
}  // namespace corvallo::testing

namespace corvallo::testing {
namespace {

// The check a save must pass: no entry of the table before it, nor the entry, is lost.
TEST(FindLostEntryTest, FindsAnEntryLostOrChangedAcrossASave)
{
    ScoreTable before;
    before.scoreDate.fill("0");
    before.scoreName.fill("0");
    before.scoreDate[0] = "1/1/2026", before.scoreName[0] = "Anne", before.scoreValue[0] = 900;
    // Bob's score line is text that is not a number. It is kept in scoreLine, with kNoScore as its
    // value.
    before.scoreDate[1] = "2/1/2026", before.scoreName[1] = "Bob", before.scoreLine[1] = "lots";
    before.scoreValue[1] = kNoScore;
    const ScoreEntry entry{"3/1/2026", "Cy", 500};

    ScoreTable good = before;
    // The 2 is the place insertEntry reports. Dot's 700 also gets 2 below, as it goes in above
    // Cy's 500.
    ASSERT_EQ(insertEntry(good, entry), 2);
    EXPECT_EQ(findLostEntry(before, entry, good), std::nullopt);

    ScoreTable overwritten = before;  // the entry written over Bob's
    overwritten.scoreDate[1] = "3/1/2026", overwritten.scoreName[1] = "Cy", overwritten.scoreValue[1] = 500;
    // Clearing scoreLine removes Bob's kept text, so only Cy's entry is left in that row.
    overwritten.scoreLine[1].clear();
    ASSERT_TRUE(findLostEntry(before, entry, overwritten));
    EXPECT_THAT(*findLostEntry(before, entry, overwritten), ::testing::HasSubstr("Bob"));

    ScoreTable renamed = good;  // saved under another name
    // Cy's row is still there, but under the name "0" the saved entry cannot be found.
    renamed.scoreName[1] = "0";
    ASSERT_TRUE(findLostEntry(before, entry, renamed));
    EXPECT_THAT(*findLostEntry(before, entry, renamed), ::testing::HasSubstr("the saved entry"));

    EXPECT_TRUE(findLostEntry(before, entry, before)) << "an entry that was never written";

    ScoreTable meanwhile = good;  // another game saved its entry between the two
    ASSERT_EQ(insertEntry(meanwhile, ScoreEntry{"3/1/2026", "Dot", 700}), 2);
    EXPECT_EQ(findLostEntry(before, entry, meanwhile), std::nullopt);

    ScoreTable full = before;  // ten better entries push out the old ones and the new one
    // Scores 1000 to 1009 each beat Anne's 900, so all ten rows fill and Anne, Bob and Cy fall out
    // legitimately.
    for (int k = 0; k < 10; ++k) insertEntry(full, ScoreEntry{"4/1/2026", "Eve", 1000 + k});
    EXPECT_EQ(findLostEntry(before, entry, full), std::nullopt);
    // A 400 in row 10 ranks below Cy's 500 and Anne's 900, so those entries should still be there
    // and their loss is reported.
    full.scoreValue[9] = 400, full.scoreLine[9].clear();  // but not by a worse one
    EXPECT_TRUE(findLostEntry(before, entry, full));
}

}  // namespace
}  // namespace corvallo::testing
