/*
 * Turns a band recording into a cue's finished WAV bytes. master() works out the frame count from
 * the catalogue's byte size, then runs resample, fade, level and wavImage in that order on one set
 * of per-channel sample lists. The fades come before levelling, so the gain scales the ramps as
 * they were shaped. Levelling runs the look-ahead limiter and the shared loudness meter in a loop.
 * samplesOf() reads such an image back, taking the samples to start right after the 44-byte header
 * that wavImage writes.
 */
#include "assets/sounds/master.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/sounds/cue_kinds.h"
#include "assets/sounds/loudness.h"
#include "assets/sounds/noise.h"

namespace corvallo::sounds {
namespace {

using Channels = std::vector<std::vector<double>>;

// Band-limited resampling (libsamplerate's best sinc) to `rate`, `frames` long.
Channels resample(const Stereo& take, int rate, int channelCount, int frames)
{
    // The take always has two sides; they are packed interleaved into floats, the layout
    // libsamplerate expects.
    const std::size_t n = take.left.size();
    std::vector<float> in(n * channelCount);
    for (std::size_t i = 0; i < n; ++i) {
        if (channelCount == 2) {
            in[2 * i] = static_cast<float>(take.left[i]);
            in[2 * i + 1] = static_cast<float>(take.right[i]);
        } else {
            // A mono cue gets the mean of the two sides, so a sound panned hard to one side comes
            // out at half amplitude.
            in[i] = static_cast<float>(0.5 * (take.left[i] + take.right[i]));
        }
    }
    const double ratio = static_cast<double>(rate) / take.rate;
    // Output room is the expected frame count rounded up plus 64 spare frames. For example, 1000
    // frames taken from 44100 to 22050 Hz give a ratio of 0.5 and room for 564.
    const long room = static_cast<long>(std::ceil(n * ratio)) + 64;
    std::vector<float> out(static_cast<std::size_t>(room) * channelCount, 0.0f);
    SRC_DATA data{};
    data.data_in = in.data();
    data.input_frames = static_cast<long>(n);
    data.data_out = out.data();
    data.output_frames = room;
    data.src_ratio = ratio;
    long made = 0;
    // An empty take or a failed conversion leaves made at 0, so the cue comes out as silence
    // rather than as an error.
    if (n > 0 && src_simple(&data, SRC_SINC_BEST_QUALITY, channelCount) == 0) made = data.output_frames_gen;
    // The result is always exactly `frames` long: shorter output is padded with zeros and longer
    // output is cut.
    Channels result(channelCount, std::vector<double>(frames, 0.0));
    for (int c = 0; c < channelCount; ++c)
        for (long i = 0; i < std::min<long>(made, frames); ++i) result[c][i] = out[i * channelCount + c];
    return result;
}

// Applies raised-cosine ramps of at least 2 frames, in place, to every channel. With endBy set,
// the fade-out finishes at that time and every frame after it is zeroed.
void fade(Channels& ch, int rate, double fadeMs, double fadeOutMs, double endBy)
{
    const int n = static_cast<int>(ch[0].size());
    const int in = std::max(2, static_cast<int>(fadeMs * 0.001 * rate));
    const int out = std::max(2, static_cast<int>(fadeOutMs * 0.001 * rate));
    // Rises from 0 at i = 0 towards 1 at len; with len 4, i = 2 gives 0.5.
    auto ramp = [](int i, int len) { return 0.5 - 0.5 * std::cos(std::numbers::pi * i / len); };
    int last = n;  // the first frame that is silent at the end
    // With endBy 0.5 s at 22050 Hz, last is 11025; a time past the cue's end is capped to n.
    if (endBy > 0.0) last = std::min(n, static_cast<int>(endBy * rate));
    for (auto& c : ch) {
        for (int i = 0; i < std::min(in, n); ++i) c[i] *= ramp(i, in);
        // Counts back from last - 1, so that frame is multiplied by 0 and earlier ones by a rising
        // ramp.
        for (int i = 0; i < std::min(out, last); ++i) c[last - 1 - i] *= ramp(i, out);
        for (int i = last; i < n; ++i) c[i] = 0.0;
    }
}

// A look-ahead peak limiter: the gain dips smoothly just before a peak that would pass the
// ceiling and recovers over a few tens of milliseconds, so no sample passes it and nothing clips.
void limit(Channels& ch, int rate, double ceiling)
{
    const int n = static_cast<int>(ch[0].size());
    // For each frame, need holds the largest gain that keeps every channel at or under the
    // ceiling, or 1 where none passes it.
    std::vector<double> need(n, 1.0);
    for (const auto& c : ch)
        for (int i = 0; i < n; ++i)
            if (std::abs(c[i]) > ceiling) need[i] = std::min(need[i], ceiling / std::abs(c[i]));
    // One-pole coefficients per sample: a 1.5 ms time constant for the attack and 60 ms for the
    // release.
    const double attack = 1.0 - std::exp(-1.0 / (0.0015 * rate));
    const double release = 1.0 - std::exp(-1.0 / (0.060 * rate));
    std::vector<double> gain(need);
    // Forward pass: the gain may fall at once to need, but climbs back towards 1 only at the
    // release rate.
    for (int i = 1; i < n; ++i) gain[i] = std::min(need[i], gain[i - 1] + (1.0 - gain[i - 1]) * release);
    // Backward pass: each dip is spread over the frames before it at the attack rate, which gives
    // the look-ahead. Taking the minimum keeps every frame at or under its need.
    for (int i = n - 2; i >= 0; --i) gain[i] = std::min(gain[i], gain[i + 1] + (1.0 - gain[i + 1]) * attack);
    for (auto& c : ch)
        for (int i = 0; i < n; ++i) c[i] *= gain[i];
}

// Scale towards the aimed loudness, holding the peaks with the limiter; a few rounds, since
// the limiter takes back a little of what the gain gave.
void level(Channels& ch, int rate, double aimLufs)
{
    // 0.25 dB below kPeakCeilingDb, about 0.866 in amplitude.
    const double ceiling = std::pow(10.0, (kPeakCeilingDb - 0.25) / 20.0);
    // Each round starts from the unscaled copy, so gainDb is an absolute setting and the limiter's
    // losses do not compound.
    const Channels dry = ch;
    double gainDb = 0.0;
    for (int round = 0; round < 4; ++round) {
        ch = dry;
        const double g = std::pow(10.0, gainDb / 20.0);
        for (auto& c : ch)
            for (double& s : c) s *= g;
        limit(ch, rate, ceiling);
        const double now = loudnessLufs(ch, rate);
        // Stops on a near-silent result or within 0.1 LU of the aim. Otherwise the shortfall is
        // added: measuring -16.5 against an aim of -14 adds 2.5 dB. After four rounds the last
        // limited version stays.
        if (now <= -69.0 || std::abs(aimLufs - now) < 0.1) break;
        gainDb += aimLufs - now;
    }
}

// Writes a 44-byte PCM header followed by interleaved little-endian samples. 8-bit samples are
// unsigned with 128 as zero; 16-bit samples are signed.
std::vector<std::uint8_t> wavImage(const Channels& ch, const CueEntry& cue, std::uint32_t ditherSeed)
{
    const int bytesPerSample = cue.bitsPerSample / 8;
    const int frames = static_cast<int>(ch[0].size());
    // For example, 22050 frames of 8-bit mono give 22050 data bytes; 16-bit stereo would take 4
    // bytes a frame.
    const auto dataBytes = static_cast<std::uint32_t>(frames * cue.channels * bytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    auto u32 = [&](std::uint32_t v) {
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* s) {
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(s[k]));
    };
    tag("RIFF");
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // data.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(static_cast<std::uint16_t>(cue.channels));
    u32(static_cast<std::uint32_t>(cue.sampleRate));
    u32(static_cast<std::uint32_t>(cue.sampleRate * cue.channels * bytesPerSample));
    u16(static_cast<std::uint16_t>(cue.channels * bytesPerSample));
    u16(static_cast<std::uint16_t>(cue.bitsPerSample));
    tag("data");
    u32(dataBytes);

    // Triangular dither of one step before rounding; the ceiling in steps keeps the peak of the
    // dithered sound at or under -1 dBFS as well.
    Noise dither(ditherSeed);
    const double full = cue.bitsPerSample == 8 ? 128.0 : 32768.0;
    // The largest step allowed: floor(128 × 0.891) = 114 for 8 bits, and floor(32768 × 0.891) =
    // 29204 for 16 bits.
    const double top = std::floor(full * std::pow(10.0, kPeakCeilingDb / 20.0));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < cue.channels; ++c) {
            // The difference of two uniform draws is triangular over -1..1 steps and centred on
            // zero.
            const double d = dither.unit() - dither.unit();
            const double v = std::clamp(std::round(ch[c][i] * full + d), -top, top);
            // The signed step is offset by 128; a limit of ±114 keeps the byte in 14..242.
            if (cue.bitsPerSample == 8) out.push_back(static_cast<std::uint8_t>(128.0 + v));
            else u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
        }
    }
    return out;
}

}  // namespace

