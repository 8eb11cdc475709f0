// The catalogue of the resource set: every bitmap by key with its pixel size, the cursor, the
// icon and every sound cue with its exact WAV format. The pictures and sounds themselves are
// made by the asset makers and embedded by the build; this table is what they must match.
#pragma once

#include <span>
#include <string_view>

#include "shell/picture_key.h"

namespace corvallo {

struct BitmapEntry {
    PictureKey key;
    int width;   // pixels at 1x; the 2x set is exactly twice this
    int height;
};

struct CueEntry {
    int number;       // the cue's key under the custom type "CUSTOM"
    int bytes;        // size of the whole WAV image, 44-byte header included
    int sampleRate;   // Hz
    int bitsPerSample;
    int channels;
    double seconds;   // length as heard
    bool played;      // false for the one cue that no event plays
};

struct CursorEntry {
    std::string_view key;
    int width, height, hotX, hotY;
};

struct IconEntry {
    std::string_view key;
    std::span<const int> sizes;  // square sizes in pixels; the board window uses 32
};

std::span<const BitmapEntry> bitmapCatalogue();
std::span<const CueEntry> cueCatalogue();
const BitmapEntry* findBitmap(const PictureKey& key);
const CueEntry* findCue(int number);
const CursorEntry& handCursor();
const IconEntry& gameIcon();

// Fifteen twips make one pixel: every control is placed in twips, every bitmap sized in pixels.
inline constexpr int kTwipsPerPixel = 15;

}  // namespace corvallo
