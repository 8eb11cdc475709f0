/*
 * Tests the new-game window Form3 against the List file, which each test writes and reads in its
 * own program directory. List has eight lines: the first is the name last started with, and lines
 * two to eight are remembered names, with "0" marking an empty slot. Each `StartCase` writes List,
 * launches to the board, checks the offered names, then types or picks a name and clicks start. It
 * then compares the rewritten List, the board caption and Timer0. The other tests cover refused
 * names, reopening, line breaks and when the caption is reset.
 */
#include <gmock/gmock.h>

#include "core/program_dir_fixture.h"

namespace corvallo::testing {
namespace {

using ::testing::ElementsAreArray;

// An empty list: all eight slots hold "0".
const Lines kFresh(8, "0");

struct StartCase {
    const char* what;
    Lines before;            // List as the window finds it
    // The non-"0" slots from line two on, in order; the first line is never offered, as the "x"
    // case shows.
    Lines offered;           // the drop-down list
    std::string choose;      // the script line that sets the name
    std::string name;
    Lines after;             // List after the start
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.what; }
};

class PlayerSelectTest : public ProgramDirTest, public ::testing::WithParamInterface<StartCase> {
protected:
    void openPlayerSelect() { run("menu mnuFileNewGame"); }
    nlohmann::json form3() { return dump()["windows"]["Form3"]; }
};

// A new name goes into line two, moving the old lines two to seven down one and dropping line
// eight, e.g. Cy with {"x","0","Bob","0","Ann",...} gives {"Cy","Cy","0","Bob","0","Ann","0","0"}.
// A remembered name changes only line one. Names compare case-sensitively, and a two-line List
// comes back as eight lines.
INSTANTIATE_TEST_SUITE_P(Names, PlayerSelectTest, ::testing::ValuesIn(std::vector<StartCase>{
    {"a fresh list", kFresh, {}, "type Form3 player A", "A", {"A", "A", "0", "0", "0", "0", "0", "0"}},
    {"A again keeps the remembered names", {"A", "A", "0", "0", "0", "0", "0", "0"}, {"A"},
     "type Form3 player A", "A", {"A", "A", "0", "0", "0", "0", "0", "0"}},
    {"B after A comes first", {"A", "A", "0", "0", "0", "0", "0", "0"}, {"A"},
     "type Form3 player B", "B", {"B", "B", "A", "0", "0", "0", "0", "0"}},
    {"picking a known name does not move it", {"B", "B", "A", "0", "0", "0", "0", "0"}, {"B", "A"},
     "pick Form3 player 2", "A", {"A", "B", "A", "0", "0", "0", "0", "0"}},
    {"an eighth name drops the seventh", {"G", "G", "F", "E", "D", "C", "B", "A"}, {"G", "F", "E", "D", "C", "B", "A"},
     "type Form3 player H", "H", {"H", "H", "G", "F", "E", "D", "C", "B"}},
    {"letter case makes another name", {"anne", "anne", "0", "0", "0", "0", "0", "0"}, {"anne"},
     "type Form3 player Anne", "Anne", {"Anne", "Anne", "anne", "0", "0", "0", "0", "0"}},
    {"empty slots are skipped, not closed up", {"x", "0", "Bob", "0", "Ann", "0", "0", "0"}, {"Bob", "Ann"},
     "type Form3 player Cy", "Cy", {"Cy", "Cy", "0", "Bob", "0", "Ann", "0", "0"}},
    {"a list of two lines", {"Bob", "Ann"}, {"Ann"},
     "type Form3 player Cy", "Cy", {"Cy", "Cy", "Ann", "0", "0", "0", "0", "0"}},
    {"spaces are kept", kFresh, {}, "type Form3 player   ", "  ", {"  ", "  ", "0", "0", "0", "0", "0", "0"}},
    {"the prompt in other letters is a name", kFresh, {}, "type Form3 player select", "select",
     {"select", "select", "0", "0", "0", "0", "0", "0"}},
    {"the prompt with a space is a name", kFresh, {}, "type Form3 player  Select", " Select",
     {" Select", " Select", "0", "0", "0", "0", "0", "0"}},
}));

TEST_P(PlayerSelectTest, StartRemembersTheNameAndStartsTheGame)
{
    const StartCase& c = GetParam();
    writeFile("List", c.before);
    launchToBoard();
    openPlayerSelect();
    auto f = form3();
    // Every opening shows the NEW picture and the prompt "Select" as the name text.
    EXPECT_EQ(f["picture"], "NEW");
    EXPECT_EQ(f["controls"]["player"]["text"], "Select");
    EXPECT_THAT(f["controls"]["player"]["items"].get<Lines>(), ElementsAreArray(c.offered));

    run(c.choose + "\nclick Form3 start");
    EXPECT_EQ(readFile("List"), c.after);
    const auto d = dump();
    EXPECT_FALSE(d["windows"]["Form3"]["open"]);
    EXPECT_EQ(d["active"], "Form1");
    // The caption is the chosen name behind one leading space.
    EXPECT_EQ(d["windows"]["Form1"]["caption"], " " + c.name);
    // Timer0 running is what shows the game has started.
    EXPECT_TRUE(d["windows"]["Form1"]["timers"]["Timer0"]["on"]);
}

using PlayerSelectWindowTest = ProgramDirTest;

TEST_F(PlayerSelectWindowTest, StartRefusesThePromptAndAnEmptyName)
{
    const Lines list = {"Bob", "Bob", "0", "0", "0", "0", "0", "0"};
    writeFile("List", list);
    launchToBoard();
    run("menu mnuFileNewGame");
    // The exact prompt is refused, while "select" and " Select" are accepted in the cases above; a
    // type command with no text leaves the name empty.
    for (const char* choose : {"type Form3 player Select", "type Form3 player"}) {
        SCOPED_TRACE(choose);
        run(std::string(choose) + "\nclick Form3 start");
        const auto d = dump();
        EXPECT_TRUE(d["windows"]["Form3"]["open"]);
        EXPECT_EQ(d["active"], "Form3");
        // A refused start leaves the caption, Timer0 and List exactly as they were, and the window
        // active.
        EXPECT_EQ(d["windows"]["Form1"]["caption"], Form1::kCaption);
        EXPECT_FALSE(d["windows"]["Form1"]["timers"]["Timer0"]["on"]);
        EXPECT_EQ(readFile("List"), list);
    }
}

TEST_F(PlayerSelectWindowTest, EveryOpeningOffersTheListAsItIsNow)
{
    launchToBoard();
    run("menu mnuFileNewGame\ntype Form3 player Anne\nfocusout");
    EXPECT_FALSE(dump()["windows"]["Form3"]["open"]);
    EXPECT_EQ(readFile("List"), kFresh) << "closing by losing the focus writes nothing";
    EXPECT_FALSE(form1().isOn(BoardTimer::Timer0));

    // List changes while the window is closed; the next opening reads it again rather than keeping
    // the earlier items.
    writeFile("List", {"Bob", "Bob", "Cy", "0", "0", "0", "0", "0"});
    run("menu mnuFileNewGame");
    const auto player = dump()["windows"]["Form3"]["controls"]["player"];
    EXPECT_EQ(player["text"], "Select");
    EXPECT_THAT(player["items"].get<Lines>(), ElementsAreArray(Lines{"Bob", "Cy"}));
}

// A line break typed into a name is written as a blank; the name is compared and shown in that
// form, so starting with it again finds it remembered instead of filling the list with copies.
TEST_F(PlayerSelectWindowTest, ANameIsComparedAndShownAsItIsWritten)
{
    launchToBoard();
    for (int start = 0; start < 3; ++start) {
        run("menu mnuFileNewGame");
        // Typed through the program directly, because the text holds \r and \n, which would split
        // a script line.
        program().type("Form3", "player", "Long\r\nJohn\r");
        run("click Form3 start");
        // Each \r and \n becomes one blank: "Long\r\nJohn\r" gives "Long  John ", behind the
        // caption's leading space.
        EXPECT_EQ(form1().caption, " Long  John ");
    }
    // Three starts with the same written name leave a single remembered copy.
    EXPECT_EQ(readFile("List"), (Lines{"Long  John ", "Long  John ", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(PlayerSelectWindowTest, ThePlayersNameStaysInTheBoardCaptionUntilTheBoardIsActivatedAgain)
{
    launchToBoard();
    // The three-second wait shows time alone does not restore the caption.
    run("menu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start\nwait 3000");
    EXPECT_EQ(form1().caption, " Anne");
    // Clicking the board activates it, and that is what brings back `Form1::kCaption`.
    run("menu mnuHelpAbout\nclick Form1");
    EXPECT_EQ(form1().caption, Form1::kCaption);
}

}  // namespace
}  // namespace corvallo::testing
