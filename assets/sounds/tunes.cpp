#include "assets/sounds/tunes.h"

namespace corvallo::sounds::tunes {
namespace {

// Pitches of D dorian and D major around the middle of the squeezebox.
constexpr int C3 = 48, D3 = 50, E3 = 52, G3 = 55, A3 = 57;
constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, Fs4 = 66, G4 = 67, A4 = 69, B4 = 71, Cs5 = 73;
constexpr int C5 = 72, D5 = 74, E5 = 76, Fs5 = 78;

// Lengths in eighths; each bar of 2/4 holds four.
const Note kVerse[] = {
    // What shall we do with the drunk-en sai-lor
    {A4, 1}, {A4, 1}, {A4, .5}, {A4, .5}, {A4, .5}, {A4, .5}, {A4, 1}, {D4, 1}, {F4, 1}, {A4, 1},
    {G4, 1}, {G4, 1}, {G4, .5}, {G4, .5}, {G4, .5}, {G4, .5}, {G4, 1}, {C4, 1}, {E4, 1}, {G4, 1},
    {A4, 1}, {A4, 1}, {A4, .5}, {A4, .5}, {A4, .5}, {A4, .5}, {A4, 1}, {B4, 1}, {C5, 1}, {D5, 1},
    // ear-ly in the mor-ning
    {C5, 1}, {A4, 1}, {G4, 1}, {E4, 1}, {D4, 2}, {D4, 2},
};

const Note kChorus[] = {
    // Way hay and up she ri-ses
    {A4, 2}, {A4, 2}, {A4, 1}, {D4, 1}, {F4, 1}, {A4, 1},
    {G4, 2}, {G4, 2}, {G4, 1}, {C4, 1}, {E4, 1}, {G4, 1},
    {A4, 2}, {A4, 2}, {A4, 1}, {B4, 1}, {C5, 1}, {D5, 1},
    {C5, 1}, {A4, 1}, {G4, 1}, {E4, 1}, {D4, 2}, {D4, 2},
};

const int kSailorBass[] = {D3, D3, C3, C3, D3, D3, C3, D3};

// Lengths in eighths; each bar of 6/8 holds six.
const Note kJig[] = {
    {D4, 2}, {Fs4, 1}, {A4, 2}, {Fs4, 1},
    {D5, 2}, {Cs5, 1}, {B4, 2}, {A4, 1},
    {G4, 2}, {B4, 1}, {A4, 2}, {Fs4, 1},
    {E4, 2}, {Fs4, 1}, {G4, 2}, {E4, 1},
    {D4, 2}, {Fs4, 1}, {A4, 2}, {D5, 1},
    {E5, 2}, {Fs5, 1}, {E5, 2}, {D5, 1},
    {Cs5, 2}, {A4, 1}, {B4, 2}, {Cs5, 1},
    {D5, 6},
};

const int kJigBass[] = {D3, D3, G3, A3, D3, E3, A3, D3};

}  // namespace

std::span<const Note> sailorVerse() { return kVerse; }
std::span<const Note> sailorChorus() { return kChorus; }
std::span<const int> sailorBass() { return kSailorBass; }
std::span<const Note> titleJig() { return kJig; }
std::span<const int> titleBass() { return kJigBass; }

}  // namespace corvallo::sounds::tunes
