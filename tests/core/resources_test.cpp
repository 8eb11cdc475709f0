/*
 * Checks the bitmap and cue catalogues against fixed expectations, then plays a seeded game and
 * confirms that every picture a window shows can be found in the catalogue. Bitmap keys come in
 * two kinds, numbers and names, and each kind is checked for repeats on its own. The game test
 * reads the pictures out of the driver's dump of every window and control, not out of the board's
 * state.
 */
#include <set>
#include <string>

#include "core/driver_fixture.h"
#include "shell/resources.h"

namespace corvallo::testing {
namespace {

TEST(ResourcesTest, EveryBitmapKeyIsListedOnceAndNumbersNeverMatchNames)
{
    std::set<std::string> names;
    std::set<int> numbers;
    for (const BitmapEntry& e : bitmapCatalogue()) {
        // insert reports false for a key already in the set, so each repeat fails once and names
        // the key.
        if (e.key.isNumber()) EXPECT_TRUE(numbers.insert(e.key.number()).second) << e.key.number();
        else EXPECT_TRUE(names.insert(std::string(e.key.name())).second) << e.key.name();
    }
    std::set<int> expected;
    for (int n = 1; n <= 75; ++n) expected.insert(n);
    for (int n = 101; n <= 175; ++n) expected.insert(n);
    EXPECT_EQ(numbers, expected);
    // A name spelt like a number is still a name, so it does not find bitmap 101.
    EXPECT_EQ(findBitmap(PictureKey("101")), nullptr);
    // 0 and 100 lie outside both number ranges, 1..75 and 101..175.
    EXPECT_EQ(findBitmap(PictureKey(0)), nullptr);
    EXPECT_EQ(findBitmap(PictureKey(100)), nullptr);
    EXPECT_EQ(findBitmap(PictureKey()), nullptr);
}

TEST(ResourcesTest, TheGamesBitmapsHaveTheirSizes)
{
    struct Case {
        PictureKey key;
        int width, height;
    };
    const Case cases[] = {
        {1, 63, 55},          {75, 63, 55},       {101, 63, 55},     {175, 63, 55},     {"BLANKA", 63, 55},
        {"BLANKB", 63, 55},   {"BLANK", 63, 55},  {"SPLAT6", 63, 55}, {"WILDWHITEZ", 63, 55},
        {"WILDBLUEZ", 63, 55}, {"CHESTD", 63, 55}, {"SHIP2", 63, 55},  {"MAP", 640, 365},  {"TITLE", 209, 238},
        {"ICONS2C", 99, 204}, {"NEW", 193, 169},  {"HIGH", 331, 347}, {"HELP6", 331, 347}, {"NEXT1", 157, 19},
    };
    for (const Case& c : cases) {
        const BitmapEntry* e = findBitmap(c.key);
        ASSERT_NE(e, nullptr) << c.key.text();
        EXPECT_EQ(e->width, c.width) << c.key.text();
        EXPECT_EQ(e->height, c.height) << c.key.text();
    }
    // A 63 x 55 picture exactly fills a 945 x 825 twip cell.
    EXPECT_EQ(63 * kTwipsPerPixel, 945);
    EXPECT_EQ(55 * kTwipsPerPixel, 825);
    EXPECT_EQ(handCursor().key, "HAND");
    EXPECT_EQ(gameIcon().key, "BINGO");
}

TEST(ResourcesTest, TheCuesAreOneOOneToOneFifteenWithoutOneTwelveAndOnlyOneFourteenIsNeverPlayed)
{
    std::set<int> numbers;
    for (const CueEntry& c : cueCatalogue()) {
        EXPECT_TRUE(numbers.insert(c.number).second) << c.number;
        EXPECT_EQ(c.played, c.number != 114) << c.number;
        // findCue returns the catalogue's own entry, not a copy, so the two addresses are equal.
        EXPECT_EQ(findCue(c.number), &c);
    }
    EXPECT_EQ(numbers, (std::set<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 113, 114, 115}));
    EXPECT_EQ(findCue(112), nullptr);
    EXPECT_EQ(findCue(103)->bytes, 296388);  // the largest image a start copies
}

// Every picture the windows show in a game is in the catalogue.
class ShownPicturesTest : public DriverTest {};

TEST_F(ShownPicturesTest, EveryPictureShownDuringAGameIsCatalogued)
{
    std::set<std::string> missing;
    // A null picture counts as nothing shown; a missing key is kept by its JSON text, so a key
    // seen many times is reported once.
    auto check = [&](const nlohmann::json& key) {
        if (key.is_null()) return;
        const PictureKey k = key.is_number() ? PictureKey(key.get<int>()) : PictureKey(key.get<std::string>());
        if (!findBitmap(k)) missing.insert(key.dump());
    };
    auto checkAll = [&] {
        const auto d = dump();
        for (const auto& [name, w] : d["windows"].items()) {
            if (w.contains("picture")) check(w["picture"]);
            if (!w.contains("controls")) continue;
            for (const auto& [cname, c] : w["controls"].items())
                if (c.contains("picture")) check(c["picture"]);
        }
    };
    run("rng seed 11");
    startGame();
    // Each of the twenty rounds clicks every cell and samples the windows after the line checks
    // had time to run, before the next spin.
    for (int step = 0; step < 20; ++step) {
        run("wait 6000");  // the deal or the splat, then all five reels revealed
        for (int K = 1; K <= 25; ++K) run("click Form1 Picture" + std::to_string(K));
        run("wait 2000");
        checkAll();
        run("click Form1 Labelspin");
    }
    // Each menu window is checked as it opens after the game.
    for (const char* entry : {"mnuFileHighScores", "mnuHelpContents", "mnuHelpAbout"}) {
        run(std::string("menu ") + entry);
        checkAll();
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
}  // namespace corvallo::testing
