// The game's sound cues, built into the program: each is the complete WAV image (header and
// PCM data) in the format the resource catalogue gives for it.
#pragma once

#include <cstdint>
#include <span>

namespace corvallo::assets {

// The WAV image of cue `number` (101 .. 115); an empty span for a number that has no cue.
std::span<const std::uint8_t> cueImage(int number);

}  // namespace corvallo::assets
