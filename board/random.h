// The game's random generator: uniform reals in [0, 1), re-seeded from the clock before each
// column of a card and each reel of a roll. A re-seed mixes the clock reading into the state
// instead of replacing it, so a clock reading that was already used never brings back the
// numbers drawn after it. Scripts can seed it and queue exact draws to set up any card or reel.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace corvallo {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { this->seed(seed); }

    void seed(std::uint64_t seed);
    void reseed(std::uint64_t clockReading);  // consumes no queued draw
    double uniform();                         // the next queued draw, or a fresh one

    // The next draws return exactly these reals, in order; a second call appends.
    void queue(const std::vector<double>& draws) { queued_.insert(queued_.end(), draws.begin(), draws.end()); }

    // floor(n * u) for a fresh draw u: one of 0 .. n - 1, each equally likely.
    int below(int n) { return static_cast<int>(n * uniform()); }

private:
    std::uint64_t next();
    std::uint64_t state_ = 0;
    std::deque<double> queued_;
};

}  // namespace corvallo
