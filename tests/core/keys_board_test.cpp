// The board by keyboard: the key map as a table, Enter as exactly a click on the current
// control (refused wherever the click is), Space as the spin button from anywhere, the cursor
// on the centre at a new game, the frame a mouse click hides, and the words a screen reader
// reads for the board's controls.
#include <string>
#include <vector>

#include "board/spoken.h"
#include "core/play_fixture.h"

namespace corvallo::testing {
namespace {

// --- The key map

struct MoveCase {
    const char* name;
    const char* from;
    // Pressed in order, each sent to Form1.
    std::vector<const char*> keys;
    const char* to;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class KeyMap : public DriverTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(KeyMap, ArrowsMoveTheCursor)
{
    const MoveCase& c = GetParam();
    run("launch\nclick frmSplash Picture1");
    // The cursor is set straight from a control number. 0 means the name matched no control.
    form1().keyCursor.current = keyControlNumber(c.from);
    ASSERT_NE(form1().keyCursor.current, 0) << c.from;
    for (const char* key : c.keys) run(std::string("key Form1 ") + key);
    EXPECT_EQ(state()["keyCursor"], c.to);
    // Any arrow press shows the frame.
    EXPECT_EQ(state()["keyFrame"], true);
}

// The cases fit Picture1 to Picture25 as a five-by-five grid read by rows, so Up subtracts 5 and
// 13 is the centre. The reels Picture26 to Picture30 sit under columns one to five, e.g. Down from
// Picture22 goes to Picture27, and Labelspin sits below them. Up from Labelspin returns to the
// reel it was entered from.
INSTANTIATE_TEST_SUITE_P(
    Board, KeyMap,
    ::testing::Values(
        MoveCase{"RightAlongARow", "Picture13", {"Right"}, "Picture14"},
        MoveCase{"LeftAlongARow", "Picture13", {"Left"}, "Picture12"},
        MoveCase{"UpARow", "Picture13", {"Up"}, "Picture8"},
        MoveCase{"DownARow", "Picture13", {"Down"}, "Picture18"},
        MoveCase{"RightStopsAtTheRowsEnd", "Picture5", {"Right"}, "Picture5"},
        MoveCase{"LeftStopsAtTheRowsStart", "Picture11", {"Left"}, "Picture11"},
        MoveCase{"UpStopsAtTheTopRow", "Picture3", {"Up"}, "Picture3"},
        MoveCase{"DownFromTheBottomRowToItsReel", "Picture22", {"Down"}, "Picture27"},
        MoveCase{"UpFromAReelToTheBottomRow", "Picture29", {"Up"}, "Picture24"},
        MoveCase{"RightAlongTheReels", "Picture26", {"Right"}, "Picture27"},
        MoveCase{"LeftAlongTheReels", "Picture30", {"Left"}, "Picture29"},
        MoveCase{"RightStopsAtTheLastReel", "Picture30", {"Right"}, "Picture30"},
        MoveCase{"DownFromAReelToTheSpinButton", "Picture27", {"Down"}, "Labelspin"},
        MoveCase{"DownStaysOnTheSpinButton", "Labelspin", {"Down"}, "Labelspin"},
        MoveCase{"SidewaysStaysOnTheSpinButton", "Labelspin", {"Left", "Right"}, "Labelspin"},
        MoveCase{"UpFromTheSpinButtonBackToItsReel", "Picture29", {"Down", "Up"}, "Picture29"},
        MoveCase{"AcrossTheReelsAndBack", "Picture26", {"Down", "Up", "Right", "Right", "Up"}, "Picture23"},
        MoveCase{"CornerToCorner", "Picture1", {"Down", "Down", "Down", "Down", "Right", "Right", "Right", "Right"},
                 "Picture25"}));

// Every ordered pair of controls, same one included. The path is computed from the cursor's
// lastReel and then replayed through move.
TEST(KeyPath, ReachesEveryControlFromEveryControlByTheMap)
{
    for (int from = 1; from <= kSpinControl; ++from)
        for (int to = 1; to <= kSpinControl; ++to) {
            KeyCursor k;
            k.current = from;
            for (Arrow a : KeyCursor::path(from, to, k.lastReel)) k.move(a);
            EXPECT_EQ(k.current, to) << "from " << keyControlName(from) << " to " << keyControlName(to);
        }
}

// --- Enter is a click: the same game, one session clicking, the other pressing Enter.

// Moments of a seeded game, each a script from the launch on.
struct Moment {
    const char* name;
    const char* script;
};
void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }

// Seed 11 makes both sessions deal and spin alike, and the game is started for Anne.
const char* const kStart =
    "rng seed 11\nlaunch\nclick frmSplash Picture1\nmenu mnuFileNewGame\ntype Form3 player Anne\n"
    "click Form3 start\n";

// The first moment starts with "rng" and is used alone. The others are appended to kStart.
const Moment kMoments[] = {
    {"BeforeTheFirstGame", "rng seed 11\nlaunch\nclick frmSplash Picture1\n"},
    {"DuringTheDeal", "wait 600\n"},
    {"DuringTheReveal", "wait 3000\n"},
    {"AfterTheReveal", "wait 8000\n"},
    {"DuringTheSplat", "wait 8000\nclick Form1 Labelspin\nwait 2\n"},
    {"SecondSpinRevealed", "wait 8000\nclick Form1 Labelspin\nwait 7000\n"},
};

class EnterIsAClick : public ::testing::TestWithParam<Moment> {
protected:
    static void play(Session& s, const std::string& script)
    {
        std::istringstream in(script);
        std::ostringstream out;
        for (std::string line; std::getline(in, line);) ASSERT_FALSE(s.execute(line, out)) << line;
    }
    static std::string script(const Moment& m)
    {
        return std::string(m.script).starts_with("rng") ? m.script : std::string(kStart) + m.script;
    }
    // Everything the game shows, but the keyboard's own two fields.
    static nlohmann::json shown(Session& s)
    {
        // keyCursor and keyFrame are dropped because clicking and pressing Enter leave them
        // different even when the game is the same.
        nlohmann::json j = nlohmann::json::parse(s.dump());
        j["windows"]["Form1"]["state"].erase("keyCursor");
        j["windows"]["Form1"]["state"].erase("keyFrame");
        return j;
    }
};

TEST_P(EnterIsAClick, OnEveryControlOfTheBoard)
{
    // Fresh sessions for each control, so one control's effect never carries into the next
    // comparison.
    for (int n = 1; n <= kSpinControl; ++n) {
        const std::string name = keyControlName(n);
        Session clicked, keyed;
        play(clicked, script(GetParam()) + "click Form1 " + name + "\nwait 400\n");
        play(keyed, script(GetParam()));
        // The cursor is set directly, so no key other than Enter reaches the game.
        keyed.program().board().keyCursor.current = n;
        play(keyed, "key Form1 Enter\nwait 400\n");
        EXPECT_EQ(shown(clicked), shown(keyed)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Board, EnterIsAClick, ::testing::ValuesIn(kMoments));

// --- What the keys do, on a game set up exactly.

using KeysTest = PlayTest;

TEST_F(KeysTest, ANewGameStartsOnTheCentreWithTheFrameAsTheKeysLeftIt)
{
    run("launch\nclick frmSplash Picture1\nkey Form1 Up\nkey Form1 Left");
    // From the centre, Up goes to Picture8 and Left to Picture7.
    EXPECT_EQ(state()["keyCursor"], "Picture7");
    run("menu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start\nwait 10");
    // A new game resets the cursor to the centre but leaves the frame showing.
    EXPECT_EQ(state()["keyCursor"], "Picture13");
    EXPECT_EQ(state()["keyFrame"], true);
}

TEST_F(KeysTest, EnterDaubsTheCurrentCellAndAClickHidesTheFrame)
{
    deal({1, 16, 31, 46, 61});
    reveal();
    // From the centre, Up twice goes to Picture3, then Left twice to Picture1.
    run("key Form1 Up\nkey Form1 Up\nkey Form1 Left\nkey Form1 Left");  // Picture1 shows 1
    run("key Form1 Enter");
    // A daubed cell's number is set to 0.
    EXPECT_EQ(s().cardNum[Form1::cardIndex(1)], 0);
    EXPECT_EQ(cellPicture(1), PictureKey("CHEST"));
    EXPECT_EQ(state()["keyFrame"], true);
    settle();
    // A click daubs Picture2 and hides the frame.
    click(2);
    EXPECT_EQ(s().cardNum[Form1::cardIndex(2)], 0);
    EXPECT_EQ(state()["keyFrame"], false);
    EXPECT_EQ(state()["keyCursor"], "Picture1");  // the mouse leaves the cursor where it was
}

TEST_F(KeysTest, EnterOnAWhiteWildSelectsItAndEnterOnACellSpendsIt)
{
    deal({WHITE, 16, 31, 46, 61});
    reveal();
    // From the centre, Down three times passes Picture18 and Picture23 to reel Picture28. Left
    // twice then reaches reel 1, which holds the white wild.
    run("key Form1 Down\nkey Form1 Down\nkey Form1 Down\nkey Form1 Left\nkey Form1 Left\nkey Form1 Enter");
    EXPECT_EQ(s().whiteReel, 1);
    // Up from reel 1 goes to Picture21, then Right four times to Picture25.
    run("key Form1 Up\nkey Form1 Right\nkey Form1 Right\nkey Form1 Right\nkey Form1 Right\nkey Form1 Enter");
    EXPECT_EQ(s().cardNum[Form1::cardIndex(25)], 0);  // any cell, in any column
}

TEST_F(KeysTest, SpaceIsTheSpinButtonFromAnywhere)
{
    deal(kNoMatch);
    reveal();
    // Up moves the cursor to Picture8. Timer9 running is how these tests see the spin start.
    run("key Form1 Up\nkey Form1 Space");
    EXPECT_TRUE(on(BoardTimer::Timer9));
    EXPECT_EQ(state()["keyCursor"], "Picture8");  // pressing it does not move the cursor
}

TEST_F(KeysTest, SpaceIsRefusedWhereTheSpinButtonIs)
{
    deal({1, 16, 31, 46, 61});
    reveal();
    // Enter daubs Picture1, and the daub starts Timer5.
    run("key Form1 Up\nkey Form1 Up\nkey Form1 Left\nkey Form1 Left\nkey Form1 Enter");
    ASSERT_TRUE(on(BoardTimer::Timer5));  // the daub's line check
    run("key Form1 Space");
    EXPECT_FALSE(on(BoardTimer::Timer9));
    settle();
    // Once Timer5 has settled, Ship set to kShipRaised refuses Space again.
    s().Ship = kShipRaised;
    run("key Form1 Space");
    EXPECT_FALSE(on(BoardTimer::Timer9));
}

TEST_F(KeysTest, KeysBeforeTheFirstGameDoNothingButMoveTheCursor)
{
    run("launch\nclick frmSplash Picture1");
    const auto before = board()["controls"];
    // Down still moves the cursor, but no control changes.
    run("key Form1 Enter\nkey Form1 Space\nkey Form1 Down\nkey Form1 Enter");
    EXPECT_EQ(board()["controls"], before);
    EXPECT_FALSE(on(BoardTimer::Timer9));
}

// --- The windows over the board

TEST_F(KeysTest, HelpPagesTurnWithLeftAndRightAndStopAtTheEnds)
{
    run("launch\nclick frmSplash Picture1\nmenu mnuHelpContents");
    // Pages run from 1 to 6. Left on page 1 and Right on page 6 leave the page as it is.
    const std::vector<std::pair<const char*, int>> steps = {
        {"Left", 1}, {"Right", 2}, {"Right", 3}, {"Left", 2}, {"Right", 3}, {"Right", 4},
        {"Right", 5}, {"Right", 6}, {"Right", 6}, {"Left", 5}};
    for (const auto& [key, page] : steps) {
        run(std::string("key Form4 ") + key);
        EXPECT_EQ(dump()["windows"]["Form4"]["state"]["helpPage"], page) << "after " << key;
    }
}

struct WindowEnterCase {
    const char* name;
    const char* menu;
    const char* form;
};
void PrintTo(const WindowEnterCase& c, std::ostream* os) { *os << c.name; }
class EnterCloses : public DriverTest, public ::testing::WithParamInterface<WindowEnterCase> {};

TEST_P(EnterCloses, TheWindowAsItsButtonDoes)
{
    run(std::string("launch\nclick frmSplash Picture1\nmenu ") + GetParam().menu);
    ASSERT_EQ(dump()["windows"][GetParam().form]["open"], true);
    run(std::string("key ") + GetParam().form + " Enter");
    EXPECT_EQ(dump()["windows"][GetParam().form]["open"], false);
    EXPECT_EQ(dump()["active"], "Form1");
}

INSTANTIATE_TEST_SUITE_P(Windows, EnterCloses,
                         ::testing::Values(WindowEnterCase{"HighScores", "mnuFileHighScores", "Form2"},
                                           WindowEnterCase{"About", "mnuHelpAbout", "Form5"}));

TEST_F(KeysTest, TabThenEnterOnThePlayerSelectionStartsTheGame)
{
    run("launch\nclick frmSplash Picture1\nmenu mnuFileNewGame\ntype Form3 player Anne");
    run("key Form3 Tab\nkey Form3 Tab");  // round to the name field again: Enter there is not the button's
    run("key Form3 Tab\nkey Form3 Enter");
    EXPECT_EQ(dump()["windows"]["Form3"]["open"], false);
    EXPECT_TRUE(on(BoardTimer::Timer0));
}

TEST_F(KeysTest, EnterOnTheHighScoresSavesAPendingEntry)
{
    run("launch\nclick frmSplash Picture1");
    // A pending entry is set up by hand, with the total kept in both the state and the shown
    // counter.
    s().Ship = kEntryPending;
    form1().state.playerTotal = 5000;
    form1().setValue(Counter::ptotal, 5000);
    run("menu mnuFileHighScores\nkey Form2 Enter");
    EXPECT_EQ(s().Ship, kEntrySaved);
    // The folder starts empty, so the entry lands in row 1.
    EXPECT_EQ(program().files.ReadScoreTable().scoreValue[0], 5000);
}

// --- The words

TEST_F(KeysTest, ScreenReaderWordsFollowTheBoard)
{
    deal({1, SKULL, 31, 46, WHITE});
    reveal();
    Form1& b = form1();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Picture1", "Row 1, column 1: 1"},
        {"Picture7", "Row 2, column 2: 17"},
        {"Picture26", "Reel 1: 1"},
        {"Picture27", "Reel 2: skull"},
        {"Picture30", "Reel 5: white wild"},
        {"spin", "Spins Remaining: 19"},
        {"stotal", "Sheet Total: 0"},
        {"Labelspin", "Press to Spin"},
    };
    for (const auto& [control, words] : expected) EXPECT_EQ(spokenText(b, b.control(control)), words) << control;
    // Clicking daubs cell 1, and its words switch to the chest it now shows.
    click(1);
    EXPECT_EQ(spokenText(b, b.cell(1)), "Row 1, column 1: chest");
    b.cell(13).picture = "SHIP2";
    EXPECT_EQ(spokenText(b, b.cell(13)), "Row 3, column 3: ship: press it to end the game");
    // A disabled control has ", unavailable" added after its words.
    b.labelspin().enabled = false;
    EXPECT_EQ(spokenText(b, b.labelspin()), "Press to Spin, unavailable");
}

}  // namespace
}  // namespace corvallo::testing
