// The board by keyboard on the desktop: the arrow keys on the board's window move the frame,
// drawn over the current control and hidden by a mouse click; Tab and Enter press the start
// button; and the widgets carry the words a screen reader reads, changing with the game.
#include <QPushButton>

#include "app_harness.h"
#include "board/board.h"

namespace corvallo::desktop::testing {
namespace {

// The frame: the one widget of the board's view that lets the mouse through.
QWidget* frame(FormView& view)
{
    for (QWidget* w : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) return w;
    return nullptr;
}

TEST(AppKeys, ArrowsMoveTheFrameOverTheControlsAndAClickHidesIt)
{
    OnScreen s;
    s.run(kDealt);
    FormView& board = s.view("Form1");
    QWidget* f = frame(board);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isVisible()) << "no frame before a key of the board";

    const std::pair<int, const char*> steps[] = {
        {Qt::Key_Up, "Picture8"}, {Qt::Key_Right, "Picture9"}, {Qt::Key_Down, "Picture14"},
        {Qt::Key_Down, "Picture19"}, {Qt::Key_Down, "Picture24"}, {Qt::Key_Down, "Picture29"},
        {Qt::Key_Down, "Labelspin"}, {Qt::Key_Up, "Picture29"}};
    for (const auto& [key, control] : steps) {
        keyPress(board, key);
        s.desktop.refresh();
        EXPECT_EQ(s.program().board().keyCursor.currentName(), control);
        EXPECT_TRUE(f->isVisibleTo(&board)) << control;
        EXPECT_EQ(f->geometry(), s.control("Form1", control).geometry()) << control;
    }
    leftClick(s.control("Form1", "Picture1"));
    EXPECT_FALSE(f->isVisibleTo(&board)) << "a mouse click hides the frame";
    keyPress(board, Qt::Key_Left);
    EXPECT_TRUE(f->isVisibleTo(&board)) << "the next arrow brings it back";
}

TEST(AppKeys, SpaceOnTheBoardSpins)
{
    OnScreen s;
    s.run(kDealt);
    keyPress(s.view("Form1"), Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_TRUE(s.program().board().isOn(BoardTimer::Timer9));
}

TEST(AppKeys, EnterOnTheStartButtonStartsTheGame)
{
    OnScreen s;
    s.run("launch\nclick frmSplash\nmenu mnuFileNewGame\ntype Form3 player Anne\n");
    auto* start = qobject_cast<QPushButton*>(&s.control("Form3", "start"));
    ASSERT_NE(start, nullptr);
    keyPress(*start, Qt::Key_Return);
    EXPECT_TRUE(s.program().board().isOn(BoardTimer::Timer0));
}

TEST(AppKeys, TheWidgetsSayWhatTheBoardShows)
{
    OnScreen s;
    s.run(kDealt);
    EXPECT_EQ(s.control("Form1", "spin").accessibleName(), QStringLiteral("Spins Remaining: 19"));
    EXPECT_EQ(s.control("Form1", "sheet").accessibleName(), QStringLiteral("Sheet no.: 1"));
    const std::string centre = std::to_string(s.program().board().state.cardNum[12]);
    EXPECT_EQ(s.control("Form1", "Picture13").accessibleName().toStdString(), "Row 3, column 3: " + centre);
    EXPECT_TRUE(s.control("Form1", "Picture26").accessibleName().startsWith(QStringLiteral("Reel 1: ")));
    EXPECT_EQ(s.view("Form1").accessibleName().toStdString().rfind("Corvallo 2.0 board", 0), 0u);
    // A change of the game changes the words.
    s.run("click Form1 Labelspin\nwait 8000");
    s.program().board().setValue(Counter::stotal, 1234);
    s.desktop.refresh();
    EXPECT_EQ(s.control("Form1", "stotal").accessibleName(), QStringLiteral("Sheet Total: 1234"));
}

}  // namespace
}  // namespace corvallo::desktop::testing
