// What the game needs from the machine it runs on, as small interfaces the core owns. The
// desktop program implements them with the toolkit; the headless driver and the tests with
// virtual time, a recording sound output and a fixed date.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace corvallo {

// One sound channel: a cue plays from its WAV image in memory, asynchronously; a new cue cuts
// off the one before it; stop() returns once nothing is heard. A cue that cannot be played is
// silence, never an error.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(int cue, std::span<const std::uint8_t> wavImage) = 0;
    virtual void stop() = 0;
};

// The sound cues of the resource set, by number: the whole WAV image, or nothing.
class CueSource {
public:
    virtual ~CueSource() = default;
    virtual std::span<const std::uint8_t> cueImage(int number) = 0;
};

// A clock reading for re-seeding the random generator.
class SeedClock {
public:
    virtual ~SeedClock() = default;
    virtual std::uint64_t reading() = 0;
};

// Today's date as text in the player's short date format.
class Calendar {
public:
    virtual ~Calendar() = default;
    virtual std::string today() = 0;
};

// The host learns here that the program has ended (after "Exit" and its farewell cue).
class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    virtual void programEnded() = 0;
};

struct Platform {
    SoundOutput& sound;
    CueSource& cues;
    SeedClock& seedClock;
    Calendar& calendar;
    Lifecycle& lifecycle;
};

}  // namespace corvallo
