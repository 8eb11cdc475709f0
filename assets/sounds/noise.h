// A repeatable noise source: the same cue always comes out byte for byte the same.
#pragma once

#include <cstdint>

namespace corvallo::sounds {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double unit()  // uniform in 0..1
    {
        // xorshift32: small, fast and the same on every machine
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 4294967296.0;
    }
    double white() { return unit() * 2.0 - 1.0; }  // uniform in -1..1

private:
    std::uint32_t state_;
};

}  // namespace corvallo::sounds
