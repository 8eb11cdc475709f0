// The figures the game's pictures share: the reel drum, the card tile, the five reel symbols,
// the chest and the galleon. Each is designed in a 63 x 55 box (one card cell or reel window);
// the title screen and help pages draw them smaller through inBox().
#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "assets/pictures/paint.h"

namespace corvallo::pictures {
using namespace palette;

namespace {

// Round caps and joins keep outline corners from spiking at the small sizes these figures are
// drawn at; the width defaults to one unit.
QPen inkPen(double w = 1.0) { return QPen(ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A gold coin seen at a slant: rim, face and a glint from the top left.
void coinAt(QPainter& p, QPointF c, double rx, double ry)
{
    // The dark copy, shifted 0.8 down and right and drawn first, shows only past the face's lower
    // right edge, so it reads as the coin's thickness.
    p.setPen(inkPen(0.8));
    p.setBrush(goldDark);
    p.drawEllipse(c + QPointF(0.8, 0.8), rx, ry);
    // The highlight's centre sits 40% of each radius up and left of the centre, and the radius of
    // 1.4 × rx carries the gradient past the far rim. With rx 3.2 and ry 2.0, the centre moves by
    // (1.28, 0.8) and the radius is 4.48.
    QRadialGradient g(c - QPointF(rx * 0.4, ry * 0.4), rx * 1.4);
    g.setColorAt(0.0, goldLight);
    g.setColorAt(1.0, gold);
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
    p.setPen(QPen(goldDark, 0.7));
    p.setBrush(Qt::NoBrush);
    // The inner ring at 62% of both radii keeps the coin's slant, since it is scaled like the
    // face.
    p.drawEllipse(c, rx * 0.62, ry * 0.62);
}

// Draws a bone from a to b. The two points must differ, because their distance is the divisor for
// the unit normal.
void crossBone(QPainter& p, QPointF a, QPointF b)
{
    // a long bone with two knuckles at each end
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // n is the unit vector at right angles to a→b. The shaft runs 2.2 to either side of the line,
    // 4.4 wide in all.
    const QPointF n(-d.y() / len, d.x() / len);
    p.setPen(inkPen(1.0));
    p.setBrush(palette::bone);
    QPainterPath shaft;
    shaft.moveTo(a + n * 2.2);
    shaft.lineTo(b + n * 2.2);
    shaft.lineTo(b - n * 2.2);
    shaft.lineTo(a - n * 2.2);
    shaft.closeSubpath();
    // Two discs of radius 3 sit at each end, 2.6 to either side, so they bulge past the shaft's
    // edges as knuckles.
    for (QPointF end : {a, b}) {
        shaft.addEllipse(end + n * 2.6, 3.0, 3.0);
        shaft.addEllipse(end - n * 2.6, 3.0, 3.0);
    }
    // simplified() merges the overlapping shaft and discs into one outline, so the ink pen traces
    // only the outer edge and no seams inside the bone.
    p.drawPath(shaft.simplified());
}

// The medallion of the wilds, face on, centred on the origin, radius 21.
void medallionFace(QPainter& p, Wild kind)
{
    // Wild::Blue gets the blue set. Any other kind gets the gold rim and pearl face.
    const bool blue = kind == Wild::Blue;
    const QColor rimHi = blue ? QColor(0xB8, 0xD4, 0xEE) : goldLight;
    const QColor rimLo = blue ? QColor(0x12, 0x32, 0x55) : goldDark;
    const QColor faceHi = blue ? QColor(0x6F, 0xA8, 0xDD) : QColor(0xFF, 0xFC, 0xF4);
    const QColor faceLo = blue ? sea : QColor(0xCF, 0xC8, 0xD8);
    const QColor star = blue ? QColor(0x9C, 0xC6, 0xEC) : QColor(0xFF, 0xFF, 0xFF);
    const QColor starShade = blue ? QColor(0x2A, 0x63, 0x9A) : QColor(0xD9, 0xD2, 0xE4);

    // The rim and the face below both shade from the top left to the bottom right, so the light
    // falls the same way as on the drum.
    QLinearGradient rim(-18, -18, 18, 18);
    rim.setColorAt(0, rimHi);
    rim.setColorAt(1, rimLo);
    p.setPen(inkPen(1.0));
    p.setBrush(rim);
    p.drawEllipse(QPointF(0, 0), 21, 21);
    QLinearGradient face(-14, -14, 14, 14);
    face.setColorAt(0, faceHi);
    face.setColorAt(1, faceLo);
    p.setBrush(face);
    p.setPen(QPen(rimLo, 0.8));
    // The face (r 17) inside the rim (r 21) leaves a four-unit rim band.
    p.drawEllipse(QPointF(0, 0), 17, 17);
    // an eight-pointed star in relief: each point lit on its upper left half
    for (int k = 0; k < 8; ++k) {
        // k = 0 points straight up. Even k give the four long points (15.5) and odd k the short
        // ones (10.5). Each point's base corners lie 4.2 from the centre, 0.42 rad to either side
        // of its axis.
        const double a = k * std::numbers::pi / 4 - std::numbers::pi / 2;
        const double r = k % 2 == 0 ? 15.5 : 10.5;
        const QPointF tip(std::cos(a) * r, std::sin(a) * r);
        const QPointF l(std::cos(a - 0.42) * 4.2, std::sin(a - 0.42) * 4.2);
        const QPointF rr(std::cos(a + 0.42) * 4.2, std::sin(a + 0.42) * 4.2);
        p.setPen(Qt::NoPen);
        p.setBrush(star);
        p.drawPolygon(QPolygonF({QPointF(0, 0), l, tip}));
        p.setBrush(starShade);
        // The lit triangle comes first on the counter-clockwise side and the shaded one on the
        // other. Drawing both per point keeps each point's two halves together in the overlap
        // order.
        p.drawPolygon(QPolygonF({QPointF(0, 0), tip, rr}));
    }
    // the word across the middle on a band
    const QColor band = blue ? QColor(0x0E, 0x2A, 0x48) : red;
    p.setPen(inkPen(0.8));
    p.setBrush(band);
    // The band is drawn after the star, so it covers the star's middle where the word goes.
    p.drawRoundedRect(QRectF(-17.5, -5.5, 35, 11), 2, 2);
    p.setFont(labelFont(9.5));
    p.setPen(blue ? palette::bone : goldLight);
    p.drawText(QRectF(-17.5, -5.5, 35, 11.5), Qt::AlignCenter, QStringLiteral("WILD"));
}

// lidOpen: the lid hinges back by lidAngle degrees; with lidAngle at -90 or below it is left off (the
// open chest draws its thrown-back lid itself).
void chestBody(QPainter& p, bool lidOpen, double lidAngle)
{
    // Chest centred on the origin, 36 wide, body 18 high, lid 11 high above it.
    const QRectF body(-18, -4, 36, 18);
    // lid (drawn first when thrown open so that it stands behind)
    auto lid = [&] {
        // The lid's base is the body's top edge (y −4). Its curved top peaks near y −15, which the
        // gold straps (from −15.2) reach.
        QPainterPath path;
        path.moveTo(-18, -4);
        path.lineTo(-18, -10);
        path.cubicTo(-18, -17, 18, -17, 18, -10);
        path.lineTo(18, -4);
        path.closeSubpath();
        QLinearGradient g(0, -16, 0, -4);
        g.setColorAt(0, QColor(0xA0, 0x66, 0x34));
        g.setColorAt(1, wood);
        p.setPen(inkPen(1.0));
        p.setBrush(g);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawRect(QRectF(-14, -15.2, 4, 11.2));
        p.drawRect(QRectF(10, -15.2, 4, 11.2));
        p.setPen(QPen(goldDark, 0.6));
        p.drawLine(QPointF(-14, -4.5), QPointF(-14, -14.5));
        p.drawLine(QPointF(14, -4.5), QPointF(14, -14.5));
    };
    // An open lid is painted before the body so the body hides its hinged end. A closed lid is
    // painted after the body instead. Any angle of −90 or less paints no lid at all.
    if (lidOpen && lidAngle > -90) {
        p.save();
        // hinged at its back edge, the right-hand end as the chest lies
        p.translate(18, -4);
        p.rotate(lidAngle);
        p.translate(-18, 4);
        lid();
        p.restore();
    }
    // The body shades from its top edge down to dark wood at the bottom.
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, QColor(0x94, 0x5C, 0x2C));
    g.setColorAt(1, woodDark);
    p.setPen(inkPen(1.0));
    p.setBrush(g);
    p.drawRect(body);
    p.setPen(QPen(woodDark, 0.7));
    p.drawLine(QPointF(-17.5, 2), QPointF(17.5, 2));
    p.drawLine(QPointF(-17.5, 8), QPointF(17.5, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // These straps line up with the lid's straps at x −14…−10 and 10…14. A 1.2-wide light strip
    // marks the left edge of each.
    p.drawRect(QRectF(-14, -4, 4, 18));
    p.drawRect(QRectF(10, -4, 4, 18));
    p.setBrush(goldLight);
    p.drawRect(QRectF(-14, -4, 1.2, 18));
    p.drawRect(QRectF(10, -4, 1.2, 18));
    if (!lidOpen) lid();
    // the lock plate
    p.setPen(inkPen(0.8));
    p.setBrush(gold);
    // The lock plate spans y −6 to 2, across the seam at −4. It is painted last so that it lies
    // over both the lid and the body.
    p.drawRect(QRectF(-3.5, -6, 7, 8));
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, -3), 1.1, 1.1);
    p.drawRect(QRectF(-0.5, -3, 1, 3));
}

void treasureHeap(QPainter& p)
{
    // gold and jewels brimming over the open chest's rim
    p.setPen(inkPen(0.8));
    // The heap's base at y −3 sits just inside the body's top (−4). In the open pose the body is
    // painted afterwards and covers that edge, so the gold seems to spill over the rim.
    QPainterPath heap;
    heap.moveTo(-17, -3);
    heap.cubicTo(-14, -13, -4, -15, 0, -14);
    heap.cubicTo(6, -16, 14, -12, 17, -3);
    heap.closeSubpath();
    QLinearGradient g(0, -15, 0, -3);
    g.setColorAt(0, goldLight);
    g.setColorAt(1, gold);
    p.setBrush(g);
    p.drawPath(heap);
    // The coins go down before the gems, so the gems sit on top of the gold.
    const QPointF coins[] = {{-10, -7}, {-3, -10}, {5, -9}, {11, -6}, {1, -5}};
    for (QPointF c : coins) coinAt(p, c, 3.2, 2.0);
    const struct {
        QPointF at;
        QColor c;
    } gems[] = {{{-6, -12}, red}, {{8, -12.5}, seaLight}, {{-13, -4.5}, green}, {{3, -13.5}, QColor(0x9B, 0x3F, 0xB5)}};
    for (const auto& gem : gems) {
        p.setPen(inkPen(0.6));
        p.setBrush(gem.c);
        // Each gem is a lozenge 4.4 wide and 4.8 tall with a small translucent white glint at its
        // upper left.
        p.drawPolygon(QPolygonF({gem.at + QPointF(0, -2.4), gem.at + QPointF(2.2, 0), gem.at + QPointF(0, 2.4),
                                 gem.at + QPointF(-2.2, 0)}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 190));
        p.drawEllipse(gem.at + QPointF(-0.7, -0.8), 0.6, 0.6);
    }
}

// Eight vertices alternate between arm tips at distance r and pinch points at r × 0.25 on the
// diagonals, making a four-armed star.
void sparkle(QPainter& p, QPointF c, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(goldLight);
    p.drawPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(r * 0.25, -r * 0.25), c + QPointF(r, 0),
                             c + QPointF(r * 0.25, r * 0.25), c + QPointF(0, r), c + QPointF(-r * 0.25, r * 0.25),
                             c + QPointF(-r, 0), c + QPointF(-r * 0.25, -r * 0.25)}));
}

}  // namespace

