// The two files as hostile and unlucky users leave them, through the real readers and writers:
// what the game shows, and what is on the disk after it saves a new entry and a new player.
// No entry or name that was readable before is ever lost, a file that cannot be read is never
// replaced, and whatever is written is well-formed: 30 or 8 lines, each ended by CR LF.
#include <sys/stat.h>

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "core/program_dir_fixture.h"
#include "core/temp_dir.h"
#include "scores/files.h"

namespace corvallo::testing {
namespace {
namespace fs = std::filesystem;

// The entry every run saves. Its 5000 puts it first in each expected table after a save, e.g.
// above Anne's 3000.
const ScoreEntry kNew{"9/9/2026", "New", 5000};

// What one read-and-save made of the folder, packed to cross from a child process.
struct Outcome {
    // Each text is empty when that step raised no complaint, and the test compares emptiness
    // against FileCase::readable.
    std::string dataError, listError, saveError;
    // Three strings per row for all ten rows, so always 30 strings, empty rows included.
    Lines shown;  // date, name and score text of the ten entries as read
    Lines names;  // List's eight lines as read
    // saved is what SaveEntry returned; listed is what WritePlayerList returned.
    bool saved = false, listed = false;
};

// The ASCII unit separator, used as the field delimiter. pack and unpack rely on no field text
// containing it.
constexpr char kSep = '\x1f';

// Lays out the three error texts, the two flags, then the 30 shown and 8 name strings. Each field
// is followed by kSep, so a full outcome is 5 + 30 + 8 = 43 terminated fields.
std::string pack(const Outcome& o)
{
    std::string s;
    // Ending every field with the separator, the last one included, lets unpack's find loop pick
    // up each field without a special case for the tail.
    for (const std::string* f : {&o.dataError, &o.listError, &o.saveError}) s += *f + kSep;
    s += std::string(o.saved ? "1" : "0") + kSep + (o.listed ? "1" : "0") + kSep;
    for (const Lines* lines : {&o.shown, &o.names})
        for (const auto& line : *lines) s += line + kSep;
    return s;
}

// Splits at each separator. Anything after the final separator is dropped, which is nothing for a
// string made by pack.
Outcome unpack(const std::string& s)
{
    Lines fields;
    for (size_t from = 0, end; (end = s.find(kSep, from)) != std::string::npos; from = end + 1)
        fields.push_back(s.substr(from, end - from));
    Outcome o;
    // Any other count, such as an empty report, returns a default Outcome: empty errors, both
    // flags false and no lines. The test's expectations then report the mismatch.
    if (fields.size() != 5 + 30 + 8) return o;
    o.dataError = fields[0], o.listError = fields[1], o.saveError = fields[2];
    o.saved = fields[3] == "1", o.listed = fields[4] == "1";
    // Fields 5 to 34 are the 30 shown strings and 35 on are the 8 List lines.
    o.shown.assign(fields.begin() + 5, fields.begin() + 35);
    o.names.assign(fields.begin() + 35, fields.end());
    return o;
}

// The game's moves on the folder: read both files, save the new entry and start as "New".
Outcome readAndSave(const fs::path& dir)
{
    ScoreFiles files(dir);
    Outcome o;
    const ScoreTable t = files.ReadScoreTable(&o.dataError);
    // scoreText gives the score as text, so a score line that is not a number shows as it stood,
    // e.g. "+-5" in the malformed case.
    for (int k = 0; k < 10; ++k) o.shown.insert(o.shown.end(), {t.scoreDate[k], t.scoreName[k], scoreText(t, k)});
    const PlayerList l = files.ReadPlayerList(&o.listError);
    // names follows List's own order: the current player first, then the seven recent names.
    o.names.push_back(l.current);
    o.names.insert(o.names.end(), l.recentName.begin(), l.recentName.end());
    // The save is attempted even when the read complained. The unreadable cases then require it to
    // fail rather than write over the file.
    o.saved = files.SaveEntry(kNew, &o.saveError);
    // The new list makes "New" both current and first recent name, shifts the first six recent
    // names down one and drops the seventh. The test expects exactly this layout.
    o.listed = files.WritePlayerList({"New", {"New", l.recentName[0], l.recentName[1], l.recentName[2],
                                              l.recentName[3], l.recentName[4], l.recentName[5]}});
    return o;
}

std::string bytesOf(const Lines& lines) { return crlfLines(lines); }

// One folder as a case lays it out, with everything the test expects to read and find on disk
// afterwards.
struct FileCase {
    const char* what;
    // An empty optional leaves that file absent before plant runs.
    std::optional<std::string> data{}, list{};  // the bytes laid into Data and List
    // Runs after Data and List are written, so it can replace them, change their owner or add
    // names beside them. The default does nothing.
    std::function<void(const TempDir&)> plant = [](const TempDir&) {};
    bool asUser = false;                    // read and saved by an ordinary user
    bool readable = true;                   // Data and List read without a complaint
    // Expanded by dataWith into the same 30 strings that Outcome::shown holds.
    std::vector<Entry> shown{};             // the entries read, the rest empty
    // Eight "0" lines is what List reads as when it is missing or unreadable.
    Lines names = Lines(8, "0");            // List as read
    bool savesData = true, savesList = true;
    // Checked byte for byte only when savesData is set.
    std::vector<Entry> after{};             // Data after a save that worked
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.what; }
};

// A FIFO is used because opening one for reading blocks until a writer appears, so a reader that
// opened it blindly would hang the test.
void fifo(const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0) << at; }

