// Colour reduction for the picture set: every bitmap ships as an indexed PNG of at most 256
// colours. Pictures that already use fewer keep their colours exactly; the others are reduced
// by median cut (no dithering, so flat fields stay flat).
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/pictures/paint.h"

namespace corvallo::pictures {
namespace {

// One distinct opaque colour and the number of pixels that use it; the count weights both the
// median-cut split point and the box average.
struct Swatch {
    QRgb rgb;
    int count;
};

// Channel 0 is red and 1 is green; any other value reads blue.
int channel(QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); }

// A group of swatches for median cut; longest, spread and weight are cached by measure(), so it
// must run again after swatches change.
struct Box {
    std::vector<Swatch> swatches;
    int longest = 0;  // channel with the widest spread
    int spread = 0;
    long long weight = 0;

    // Finds each channel's min and max and the total pixel weight. Ties go to the earlier channel
    // because of the strict >: for (10,200,50) and (30,100,60) the spreads are 20, 100 and 10, so
    // longest = 1 (green) and spread = 100.
    void measure()
    {
        std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
        weight = 0;
        for (const Swatch& s : swatches) {
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], channel(s.rgb, k));
                hi[k] = std::max(hi[k], channel(s.rgb, k));
            }
            weight += s.count;
        }
        spread = -1;
        for (int k = 0; k < 3; ++k)
            if (hi[k] - lo[k] > spread) {
                spread = hi[k] - lo[k];
                longest = k;
            }
    }

    // Count-weighted mean per channel, rounded to nearest: red 0 ×1 plus red 255 ×3 gives 765/4 =
    // 191.25, giving 191. The floor of 1 on the weight keeps an empty box from dividing by zero.
    QRgb average() const
    {
        double sum[3] = {0, 0, 0};
        for (const Swatch& s : swatches)
            for (int k = 0; k < 3; ++k) sum[k] += static_cast<double>(channel(s.rgb, k)) * s.count;
        const double w = std::max<long long>(1, weight);
        return qRgb(static_cast<int>(sum[0] / w + 0.5), static_cast<int>(sum[1] / w + 0.5),
                    static_cast<int>(sum[2] / w + 0.5));
    }
};

// Starts from one box holding every swatch and splits until there are `colours` boxes or none can
// split; one average per box, so the palette can come back shorter than asked.
std::vector<QRgb> medianCut(std::vector<Swatch> swatches, int colours)
{
    std::vector<Box> boxes(1);
    boxes[0].swatches = std::move(swatches);
    boxes[0].measure();
    while (static_cast<int>(boxes.size()) < colours) {
        // split the box whose colours spread furthest, weighted a little by how much it covers
        int pick = -1;
        double best = 0.0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].swatches.size() < 2) continue;
            // Spread × √weight: spread 40 over 100 pixels scores 400 and beats spread 100 over 4
            // pixels (200).
            const double score = boxes[i].spread * std::sqrt(static_cast<double>(boxes[i].weight));
            if (score > best) {
                best = score;
                pick = static_cast<int>(i);
            }
        }
        // Every box has a single swatch, so no further split is possible.
        if (pick < 0) break;
        Box& box = boxes[pick];
        const int k = box.longest;
        // Ties on the split channel fall back to the whole rgb value, so the order, and with it
        // the palette, does not depend on input order.
        std::sort(box.swatches.begin(), box.swatches.end(), [k](const Swatch& a, const Swatch& b) {
            const int ca = channel(a.rgb, k), cb = channel(b.rgb, k);
            return ca != cb ? ca < cb : a.rgb < b.rgb;
        });
        // Cut after the first swatch where the running weight reaches half, limited to 1..size-1
        // so both halves keep a swatch. Counts 1,1,6 (half 4): the loop stops with cut = 2,
        // leaving {1,1} here and {6} in the new box.
        long long half = box.weight / 2, run = 0;
        std::size_t cut = 1;
        for (std::size_t i = 0; i + 1 < box.swatches.size(); ++i) {
            run += box.swatches[i].count;
            cut = i + 1;
            if (run >= half) break;
        }
        Box other;
        other.swatches.assign(box.swatches.begin() + static_cast<std::ptrdiff_t>(cut), box.swatches.end());
        box.swatches.resize(cut);
        box.measure();
        other.measure();
        // The push_back comes last because it may reallocate `boxes` and invalidate the `box`
        // reference used above.
        boxes.push_back(std::move(other));
    }
    std::vector<QRgb> out;
    for (const Box& b : boxes) out.push_back(b.average());
    return out;
}

}  // namespace

// Counts the opaque colours, builds an exact or median-cut palette, maps each colour to its
// nearest entry and writes an 8-bit indexed image.
QImage quantise(const QImage& source)
{
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    QHash<QRgb, int> counts;
    bool transparent = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Alpha below 128 counts as fully clear; such pixels get no swatch and always take
            // index 0 when transparency is present.
            if (qAlpha(line[x]) < 128) {
                transparent = true;
                continue;
            }
            // Forcing alpha to 255 merges half-opaque pixels with the opaque colour of the same
            // rgb.
            counts[line[x] | 0xFF000000u] += 1;
        }
    }
    std::vector<Swatch> swatches;
    swatches.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) swatches.push_back({it.key(), it.value()});
    // A fixed rgb order replaces QHash iteration order, so repeated runs give the same palette.
    std::sort(swatches.begin(), swatches.end(), [](const Swatch& a, const Swatch& b) { return a.rgb < b.rgb; });

    // When any pixel is clear, table slot 0 is reserved for it.
    const int room = transparent ? 255 : 256;
    std::vector<QRgb> palette;
    if (static_cast<int>(swatches.size()) <= room) {
        for (const Swatch& s : swatches) palette.push_back(s.rgb);
    } else {
        palette = medianCut(swatches, room);
    }

    // Nearest entry by squared distance weighted 3:4:2 for r, g, b. For (10,10,10) against black:
    // 300 + 400 + 200 = 900. In the exact case every colour finds itself at distance 0.
    QHash<QRgb, int> index;
    for (const Swatch& s : swatches) {
        int best = 0;
        long long bestDist = -1;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const long long dr = qRed(s.rgb) - qRed(palette[i]);
            const long long dg = qGreen(s.rgb) - qGreen(palette[i]);
            const long long db = qBlue(s.rgb) - qBlue(palette[i]);
            const long long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            // On equal distances the earlier palette entry is kept.
            if (bestDist < 0 || d < bestDist) {
                bestDist = d;
                best = static_cast<int>(i);
            }
        }
        // Shifted by one past the clear slot.
        index.insert(s.rgb, best + (transparent ? 1 : 0));
    }

    QList<QRgb> table;
    if (transparent) table.push_back(qRgba(0, 0, 0, 0));
    for (QRgb c : palette) table.push_back(c);
    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uchar* dst = out.scanLine(y);
        // The key is built as in the counting pass, so each opaque pixel finds its entry.
        for (int x = 0; x < w; ++x)
            dst[x] = static_cast<uchar>(qAlpha(line[x]) < 128 ? 0 : index.value(line[x] | 0xFF000000u));
    }
    return out;
}

}  // namespace corvallo::pictures
