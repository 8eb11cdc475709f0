// The machine the desktop game runs on: its built-in cues, its clock, the player's calendar and
// the end of the process, next to the sound output.
#pragma once

#include <functional>

#include "app/sound_output.h"
#include "shell/platform.h"

namespace corvallo {
class Random;
}

namespace corvallo::desktop {

class BuiltInCues : public corvallo::CueSource {
public:
    std::span<const std::uint8_t> cueImage(int number) override;
};

class MonotonicSeedClock : public corvallo::SeedClock {
public:
    std::uint64_t reading() override;
};

// Today in the player's short date format.
class LocaleCalendar : public corvallo::Calendar {
public:
    std::string today() override;
};

class QuitOnEnd : public corvallo::Lifecycle {
public:
    void programEnded() override;
};

// Everything a Program needs, owned in one place.
struct Machine {
    QtSoundOutput sound;
    BuiltInCues cues;
    MonotonicSeedClock seedClock;
    LocaleCalendar calendar;
    QuitOnEnd lifecycle;
    corvallo::Platform platform() { return {sound, cues, seedClock, calendar, lifecycle}; }
};

// For the desktop benchmark only: the environment variable CORVALLO_DEBUG_DRAWS holds reals in
// [0, 1), separated by blanks, that the game's generator returns first, as the driver's
// `rng queue` does, so that a prepared card and prepared reels can be played on the screen.
// Without it (as for every player) nothing changes; a word that is no such real ends the list.
void queueDebugDraws(corvallo::Random& rng);

}  // namespace corvallo::desktop
