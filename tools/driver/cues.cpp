// The driver loads the game's own cue images into the sound buffer, as the desktop program does.
#include "assets/cues.h"
#include "tools/driver/session.h"

namespace corvallo {

CueSource& driverCues()
{
    struct BuiltInCues : CueSource {
        std::span<const std::uint8_t> cueImage(int number) override { return assets::cueImage(number); }
    };
    static BuiltInCues cues;
    return cues;
}

}  // namespace corvallo
