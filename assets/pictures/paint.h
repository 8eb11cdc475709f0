// The paint box shared by every picture of the game: the palette of the treasure map, the fonts,
// a canvas whose coordinates are always 1x pixels (the 2x set is the same drawing at scale 2),
// and the figures that several pictures share (symbols, chest, ship, buttons).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace corvallo::pictures {

namespace palette {
inline const QColor parchment{0xE9, 0xD5, 0xA1};
inline const QColor parchmentDark{0xC9, 0xA8, 0x6A};
inline const QColor parchmentPale{0xF3, 0xE6, 0xC0};
inline const QColor ink{0x3B, 0x2A, 0x1A};
inline const QColor inkSoft{0x6B, 0x52, 0x38};
inline const QColor sea{0x1E, 0x4E, 0x79};
inline const QColor seaLight{0x3F, 0x7F, 0xB5};
inline const QColor seaDeep{0x10, 0x2C, 0x47};
inline const QColor drum{0x0E, 0x24, 0x3B};
inline const QColor gold{0xE2, 0xB1, 0x3C};
inline const QColor goldLight{0xFF, 0xE3, 0x8A};
inline const QColor goldDark{0x9C, 0x6E, 0x1C};
inline const QColor red{0xB3, 0x26, 0x1E};
inline const QColor redDark{0x7A, 0x16, 0x12};
inline const QColor bone{0xF4, 0xEE, 0xDC};
inline const QColor wood{0x7A, 0x4A, 0x22};
inline const QColor woodDark{0x4E, 0x2E, 0x14};
inline const QColor navy{0x00, 0x00, 0x80};
inline const QColor green{0x3E, 0x6B, 0x2E};
}  // namespace palette

// Fonts, by role. Sizes are in 1x pixels.
QFont numberFont(double px);   // bold serif for card and reel numbers
QFont headingFont(double px);  // bold serif for headings and buttons
QFont bodyFont(double px, bool bold = false);  // plain serif for running text
QFont scriptFont(double px);   // the chancery hand of the game's name
QFont labelFont(double px);    // small bold sans for banners and ribbons
// Once, before the first picture; returns the font files that could not be loaded (their
// roles then fall back to whatever the system offers, and the pictures will look different).
QStringList loadFonts();

// A picture in the making: w x h at 1x, drawn at `scale`.
class Canvas {
public:
    Canvas(int width, int height, int scale, bool transparent = false);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QPainter& p() { return painter_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int scale() const { return scale_; }
    QImage finish();

    // Pixel-exact fills (a colour or a gradient) and frames (t pixels thick at 1x).
    void fill(const QRectF& r, const QBrush& b);
    void frame(const QRectF& r, const QColor& c, double t = 1.0);
    // Text in a box, with an optional 1 px shadow down and right.
    void text(const QRectF& r, int flags, const QFont& f, const QColor& c, const QString& s);
    void shadowText(const QRectF& r, int flags, const QFont& f, const QColor& c, const QColor& shadow,
                    const QString& s);
    // A parchment field with light from the top left and a speckle of age.
    void parchment(const QRectF& r, unsigned seed);

private:
    int width_, height_, scale_;
    QImage image_;
    QPainter painter_;
};

// Runs `draw` with the painter mapped so that a figure designed in a w x h box fills `box`.
template <typename F>
void inBox(QPainter& p, const QRectF& box, double w, double h, F draw)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / w, box.height() / h);
    draw();
    p.restore();
}

// Shared figures, each designed in a 63 x 55 box (a card cell or reel window).
enum class Wild { Blue, White };
void paintDrum(Canvas& c);  // the reel window: brass frame onto the dark sea-blue drum
void paintTile(Canvas& c, int column);  // the card tile; column 0..4 tints its corner, -1 none
void paintSkull(QPainter& p);
void paintCompass(QPainter& p);
void paintMoneySack(QPainter& p);
// turn: 0 = face on, 1 = quarter turn, 2 = edge on, 3 = three quarters; faded = crossed out
void paintWild(QPainter& p, Wild kind, int turn, bool faded);
// chest: 0 closed upright, 1..3 tumbling, 4 open with treasure
void paintChest(QPainter& p, int pose);
void paintShip(QPainter& p, bool sunset, const QString& banner, bool withScene = true);
// Draws a 63 x 55 figure as large as fits in `box`, centred, keeping its shape.
template <typename F>
void fitFigure(QPainter& p, const QRectF& box, F draw)
{
    const double s = std::min(box.width() / 63.0, box.height() / 55.0);
    p.save();
    p.translate(box.center().x() - 31.5 * s, box.center().y() - 27.5 * s);
    p.scale(s, s);
    draw();
    p.restore();
}
// A painted button with its label (raised, or greyed out when disabled).
void paintButton(Canvas& c, const QRectF& r, const QString& label, bool enabled = true);
void paintCloseBox(Canvas& c, const QRectF& r);

// Colour reduction: at most 256 colours (transparent pixels keep one entry of their own).
QImage quantise(const QImage& image);

}  // namespace corvallo::pictures
