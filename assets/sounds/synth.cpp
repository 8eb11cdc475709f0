/*
 * A small synthesizer that renders cue sounds straight into a Buffer. The sustained instruments
 * fill in a Voice and hand it to play(), which sums harmonics. The struck sounds compute their own
 * partials, sweeps or resonators. Every sample goes through Buffer::add, which drops frames
 * outside the buffer and pans stereo with equal-power gains. finish() then works on the mixed
 * buffer as a whole: drive, end fades and one level-setting gain. wavImage() writes the result as
 * PCM, with Noise giving the same values for the same seed.
 */
#include "assets/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvallo::sounds {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// One sustained tone built from harmonics, each kept below the Nyquist limit so nothing folds
// back at the low sample rates of the cues.
struct Voice {
    double freq = 440.0;
    const double* amps = nullptr;  // amplitude of harmonic 1, 2, 3...
    // The number of entries read from amps; the array must hold at least this many.
    int harmonics = 0;
    // In seconds: a linear rise at the note's start and a linear fall after the held part.
    double attack = 0.01, release = 0.05;
    double vibratoDepth = 0.0;  // fraction of the frequency
    double vibratoRate = 5.0;
    // Vibrato starts this many seconds in and reaches full depth over a further 0.25 s.
    double vibratoDelay = 0.0;
    double decayPerSecond = 0.0;  // exponential sag while held
    double brightFall = 0.0;      // upper harmonics fade faster by this factor per harmonic
};

// Renders the held part plus the release tail from a single running phase; gain scales the whole
// sound and pan goes to Buffer::add.
void play(Buffer& b, const Voice& v, double start, double length, double gain, double pan)
{
    const int first = static_cast<int>(std::lround(start * b.rate));
    // At least one held frame, so a zero-length note still sounds its release.
    const int held = std::max(1, static_cast<int>(length * b.rate));
    const int tail = static_cast<int>(v.release * b.rate);
    // Harmonics at or above 45 % of the rate are dropped. At 11025 Hz the limit is about 4961 Hz,
    // so a 1000 Hz note keeps harmonics 1 to 4.
    const double nyquist = b.rate * 0.45;
    double phase = 0.0;
    for (int i = 0; i < held + tail; ++i) {
        const double t = static_cast<double>(i) / b.rate;
        double env = std::min(1.0, t / std::max(v.attack, 1e-4));
        // In the tail the envelope falls linearly to 0 over tail frames.
        if (i >= held) env *= 1.0 - static_cast<double>(i - held) / std::max(1, tail);
        env *= std::exp(-v.decayPerSecond * t);
        double vib = 0.0;
        if (v.vibratoDepth > 0.0 && t > v.vibratoDelay)
            vib = v.vibratoDepth * std::min(1.0, (t - v.vibratoDelay) * 4.0) *
                  std::sin(kTau * v.vibratoRate * t);
        const double f = v.freq * (1.0 + vib);
        phase += f / b.rate;
        // Phase is kept in whole cycles 0..1, so vibrato bends the pitch without jumps in the
        // waveform.
        phase -= std::floor(phase);
        double s = 0.0;
        for (int h = 1; h <= v.harmonics; ++h) {
            // Harmonics rise in frequency, so the first one over the limit ends the loop.
            if (f * h >= nyquist) break;
            double a = v.amps[h - 1];
            // Harmonic h is scaled by exp(-brightFall (h-1) t), so the upper ones die sooner.
            if (v.brightFall > 0.0) a *= std::exp(-v.brightFall * (h - 1) * t);
            s += a * std::sin(kTau * phase * h);
        }
        b.add(first + i, s * env * gain, pan);
    }
}

}  // namespace

// Each call advances the xorshift state and divides it by 2^32, giving 0..1 with 1 excluded. A
// nonzero state stays nonzero, so the sequence never sticks.
double Noise::unit()
{
    // xorshift32: small, fast and the same on every machine
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 4294967296.0;
}

double Noise::white() { return unit() * 2.0 - 1.0; }

// left always holds frames samples; right is empty for a mono buffer.
Buffer::Buffer(int sampleRate, int channelCount, int frames)
    : rate(sampleRate), channels(channelCount), left(frames, 0.0),
      right(channelCount == 2 ? frames : 0, 0.0)
{
}

// Frames out of range are ignored, so a sound may start before 0 or run past the end. Pan runs
// over -1..1: at 0 each side gets v × 0.707, and at -1 everything goes left.
void Buffer::add(int i, double v, double pan)
{
    if (i < 0 || i >= frames()) return;
    if (channels == 2) {
        left[i] += v * std::sqrt(0.5 * (1.0 - pan));
        right[i] += v * std::sqrt(0.5 * (1.0 + pan));
    } else {
        left[i] += v;
    }
}

