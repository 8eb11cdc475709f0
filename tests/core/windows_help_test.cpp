/*
 * Drives the program through script commands with `run` and reads its state back as JSON with
 * `dump`, covering the help contents window Form4, the About window Form5 and each window opened
 * over the board. `HelpTest` opens Form4 from the splash screen and the help menu. Its `page()`
 * reads the page number, both button pictures and the window picture into one `Page`, so a single
 * comparison checks all four against `kPages`. `SecondaryWindowTest` runs each test once per
 * `Secondary` entry, checking placement relative to Form1, the ways each window closes, and that
 * opening another window closes this one.
 */
#include <gmock/gmock.h>

#include "core/driver_fixture.h"

namespace corvallo::testing {
namespace {

// What a help page shows: its number, the back and next buttons, the page picture.
struct Page {
    int helpPage;
    std::string back, next, picture;
    bool operator==(const Page&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Page& p)
    {
        return os << "{" << p.helpPage << ", " << p.back << ", " << p.next << ", " << p.picture << "}";
    }
};

// Index is page number minus one; only the first page shows BACK1 and only the last shows NEXT1,
// the rest share BACK and NEXT.
const Page kPages[] = {
    {1, "BACK1", "NEXT", "HELP1"}, {2, "BACK", "NEXT", "HELP2"}, {3, "BACK", "NEXT", "HELP3"},
    {4, "BACK", "NEXT", "HELP4"},  {5, "BACK", "NEXT", "HELP5"}, {6, "BACK", "NEXT1", "HELP6"},
};

class HelpTest : public DriverTest {
protected:
    void openHelp() { run("launch\nclick frmSplash Picture1\nmenu mnuHelpContents"); }
    Page page()
    {
        const auto f = dump()["windows"]["Form4"];
        // The braced values follow `Page`'s field order: page number, picture1 as back, picture2
        // as next, then the window picture.
        return {f["state"]["helpPage"], f["controls"]["picture1"]["picture"], f["controls"]["picture2"]["picture"],
                f["picture"]};
    }
};

TEST_F(HelpTest, NextTurnsOnePageAClickUpToTheLastAndBackOnePageDownToTheFirst)
{
    openHelp();
    EXPECT_EQ(page(), kPages[0]);
    for (int n = 1; n <= 6; ++n) {
        run("click Form4 picture2");
        // From page 1, clicks n = 1 to 5 reach pages 2 to 6 (index n); the sixth stays on page 6,
        // since min(6, 5) = 5.
        EXPECT_EQ(page(), kPages[std::min(n, 5)]) << "after " << n << " nexts";
    }
    for (int n = 1; n <= 6; ++n) {
        run("click Form4 picture1");
        // From page 6, n = 1 gives index 4 (page 5) and n = 5 gives index 0; the sixth back stays
        // there, since max(-1, 0) = 0.
        EXPECT_EQ(page(), kPages[std::max(5 - n, 0)]) << "after " << n << " backs";
    }
    // Running past either end turns no page and never closes the window.
    EXPECT_TRUE(dump()["windows"]["Form4"]["open"]);
}

TEST_F(HelpTest, TheBackgroundDoesNothingAndEveryOpeningStartsAtTheFirstPage)
{
    openHelp();
    // The last click hits the form itself rather than a control, so the page stays at 3 after two
    // nexts.
    run("click Form4 picture2\nclick Form4 picture2\nclick Form4");
    EXPECT_EQ(page(), kPages[2]);
    EXPECT_TRUE(dump()["windows"]["Form4"]["open"]);
    run("click Form4 Label1");
    EXPECT_FALSE(dump()["windows"]["Form4"]["open"]);
    // F1 on the board reopens help at page 1, although it was closed on page 3.
    run("key Form1 F1");
    EXPECT_TRUE(dump()["windows"]["Form4"]["open"]);
    EXPECT_EQ(page(), kPages[0]);
}

TEST_F(HelpTest, AboutShowsItsPictureAndClosesOnlyOnItsExitArea)
{
    // The trailing click on Form5 outside its exit area must leave it open.
    run("launch\nclick frmSplash Picture1\nmenu mnuHelpAbout\nclick Form5");
    auto about = dump()["windows"]["Form5"];
    EXPECT_TRUE(about["open"]);
    EXPECT_EQ(about["picture"], "ABOUT");
    run("click Form5 Label1");
    const auto d = dump();
    EXPECT_FALSE(d["windows"]["Form5"]["open"]);
    EXPECT_EQ(d["active"], "Form1");
}

// Every secondary window by the menu entry that opens it and its offset from the board.
struct Secondary {
    const char* window;
    const char* entry;
    // Offsets from Form1's left and top, in the same units as `Window::left` and `top`.
    int left, top;
    // Null for Form3, so only the shared closings are tried for it.
    const char* close;  // the window's own way of closing
    friend void PrintTo(const Secondary& s, std::ostream* os) { *os << s.window; }
};

class SecondaryWindowTest : public DriverTest, public ::testing::WithParamInterface<Secondary> {
protected:
    nlohmann::json window() { return dump()["windows"][GetParam().window]; }
    // The live model, so a test can move windows without a script; the window name must exist, as
    // the pointer is dereferenced unchecked.
    Window& model() { return *program().window(GetParam().window); }
    void open() { run(std::string("menu ") + GetParam().entry); }
};

INSTANTIATE_TEST_SUITE_P(Windows, SecondaryWindowTest,
                         ::testing::Values(Secondary{"Form3", "mnuFileNewGame", 3320, 1680, nullptr},
                                           Secondary{"Form2", "mnuFileHighScores", 2280, 770, "click Form2 Label1"},
                                           Secondary{"Form5", "mnuHelpAbout", 2295, 780, "click Form5 Label1"},
                                           Secondary{"Form4", "mnuHelpContents", 2280, 770, "click Form4 Label1"}));

TEST_P(SecondaryWindowTest, LiesAtItsOffsetFromTheBoardAndPlacesItselfAgainAtEveryActivation)
{
    run("launch\nclick frmSplash Picture1");
    open();
    EXPECT_EQ(dump()["active"], GetParam().window);
    EXPECT_EQ(model().left, form1().left + GetParam().left);
    EXPECT_EQ(model().top, form1().top + GetParam().top);

    // The board has moved since; an opening that does not place the window first.
    run("focusout");
    form1().left += 600;
    form1().top -= 300;
    // Zeroing the window means the checks below hold only if `show` recomputes the place, e.g.
    // Form3 must come back at board left + 600 + 3320.
    model().left = model().top = 0;
    program().show(model());
    EXPECT_EQ(model().left, form1().left + GetParam().left);
    EXPECT_EQ(model().top, form1().top + GetParam().top);
}

TEST_P(SecondaryWindowTest, ClosesWhenItLosesTheFocusAndWhenTheBoardIsActivated)
{
    run("launch\nclick frmSplash Picture1");
    std::vector<std::string> closings = {"focusout", "activate Form1", "click Form1", "click Form1 Picture7"};
    // Form3 gets four closings, every other window five.
    if (GetParam().close) closings.push_back(GetParam().close);
    for (const std::string& closing : closings) {
        SCOPED_TRACE(closing);
        // Each closing closes the window, so it is reopened before the next one.
        open();
        ASSERT_TRUE(window()["open"]);
        run(closing);
        EXPECT_FALSE(window()["open"]);
    }
}

TEST_P(SecondaryWindowTest, OpeningAnotherWindowClosesThisOne)
{
    run("launch\nclick frmSplash Picture1");
    open();
    // About is paired with Contents and every other window with About, so the second opening is
    // never the window under test.
    const char* other = std::string(GetParam().entry) == "mnuHelpAbout" ? "mnuHelpContents" : "mnuHelpAbout";
    run(std::string("menu ") + other);
    EXPECT_FALSE(window()["open"]);
    EXPECT_NE(dump()["active"], GetParam().window);
}

}  // namespace
}  // namespace corvallo::testing
