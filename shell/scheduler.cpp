/*
 * Runs timers in virtual time. A timer that is on sits in running_ with a due time and a start
 * order. nextTimer picks the earliest due tick, breaking ties by order. tick moves time forward to
 * that tick and re-arms the timer before its handler runs.
 */
#include "shell/scheduler.h"

#include <algorithm>

namespace corvallo {

void Timer::arm()
{
    // A short interval counts the host's period instead: with a shortest period of 16, interval 1
    // and now 100, the tick falls due at 116.
    due_ = scheduler_->now_ + std::max(interval_, scheduler_->shortestPeriod_);
    order_ = scheduler_->nextOrder_++;
}

void Timer::setEnabled(bool on)
{
    if (on == on_) return;
    on_ = on;
    auto& running = scheduler_->running_;
    if (on_) {
        arm();
        running.push_back(this);
    } else {
        running.erase(std::find(running.begin(), running.end(), this));
    }
    scheduler_->changed();
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    if (on_) {
        arm();
        scheduler_->changed();
    }
}

Timer& Scheduler::create(std::string name, int interval, std::function<void()> handler)
{
    // A deque keeps each Timer at a fixed address as more are added, so the returned reference and
    // running_ pointers stay valid.
    timers_.push_back(Timer(*this, std::move(name), interval, std::move(handler)));
    return timers_.back();
}

std::optional<std::int64_t> Scheduler::nextDue() const
{
    if (halted_) return std::nullopt;
    std::optional<std::int64_t> best;
    for (const Timer* t : running_)
        if (!best || t->due_ < *best) best = t->due_;
    return best;
}

Timer* Scheduler::nextTimer(std::int64_t until)
{
    if (halted_) return nullptr;
    Timer* next = nullptr;
    for (Timer* t : running_)
        if (t->due_ <= until &&
            (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->order_ < next->order_)))
            next = t;
    return next;
}

void Scheduler::tick(Timer& t)
{
    if (t.due_ > now_) now_ = t.due_;
    t.arm();  // the next countdown starts at this tick; the handler may change it
    t.handler_();
}

void Scheduler::runUntil(std::int64_t until)
{
    // While inRun_ is set, timer changes do not call onChange; runUntil calls it once at the end.
    inRun_ = true;
    while (Timer* next = nextTimer(until)) tick(*next);
    if (until > now_) now_ = until;
    inRun_ = false;
    if (onChange) onChange();
}

bool Scheduler::runNext(std::int64_t until)
{
    Timer* next = nextTimer(until);
    if (!next) return false;
    inRun_ = true;
    tick(*next);
    inRun_ = false;
    if (onChange) onChange();
    return true;
}

}  // namespace corvallo
