#include "assets/sounds/cue_book.h"

#include <cmath>
#include <numbers>

#include "assets/sounds/synth.h"
#include "assets/sounds/tunes.h"
#include "shell/resources.h"

namespace corvallo::sounds {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Plays a melody on `lead` from `start`, each eighth lasting `eighth` seconds; returns the time
// after its last note.
template <typename Lead>
double melody(std::span<const Note> notes, double start, double eighth, Lead lead)
{
    double t = start;
    for (const Note& n : notes) {
        const double len = n.beats * eighth;
        if (n.midi > 0) lead(t, len * 0.9, n.midi);
        t += len;
    }
    return t;
}

// Oom-pah under a tune: the chord root on the first beat, its fifth on the second.
void oomPah(Buffer& b, std::span<const int> roots, double start, double bar, int beatsPerBar, double gain)
{
    for (std::size_t k = 0; k < roots.size(); ++k) {
        const double t0 = start + k * bar;
        const double beat = bar / beatsPerBar;
        for (int beat_i = 0; beat_i < beatsPerBar; ++beat_i) {
            const int pitch = beat_i % 2 == 0 ? roots[k] : roots[k] + 7;
            plucked(b, t0 + beat_i * beat, beat * 0.8, pitch, gain * (beat_i == 0 ? 1.0 : 0.7), -0.2);
        }
        drum(b, t0, gain * 0.9, 70.0);
    }
}

// 101: a wooden tick; everything happens in the first 75 ms.
void tick(Buffer& b)
{
    Noise n(101);
    knock(b, 0.002, 1.0, 1900.0, 0.006, n, -0.15);
    knock(b, 0.004, 0.7, 820.0, 0.008, n, 0.15);
}

// 102: the title jig, fiddle over squeezebox chords, landing on D.
void titleMusic(Buffer& b)
{
    const double eighth = 0.2;
    const double start = 0.05;
    const auto jig = tunes::titleJig();
    melody(jig, start, eighth, [&](double t, double len, int m) { fiddle(b, t, len, m, 0.5); });
    const auto bass = tunes::titleBass();
    oomPah(b, bass, start, 6 * eighth, 2, 0.35);
    // held squeezebox chord on each bar: root, third, fifth an octave up
    for (std::size_t k = 0; k < bass.size(); ++k) {
        const int root = bass[k] + 12;
        const bool minor = root % 12 == 4;  // E minor
        const double len = (k + 1 == bass.size()) ? 1.3 : 6 * eighth * 0.95;
        squeezebox(b, start + k * 6 * eighth, len, root, 0.12);
        squeezebox(b, start + k * 6 * eighth, len, root + (minor ? 3 : 4), 0.1);
        squeezebox(b, start + k * 6 * eighth, len, root + 7, 0.1);
    }
}

// 103: the board music, verse and chorus of the shanty, then the chorus again in full.
void boardMusic(Buffer& b)
{
    const double start = 0.05;
    const double eighth = (b.seconds() - 0.7 - start) / 96.0;
    const double bar = 4 * eighth;
    double t = start;
    t = melody(tunes::sailorVerse(), t, eighth, [&](double s, double len, int m) { squeezebox(b, s, len, m, 0.5, 0.1); });
    t = melody(tunes::sailorChorus(), t, eighth, [&](double s, double len, int m) {
        squeezebox(b, s, len, m, 0.45, 0.1);
        fiddle(b, s, len, m + 12, 0.18, -0.1);
    });
    // the last chorus: fiddle leads, squeezebox a third under it; the final note held
    const auto chorus = tunes::sailorChorus();
    double s = t;
    for (std::size_t i = 0; i < chorus.size(); ++i) {
        const bool last = i + 1 == chorus.size();
        const double len = (last ? chorus[i].beats + 1.5 : chorus[i].beats) * eighth;
        fiddle(b, s, len * 0.92, chorus[i].midi, 0.4, -0.1);
        squeezebox(b, s, len * 0.92, chorus[i].midi - (chorus[i].midi % 12 == 2 ? 0 : 3), 0.3, 0.1);
        s += chorus[i].beats * eighth;
    }
    for (int pass = 0; pass < 3; ++pass) oomPah(b, tunes::sailorBass(), start + pass * 8 * bar, bar, 2, 0.32);
    plucked(b, start + 24 * bar, 0.6, 38, 0.4);
    drum(b, start + 24 * bar, 0.4, 60.0);
}

// 104: a splash: a plop, then a burst of spray that darkens as it falls.
void splash(Buffer& b)
{
    Noise n(104);
    double low = 0.0;
    double phase = 0.0;
    for (int i = 0; i < b.frames(); ++i) {
        const double t = static_cast<double>(i) / b.rate;
        const double cut = 0.55 * std::exp(-t / 0.12) + 0.05;
        low += cut * (n.white() - low);
        const double env = std::min(1.0, t / 0.006) * std::exp(-t / 0.07);
        phase += (500.0 * std::exp(-t / 0.03) + 120.0) / b.rate;
        b.add(i, 0.8 * low * env + 0.5 * std::exp(-t / 0.03) * std::sin(kTau * phase));
    }
}

// 105: farewell: a plagal-and-perfect cadence on the squeezebox, then the ship's bell twice.
void farewell(Buffer& b)
{
    const int chords[][3] = {{55, 59, 62}, {57, 61, 64}, {50, 54, 57}};
    const double at[] = {0.05, 0.6, 1.15};
    const double len[] = {0.5, 0.5, 1.5};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 3; ++v) squeezebox(b, at[c], len[c], chords[c][v] + 12, 0.28);
    plucked(b, 0.05, 0.5, 43, 0.4);
    plucked(b, 0.6, 0.5, 45, 0.4);
    plucked(b, 1.15, 1.2, 38, 0.45);
    bell(b, 1.9, 76, 0.35, 0.35, -0.2);
    bell(b, 2.3, 76, 0.35, 0.35, 0.2);
}

