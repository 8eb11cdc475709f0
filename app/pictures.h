// The game's built-in pictures as Qt pixmaps, cursors and icons, at the screen's density.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <vector>

#include "shell/picture_key.h"

namespace corvallo::desktop {

// The bitmap under `key`, from the 2x set on a screen whose ratio is above 1 (with that ratio
// set, so it paints at its 1x size). A null pixmap for the empty key or one that is not built in.
QPixmap picture(const corvallo::PictureKey& key, qreal screenRatio);

// The mouse pointer under `key`; the arrow for the empty key.
QCursor pointer(const corvallo::PictureKey& key, qreal screenRatio);

// The window icon under `key`, at every size it is drawn in.
QIcon windowIcon(const corvallo::PictureKey& key);

// The frames of an animation that a control went past on its way from `from` to `to`, in
// order; none when the two are not an earlier and a later frame of one animation. The splat
// puts its sixth frame up and replaces it with the blank reel in one tick, so the screen must
// be shown that frame between the fifth and the blank to see it at all.
std::vector<corvallo::PictureKey> framesBetween(const corvallo::PictureKey& from, const corvallo::PictureKey& to);

}  // namespace corvallo::desktop
