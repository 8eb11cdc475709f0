// The title screen: "TITLE" in the middle, and the two icon panels either side of it, each with
// three pictures of the game; the framed variants ring one picture and tell what it does.
#include <QLinearGradient>
#include <QPainterPath>

#include <functional>

#include "assets/pictures/pictures_book.h"

namespace corvallo::pictures {
using namespace palette;

namespace {

// One picture on an icon panel: its box in panel pixels, the painter that draws it, and the name
// and text shown when it is framed.
struct Icon {
    QRectF box;
    std::function<void(QPainter&)> draw;
    const char* name;
    const char* text;
    bool fillsBox = false;  // drawn in the box's own pixels rather than fitted from a cell figure
};

// The galleon for the right panel's small, wide box (30 x 21): drawn for that box, so it fills
// it from side to side instead of shrinking the card cell's ship into its middle.
void littleShip(QPainter& p)
{
    // save/restore keeps the antialiasing toggles, pen and brush from leaking into the caller's
    // painter.
    p.save();
    // The flat bands are filled without antialiasing so the one-pixel sea highlights stay crisp on
    // whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Sky covers rows 0–14 and sea rows 14–21, so together they fill the whole 30 × 21 box.
    QLinearGradient sky(0, 0, 0, 14);
    sky.setColorAt(0, QColor(0x9F, 0xC8, 0xE8));
    sky.setColorAt(1, parchmentPale);
    p.fillRect(QRectF(0, 0, 30, 14), sky);
    p.fillRect(QRectF(0, 14, 30, 7), sea);
    p.fillRect(QRectF(0, 14, 30, 1), seaLight);
    p.fillRect(QRectF(2, 18, 4, 1), seaLight);
    p.fillRect(QRectF(23, 19, 5, 1), seaLight);
    p.setRenderHint(QPainter::Antialiasing, true);
    // the hull, high stern on the left, bow to the right
    QPainterPath hull;
    hull.moveTo(2.5, 10.5);
    hull.lineTo(7.5, 10.5);
    hull.lineTo(8, 12.5);
    hull.lineTo(23.5, 12.5);
    hull.lineTo(28, 10);
    hull.lineTo(25, 16.5);
    hull.cubicTo(19, 18, 10, 18, 5, 16.5);
    hull.closeSubpath();
    p.setPen(QPen(ink, 1.0));
    p.setBrush(wood);
    p.drawPath(hull);
    p.setPen(QPen(gold, 1.0));
    p.drawLine(QPointF(6, 14.5), QPointF(25, 14.5));
    // three masts under full sail
    const double masts[] = {10.5, 16, 21.5};
    const double tops[] = {3, 1.5, 3.5};
    p.setPen(QPen(woodDark, 1.0));
    for (int m = 0; m < 3; ++m) p.drawLine(QPointF(masts[m], 12.5), QPointF(masts[m], tops[m]));
    p.setPen(QPen(ink, 0.7));
    p.setBrush(palette::bone);
    for (int m = 0; m < 3; ++m) {
        // Two square sails per mast, the upper one starting a pixel below the top and the lower
        // one 5 pixels below it.
        p.drawRect(QRectF(masts[m] - 2.5, tops[m] + 1, 5, 3.5));
        p.drawRect(QRectF(masts[m] - 3, tops[m] + 5, 6, 4));
    }
    // A triangular headsail from the fore mast down to the bow.
    p.drawPolygon(QPolygonF({QPointF(22.5, 3.5), QPointF(28.5, 10), QPointF(22.5, 10)}));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    // A red pennant flying from the top of the middle mast.
    p.drawPolygon(QPolygonF({QPointF(16, 0.5), QPointF(19.5, 1.4), QPointF(16, 2.4)}));
    p.restore();
}

// Panel 1 gets the first set and any other value the second; the arrays are static, so the
// returned pointer stays valid. Each holds exactly three icons, indexed 0..2.
const Icon* iconsOf(int panel)
{
    // Boxes are in the coordinates of the 99 × 204 panel drawn by iconPanel.
    static const Icon first[] = {
        {QRectF(13, 45, 25, 29), [](QPainter& p) { paintSkull(p); }, "Skull",
         "Halves the sheet total."},
        {QRectF(61, 45, 25, 29), [](QPainter& p) { paintMoneySack(p); }, "Money bag",
         "1000 points, or 1500 on a bonus sheet."},
        {QRectF(33, 84, 33, 34), [](QPainter& p) { paintChest(p, 4); }, "Treasure",
         "Fill the whole card: up to 10000 points and 5 more spins."},
    };
    static const Icon second[] = {
        {QRectF(35, 49, 30, 21), littleShip, "The ship", "Click it for the next sheet, or to end the game.",
         true},
        {QRectF(13, 86, 34, 29), [](QPainter& p) { paintWild(p, Wild::Blue, 0, false); }, "Blue wild",
         "Daubs any cell of its column."},
        {QRectF(61, 86, 25, 30), [](QPainter& p) { paintCompass(p); }, "Free spin",
         "Three on a sheet give an extra spin."},
    };
    return panel == 1 ? first : second;
}

// framed = 0 shows a prompt below the icons; 1..3 rings icon framed-1 and prints its name and text
// instead.
void iconPanel(Canvas& c, int panel, int framed)
{
    QPainter& p = c.p();
    c.parchment(QRectF(0, 0, 99, 204), 30 + panel);
    c.frame(QRectF(0, 0, 99, 204), ink);
    c.frame(QRectF(2, 2, 95, 200), parchmentDark);
    c.text(QRectF(3, 6, 93, 16), Qt::AlignCenter, scriptFont(17), red,
           panel == 1 ? QStringLiteral("Fortunes") : QStringLiteral("Good Winds"));
    c.text(QRectF(3, 23, 93, 14), Qt::AlignCenter, bodyFont(9), inkSoft,
           panel == 1 ? QStringLiteral("and perils") : QStringLiteral("and the way home"));
    const Icon* icons = iconsOf(panel);
    for (int k = 0; k < 3; ++k) {
        const Icon& icon = icons[k];
        // a small dark plate keeps the reel symbols looking as they do on the reels
        c.fill(icon.box, k == 0 && panel == 2 ? parchment : QColor(0x14, 0x33, 0x52));
        // A fillsBox icon is mapped from its own width and height into the same box, so it is
        // drawn one to one.
        if (icon.fillsBox) inBox(p, icon.box, icon.box.width(), icon.box.height(), [&] { icon.draw(p); });
        else fitFigure(p, icon.box, [&] { icon.draw(p); });
        // The frame sits a pixel outside the box so it never covers the picture.
        c.frame(icon.box.adjusted(-1, -1, 1, 1), inkSoft);
    }
    c.fill(QRectF(12, 124, 75, 1), inkSoft);
    if (framed == 0) {
        c.text(QRectF(6, 130, 87, 66), Qt::AlignCenter | Qt::TextWordWrap, bodyFont(10), ink,
               QStringLiteral("Click a picture to learn what it does."));
        return;
    }
    // drawTitle only passes framed values up to 3, so this index stays within the three icons.
    const Icon& icon = icons[framed - 1];
    // The ring sits 3 px out, clear of the 1 px icon frame: red 2 px wide, with ink one pixel
    // beyond.
    const QRectF ring = icon.box.adjusted(-3, -3, 3, 3);
    c.frame(ring, red, 2);
    c.frame(ring.adjusted(-1, -1, 1, 1), ink);
    c.text(QRectF(4, 128, 91, 16), Qt::AlignHCenter | Qt::AlignTop, headingFont(12), red,
           QString::fromLatin1(icon.name));
    c.text(QRectF(5, 145, 89, 56), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, bodyFont(9.5), ink,
           QString::fromLatin1(icon.text));
}

// Draws the whole 209 × 238 title picture.
void title(Canvas& c)
{
    QPainter& p = c.p();
    // golden hour over the sea
    QLinearGradient sky(0, 0, 0, 160);
    sky.setColorAt(0, QColor(0xF0, 0xB0, 0x50));
    sky.setColorAt(0.6, QColor(0xF8, 0xD8, 0x90));
    sky.setColorAt(1, parchmentPale);
    c.fill(QRectF(0, 0, 209, 160), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE3, 0x8A));
    // The sun, centred just below the horizon at 156, is partly covered by the sea drawn next.
    p.drawEllipse(QPointF(160, 152), 20, 20);
    QLinearGradient sea(0, 156, 0, 238);
    sea.setColorAt(0, seaLight);
    sea.setColorAt(1, seaDeep);
    c.fill(QRectF(0, 156, 209, 82), sea);
    p.setPen(QPen(goldLight, 1.0));
    // Glitter below the sun narrows with depth: k = 0 spans 140–176 at y 160, k = 5 spans 150–166
    // at y 180.
    for (int k = 0; k < 6; ++k) p.drawLine(QPointF(140 + k * 2, 160 + k * 4), QPointF(176 - k * 2, 160 + k * 4));
    p.setPen(QPen(QColor(0xB8, 0xD8, 0xF0), 0.9));
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            // Six rows of wave marks 11 px apart; odd rows shift 17 px to stagger them, e.g. row
            // 1, col 5 sits at x = 195.
            const double x = 8 + col * 34 + (row % 2) * 17, y = 170 + row * 11;
            QPainterPath w;
            w.moveTo(x, y);
            w.quadTo(x + 4, y - 3, x + 8, y);
            p.drawPath(w);
        }
    // the island with its treasure, the galleon beyond
    QPainterPath island;
    // A cubic hump from (6,214) to (92,214), closed back along the flat shoreline.
    island.moveTo(6, 214);
    island.cubicTo(20, 196, 70, 194, 92, 214);
    island.closeSubpath();
    p.setPen(QPen(ink, 1.0));
    p.setBrush(QColor(0xE8, 0xC8, 0x84));
    p.drawPath(island);
    p.setPen(QPen(woodDark, 2.0));
    p.drawLine(QPointF(30, 205), QPointF(36, 176));
    p.setPen(QPen(ink, 0.8));
    p.setBrush(green);
    for (int k = 0; k < 5; ++k) {
        QPainterPath leaf;
        // dir runs −2..2, fanning five fronds left to right from the crown at (36,176).
        const double dir = -2 + k;
        leaf.moveTo(36, 176);
        leaf.quadTo(36 + dir * 6, 168, 36 + dir * 9, 178);
        leaf.quadTo(36 + dir * 5, 172, 36, 176);
        p.drawPath(leaf);
    }
    // Chest and galleon are drawn before the lettering, so the name sits on top of them.
    fitFigure(p, QRectF(44, 176, 40, 34), [&] { paintChest(p, 4); });
    fitFigure(p, QRectF(100, 110, 96, 84), [&] { paintShip(p, false, QString(), false); });