void paintDrum(Canvas& c)
{
    QPainter& p = c.p();
    // the drum seen through the window: darker where it curves away, top and bottom
    QLinearGradient g(0, 4, 0, 51);
    g.setColorAt(0.0, QColor(0x05, 0x10, 0x1C));
    g.setColorAt(0.22, QColor(0x12, 0x33, 0x55));
    g.setColorAt(0.45, QColor(0x1B, 0x47, 0x70));
    g.setColorAt(0.78, QColor(0x10, 0x2C, 0x4A));
    g.setColorAt(1.0, QColor(0x04, 0x0D, 0x18));
    c.fill(QRectF(4, 4, 55, 47), g);
    // seams where the neighbouring symbols begin
    c.fill(QRectF(4, 7, 55, 1), QColor(0x1F, 0x4A, 0x72));
    c.fill(QRectF(4, 47, 55, 1), QColor(0x16, 0x38, 0x5A));
    // a sheen where the light from the top left catches the drum
    c.fill(QRectF(4, 17, 55, 1), QColor(0x2E, 0x62, 0x92));
    // brass frame
    QLinearGradient brass(0, 0, 63, 55);
    brass.setColorAt(0.0, goldLight);
    brass.setColorAt(0.45, gold);
    brass.setColorAt(1.0, goldDark);
    p.save();
    // With antialiasing off, the frame's edges fall on whole pixels and stay sharp against the ink
    // lines drawn next.
    p.setRenderHint(QPainter::Antialiasing, false);
    // The two rectangles in one path fill under the default odd-even rule. The inner one is a
    // hole, so only the four-unit brass border is painted.
    QPainterPath frame;
    frame.addRect(QRectF(0, 0, 63, 55));
    frame.addRect(QRectF(4, 4, 55, 47));
    p.fillPath(frame, brass);
    p.restore();
    // The outer ink line edges the cell. The inner one at 3…60 hugs the window.
    c.frame(QRectF(0, 0, 63, 55), ink);
    c.frame(QRectF(3, 3, 57, 49), ink);
    // The light strips run along the top and left only, since the light comes from the top left.
    c.fill(QRectF(1, 1, 61, 1), goldLight);
    c.fill(QRectF(1, 1, 1, 53), goldLight);
    // rivets
    for (QPointF r : {QPointF(2, 2), QPointF(61, 2), QPointF(2, 53), QPointF(61, 53)}) {
        c.fill(QRectF(r.x() - 0.5 + 0, r.y() - 0.5 + 0, 1, 1), goldDark);
    }
    // Single marks at the middle of the top and bottom bars.
    c.fill(QRectF(31, 1, 1, 1), goldDark);
    c.fill(QRectF(31, 53, 1, 1), ink);
}

