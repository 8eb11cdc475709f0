// How loud a cue is, the way a listener hears it: K-weighted loudness after ITU-R BS.1770
// (gated 400 ms blocks, 75 % overlap), and the sample peak. Shared by the cue maker, which levels
// every cue with it, and the asset tests, which check the result.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace corvallo::sounds {

// One second-order section, direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The K-weighting filter at any sample rate: the head's high shelf (+4 dB above about 1.7 kHz)
// and the low cut at about 38 Hz, designed from their analogue prototypes.
inline std::vector<Biquad> kWeighting(double rate)
{
    const double pi = std::numbers::pi;
    double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    f0 = 38.13547087602444;
    q = 0.5003270373238773;
    k = std::tan(pi * f0 / rate);
    a0 = 1.0 + k / q + k * k;
    Biquad lowCut{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    return {shelf, lowCut};
}

// Integrated loudness in LUFS of `channels` (each a list of samples in -1..1, all the same
// length). A cue shorter than one block is measured as one block of its own length. Silence
// gives -70.
inline double loudnessLufs(const std::vector<std::vector<double>>& channels, double rate)
{
    if (channels.empty() || channels[0].empty()) return -70.0;
    const std::size_t n = channels[0].size();
    std::vector<double> power(n, 0.0);  // K-weighted power summed over the channels
    for (const auto& ch : channels) {
        auto filters = kWeighting(rate);
        for (std::size_t i = 0; i < n; ++i) {
            double v = ch[i];
            for (auto& f : filters) v = f.step(v);
            power[i] += v * v;
        }
    }
    std::vector<double> prefix(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + power[i];
    const std::size_t block = std::min(n, static_cast<std::size_t>(std::lround(0.4 * rate)));
    const std::size_t hop = std::max<std::size_t>(1, block / 4);
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= n; start += hop)
        blocks.push_back((prefix[start + block] - prefix[start]) / static_cast<double>(block));
    auto lufs = [](double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-30)); };
    auto gatedMean = [&](double gate) {
        double sum = 0.0;
        int count = 0;
        for (double z : blocks)
            if (lufs(z) > gate) {
                sum += z;
                ++count;
            }
        return count ? sum / count : 0.0;
    };
    const double ungated = gatedMean(-70.0);
    if (ungated <= 0.0) return -70.0;
    return std::max(-70.0, lufs(gatedMean(lufs(ungated) - 10.0)));
}

inline double samplePeak(const std::vector<std::vector<double>>& channels)
{
    double peak = 0.0;
    for (const auto& ch : channels)
        for (double s : ch) peak = std::max(peak, std::abs(s));
    return peak;
}

inline double decibels(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-12)); }

}  // namespace corvallo::sounds
