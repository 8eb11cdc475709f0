// A score for the General MIDI synthesizer: timed note, program and controller events on the
// sixteen MIDI channels (channel 9 is the drum kit). The tunes and effects are written as scores
// and rendered by the band (band.h).
#pragma once

#include <vector>

namespace corvallo::sounds {

// General MIDI programs (0-based) and drum keys the cues use.
namespace gm {
inline constexpr int celesta = 8, glockenspiel = 9, musicBox = 10, tubularBells = 14;
inline constexpr int accordion = 21, acousticBass = 32, contrabass = 43, tremoloStrings = 44;
inline constexpr int harp = 46, timpani = 47, strings = 48, orchestraHit = 55;
inline constexpr int trumpet = 56, trombone = 57, tuba = 58, frenchHorn = 60, brassSection = 61;
inline constexpr int fiddle = 110, tinkleBell = 112, seashore = 122;
inline constexpr int drums = 9;  // the drum channel
namespace drum {
inline constexpr int kick = 35, bassDrum = 36, sideStick = 37, snare = 38, lowFloorTom = 41;
inline constexpr int lowTom = 45, crash = 49, rideBell = 53, tambourine = 54, splash = 55;
inline constexpr int lowConga = 64, highConga = 63, maracas = 70, claves = 75;
inline constexpr int hiWoodBlock = 76, lowWoodBlock = 77, muteTriangle = 80, openTriangle = 81;
}  // namespace drum
}  // namespace gm

struct ScoreEvent {
    enum Kind { noteOn, noteOff, program, control, bend, bendRange };
    double seconds;
    Kind kind;
    int channel;
    int a;  // key, program, controller or bend value
    int b;  // velocity or controller value
};

class Score {
public:
    // Channel set-up, at time 0: instrument, volume (CC 7), pan (CC 10, 64 centre) and reverb send.
    void instrument(int channel, int program, int volume = 100, int pan = 64, int reverb = 30);
    void note(double at, double length, int channel, int key, int velocity);
    void hit(double at, int key, int velocity) { note(at, 0.2, gm::drums, key, velocity); }
    void control(double at, int channel, int controller, int value);
    // Pitch bend in semitones (within the range set by bendRange).
    void bend(double at, int channel, double semitones, int range);
    void bendRange(int channel, int semitones);

    const std::vector<ScoreEvent>& events() const { return events_; }

private:
    std::vector<ScoreEvent> events_;
};

}  // namespace corvallo::sounds