// column picks the corner tint by column % 5. cardNumber passes (n − 1) / 15, so 47 gives 3,
// green. Any negative column, as the blank, chest and ship tiles pass, leaves the corner plain.
void paintTile(Canvas& c, int column)
{
    QPainter& p = c.p();
    QLinearGradient g(0, 0, 63, 55);
    g.setColorAt(0.0, parchmentPale);
    g.setColorAt(0.6, parchment);
    g.setColorAt(1.0, QColor(0xDC, 0xC2, 0x88));
    c.fill(QRectF(0, 0, 63, 55), g);
    if (column >= 0) {
        const QColor tints[] = {red, seaLight, gold, green, sea};
        QColor t = tints[column % 5];
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(t);
        // The tint is a right triangle in the top left corner with nine-unit legs, drawn without
        // antialiasing so its edge steps on pixels.
        p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(10, 1), QPointF(1, 10)}));
        p.restore();
    }
    // The dark lines sit inside the ink frame along the bottom and right, the shadowed sides.
    c.fill(QRectF(1, 53, 61, 1), parchmentDark);
    c.fill(QRectF(61, 1, 1, 53), parchmentDark);
    c.frame(QRectF(0, 0, 63, 55), ink);
}

void paintSkull(QPainter& p)
{
    // The bones are painted before the head so the skull covers their crossing near (31.5, 28).
    // They run corner to corner across the 63 × 55 box.
    crossBone(p, QPointF(13, 10), QPointF(50, 46));
    crossBone(p, QPointF(50, 10), QPointF(13, 46));
    // cranium and jaw as one outline
    QPainterPath head;
    // The round cranium and the jaw rectangle are merged into one path so a single ink line goes
    // round both.
    head.addEllipse(QPointF(31.5, 22), 13.5, 12.5);
    head.addRoundedRect(QRectF(23, 26, 17, 14), 4, 4);
    head = head.simplified();
    QRadialGradient shade(QPointF(27, 16), 20);
    shade.setColorAt(0, QColor(0xFF, 0xFC, 0xF2));
    shade.setColorAt(1, QColor(0xCF, 0xC4, 0xA8));
    p.setPen(inkPen(1.0));
    p.setBrush(shade);
    p.drawPath(head);
    // eye sockets with a red glint, nose, teeth
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(26.5, 24), 4.0, 4.3);
    p.drawEllipse(QPointF(36.5, 24), 4.0, 4.3);
    // The red glints sit right of and below each socket's centre.
    p.setBrush(QColor(0xE8, 0x30, 0x24));
    p.drawEllipse(QPointF(27.3, 24.6), 1.3, 1.3);
    p.drawEllipse(QPointF(37.3, 24.6), 1.3, 1.3);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(31.5, 28.5), QPointF(29.8, 32), QPointF(33.2, 32)}));
    p.setPen(QPen(ink, 0.8));
    // Four upright lines and one across the top draw the teeth on the jaw.
    for (double x : {27.5, 30.5, 33.5, 36.5}) p.drawLine(QPointF(x, 34.5), QPointF(x, 39.5));
    p.drawLine(QPointF(25, 35), QPointF(38, 35));
}

