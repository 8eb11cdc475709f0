/*
 * Renders a Score into stereo samples with FluidSynth. The constructor builds the synth's
 * settings, creates the synth from them and loads the sound font; ok() is false if any step
 * failed. Each play() reuses the same synth: it resets it, silently drains leftover sound, sorts
 * the score's events by time, and then alternates between rendering samples up to each event's
 * frame and sending that event. Finally it renders on to the requested length, so a successful
 * take holds lround(seconds * kRate) frames.
 */
#include "assets/sounds/band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

namespace corvallo::sounds {
namespace {

// Writes `frames` frames of the synthesizer's output onto the end of `out` (or drops them).
void pull(fluid_synth_t* synth, int frames, Stereo* out)
{
    // Output is rendered in chunks of at most 1024 frames into reused buffers.
    std::vector<float> l(1024), r(1024);
    while (frames > 0) {
        const int n = std::min(frames, 1024);
        // Left and right are written to separate buffers at offset 0 with stride 1.
        fluid_synth_write_float(synth, n, l.data(), 0, 1, r.data(), 0, 1);
        if (out) {
            out->left.insert(out->left.end(), l.begin(), l.begin() + n);
            out->right.insert(out->right.end(), r.begin(), r.begin() + n);
        }
        frames -= n;
    }
}

}  // namespace

Band::Band(const std::string& soundFontPath)
{
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
    fluid_settings_setint(settings_, "synth.cpu-cores", 1);  // one thread: the same bytes every time
    fluid_settings_setint(settings_, "synth.polyphony", 256);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    fluid_settings_setint(settings_, "synth.reverb.active", 1);
    fluid_settings_setnum(settings_, "synth.reverb.room-size", 0.45);
    fluid_settings_setnum(settings_, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings_, "synth.reverb.width", 0.8);
    fluid_settings_setnum(settings_, "synth.reverb.level", 0.6);
    fluid_settings_setnum(settings_, "synth.gain", 0.4);
    synth_ = new_fluid_synth(settings_);
    // If the font fails to load, fontId_ stays negative and ok() reports false.
    if (synth_) fontId_ = fluid_synth_sfload(synth_, soundFontPath.c_str(), 1);
}

Band::~Band()
{
    // The synth is deleted before the settings it was created from.
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

Stereo Band::play(const Score& score, double seconds)
{
    Stereo out;
    out.rate = kRate;
    if (!ok()) return out;
    // Start from silence: every channel reset and the reverb's tail of the last score played out.
    fluid_synth_system_reset(synth_);
    // Two seconds of output (88200 frames) are rendered and discarded.
    pull(synth_, kRate * 2, nullptr);

    std::vector<ScoreEvent> events = score.events();
    // Program and controller set-up before notes at the same moment; otherwise in written order.
    std::stable_sort(events.begin(), events.end(), [](const ScoreEvent& a, const ScoreEvent& b) {
        return a.seconds < b.seconds;
    });
    // Length in frames: 1.6 s gives 70560.
    const int total = static_cast<int>(std::lround(seconds * kRate));
    int done = 0;
    for (const ScoreEvent& e : events) {
        // Times are clamped to 0..total, so late events are still sent but no audio is rendered
        // past the requested length.
        const int at = std::clamp(static_cast<int>(std::lround(e.seconds * kRate)), 0, total);
        if (at > done) {
            pull(synth_, at - done, &out);
            done = at;
        }
        switch (e.kind) {
        case ScoreEvent::noteOn: fluid_synth_noteon(synth_, e.channel, e.a, e.b); break;
        case ScoreEvent::noteOff: fluid_synth_noteoff(synth_, e.channel, e.a); break;
        case ScoreEvent::program: fluid_synth_program_change(synth_, e.channel, e.a); break;
        case ScoreEvent::control: fluid_synth_cc(synth_, e.channel, e.a, e.b); break;
        case ScoreEvent::bend: fluid_synth_pitch_bend(synth_, e.channel, e.a); break;
        case ScoreEvent::bendRange: fluid_synth_pitch_wheel_sens(synth_, e.channel, e.a); break;
        }
    }
    if (total > done) pull(synth_, total - done, &out);
    // Channel −1 silences every channel once the take is complete.
    fluid_synth_all_sounds_off(synth_, -1);
    return out;
}

}  // namespace corvallo::sounds
