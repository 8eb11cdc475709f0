// "MAP", the board: a treasure chart with the card's grid, the brass housing of the five reels,
// the counters down the right with a calm light field under each, the painted spin button, and
// down the left the game's name and what everything pays.
#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "assets/pictures/pictures_book.h"

namespace corvallo::pictures {
using namespace palette;

namespace {

// A small wind rose for the corner of the chart.
void windRose(QPainter& p, QPointF c, double r)
{
    p.save();
    p.setPen(QPen(ink, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.62, r * 0.62);
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4 - std::numbers::pi / 2;
        const double len = k % 2 == 0 ? r : r * 0.55;
        const double w = k % 2 == 0 ? r * 0.18 : r * 0.13;
        const QPointF tip = c + QPointF(std::cos(a) * len, std::sin(a) * len);
        const QPointF l = c + QPointF(std::cos(a - std::numbers::pi / 2) * w, std::sin(a - std::numbers::pi / 2) * w);
        const QPointF rr = c + QPointF(std::cos(a + std::numbers::pi / 2) * w, std::sin(a + std::numbers::pi / 2) * w);
        p.setBrush(k == 0 ? red : (k % 2 == 0 ? palette::bone : gold));
        p.drawPolygon(QPolygonF({c, l, tip}));
        p.setBrush(k == 0 ? redDark : (k % 2 == 0 ? inkSoft : goldDark));
        p.drawPolygon(QPolygonF({c, tip, rr}));
    }
    p.restore();
}

// Open water as old charts mark it: a pale wash of sea with rows of little ink arcs, set
// closely and evenly, leaving a clear disc of parchment around `keepClear` for the wind rose.
void waves(QPainter& p, const QRectF& area, QPointF keepClear, double clearRadius)
{
    p.save();
    // the wash, its lower edge a gentle swell
    QPainterPath wash;
    wash.moveTo(area.topLeft());
    wash.lineTo(area.topRight());
    wash.lineTo(area.right(), area.bottom());
    for (double x = area.right(); x >= area.left(); x -= 11)
        wash.quadTo(x - 5.5, area.bottom() + ((static_cast<int>(x) / 11) % 2 ? 2.5 : -2.5), x - 11, area.bottom());
    wash.closeSubpath();
    QColor tint = seaLight;
    tint.setAlpha(46);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawPath(wash);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(sea, 0.9));
    for (int row = 0; area.top() + 6 + row * 7 < area.bottom() - 2; ++row) {
        const double y = area.top() + 6 + row * 7;
        for (double x = area.left() + 3 + (row % 2) * 8; x + 10 < area.right(); x += 16) {
            const QPointF mid(x + 5, y);
            if (std::hypot(mid.x() - keepClear.x(), mid.y() - keepClear.y()) < clearRadius + 4) continue;
            QPainterPath w;
            w.moveTo(x, y + 1.5);
            w.quadTo(x + 2.5, y - 1.5, x + 5, y + 1.5);
            w.quadTo(x + 7.5, y - 1.5, x + 10, y + 1.5);
            p.drawPath(w);
        }
    }
    // the parchment disc the wind rose stands on
    p.setPen(QPen(inkSoft, 0.8));
    p.setBrush(parchmentPale);
    p.drawEllipse(keepClear, clearRadius, clearRadius);
    p.restore();
}

void counter(Canvas& c, const QRectF& box, const QString& heading)
{
    // heading just above, then the field: bone, with an ink line and a soft shadow
    c.text(QRectF(box.left() - 2, box.top() - 15, box.width() + 4, 13), Qt::AlignHCenter | Qt::AlignVCenter,
           headingFont(11), ink, heading);
    c.fill(box.adjusted(0, 0, 2, 2), parchmentDark);
    c.frame(box.adjusted(-1, -1, 1, 1), ink);
    c.fill(box, palette::bone);
}

}  // namespace