// A full ten-row table, used only where reading is expected to fail, so the test can check that
// its bytes survive.
const std::string kTenEntries = bytesOf(dataWith({
    {"1/1/2026", "P1", "10000"}, {"2/1/2026", "P2", "9000"}, {"3/1/2026", "P3", "8000"}, {"4/1/2026", "P4", "7000"},
    {"5/1/2026", "P5", "6000"}, {"6/1/2026", "P6", "5000"}, {"7/1/2026", "P7", "4000"}, {"8/1/2026", "P8", "3000"},
    {"9/1/2026", "P9", "2000"}, {"10/1/2026", "P10", "1000"},
}));
const std::string kNames = bytesOf({"Anne", "Anne", "Bob", "0", "0", "0", "0", "0"});
const std::string kOneEntry = bytesOf(dataWith({{"1/1/2026", "Anne", "3000"}}));
// kNames as the reader returns it: the same eight lines, without line ends.
const Lines kNamesRead = {"Anne", "Anne", "Bob", "0", "0", "0", "0", "0"};

std::vector<FileCase> fileCases()
{
    // Makes a regular file and points links at both temporary names to it. The test later requires
    // its bytes unchanged.
    const auto victim = [](const TempDir& d) {
        writeBytes(d / "victim", "the player's own file\n");
        fs::create_symlink(d / "victim", d / "Data.new");
        fs::create_symlink(d / "victim", d / "List.new");
    };
    return {
        {.what = "unreadable files (mode 000) as an ordinary user",
         .data = kTenEntries, .list = kNames,
         .plant = [](const TempDir& d) {
             // The folder and both files go to the ordinary user, and then every permission is
             // removed. Root is not stopped by mode bits, so this case runs as that user.
             giveToOrdinaryUser(d.path());
             for (const char* f : {"Data", "List"}) {
                 giveToOrdinaryUser(d / f);
                 fs::permissions(d / f, fs::perms::none);
             }
         },
         .asUser = true, .readable = false, .savesData = false, .savesList = false},
        {.what = "a directory in place of each file",
         .plant = [](const TempDir& d) { fs::create_directory(d / "Data"), fs::create_directory(d / "List"); },
         .readable = false, .savesData = false, .savesList = false},
        {.what = "a FIFO in place of each file",
         .plant = [](const TempDir& d) { fifo(d / "Data"), fifo(d / "List"); },
         .readable = false, .savesData = false, .savesList = false},
        {.what = "lines ended by CR alone",
         .data = "1/1/2026\rAnne\r3000\r2/1/2026\rBob\r2000\r", .list = "Anne\rAnne\rBob\r",
         .shown = {{"1/1/2026", "Anne", "3000"}, {"2/1/2026", "Bob", "2000"}}, .names = kNamesRead,
         .after = {{"9/9/2026", "New", "5000"}, {"1/1/2026", "Anne", "3000"}, {"2/1/2026", "Bob", "2000"}}},
        {.what = "mixed line ends",
         .data = "1/1/2026\r\nAnne\n3000\r2/1/2026\r\nBob\r2000\n", .list = "Anne\nAnne\r\nBob",
         .shown = {{"1/1/2026", "Anne", "3000"}, {"2/1/2026", "Bob", "2000"}}, .names = kNamesRead,
         .after = {{"9/9/2026", "New", "5000"}, {"1/1/2026", "Anne", "3000"}, {"2/1/2026", "Bob", "2000"}}},
        {.what = "names in the Western single-byte code page",
         .data = "1/1/2026\r\nO\x92" "Brien\r\n3000\r\n", .list = "\x8C" "dile \x80\r\nJos\xe9\r\nA\x81" "B\r\n",
         .shown = {{"1/1/2026", "O\u2019Brien", "3000"}},
         .names = {"\u0152dile \u20AC", "Jos\u00E9", "A\uFFFDB", "0", "0", "0", "0", "0"},
         .after = {{"9/9/2026", "New", "5000"}, {"1/1/2026", "O\u2019Brien", "3000"}}},
        {.what = "a UTF-8 byte order mark",
         .data = "\xEF\xBB\xBF" + kOneEntry, .list = "\xEF\xBB\xBF" + kNames,
         .shown = {{"1/1/2026", "Anne", "3000"}}, .names = kNamesRead,
         .after = {{"9/9/2026", "New", "5000"}, {"1/1/2026", "Anne", "3000"}}},
        {.what = "scores out of range and malformed",
         .data = bytesOf(dataWith({{"1/1/2026", "A", "3000000000"}, {"2/1/2026", "B", "+-5"},
                                   {"3/1/2026", "C", "\t500"}, {"4/1/2026", "D", "500\t"}, {"5/1/2026", "E", "-7"}})),
         .shown = {{"1/1/2026", "A", "3000000000"}, {"2/1/2026", "B", "+-5"}, {"3/1/2026", "C", "500"},
                   {"4/1/2026", "D", "500"}, {"5/1/2026", "E", "-7"}},
         .after = {{"9/9/2026", "New", "5000"}, {"1/1/2026", "A", "3000000000"}, {"2/1/2026", "B", "+-5"},
                   {"3/1/2026", "C", "500"}, {"4/1/2026", "D", "500"}, {"5/1/2026", "E", "-7"}}},
        {.what = "links planted at the old temporary names",
         .data = kOneEntry, .list = kNames, .plant = victim,
         .shown = {{"1/1/2026", "Anne", "3000"}}, .names = kNamesRead,
         .after = {{"9/9/2026", "New", "5000"}, {"1/1/2026", "Anne", "3000"}}},
        {.what = "FIFOs planted at the old temporary names",
         .data = kOneEntry, .list = kNames,
         .plant = [](const TempDir& d) { fifo(d / "Data.new"), fifo(d / "List.new"); },
         .shown = {{"1/1/2026", "Anne", "3000"}}, .names = kNamesRead,
         .after = {{"9/9/2026", "New", "5000"}, {"1/1/2026", "Anne", "3000"}}},
        {.what = "a folder the ordinary user cannot write",
         .data = kOneEntry, .list = kNames, .asUser = true,
         .shown = {{"1/1/2026", "Anne", "3000"}}, .names = kNamesRead, .savesData = false, .savesList = false},
        {.what = "a link planted at the lock's name",
         .data = kOneEntry, .list = kNames,
         .plant = [](const TempDir& d) {
             // Only Data's lock name is planted, so the Data save is expected to fail while List
             // is still written.
             writeBytes(d / "victim", "the player's own file\n");
             fs::create_symlink(d / "victim", d / "Data.lock");
         },
         .shown = {{"1/1/2026", "Anne", "3000"}}, .names = kNamesRead, .savesData = false},
        {.what = "a FIFO planted at the lock's name",
         .data = kOneEntry, .list = kNames, .plant = [](const TempDir& d) { fifo(d / "Data.lock"); },
         .shown = {{"1/1/2026", "Anne", "3000"}}, .names = kNamesRead, .savesData = false},
    };
}

