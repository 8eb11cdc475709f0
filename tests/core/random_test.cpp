#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "board/random.h"

namespace corvallo::testing {
namespace {

std::vector<double> draws(Random& r, int n)
{
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(r.uniform());
    return out;
}

TEST(RandomTest, TheSameSeedGivesTheSameDrawsAndAnotherSeedOthers)
{
    Random a(7), b(7), c(8);
    const auto first = draws(a, 20);
    EXPECT_EQ(first, draws(b, 20));
    EXPECT_NE(first, draws(c, 20));
    a.seed(7);
    EXPECT_EQ(draws(a, 20), first);
}

TEST(RandomTest, DrawsLieInTheUnitIntervalAndEveryOutcomeOfADrawComesUp)
{
    Random r(3);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const double u = r.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const int n = r.below(15);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 15);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 15u);
}

TEST(RandomTest, QueuedDrawsComeFirstInOrderAndASecondQueueAppends)
{
    Random r(5), plain(5);
    r.queue({0.5, 0.25});
    r.queue({0.75});
    EXPECT_EQ(r.uniform(), 0.5);
    EXPECT_EQ(r.uniform(), 0.25);
    EXPECT_EQ(r.uniform(), 0.75);
    // Used up, the generator goes on as seeded, as if nothing had been queued.
    EXPECT_EQ(draws(r, 5), draws(plain, 5));
}

TEST(RandomTest, ReseedingConsumesNoQueuedDraw)
{
    Random r;
    r.queue({0.125, 0.875});
    r.reseed(1000);
    EXPECT_EQ(r.uniform(), 0.125);
    r.reseed(1001);
    EXPECT_EQ(r.uniform(), 0.875);
}

TEST(RandomTest, QueuedDrawsTurnIntoTheNumbersTheyName)
{
    Random r;
    r.queue({0.0, 0.999, 1.0 / 15, 14.0 / 15});
    EXPECT_EQ(r.below(15), 0);
    EXPECT_EQ(r.below(15), 14);
    EXPECT_EQ(r.below(15), 1);
    EXPECT_EQ(r.below(15), 14);
}

// The clock moves slower than the game re-seeds: a reading already used must not bring back the
// numbers drawn after it.
TEST(RandomTest, ARepeatedClockReadingDoesNotRepeatTheDraws)
{
    Random r(1);
    r.reseed(42);
    const auto first = draws(r, 5);
    r.reseed(42);
    EXPECT_NE(draws(r, 5), first);

    // Yet a re-seed depends on what came before, so a run replays exactly from its seed.
    Random again(1);
    again.reseed(42);
    EXPECT_EQ(draws(again, 5), first);
}

}  // namespace
}  // namespace corvallo::testing
