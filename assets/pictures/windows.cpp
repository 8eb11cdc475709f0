// The small windows: choosing a player ("NEW"), the high-score table ("HIGH"), "ABOUT", and the
// help pages' back and next buttons (greyed: "BACK1", "NEXT1").
#include <QLinearGradient>
#include <QPainterPath>

#include "assets/pictures/pictures_book.h"

namespace corvallo::pictures {
using namespace palette;

namespace {

// A sunken well for a control the window lays over the picture.
void well(Canvas& c, const QRectF& box)
{
    c.fill(box, palette::bone);
    c.frame(box.adjusted(-1, -1, 1, 1), inkSoft);
}

void newPlayer(Canvas& c)
{
    c.parchment(QRectF(0, 0, 193, 169), 41);
    c.frame(QRectF(0, 0, 193, 169), ink);
    c.text(QRectF(0, 5, 193, 22), Qt::AlignCenter, scriptFont(22), red, QStringLiteral("Who sails?"));
    well(c, QRectF(40, 29, 113, 21));
    c.text(QRectF(14, 56, 165, 44), Qt::AlignCenter | Qt::TextWordWrap, bodyFont(11), ink,
           QStringLiteral("Type your name above, or pick one from the list."));
    c.fill(QRectF(40, 105, 113, 1), parchmentDark);
    well(c, QRectF(40, 121, 114, 21));
    QPainter& p = c.p();
    fitFigure(p, QRectF(6, 143, 30, 24), [&] { paintMoneySack(p); });
    fitFigure(p, QRectF(157, 143, 30, 24), [&] { paintChest(p, 0); });
}

void highScores(Canvas& c)
{
    // night at sea: the rows of the table are printed in pale blue over the dark field
    QLinearGradient g(0, 0, 0, 347);
    g.setColorAt(0, QColor(0x10, 0x20, 0x3C));
    g.setColorAt(1, QColor(0x08, 0x12, 0x24));
    c.fill(QRectF(0, 0, 331, 347), g);
    c.frame(QRectF(0, 0, 331, 347), gold);
    c.frame(QRectF(2, 2, 327, 343), goldDark);
    c.shadowText(QRectF(0, 4, 331, 26), Qt::AlignCenter, scriptFont(24), goldLight, ink,
                 QStringLiteral("Highest Scores"));
    const QFont f = headingFont(14);
    c.text(QRectF(32, 38, 100, 17), Qt::AlignLeft | Qt::AlignBottom, f, gold, QStringLiteral("Date"));
    c.text(QRectF(140, 38, 100, 17), Qt::AlignLeft | Qt::AlignBottom, f, gold, QStringLiteral("Name"));
    c.text(QRectF(245, 38, 80, 17), Qt::AlignLeft | Qt::AlignBottom, f, gold, QStringLiteral("Score"));
    c.fill(QRectF(24, 56, 283, 1), goldDark);
    c.fill(QRectF(24, 302, 283, 1), goldDark);
    // the continue link under its click area
    QFont link = headingFont(13);
    link.setUnderline(true);
    c.text(QRectF(240, 306, 64, 18), Qt::AlignCenter, link, goldLight, QStringLiteral("Continue"));
    c.text(QRectF(12, 320, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, bodyFont(9), QColor(0x80, 0x90, 0xB0),
           QStringLiteral("Ten best voyages"));
}

void about(Canvas& c)
{
    QPainter& p = c.p();
    c.parchment(QRectF(0, 0, 330, 346), 53);
    c.frame(QRectF(0, 0, 330, 346), ink);
    c.frame(QRectF(3, 3, 324, 340), parchmentDark, 2);
    // the galleon in a gilt frame, the picture exactly twice the size of a card cell
    inBox(p, QRectF(102, 24, 126, 110), 63, 55, [&] { paintShip(p, false, QString(), true); });
    c.frame(QRectF(101, 23, 128, 112), gold, 2);
    c.frame(QRectF(100, 22, 130, 114), ink);
    c.frame(QRectF(103, 25, 124, 108), goldDark);
    c.shadowText(QRectF(0, 146, 330, 64), Qt::AlignCenter, scriptFont(56), red, ink, QStringLiteral("Corvallo"));
    c.text(QRectF(0, 208, 330, 28), Qt::AlignCenter, headingFont(24), ink, QStringLiteral("2.0"));
    c.text(QRectF(0, 242, 330, 18), Qt::AlignCenter, bodyFont(12), inkSoft, QStringLiteral("Version 2.0.0"));
    // The left button answers no click, so it bears a greeting rather than a promise; the right
    // one closes this window only, never the game.
    paintButton(c, QRectF(132, 303, 84, 23), QStringLiteral("Ahoy!"));
    paintButton(c, QRectF(226, 303, 84, 23), QStringLiteral("Close"));
}

}  // namespace

bool drawWindow(Canvas& c, const PictureKey& key)
{
    if (key.is("NEW")) newPlayer(c);
    else if (key.is("HIGH")) highScores(c);
    else if (key.is("ABOUT")) about(c);
    else if (key.is("BACK") || key.is("BACK1") || key.is("NEXT") || key.is("NEXT1")) {
        const bool back = key.name().starts_with("BACK");
        const bool enabled = key.name().size() == 4;
        c.fill(QRectF(0, 0, 157, 19), parchment);
        paintButton(c, QRectF(0, 0, 157, 19), back ? QStringLiteral("\u25C0  Back") : QStringLiteral("Next  \u25B6"),
                    enabled);
    } else return false;
    return true;
}

}  // namespace corvallo::pictures