void paintCompass(QPainter& p)
{
    const QPointF c(31.5, 22);
    // the ring
    p.setPen(inkPen(1.0));
    // The brush is fully transparent, so the rings below draw with no fill and the drum shows
    // through.
    p.setBrush(QColor(0x0A, 0x1E, 0x33, 0));
    QLinearGradient rim(c - QPointF(16, 16), c + QPointF(16, 16));
    rim.setColorAt(0, goldLight);
    rim.setColorAt(1, goldDark);
    // The ring is a thick gradient stroke (2.4) at r 15, covering 13.8…16.2. The thin ink circles
    // at 13.6 and 16.4 edge it just outside that band.
    p.setPen(QPen(rim, 2.4));
    p.drawEllipse(c, 15, 15);
    p.setPen(QPen(ink, 0.6));
    p.drawEllipse(c, 16.4, 16.4);
    p.drawEllipse(c, 13.6, 13.6);
    // the rose: long points to the quarters, short ones between, each half lit and half shaded
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4 - std::numbers::pi / 2;
        const bool major = k % 2 == 0;
        const double r = major ? 20.0 : 11.5;
        const double w = major ? 4.2 : 3.0;
        const QPointF tip = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        const QPointF l = c + QPointF(std::cos(a - std::numbers::pi / 2) * w, std::sin(a - std::numbers::pi / 2) * w);
        const QPointF rr = c + QPointF(std::cos(a + std::numbers::pi / 2) * w, std::sin(a + std::numbers::pi / 2) * w);
        const QColor lit = major ? (k == 0 ? red : palette::bone) : gold;
        const QColor dark = major ? (k == 0 ? redDark : QColor(0xB9, 0xAE, 0x92)) : goldDark;
        p.setPen(inkPen(0.7));
        p.setBrush(lit);
        p.drawPolygon(QPolygonF({c, l, tip}));
        p.setBrush(dark);
        p.drawPolygon(QPolygonF({c, tip, rr}));
    }
    p.setPen(inkPen(0.6));
    p.setBrush(gold);
    p.drawEllipse(c, 1.8, 1.8);
    // the ribbon
    QPainterPath tailL, tailR, band;
    // The notched tails are painted before the band so the band covers their inner ends.
    tailL.moveTo(8, 40);
    tailL.lineTo(3, 40);
    tailL.lineTo(6, 44.5);
    tailL.lineTo(3, 49);
    tailL.lineTo(11, 49);
    tailL.closeSubpath();
    tailR.moveTo(55, 40);
    tailR.lineTo(60, 40);
    tailR.lineTo(57, 44.5);
    tailR.lineTo(60, 49);
    tailR.lineTo(52, 49);
    tailR.closeSubpath();
    p.setPen(inkPen(0.8));
    p.setBrush(redDark);
    p.drawPath(tailL);
    p.drawPath(tailR);
    band.moveTo(9, 37.5);
    band.quadTo(31.5, 34, 54, 37.5);
    band.lineTo(54, 47.5);
    band.quadTo(31.5, 44, 9, 47.5);
    band.closeSubpath();
    p.setBrush(red);
    p.drawPath(band);
    p.setFont(labelFont(10));
    p.setPen(palette::bone);
    // The word's box matches the band's span (9…54) and is centred on its curve.
    p.drawText(QRectF(9, 35.5, 45, 12), Qt::AlignCenter, QStringLiteral("FREE"));
}

