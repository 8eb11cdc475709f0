// Whatever the player does on screen reaches the core exactly as the driver's command for it:
// the same program state, the same sounds, the same active window.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

#include "app_harness.h"

namespace corvallo::desktop::testing {
namespace {

// Walks each top-level menu of the menu bar in order and returns the first entry whose text
// matches the caption exactly, or nullptr. The gesture table dereferences the result without a
// check, so any caption it names must exist.
QAction* menuAction(Desktop& desktop, const QString& caption)
{
    // Calls menu() on every menu-bar action, so each action on the bar must carry a submenu.
    for (QAction* menu : desktop.menuBar()->actions())
        for (QAction* entry : menu->menu()->actions())
            if (entry->text() == caption) return entry;
    return nullptr;
}

// One row of the comparison: the same `before` script runs on both sessions, then one gets
// `onScreen` through the widgets and the other gets the `driver` line.
struct Gesture {
    const char* what;
    const char* before;  // driver lines that set the scene, on both sides
    std::function<void(OnScreen&)> onScreen;
    const char* driver;  // the driver's line for the same thing
    // False marks gestures the game ignores. For these, the dump after the gesture must equal that
    // of a session where only a millisecond passed: a click in a panel's padding, Left on the
    // title, a click on a reel while it is disabled.
    bool changesTheGame = true;
};

const Gesture kGestures[] = {
    {"a click on a title icon label", "launch\n",
     [](OnScreen& s) { leftClick(s.control("frmSplash", "Label2")); },
     "click frmSplash Label2"},
    {"a click on a title panel outside its labels", "launch\n",
     [](OnScreen& s) { leftClick(s.control("frmSplash", "Picture2"), QPoint(3, 3)); },
     "click frmSplash Picture2", false},
    {"a click on the title's background", "launch\n",
     [](OnScreen& s) { leftClick(s.view("frmSplash"), QPoint(5, 5)); },
     "click frmSplash"},
    {"a character key on the title", "launch\n",
     [](OnScreen& s) { keyPress(s.view("frmSplash"), Qt::Key_A, Qt::NoModifier, "a"); }, "key frmSplash a"},
    {"an arrow key on the title", "launch\n",
     [](OnScreen& s) { keyPress(s.view("frmSplash"), Qt::Key_Left); }, "key frmSplash Left", false},
    {"a menu entry", "launch\nclick frmSplash\n",
     [](OnScreen& s) { menuAction(s.desktop, "High Scores")->trigger(); }, "menu mnuFileHighScores"},
    {"a shortcut on the board", "launch\nclick frmSplash\n",
     [](OnScreen& s) { keyPress(s.view("Form1"), Qt::Key_N, Qt::ControlModifier); }, "key Form1 Ctrl+N"},
    {"F1 on the board", "launch\nclick frmSplash\n",
     [](OnScreen& s) { keyPress(s.view("Form1"), Qt::Key_F1); }, "key Form1 F1"},
    {"typing a name", "launch\nclick frmSplash\nmenu mnuFileNewGame\n",
     [](OnScreen& s) {
         // The player control is taken to be a QComboBox. Its text is selected first so the typed
         // name replaces the one shown instead of being appended to it.
         auto& box = static_cast<QComboBox&>(s.control("Form3", "player"));
         box.lineEdit()->selectAll();
         typeText(*box.lineEdit(), "Anne Bonny");
     },
     "type Form3 player Anne Bonny"},
    {"picking a remembered name",
     "launch\nclick frmSplash\nmenu mnuFileNewGame\ntype Form3 player Mary\nclick Form3 start\nwait 100\n"
     "menu mnuFileNewGame\n",
     [](OnScreen& s) { emit static_cast<QComboBox&>(s.control("Form3", "player")).activated(0); },
     "pick Form3 player 1"},
    {"the start button", "launch\nclick frmSplash\nmenu mnuFileNewGame\ntype Form3 player Anne\n",
     [](OnScreen& s) { leftClick(s.control("Form3", "start")); }, "click Form3 start"},
    {"a card cell", kDealt, [](OnScreen& s) { leftClick(s.control("Form1", "Picture7")); },
     "click Form1 Picture7"},
    {"a disabled reel", "launch\nclick frmSplash\n",
     [](OnScreen& s) { leftClick(s.control("Form1", "Picture27")); },
     "click Form1 Picture27", false},
    {"the spin button", kDealt, [](OnScreen& s) { leftClick(s.control("Form1", "Labelspin")); },
     "click Form1 Labelspin"},
    {"the help window's next button", "launch\nclick frmSplash\nmenu mnuHelpContents\n",
     [](OnScreen& s) { leftClick(s.control("Form4", "picture2")); }, "click Form4 picture2"},
    {"the high-score window's continue link", "launch\nclick frmSplash\nmenu mnuFileHighScores\n",
     [](OnScreen& s) { leftClick(s.control("Form2", "Label1")); }, "click Form2 Label1"},
    {"the board's background while the about window is open", "launch\nclick frmSplash\nmenu mnuHelpAbout\n",
     [](OnScreen& s) { leftClick(s.view("Form1"), QPoint(20, 20)); }, "click Form1"},
    {"switching to another program", "launch\nclick frmSplash\nmenu mnuHelpAbout\n",
     [](OnScreen& s) { s.desktop.focusWindowChanged(nullptr); }, "focusout"},
    {"switching back onto the board", "launch\nclick frmSplash\nmenu mnuFileNewGame\nfocusout\n",
     [](OnScreen& s) { s.desktop.focusWindowChanged(s.desktop.topLevel("Form1")->windowHandle()); },
     "activate Form1"},
};

TEST(AppInput, EveryGestureOnScreenDoesWhatTheDriversCommandDoes)
{
    for (const Gesture& g : kGestures) {
        SCOPED_TRACE(g.what);
        // Each row gets three fresh sessions, so nothing one gesture changed leaks into the next
        // row. `screen` receives the widget gesture, `driver` the command, and `idle` neither.
        OnScreen screen, driver;
        screen.run(g.before);
        driver.run(g.before);
        OnScreen idle;
        // The idle session passes the same millisecond the other two pass after the gesture, so
        // the three dumps can differ only by what the gesture did.
        idle.run(std::string(g.before) + "wait 1\n");
        g.onScreen(screen);
        // The driver side runs its command and its millisecond in one script. The screen side sent
        // its events directly, so it passes its millisecond separately on the next line.
        driver.run(std::string(g.driver) + "\nwait 1\n");
        screen.run("wait 1\n");
        const std::string shown = screen.session.dump();
        EXPECT_EQ(shown, driver.session.dump());
        // Compares whether anything changed with the row's expectation, so a gesture that did
        // nothing fails a row that expects a change, and the reverse.
        EXPECT_EQ(shown != idle.session.dump(), g.changesTheGame);
    }
}

// A gesture the driver would refuse changes nothing on screen either; one it accepts changes
// what the windows show.
TEST(AppInput, TheScreenFollowsTheCoreAfterAGesture)
{
    OnScreen screen;
    screen.run("launch\n");
    // A click on the icon label leaves the title open but changes the picture the core holds for
    // Picture2.
    leftClick(screen.control("frmSplash", "Label1"));
    EXPECT_EQ(screen.program().window("frmSplash")->control("Picture2").picture, PictureKey("ICONS1A"));
    // A click on the title's background closes the title and shows the board, with the title text
    // checked exactly, leading space included.
    leftClick(screen.view("frmSplash"), QPoint(5, 5));
    EXPECT_FALSE(screen.desktop.topLevel("frmSplash")->isVisible());
    EXPECT_TRUE(screen.desktop.topLevel("Form1")->isVisible());
    EXPECT_EQ(screen.desktop.topLevel("Form1")->windowTitle(), QString(" Corvallo 2.0"));
}

}  // namespace
}  // namespace corvallo::desktop::testing
