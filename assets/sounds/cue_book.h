// The game's sound cues: each is a score played by the band on the sound font's instruments,
// sometimes with a layer of shaped noise, then mastered into the catalogue's exact WAV format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/sounds/band.h"

namespace corvallo::sounds {

class CueBook {
public:
    explicit CueBook(const std::string& soundFontPath) : band_(soundFontPath) {}
    bool ok() const { return band_.ok(); }
    // The complete WAV image of cue `number` in the format and byte size the catalogue gives
    // it; empty for a number the catalogue does not hold.
    std::vector<std::uint8_t> make(int number);

private:
    Band band_;
};

}  // namespace corvallo::sounds
