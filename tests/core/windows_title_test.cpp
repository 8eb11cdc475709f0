/*
 * Tests the title screen frmSplash that `launch` opens: its centring, its pictures, its hand
 * cursors and its sound cues. `dump` reports the sounds played since the previous dump, so cue 102
 * comes from the title and cue 103 appears only once the board is created. `GoesOnTest` and
 * `StaysTest` share `TitleInputTest` and split inputs into those that leave for the board and
 * those that leave the title screen untouched.
 */
#include <gmock/gmock.h>

#include "core/driver_fixture.h"
#include "shell/title.h"

namespace corvallo::testing {
namespace {

using TitleTest = DriverTest;

TEST_F(TitleTest, OpensCentredWithTheTitleCueThePicturesAndTheHandOverEveryIcon)
{
    run("launch");
    const auto d = dump();
    const auto& t = d["windows"]["frmSplash"];
    EXPECT_EQ(d["active"], "frmSplash");
    EXPECT_FALSE(d["windows"]["Form1"]["open"]);
    ASSERT_EQ(d["sound"].size(), 1u);
    EXPECT_EQ(d["sound"][0]["cue"], 102);
    // Centred on a 15360 by 11520 screen: left is (15360 - 7380) / 2 = 3990 and top is (11520 -
    // 4245) / 2 = 3637 after integer division.
    EXPECT_EQ(t["left"], (15360 - 7380) / 2);
    EXPECT_EQ(t["top"], (11520 - 4245) / 2);
    EXPECT_EQ(t["controls"]["Picture1"]["picture"], "TITLE");
    EXPECT_EQ(t["controls"]["Picture2"]["picture"], "ICONS1");
    EXPECT_EQ(t["controls"]["Picture3"]["picture"], "ICONS2");
    // Each of Label1 to Label6 shows the hand cursor.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(t["controls"]["Label" + std::to_string(n)]["cursor"], "HAND") << n;
}

class TitleInputTest : public DriverTest, public ::testing::WithParamInterface<std::string> {};

using GoesOnTest = TitleInputTest;
INSTANTIATE_TEST_SUITE_P(Inputs, GoesOnTest,
                         ::testing::Values("click frmSplash", "click frmSplash Picture1", "key frmSplash a",
                                           "key frmSplash Z", "key frmSplash 7", "key frmSplash Space",
                                           "key frmSplash Enter", "key frmSplash Escape",
                                           "key frmSplash Backspace"));

TEST_P(GoesOnTest, ToTheBoardWhichCutsOffTheTitleCue)
{
    // Any plain click on the splash or on Picture1, and any of the listed keys, leaves for the
    // board.
    run("launch\n" + GetParam());
    const auto d = dump();
    EXPECT_FALSE(d["windows"]["frmSplash"]["open"]);
    EXPECT_TRUE(d["windows"]["Form1"]["open"]);
    EXPECT_EQ(d["active"], "Form1");
    ASSERT_EQ(d["sound"].size(), 2u);
    // The second sound is the board's cue 103, which cuts off the title cue.
    EXPECT_EQ(d["sound"][1]["cue"], 103);
}

using StaysTest = TitleInputTest;
// Neither icon panel, the arrow, modifier, function or Tab keys, Ctrl+N, losing the focus, nor
// eleven seconds of waiting leaves the title.
INSTANTIATE_TEST_SUITE_P(Inputs, StaysTest,
                         ::testing::Values("click frmSplash Picture2", "click frmSplash Picture3", "key frmSplash Left",
                                           "key frmSplash Up", "key frmSplash F1", "key frmSplash Shift",
                                           "key frmSplash Ctrl", "key frmSplash Alt", "key frmSplash Tab",
                                           "key frmSplash Ctrl+N", "focusout", "wait 11000"));

TEST_P(StaysTest, OnTheTitleScreen)
{
    run("launch\n" + GetParam());
    const auto d = dump();
    const auto& t = d["windows"]["frmSplash"];
    EXPECT_TRUE(t["open"]);
    EXPECT_FALSE(d["windows"]["Form1"]["open"]);
    EXPECT_EQ(t["controls"]["Picture2"]["picture"], "ICONS1");
    EXPECT_EQ(t["controls"]["Picture3"]["picture"], "ICONS2");
    // A second sound would mean the board had been created.
    ASSERT_EQ(d["sound"].size(), 1u) << "the board was never created";
}

TEST_F(TitleTest, EachIconLabelDescribesItsSymbolInItsOwnPanelOnly)
{
    struct Case {
        const char* clicks;
        const char* left;
        const char* right;
    };
    // Labels 1 to 3 change only the left panel, Picture2, and Labels 4 to 6 only the right,
    // Picture3; a later click in the same panel replaces the earlier one, so "Label6 Label3
    // Label4" ends at ICONS1C and ICONS2A.
    const Case cases[] = {
        {"Label1", "ICONS1A", "ICONS2"},
        {"Label2", "ICONS1B", "ICONS2"},
        {"Label3", "ICONS1C", "ICONS2"},
        {"Label4", "ICONS1", "ICONS2A"},
        {"Label5", "ICONS1", "ICONS2B"},
        {"Label6", "ICONS1", "ICONS2C"},
        {"Label2 Label1", "ICONS1A", "ICONS2"},
        {"Label6 Label3 Label4", "ICONS1C", "ICONS2A"},
    };
    run("launch");
    dump();  // the title cue
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        // Going back to the plain panels needs a fresh title screen.
        session.program().splash().control("Picture2").picture = "ICONS1";
        session.program().splash().control("Picture3").picture = "ICONS2";
        std::istringstream labels(c.clicks);
        // Clicks are split on whitespace and run one script line each.
        for (std::string label; labels >> label;) run("click frmSplash " + label);
        const auto d = dump();
        const auto& t = d["windows"]["frmSplash"];
        EXPECT_EQ(t["controls"]["Picture2"]["picture"], c.left);
        EXPECT_EQ(t["controls"]["Picture3"]["picture"], c.right);
        EXPECT_TRUE(t["open"]);
        // This holds only because the title cue was already taken by the dump before the loop.
        EXPECT_TRUE(d["sound"].empty()) << "a label plays nothing";
    }
}

}  // namespace
}  // namespace corvallo::testing