    // the name
    c.shadowText(QRectF(0, 6, 209, 64), Qt::AlignCenter, scriptFont(56), red, ink, QStringLiteral("Corvallo"));
    c.shadowText(QRectF(0, 62, 209, 26), Qt::AlignCenter, headingFont(22), ink, goldLight, QStringLiteral("2.0"));
    c.text(QRectF(0, 90, 209, 14), Qt::AlignCenter, bodyFont(10), ink,
           QStringLiteral("Daub, spin and sail for the treasure"));
    // The outer frame goes last so nothing overdraws it.
    c.frame(QRectF(0, 0, 209, 238), ink);
}

}  // namespace

bool drawTitle(Canvas& c, const PictureKey& key)
{
    if (key.is("TITLE")) {
        title(c);
        return true;
    }
    const std::string_view n = key.name();
    // Accepts ICONS1 or ICONS2, each optionally followed by one more character.
    if (n.size() >= 6 && n.size() <= 7 && n.starts_with("ICONS") && (n[5] == '1' || n[5] == '2')) {
        // The suffix A, B or C selects icon 1, 2 or 3; e.g. "ICONS2B" frames panel 2's blue wild.
        const int framed = n.size() == 7 ? n[6] - 'A' + 1 : 0;
        if (framed < 0 || framed > 3) return false;
        // The digit becomes panel 1 or 2.
        iconPanel(c, n[5] - '0', framed);
        return true;
    }
    return false;
}

}  // namespace corvallo::pictures
