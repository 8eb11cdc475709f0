/*
 * Builds the fonts for each role from family names that loadFonts may replace, and implements the
 * canvas every picture draws on, along with the button and close-box figures. loadFonts registers
 * font files from fixed paths and swaps each role's default family for the one found, so it has to
 * run before a font is made, or the defaults are used. A Canvas owns an image and a painter begun
 * on it and scaled, so callers draw in 1x coordinates; finish ends painting and returns the image.
 * fill and frame turn antialiasing off for crisp edges, and parchment places spots from a seeded
 * generator, so each seed gives the same picture.
 */
#include "assets/pictures/paint.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace corvallo::pictures {
namespace {

// Family names per role. These defaults stay in use until loadFonts replaces them, and remain
// whenever a file fails to load.
QString g_number = QStringLiteral("C059");
QString g_body = QStringLiteral("DejaVu Serif");
QString g_script = QStringLiteral("Z003");
QString g_label = QStringLiteral("DejaVu Sans");

// Paths that failed to register, collected for loadFonts to return.
QStringList g_missing;

QString loadFrom(const char* path, const QString& fallback)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
    // A negative id means the file was not registered: the path is recorded and the role keeps its
    // fallback. A registered file that reports no families also falls back, but is not recorded.
    if (id < 0) {
        g_missing << QString::fromUtf8(path);
        return fallback;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? fallback : families.front();
}

QFont make(const QString& family, double px, int weight, bool italic = false)
{
    QFont f(family);
    // Rounds to the nearest whole pixel with a floor of 1: 10.4 gives 10, 10.5 gives 11, and 0.2
    // gives 1.
    f.setPixelSize(std::max(1, static_cast<int>(px + 0.5)));
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);  // the same shapes at 1x and 2x
    return f;
}

}  // namespace

QStringList loadFonts()
{
    // The fonts come from Debian's fonts-urw-base35 and fonts-dejavu-core; loading them by file
    // keeps every run of the maker drawing with exactly the same faces.
    g_number = loadFrom("/usr/share/fonts/opentype/urw-base35/C059-Bold.otf", g_number);
    // This file is only registered and its family is not kept; the family from the bold file
    // serves the role.
    loadFrom("/usr/share/fonts/opentype/urw-base35/C059-Roman.otf", g_number);
    g_script = loadFrom("/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf", g_script);
    g_body = loadFrom("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", g_body);
    loadFrom("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", g_body);
    g_label = loadFrom("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", g_label);
    return g_missing;
}

QFont numberFont(double px) { return make(g_number, px, QFont::Bold); }
QFont headingFont(double px) { return make(g_number, px, QFont::Bold); }
QFont bodyFont(double px, bool bold) { return make(g_body, px, bold ? QFont::Bold : QFont::Normal); }
QFont scriptFont(double px) { return make(g_script, px, QFont::Medium, true); }
QFont labelFont(double px) { return make(g_label, px, QFont::Bold); }