void paintMoneySack(QPainter& p)
{
    const QColor burlap(0xC2, 0x9A, 0x5E), burlapDark(0x8A, 0x64, 0x34);
    QPainterPath sack;
    sack.moveTo(26, 16);
    sack.cubicTo(14, 22, 9, 36, 12, 44);
    sack.cubicTo(15, 51, 44, 51, 47, 44);
    sack.cubicTo(50, 36, 44, 22, 35, 16);
    sack.closeSubpath();
    QRadialGradient g(QPointF(22, 28), 28);
    g.setColorAt(0, QColor(0xDD, 0xBB, 0x80));
    g.setColorAt(0.6, burlap);
    g.setColorAt(1, burlapDark);
    p.setPen(inkPen(1.0));
    p.setBrush(g);
    p.drawPath(sack);
    // the gathered neck and its flaps above the rope
    QPainterPath neck;
    neck.moveTo(26, 16);
    neck.cubicTo(22, 12, 20, 7, 23, 5);
    neck.cubicTo(26, 8, 29, 6, 30.5, 4);
    neck.cubicTo(32, 6, 36, 8, 39, 5);
    neck.cubicTo(41, 8, 38, 12, 35, 16);
    neck.closeSubpath();
    p.setBrush(burlap);
    p.drawPath(neck);
    p.setPen(QPen(burlapDark, 0.7));
    p.drawLine(QPointF(28, 9), QPointF(29, 15));
    p.drawLine(QPointF(33, 8), QPointF(32.5, 15));
    // the rope
    p.setPen(inkPen(0.8));
    p.setBrush(red);
    p.drawRoundedRect(QRectF(24, 14.5, 13, 3.4), 1.5, 1.5);
    p.setPen(QPen(red, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 16.5), QPointF(40, 21));
    // the coin stamp on the sack
    p.setPen(QPen(redDark, 1.1));
    p.setBrush(Qt::NoBrush);
    // A ring with a dollar sign is stamped on the sack's belly, both in the dark red.
    p.drawEllipse(QPointF(29.5, 34), 7.5, 7.5);
    p.setFont(headingFont(11));
    p.drawText(QRectF(22, 27.5, 15, 13), Qt::AlignCenter, QStringLiteral("$"));
    // a gold coin spilling out at the foot, another on its edge
    coinAt(p, QPointF(49, 47), 6.0, 3.6);
    coinAt(p, QPointF(44, 50.5), 4.6, 2.6);
    p.setPen(inkPen(0.8));
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(53.5, 38, 3.2, 8), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(goldLight);
    p.drawRect(QRectF(54.2, 39, 0.9, 6));
    sparkle(p, QPointF(54, 33), 3.0);
}