// MIDI note to Hz in equal temperament, with 69 at 440 Hz; 60 gives about 261.6 Hz.
double hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void squeezebox(Buffer& b, double start, double length, double midi, double gain, double pan)
{
    // Two free reeds a few cents apart: the gentle beating is what makes it a squeezebox.
    static const double amps[] = {1.0, 0.75, 0.55, 0.42, 0.35, 0.22, 0.18, 0.12, 0.09, 0.06};
    Voice v;
    v.amps = amps;
    v.harmonics = 10;
    v.attack = 0.025;
    v.release = 0.04;
    // About 2 cents sharp and 2 flat; each reed plays at half gain, so the pair peaks near a
    // single voice.
    v.freq = hz(midi) * 1.0012;
    play(b, v, start, length, gain * 0.5, pan);
    v.freq = hz(midi) * 0.9988;
    play(b, v, start, length, gain * 0.5, pan);
}

// A bowed tone: a slow 35 ms attack and a 0.6 % vibrato at 5.5 Hz that starts 0.12 s in.
void fiddle(Buffer& b, double start, double length, double midi, double gain, double pan)
{
    static const double amps[] = {1.0, 0.6, 0.45, 0.35, 0.3, 0.24, 0.2, 0.16, 0.13, 0.1, 0.08, 0.06};
    Voice v;
    v.amps = amps;
    v.harmonics = 12;
    v.freq = hz(midi);
    v.attack = 0.035;
    v.release = 0.06;
    v.vibratoDepth = 0.006;
    v.vibratoRate = 5.5;
    v.vibratoDelay = 0.12;
    play(b, v, start, length, gain, pan);
}

// A fast attack, then a sag of 5 per second while held, with the upper harmonics dulling faster.
void plucked(Buffer& b, double start, double length, double midi, double gain, double pan)
{
    static const double amps[] = {1.0, 0.5, 0.3, 0.2, 0.12, 0.08};
    Voice v;
    v.amps = amps;
    v.harmonics = 6;
    v.freq = hz(midi);
    v.attack = 0.004;
    v.release = 0.05;
    v.decayPerSecond = 5.0;
    v.brightFall = 3.0;
    play(b, v, start, length, gain, pan);
}

void brass(Buffer& b, double start, double length, double midi, double gain, double pan)
{
    static const double amps[] = {1.0, 0.8, 0.65, 0.5, 0.4, 0.3, 0.22, 0.16, 0.11, 0.08};
    Voice v;
    v.amps = amps;
    v.harmonics = 10;
    v.freq = hz(midi);
    v.attack = 0.04;
    v.release = 0.08;
    v.vibratoDepth = 0.004;
    v.vibratoRate = 6.0;
    v.vibratoDelay = 0.2;
    play(b, v, start, length, gain, pan);
}

// Each partial is rendered separately for decay × 5 seconds, with time constant decay/(0.6 +
// 0.5p). A decay of 1 gives 1.67 s for the lowest partial and 0.24 s for the last.
void bell(Buffer& b, double start, double midi, double gain, double decay, double pan)
{
    // Inharmonic partials of a cast bell, the higher ones dying away sooner.
    static const double ratio[] = {0.5, 1.0, 1.19, 1.5, 2.0, 2.51, 2.66, 3.01};
    static const double level[] = {0.35, 1.0, 0.5, 0.35, 0.45, 0.25, 0.18, 0.12};
    const double f0 = hz(midi);
    const int first = static_cast<int>(std::lround(start * b.rate));
    const int count = static_cast<int>(decay * 5.0 * b.rate);
    for (int p = 0; p < 8; ++p) {
        const double f = f0 * ratio[p];
        if (f >= b.rate * 0.45) continue;
        const double life = decay / (0.6 + 0.5 * p);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / b.rate;
            // A 2 ms linear onset avoids a click; the sine's offset of p radians keeps the
            // partials from starting in phase.
            const double env = std::min(1.0, t / 0.002) * std::exp(-t / life);
            b.add(first + i, gain * level[p] * env * std::sin(kTau * f * t + p), pan);
        }
    }
}

