// The six help pages, "HELP1".."HELP6": everything a new player needs, one subject a page. The
// close box sits at the top right; the strip along the foot is left for the back and next
// buttons that the window lays over it.
#include <QFontMetricsF>

#include <functional>

#include "assets/pictures/pictures_book.h"

namespace corvallo::pictures {
using namespace palette;

namespace {

constexpr double kLeft = 14, kWidth = 303;

class Page {
public:
    // Paints the page's fixed parts in the constructor. Seeding the parchment with 60 plus the
    // page number gives each page its own age spots, the same on every run.
    Page(Canvas& c, int number, const QString& title) : c_(c), number_(number)
    {
        c.parchment(QRectF(0, 0, 331, 347), 60 + number);
        c.frame(QRectF(0, 0, 331, 347), ink);
        c.frame(QRectF(2, 2, 327, 343), parchmentDark);
        // The title box ends at x 299, so a long title stops short of the close box at x 305.
        c.text(QRectF(kLeft, 4, 285, 28), Qt::AlignLeft | Qt::AlignVCenter, headingFont(18), red, title);
        c.fill(QRectF(kLeft, 32, kWidth, 1), ink);
        paintCloseBox(c, QRectF(305, 6, 20, 18));
    }
    // The footer is drawn when the Page leaves scope, so it goes on top of whatever the page
    // function drew last. The page number fills y 302 to 316, and the rule sits at 317.
    ~Page()
    {
        c_.fill(QRectF(kLeft, 317, kWidth, 1), parchmentDark);
        c_.text(QRectF(kLeft, 302, kWidth, 14), Qt::AlignRight | Qt::AlignVCenter, bodyFont(9), inkSoft,
                QStringLiteral("Page %1 of 6").arg(number_));
    }

