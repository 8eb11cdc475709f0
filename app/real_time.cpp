#include "app/real_time.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace corvallo::desktop {
namespace {

constexpr qreal kUnknownRefreshHz = 60;
constexpr int kLongestShortestPeriodMs = 50;

}  // namespace

std::int64_t refreshNs(const QScreen* screen)
{
    const qreal hz = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : kUnknownRefreshHz;
    return static_cast<std::int64_t>(1e9 / hz);
}

int shortestTimerPeriod()
{
    std::int64_t ns = 0;
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible()) ns = std::max(ns, refreshNs(window->screen()));
    if (ns == 0) ns = refreshNs(QGuiApplication::primaryScreen());
    const std::int64_t ms = (ns + 999'999) / 1'000'000;
    return static_cast<int>(std::clamp<std::int64_t>(ms, 1, kLongestShortestPeriodMs));
}

RealTime::RealTime(corvallo::Scheduler& scheduler, std::function<void()> afterTick, Clock clock)
    : scheduler_(scheduler), afterTick_(std::move(afterTick)), clock_(std::move(clock))
{
    if (!clock_) {
        elapsed_.start();
        clock_ = [this] { return elapsed_.nsecsElapsed(); };
    }
    startNs_ = clock_();
    startMs_ = scheduler_.now();
    scheduler_.setShortestPeriod(shortestTimerPeriod());
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RealTime::catchUp);
    scheduler_.onChange = [this] { arm(); };
    arm();
}

RealTime::~RealTime() { scheduler_.onChange = nullptr; }

std::int64_t RealTime::now() const { return startMs_ + (clock_() - startNs_) / 1'000'000; }

void RealTime::catchUp()
{
    // The game may have moved to a screen of another rate since the last batch; a 1 ms timer
    // switched on from here on counts down the new period.
    scheduler_.setShortestPeriod(shortestTimerPeriod());
    // One tick at a time, the screen brought in line after each: when the event loop comes
    // late, two frames of an animation still reach the screen one after the other instead of
    // the second overwriting the first unseen.
    const std::int64_t until = now();
    while (scheduler_.runNext(until))
        if (afterTick_) afterTick_();
    scheduler_.runUntil(until);
    arm();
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
