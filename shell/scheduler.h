// One scheduler runs every timer of every window. Time is whole milliseconds; the driver and the
// tests advance it by hand (virtual time), the desktop program from its monotonic clock.
//
// The rules every timer follows:
// - switched on at time t with interval i, it first ticks at t + i, then every i ms after its
//   last tick while it stays on and its interval is unchanged;
// - switching on a timer that is on changes nothing; switching it off and on again, or setting
//   its interval while it is on, restarts its countdown from that moment;
// - a handler runs at the moment of its tick, so a timer switched on inside a tick at T counts
//   from T;
// - ticks due at the same moment run in the order in which their countdowns were started.
//
// An interval of 1 ms means "at the next opportunity". What the next opportunity is belongs to
// the host: by default (and in the driver) it is the next millisecond; the desktop program makes
// it the screen's next refresh, so that each frame a 1 ms timer draws can be seen.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvallo {

class Scheduler;

class Timer {
public:
    const std::string& name() const { return name_; }
    bool enabled() const { return on_; }
    int interval() const { return interval_; }
    void setEnabled(bool on);
    void setInterval(int ms);

private:
    friend class Scheduler;
    Timer(Scheduler& s, std::string name, int interval, std::function<void()> handler)
        : scheduler_(&s), name_(std::move(name)), interval_(interval), handler_(std::move(handler)) {}
    void arm();

    Scheduler* scheduler_;
    std::string name_;
    int interval_;
    std::function<void()> handler_;
    bool on_ = false;
    std::int64_t due_ = 0;
    std::uint64_t order_ = 0;  // when its countdown started, for ticks due at the same moment
};

class Scheduler {
public:
    std::int64_t now() const { return now_; }

    // The timer lives as long as the scheduler; it starts off.
    Timer& create(std::string name, int interval, std::function<void()> handler);

    // The moment of the next tick, or nothing while no timer is on.
    std::optional<std::int64_t> nextDue() const;

    // Runs every tick due up to and including `until`, in time order, then sets the time to
    // `until` (never backwards).
    void runUntil(std::int64_t until);
    void advance(std::int64_t ms) { runUntil(now_ + ms); }

    // Runs the one tick due next, if it falls due by `until`, and sets the time to it; false
    // when no tick falls due by then. Calling it until it returns false runs the same ticks in
    // the same order as runUntil(until), one at a time, so a caller can look at the game
    // between two ticks.
    bool runNext(std::int64_t until);

    // Called whenever the next due tick may have moved: the desktop program re-arms its one
    // toolkit timer from here.
    std::function<void()> onChange;

    // The host's shortest timer period: a timer whose interval is shorter counts down this
    // period instead, from its next countdown on. Its interval as read stays what the game set.
    void setShortestPeriod(int ms) { shortestPeriod_ = ms < 1 ? 1 : ms; }
    int shortestPeriod() const { return shortestPeriod_; }

    // Once the program has ended no tick runs any more; time still passes.
    void halt() { halted_ = true; }
    bool halted() const { return halted_; }

private:
    friend class Timer;
    void changed()
    {
        if (onChange && !inRun_) onChange();
    }
    Timer* nextTimer(std::int64_t until);  // the timer whose tick comes next, if due by `until`
    void tick(Timer& t);

    std::deque<Timer> timers_;
    std::vector<Timer*> running_;  // the timers that are on: a tick is looked for among these alone
    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
    int shortestPeriod_ = 1;
    bool inRun_ = false;
    bool halted_ = false;
};

}  // namespace corvallo
