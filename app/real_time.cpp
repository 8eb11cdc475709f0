#include "app/real_time.h"

namespace corvallo::desktop {

RealTime::RealTime(corvallo::Scheduler& scheduler, std::function<void()> afterTicks, Clock clock)
    : scheduler_(scheduler), afterTicks_(std::move(afterTicks)), clock_(std::move(clock))
{
    if (!clock_) {
        elapsed_.start();
        clock_ = [this] { return elapsed_.nsecsElapsed(); };
    }
    startNs_ = clock_();
    startMs_ = scheduler_.now();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RealTime::fire);
    scheduler_.onChange = [this] { arm(); };
    arm();
}

RealTime::~RealTime() { scheduler_.onChange = nullptr; }

std::int64_t RealTime::now() const { return startMs_ + (clock_() - startNs_) / 1'000'000; }

void RealTime::catchUp()
{
    scheduler_.runUntil(now());
    arm();
}

void RealTime::fire()
{
    catchUp();
    if (afterTicks_) afterTicks_();
}

void RealTime::arm()
{
    const std::optional<std::int64_t> due = scheduler_.nextDue();
    if (!due) {
        timer_.stop();
        return;
    }
    // Round up, so the timer never fires a fraction of a millisecond before the tick is due
    // and has to be armed again for nothing.
    const std::int64_t remainingNs = (*due - startMs_) * 1'000'000 - (clock_() - startNs_);
    const std::int64_t ms = remainingNs <= 0 ? 0 : (remainingNs + 999'999) / 1'000'000;
    timer_.start(static_cast<int>(std::min<std::int64_t>(ms, 1 << 30)));
}

}  // namespace corvallo::desktop
