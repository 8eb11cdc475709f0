// What the board shows on screen is, pixel for pixel, the bitmap the core names.
#include <QImage>
#include <fstream>
#include <set>
#include <QPainter>

#include "app/pictures.h"
#include "app_harness.h"
#include "board/board.h"
#include "scores/high_scores.h"
#include "shell/resources.h"

namespace corvallo::desktop::testing {
namespace {

// Both the grab and the bitmap are converted to one format so that the comparison is on pixel
// values alone, whatever format each image came in.
QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

TEST(AppRender, AfterADealEveryCellAndReelShowsTheBitmapTheCoreNames)
{
    OnScreen screen;
    screen.run(kDealt);
    Form1& board = screen.program().board();
    // Preconditions: cell 1 holds a number and reel 5 is no longer blank, so the grab shows a
    // dealt board rather than the empty one.
    ASSERT_TRUE(board.cell(1).picture.isNumber()) << "the card is dealt";
    ASSERT_FALSE(board.reel(5).picture.is("BLANKB")) << "the reels are shown";

    const QImage shown = rgb(screen.view("Form1").grab().toImage());
    // The first thirty controls are the 25 card cells and the 5 reels. Each is cut out of the grab
    // at its core position, converted by px, at the fixed 63×55 size.
    for (int k = 1; k <= 30; ++k) {
        const Control& c = board.controls[k - 1];
        SCOPED_TRACE(c.name + " " + c.picture.text());
        const QImage bitmap = rgb(picture(c.picture, 1.0).toImage());
        ASSERT_EQ(bitmap.size(), QSize(63, 55));
        EXPECT_EQ(shown.copy(px(c.x), px(c.y), 63, 55), bitmap);
    }
}

TEST(AppRender, TheBoardRepaintsOnlyWhatTheGameChanged)
{
    OnScreen screen;
    screen.run(kDealt);
    // Flushes the paints still pending from the deal, so the log below records only what later
    // changes cause.
    QApplication::processEvents();  // everything painted once

    // Records the object name of every widget that receives a paint event. Returning false lets
    // the paint go on as usual.
    struct PaintLog : QObject {
        std::set<std::string> painted;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) painted.insert(o->objectName().toStdString());
            return false;
        }
    } log;
    const Form1& board = screen.program().board();
    for (const Control& c : board.controls) {
        // The widgets get the core's control names so the log can be compared with those names.
        screen.control("Form1", c.name).setObjectName(QString::fromStdString(c.name));
        screen.control("Form1", c.name).installEventFilter(&log);
    }
    screen.view("Form1").setObjectName("Form1");
    screen.view("Form1").installEventFilter(&log);

    // A click the game refuses repaints nothing; the spin's first splat frame repaints the reels.
    screen.run("click Form1 Picture26\n");
    QApplication::processEvents();
    // Picture26 is a reel that is still disabled here, so the refused click must produce no paint
    // at all, not even of the view.
    EXPECT_EQ(log.painted, std::set<std::string>{});
    screen.run("click Form1 Labelspin\nwait 1\n");
    // controls[25] is Picture26, the first reel. Only the five reels may repaint for the first
    // splat frame; the cells and the view must not.
    ASSERT_TRUE(board.controls[25].picture.is("SPLAT1"));
    QApplication::processEvents();
    EXPECT_EQ(log.painted, (std::set<std::string>{"Picture26", "Picture27", "Picture28", "Picture29", "Picture30"}));
}

TEST(AppRender, APictureFromTheDenseSetPaintsAtItsOrdinarySize)
{
    ensureApplication();
    for (const PictureKey& key : {PictureKey(7), PictureKey(107), PictureKey("MAP"), PictureKey("WILDWHITE")}) {
        SCOPED_TRACE(key.text());
        const BitmapEntry& entry = *findBitmap(key);
        // At scale 2.0 the pixmap has twice the pixels in each direction, for example 63×55
        // becomes 126×110. Its device pixel ratio of 2 keeps its logical size equal to the
        // scale-1.0 pixmap.
        const QPixmap ordinary = picture(key, 1.0), dense = picture(key, 2.0);
        EXPECT_EQ(ordinary.size(), QSize(entry.width, entry.height));
        EXPECT_EQ(dense.size(), QSize(2 * entry.width, 2 * entry.height));
        EXPECT_EQ(dense.devicePixelRatio(), 2.0);
        EXPECT_EQ(dense.deviceIndependentSize().toSize(), ordinary.size());
    }
    // An empty key yields a null pixmap rather than any bitmap.
    EXPECT_TRUE(picture(PictureKey(), 1.0).isNull());
}

TEST(AppRender, TheHighScoreRowsArePrintedOnTheWindow)
{
    OnScreen screen;
    screen.run("launch\nclick frmSplash\nmenu mnuFileHighScores\n");
    // The window as drawn from the table the session starts with is the baseline for the row area.
    const QImage empty = rgb(screen.view("Form2").grab().toImage());
    // A table with one entry prints one row.
    OnScreen withEntry;
    {
        // The data file is written before this session's launch so the launch reads it. It holds
        // 30 CRLF lines: date, name and score for the first entry, then 27 zeros.
        std::ofstream data(withEntry.session.program().files.dataPath(), std::ios::trunc);
        data << "1/2/2026\r\nAnne\r\n12345\r\n";
        for (int i = 3; i < 30; ++i) data << "0\r\n";
    }
    withEntry.run("launch\nclick frmSplash\nmenu mnuFileHighScores\n");
    ASSERT_FALSE(withEntry.program().scores().printed.empty());
    const QImage printed = rgb(withEntry.view("Form2").grab().toImage());
    const PrintedText& first = withEntry.program().scores().printed.front();
    // A 60×16 pixel box at the first printed text's position, converted by px; it must differ from
    // the empty window and hold more than ten pixels of the pale blue.
    const QRect row(px(first.x), px(first.y), 60, 16);
    EXPECT_NE(printed.copy(row), empty.copy(row));
    int pale = 0;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x) pale += printed.pixel(x, y) == qRgb(0xC0, 0xC0, 0xFF);
    EXPECT_GT(pale, 10) << "the rows are in the window's pale blue";
}

}  // namespace
}  // namespace corvallo::desktop::testing