// The base pitch is drawn from 2200..3600 Hz and capped at a fifth of the rate, so the fundamental
// always survives the limit. Each coin draws from the caller's noise, so successive coins differ
// while a run repeats for the same seed.
void coin(Buffer& b, double start, double gain, Noise& noise, double pan)
{
    // A short metallic ping: a few high partials at odd ratios, slightly different each time.
    const double base = std::min(2200.0 + 1400.0 * noise.unit(), b.rate * 0.2);
    static const double ratio[] = {1.0, 1.47, 2.09, 2.56};
    const int first = static_cast<int>(std::lround(start * b.rate));
    // 160 ms per partial; partial p decays with a time constant of 50/(1 + 0.4p) ms and is divided
    // by 1 + 0.5p.
    const int count = static_cast<int>(0.16 * b.rate);
    for (int p = 0; p < 4; ++p) {
        const double f = base * ratio[p];
        if (f >= b.rate * 0.45) continue;
        const double life = 0.05 / (1.0 + 0.4 * p);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / b.rate;
            b.add(first + i, gain * std::exp(-t / life) * std::sin(kTau * f * t) / (1.0 + p * 0.5), pan);
        }
    }
    // the click of the strike
    for (int i = 0; i < static_cast<int>(0.003 * b.rate); ++i) b.add(first + i, gain * 0.4 * noise.white(), pan);
}

// A pitched thump: the frequency starts at 2.5 × pitchHz and falls to pitchHz with a 20 ms time
// constant, while the amplitude decays with 70 ms over 250 ms.
void drum(Buffer& b, double start, double gain, double pitchHz)
{
    const int first = static_cast<int>(std::lround(start * b.rate));
    const int count = static_cast<int>(0.25 * b.rate);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / b.rate;
        const double f = pitchHz * (1.0 + 1.5 * std::exp(-t / 0.02));
        phase += f / b.rate;
        b.add(first + i, gain * std::min(1.0, t / 0.002) * std::exp(-t / 0.07) * std::sin(kTau * phase));
    }
}

// Each wood mode is a two-pole resonator rung by 2 ms of noise from its own fixed seed, so the
// body of every knock is the same. Only the 4 ms strike click draws from the caller's noise.
void knock(Buffer& b, double start, double gain, double pitchHz, double decay, Noise& noise, double pan)
{
    // A struck plank: a resonant filter rung by a short burst of noise, with the wood's modes.
    const int first = static_cast<int>(std::lround(start * b.rate));
    const int count = static_cast<int>(decay * 6.0 * b.rate);
    const double modes[] = {1.0, 2.32, 4.1};
    const double levels[] = {1.0, 0.5, 0.25};
    for (int m = 0; m < 3; ++m) {
        const double f = pitchHz * modes[m];
        if (f >= b.rate * 0.45) continue;
        // Pole radius r gives mode m a time constant of decay/(1 + m) seconds; c = 2r cos(ω) puts
        // the resonance at f.
        const double r = std::exp(-1.0 / (decay / (1.0 + m) * b.rate));
        const double c = 2.0 * r * std::cos(kTau * f / b.rate);
        double y1 = 0.0, y2 = 0.0;
        Noise local(1234u + static_cast<std::uint32_t>(m));
        for (int i = 0; i < count; ++i) {
            const double x = i < static_cast<int>(0.002 * b.rate) ? local.white() : 0.0;
            const double y = x + c * y1 - r * r * y2;
            y2 = y1;
            y1 = y;
            b.add(first + i, gain * levels[m] * y * 0.12, pan);
        }
    }
    // The strike: noise that fades linearly to nothing over 4 ms.
    for (int i = 0; i < static_cast<int>(0.004 * b.rate); ++i)
        b.add(first + i, gain * 0.3 * noise.white() * (1.0 - i / (0.004 * b.rate)), pan);
}

// Two tones 0.6 % apart beat slowly, and the pitch sags by 1.5 % by the end. The envelope rises
// over 150 ms and falls over the last 250 ms.
void horn(Buffer& b, double start, double length, double pitchHz, double gain)
{
    // A ship's horn: a low, reedy tone that swells and sags a little in pitch.
    static const double amps[] = {1.0, 0.9, 0.7, 0.55, 0.4, 0.3, 0.2, 0.15, 0.1, 0.07, 0.05, 0.03};
    const int first = static_cast<int>(std::lround(start * b.rate));
    const int count = static_cast<int>(length * b.rate);
    double pa = 0.0, pb = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / b.rate;
        const double env = std::min(1.0, t / 0.15) * std::min(1.0, (length - t) / 0.25);
        const double sag = 1.0 - 0.015 * t / length;
        pa += pitchHz * sag / b.rate;
        pb += pitchHz * 1.006 * sag / b.rate;
        double s = 0.0;
        for (int h = 1; h <= 12; ++h) {
            // The cut-off uses the unsagged pitch, which is slightly higher than the one played.
            if (pitchHz * h >= b.rate * 0.45) break;
            s += amps[h - 1] * (std::sin(kTau * pa * h) + std::sin(kTau * pb * h));
        }
        b.add(first + i, gain * env * s * 0.5);
    }
}