// 106: a chest dropped on deck: the thud of the weight, the knock of the planks, a small bounce.
void chestDrop(Buffer& b)
{
    Noise n(106);
    drum(b, 0.002, 1.0, 55.0);
    knock(b, 0.002, 0.8, 310.0, 0.035, n);
    knock(b, 0.11, 0.35, 330.0, 0.025, n);
    drum(b, 0.11, 0.3, 65.0);
}

// 107: a line: a bright arpeggio and a handful of coins.
void lineWon(Buffer& b)
{
    Noise n(107);
    const int notes[] = {74, 78, 81, 86};
    for (int k = 0; k < 4; ++k) {
        plucked(b, 0.01 + 0.09 * k, 0.8 - 0.09 * k, notes[k], 0.4, -0.3 + 0.2 * k);
        bell(b, 0.01 + 0.09 * k, notes[k], 0.08, 0.25);
    }
    for (int k = 0; k < 16; ++k) coin(b, 0.3 + 0.07 * k + 0.03 * n.unit(), 0.12 * (1.0 - k / 20.0), n);
}

// 108: the treasure: a brass fanfare and a cascade of coins.
void treasure(Buffer& b)
{
    Noise n(108);
    const double at[] = {0.02, 0.17, 0.32, 0.47};
    const int lead[] = {67, 67, 67, 72};
    for (int k = 0; k < 3; ++k) brass(b, at[k], 0.11, lead[k], 0.35);
    brass(b, at[3], 1.5, 72, 0.35);
    brass(b, at[3], 1.5, 76, 0.25);
    brass(b, at[3], 1.5, 79, 0.22);
    brass(b, at[3], 1.5, 60, 0.22);
    drum(b, at[3], 0.5, 60.0);
    for (int k = 0; k < 48; ++k) {
        const double t = 0.6 + 2.1 * std::pow(k / 48.0, 1.3) + 0.02 * n.unit();
        coin(b, t, 0.13 * (1.0 - 0.6 * k / 48.0), n, n.white() * 0.5);
    }
}

