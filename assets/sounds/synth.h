// A small sound workshop for the game's cues: a mono or stereo buffer of float samples, a few
// instruments (squeezebox, fiddle, bells, coins, drums, noises) and the finishing steps that
// turn a buffer into a WAV image (fades, loudness, dither, PCM).
#pragma once

#include <cstdint>
#include <vector>

namespace corvallo::sounds {

// A repeatable noise source: the same cue always comes out byte for byte the same.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double white();          // uniform in -1..1
    double unit();           // uniform in 0..1

private:
    std::uint32_t state_;
};

struct Buffer {
    int rate = 11025;
    int channels = 1;
    std::vector<double> left, right;  // right is used only for stereo

    Buffer(int sampleRate, int channelCount, int frames);
    int frames() const { return static_cast<int>(left.size()); }
    double seconds() const { return static_cast<double>(frames()) / rate; }
    // Add a sample at frame i (ignored outside the buffer); pan -1 left .. +1 right.
    void add(int i, double v, double pan = 0.0);
};

// Music pitch: MIDI note number to Hz.
double hz(double midi);

// Instruments. Each adds one note into the buffer starting at `start` seconds.
void squeezebox(Buffer& b, double start, double length, double midi, double gain, double pan = 0.0);
void fiddle(Buffer& b, double start, double length, double midi, double gain, double pan = 0.0);
void plucked(Buffer& b, double start, double length, double midi, double gain, double pan = 0.0);
void brass(Buffer& b, double start, double length, double midi, double gain, double pan = 0.0);
void bell(Buffer& b, double start, double midi, double gain, double decay, double pan = 0.0);
void coin(Buffer& b, double start, double gain, Noise& noise, double pan = 0.0);
void drum(Buffer& b, double start, double gain, double pitchHz = 80.0);
void knock(Buffer& b, double start, double gain, double pitchHz, double decay, Noise& noise,
           double pan = 0.0);
void horn(Buffer& b, double start, double length, double pitchHz, double gain);

// A note of a tune: pitch as a MIDI number (0 = rest) and length in beats.
struct Note {
    int midi;
    double beats;
};

// Finishing: fade both ends, scale to a steady loudness with the peak at or below -1 dBFS.
// A `drive` above zero first saturates the sound softly, for short percussive cues.
void finish(Buffer& b, double fadeMs = 8.0, double drive = 0.0);

// The whole WAV image: 44-byte header, then PCM (8-bit unsigned with dither, or 16-bit signed).
std::vector<std::uint8_t> wavImage(const Buffer& b, int bitsPerSample, std::uint32_t ditherSeed);

}  // namespace corvallo::sounds
