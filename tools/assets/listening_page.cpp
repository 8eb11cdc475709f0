// corvallo-listening-page OUT.png: one page showing every built-in sound cue as its waveform and
// its spectrogram, with its format, measured sample peak and loudness, so the whole set can be
// reviewed at a glance. Prints the same figures as a table.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <iostream>
#include <numbers>
#include <vector>

#include "assets/cues.h"
#include "assets/sounds/cue_kinds.h"
#include "assets/sounds/loudness.h"
#include "shell/resources.h"

namespace {

using Channels = std::vector<std::vector<double>>;

// Reads the interleaved samples that follow a 44-byte header and scales them to about -1..1. 8-bit
// samples are unsigned around 128, so byte 0 gives -1.0 and 255 gives 0.992. 16-bit samples are
// signed little-endian, so 0x8000 gives -1.0.
Channels samplesOf(std::span<const std::uint8_t> wav, const corvallo::CueEntry& cue)
{
    const std::size_t bytes = cue.bitsPerSample / 8;
    // A file of 44 bytes or less yields no frames, and a trailing partial frame is dropped by the
    // division. For example, 16-bit stereo in 1044 bytes gives 1000 / 4 = 250 frames.
    const std::size_t frames = wav.size() > 44 ? (wav.size() - 44) / (bytes * cue.channels) : 0;
    Channels ch(cue.channels, std::vector<double>(frames));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < cue.channels; ++c) {
            const std::size_t at = 44 + (i * cue.channels + c) * bytes;
            ch[c][i] = bytes == 1 ? (wav[at] - 128.0) / 128.0
                                  : static_cast<std::int16_t>(wav[at] | (wav[at + 1] << 8)) / 32768.0;
        }
    return ch;
}