void paintWild(QPainter& p, Wild kind, int turn, bool faded)
{
    p.save();
    // The fade is set inside save/restore. The restore at the end of the medallion undoes it, so
    // the cross drawn later is at full opacity.
    if (faded) p.setOpacity(0.38);
    // The medallion is designed about the origin, so it is moved to the centre of the 63 × 55 box.
    p.translate(31.5, 27.5);
    const double squash[] = {1.0, 0.5, 0.0, -0.5};
    // turn % 4 steps through a spin. 0 shows the full face, 1 a half-width face, 2 the edge and 3
    // a half-width face flipped by the negative scale. For example, turn 5 uses 0.5.
    const double sx = squash[turn % 4];
    if (turn % 4 == 2) {
        // edge on: only the rim shows, a narrow upright lozenge with its milled edge
        const bool blue = kind == Wild::Blue;
        QLinearGradient g(-3, 0, 3, 0);
        g.setColorAt(0, blue ? QColor(0xB8, 0xD4, 0xEE) : goldLight);
        g.setColorAt(1, blue ? QColor(0x12, 0x32, 0x55) : goldDark);
        p.setPen(inkPen(1.0));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(-3, -21, 6, 42), 3, 3);
        p.setPen(QPen(blue ? sea : goldDark, 0.6));
        // Cross lines every 3 units from −17 to 17 give twelve milled marks on the edge.
        for (int y = -17; y <= 17; y += 3) p.drawLine(QPointF(-2.2, y), QPointF(2.2, y));
        // streaks of the spin
        p.setPen(QPen(blue ? seaLight : goldLight, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-15, -10), QPointF(-7, -12));
        p.drawLine(QPointF(7, 12), QPointF(15, 10));
    } else {
        p.scale(sx, 1.0);
        medallionFace(p, kind);
    }
    p.restore();
    if (faded) {
        // crossed through: spent
        p.save();
        // The wide ink stroke under a narrower red one leaves a one-unit ink border along each
        // side of the red cross.
        p.setPen(QPen(ink, 5.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13, 9), QPointF(50, 46));
        p.drawLine(QPointF(50, 9), QPointF(13, 46));
        p.setPen(QPen(red, 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13, 9), QPointF(50, 46));
        p.drawLine(QPointF(50, 9), QPointF(13, 46));
        p.restore();
    }
}

