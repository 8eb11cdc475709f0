// Mastering: what turns the band's recording of a cue into the cue's WAV image. The recording
// is resampled to the cue's rate with a band-limited resampler, shaped by short fades at both
// ends, levelled to its kind's loudness with its peaks held under -1 dBFS by a limiter, then
// dithered into its sample size.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/sounds/band.h"
#include "shell/resources.h"

namespace corvallo::sounds {

struct Mastering {
    double loudnessLufs;   // where the cue's loudness is aimed
    double fadeMs = 6.0;      // raised-cosine fade in
    double fadeOutMs = 6.0;   // and out, longer where a bell or cymbal still rings at the end
    double endBy = 0.0;    // when above 0: the sound fades out to silence by this many seconds
    std::uint32_t ditherSeed = 1;
};

// The WAV image of `cue` made from `take` (any length: it is cut or padded to the cue's frames).
std::vector<std::uint8_t> master(const Stereo& take, const CueEntry& cue, const Mastering& how);

// The finished samples of a WAV image made by master(), one list per channel, in -1..1.
std::vector<std::vector<double>> samplesOf(const std::vector<std::uint8_t>& wav, int bits, int channels);

}  // namespace corvallo::sounds
