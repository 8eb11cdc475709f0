// The machine as the headless driver and the tests see it: virtual time, a sound output that
// only records what would be heard, a fixed date and no display.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "shell/platform.h"
#include "shell/scheduler.h"

namespace corvallo {

// The last moment virtual time may reach: a timer armed then, with the longest interval a timer
// can have, still falls due within the 64-bit clock.
inline constexpr std::int64_t kEndOfVirtualTime =
    std::numeric_limits<std::int64_t>::max() - std::numeric_limits<int>::max();

struct SoundEvent {
    std::int64_t t;
    int cue;  // 0 for a stop
};

// Keeps the cue starts and stops that the next dump lists, and only those: the session drops
// them once they are dumped, and nothing is kept while `recording` is off (the bot's games).
class RecordingSound : public SoundOutput {
public:
    void play(int cue, std::span<const std::uint8_t>) override { record(cue); }
    void stop() override { record(0); }
    std::vector<SoundEvent> events;
    bool recording = true;
    const Scheduler* clock = nullptr;  // the program's, set once it exists

private:
    void record(int cue)
    {
        if (recording) events.push_back({clock->now(), cue});
    }
};

// Virtual time is the clock reading: re-seeding twice in one millisecond is still safe, since
// the generator keeps its state across a re-seed.
class VirtualSeedClock : public SeedClock {
public:
    std::uint64_t reading() override { return static_cast<std::uint64_t>(clock->now()); }
    const Scheduler* clock = nullptr;
};

class FixedCalendar : public Calendar {
public:
    std::string today() override { return date; }
    std::string date = "1/2/2026";
};

class EndFlag : public Lifecycle {
public:
    void programEnded() override { ended = true; }
    bool ended = false;
};

}  // namespace corvallo