void paintChest(QPainter& p, int pose)
{
    p.save();
    // Pose 0 is closed and upright, 1 tilted 28°, 2 tilted 105° and 3 upside down with the lid
    // open. Any other value, including larger ones, draws the landed open chest. drawCell maps
    // "CHEST" to 0 and "CHESTA" onward to 1 and up.
    switch (pose) {
    case 0:
        p.translate(31.5, 31);
        chestBody(p, false, 0);
        break;
    case 1:  // tipping over to the right, one corner still down
        p.translate(31.5, 30);
        p.rotate(28);
        chestBody(p, false, 0);
        break;
    case 2:  // on its back corner in the air
        p.translate(31.5, 27);
        p.rotate(105);
        chestBody(p, false, 0);
        break;
    case 3: {  // upside down at the top of the tumble: the lid swings open under it and the
               // first coins drop out of the dark mouth
        const double open = 38;
        p.translate(32.5, 20);
        p.rotate(188);
        // swing repeats chestBody's hinge turn, so the mapped corner is where the open lid's front
        // end lands. The dark triangle from the body's top edge to there is the chest's mouth,
        // painted first so the lid and body cover its sides.
        QTransform swing;
        swing.translate(18, -4);
        swing.rotate(open);
        swing.translate(-18, 4);
        p.setPen(inkPen(1.0));
        p.setBrush(QColor(0x24, 0x15, 0x0A));
        p.drawPolygon(QPolygonF({QPointF(-18, -4), QPointF(18, -4), swing.map(QPointF(-18, -4))}));
        chestBody(p, true, open);
        // Restoring here drops the 188° turn, and the new save keeps the final restore balanced.
        // The coins are then placed in plain cell coordinates and fall straight down below the
        // mouth.
        p.restore();
        p.save();
        coinAt(p, QPointF(33, 35), 3.0, 2.0);
        coinAt(p, QPointF(41, 41), 2.6, 2.6);
        coinAt(p, QPointF(33, 47), 3.0, 1.4);
        coinAt(p, QPointF(45, 50), 2.4, 1.6);
        break;
    }
    default: {  // landed upright and open: gold and jewels
        p.translate(31.5, 36);
        // the lid thrown back, its dark inside towards us
        QPolygonF lidInside({QPointF(-18, -4), QPointF(18, -4), QPointF(16, -22), QPointF(-16, -22)});
        p.setPen(inkPen(1.0));
        p.setBrush(woodDark);
        p.drawPolygon(lidInside);
        p.setPen(Qt::NoPen);
        p.setBrush(goldDark);
        p.drawPolygon(QPolygonF({QPointF(-14, -4), QPointF(-10, -4), QPointF(-9, -22), QPointF(-12.5, -22)}));
        p.drawPolygon(QPolygonF({QPointF(10, -4), QPointF(14, -4), QPointF(12.5, -22), QPointF(9, -22)}));
        treasureHeap(p);
        chestBody(p, true, -90);
        p.restore();
        // As in pose 3, the sparkles are placed in cell coordinates after the chest's transform
        // has been dropped.
        p.save();
        sparkle(p, QPointF(9, 10), 3.5);
        sparkle(p, QPointF(54, 14), 2.8);
        sparkle(p, QPointF(46, 5), 2.0);
        break;
    }
    }
    p.restore();
}

