/*
 * Builds the resource catalogue from fixed tables. Bitmaps are listed once: the number keys first,
 * then each named group flattened with its group's size. Lookups by key or cue number are linear
 * searches. Cues, the hand cursor and the icon are constants returned as they stand.
 */
#include "shell/resources.h"

#include <algorithm>
#include <string>
#include <vector>

namespace corvallo {
namespace {

// Every name in a group shares the group's one pixel size.
struct NamedGroup {
    std::initializer_list<const char*> names;
    int width, height;
};

// Every bitmap with a name key, by size. Number keys (cards 1..75, reels 101..175) are added
// below; all of them are 63 x 55, the size of a card cell and of a reel.
const NamedGroup kNamedBitmaps[] = {
    {{"BLANKA", "BLANKB", "BLANK", "SPLAT1", "SPLAT2", "SPLAT3", "SPLAT4", "SPLAT5", "SPLAT6",
      "SKULL", "FREE", "MONEY", "WILDBLUE", "WILDWHITE", "WILDWHITEA", "WILDWHITEB", "WILDWHITEC",
      "WILDWHITEZ", "WILDBLUEA", "WILDBLUEB", "WILDBLUEC", "WILDBLUEZ", "CHEST", "CHESTA", "CHESTB",
      "CHESTC", "CHESTD", "SHIP1", "SHIP2"},
     63, 55},
    {{"MAP"}, 640, 365},
    {{"TITLE"}, 209, 238},
    {{"ICONS1", "ICONS2", "ICONS1A", "ICONS1B", "ICONS1C", "ICONS2A", "ICONS2B", "ICONS2C"}, 99, 204},
    {{"NEW"}, 193, 169},
    {{"HIGH", "HELP1", "HELP2", "HELP3", "HELP4", "HELP5", "HELP6"}, 331, 347},
    {{"BACK", "NEXT", "BACK1", "NEXT1"}, 157, 19},
    {{"ABOUT"}, 330, 346},
};

const std::vector<BitmapEntry>& bitmaps()
{
    // Built on the first call as a function-local static; the reference and the pointers into it
    // stay valid for the rest of the run.
    static const std::vector<BitmapEntry> all = [] {
        std::vector<BitmapEntry> v;
        // Cards 1..75 and reels 101..175 make 150 number keys, each 63 x 55.
        for (int n = 1; n <= 75; ++n) v.push_back({n, 63, 55});
        for (int n = 101; n <= 175; ++n) v.push_back({n, 63, 55});
        for (const auto& group : kNamedBitmaps)
            for (const char* name : group.names) v.push_back({name, group.width, group.height});
        return v;
    }();
    return all;
}

// The cues: complete WAV images, uncompressed PCM. Number 112 does not exist.
const CueEntry kCues[] = {
    {101, 80856, 22050, 16, 2, 0.92, true},
    {102, 115692, 11025, 8, 1, 10.49, true},
    {103, 296388, 11025, 8, 1, 26.88, true},
    {104, 1844, 8000, 8, 1, 0.22, true},
    {105, 44848, 11025, 8, 1, 4.06, true},
    {106, 8384, 22050, 8, 1, 0.38, true},
    {107, 19348, 11025, 8, 1, 1.75, true},
    {108, 66796, 22255, 8, 1, 3.00, true},
    {109, 9672, 8287, 8, 1, 1.16, true},
    {110, 9092, 11025, 8, 1, 0.82, true},
    {111, 11404, 11000, 8, 1, 1.03, true},
    {113, 7564, 11025, 8, 1, 0.68, true},
    {114, 18904, 44100, 16, 1, 0.21, false},
    {115, 35556, 11025, 8, 1, 3.22, true},
};

// The hand cursor: 32 x 32 pixels, its hot spot at x 12, y 1.
const CursorEntry kHand{"HAND", 32, 32, 12, 1};
const int kIconSizes[] = {16, 32, 48, 64, 128, 256};
const IconEntry kBingo{"BINGO", kIconSizes};

}  // namespace

std::span<const BitmapEntry> bitmapCatalogue() { return bitmaps(); }
std::span<const CueEntry> cueCatalogue() { return kCues; }

// Keys compare by kind as well as value, so the number 101 finds the reel, never a name "101". The
// result is nullptr when no entry has the key.
const BitmapEntry* findBitmap(const PictureKey& key)
{
    const auto& all = bitmaps();
    auto it = std::find_if(all.begin(), all.end(), [&](const BitmapEntry& e) { return e.key == key; });
    return it == all.end() ? nullptr : &*it;
}

// An absent number, 112 among them, gives nullptr.
const CueEntry* findCue(int number)
{
    auto it = std::find_if(std::begin(kCues), std::end(kCues),
                           [&](const CueEntry& c) { return c.number == number; });
    return it == std::end(kCues) ? nullptr : it;
}

const CursorEntry& handCursor() { return kHand; }
const IconEntry& gameIcon() { return kBingo; }

}  // namespace corvallo
