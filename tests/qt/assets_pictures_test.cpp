// The built-in pictures: the set holds exactly the catalogue's bitmaps at 1x and 2x, the hand
// cursor and the icon sizes; each is a PNG of at most 256 colours at its exact size, the 2x the
// same drawing as the 1x, and the board leaves calm fields where the counters are printed.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <set>
#include <string>

#include "assets/pictures.h"
#include "shell/resources.h"

namespace {

using corvallo::assets::pictureFile;

QImage decode(const std::string& path)
{
    const auto bytes = pictureFile(path);
    QImage image;
    if (!bytes.empty()) image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
    return image;
}

std::string stem(const corvallo::BitmapEntry& e) { return e.key.text(); }

std::set<std::string> expectedPaths()
{
    std::set<std::string> paths;
    for (const corvallo::BitmapEntry& e : corvallo::bitmapCatalogue()) {
        paths.insert("1x/" + stem(e) + ".png");
        paths.insert("2x/" + stem(e) + ".png");
    }
    paths.insert("cursor/HAND.png");
    paths.insert("cursor/HAND@2x.png");
    for (int size : corvallo::gameIcon().sizes) paths.insert("icon/BINGO-" + std::to_string(size) + ".png");
    return paths;
}

TEST(AssetPictures, TheSetIsExactlyTheCatalogue)
{
    const auto files = corvallo::assets::pictureFiles();
    std::set<std::string> shipped;
    for (std::string_view f : files) EXPECT_TRUE(shipped.insert(std::string(f)).second) << "twice: " << f;
    EXPECT_EQ(shipped, expectedPaths());
    for (const char* absent : {"1x/76.png", "2x/100.png", "1x/map.png", "MAP.png", "1x/MAP", "icon/BINGO-24.png", ""})
        EXPECT_TRUE(pictureFile(absent).empty()) << absent;
}

TEST(AssetPictures, EveryBitmapHasItsSizeAtBothScalesAndAtMost256Colours)
{
    for (const corvallo::BitmapEntry& e : corvallo::bitmapCatalogue()) {
        for (int scale : {1, 2}) {
            const std::string path = std::to_string(scale) + "x/" + stem(e) + ".png";
            SCOPED_TRACE(path);
            const QImage image = decode(path);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.width(), e.width * scale);
            EXPECT_EQ(image.height(), e.height * scale);
            EXPECT_EQ(image.format(), QImage::Format_Indexed8);
            EXPECT_LE(image.colorCount(), 256);
            EXPECT_FALSE(image.hasAlphaChannel());
        }
    }
}

TEST(AssetPictures, CursorAndIconHaveTheirSizesAndPointAtTheHotSpot)
{
    const corvallo::CursorEntry& hand = corvallo::handCursor();
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QImage cursor = decode(scale == 1 ? "cursor/HAND.png" : "cursor/HAND@2x.png");
        ASSERT_FALSE(cursor.isNull());
        EXPECT_EQ(cursor.size(), QSize(hand.width * scale, hand.height * scale));
        EXPECT_LE(cursor.colorCount(), 256);
        // the fingertip is the hot spot: ink there, nothing above it
        EXPECT_GT(qAlpha(cursor.pixel(hand.hotX * scale, hand.hotY * scale)), 200);
        EXPECT_EQ(qAlpha(cursor.pixel(hand.hotX * scale, 0)), 0);
        EXPECT_EQ(qAlpha(cursor.pixel(0, 0)), 0);
    }
    for (int size : corvallo::gameIcon().sizes) {
        SCOPED_TRACE(size);
        const QImage icon = decode("icon/BINGO-" + std::to_string(size) + ".png");
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_LE(icon.colorCount(), 256);
    }
}