// Works in place on the mixed buffer: optional tanh drive, linear fades at both ends, then one
// gain, the smaller of a peak limit and a loudness aim.
void finish(Buffer& b, double fadeMs, double drive)
{
    if (drive > 0.0) {
        // gentle saturation: lifts the body of a short knock without letting its first
        // crack stand far above it
        double top = 1e-12;
        for (double s : b.left) top = std::max(top, std::abs(s));
        for (double s : b.right) top = std::max(top, std::abs(s));
        // Dividing by the peak first makes drive the tanh input at the peak. Drive 2 maps the peak
        // to tanh(2) ≈ 0.96 and a half-peak sample to tanh(1) ≈ 0.76, lifting the quieter parts.
        for (double& s : b.left) s = std::tanh(drive * s / top);
        for (double& s : b.right) s = std::tanh(drive * s / top);
    }
    const int n = b.frames();
    // At least one frame. The two ramps multiply, so a fade longer than half the buffer overlaps
    // them.
    const int fade = std::max(1, static_cast<int>(fadeMs * 0.001 * b.rate));
    auto shape = [&](std::vector<double>& ch) {
        // Skips the empty right list of a mono buffer.
        if (ch.empty()) return;
        for (int i = 0; i < std::min(fade, n); ++i) {
            const double g = static_cast<double>(i) / fade;
            ch[i] *= g;
            ch[n - 1 - i] *= g;
        }
    };
    shape(b.left);
    shape(b.right);

    // Loudness: the RMS of the loudest 400 ms, aimed at the same level for every cue, but the
    // peak never above -1 dBFS.
    double peak = 0.0;
    for (int i = 0; i < n; ++i) {
        peak = std::max(peak, std::abs(b.left[i]));
        if (b.channels == 2) peak = std::max(peak, std::abs(b.right[i]));
    }
    if (peak <= 0.0) return;
    // 400 ms, or the whole buffer when it is shorter.
    const int window = std::min(n, static_cast<int>(0.4 * b.rate));
    double sum = 0.0, loudest = 0.0;
    auto energy = [&](int i) {
        double e = b.left[i] * b.left[i];
        if (b.channels == 2) e = 0.5 * (e + b.right[i] * b.right[i]);
        return e;
    };
    // Sliding sum over the window, averaged across channels for stereo. loudest is the highest
    // windowed energy, counting the partial windows at the start.
    for (int i = 0; i < n; ++i) {
        sum += energy(i);
        if (i >= window) sum -= energy(i - window);
        loudest = std::max(loudest, sum);
    }
    const double rms = std::sqrt(std::max(loudest, 1e-12) / window);
    const double peakLimit = 0.87 / peak;           // a little under -1 dBFS (0.891)
    const double loudnessAim = 0.25 / rms;          // about -12 dBFS RMS
    // The smaller gain wins. A peak of 0.5 and an RMS of 0.05 give 1.74 from the peak and 5 from
    // loudness, so 1.74 is used and the cue ends up under its loudness aim.
    const double g = std::min(peakLimit, loudnessAim);
    for (double& s : b.left) s *= g;
    for (double& s : b.right) s *= g;
}

// The same 44-byte PCM layout, but from a Buffer. Samples are clamped to -1..1; 8-bit ones are
// dithered and offset, 16-bit ones rounded without dither to ±32767.
std::vector<std::uint8_t> wavImage(const Buffer& b, int bitsPerSample, std::uint32_t ditherSeed)
{
    const int bytesPerSample = bitsPerSample / 8;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(b.frames() * b.channels * bytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    auto u32 = [&](std::uint32_t v) {
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(static_cast<std::uint16_t>(b.channels));
    u32(static_cast<std::uint32_t>(b.rate));
    u32(static_cast<std::uint32_t>(b.rate * b.channels * bytesPerSample));
    u16(static_cast<std::uint16_t>(b.channels * bytesPerSample));
    u16(static_cast<std::uint16_t>(bitsPerSample));
    tag("data");
    u32(dataBytes);

    Noise dither(ditherSeed);
    for (int i = 0; i < b.frames(); ++i) {
        for (int c = 0; c < b.channels; ++c) {
            const double s = std::clamp(c == 0 ? b.left[i] : b.right[i], -1.0, 1.0);
            if (bitsPerSample == 8) {
                // triangular dither of one step before rounding to 8 bits
                const double d = (dither.unit() - dither.unit());
                // For s = 0.5 this is 191.5 + d, which rounds to 191 or 192.
                const double v = std::round(128.0 + s * 127.0 + d);
                // 1..255 keeps the range symmetric around 128.
                out.push_back(static_cast<std::uint8_t>(std::clamp(v, 1.0, 255.0)));
            } else {
                const double v = std::round(s * 32767.0);
                const auto w = static_cast<std::int16_t>(std::clamp(v, -32767.0, 32767.0));
                u16(static_cast<std::uint16_t>(w));
            }
        }
    }
    return out;
}

}  // namespace corvallo::sounds
