// The game's one scheduler on the monotonic clock: a single precise single-shot timer armed for
// the next due tick, and none at all while no game timer is on, so an idle board never wakes.
//
// On the desktop the next opportunity of a 1 ms timer is the screen's next refresh: the
// scheduler's shortest period is one refresh of the screen the game is on, so each frame such a
// timer draws (the splat's) can be seen.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "shell/scheduler.h"

class QScreen;

namespace corvallo::desktop {

// One refresh of `screen` in nanoseconds: 60 Hz for a screen that does not say, or none.
std::int64_t refreshNs(const QScreen* screen);

// One refresh of the slowest screen that shows a window of the game (the primary screen while
// none is shown), in whole milliseconds rounded up. Never more than 50 ms, so that no screen,
// however slow, changes the rhythm of the game's 50 and 75 ms timers.
int shortestTimerPeriod();

class RealTime : public QObject {
public:
    // Nanoseconds since an arbitrary start; the tests pass a clock they set by hand.
    using Clock = std::function<std::int64_t()>;

    // `afterTick` runs after every tick, so the screen can follow each of them.
    RealTime(corvallo::Scheduler& scheduler, std::function<void()> afterTick, Clock clock = {});
    ~RealTime() override;

    // The scheduler's time that corresponds to the clock now.
    std::int64_t now() const;
    // Runs every tick due by now, in order, however late the event loop is.
    void catchUp();

    bool armed() const { return timer_.isActive(); }
    int armedInterval() const { return timer_.interval(); }

private:
    void arm();

    corvallo::Scheduler& scheduler_;
    std::function<void()> afterTick_;
    Clock clock_;
    QElapsedTimer elapsed_;
    std::int64_t startNs_;
    std::int64_t startMs_;  // the scheduler's time when the clock started
    QTimer timer_;
};

}  // namespace corvallo::desktop
