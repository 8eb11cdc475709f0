// The 63 x 55 pictures: card cells (parchment tiles with the number in dark ink, the chest and
// the ship that take the centre), and reel windows (the brass-framed drum with gold numbers,
// the symbols and the splash that washes a reel clean).
#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

#include "assets/pictures/pictures_book.h"

namespace corvallo::pictures {
using namespace palette;

namespace {

void cardNumber(Canvas& c, int n)
{
    paintTile(c, (n - 1) / 15);
    const QRectF box(1, 2, 62, 53);
    const QFont f = numberFont(40);
    c.text(box.translated(1, 1), Qt::AlignCenter, f, parchmentDark, QString::number(n));
    c.text(box, Qt::AlignCenter, f, ink, QString::number(n));
}

void reelNumber(Canvas& c, int n)
{
    paintDrum(c);
    const QRectF box(4, 5, 55, 47);
    const QFont f = numberFont(33);
    c.text(box.translated(1, 1), Qt::AlignCenter, f, QColor(0x02, 0x08, 0x10), QString::number(n));
    // gold numbers lit from the top left: a pale rim above, the body gold
    c.text(box.translated(-0.5, -0.5), Qt::AlignCenter, f, goldLight, QString::number(n));
    c.text(box, Qt::AlignCenter, f, gold, QString::number(n));
}

// Spray and water over the drum: stage 1 a falling drop .. stage 6 a wall of sea over the window.
void splash(Canvas& c, int stage)
{
    paintDrum(c);
    QPainter& p = c.p();
    p.save();
    p.setClipRect(QRectF(4, 4, 55, 47));
    const QColor foam(0xE8, 0xF4, 0xFA), water(0x3F, 0x7F, 0xB5), deep(0x2A, 0x66, 0x9C);
    auto drop = [&](QPointF at, double r) {
        QPainterPath d;
        d.moveTo(at + QPointF(0, -r * 2.0));
        d.cubicTo(at + QPointF(r * 0.6, -r * 0.6), at + QPointF(r, 0), at + QPointF(r, r * 0.2));
        d.arcTo(QRectF(at.x() - r, at.y() - r * 0.8, 2 * r, 2 * r), 0, -180);
        d.cubicTo(at + QPointF(-r, 0), at + QPointF(-r * 0.6, -r * 0.6), at + QPointF(0, -r * 2.0));
        p.setPen(QPen(ink, 0.8));
        p.setBrush(water);
        p.drawPath(d);
        p.setPen(Qt::NoPen);
        p.setBrush(foam);
        p.drawEllipse(at + QPointF(-r * 0.35, -r * 0.2), r * 0.25, r * 0.35);
    };
    switch (stage) {
    case 1:
        drop(QPointF(31.5, 24), 5);
        break;
    case 2: {
        // the drop lands: a ring and a crown of droplets
        p.setPen(QPen(foam, 1.2));
        p.setBrush(water);
        p.drawEllipse(QPointF(31.5, 40), 13, 4);
        for (int k = -2; k <= 2; ++k) drop(QPointF(31.5 + k * 6, 33 - (2 - std::abs(k)) * 4), 2.0);
        break;
    }
    default: {
        // a wave rising from the bottom of the window, higher each stage, with a foam crest
        const double level[] = {0, 0, 0, 36, 24, 12, -2};
        const double top = level[stage];
        QPainterPath wave;
        wave.moveTo(0, 60);
        wave.lineTo(0, top + 6);
        for (int k = 0; k < 6; ++k) {
            const double x = k * 12.0;
            wave.quadTo(x + 3, top - 3 - (k % 2) * 2, x + 6, top + 2);
            wave.quadTo(x + 9, top + 6, x + 12, top + 3);
        }
        wave.lineTo(70, 60);
        wave.closeSubpath();
        QLinearGradient g(0, top, 0, 52);
        g.setColorAt(0, water);
        g.setColorAt(1, deep);
        p.setPen(QPen(foam, stage >= 6 ? 1.0 : 1.6));
        p.setBrush(g);
        p.drawPath(wave);
        // flecks of foam on the water and spray above it
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE8, 0xF4, 0xFA, stage >= 6 ? 70 : 160));
        for (int k = 0; k < 9; ++k) {
            const double x = 6 + (k * 23) % 53;
            const double y = top + 8 + (k * 17) % std::max(1, static_cast<int>(50 - top));
            p.drawEllipse(QPointF(x, y), 2.0, 0.8);
        }
        if (stage < 6) {
            p.setBrush(foam);
            for (int k = 0; k < 7; ++k) p.drawEllipse(QPointF(8 + k * 8, top - 5 - (k % 3) * 3), 1.2, 1.2);
        }
        break;
    }
    }
    p.restore();
}

}  // namespace

bool drawCell(Canvas& c, const PictureKey& key)
{
    QPainter& p = c.p();
    if (key.isNumber()) {
        const int n = key.number();
        if (n >= 1 && n <= 75) {
            cardNumber(c, n);
            return true;
        }
        if (n >= 101 && n <= 175) {
            reelNumber(c, n - 100);
            return true;
        }
        return false;
    }
    const std::string_view name = key.name();
    if (name == "BLANKA") {
        paintTile(c, -1);
        return true;
    }
    if (name == "BLANKB" || name == "BLANK") {
        paintDrum(c);
        return true;
    }
    if (name.starts_with("SPLAT") && name.size() == 6) {
        splash(c, name[5] - '0');
        return true;
    }
    if (name.starts_with("CHEST")) {
        paintTile(c, -1);
        const int pose = name.size() == 5 ? 0 : name[5] - 'A' + 1;
        paintChest(p, pose);
        return true;
    }
    if (name == "SHIP1" || name == "SHIP2") {
        paintTile(c, -1);
        paintShip(p, name == "SHIP2", name == "SHIP1" ? QStringLiteral("CONTINUE") : QStringLiteral("GAME OVER"));
        c.frame(QRectF(0, 0, 63, 55), ink);
        return true;
    }
    if (name == "SKULL") {
        paintDrum(c);
        paintSkull(p);
        return true;
    }
    if (name == "FREE") {
        paintDrum(c);
        paintCompass(p);
        return true;
    }
    if (name == "MONEY") {
        paintDrum(c);
        paintMoneySack(p);
        return true;
    }
    if (name.starts_with("WILDBLUE") || name.starts_with("WILDWHITE")) {
        const bool blue = name.starts_with("WILDBLUE");
        const std::string_view rest = name.substr(blue ? 8 : 9);
        paintDrum(c);
        if (rest.empty()) paintWild(p, blue ? Wild::Blue : Wild::White, 0, false);
        else if (rest == "Z") paintWild(p, blue ? Wild::Blue : Wild::White, 0, true);
        else paintWild(p, blue ? Wild::Blue : Wild::White, rest[0] - 'A' + 1, false);
        return true;
    }
    return false;
}

}  // namespace corvallo::pictures
