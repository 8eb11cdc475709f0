// The picture book: finds the family that draws a key, and draws the hand cursor and the icon.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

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

QImage drawIcon(int size)
{
    // A bingo card with a gold coin over its corner, designed on a 32 grid.
    const double unit = size / 32.0;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, size > 16);
    p.scale(unit, unit);
    const double line = size <= 16 ? 2.0 : 1.0;  // at 16 px an outline must stay one pixel
    p.setPen(QPen(ink, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(parchment);
    p.drawRect(QRectF(2.5, 1.5, 21, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRect(QRectF(3.5, 2.5, 19, 5));
    // the grid and its daubs
    p.setPen(QPen(inkSoft, size <= 16 ? 2.0 : 0.8));
    for (int k = 1; k < 3; ++k) {
        p.drawLine(QPointF(3 + k * 6.67, 8), QPointF(3 + k * 6.67, 27));
        p.drawLine(QPointF(3, 8 + k * 6.33), QPointF(23, 8 + k * 6.33));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    if (size > 16) {
        p.drawEllipse(QPointF(6.3, 11.2), 2.2, 2.2);
        p.drawEllipse(QPointF(13, 17.5), 2.2, 2.2);
    } else {
        p.drawRect(QRectF(4, 10, 4, 4));
    }
    // the coin
    QRadialGradient g(QPointF(19, 18), 12);
    g.setColorAt(0, goldLight);
    g.setColorAt(1, gold);
    p.setPen(QPen(ink, size <= 16 ? 2.0 : 1.2));
    p.setBrush(goldDark);
    p.drawEllipse(QPointF(22.8, 22.8), 8, 8);
    p.setBrush(g);
    p.drawEllipse(QPointF(22, 22), 8, 8);
    if (size >= 32) {
        p.setPen(QPen(goldDark, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(22, 22), 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(goldDark);
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            const double a = k * 3.14159265 / 5 - 3.14159265 / 2;
            const double r = k % 2 ? 1.4 : 3.4;
            star << QPointF(22 + r * std::cos(a), 22 + r * std::sin(a));
        }
        p.drawPolygon(star);
    }
    p.end();
    return image;
}

}  // namespace corvallo::pictures
