// The keys a player tries on the windows over the board: the board's shortcuts run their menu
// entry from any of them, Escape closes the window as its close area does, and Enter in the
// player selection presses the start button.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/driver_fixture.h"

namespace corvallo::testing {
namespace {

// The dump after `script`, run on a session of its own.
nlohmann::json dumpAfter(const std::string& script)
{
    // Each call builds a fresh Session, so the dumps a test compares share no state. Every script
    // line must run without error, and the parsed dump lets whole window states be compared with
    // one EXPECT_EQ.
    Session session;
    std::istringstream in(script);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        auto error = session.execute(line, out);
        EXPECT_FALSE(error) << "line '" << line << "': " << *error;
    }
    return nlohmann::json::parse(session.dump());
}

// A window that opens over the board: its form, the menu entry that opens it, and the control
// whose click closes it. An empty closeArea leaves the Escape test with only the closed,
// board-active checks and no click to compare against.
struct Secondary {
    const char* form;
    const char* opensWith;  // the menu entry
    const char* closeArea;  // the control that closes it, "" for none
};
const Secondary kSecondaries[] = {
    {"Form2", "mnuFileHighScores", "Label1"},
    {"Form3", "mnuFileNewGame", ""},
    {"Form4", "mnuHelpContents", "Label1"},
    {"Form5", "mnuHelpAbout", "Label1"},
};

struct Shortcut {
    const char* key;
    const char* entry;
};
// Each key is paired with the menu entry whose dump it must match. The list covers entries from
// both the File and Help menus.
const Shortcut kShortcuts[] = {
    {"Ctrl+N", "mnuFileNewGame"},
    {"Ctrl+H", "mnuFileHighScores"},
    {"F1", "mnuHelpContents"},
    {"Ctrl+X", "mnuFileExit"},
};

// A game under way, so the shortcuts and the keys have play to cut short or leave alone.
const std::string kInPlay =
    "launch\nclick frmSplash Picture1\nmenu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start\nwait 3000\n";

TEST(SecondaryWindowKeys, EachShortcutRunsItsMenuEntryFromEveryWindowOverTheBoard)
{
    for (const Secondary& w : kSecondaries)
        for (const Shortcut& s : kShortcuts) {
            SCOPED_TRACE(std::string(s.key) + " on " + w.form);
            // The window opens over a game in play and gets 100 ms before the key. Each run then
            // waits 5000 ms, so the key and the menu entry have the same time to play out.
            const std::string opened = kInPlay + "menu " + w.opensWith + "\nwait 100\n";
            const auto byKey = dumpAfter(opened + "key " + w.form + " " + s.key + "\nwait 5000\ndump");
            const auto byMenu = dumpAfter(opened + "menu " + s.entry + "\nwait 5000\ndump");
            EXPECT_EQ(byKey, byMenu);
            // Comparing with a run where nothing is pressed rules out a pass in which both the key
            // and the menu entry did nothing.
            EXPECT_NE(byKey, dumpAfter(opened + "wait 5000\ndump")) << "the key did something";
        }
}

TEST(SecondaryWindowKeys, EscapeClosesTheWindowAsItsCloseAreaDoes)
{
    for (const Secondary& w : kSecondaries) {
        SCOPED_TRACE(w.form);
        const std::string opened = kInPlay + "menu " + w.opensWith + "\nwait 100\n";
        const auto byEscape = dumpAfter(opened + "key " + w.form + " Escape\nwait 1000\ndump");
        EXPECT_FALSE(byEscape["windows"][w.form]["open"]);
        EXPECT_EQ(byEscape["active"], "Form1");
        // The board caption carries the name typed in kInPlay after a leading space. Seeing it
        // shows the board's own activation ran, not only that the window closed.
        EXPECT_EQ(byEscape["windows"]["Form1"]["caption"], " Anne") << "the board's activation step did not run";
        if (*w.closeArea) {
            EXPECT_EQ(byEscape, dumpAfter(opened + "click " + w.form + " " + w.closeArea + "\nwait 1000\ndump"));
        }
    }
}

TEST(SecondaryWindowKeys, OtherKeysLeaveTheWindowOverTheBoardAsItWas)
{
    for (const Secondary& w : kSecondaries)
        for (const char* key : {"a", "Space", "F2", "Tab", "Left"}) {
            SCOPED_TRACE(std::string(key) + " on " + w.form);
            const std::string opened = kInPlay + "menu " + w.opensWith + "\nwait 100\n";
            const auto after = dumpAfter(opened + "key " + w.form + " " + key + "\ndump");
            EXPECT_TRUE(after["windows"][w.form]["open"]);
            EXPECT_EQ(after["active"], w.form);
        }
}

class PlayerSelectionEnterTest : public DriverTest {};

TEST_F(PlayerSelectionEnterTest, EnterStartsTheGameAsTheStartButtonDoes)
{
    const std::string opened = "launch\nclick frmSplash Picture1\nmenu mnuFileNewGame\ntype Form3 player Bea\n";
    // Both runs type the same name and wait 3000 ms, so equal dumps show that Enter and the start
    // button reach the same state.
    const auto byEnter = dumpAfter(opened + "key Form3 Enter\nwait 3000\ndump");
    EXPECT_FALSE(byEnter["windows"]["Form3"]["open"]);
    EXPECT_EQ(byEnter["windows"]["Form1"]["caption"], " Bea");
    EXPECT_EQ(byEnter, dumpAfter(opened + "click Form3 start\nwait 3000\ndump"));
}

TEST_F(PlayerSelectionEnterTest, EnterRefusesThePromptAsTheStartButtonDoes)
{
    // No name is typed before Enter, so Form3 must stay open and active. The board's Timer0, which
    // a started game switches on, must stay off.
    run("launch\nclick frmSplash Picture1\nmenu mnuFileNewGame\nkey Form3 Enter\nwait 500");
    const auto d = dump();
    EXPECT_TRUE(d["windows"]["Form3"]["open"]);
    EXPECT_EQ(d["active"], "Form3");
    EXPECT_FALSE(d["windows"]["Form1"]["timers"]["Timer0"]["on"]);
}

TEST_F(PlayerSelectionEnterTest, EnterOnAWindowWithoutAButtonDoesNothing)
{
    // Form4 is first turned to its second help page. The page still reading 2 shows that Enter
    // neither closed the window nor turned the page.
    run("launch\nclick frmSplash Picture1\nmenu mnuHelpContents\nclick Form4 picture2\nkey Form4 Enter");
    const auto d = dump();
    EXPECT_TRUE(d["windows"]["Form4"]["open"]);
    EXPECT_EQ(d["windows"]["Form4"]["state"]["helpPage"], 2);
}

}  // namespace
}  // namespace corvallo::testing
