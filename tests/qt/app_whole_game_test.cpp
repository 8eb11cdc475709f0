// A whole game played on screen with the mouse alone, from the title to a saved high score:
// every move is a click on a widget (or a menu entry), only the passing of time comes from the
// session.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <fstream>
#include <string>

#include "app_harness.h"
#include "board/board.h"
#include "scores/high_scores.h"

namespace corvallo::desktop::testing {
namespace {

void chooseMenuEntry(Desktop& desktop, const QString& caption)
{
    for (QAction* menu : desktop.menuBar()->actions())
        for (QAction* entry : menu->menu()->actions())
            if (entry->text() == caption) entry->trigger();
}

TEST(AppWholeGame, AGamePlayedWithTheMouseEndsInASavedHighScore)
{
    OnScreen s;
    s.run("launch");
    leftClick(s.control("frmSplash", "Picture1"));
    ASSERT_TRUE(s.program().board().open);

    chooseMenuEntry(s.desktop, "New Game");
    s.run("wait 1");
    auto& box = static_cast<QComboBox&>(s.control("Form3", "player"));
    box.lineEdit()->selectAll();
    typeText(*box.lineEdit(), "Grace");
    leftClick(s.control("Form3", "start"));

    Form1& board = s.program().board();
    auto cellWidget = [&](int K) -> QWidget& { return s.control("Form1", "Picture" + std::to_string(K)); };
    for (int turn = 0; turn < 3000 && board.state.Ship != kEntryPending; ++turn) {
        s.run("wait 7000");  // the deal or the reveal has run its course
        if (board.state.Ship == kShipRaised || board.state.linesLeft == 0) {
            leftClick(cellWidget(13));  // the ship: the next sheet, or the end of the game
            continue;
        }
        for (int K = 1; K <= 25; ++K) {
            leftClick(cellWidget(K));
            s.run("wait 1000");  // any line it completes is checked and paid
        }
        if (board.state.linesLeft != 0 && board.state.Ship == kPlaying) leftClick(s.control("Form1", "Labelspin"));
    }
    ASSERT_EQ(board.state.Ship, kEntryPending) << "the game should end with a qualifying total";
    ASSERT_TRUE(s.program().scores().open);
    const std::int32_t total = board.state.playerTotal;
    EXPECT_GT(total, 0);

    leftClick(s.control("Form2", "Label1"));  // Continue: the entry is saved
    EXPECT_EQ(board.state.Ship, kEntrySaved);
    EXPECT_FALSE(s.program().scores().open);
    std::ifstream data(s.program().files.dataPath());
    std::string date, name, score;
    std::getline(data, date);
    std::getline(data, name);
    std::getline(data, score);
    EXPECT_EQ(name, "Grace\r");
    EXPECT_EQ(score, std::to_string(total) + "\r");
}

}  // namespace
}  // namespace corvallo::desktop::testing
