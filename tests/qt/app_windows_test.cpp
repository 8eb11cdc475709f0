// Every window and control on screen sits where the core's tables put it.
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include "app_harness.h"
#include "board/board.h"
#include "shell/resources.h"

namespace corvallo::desktop::testing {
namespace {

// Converts each of x, y, w and h through px on its own, so a widget's width is rounded
// independently of its position.
QRect twipRect(int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); }

// What opens each window, from a board with a game running.
struct Opening {
    const char* form;
    const char* script;
};
// Each script runs in a fresh session and ends with its form open.
const Opening kOpenings[] = {
    {"frmSplash", "launch\n"},
    {"Form1", "launch\nclick frmSplash\n"},
    {"Form2", "launch\nclick frmSplash\nmenu mnuFileHighScores\n"},
    {"Form3", "launch\nclick frmSplash\nmenu mnuFileNewGame\n"},
    {"Form4", "launch\nclick frmSplash\nmenu mnuHelpContents\n"},
    {"Form5", "launch\nclick frmSplash\nmenu mnuHelpAbout\n"},
};

TEST(AppWindows, EachWindowOpensWhereTheCoreSaysWithItsControlsAtTheirTablePositions)
{
    for (const Opening& opening : kOpenings) {
        SCOPED_TRACE(opening.form);
        OnScreen screen;
        screen.run(opening.script);
        Window& w = *screen.program().window(opening.form);
        QWidget& top = *screen.desktop.topLevel(opening.form);
        ASSERT_TRUE(w.open);
        EXPECT_TRUE(top.isVisible());
        // The core's position is the outer frame's, as the window system knows it now.
        EXPECT_EQ(top.windowHandle()->framePosition(), QPoint(px(w.left), px(w.top)));
        // The board is recognised by identity with the program's board window.
        if (&w == &screen.program().board()) {
            // The board's client area is its picture, under the menu bar.
            EXPECT_EQ(screen.view("Form1").size(), QSize(640, 365));
            EXPECT_EQ(screen.view("Form1").mapTo(&top, QPoint(0, 0)).y(), screen.desktop.menuBar()->height());
        } else {
            // The other windows are frameless (see the last test), so their top-level size is
            // exactly the core's width and height.
            EXPECT_EQ(top.size(), QSize(px(w.width), px(w.height)));
        }
        for (const Control& c : w.controls) {
            SCOPED_TRACE(c.name);
            QWidget& widget = screen.control(opening.form, c.name);
            EXPECT_EQ(widget.geometry(), twipRect(c.x, c.y, c.w, c.h));
            // A control with no container is placed directly on the form's view. Otherwise its
            // parent is the widget of the named container control, and its geometry is relative to
            // that container.
            QWidget* expectedParent = c.container.empty() ? &screen.view(opening.form)
                                                          : &screen.control(opening.form, c.container);
            EXPECT_EQ(widget.parentWidget(), expectedParent);
        }
        // Only the window the game has open is on screen.
        for (Window* other : screen.program().windows())
            EXPECT_EQ(screen.desktop.topLevel(other->name())->isVisible(), other->open) << other->name();
    }
}

TEST(AppWindows, SecondaryWindowsFollowTheBoardWhenThePlayerMovesIt)
{
    OnScreen screen;
    screen.run("launch\nclick frmSplash\n");
    QWidget& board = *screen.desktop.topLevel("Form1");
    // The board is moved through the widget only; the core learns of it from the desktop. The
    // About window is then placed at a fixed offset of 2295, 780 core units from the board, both
    // on screen and in the core's own left.
    board.move(board.pos() + QPoint(30, -20));
    screen.desktop.menu("mnuHelpAbout");
    const Window& about = *screen.program().window("Form5");
    EXPECT_EQ(screen.desktop.topLevel("Form5")->pos(), board.pos() + QPoint(px(2295), px(780)));
    EXPECT_EQ(about.left, screen.program().board().left + 2295);
}

TEST(AppWindows, TheMenuBarIsTheBoardsMenuTableWithItsShortcuts)
{
    OnScreen screen;
    screen.run("launch\nclick frmSplash\n");
    std::vector<std::string> shown, table;
    for (QAction* menu : screen.desktop.menuBar()->actions())
        for (QAction* entry : menu->menu()->actions())
            shown.push_back(entry->isSeparator()
                                ? "-"
                                : (entry->text() + "|" + entry->shortcut().toString()).toStdString());
    // Table rows are built in the same "caption|shortcut" form, with "-" for separators, so the
    // two lists compare entry for entry and in order.
    for (const MenuEntrySpec& entry : boardMenuTable())
        table.push_back(std::string(entry.caption) == "-" ? "-" : std::string(entry.caption) + "|" + entry.shortcut);
    EXPECT_EQ(shown, table);
    const QStringList titles = [&] {
        QStringList t;
        for (QAction* menu : screen.desktop.menuBar()->actions()) t << menu->text();
        return t;
    }();
    // Exactly two top-level menus, with their mnemonic ampersands.
    EXPECT_EQ(titles, QStringList({"&File", "&Help"}));
}

TEST(AppWindows, TheBoardHasNoWindowButtonsAndTheOthersNoFrameNorTaskBarEntry)
{
    OnScreen screen;
    // No script runs here: all top-level widgets already exist, with their flags, before "launch".
    const Qt::WindowFlags board = screen.desktop.topLevel("Form1")->windowFlags();
    EXPECT_FALSE(board & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    for (const char* form : {"frmSplash", "Form2", "Form3", "Form4", "Form5"}) {
        const Qt::WindowFlags flags = screen.desktop.topLevel(form)->windowFlags();
        // Every window other than the board must be a frameless tool window; tool windows get no
        // task-bar entry.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << form;
        EXPECT_TRUE(flags & Qt::FramelessWindowHint) << form;
    }
}

}  // namespace
}  // namespace corvallo::desktop::testing
