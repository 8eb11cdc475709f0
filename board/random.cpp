/*
 * Each fresh draw advances the state by a fixed step and mixes the result; uniform keeps the top
 * 53 bits, scaled by 2^-53 into [0, 1), but queued draws come first, oldest first.
 */
#include "board/random.h"

namespace corvallo {
namespace {

// SplitMix64's finaliser: a strong 64-bit mix.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void Random::seed(std::uint64_t seed) { state_ = mix(seed + 0x9E3779B97F4A7C15ULL); }

void Random::reseed(std::uint64_t clockReading)
{
    // The XOR keeps the old state in play.
    state_ = mix(state_ ^ mix(clockReading + 0xD1B54A32D192ED03ULL));
}

std::uint64_t Random::next()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    return mix(state_);
}

double Random::uniform()
{
    if (!queued_.empty()) {
        double u = queued_.front();
        queued_.pop_front();
        return u;
    }
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

}  // namespace corvallo
