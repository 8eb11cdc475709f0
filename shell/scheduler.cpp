#include "shell/scheduler.h"

namespace corvallo {

void Timer::arm()
{
    due_ = scheduler_->now_ + interval_;
    order_ = scheduler_->nextOrder_++;
}

void Timer::setEnabled(bool on)
{
    if (on == on_) return;
    on_ = on;
    if (on_) arm();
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
    timers_.push_back(Timer(*this, std::move(name), interval, std::move(handler)));
    return timers_.back();
}

std::optional<std::int64_t> Scheduler::nextDue() const
{
    if (halted_) return std::nullopt;
    std::optional<std::int64_t> best;
    for (const Timer& t : timers_)
        if (t.on_ && (!best || t.due_ < *best)) best = t.due_;
    return best;
}

void Scheduler::runUntil(std::int64_t until)
{
    inRun_ = true;
    while (!halted_) {
        Timer* next = nullptr;
        for (Timer& t : timers_)
            if (t.on_ && t.due_ <= until &&
                (!next || t.due_ < next->due_ || (t.due_ == next->due_ && t.order_ < next->order_)))
                next = &t;
        if (!next) break;
        if (next->due_ > now_) now_ = next->due_;
        next->arm();  // the next countdown starts at this tick; the handler may change it
        next->handler_();
    }
    if (until > now_) now_ = until;
    inRun_ = false;
    if (onChange) onChange();
}

}  // namespace corvallo
