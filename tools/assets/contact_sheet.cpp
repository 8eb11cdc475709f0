// corvallo-contact-sheet OUT.png: one sheet showing every built-in picture at 1x with its key
// under it, then the hand cursor and every size of the icon, for checking the set at a glance.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <iostream>
#include <string>

#include "assets/pictures.h"
#include "shell/resources.h"

namespace {

// Decodes one built-in picture as PNG. A path that isn't in the set gives empty bytes, so
// loadFromData fails and the image stays null; add reports that case as missing.
QImage load(std::string_view path)
{
    const auto bytes = corvallo::assets::pictureFile(path);
    QImage image;
    image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    // The application object is made before any argument check because QPainter needs a
    // QGuiApplication to draw text onto the sheet.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: corvallo-contact-sheet OUT.png\n";
        return 2;
    }
    struct Item {
        QString label;
        QImage image;
    };
    std::vector<Item> items;
    bool ok = true;
    // A missing picture is reported and skipped rather than ending the run. The sheet still shows
    // everything else, and the exit code at the end reports the gap.
    auto add = [&](const QString& label, const std::string& path) {
        QImage image = load(path);
        if (image.isNull()) {
            std::cerr << "missing picture " << path << "\n";
            ok = false;
            return;
        }
        items.push_back({label, image});
    };
    for (const corvallo::BitmapEntry& e : corvallo::bitmapCatalogue()) {
        const std::string stem = e.key.text();
        add(QString::fromStdString(stem), "1x/" + stem + ".png");
    }
    add(QStringLiteral("HAND"), "cursor/HAND.png");
    for (int size : corvallo::gameIcon().sizes)
        add(QStringLiteral("BINGO %1").arg(size), "icon/BINGO-" + std::to_string(size) + ".png");

    // shelf packing: rows as wide as the board, each as tall as its tallest picture
    const int sheetWidth = 1320, gap = 8, label = 14;
    int x = gap, y = gap, rowHeight = 0;
    std::vector<QPoint> at;
    for (const Item& it : items) {
        // Each slot is at least 40 pixels wide so that a narrow picture still has room for its
        // label. For example, a 16-pixel picture takes 40 + 8 = 48 pixels of the row.
        const int w = std::max(it.image.width(), 40);
        // A new shelf starts when the slot plus its trailing gap would pass 1320. It begins below
        // the tallest picture of the row just closed, plus the label strip and a gap.
        if (x + w + gap > sheetWidth) {
            x = gap;
            y += rowHeight + label + gap;
            rowHeight = 0;
        }
        at.emplace_back(x, y);
        x += w + gap;
        rowHeight = std::max(rowHeight, it.image.height());
    }
    // The loop never closes the last row, so the height adds that row, its label strip and the
    // bottom gap here.
    const int height = y + rowHeight + label + gap;
    QImage sheet(sheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x60, 0x60, 0x68));
    QPainter p(&sheet);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    p.setFont(f);
    for (std::size_t i = 0; i < items.size(); ++i) {
        p.drawImage(at[i], items[i].image);
        p.setPen(Qt::white);
        // The label box starts one pixel below its picture and uses the same minimum width of 40
        // as the packing, so labels never overlap the next slot.
        p.drawText(QRect(at[i].x(), at[i].y() + items[i].image.height() + 1, std::max(items[i].image.width(), 40), label),
                   Qt::AlignLeft | Qt::AlignTop, items[i].label);
    }
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    // The sheet has been written, but any missing picture still makes the exit code 1.
    return ok ? 0 : 1;
}
