// The game's sound cues, made from the tunes and instruments of the sound workshop.
#pragma once

#include <cstdint>
#include <vector>

namespace corvallo::sounds {

// The complete WAV image of cue `number` in the format and byte size the catalogue gives it;
// empty for a number the catalogue does not hold.
std::vector<std::uint8_t> makeCue(int number);

}  // namespace corvallo::sounds
