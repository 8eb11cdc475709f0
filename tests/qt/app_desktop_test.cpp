// The desktop around the game: keys in the name field reach the game as the driver's `key`
// does, closing the board from outside ends the game with every window gone, and the board is
// centred by its whole frame.
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include "app_harness.h"

namespace corvallo::desktop::testing {
namespace {

struct NameFieldKey {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* driver;
};
const NameFieldKey kNameFieldKeys[] = {
    {"Enter", Qt::Key_Return, Qt::NoModifier, "key Form3 Enter"},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, "key Form3 Escape"},
    {"Ctrl+H", Qt::Key_H, Qt::ControlModifier, "key Form3 Ctrl+H"},
    {"F1", Qt::Key_F1, Qt::NoModifier, "key Form3 F1"},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "key Form3 Ctrl+X"},
};

TEST(AppDesktop, KeysInTheNameFieldDoWhatTheDriversKeyDoes)
{
    const std::string before = "launch\nclick frmSplash\nmenu mnuFileNewGame\ntype Form3 player Anne\n";
    for (const NameFieldKey& k : kNameFieldKeys) {
        SCOPED_TRACE(k.what);
        OnScreen screen, driver, idle;
        screen.run(before);
        driver.run(before);
        idle.run(before + "wait 1\n");
        // The combo box has the keyboard and hands its keys to its edit field.
        keyPress(screen.control("Form3", "player"), k.key, k.modifiers);
        driver.run(std::string(k.driver) + "\nwait 1\n");
        screen.run("wait 1\n");
        EXPECT_EQ(screen.session.dump(), driver.session.dump());
        EXPECT_NE(screen.session.dump(), idle.session.dump());
    }
}

TEST(AppDesktop, OtherKeysInTheNameFieldStillEditTheName)
{
    OnScreen screen;
    screen.run("launch\nclick frmSplash\nmenu mnuFileNewGame\n");
    auto& box = static_cast<QComboBox&>(screen.control("Form3", "player"));
    box.lineEdit()->selectAll();
    typeText(box, "Ann");
    keyPress(box, Qt::Key_Backspace);
    EXPECT_EQ(screen.program().window("Form3")->control("player").text, "An");
    EXPECT_TRUE(screen.program().window("Form3")->open);
}

TEST(AppDesktop, ClosingTheBoardFromOutsideEndsTheGameWithEveryWindowGone)
{
    for (const char* entry : {"mnuFileNewGame", "mnuFileHighScores", "mnuHelpContents", "mnuHelpAbout"}) {
        SCOPED_TRACE(entry);
        OnScreen screen;
        screen.run(std::string("launch\nclick frmSplash\nmenu ") + entry + "\n");
        // A window over the board is not closed from outside: it closes as the game says.
        const std::string form = screen.program().active()->name();
        screen.desktop.topLevel(form)->close();
        EXPECT_TRUE(screen.desktop.topLevel(form)->isVisible());

        screen.desktop.topLevel("Form1")->close();
        EXPECT_TRUE(screen.program().ended());
        for (Window* w : screen.program().windows())
            EXPECT_FALSE(screen.desktop.topLevel(w->name())->isVisible()) << w->name();
    }
}

TEST(AppDesktop, TheBoardIsCentredByItsWholeFrame)
{
    OnScreen screen;
    screen.run("launch\nclick frmSplash\n");
    const QRect frame = screen.desktop.topLevel("Form1")->windowHandle()->frameGeometry();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1);
    EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1);
    const Window& board = *screen.program().window("Form1");
    EXPECT_EQ(frame.topLeft(), area.topLeft() + QPoint(px(board.left), px(board.top)))
        << "the windows over the board are placed from where its frame really is";
}

}  // namespace
}  // namespace corvallo::desktop::testing
