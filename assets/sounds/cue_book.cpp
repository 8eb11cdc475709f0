#include "assets/sounds/cue_book.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "assets/sounds/cue_kinds.h"
#include "assets/sounds/master.h"
#include "assets/sounds/noise.h"
#include "assets/sounds/score.h"
#include "assets/sounds/tunes.h"
#include "shell/resources.h"

namespace corvallo::sounds {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// What a cue is made of: its score, an optional layer of shaped noise added to the band's
// recording, and how it is mastered.
struct Recipe {
    Score score;
    std::function<void(Stereo&)> layer;
    double fadeOutMs = 6.0;
    double endBy = 0.0;
};

// Plays `notes` on `channel` from `start`, one eighth lasting `eighth` seconds, the first note
// of each bar of `barEighths` a little stronger; returns the time after the last note.
double melody(Score& s, std::span<const Note> notes, double start, double eighth, int channel, int velocity,
              int transpose = 0, int barEighths = 4)
{
    double t = start;
    double pos = 0.0;
    for (const Note& n : notes) {
        const double len = n.beats * eighth;
        const bool downbeat = std::fmod(pos, barEighths) < 0.01;
        if (n.midi > 0) s.note(t, len * 0.92, channel, n.midi + transpose, velocity + (downbeat ? 12 : 0));
        t += len;
        pos += n.beats;
    }
    return t;
}

void chord(Score& s, double at, double length, int channel, int root, bool minor, int velocity)
{
    for (int step : {0, minor ? 3 : 4, 7}) s.note(at, length, channel, root + step, velocity);
}

// A coin landing: a high bell-metal ping and the rattle of a small cymbal or triangle.
void coin(Score& s, double at, int velocity, int channel, Noise& n)
{
    static constexpr int rattle[] = {gm::drum::rideBell, gm::drum::muteTriangle, gm::drum::tambourine,
                                     gm::drum::openTriangle};
    s.note(at, 0.12, channel, 98 + static_cast<int>(n.unit() * 10), velocity);
    s.hit(at + 0.004, rattle[static_cast<int>(n.unit() * 4) % 4], velocity * 3 / 4);
}

// 101: a wooden tick, a card flicked onto the table: all of it within the first 70 ms.
Recipe tick()
{
    Recipe r;
    r.score.instrument(gm::drums, 0, 110, 64, 0);
    r.score.hit(0.007, gm::drum::hiWoodBlock, 112);
    r.score.hit(0.009, gm::drum::sideStick, 96);
    r.layer = [](Stereo& take) {
        // the flick of the card's edge: a burst of bright noise, left of centre
        Noise n(101);
        for (int i = 0; i < static_cast<int>(0.012 * take.rate); ++i) {
            const double env = std::exp(-i / (0.003 * take.rate));
            const int at = static_cast<int>(0.007 * take.rate) + i;
            const double v = 0.08 * env * n.white();
            take.left[at] += v;
            take.right[at] += 0.5 * v;
        }
    };
    r.endBy = 0.07;
    return r;
}

// 102: the title jig: fiddle lead, squeezebox chords, a bass and a bodhran, landing on D.
Recipe titleMusic()
{
    Recipe r;
    Score& s = r.score;
    s.instrument(0, gm::fiddle, 112, 50, 40);
    s.instrument(1, gm::accordion, 78, 80, 40);
    s.instrument(2, gm::acousticBass, 105, 64, 20);
    s.instrument(gm::drums, 0, 90, 60, 25);
    const double eighth = 0.2, start = 0.05, bar = 6 * eighth;
    melody(s, tunes::titleJig(), start, eighth, 0, 92, 0, 6);
    const auto bass = tunes::titleBass();
    for (std::size_t k = 0; k < bass.size(); ++k) {
        const double t0 = start + k * bar;
        const int root = bass[k] + 12;
        const bool minor = root % 12 == 4;  // E minor
        const bool last = k + 1 == bass.size();
        if (last) {
            chord(s, t0, 1.35, 1, root, false, 72);
            s.note(t0, 1.35, 2, bass[k] - 12, 100);
            s.hit(t0, gm::drum::lowTom, 96);
            s.hit(t0, gm::drum::bassDrum, 70);
            continue;
        }
        for (int half = 0; half < 2; ++half) {
            const double t = t0 + half * 3 * eighth;
            chord(s, t + eighth, 2 * eighth * 0.9, 1, root, minor, 62);
            s.note(t, 3 * eighth * 0.85, 2, bass[k] - 12 + (half ? 7 : 0), 96);
        }
        // the bodhran's jig pattern: strong, light, light, strong, light, light
        for (int e = 0; e < 6; ++e) {
            const bool strong = e % 3 == 0;
            s.hit(t0 + e * eighth, strong ? gm::drum::lowTom : gm::drum::lowConga, strong ? 92 : 48);
        }
    }
    return r;
}

// 103: the board music: the shanty's verse on the squeezebox, the chorus with the fiddle an
// octave above, then the chorus again led by the fiddle; oom-pah bass, off-beat chords and a
// stamping drum.
Recipe boardMusic()
{
    Recipe r;
    Score& s = r.score;
    s.instrument(0, gm::accordion, 110, 60, 40);
    s.instrument(1, gm::fiddle, 100, 44, 40);
    s.instrument(2, gm::accordion, 70, 86, 40);
    s.instrument(3, gm::acousticBass, 110, 64, 20);
    s.instrument(gm::drums, 0, 88, 64, 25);
    const double start = 0.05;
    const double eighth = (26.88 - 0.7 - start) / 96.0;
    const double bar = 4 * eighth;
    double t = melody(s, tunes::sailorVerse(), start, eighth, 0, 92);
    melody(s, tunes::sailorChorus(), t, eighth, 0, 88);
    t = melody(s, tunes::sailorChorus(), t, eighth, 1, 70, 12);
    melody(s, tunes::sailorChorus(), t, eighth, 1, 96);
    // the squeezebox a third under the fiddle in the last chorus (D stays D)
    double at = t;
    for (const Note& n : tunes::sailorChorus()) {
        const int under = n.midi % 12 == 2 ? n.midi : n.midi - (n.midi % 12 == 9 || n.midi % 12 == 4 ? 4 : 3);
        s.note(at, n.beats * eighth * 0.92, 0, under, 76);
        at += n.beats * eighth;
    }
    const auto roots = tunes::sailorBass();
    for (int k = 0; k < 24; ++k) {
        const double t0 = start + k * bar;
        const int root = roots[k % 8];
        const bool minor = root % 12 == 2;  // D minor, C major
        const bool last = k == 23;
        s.note(t0, 2 * eighth * 0.9, 3, root - 12, 100);
        s.hit(t0, gm::drum::bassDrum, 84);
        if (last) {
            chord(s, t0, 3.5 * eighth, 2, root, minor, 66);
            s.note(t0, 3.5 * eighth, 3, root - 12, 90);
            break;
        }
        s.note(t0 + 2 * eighth, 2 * eighth * 0.9, 3, root - 5, 92);
        chord(s, t0 + eighth, eighth * 0.8, 2, root, minor, 58);
        chord(s, t0 + 3 * eighth, eighth * 0.8, 2, root, minor, 58);
        s.hit(t0 + 2 * eighth, gm::drum::lowTom, 70);
        if (k >= 8) {  // the choruses: a tambourine on the off-beats
            s.hit(t0 + eighth, gm::drum::tambourine, 42);
            s.hit(t0 + 3 * eighth, gm::drum::tambourine, 42);
        }
    }
    return r;
}

// 104: a splash: the plop of something heavy going in, then a burst of spray that darkens as
// it falls back.
Recipe splash()
{
    Recipe r;
    r.score.instrument(gm::drums, 0, 100, 64, 20);
    r.score.hit(0.006, gm::drum::lowConga, 110);
    r.score.hit(0.012, gm::drum::splash, 100);
    r.layer = [](Stereo& take) {
        Noise n(104);
        double low = 0.0;
        for (int i = static_cast<int>(0.006 * take.rate); i < take.frames(); ++i) {
            const double t = static_cast<double>(i) / take.rate - 0.006;
            const double cut = 0.25 * std::exp(-t / 0.08) + 0.02;  // one-pole low pass closing
            low += cut * (n.white() - low);
            const double env = std::min(1.0, t / 0.01) * std::exp(-t / 0.06);
            take.left[i] += 0.5 * low * env;
            take.right[i] += 0.5 * low * env;
        }
    };
    r.fadeOutMs = 25.0;
    return r;
}

// 105: farewell: a IV - V - I cadence on the squeezebox with the fiddle rising to the tonic,
// then the ship's bell struck twice.
Recipe farewell()
{
    Recipe r;
    Score& s = r.score;
    s.instrument(0, gm::accordion, 100, 70, 40);
    s.instrument(1, gm::fiddle, 100, 50, 40);
    s.instrument(2, gm::acousticBass, 105, 64, 20);
    s.instrument(3, gm::tubularBells, 110, 64, 50);
    const int roots[] = {67, 69, 62};
    const int top[] = {71, 73, 74};
    const double at[] = {0.05, 0.6, 1.15};
    const double len[] = {0.5, 0.5, 1.3};
    for (int c = 0; c < 3; ++c) {
        chord(s, at[c], len[c], 0, roots[c], false, 80);
        s.note(at[c], len[c], 1, top[c], 96);
        s.note(at[c], len[c], 2, roots[c] - 24, 100);
    }
    s.note(1.9, 1.5, 3, 72, 112);
    s.note(2.25, 1.5, 3, 72, 104);
    r.fadeOutMs = 250.0;
    return r;
}

// 106: a chest dropped on deck: the thud of its weight, the knock of the planks, a small bounce.
Recipe chestDrop()
{
    Recipe r;
    r.score.instrument(gm::drums, 0, 110, 64, 15);
    r.score.hit(0.006, gm::drum::kick, 127);
    r.score.hit(0.006, gm::drum::lowFloorTom, 108);
    r.score.hit(0.008, gm::drum::lowWoodBlock, 96);
    r.score.hit(0.115, gm::drum::lowFloorTom, 50);
    r.score.hit(0.117, gm::drum::lowWoodBlock, 56);
    r.fadeOutMs = 20.0;
    return r;
}

// 107: a line: a bright arpeggio on glockenspiel and harp, then a handful of coins.
Recipe lineWon()
{
    Recipe r;
    Score& s = r.score;
    s.instrument(0, gm::glockenspiel, 100, 54, 35);
    s.instrument(1, gm::harp, 110, 74, 35);
    s.instrument(2, gm::tinkleBell, 70, 64, 30);
    s.instrument(gm::drums, 0, 80, 64, 25);
    const int notes[] = {74, 78, 81, 86};
    for (int k = 0; k < 4; ++k) {
        s.note(0.008 + 0.08 * k, 0.6, 0, notes[k] + 12, 100);
        s.note(0.008 + 0.08 * k, 0.8, 1, notes[k], 100);
    }
    Noise n(107);
    for (int k = 0; k < 14; ++k) coin(s, 0.32 + 0.075 * k + 0.03 * n.unit(), 96 - 4 * k, 2, n);
    r.fadeOutMs = 60.0;
    return r;
}

// 108: the treasure: a brass fanfare over the timpani, a cymbal, and a cascade of coins.
Recipe treasure()
{
    Recipe r;
    Score& s = r.score;
    s.instrument(0, gm::trumpet, 110, 56, 40);
    s.instrument(1, gm::brassSection, 90, 74, 40);
    s.instrument(2, gm::timpani, 100, 64, 30);
    s.instrument(3, gm::tinkleBell, 70, 64, 30);
    s.instrument(gm::drums, 0, 80, 64, 30);
    const double at[] = {0.02, 0.17, 0.32};
    for (double t : at) s.note(t, 0.11, 0, 67, 100);
    s.note(0.47, 1.5, 0, 72, 112);
    for (int k : {60, 64, 67}) s.note(0.47, 1.5, 1, k, 96);
    s.note(0.02, 0.3, 2, 43, 100);
    s.note(0.47, 1.2, 2, 36, 120);
    s.hit(0.47, gm::drum::crash, 90);
    Noise n(108);
    for (int k = 0; k < 40; ++k) {
        const double t = 0.6 + 2.0 * std::pow(k / 40.0, 1.3) + 0.02 * n.unit();
        coin(s, t, 100 - k, 3, n);
    }
    r.fadeOutMs = 60.0;
    return r;
}

// 109: the skull: a low orchestral stab on a diminished chord that groans downwards.
Recipe skull()
{
    Recipe r;
    Score& s = r.score;
    s.instrument(0, gm::orchestraHit, 100, 64, 35);
    s.instrument(1, gm::trombone, 110, 56, 35);
    s.instrument(2, gm::tremoloStrings, 100, 72, 35);
    s.instrument(3, gm::timpani, 110, 64, 30);
    s.note(0.006, 0.3, 0, 38, 120);
    s.note(0.006, 0.3, 0, 50, 110);
    for (int k : {50, 53, 56}) s.note(0.006, 0.95, 1, k, 104);
    for (int k : {38, 50}) s.note(0.006, 0.95, 2, k, 100);
    s.note(0.006, 0.8, 3, 38, 124);
    for (int ch : {1, 2}) {
        s.bendRange(ch, 12);
        for (int k = 0; k <= 20; ++k) s.bend(0.15 + 0.04 * k, ch, -5.0 * k / 20.0, 12);
    }
    r.fadeOutMs = 60.0;
    return r;
}

// 110: a free spin: a clear two-note chime, glockenspiel over celesta.
Recipe freeSpin()
{
    Recipe r;
    Score& s = r.score;
    s.instrument(0, gm::glockenspiel, 110, 52, 40);
    s.instrument(1, gm::celesta, 90, 76, 40);
    s.note(0.008, 0.4, 0, 84, 110);
    s.note(0.008, 0.4, 1, 72, 90);
    s.note(0.2, 0.55, 0, 91, 116);
    s.note(0.2, 0.55, 1, 79, 96);
    r.fadeOutMs = 60.0;
    return r;
}

// 111: a wild: a harp glissando and strings sweeping upwards, sparkling celesta on top.
Recipe wild()
{
    Recipe r;
    Score& s = r.score;
    s.instrument(0, gm::harp, 115, 50, 45);
    s.instrument(1, gm::tremoloStrings, 80, 78, 45);
    s.instrument(2, gm::celesta, 90, 64, 45);
    const int steps[] = {0, 2, 4, 7, 9};  // D major pentatonic
    for (int k = 0; k < 18; ++k) {
        const int key = 62 + 12 * (k / 5) + steps[k % 5];
        s.note(0.008 + 0.04 * k, 0.4, 0, key, 70 + 2 * k);
    }
    s.bendRange(1, 12);
    s.note(0.008, 0.85, 1, 62, 90);
    for (int k = 0; k <= 20; ++k) s.bend(0.008 + 0.035 * k, 1, 12.0 * k / 20.0, 12);
    Noise n(111);
    for (int k = 0; k < 12; ++k) s.note(0.3 + 0.05 * k + 0.02 * n.unit(), 0.2, 2, 93 + static_cast<int>(n.unit() * 12), 80);
    r.fadeOutMs = 80.0;
    return r;
}

// 113: a money bag: the soft thud of the sack, then a few coins landing.
Recipe money()
{
    Recipe r;
    Score& s = r.score;
    s.instrument(0, gm::tinkleBell, 80, 64, 30);
    s.instrument(gm::drums, 0, 100, 64, 20);
    s.hit(0.006, gm::drum::lowConga, 64);
    Noise n(113);
    const double at[] = {0.012, 0.07, 0.14, 0.24, 0.37};
    for (int k = 0; k < 5; ++k) coin(s, at[k], 110 - 12 * k, 0, n);
    r.fadeOutMs = 40.0;
    return r;
}

// 114: a soft click.
Recipe softClick()
{
    Recipe r;
    r.score.instrument(gm::drums, 0, 90, 64, 0);
    r.score.hit(0.006, gm::drum::sideStick, 60);
    r.fadeOutMs = 20.0;
    return r;
}

// 115: the ship: its horn over the swell of the sea, then a short sea motif and a bell.
Recipe ship()
{
    Recipe r;
    Score& s = r.score;
    s.instrument(0, gm::tuba, 110, 64, 45);
    s.instrument(1, gm::trombone, 80, 64, 45);
    s.instrument(2, gm::accordion, 100, 70, 40);
    s.instrument(3, gm::acousticBass, 100, 64, 20);
    s.instrument(4, gm::tubularBells, 90, 50, 50);
    s.instrument(5, gm::seashore, 60, 64, 20);
    for (int ch : {0, 1}) {
        s.control(0.0, ch, 11, 40);
        for (int k = 1; k <= 8; ++k) s.control(0.02 * k, ch, 11, 40 + 87 * k / 8);
        for (int k = 1; k <= 8; ++k) s.control(1.1 + 0.03 * k, ch, 11, 127 - 87 * k / 8);
    }
    s.note(0.01, 1.35, 0, 43, 110);
    s.note(0.01, 1.35, 1, 55, 90);
    s.note(0.01, 3.0, 5, 60, 70);
    const int motif[] = {62, 65, 69, 74};
    for (int k = 0; k < 4; ++k) s.note(1.5 + 0.22 * k, k == 3 ? 0.9 : 0.2, 2, motif[k], 96);
    s.note(1.5, 1.4, 3, 38, 100);
    s.note(2.16, 1.0, 4, 74, 90);
    r.fadeOutMs = 200.0;
    return r;
}

Recipe recipe(int number)
{
    switch (number) {
    case 101: return tick();
    case 102: return titleMusic();
    case 103: return boardMusic();
    case 104: return splash();
    case 105: return farewell();
    case 106: return chestDrop();
    case 107: return lineWon();
    case 108: return treasure();
    case 109: return skull();
    case 110: return freeSpin();
    case 111: return wild();
    case 113: return money();
    case 114: return softClick();
    case 115: return ship();
    default: return {};
    }
}

}  // namespace

std::vector<std::uint8_t> CueBook::make(int number)
{
    const CueEntry* cue = findCue(number);
    if (!cue || !band_.ok()) return {};
    Recipe r = recipe(number);
    Stereo take = band_.play(r.score, cue->seconds + 0.1);
    if (r.layer) r.layer(take);
    Mastering how;
    how.loudnessLufs = loudnessAim(number);
    how.fadeOutMs = r.fadeOutMs;
    how.endBy = r.endBy;
    how.ditherSeed = static_cast<std::uint32_t>(number) * 2654435761u;
    return master(take, *cue, how);
}

}  // namespace corvallo::sounds
