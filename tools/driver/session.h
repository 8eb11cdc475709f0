// A driver session: one program on the virtual platform, and the script commands that work it.
// The driver reads a script line by line into this; the tests use it directly.
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "shell/program.h"
#include "tools/driver/virtual_platform.h"

namespace corvallo {

// The cue images the driver loads into the sound buffer; the driver links the game's own set.
CueSource& driverCues();

class Session {
public:
    // The program directory is a fresh temporary folder, removed with the session, unless a
    // `dir` command names one.
    explicit Session(CueSource& cues = driverCues());
    ~Session();

    // Runs one script line; returns an error message for a line that cannot be understood.
    std::optional<std::string> execute(const std::string& line, std::ostream& out);

    // Runs a whole script: 0 when it ran to its end, 2 at the first bad line, 1 when the bot
    // found a broken invariant (the message, on `err`, starts with "line N:").
    int run(std::istream& script, std::ostream& out, std::ostream& err);

    Program& program() { return *program_; }
    RecordingSound& sound() { return sound_; }
    FixedCalendar& calendar() { return calendar_; }
    // What the last `bot` line found broken; empty while every invariant held.
    const std::string& botViolation() const { return botViolation_; }

    // The dump line: everything the game shows, as one JSON object.
    std::string dump();

private:
    RecordingSound sound_;
    VirtualSeedClock seedClock_;
    FixedCalendar calendar_;
    EndFlag end_;
    std::filesystem::path tempDir_;
    std::unique_ptr<Program> program_;
    std::string botViolation_;  // what the last `bot` line found broken, if anything
};

}  // namespace corvallo
