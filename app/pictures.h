// The game's built-in pictures as Qt pixmaps, cursors and icons, at the screen's density.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include "shell/picture_key.h"

namespace corvallo::desktop {

// The bitmap under `key`, from the 2x set on a screen whose ratio is above 1 (with that ratio
// set, so it paints at its 1x size). A null pixmap for the empty key or one that is not built in.
QPixmap picture(const corvallo::PictureKey& key, qreal screenRatio);

// The mouse pointer under `key`; the arrow for the empty key.
QCursor pointer(const corvallo::PictureKey& key, qreal screenRatio);

// The window icon under `key`, at every size it is drawn in.
QIcon windowIcon(const corvallo::PictureKey& key);

}  // namespace corvallo::desktop
