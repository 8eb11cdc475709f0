// The machine as the headless driver and the tests see it: virtual time, a sound output that
// only records what would be heard, a fixed date and no display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/platform.h"
#include "shell/scheduler.h"

namespace corvallo {

struct SoundEvent {
    std::int64_t t;
    int cue;  // 0 for a stop
};

class RecordingSound : public SoundOutput {
public:
    void play(int cue, std::span<const std::uint8_t>) override { events.push_back({clock->now(), cue}); }
    void stop() override { events.push_back({clock->now(), 0}); }
    std::vector<SoundEvent> events;
    const Scheduler* clock = nullptr;  // the program's, set once it exists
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