class FileCasesTest : public ::testing::TestWithParam<FileCase> {};

// Builds each test name from what, turning every character that is not a letter or digit into '_',
// e.g. "a FIFO in place of each file" becomes "a_FIFO_in_place_of_each_file".
INSTANTIATE_TEST_SUITE_P(Folders, FileCasesTest, ::testing::ValuesIn(fileCases()),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_P(FileCasesTest, NothingReadableIsLostAndEveryWrittenFileIsWellFormed)
{
    const FileCase& c = GetParam();
    TempDir dir;
    // A file is laid down only when the case gives its bytes.
    if (c.data) writeBytes(dir / "Data", *c.data);
    if (c.list) writeBytes(dir / "List", *c.list);
    c.plant(dir);
    // Read as the files they are; a FIFO or a directory is looked at only for what it is.
    const auto bytesIfFile = [&](const char* name) {
        return fs::is_regular_file(dir / name) ? readBytes(dir / name) : std::string();
    };
    // Snapshots taken before the run, so that an unsaved file can be shown to be untouched.
    const std::string dataBefore = bytesIfFile("Data"), listBefore = bytesIfFile("List");
    // symlink_status records a link, directory or FIFO as itself rather than following it.
    const fs::file_type dataType = fs::symlink_status(dir / "Data").type();

    Outcome o;
    // The ordinary-user run happens in a child process, so its Outcome comes back packed into a
    // string.
    if (c.asUser) {
        const AsUser run = runAsOrdinaryUser([&] { return pack(readAndSave(dir.path())); });
        // When runAsOrdinaryUser reports it could not run, the case is skipped with the reason it
        // gave.
        if (run.skipped) GTEST_SKIP() << *run.skipped;
        o = unpack(run.report);
    } else {
        o = readAndSave(dir.path());
    }

    // readable covers both files at once: an unreadable case expects both error texts to be
    // non-empty.
    EXPECT_EQ(o.dataError.empty(), c.readable) << o.dataError;
    EXPECT_EQ(o.listError.empty(), c.readable) << o.listError;
    EXPECT_EQ(o.shown, dataWith(c.shown));
    EXPECT_EQ(o.names, c.names);
    EXPECT_EQ(o.saved, c.savesData) << o.saveError;
    EXPECT_EQ(o.listed, c.savesList);
    if (!c.savesData) {
        EXPECT_FALSE(o.saveError.empty()) << "a failed save says why";
    }

    // A working save must leave exactly the expected rows as 30 CR LF lines.
    if (c.savesData) {
        EXPECT_EQ(readBytes(dir / "Data"), bytesOf(dataWith(c.after)));
    } else {
        // A directory stays a directory and a FIFO stays a FIFO.
        EXPECT_EQ(fs::symlink_status(dir / "Data").type(), dataType) << "what could not be saved over stays";
        EXPECT_EQ(bytesIfFile("Data"), dataBefore) << "a table that was not saved is untouched";
    }
    if (c.savesList) {
        // The expected List is "New", "New", then recent names one to six as they were read.
        EXPECT_EQ(gameLines(dir / "List"), (Lines{"New", "New", c.names[1], c.names[2], c.names[3], c.names[4],
                                                   c.names[5], c.names[6]}));
    } else {
        EXPECT_EQ(bytesIfFile("List"), listBefore);
    }
    // Only the cases that plant links make victim, and its bytes must survive the save.
    if (fs::exists(dir / "victim")) {
        EXPECT_EQ(readBytes(dir / "victim"), "the player's own file\n");
    }
    // Nothing is left behind but the lock.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_THAT(entry.path().filename().string(),
                    ::testing::AnyOf("Data", "List", "Data.lock", "Data.new", "List.new", "victim"));
}

}  // namespace
}  // namespace corvallo::testing