// The image is the 1x size times scale, so 331 x 347 at scale 2 is 662 x 694. The painter's scale
// maps 1x coordinates onto it.
Canvas::Canvas(int width, int height, int scale, bool transparent)
    : width_(width), height_(height), scale_(scale),
      image_(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied)
{
    // The image is filled before painting begins: transparent pictures start fully clear, and the
    // rest start on plain parchment.
    image_.fill(transparent ? Qt::transparent : palette::parchment);
    painter_.begin(&image_);
    painter_.scale(scale, scale);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

Canvas::~Canvas()
{
    // Ends the painter only if finish has not already done so.
    if (painter_.isActive()) painter_.end();
}

QImage Canvas::finish()
{
    // Ending the painter first makes sure all drawing is in the image, so finish comes after the
    // last drawing call.
    painter_.end();
    return image_;
}

void Canvas::fill(const QRectF& r, const QBrush& b)
{
    painter_.save();
    // With antialiasing off, an edge on a whole 1x pixel covers whole device pixels at any scale,
    // with no blended seam.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(r, b);
    painter_.restore();
}

void Canvas::frame(const QRectF& r, const QColor& c, double t)
{
    // Four strips, each t thick, lie inside r along its edges; each corner square is filled by two
    // of them.
    fill(QRectF(r.left(), r.top(), r.width(), t), c);
    fill(QRectF(r.left(), r.bottom() - t, r.width(), t), c);
    fill(QRectF(r.left(), r.top(), t, r.height()), c);
    fill(QRectF(r.right() - t, r.top(), t, r.height()), c);
}

void Canvas::text(const QRectF& r, int flags, const QFont& f, const QColor& c, const QString& s)
{
    // Font and pen stay set on the shared painter after the call.
    painter_.setFont(f);
    painter_.setPen(c);
    painter_.drawText(r, flags, s);
}

void Canvas::shadowText(const QRectF& r, int flags, const QFont& f, const QColor& c, const QColor& shadow,
                        const QString& s)
{
    // The shadow is drawn first, 1 px down and right, so the main text covers it.
    text(r.translated(1, 1), flags, f, shadow, s);
    text(r, flags, f, c, s);
}

void Canvas::parchment(const QRectF& r, unsigned seed)
{
    // A diagonal gradient runs from pale at the top left, through the base colour, to dark at the
    // bottom right.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, palette::parchmentPale);
    g.setColorAt(0.55, palette::parchment);
    g.setColorAt(1.0, palette::parchmentDark);
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(r, g);
    // age spots: a few soft blotches at fixed places
    unsigned s = seed * 2654435761u + 12345u;
    // An xorshift step with shifts 13, 17 and 5.
    auto next = [&s] {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    };
    painter_.setRenderHint(QPainter::Antialiasing, true);
    // One spot per 900 square pixels, so a 331 x 347 page gets 127.
    const int spots = static_cast<int>(r.width() * r.height() / 900.0);
    for (int i = 0; i < spots; ++i) {
        const double x = r.left() + (next() % 1000) / 1000.0 * r.width();
        const double y = r.top() + (next() % 1000) / 1000.0 * r.height();
        // The radius runs from 1 to just under 4, and the ellipse is squashed to 0.7 of that
        // vertically; an alpha of 40 to 79 keeps the spots faint.
        const double rad = 1.0 + (next() % 100) / 100.0 * 3.0;
        QColor c = palette::parchmentDark;
        c.setAlpha(40 + static_cast<int>(next() % 40));
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(c);
        painter_.drawEllipse(QPointF(x, y), rad, rad * 0.7);
    }
    painter_.restore();
}

void paintButton(Canvas& c, const QRectF& r, const QString& label, bool enabled)
{
    using namespace palette;
    // Disabled buttons get a grey face and grey bevel, and their label has no shadow.
    const QColor face = enabled ? red : QColor(0xA8, 0x9A, 0x80);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // A vertical gradient, lighter at the top and darker at the bottom, gives the raised look.
    g.setColorAt(0.0, face.lighter(125));
    g.setColorAt(1.0, face.darker(120));
    c.fill(r, g);
    c.frame(r, ink);
    const QRectF inner = r.adjusted(1, 1, -1, -1);
    // The bevel sits inside the ink frame: light strips along the top and left, dark ones along
    // the bottom and right.
    c.fill(QRectF(inner.left(), inner.top(), inner.width(), 1), enabled ? gold : QColor(0xD0, 0xC6, 0xB0));
    c.fill(QRectF(inner.left(), inner.top(), 1, inner.height()), enabled ? gold : QColor(0xD0, 0xC6, 0xB0));
    c.fill(QRectF(inner.left(), inner.bottom() - 1, inner.width(), 1), enabled ? goldDark : QColor(0x80, 0x76, 0x64));
    c.fill(QRectF(inner.right() - 1, inner.top(), 1, inner.height()), enabled ? goldDark : QColor(0x80, 0x76, 0x64));
    // The label is 14 px unless the button is short: a 16 px tall button gets 10 px.
    const double px = std::min(14.0, r.height() - 6.0);
    if (enabled)
        c.shadowText(r, Qt::AlignCenter, headingFont(px), bone, redDark.darker(130), label);
    else
        c.text(r, Qt::AlignCenter, headingFont(px), QColor(0xE4, 0xDC, 0xC8), label);
}

void paintCloseBox(Canvas& c, const QRectF& r)
{
    using namespace palette;
    c.fill(r, red);
    c.frame(r, ink);
    // A 1 px highlight runs along the top, inside the frame.
    c.fill(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, 1), QColor(0xD8, 0x5A, 0x4E));
    QPainter& p = c.p();
    p.save();
    p.setPen(QPen(bone, 2.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF m = r.center();
    // Each stroke reaches d from the centre, and d is 0.24 of the shorter side, so a 20 x 18 box
    // gets a cross about 8.6 px wide.
    const double d = std::min(r.width(), r.height()) * 0.24;
    p.drawLine(QPointF(m.x() - d, m.y() - d), QPointF(m.x() + d, m.y() + d));
    p.drawLine(QPointF(m.x() + d, m.y() - d), QPointF(m.x() - d, m.y() + d));
    p.restore();
}

}  // namespace corvallo::pictures