// In-place radix-2 FFT.
void fft(std::vector<std::complex<double>>& a)
{
    // The length must be a power of two; the only caller uses 256. The first loop reorders the
    // entries by bit-reversed index, and the i < j test swaps each pair only once. The butterflies
    // then merge blocks of doubling length. The result is not normalised, so magnitudes grow with
    // n.
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        // The negative angle makes this the forward transform, with twiddle step e^(-2πi/len).
        const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

// Hue runs from 0.7 (blue) at level 0 down to 0 (red) at level 1. Value rises from 0.15 and
// reaches 1 once the level is about 0.71. For example, level 0.5 gives hue 0.35 and value 0.75.
QColor heat(double level)  // 0 dark .. 1 bright
{
    level = std::clamp(level, 0.0, 1.0);
    return QColor::fromHsvF(0.7 - 0.7 * level, 0.9, std::min(1.0, 0.15 + 1.2 * level));
}

void drawWave(QPainter& p, const QRect& box, const std::vector<double>& mono)
{
    p.fillRect(box, QColor(20, 24, 32));
    const int mid = box.center().y();
    const double half = box.height() / 2.0;
    p.setPen(QColor(70, 70, 90));
    // A -1 dBFS line sits at 10^(-1/20), about 0.891, of the half height. With a 110-pixel box the
    // half height is 55, so the lines are 49 pixels above and below the middle.
    const int ceiling = static_cast<int>(half * std::pow(10.0, -1.0 / 20.0));
    p.drawLine(box.left(), mid - ceiling, box.right(), mid - ceiling);
    p.drawLine(box.left(), mid + ceiling, box.right(), mid + ceiling);
    p.setPen(QColor(120, 220, 160));
    const std::size_t n = mono.size();
    for (int x = 0; x < box.width(); ++x) {
        // Each column covers samples [n·x/w, n·(x+1)/w), and always at least one of them, so
        // columns repeat samples when the cue is shorter than the box. The min with n stops the
        // read past the end, and an empty cue draws only the middle point.
        const std::size_t from = n * x / box.width(), to = std::max(from + 1, n * (x + 1) / box.width());
        double lo = 0.0, hi = 0.0;
        for (std::size_t i = from; i < std::min(to, n); ++i) {
            lo = std::min(lo, mono[i]);
            hi = std::max(hi, mono[i]);
        }
        // lo and hi start at 0, so each column's line always touches the middle. hi is subtracted
        // because screen y grows downward.
        p.drawLine(box.left() + x, mid - static_cast<int>(hi * half), box.left() + x, mid - static_cast<int>(lo * half));
    }
}

// Each column takes a 256-sample frame, centred on the column's share of the cue and weighted by a
// Hann window. Samples before the start or past the end count as zero. Only bins 0..127, up to
// half the rate, are drawn, with bin 0 on the bottom row.
void drawSpectrogram(QImage& page, const QRect& box, const std::vector<double>& mono)
{
    const std::size_t size = 256;
    const std::size_t n = mono.size();
    for (int x = 0; x < box.width(); ++x) {
        const std::size_t centre = n * x / box.width();
        std::vector<std::complex<double>> frame(size);
        for (std::size_t k = 0; k < size; ++k) {
            const long i = static_cast<long>(centre) + static_cast<long>(k) - static_cast<long>(size / 2);
            const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * k / (size - 1));
            frame[k] = (i >= 0 && i < static_cast<long>(n)) ? mono[i] * w : 0.0;
        }
        fft(frame);
        for (int y = 0; y < box.height(); ++y) {
            // Rows map linearly onto bins, bottom up. With a 110-pixel box, y = 109 gives bin 0
            // and y = 0 gives bin 128·109/110 = 126.
            const std::size_t bin = (size / 2) * (box.height() - 1 - y) / box.height();
            // The Hann window sums to about 128, so a full-scale sine peaks near 64 = size/4,
            // which makes it 0 dB. The 1e-9 keeps log10 finite on silence. The heat mapping then
            // takes -80 dB to 0 and 0 dB to 1; heat clamps anything outside that range.
            const double db = 20.0 * std::log10(std::abs(frame[bin]) / (size / 4.0) + 1e-9);
            page.setPixelColor(box.left() + x, box.top() + y, heat((db + 80.0) / 80.0));
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: corvallo-listening-page OUT.png\n";
        return 2;
    }
    const auto cues = corvallo::cueCatalogue();
    const int rowHeight = 110, textWidth = 230, plotWidth = 520, gap = 8;
    // The height reserves a row for every catalogued cue, including any skipped below, plus the
    // 24-pixel header strip. The width holds the text column, both plots and four gaps.
    QImage page(textWidth + 2 * plotWidth + 4 * gap, gap + static_cast<int>(cues.size()) * (rowHeight + gap) + 24,
                QImage::Format_RGB32);
    page.fill(QColor(236, 230, 214));
    QPainter p(&page);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(textWidth + 2 * gap, 16, QStringLiteral("waveform (lines at -1 dBFS)"));
    p.drawText(textWidth + plotWidth + 3 * gap, 16, QStringLiteral("spectrogram, 0 Hz to half the rate, -80..0 dB"));
    std::printf("cue  kind    peak dBFS  loudness LUFS\n");
    bool ok = true;
    int y = 24;
    for (const corvallo::CueEntry& cue : cues) {
        const auto wav = corvallo::assets::cueImage(cue.number);
        // The size check against the catalogue also guards samplesOf against reading a short or
        // absent image. A cue that is absent comes back as an empty span, so it fails here, and
        // its row stays blank.
        if (wav.size() != static_cast<std::size_t>(cue.bytes)) {
            std::cerr << "cue " << cue.number << " is missing or the wrong size\n";
            ok = false;
            continue;
        }
        const Channels ch = samplesOf(wav, cue);
        const double peak = corvallo::sounds::decibels(corvallo::sounds::samplePeak(ch));
        const double lufs = corvallo::sounds::loudnessLufs(ch, cue.sampleRate);
        const bool music = corvallo::sounds::cueKind(cue.number) == corvallo::sounds::CueKind::music;
        std::printf("%d  %-6s  %9.2f  %13.2f\n", cue.number, music ? "music" : "effect", peak, lufs);
        // The mono mix averages all channels and takes its length from channel 0.
        std::vector<double> mono(ch[0].size(), 0.0);
        for (const auto& c : ch)
            for (std::size_t i = 0; i < mono.size(); ++i) mono[i] += c[i] / static_cast<double>(ch.size());

        p.setPen(Qt::black);
        const QRect text(gap, y, textWidth, rowHeight);
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("cue %1 (%2)\n%3 Hz, %4-bit, %5\n%6 s, %7 bytes\npeak %8 dBFS\nloudness %9 LUFS")
                       .arg(cue.number)
                       .arg(music ? QStringLiteral("music") : QStringLiteral("effect"))
                       .arg(cue.sampleRate)
                       .arg(cue.bitsPerSample)
                       .arg(cue.channels == 2 ? QStringLiteral("stereo") : QStringLiteral("mono"))
                       .arg(cue.seconds, 0, 'f', 2)
                       .arg(cue.bytes)
                       .arg(peak, 0, 'f', 2)
                       .arg(lufs, 0, 'f', 1));
        drawWave(p, QRect(textWidth + 2 * gap, y, plotWidth, rowHeight), mono);
        drawSpectrogram(page, QRect(textWidth + plotWidth + 3 * gap, y, plotWidth, rowHeight), mono);
        y += rowHeight + gap;
    }
    p.end();
    if (!page.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    // The page has been written, but any missing or wrongly sized cue still makes the exit code 1.
    return ok ? 0 : 1;
}
