// The sound module: one buffer holding the WAV image of the cue being played, and the two
// operations on the single sound channel. Every cue of the game starts by the same pattern:
// (on the board, note the cue in soundId,) load the cue's image into soundBuffer, PlayCue.
#pragma once

#include <cstdint>
#include <span>

#include "shell/platform.h"

namespace corvallo {

class Module1 {
public:
    Module1(SoundOutput& output, CueSource& cues) : output_(output), cues_(cues) {}

    // The image of the cue being played. The resource set is read-only and lives as long as
    // the program, so the buffer refers to it instead of copying up to 290 KB at every start;
    // an output that needs the bytes longer keeps its own copy.
    std::span<const std::uint8_t> soundBuffer;

    // Load cue `number` into soundBuffer and play it, cutting off the cue before it.
    void StartCue(int number)
    {
        soundBuffer = cues_.cueImage(number);
        loaded_ = number;
        PlayCue();
    }
    void PlayCue() { output_.play(loaded_, soundBuffer); }
    void StopCue() { output_.stop(); }

private:
    SoundOutput& output_;
    CueSource& cues_;
    int loaded_ = 0;
};

}  // namespace corvallo
