// The built-in sound cues: one per catalogue entry, each a canonical PCM WAV image whose header
// and size match the catalogue, with sound in it that stays under -1 dBFS, fades at the ends and
// is as loud as the other cues of its kind (music with music, effects with effects).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "assets/cues.h"
#include "assets/sounds/cue_kinds.h"
#include "assets/sounds/loudness.h"
#include "shell/resources.h"

namespace {

using corvallo::assets::cueImage;
namespace sounds = corvallo::sounds;

// Reads four bytes as little-endian. The top byte is widened to uint32 before the shift by 24, so
// a byte of 0x80 or more does not overflow int.
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
// Compares the four tag characters with the bytes starting at `at`; four bytes must remain after
// it.
bool tagAt(std::span<const std::uint8_t> b, std::size_t at, const char* tag)
{
    return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Sample k of the whole image, as -1..1.
double sample(std::span<const std::uint8_t> wav, int bits, std::size_t k)
{
    // Samples start at byte 44, right after the canonical header. 8-bit PCM is unsigned with 128
    // as silence, so 0 maps to -1 and 255 to about 0.99. 16-bit PCM is signed and little-endian.
    if (bits == 8) return (wav[44 + k] - 128.0) / 128.0;
    return static_cast<std::int16_t>(le16(wav, 44 + 2 * k)) / 32768.0;
}

TEST(AssetCues, EveryCueIsACanonicalWavMatchingTheCatalogue)
{
    for (const corvallo::CueEntry& cue : corvallo::cueCatalogue()) {
        SCOPED_TRACE(cue.number);
        const auto wav = cueImage(cue.number);
        // ASSERT returns from the whole test, so a cue of the wrong size stops it before any
        // header read can run past a short image.
        ASSERT_EQ(wav.size(), static_cast<std::size_t>(cue.bytes));
        EXPECT_TRUE(tagAt(wav, 0, "RIFF"));
        // The RIFF size counts every byte after its own 8-byte tag and size.
        EXPECT_EQ(le32(wav, 4), static_cast<std::uint32_t>(cue.bytes - 8));
        EXPECT_TRUE(tagAt(wav, 8, "WAVE"));
        EXPECT_TRUE(tagAt(wav, 12, "fmt "));
        // A fmt chunk of 16 bytes is plain PCM with no extension.
        EXPECT_EQ(le32(wav, 16), 16u);
        EXPECT_EQ(le16(wav, 20), 1);  // PCM
        EXPECT_EQ(le16(wav, 22), cue.channels);
        EXPECT_EQ(le32(wav, 24), static_cast<std::uint32_t>(cue.sampleRate));
        // Block align example: 2 channels of 16 bits give 4 bytes per frame, so the byte rate is 4
        // times the sample rate.
        const int block = cue.channels * cue.bitsPerSample / 8;
        EXPECT_EQ(le32(wav, 28), static_cast<std::uint32_t>(cue.sampleRate * block));
        EXPECT_EQ(le16(wav, 32), block);
        EXPECT_EQ(le16(wav, 34), cue.bitsPerSample);
        EXPECT_TRUE(tagAt(wav, 36, "data"));
        // The data size is the file minus the 44-byte header, so the image holds no other chunks.
        EXPECT_EQ(le32(wav, 40), static_cast<std::uint32_t>(cue.bytes - 44));
        // Example: 22050 Hz mono 16-bit with 44144 bytes gives 44100 / 44100 = 1.0 s.
        const double seconds = static_cast<double>(cue.bytes - 44) / (cue.sampleRate * block);
        EXPECT_NEAR(seconds, cue.seconds, 0.01);
    }
}

TEST(AssetCues, NumbersOutsideTheCatalogueHaveNoCue)
{
    // For a number outside the catalogue, both lookups must agree: no entry and an empty image.
    for (int number : {0, 1, 100, 112, 116, 999, -101}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(corvallo::findCue(number), nullptr);
        EXPECT_TRUE(cueImage(number).empty());
    }
}

// The cue's samples, one list per channel, as -1..1.
std::vector<std::vector<double>> channelsOf(const corvallo::CueEntry& cue)
{
    const auto wav = cueImage(cue.number);
    // Frames are data bytes divided by bytes per sample and then by channels; 40000 data bytes of
    // 16-bit stereo give 10000 frames.
    const std::size_t frames = (wav.size() - 44) / (cue.bitsPerSample / 8) / cue.channels;
    std::vector<std::vector<double>> ch(cue.channels, std::vector<double>(frames));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < cue.channels; ++c) ch[c][i] = sample(wav, cue.bitsPerSample, i * cue.channels + c);
    return ch;
}

TEST(AssetCues, PeaksStayAtOrUnderMinusOneDbfsAndUseTheRange)
{
    for (const corvallo::CueEntry& cue : corvallo::cueCatalogue()) {
        SCOPED_TRACE(cue.number);
        // channelsOf trusts the image's length, so the size is asserted first.
        ASSERT_EQ(cueImage(cue.number).size(), static_cast<std::size_t>(cue.bytes));
        const double peakDb = sounds::decibels(sounds::samplePeak(channelsOf(cue)));
        EXPECT_LE(peakDb, sounds::kPeakCeilingDb);
        EXPECT_GE(peakDb, -6.0) << "too quiet: the 8-bit cues would drown in their own dither";
    }
}

TEST(AssetCues, EachKindOfCueKeepsOneLoudness)
{
    for (sounds::CueKind kind : {sounds::CueKind::music, sounds::CueKind::effect}) {
        std::vector<std::pair<int, double>> measured;
        for (const corvallo::CueEntry& cue : corvallo::cueCatalogue())
            if (sounds::cueKind(cue.number) == kind)
                measured.push_back({cue.number, sounds::loudnessLufs(channelsOf(cue), cue.sampleRate)});
        ASSERT_GE(measured.size(), 5u);
        double mean = 0.0;
        // Each term is divided as it is added, so the sum ends as the mean of the kind.
        for (const auto& m : measured) mean += m.second / static_cast<double>(measured.size());
        for (const auto& [number, lufs] : measured) {
            SCOPED_TRACE(number);
            // Each cue must sit within the tolerance of its kind's mean and also of its own aimed
            // loudness.
            EXPECT_NEAR(lufs, mean, sounds::kLoudnessTolerance);
            EXPECT_NEAR(lufs, sounds::loudnessAim(number), sounds::kLoudnessTolerance);
        }
    }
}

TEST(AssetCues, NoStepAtTheFirstOrLastSample)
{
    for (const corvallo::CueEntry& cue : corvallo::cueCatalogue()) {
        SCOPED_TRACE(cue.number);
        const auto ch = channelsOf(cue);
        // silence plus at most the dither: two 8-bit steps, a few 16-bit ones
        const double edge = cue.bitsPerSample == 8 ? 2.5 / 128 : 0.0005;
        for (const auto& c : ch) {
            EXPECT_LE(std::abs(c.front()), edge);
            EXPECT_LE(std::abs(c.back()), edge);
        }
    }
}

// Cues cut one another off, and the deal restarts its tick every 75 ms: an effect that saved
// its sound for later would be lost. Each effect's first 75 ms are within a few dB of its
// loudest 75 ms.
TEST(AssetCues, EveryEffectIsHeardInItsFirst75Milliseconds)
{
    for (const corvallo::CueEntry& cue : corvallo::cueCatalogue()) {
        if (sounds::cueKind(cue.number) != sounds::CueKind::effect) continue;
        SCOPED_TRACE(cue.number);
        const auto ch = channelsOf(cue);
        // The window is 75 ms in frames; at 22050 Hz, 0.075*22050 = 1653.75 truncates to 1653.
        const std::size_t window = static_cast<std::size_t>(0.075 * cue.sampleRate);
        // Energy per frame is summed over all channels, so stereo and mono cues are measured
        // alike.
        std::vector<double> energy(ch[0].size(), 0.0);
        for (const auto& c : ch)
            for (std::size_t i = 0; i < c.size(); ++i) energy[i] += c[i] * c[i];
        auto sumFrom = [&](std::size_t from) {
            double sum = 0.0;
            // The sum is clipped at the end, so the first window of a short cue sums only what
            // exists.
            for (std::size_t i = from; i < std::min(energy.size(), from + window); ++i) sum += energy[i];
            return sum;
        };
        double loudest = 0.0;
        // Only full windows are scanned, starting every eighth of a window.
        for (std::size_t from = 0; from + window <= energy.size(); from += window / 8)
            loudest = std::max(loudest, sumFrom(from));
        // A limit of -8 dB means the first window must hold at least 10^-0.8, about 0.16, of the
        // loudest window's energy.
        EXPECT_GE(10.0 * std::log10(sumFrom(0) / loudest), -8.0);
    }
}

TEST(AssetCues, TickCarriesItsWholeSoundInTheFirst75Milliseconds)
{
    const corvallo::CueEntry* cue = corvallo::findCue(101);
    ASSERT_NE(cue, nullptr);
    const auto wav = cueImage(101);
    ASSERT_EQ(wav.size(), static_cast<std::size_t>(cue->bytes));
    // This index counts interleaved samples, so it is the frame at 75 ms times the channel count.
    const std::size_t from = static_cast<std::size_t>(0.075 * cue->sampleRate) * cue->channels;
    // The count takes the data as 16-bit, two bytes per sample, as the sample call below also
    // does.
    const std::size_t count = (wav.size() - 44) / 2;
    double after = 0.0;
    // Every sample after 75 ms must stay under 0.01, about -40 dBFS.
    for (std::size_t k = from; k < count; ++k) after = std::max(after, std::abs(sample(wav, 16, k)));
    EXPECT_LT(after, 0.01);
}

}  // namespace
