/*
 * Each Score method appends ScoreEvents to one list in call order, with no sorting. A note becomes
 * two events, the note-off at start plus length. The set-up calls put their events at time 0.
 */
#include "assets/sounds/score.h"

#include <algorithm>
#include <cmath>

namespace corvallo::sounds {

void Score::instrument(int channel, int program, int volume, int pan, int reverb)
{
    // The drum channel gets no program change, only its controllers.
    if (channel != gm::drums) events_.push_back({0.0, ScoreEvent::program, channel, program, 0});
    events_.push_back({0.0, ScoreEvent::control, channel, 7, volume});
    events_.push_back({0.0, ScoreEvent::control, channel, 10, pan});
    events_.push_back({0.0, ScoreEvent::control, channel, 91, reverb});
    events_.push_back({0.0, ScoreEvent::control, channel, 93, 0});  // no chorus
}

void Score::note(double at, double length, int channel, int key, int velocity)
{
    // Velocity is at least 1, since in MIDI a note-on at velocity 0 counts as a note-off.
    events_.push_back({at, ScoreEvent::noteOn, channel, key, std::clamp(velocity, 1, 127)});
    events_.push_back({at + length, ScoreEvent::noteOff, channel, key, 0});
}

void Score::control(double at, int channel, int controller, int value)
{
    events_.push_back({at, ScoreEvent::control, channel, controller, std::clamp(value, 0, 127)});
}

void Score::bend(double at, int channel, double semitones, int range)
{
    // Maps semitones within ±range onto the 14-bit bend centred at 8192: +1 in a range of 2 gives
    // 12288. Values past the range are clamped to 0..16383.
    const int value = 8192 + static_cast<int>(std::lround(semitones / range * 8192.0));
    events_.push_back({at, ScoreEvent::bend, channel, std::clamp(value, 0, 16383), 0});
}

void Score::bendRange(int channel, int semitones)
{
    events_.push_back({0.0, ScoreEvent::bendRange, channel, semitones, 0});
}

}  // namespace corvallo::sounds