// 109: the skull: a low diminished stab sliding downwards.
void skull(Buffer& b)
{
    const double roots[] = {hz(50), hz(53), hz(56), hz(38)};
    double phase[4] = {0, 0, 0, 0};
    for (int i = 0; i < b.frames(); ++i) {
        const double t = static_cast<double>(i) / b.rate;
        const double fall = std::pow(2.0, -5.0 * t / 12.0 / 1.0);
        const double env = std::min(1.0, t / 0.01) * std::exp(-t / 0.45);
        double s = 0.0;
        for (int v = 0; v < 4; ++v) {
            phase[v] += roots[v] * fall / b.rate;
            for (int h = 1; h <= 8; ++h) {
                if (roots[v] * h >= b.rate * 0.45) break;
                s += std::sin(kTau * phase[v] * h) / h * (h % 2 ? 1.0 : 0.6);
            }
        }
        b.add(i, s * env * 0.2);
    }
    drum(b, 0.0, 0.8, 45.0);
}

// 110: a free spin: a clear two-note chime.
void freeSpin(Buffer& b)
{
    bell(b, 0.01, 84, 0.4, 0.22, -0.2);
    bell(b, 0.2, 91, 0.4, 0.25, 0.2);
}

// 111: a wild: a rising magic sweep with sparkle on top.
void wild(Buffer& b)
{
    Noise n(111);
    double phase = 0.0;
    for (int i = 0; i < b.frames(); ++i) {
        const double t = static_cast<double>(i) / b.rate;
        const double f = 220.0 * std::pow(8.0, std::min(t / 0.8, 1.0));
        phase += f / b.rate;
        const double env = std::min(1.0, t / 0.05) * std::min(1.0, (b.seconds() - t) / 0.25);
        const double trem = 0.75 + 0.25 * std::sin(kTau * 9.0 * t);
        b.add(i, 0.35 * env * trem * (std::sin(kTau * phase) + 0.3 * std::sin(2 * kTau * phase)));
    }
    for (int k = 0; k < 14; ++k) coin(b, 0.25 + 0.05 * k + 0.03 * n.unit(), 0.08, n);
}

// 113: a money bag: a few coins landing.
void money(Buffer& b)
{
    Noise n(113);
    knock(b, 0.0, 0.4, 160.0, 0.03, n);
    const double at[] = {0.01, 0.07, 0.14, 0.24, 0.37};
    for (int k = 0; k < 5; ++k) coin(b, at[k], 0.3 * (1.0 - 0.15 * k), n);
}

// 114: a soft click.
void softClick(Buffer& b)
{
    Noise n(114);
    knock(b, 0.001, 0.5, 2600.0, 0.003, n);
}

// 115: the ship: its horn, then a short sea motif over the swell.
void ship(Buffer& b)
{
    Noise n(115);
    horn(b, 0.01, 1.35, 98.0, 0.35);
    const int motif[] = {62, 65, 69, 74};
    for (int k = 0; k < 4; ++k) squeezebox(b, 1.5 + 0.22 * k, k == 3 ? 1.0 : 0.2, motif[k], 0.4);
    plucked(b, 1.5, 1.5, 38, 0.35);
    double low = 0.0;
    for (int i = 0; i < b.frames(); ++i) {
        const double t = static_cast<double>(i) / b.rate;
        low += 0.04 * (n.white() - low);
        const double swell = 0.5 + 0.5 * std::sin(kTau * t / 1.6 - 1.5);
        b.add(i, 0.6 * low * swell);
    }
}

}  // namespace

std::vector<std::uint8_t> makeCue(int number)
{
    const CueEntry* cue = findCue(number);
    if (!cue) return {};
    const int frameBytes = cue->bitsPerSample / 8 * cue->channels;
    Buffer b(cue->sampleRate, cue->channels, (cue->bytes - 44) / frameBytes);
    switch (number) {
    case 101: tick(b); break;
    case 102: titleMusic(b); break;
    case 103: boardMusic(b); break;
    case 104: splash(b); break;
    case 105: farewell(b); break;
    case 106: chestDrop(b); break;
    case 107: lineWon(b); break;
    case 108: treasure(b); break;
    case 109: skull(b); break;
    case 110: freeSpin(b); break;
    case 111: wild(b); break;
    case 113: money(b); break;
    case 114: softClick(b); break;
    case 115: ship(b); break;
    default: break;
    }
    double drive = 0.0;
    if (number == 101 || number == 106 || number == 113) drive = 3.0;
    if (number == 104) drive = 2.0;
    finish(b, 7.0, drive);
    return wavImage(b, cue->bitsPerSample, static_cast<std::uint32_t>(number) * 2654435761u);
}

}  // namespace corvallo::sounds