void paintShip(QPainter& p, bool sunset, const QString& banner, bool withScene)
{
    // sky and sea in the cell
    if (withScene) {
    QLinearGradient sky(0, 1, 0, 36);
    if (sunset) {
        sky.setColorAt(0, QColor(0x5A, 0x2E, 0x58));
        sky.setColorAt(0.5, red);
        sky.setColorAt(1, QColor(0xF0, 0x9A, 0x3A));
    } else {
        sky.setColorAt(0, QColor(0x9F, 0xC8, 0xE8));
        sky.setColorAt(1, parchmentPale);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The sky fills y 1…36 and the water 35…54, overlapping one unit. The sun at y 35 is drawn
    // between them, so the water hides its lower half on the horizon.
    p.fillRect(QRectF(1, 1, 61, 35), sky);
    if (sunset) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(goldLight);
        p.drawEllipse(QPointF(47, 35), 7, 7);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    QLinearGradient water(0, 35, 0, 54);
    water.setColorAt(0, sunset ? QColor(0x3A, 0x3A, 0x60) : seaLight);
    water.setColorAt(1, sunset ? seaDeep : sea);
    p.fillRect(QRectF(1, 35, 61, 19), water);
    p.restore();
    p.setPen(QPen(sunset ? QColor(0xF0, 0x9A, 0x3A) : QColor(0xB8, 0xD8, 0xF0), 0.8));
    // Four six-unit dashes at x 4, 19, 34 and 49 alternate between y 38.5 and 39.5.
    for (int k = 0; k < 4; ++k) p.drawLine(QPointF(4 + k * 15, 38.5 + (k % 2)), QPointF(10 + k * 15, 38.5 + (k % 2)));
    }

    // the hull, high stern on the left
    QPainterPath hull;
    // The outline starts at the raised stern deck (8…17 at y 27), drops to the main deck at y 30
    // and rises to the bow at (57, 26). A curved keel brings it back.
    hull.moveTo(8, 27);
    hull.lineTo(17, 27);
    hull.lineTo(18, 30);
    hull.lineTo(50, 30);
    hull.lineTo(57, 26);
    hull.lineTo(51, 38);
    hull.cubicTo(40, 41, 22, 41, 13, 38);
    hull.closeSubpath();
    QLinearGradient wood(0, 26, 0, 41);
    wood.setColorAt(0, QColor(0x94, 0x5C, 0x2C));
    wood.setColorAt(1, woodDark);
    p.setPen(inkPen(1.0));
    p.setBrush(wood);
    p.drawPath(hull);
    p.setPen(QPen(gold, 0.9));
    p.drawLine(QPointF(14, 33), QPointF(51, 33));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Five ink gunports sit just under the gold stripe.
    for (int k = 0; k < 5; ++k) p.drawRect(QRectF(21 + 6 * k, 34.6, 2, 1.6));

    // masts
    p.setPen(QPen(woodDark, 1.2));
    // masts and tops are parallel. The middle mast is tallest (top at y 4), and the pennant drawn
    // later flies from its tip.
    const double masts[] = {22, 33, 44};
    const double tops[] = {8, 4, 9};
    for (int m = 0; m < 3; ++m) p.drawLine(QPointF(masts[m], 30), QPointF(masts[m], tops[m]));
    p.drawLine(QPointF(50, 29), QPointF(59, 22));  // bowsprit

    if (!sunset) {
        // full sail: billowing squares, lit on the left
        for (int m = 0; m < 3; ++m) {
            for (int tier = 0; tier < 2; ++tier) {
                // Each mast carries two sails. The upper one is 7.5 wide and starts 2 below the
                // masthead, the lower is 9 wide and starts 9.5 lower still, and both are 8 tall.
                // On the middle mast they start at y 6 and 15.5. Both sides bow 2.5 to the right,
                // so the cloth billows one way.
                const double top = tops[m] + 2 + tier * 9.5;
                const double w = tier == 0 ? 7.5 : 9.0;
                QPainterPath sail;
                sail.moveTo(masts[m] - w / 2, top);
                sail.lineTo(masts[m] + w / 2, top);
                sail.quadTo(masts[m] + w / 2 + 2.5, top + 4, masts[m] + w / 2, top + 8);
                sail.lineTo(masts[m] - w / 2, top + 8);
                sail.quadTo(masts[m] - w / 2 + 2.5, top + 4, masts[m] - w / 2, top);
                QLinearGradient cloth(masts[m] - w / 2, 0, masts[m] + w / 2, 0);
                cloth.setColorAt(0, QColor(0xFF, 0xFD, 0xF6));
                cloth.setColorAt(1, QColor(0xD8, 0xCC, 0xAE));
                p.setPen(inkPen(0.8));
                p.setBrush(cloth);
                p.drawPath(sail);
            }
        }
        // jib
        p.setBrush(palette::bone);
        p.drawPolygon(QPolygonF({QPointF(46, 12), QPointF(57, 24), QPointF(46, 25)}));
    } else {
        // sails furled on their yards
        p.setPen(inkPen(0.8));
        p.setBrush(QColor(0xE8, 0xD8, 0xB8));
        for (int m = 0; m < 3; ++m)
            for (int tier = 0; tier < 2; ++tier)
                p.drawRoundedRect(QRectF(masts[m] - 5, tops[m] + 3 + tier * 9, 10, 2.2), 1, 1);
    }
    // pennant
    p.setPen(Qt::NoPen);
    p.setBrush(sunset ? ink : red);
    p.drawPolygon(QPolygonF({QPointF(33, 4), QPointF(39, 5.5), QPointF(33, 7)}));

    // An empty banner leaves the ship with no ribbon.
    if (banner.isEmpty()) return;
    // the banner across the sea
    QPainterPath band;
    band.moveTo(3, 44);
    band.quadTo(31.5, 41, 60, 44);
    band.lineTo(60, 53);
    band.quadTo(31.5, 50, 3, 53);
    band.closeSubpath();
    p.setPen(inkPen(0.8));
    p.setBrush(sunset ? redDark : red);
    p.drawPath(band);
    QFont f = labelFont(8);
    // Banners longer than eight characters are squeezed harder: "GAME OVER" (nine) gets 88 and
    // "CONTINUE" (eight) gets 95, so each fits the 57-wide box.
    f.setStretch(banner.size() > 8 ? 88 : 95);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    p.setFont(f);
    p.setPen(sunset ? goldLight : palette::bone);
    p.drawText(QRectF(3, 42.2, 57, 10.5), Qt::AlignCenter, banner);
}

}  // namespace corvallo::pictures
