// How the desktop knows the game by name in its volume mixer: the properties of its sound
// streams. (The windows are known by the application name, which Qt gives them as WM_CLASS,
// and by the desktop file name: both set in main.cpp, matched by the desktop entry.)
#pragma once

#include <QByteArray>

namespace corvallo::desktop {

// The properties every sound stream of the game carries, in the sound server's property-list
// text form: the name and icon a mixer shows, and the role "game". Whatever the player has in
// `current` (their own PULSE_PROP_OVERRIDE) comes after ours, so theirs win.
QByteArray soundStreamProperties(const QByteArray& current);

// Puts those properties where the sound output finds them when it first connects to the sound
// server. Call it once, right after the QApplication is made and before any sound plays.
void nameSoundStreams();

}  // namespace corvallo::desktop
