// The picture book: finds the family that draws a key, and draws the hand cursor and the icon.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "assets/pictures/pictures_book.h"

namespace corvallo::pictures {
using namespace palette;

QImage drawPicture(const PictureKey& key, int width, int height, int scale)
{
    Canvas c(width, height, scale);
    const bool drawn = drawCell(c, key) || drawBoard(c, key) || drawTitle(c, key) || drawWindow(c, key) ||
                       drawHelp(c, key);
    QImage image = c.finish();
    return drawn ? image : QImage();
}

QImage drawHand(int scale)
{
    // A gloved hand pointing up; the tip of the index finger is the hot spot at 12, 1.
    Canvas c(32, 32, scale, true);
    QPainter& p = c.p();
    QPainterPath hand;
    hand.moveTo(9.5, 14);
    hand.lineTo(9.5, 3.5);
    hand.arcTo(QRectF(9.5, 1.5, 5, 5), 180, -180);  // fingertip: top at y 1.5, the outline covers row 1
    hand.lineTo(14.5, 12);
    // three folded fingers as knuckles across the top of the palm
    hand.arcTo(QRectF(14.5, 10.5, 4, 4), 180, -180);
    hand.arcTo(QRectF(18.5, 11.5, 4, 4), 180, -180);
    hand.arcTo(QRectF(22.5, 12.5, 4, 4), 180, -180);
    hand.lineTo(26.5, 22);
    hand.cubicTo(26.5, 26, 24, 27.5, 21, 27.5);
    hand.lineTo(12, 27.5);
    hand.cubicTo(9, 27.5, 7.5, 25, 6, 22);
    // the thumb, out to the left
    hand.lineTo(3, 17);
    hand.cubicTo(2, 15, 4, 13.5, 5.5, 14.5);
    hand.lineTo(9.5, 18.5);
    hand.closeSubpath();
    QLinearGradient glove(4, 2, 26, 28);
    glove.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    glove.setColorAt(1, QColor(0xE0, 0xD6, 0xC0));
    p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(glove);
    p.drawPath(hand);
    p.setPen(QPen(inkSoft, 0.8));
    p.drawLine(QPointF(18.5, 14), QPointF(18.5, 18));
    p.drawLine(QPointF(22.5, 15), QPointF(22.5, 19));
    // gold cuff
    p.setPen(QPen(ink, 1.0));
    p.setBrush(gold);
    p.drawRect(QRectF(10.5, 27.5, 14, 3.5));
    p.setPen(Qt::NoPen);
    p.setBrush(goldLight);
    p.drawRect(QRectF(11, 28, 13, 1));
    return c.finish();
}

namespace {

// The icon at 16 px, placed pixel by pixel: a card (red head, a grid of three by three, two
// blue daubs) with a gold coin over its lower right corner. Nothing finer than a pixel survives
// at this size, so nothing finer is drawn.
void smallIcon(QPainter& p)
{
    auto px = [&](int x, int y, int w, int h, const QColor& c) { p.fillRect(QRect(x, y, w, h), c); };
    px(1, 1, 10, 13, ink);          // the card's outline
    px(2, 2, 8, 11, parchmentPale);
    px(2, 2, 8, 3, red);            // its head
    px(2, 7, 8, 1, inkSoft);        // the grid
    px(2, 10, 8, 1, inkSoft);
    px(4, 5, 1, 8, inkSoft);
    px(7, 5, 1, 8, inkSoft);
    px(2, 5, 2, 2, sea);            // two daubs
    px(5, 8, 2, 2, sea);
    // the coin, a disc nine pixels across, bright at the upper left, dark at the lower right, a
    // cross stamped in its middle
    static const char* coin[] = {
        "..kkkkk..",
        ".kLLgggk.",
        "kLgggggdk",
        "kLggdggdk",
        "kggdddgdk",
        "kgggdggdk",
        "kgggggddk",
        ".kgddddk.",
        "..kkkkk..",
    };
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const char c = coin[y][x];
            if (c == '.') continue;
            px(7 + x, 7 + y, 1, 1, c == 'k' ? ink : c == 'L' ? goldLight : c == 'd' ? goldDark : gold);
        }
}

// From 32 px up: the same card and coin drawn on a 32 grid, the card's lines on whole units.
void largeIcon(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(2, 2, 21, 26), ink);
    p.fillRect(QRectF(3, 3, 19, 24), parchmentPale);
    p.fillRect(QRectF(3, 3, 19, 6), red);
    p.fillRect(QRectF(3, 8, 19, 1), redDark);
    for (int k = 0; k < 3; ++k) p.fillRect(QRectF(6 + 6 * k, 5, 2, 2), goldLight);  // the head's studs
    for (int k = 1; k < 3; ++k) {
        p.fillRect(QRectF(3 + 6 * k + (k - 1), 9, 1, 18), inkSoft);
        p.fillRect(QRectF(3, 9 + 6 * k, 19, 1), inkSoft);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(QRectF(4, 10, 5, 5));
    p.drawEllipse(QRectF(10, 16, 6, 5));
    p.drawEllipse(QRectF(4, 22, 5, 4));
    // the coin, with a rim, a stamped star and a dark edge below it
    p.setPen(QPen(ink, 1.2));
    p.setBrush(goldDark);
    p.drawEllipse(QPointF(22.6, 22.6), 8.2, 8.2);
    QRadialGradient g(QPointF(19, 19), 12);
    g.setColorAt(0, goldLight);
    g.setColorAt(1, gold);
    p.setBrush(g);
    p.drawEllipse(QPointF(22, 22), 8, 8);
    p.setPen(QPen(goldDark, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(22, 22), 5.5, 5.5);
    p.setPen(Qt::NoPen);
    p.setBrush(goldDark);
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const double a = k * 3.14159265 / 5 - 3.14159265 / 2;
        const double r = k % 2 ? 1.5 : 3.6;
        star << QPointF(22 + r * std::cos(a), 22 + r * std::sin(a));
    }
    p.drawPolygon(star);
}

}  // namespace

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (size <= 16) {
        p.scale(size / 16.0, size / 16.0);
        smallIcon(p);
    } else {
        p.scale(size / 32.0, size / 32.0);
        largeIcon(p);
    }
    p.end();
    return image;
}

}  // namespace corvallo::pictures
