// The game's one scheduler on the monotonic clock: a single precise single-shot timer armed for
// the next due tick, and none at all while no game timer is on, so an idle board never wakes.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "shell/scheduler.h"

namespace corvallo::desktop {

class RealTime : public QObject {
public:
    // Nanoseconds since an arbitrary start; the tests pass a clock they set by hand.
    using Clock = std::function<std::int64_t()>;

    // `afterTicks` runs after every batch of ticks, so the screen can follow.
    RealTime(corvallo::Scheduler& scheduler, std::function<void()> afterTicks, Clock clock = {});
    ~RealTime() override;

    // The scheduler's time that corresponds to the clock now.
    std::int64_t now() const;
    // Runs every tick due by now, in order, however late the event loop is.
    void catchUp();

    bool armed() const { return timer_.isActive(); }
    int armedInterval() const { return timer_.interval(); }

private:
    void arm();
    void fire();

    corvallo::Scheduler& scheduler_;
    std::function<void()> afterTicks_;
    Clock clock_;
    QElapsedTimer elapsed_;
    std::int64_t startNs_;
    std::int64_t startMs_;  // the scheduler's time when the clock started
    QTimer timer_;
};

}  // namespace corvallo::desktop