// Dither is added only once, after the final gain is known, inside wavImage.
std::vector<std::uint8_t> master(const Stereo& take, const CueEntry& cue, const Mastering& how)
{
    const int frameBytes = cue.bitsPerSample / 8 * cue.channels;
    // The catalogue's byte size fixes the length: 44 + 11025 bytes of 8-bit mono give 11025
    // frames.
    const int frames = (cue.bytes - 44) / frameBytes;
    Channels ch = resample(take, cue.sampleRate, cue.channels, frames);
    fade(ch, cue.sampleRate, how.fadeMs, how.fadeOutMs, how.endBy);
    level(ch, cue.sampleRate, how.loudnessLufs);  // a gain: the faded ends stay silent
    return wavImage(ch, cue, how.ditherSeed);
}

// Expects the data to begin at byte 44. A trailing partial frame is ignored, and an image of 44
// bytes or fewer gives empty channels.
std::vector<std::vector<double>> samplesOf(const std::vector<std::uint8_t>& wav, int bits, int channels)
{
    const std::size_t bytes = bits / 8;
    const std::size_t frames = wav.size() > 44 ? (wav.size() - 44) / (bytes * channels) : 0;
    Channels ch(channels, std::vector<double>(frames));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            const std::size_t at = 44 + (i * channels + c) * bytes;
            // 8-bit bytes lose their 128 offset and are divided by 128; 16-bit values are
            // assembled from two little-endian bytes, read as signed, and divided by 32768.
            ch[c][i] = bits == 8 ? (wav[at] - 128.0) / 128.0
                                 : static_cast<std::int16_t>(wav[at] | (wav[at + 1] << 8)) / 32768.0;
        }
    return ch;
}

}  // namespace corvallo::sounds
