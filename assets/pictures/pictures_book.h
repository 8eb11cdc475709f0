// Every picture of the game by key, drawn at a scale: the families each draw their own keys.
#pragma once

#include <QImage>

#include "assets/pictures/paint.h"
#include "shell/picture_key.h"

namespace corvallo::pictures {

// The picture `key` (w x h at 1x) drawn at `scale`, unreduced; a null image for an unknown key.
QImage drawPicture(const PictureKey& key, int width, int height, int scale);
// The pointing hand (32 x 32 at 1x, fingertip at 12, 1) and the game's icon at `size` pixels.
QImage drawHand(int scale);
QImage drawIcon(int size);

// The families. Each returns false for a key it does not draw.
bool drawCell(Canvas& c, const PictureKey& key);    // 63 x 55: card cells, reels, symbols
bool drawBoard(Canvas& c, const PictureKey& key);   // MAP
bool drawTitle(Canvas& c, const PictureKey& key);   // TITLE, ICONS*
bool drawWindow(Canvas& c, const PictureKey& key);  // NEW, HIGH, ABOUT, BACK/NEXT buttons
bool drawHelp(Canvas& c, const PictureKey& key);    // HELP1..6

}  // namespace corvallo::pictures
