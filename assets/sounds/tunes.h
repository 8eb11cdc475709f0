// The tunes of the game, as note tables (MIDI pitch, length in eighth notes; 0 is a rest).
#pragma once

#include <span>


namespace corvallo::sounds {

// A note of a tune: pitch as a MIDI number (0 = rest) and length in eighth notes.
struct Note {
    int midi;
    double beats;
};

}  // namespace corvallo::sounds

namespace corvallo::sounds::tunes {

// "What shall we do with the drunken sailor", the old capstan shanty, in D dorian:
// the verse and the "Way hay and up she rises" chorus, eight bars of 2/4 each.
std::span<const Note> sailorVerse();
std::span<const Note> sailorChorus();
// Root of the chord under each bar of the verse or chorus (as MIDI note of the bass).
std::span<const int> sailorBass();

// The title tune: our own jig in D major, eight bars of 6/8 ending on the tonic.
std::span<const Note> titleJig();
std::span<const int> titleBass();

}  // namespace corvallo::sounds::tunes
