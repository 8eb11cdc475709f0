#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/scheduler.h"

namespace corvallo::testing {
namespace {

// A scheduler whose timers note every tick as (name, time).
class SchedulerTest : public ::testing::Test {
protected:
    Timer& make(const std::string& name, int interval)
    {
        return s.create(name, interval, [this, name] { ticks.push_back({name, s.now()}); });
    }
    std::vector<std::pair<std::string, std::int64_t>> ticks;
    Scheduler s;
};

using Ticks = std::vector<std::pair<std::string, std::int64_t>>;

TEST_F(SchedulerTest, FirstTickComesOneIntervalAfterSwitchingOnThenEveryInterval)
{
    Timer& t = make("Timer1", 75);
    s.advance(10);
    t.setEnabled(true);
    EXPECT_EQ(s.nextDue(), 85);
    s.runUntil(235);
    EXPECT_EQ(ticks, (Ticks{{"Timer1", 85}, {"Timer1", 160}, {"Timer1", 235}}));
    EXPECT_EQ(s.now(), 235);
}

TEST_F(SchedulerTest, NothingIsDueWhileEveryTimerIsOffAndTimeStillPasses)
{
    Timer& t = make("Timer2", 1000);
    EXPECT_FALSE(s.nextDue());
    t.setEnabled(true);
    t.setEnabled(false);
    EXPECT_FALSE(s.nextDue());
    s.advance(5000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(s.now(), 5000);
}

// What happens to a running countdown of 100 ms when, 40 ms in, the timer is touched.
struct TouchCase {
    const char* what;
    void (*touch)(Timer&);
    std::int64_t firstTick;
};
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.what; }

class CountdownTouch : public SchedulerTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(CountdownTouch, RestartsOnlyWhenTheRulesSaySo)
{
    Timer& t = make("T", 100);
    t.setEnabled(true);
    s.advance(40);
    GetParam().touch(t);
    s.advance(1000 - 40);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front().second, GetParam().firstTick);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CountdownTouch,
    ::testing::Values(
        TouchCase{"switching on a timer that is on changes nothing", [](Timer& t) { t.setEnabled(true); }, 100},
        TouchCase{"off and on again restarts", [](Timer& t) { t.setEnabled(false); t.setEnabled(true); }, 140},
        TouchCase{"a new interval restarts", [](Timer& t) { t.setInterval(100); }, 140},
        TouchCase{"a shorter interval restarts from now", [](Timer& t) { t.setInterval(30); }, 70}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SchedulerTest, AnIntervalSetWhileOffWaitsForTheTimerToBeSwitchedOn)
{
    Timer& t = make("T", 100);
    s.advance(40);
    t.setInterval(10);
    EXPECT_FALSE(s.nextDue());
    s.advance(20);
    t.setEnabled(true);
    EXPECT_EQ(s.nextDue(), 70);
}

TEST_F(SchedulerTest, TicksDueTogetherRunInTheOrderTheirCountdownsStarted)
{
    Timer& late = make("late", 10);  // created first, started second
    Timer& early = make("early", 20);
    early.setEnabled(true);  // due at 20
    s.advance(10);
    late.setEnabled(true);   // due at 20 too, started later
    s.advance(10);
    EXPECT_EQ(ticks, (Ticks{{"early", 20}, {"late", 20}}));
}

TEST_F(SchedulerTest, ATimerCountsItsNextTickFromItsLastTickWhenOrderingSameMomentTicks)
{
    Timer& fast = make("fast", 10);
    Timer& slow = make("slow", 20);
    fast.setEnabled(true);
    slow.setEnabled(true);
    s.advance(20);
    // At 20 the slow timer's countdown (from 0) is older than the fast one's (from its tick at 10).
    EXPECT_EQ(ticks, (Ticks{{"fast", 10}, {"slow", 20}, {"fast", 20}}));
}

TEST_F(SchedulerTest, ATimerSwitchedOnInsideATickCountsFromThatTick)
{
    Timer& second = make("second", 30);
    Timer& first = s.create("first", 100, [&] {
        ticks.push_back({"first", s.now()});
        if (!second.enabled()) second.setEnabled(true);
    });
    first.setEnabled(true);
    s.runUntil(160);  // one call spans both: the second timer counts from 100, not from 0 or 160
    EXPECT_EQ(ticks, (Ticks{{"first", 100}, {"second", 130}, {"second", 160}}));
}

TEST_F(SchedulerTest, AHandlerThatSwitchesItsTimerOffTicksOnce)
{
    Timer* self = nullptr;
    Timer& once = s.create("Timer0", 1, [&] {
        ticks.push_back({"Timer0", s.now()});
        self->setEnabled(false);
    });
    self = &once;
    once.setEnabled(true);
    s.advance(100);
    EXPECT_EQ(ticks, (Ticks{{"Timer0", 1}}));
}

// The farewell pattern: on at 1 ms, the first tick sets 4000 ms, which counts from that tick.
TEST_F(SchedulerTest, AHandlerThatChangesItsIntervalCountsTheNewOneFromItsTick)
{
    Timer* self = nullptr;
    Timer& t = s.create("timer00", 1, [&] {
        ticks.push_back({"timer00", s.now()});
        if (self->interval() == 1) self->setInterval(4000);
    });
    self = &t;
    s.advance(500);
    t.setEnabled(true);
    s.advance(10000);
    EXPECT_EQ(ticks, (Ticks{{"timer00", 501}, {"timer00", 4501}, {"timer00", 8501}}));
}

TEST_F(SchedulerTest, AHaltedSchedulerRunsNoMoreTicksButTimeGoesOn)
{
    Timer& t = make("T", 10);
    t.setEnabled(true);
    s.advance(10);
    s.halt();
    s.advance(100);
    EXPECT_EQ(ticks, (Ticks{{"T", 10}}));
    EXPECT_FALSE(s.nextDue());
    EXPECT_EQ(s.now(), 110);
}

TEST_F(SchedulerTest, TimeNeverRunsBackwards)
{
    s.advance(100);
    s.runUntil(50);
    EXPECT_EQ(s.now(), 100);
}

// The desktop's next opportunity is the screen's next refresh: a 1 ms timer then ticks once a
// refresh, while every longer interval keeps its own rhythm and every interval reads as set.
TEST_F(SchedulerTest, AShortestPeriodSlowsOnlyTheTimersShorterThanIt)
{
    EXPECT_EQ(s.shortestPeriod(), 1);
    Timer& splat = make("Timer9", 1);
    Timer& deal = make("Timer1", 75);
    Timer& check = make("Timer5", 17);
    s.setShortestPeriod(17);
    splat.setEnabled(true);
    deal.setEnabled(true);
    check.setEnabled(true);
    s.runUntil(75);
    EXPECT_EQ(ticks, (Ticks{{"Timer9", 17}, {"Timer5", 17}, {"Timer9", 34}, {"Timer5", 34}, {"Timer9", 51},
                            {"Timer5", 51}, {"Timer9", 68}, {"Timer5", 68}, {"Timer1", 75}}));
    EXPECT_EQ(splat.interval(), 1);

    // Back to the default: the next countdown is a millisecond again.
    s.setShortestPeriod(1);
    splat.setEnabled(false);
    splat.setEnabled(true);
    EXPECT_EQ(s.nextDue(), 76);
}

TEST_F(SchedulerTest, TheDesktopIsToldWheneverTheNextTickMayHaveMoved)
{
    Timer& t = make("T", 10);
    int told = 0;
    s.onChange = [&] { ++told; };
    t.setEnabled(true);
    EXPECT_EQ(told, 1);
    t.setInterval(20);
    EXPECT_EQ(told, 2);
    t.setEnabled(false);
    EXPECT_EQ(told, 3);
}

}  // namespace
}  // namespace corvallo::testing
