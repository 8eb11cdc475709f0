// The built-in sound cues: one per catalogue entry, each a canonical PCM WAV image whose header
// and size match the catalogue, with sound in it that stays under -1 dBFS and fades at the ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "assets/cues.h"
#include "shell/resources.h"

namespace {

using corvallo::assets::cueImage;

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
bool tagAt(std::span<const std::uint8_t> b, std::size_t at, const char* tag)
{
    return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Sample k of the whole image, as -1..1.
double sample(std::span<const std::uint8_t> wav, int bits, std::size_t k)
{
    if (bits == 8) return (wav[44 + k] - 128.0) / 128.0;
    return static_cast<std::int16_t>(le16(wav, 44 + 2 * k)) / 32768.0;
}

TEST(AssetCues, EveryCueIsACanonicalWavMatchingTheCatalogue)
{
    for (const corvallo::CueEntry& cue : corvallo::cueCatalogue()) {
        SCOPED_TRACE(cue.number);
        const auto wav = cueImage(cue.number);
        ASSERT_EQ(wav.size(), static_cast<std::size_t>(cue.bytes));
        EXPECT_TRUE(tagAt(wav, 0, "RIFF"));
        EXPECT_EQ(le32(wav, 4), static_cast<std::uint32_t>(cue.bytes - 8));
        EXPECT_TRUE(tagAt(wav, 8, "WAVE"));
        EXPECT_TRUE(tagAt(wav, 12, "fmt "));
        EXPECT_EQ(le32(wav, 16), 16u);
        EXPECT_EQ(le16(wav, 20), 1);  // PCM
        EXPECT_EQ(le16(wav, 22), cue.channels);
        EXPECT_EQ(le32(wav, 24), static_cast<std::uint32_t>(cue.sampleRate));
        const int block = cue.channels * cue.bitsPerSample / 8;
        EXPECT_EQ(le32(wav, 28), static_cast<std::uint32_t>(cue.sampleRate * block));
        EXPECT_EQ(le16(wav, 32), block);
        EXPECT_EQ(le16(wav, 34), cue.bitsPerSample);
        EXPECT_TRUE(tagAt(wav, 36, "data"));
        EXPECT_EQ(le32(wav, 40), static_cast<std::uint32_t>(cue.bytes - 44));
        const double seconds = static_cast<double>(cue.bytes - 44) / (cue.sampleRate * block);
        EXPECT_NEAR(seconds, cue.seconds, 0.01);
    }
}

TEST(AssetCues, NumbersOutsideTheCatalogueHaveNoCue)
{
    for (int number : {0, 1, 100, 112, 116, 999, -101}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(corvallo::findCue(number), nullptr);
        EXPECT_TRUE(cueImage(number).empty());
    }
}

TEST(AssetCues, SoundIsAudibleBelowMinusOneDbAndFadesAtBothEnds)
{
    for (const corvallo::CueEntry& cue : corvallo::cueCatalogue()) {
        SCOPED_TRACE(cue.number);
        const auto wav = cueImage(cue.number);
        ASSERT_EQ(wav.size(), static_cast<std::size_t>(cue.bytes));
        const std::size_t count = (wav.size() - 44) / (cue.bitsPerSample / 8);
        // one 8-bit step of dither on top of a -1 dBFS peak is still under full scale
        const double limit = std::pow(10.0, -1.0 / 20.0) + (cue.bitsPerSample == 8 ? 1.5 / 128 : 0.0);
        double peak = 0.0;
        for (std::size_t k = 0; k < count; ++k) peak = std::max(peak, std::abs(sample(wav, cue.bitsPerSample, k)));
        EXPECT_LE(peak, limit);
        EXPECT_GE(peak, 0.5) << "too quiet";
        const double edge = cue.bitsPerSample == 8 ? 2.5 / 128 : 0.002;
        for (std::size_t k = 0; k < static_cast<std::size_t>(cue.channels); ++k) {
            EXPECT_LE(std::abs(sample(wav, cue.bitsPerSample, k)), edge);
            EXPECT_LE(std::abs(sample(wav, cue.bitsPerSample, count - 1 - k)), edge);
        }
    }
}

TEST(AssetCues, TickCarriesItsWholeSoundInTheFirst75Milliseconds)
{
    const corvallo::CueEntry* cue = corvallo::findCue(101);
    ASSERT_NE(cue, nullptr);
    const auto wav = cueImage(101);
    ASSERT_EQ(wav.size(), static_cast<std::size_t>(cue->bytes));
    const std::size_t from = static_cast<std::size_t>(0.075 * cue->sampleRate) * cue->channels;
    const std::size_t count = (wav.size() - 44) / 2;
    double after = 0.0;
    for (std::size_t k = from; k < count; ++k) after = std::max(after, std::abs(sample(wav, 16, k)));
    EXPECT_LT(after, 0.01);
}

}  // namespace