bool drawBoard(Canvas& c, const PictureKey& key)
{
    if (!key.is("MAP")) return false;
    QPainter& p = c.p();
    c.parchment(QRectF(0, 0, 640, 365), 7);

    // open water along the foot of the chart and round the right-hand corner
    waves(p, QRectF(481, 2, 156, 29), QPointF(614, 17), 14);
    windRose(p, QPointF(614, 17), 12);

    // the reels' brass housing, then the card's ink grid over it
    QLinearGradient brass(0, 290, 0, 356);
    brass.setColorAt(0, goldLight);
    brass.setColorAt(0.5, gold);
    brass.setColorAt(1, goldDark);
    c.fill(QRectF(149, 290, 331, 67), brass);
    c.frame(QRectF(148, 289, 333, 69), ink);
    for (double x : {151.0, 476.0})
        for (double y : {292.0, 353.0}) c.fill(QRectF(x, y, 2, 2), goldDark);
    c.fill(QRectF(153, 14, 323, 283), ink);
    c.fill(QRectF(152, 13, 325, 1), inkSoft);
    // column ranges above the card
    const char* ranges[] = {"1 - 15", "16 - 30", "31 - 45", "46 - 60", "61 - 75"};
    for (int col = 0; col < 5; ++col)
        c.text(QRectF(155 + 64 * col, 0, 63, 13), Qt::AlignCenter, headingFont(11), ink, QString::fromLatin1(ranges[col]));

    // the counters
    c.fill(QRectF(482, 36, 152, 284), QColor(0xEF, 0xDF, 0xB2));
    c.frame(QRectF(481, 35, 154, 286), inkSoft);
    counter(c, QRectF(488, 60, 138, 22), QStringLiteral("Sheet no."));
    counter(c, QRectF(488, 98, 138, 22), QStringLiteral("Sheet Total"));
    counter(c, QRectF(488, 136, 138, 22), QStringLiteral("Player's Total"));
    counter(c, QRectF(488, 174, 138, 22), QStringLiteral("Highest Score"));
    c.fill(QRectF(496, 204, 122, 1), inkSoft);
    counter(c, QRectF(488, 225, 138, 22), QStringLiteral("Free Spins"));
    counter(c, QRectF(490, 282, 133, 30), QStringLiteral("Spins Remaining"));
    c.fill(QRectF(496, 259, 122, 1), inkSoft);
    paintButton(c, QRectF(490, 328, 134, 28), QStringLiteral("Press to Spin"));

    // the name of the game and the rules panel down the left
    c.shadowText(QRectF(0, 0, 150, 44), Qt::AlignCenter, scriptFont(38), red, ink, QStringLiteral("Corvallo"));
    c.text(QRectF(0, 36, 150, 16), Qt::AlignCenter, headingFont(12), ink, QStringLiteral("~ 2.0 ~"));
    const QRectF panel(6, 56, 139, 300);
    c.fill(panel, parchmentPale);
    c.frame(panel.adjusted(-1, -1, 1, 1), ink);
    c.frame(panel.adjusted(1, 1, -1, -1), parchmentDark);
    const double left = panel.left() + 5, right = panel.right() - 5;
    double y = panel.top() + 4;
    c.text(QRectF(left, y, right - left, 16), Qt::AlignHCenter, headingFont(13), red, QStringLiteral("What It Pays"));
    y += 20;
    const QFont body = bodyFont(9.5);
    const QFont bold = bodyFont(9.5, true);
    auto row = [&](const QString& what, const QString& plain, const QString& bonus, const QFont& f) {
        c.text(QRectF(left, y, 70, 13), Qt::AlignLeft | Qt::AlignVCenter, f, ink, what);
        c.text(QRectF(left + 60, y, 36, 13), Qt::AlignRight | Qt::AlignVCenter, f, ink, plain);
        c.text(QRectF(left + 94, y, 35, 13), Qt::AlignRight | Qt::AlignVCenter, f, red, bonus);
        y += 14;
    };
    row(QString(), QStringLiteral("sheet"), QStringLiteral("bonus"), bodyFont(9));
    c.fill(QRectF(left, y - 1, right - left, 1), inkSoft);
    row(QStringLiteral("Daub"), QStringLiteral("200"), QStringLiteral("250"), bold);
    row(QStringLiteral("Line"), QStringLiteral("1000"), QStringLiteral("2000"), bold);
    row(QStringLiteral("Money"), QStringLiteral("1000"), QStringLiteral("1500"), bold);
    y += 6;
    c.text(QRectF(left, y, right - left, 14), Qt::AlignHCenter, headingFont(12), red, QStringLiteral("Treasure"));
    y += 15;
    c.text(QRectF(left, y, right - left, 13), Qt::AlignHCenter, body, ink, QStringLiteral("a full card, by spins left:"));
    y += 15;
    auto treasure = [&](const QString& spins, const QString& pays) {
        c.text(QRectF(left + 6, y, 70, 13), Qt::AlignLeft | Qt::AlignVCenter, body, ink, spins);
        c.text(QRectF(left + 60, y, 60, 13), Qt::AlignRight | Qt::AlignVCenter, bold, ink, pays);
        y += 13;
    };
    treasure(QStringLiteral("3 or more"), QStringLiteral("10000"));
    treasure(QStringLiteral("2"), QStringLiteral("7000"));
    treasure(QStringLiteral("1"), QStringLiteral("4000"));
    treasure(QStringLiteral("none"), QStringLiteral("2000"));
    c.text(QRectF(left, y + 1, right - left, 13), Qt::AlignHCenter, bold, ink, QStringLiteral("+ 5 spins"));
    y += 20;
    c.fill(QRectF(left + 10, y, right - left - 20, 1), inkSoft);
    y += 5;
    c.text(QRectF(left, y, right - left, 60), Qt::AlignHCenter | Qt::TextWordWrap, body, ink,
           QStringLiteral("Every second sheet\nis a bonus sheet.\n\nA game starts\nwith 20 spins."));
    // a skull and a coin at the foot of the panel
    fitFigure(p, QRectF(panel.left() + 8, panel.bottom() - 44, 48, 40), [&] { paintSkull(p); });
    fitFigure(p, QRectF(panel.right() - 58, panel.bottom() - 44, 50, 40), [&] { paintMoneySack(p); });

    // the worn edge of the chart
    c.frame(QRectF(0, 0, 640, 365), ink);
    c.frame(QRectF(1, 1, 638, 363), parchmentDark);
    return true;
}

}  // namespace corvallo::pictures
