// The band: a General MIDI synthesizer (FluidSynth) playing a sound font's sampled instruments.
// It renders a score into stereo samples at the sound font's own rate; the sound font is read
// at build time only and nothing of it is needed when the game runs.
#pragma once

#include <string>
#include <vector>

#include "assets/sounds/score.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace corvallo::sounds {

struct Stereo {
    int rate = 44100;
    std::vector<double> left, right;
    int frames() const { return static_cast<int>(left.size()); }
};

class Band {
public:
    static constexpr int kRate = 44100;

    // Loads the sound font; ok() tells whether that worked.
    explicit Band(const std::string& soundFontPath);
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    bool ok() const { return synth_ != nullptr && fontId_ >= 0; }
    // The score rendered from a quiet, freshly reset synthesizer: `seconds` long.
    Stereo play(const Score& score, double seconds);

private:
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    int fontId_ = -1;
};

}  // namespace corvallo::sounds