// At every size, the icon reads as a card with a coin: the card's red head at the upper left,
// gold at the lower right, and the card's light face in between.
TEST(AssetPictures, IconIsACardWithACoinAtEverySize)
{
    auto share = [](const QImage& icon, QRectF part, auto isColour) {
        const QRect r(static_cast<int>(part.x() * icon.width()), static_cast<int>(part.y() * icon.height()),
                      std::max(1, static_cast<int>(part.width() * icon.width())),
                      std::max(1, static_cast<int>(part.height() * icon.height())));
        int hits = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) hits += qAlpha(icon.pixel(x, y)) > 200 && isColour(QColor(icon.pixel(x, y)));
        return static_cast<double>(hits) / (r.width() * r.height());
    };
    auto red = [](const QColor& c) { return c.red() > 140 && c.green() < 80 && c.blue() < 80; };
    auto gold = [](const QColor& c) { return c.red() > 150 && c.green() > 100 && c.blue() < 110 && c.red() > c.blue() + 80; };
    auto light = [](const QColor& c) { return c.lightness() > 190; };
    for (int size : corvallo::gameIcon().sizes) {
        SCOPED_TRACE(size);
        const QImage icon = decode("icon/BINGO-" + std::to_string(size) + ".png").convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(icon.isNull());
        EXPECT_GT(share(icon, QRectF(0.15, 0.14, 0.4, 0.12), red), 0.6) << "the card's head";
        EXPECT_GT(share(icon, QRectF(0.6, 0.6, 0.3, 0.3), gold), 0.5) << "the coin";
        EXPECT_GT(share(icon, QRectF(0.1, 0.35, 0.4, 0.3), light), 0.2) << "the card's face";
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, 0)), 0) << "the corner beside the card stays clear";
    }
}

// Every 2x bitmap is the same drawing as its 1x: averaged over 2 x 2 blocks it comes back to
// nearly the same colours.
TEST(AssetPictures, TwoTimesIsTheSameDrawingAsOneTimes)
{
    for (const corvallo::BitmapEntry& e : corvallo::bitmapCatalogue()) {
        SCOPED_TRACE(stem(e));
        const QImage one = decode("1x/" + stem(e) + ".png").convertToFormat(QImage::Format_RGB32);
        const QImage two = decode("2x/" + stem(e) + ".png").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(two.size(), one.size() * 2);
        double diff = 0.0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                int r = 0, g = 0, b = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        const QRgb c = two.pixel(2 * x + dx, 2 * y + dy);
                        r += qRed(c), g += qGreen(c), b += qBlue(c);
                    }
                const QRgb c = one.pixel(x, y);
                diff += std::abs(r / 4.0 - qRed(c)) + std::abs(g / 4.0 - qGreen(c)) + std::abs(b / 4.0 - qBlue(c));
            }
        EXPECT_LT(diff / (3.0 * one.width() * one.height()), 12.0);
    }
}

double meanLightness(const QImage& image)
{
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += QColor(image.pixel(x, y)).lightness();
    return sum / (image.width() * image.height());
}

// A card cell is parchment, a reel a dark drum: the two can never be taken for each other.
TEST(AssetPictures, CardCellsAreLightAndReelsAreDark)
{
    for (int n = 1; n <= 75; ++n) {
        SCOPED_TRACE(n);
        EXPECT_GT(meanLightness(decode("1x/" + std::to_string(n) + ".png")), 150.0);
        EXPECT_LT(meanLightness(decode("1x/" + std::to_string(n + 100) + ".png")), 110.0);
    }
}

// The counters print red digits over the board: each of their boxes is one calm, light colour.
TEST(AssetPictures, BoardKeepsACalmLightFieldUnderEachCounter)
{
    const QRect boxes[] = {{488, 60, 138, 22}, {488, 98, 138, 22}, {488, 136, 138, 22},
                           {488, 174, 138, 22}, {488, 225, 138, 22}, {490, 282, 133, 30}};
    for (int scale : {1, 2}) {
        const QImage map = decode(scale == 1 ? "1x/MAP.png" : "2x/MAP.png");
        ASSERT_FALSE(map.isNull());
        for (const QRect& box : boxes) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << " box at " << box.x() << "," << box.y());
            const QRgb first = map.pixel(box.x() * scale, box.y() * scale);
            EXPECT_GT(QColor(first).lightness(), 200);
            bool uniform = true;
            for (int y = box.top() * scale; y <= box.bottom() * scale; ++y)
                for (int x = box.left() * scale; x <= box.right() * scale; ++x) uniform = uniform && map.pixel(x, y) == first;
            EXPECT_TRUE(uniform);
        }
    }
}

}  // namespace
