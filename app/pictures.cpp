#include "app/pictures.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <algorithm>
#include <QString>

#include "assets/pictures.h"
#include "shell/resources.h"

namespace corvallo::desktop {
namespace {

QPixmap load(const QString& path, qreal ratio)
{
    // Decoding a PNG at every reel frame would be wasted work; the set never changes.
    static QHash<QString, QPixmap> cache;
    if (auto it = cache.constFind(path); it != cache.constEnd()) return *it;
    const std::span<const std::uint8_t> bytes = assets::pictureFile(path.toStdString());
    QPixmap pixmap;
    if (!bytes.empty()) {
        QBuffer file;
        file.setData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
        file.open(QIODevice::ReadOnly);
        // Every file of the set is a PNG: read by the toolkit's own reader, without asking
        // each image plugin installed whether it knows the data better (which loads them all).
        QImageReader reader(&file, "png");
        reader.setAutoDetectImageFormat(false);
        pixmap = QPixmap::fromImage(reader.read());
        pixmap.setDevicePixelRatio(ratio);
    }
    cache.insert(path, pixmap);
    return pixmap;
}

bool dense(qreal screenRatio) { return screenRatio > 1.0; }

// Animations whose frames the game may put up and replace within one tick, each in order.
const std::vector<corvallo::PictureKey> kAnimations[] = {
    {"SPLAT1", "SPLAT2", "SPLAT3", "SPLAT4", "SPLAT5", "SPLAT6", "BLANK"},
};

}  // namespace

QPixmap picture(const corvallo::PictureKey& key, qreal screenRatio)
{
    if (key.empty()) return {};
    const QString stem = QString::fromStdString(key.text());
    return dense(screenRatio) ? load("2x/" + stem + ".png", 2.0) : load("1x/" + stem + ".png", 1.0);
}

QCursor pointer(const corvallo::PictureKey& key, qreal screenRatio)
{
    if (key.empty()) return QCursor(Qt::ArrowCursor);
    const QString stem = QString::fromStdString(key.text());
    const QPixmap pixmap = dense(screenRatio) ? load("cursor/" + stem + "@2x.png", 2.0)
                                              : load("cursor/" + stem + ".png", 1.0);
    if (pixmap.isNull()) return QCursor(Qt::PointingHandCursor);
    const corvallo::CursorEntry& hand = corvallo::handCursor();
    const bool isHand = key.name() == hand.key;
    // The hot spot is in the cursor's own 1x pixels; Qt scales it with the pixmap's ratio.
    return QCursor(pixmap, isHand ? hand.hotX : 0, isHand ? hand.hotY : 0);
}

QIcon windowIcon(const corvallo::PictureKey& key)
{
    QIcon icon;
    if (key.empty()) return icon;
    const corvallo::IconEntry& entry = corvallo::gameIcon();
    if (key.name() != entry.key) return icon;
    for (int size : entry.sizes)
        if (QPixmap p = load(QString("icon/%1-%2.png").arg(QString::fromStdString(key.text())).arg(size), 1.0);
            !p.isNull())
            icon.addPixmap(p);
    return icon;
}

std::vector<corvallo::PictureKey> framesBetween(const corvallo::PictureKey& from, const corvallo::PictureKey& to)
{
    for (const std::vector<corvallo::PictureKey>& frames : kAnimations) {
        const auto a = std::find(frames.begin(), frames.end(), from);
        const auto b = std::find(frames.begin(), frames.end(), to);
        if (a != frames.end() && b != frames.end() && a < b) return {a + 1, b};
    }
    return {};
}

}  // namespace corvallo::desktop
