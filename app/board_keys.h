// The board by keyboard and by screen reader, on the desktop: the frame around the keyboard's
// current control, drawn over the pictures while the player uses the keys, and the words each
// control says through the toolkit's accessibility (AT-SPI on Linux), kept beside the pictures.
#pragma once

namespace corvallo {
class Program;
}

namespace corvallo::desktop {

class FormView;

// Gives a window's view its words, and the board's view its frame. Once, when it is built.
void attachKeys(FormView& view, Program& program);
// Brings the frame and the words in line with the game, announcing what changed; after every
// refresh of the view.
void syncKeys(FormView& view);

}  // namespace corvallo::desktop