    // A paragraph of running text from the current line; `indent` leaves room for a picture.
    void para(const QString& text, double indent = 0, bool bold = false, double gap = 7)
    {
        const QFont f = bodyFont(11, bold);
        const QRectF box(kLeft + indent, y_, kWidth - indent, 200);
        // Measures the wrapped text inside a box 200 px tall, so the cursor moves by the height
        // the text really used plus `gap`, not by the box height.
        const QRectF used = QFontMetricsF(f).boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, text);
        c_.text(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, f, ink, text);
        y_ += used.height() + gap;
    }
    void heading(const QString& text)
    {
        // Each heading takes a fixed 17 px step, one more than its 16 px box.
        c_.text(QRectF(kLeft, y_, kWidth, 16), Qt::AlignLeft | Qt::AlignVCenter, headingFont(13), inkSoft, text);
        y_ += 17;
    }
    // A row of the page: a figure in a small reel window or tile at the left, text beside it.
    void figureRow(bool onDrum, const std::function<void(QPainter&)>& draw, const QString& name, const QString& text)
    {
        // The figure cell is 46 x 40, so the 63 x 55 design box is scaled to about 0.73 both ways.
        // The save/restore pair keeps that transform out of the text drawn after it.
        const QRectF box(kLeft, y_ + 1, 46, 40);
        QPainter& p = c_.p();
        p.save();
        p.translate(box.topLeft());
        p.scale(box.width() / 63.0, box.height() / 55.0);
        if (onDrum) paintDrum(c_);
        else paintTile(c_, -1);
        // The caller's figure draws on top of the drum or tile, in the same scaled design
        // coordinates.
        draw(p);
        p.restore();
        const double top = y_;
        // The name sits 54 px in, beside the figure. The description follows under it at the same
        // indent, with no gap after it.
        c_.text(QRectF(kLeft + 54, y_, kWidth - 54, 15), Qt::AlignLeft | Qt::AlignVCenter, headingFont(12), red, name);
        y_ += 15;
        para(text, 54, false, 0);
        // The row is at least 44 px tall, so a short description can't pull the next row onto the
        // figure. For example, top 40 with text ending at 70 gives max(70, 84) + 5 = 89.
        y_ = std::max(y_, top + 44) + 5;
    }
    void skip(double dy) { y_ += dy; }
    double y() const { return y_; }
    Canvas& canvas() { return c_; }

private:
    Canvas& c_;
    int number_;
    // The running cursor starts at 40, just under the title rule at y 32.
    double y_ = 40;
};

void cardAndReels(Canvas& c)
{
    Page page(c, 1, QStringLiteral("The Card and the Reels"));
    page.para(QStringLiteral("Your card holds 25 numbers in five columns. Each column draws from its own range:"));
    // five tiles with their ranges, a reel under each
    const int sample[] = {7, 22, 38, 51, 66};
    // Each entry is the shown number plus 100, so 0 can stand for the skull: 107 shows 7 and 138
    // shows 38.
    const int reels[] = {107, 0, 138, 160, 166};
    const char* ranges[] = {"1-15", "16-30", "31-45", "46-60", "61-75"};
    QPainter& p = c.p();
    const double top = page.y();
    for (int k = 0; k < 5; ++k) {
        // Tiles step 56 px from x 28, so the five 50 px tiles span x 28 to 302 with 6 px gaps.
        // Each range label sits in the 13 px above its tile.
        const QRectF tile(28 + k * 56, top + 14, 50, 44);
        c.text(QRectF(tile.left(), top, tile.width(), 13), Qt::AlignCenter, headingFont(11), ink,
               QString::fromLatin1(ranges[k]));
        inBox(p, tile, 63, 55, [&] {
            paintTile(c, k);
            c.text(QRectF(1, 2, 62, 53), Qt::AlignCenter, numberFont(40), ink, QString::number(sample[k]));
        });
        // The reel sits 48 px below its tile, so the two 44 px cells have a 4 px gap between them.
        inBox(p, tile.translated(0, 48), 63, 55, [&] {
            paintDrum(c);
            if (reels[k] == 0) {
                paintSkull(p);
            } else {
                c.text(QRectF(4, 5, 55, 47), Qt::AlignCenter, numberFont(33), gold, QString::number(reels[k] - 100));
            }
        });
    }
    // Moves the cursor past the figure block, 118 px in all: 14 for the labels, 48 down to the
    // reel, 44 for the reel and 12 of gap.
    page.skip(14 + 48 + 44 + 12);
    page.para(QStringLiteral("Under each column turns a reel. Each spin shows on every reel a number from "
                             "its column's range, or a symbol."));
    page.para(QStringLiteral("Daub the numbers the reels bring up, complete lines, and fill the whole card "
                             "for the treasure."));
    page.para(QStringLiteral("Start with File > New Game and your name. A game starts with 20 spins; "
                             "\"Press to Spin\" turns the reels."), 0, true);
}

void daubing(Canvas& c)
{
    Page page(c, 2, QStringLiteral("Daubing and Spins"));
    page.heading(QStringLiteral("Daubing"));
    page.para(QStringLiteral("When a reel shows a number that stands in its column of your card, click that "
                             "cell to daub it: 200 points, or 250 on a bonus sheet."));
    page.para(QStringLiteral("After a spin, the third daub gives you 3 extra spins (2 if that spin showed a "
                             "symbol), and every further daub gives 2 more."));
    page.heading(QStringLiteral("What a spin costs"));
    page.para(QStringLiteral("A spin costs one spin if the previous spin showed a symbol, or if you have "
                             "daubed since it. Otherwise the spin is free."));
    page.para(QStringLiteral("The first spin of every sheet always costs one. Each reel serves one daub."));
    QPainter& p = c.p();
    // The picture follows the text but never starts below y 250, so its 55 px height ends by 305,
    // above the footer rule at 317.
    const double y = std::min(page.y() + 4, 250.0);
    inBox(p, QRectF(100, y, 63, 55), 63, 55, [&] {
        paintTile(c, 1);
        c.text(QRectF(1, 2, 62, 53), Qt::AlignCenter, numberFont(40), ink, QStringLiteral("22"));
        p.setPen(Qt::NoPen);
        // The daub mark is translucent red, so the 22 underneath still shows through.
        p.setBrush(QColor(0xB3, 0x26, 0x1E, 150));
        p.drawEllipse(QPointF(31.5, 27.5), 20, 20);
    });
    // The arrow points from the reel back to the tile it daubs.
    c.text(QRectF(168, y, 60, 55), Qt::AlignCenter, headingFont(22), ink, QStringLiteral("\u2190"));
    inBox(p, QRectF(230, y, 63, 55), 63, 55, [&] {
        paintDrum(c);
        c.text(QRectF(4, 5, 55, 47), Qt::AlignCenter, numberFont(33), gold, QStringLiteral("22"));
    });
}

void symbols(Canvas& c)
{
    Page page(c, 3, QStringLiteral("The Symbols"));
    page.figureRow(true, [](QPainter& p) { paintSkull(p); }, QStringLiteral("Skull"),
                   QStringLiteral("Halves the sheet total. On a bonus sheet it may turn into a blue wild instead."));
    page.figureRow(true, [](QPainter& p) { paintCompass(p); }, QStringLiteral("Free spin"),
                   QStringLiteral("Collect three on a sheet for an extra spin; every further one gives another. "
                                  "Once you have three, it daubs any cell of its column."));
    page.figureRow(true, [](QPainter& p) { paintMoneySack(p); }, QStringLiteral("Money bag"),
                   QStringLiteral("1000 points, or 1500 on a bonus sheet."));
    page.figureRow(true, [](QPainter& p) { paintWild(p, Wild::Blue, 0, false); }, QStringLiteral("Blue wild"),
                   QStringLiteral("Daubs any cell of its column."));
    page.figureRow(true, [](QPainter& p) { paintWild(p, Wild::White, 0, false); }, QStringLiteral("White wild"),
                   QStringLiteral("Click it, then click any cell of the card."));
}

void linesAndTreasure(Canvas& c)
{
    Page page(c, 4, QStringLiteral("Lines and the Treasure"));
    page.heading(QStringLiteral("Lines"));
    page.para(QStringLiteral("Five rows, five columns and two diagonals. Each line you complete pays 1000 "
                             "points (2000 on a bonus sheet), once per card."));
    page.heading(QStringLiteral("The treasure"));
    page.figureRow(false, [](QPainter& p) { paintChest(p, 4); }, QStringLiteral("A full card"),
                   QStringLiteral("Daub every cell for the treasure bonus, by the spins you have left:"));
    const QFont f = bodyFont(11), b = bodyFont(11, true);
    const char* rows[][2] = {{"3 or more spins", "10000"}, {"2 spins", "7000"}, {"1 spin", "4000"}, {"no spins", "2000"}};
    // The table starts 2 px above the cursor, tucked under the treasure row. Each row is 14 px
    // tall, with the label at x 80 and the amount right-aligned to x 250.
    double y = page.y() - 2;
    for (const auto& r : rows) {
        c.text(QRectF(80, y, 120, 14), Qt::AlignLeft | Qt::AlignVCenter, f, ink, QString::fromLatin1(r[0]));
        c.text(QRectF(190, y, 60, 14), Qt::AlignRight | Qt::AlignVCenter, b, ink, QString::fromLatin1(r[1]));
        y += 14;
    }
    c.text(QRectF(80, y, 170, 14), Qt::AlignLeft | Qt::AlignVCenter, b, red, QStringLiteral("and 5 more spins."));
    // Page has no setter, so the cursor moves by the difference and lands at y + 20: the 14 px
    // closing line plus 6 px of gap.
    page.skip(y + 20 - page.y());
    page.figureRow(false, [](QPainter& p) { paintShip(p, false, QStringLiteral("CONTINUE")); },
                   QStringLiteral("The next sheet"),
                   QStringLiteral("Then click the ship in the centre of the card. Every second sheet is a bonus sheet."));
}

void ending(Canvas& c)
{
    Page page(c, 5, QStringLiteral("The End of the Voyage"));
    page.para(QStringLiteral("With no spins left, spins are free: keep spinning while the reels can still "
                             "help your card."));
    page.figureRow(false, [](QPainter& p) { paintShip(p, true, QStringLiteral("GAME OVER")); },
                   QStringLiteral("Game over"),
                   QStringLiteral("When the reels can no longer help the card, the ship appears in its centre. "
                                  "Click it to end the game."));
    page.heading(QStringLiteral("High scores"));
    page.para(QStringLiteral("A total above the tenth best enters the high-score table, under the name you "
                             "chose for New Game. Click Continue there to save it."));
}

void menus(Canvas& c)
{
    Page page(c, 6, QStringLiteral("Menus and Keys"));
    const QFont f = bodyFont(11), b = bodyFont(11, true);
    // The menu list keeps its own y and never moves the page cursor; nothing on this page uses the
    // cursor afterwards.
    double y = page.y() + 2;
    // Each menu draws a heading with a 20 px step, then 17 px per item with its key in a column at
    // x 200, then 8 px before the next menu. An empty key string, as for About, leaves that column
    // blank.
    auto menu = [&](const QString& name, std::initializer_list<std::pair<const char*, const char*>> items) {
        c.text(QRectF(kLeft, y, kWidth, 18), Qt::AlignLeft | Qt::AlignVCenter, headingFont(14), inkSoft, name);
        y += 20;
        for (const auto& [item, keys] : items) {
            c.text(QRectF(kLeft + 16, y, 170, 16), Qt::AlignLeft | Qt::AlignVCenter, f, ink, QString::fromLatin1(item));
            c.text(QRectF(200, y, 110, 16), Qt::AlignLeft | Qt::AlignVCenter, b, ink, QString::fromLatin1(keys));
            y += 17;
        }
        y += 8;
    };
    menu(QStringLiteral("File"), {{"New Game", "Ctrl+N"}, {"High Scores", "Ctrl+H"}, {"Exit", "Ctrl+X"}});
    menu(QStringLiteral("Help"), {{"About", ""}, {"Contents", "F1"}});
    // The whole game can be played from the keyboard: the board's frame and the other windows' keys.
    y -= 4;
    menu(QStringLiteral("Keyboard"), {{"Move the frame on the board", "Arrow keys"},
                                      {"Press what the frame is on", "Enter"},
                                      {"Spin", "Space"},
                                      {"Close a window", "Escape"},
                                      {"Turn these pages", "Left, Right"}});
}

}  // namespace

// Draws the help page the key names and returns true. Any name other than exactly "HELP" followed
// by one digit from 1 to 6 returns false and draws nothing.
bool drawHelp(Canvas& c, const PictureKey& key)
{
    const std::string_view n = key.name();
    if (n.size() != 5 || !n.starts_with("HELP") || n[4] < '1' || n[4] > '6') return false;
    // The range check above leaves '6' as the only value that can reach the default case.
    switch (n[4]) {
    case '1': cardAndReels(c); break;
    case '2': daubing(c); break;
    case '3': symbols(c); break;
    case '4': linesAndTreasure(c); break;
    case '5': ending(c); break;
    default: menus(c); break;
    }
    return true;
}

}  // namespace corvallo::pictures
