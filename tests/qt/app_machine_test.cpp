// The desktop machine under the game: the monotonic clock driving the scheduler, the cue
// images read for the audio output, and where the two files live.
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

#include "app/data_location.h"
#include "app/real_time.h"
#include "app/sound_output.h"
#include "app_harness.h"
#include "assets/cues.h"
#include "shell/resources.h"

namespace corvallo::desktop::testing {
namespace {

struct HandClock {
    std::int64_t ns = 0;
    void advanceMs(std::int64_t ms) { ns += ms * 1'000'000; }
};

TEST(AppRealTime, NoTimerRunsWhileNoGameTimerIsOn)
{
    ensureApplication();
    Scheduler scheduler;
    Timer& t = scheduler.create("t", 75, [] {});
    HandClock clock;
    RealTime time(scheduler, {}, [&] { return clock.ns; });
    EXPECT_FALSE(time.armed());
    t.setEnabled(true);
    EXPECT_TRUE(time.armed());
    EXPECT_EQ(time.armedInterval(), 75);
    t.setEnabled(false);
    EXPECT_FALSE(time.armed());
}

TEST(AppRealTime, ALateEventLoopRunsEveryDueTickInOrderAndArmsForTheNext)
{
    ensureApplication();
    Scheduler scheduler;
    std::vector<std::pair<std::string, std::int64_t>> ticks;
    Timer& deal = scheduler.create("deal", 75, [&] { ticks.push_back({"deal", scheduler.now()}); });
    Timer& reel = scheduler.create("reel", 100, [&] { ticks.push_back({"reel", scheduler.now()}); });
    HandClock clock;
    int screenUpdates = 0;
    RealTime time(scheduler, [&] { ++screenUpdates; }, [&] { return clock.ns; });
    deal.setEnabled(true);
    reel.setEnabled(true);

    clock.advanceMs(310);
    clock.ns += 400'000;  // part of a millisecond that must not count yet
    time.catchUp();
    const std::vector<std::pair<std::string, std::int64_t>> expected = {
        {"deal", 75}, {"reel", 100}, {"deal", 150}, {"reel", 200}, {"deal", 225}, {"reel", 300}, {"deal", 300}};
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(screenUpdates, 7) << "the screen follows each tick, not only the last of a batch";
    EXPECT_EQ(scheduler.now(), 310);
    // The next tick is the deal's at 375: 64.6 ms away, armed for 65 so it is never early.
    EXPECT_TRUE(time.armed());
    EXPECT_EQ(time.armedInterval(), 65);
}

TEST(AppRealTime, TheSchedulerKeepsItsTimeWhenTheClockStartsLate)
{
    ensureApplication();
    Scheduler scheduler;
    scheduler.advance(1000);
    HandClock clock;
    clock.advanceMs(5000);
    RealTime time(scheduler, {}, [&] { return clock.ns; });
    EXPECT_EQ(time.now(), 1000);
    clock.advanceMs(20);
    EXPECT_EQ(time.now(), 1020);
}

TEST(AppSound, EveryCueReadsInItsCatalogueFormat)
{
    for (const CueEntry& entry : cueCatalogue()) {
        SCOPED_TRACE(entry.number);
        const std::span<const std::uint8_t> image = assets::cueImage(entry.number);
        const std::optional<WavImage> wav = readWav(image);
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->format.sampleRate(), entry.sampleRate);
        EXPECT_EQ(wav->format.channelCount(), entry.channels);
        EXPECT_EQ(wav->format.sampleFormat(), entry.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        EXPECT_EQ(wav->pcm.data(), image.data() + 44);
        EXPECT_EQ(static_cast<int>(wav->pcm.size()), entry.bytes - 44);
    }
}

TEST(AppSound, AnImageThatIsNotPlainPcmIsSilence)
{
    const std::span<const std::uint8_t> good = assets::cueImage(104);
    std::vector<std::uint8_t> image(good.begin(), good.end());
    struct Damage {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    };
    const Damage kDamage[] = {
        {"not RIFF", 0, 'X'}, {"not WAVE", 8, 'X'}, {"compressed", 20, 2}, {"24-bit", 34, 24}, {"no data chunk", 36, 'X'},
    };
    for (const Damage& d : kDamage) {
        std::vector<std::uint8_t> damaged = image;
        damaged[d.at] = d.value;
        EXPECT_FALSE(readWav(damaged)) << d.what;
    }
    EXPECT_FALSE(readWav(std::span(image).first(40))) << "shorter than a header";
    // A data size past the end is cut to what is there.
    image[40] = image[41] = image[42] = image[43] = 0xFF;
    ASSERT_TRUE(readWav(image));
    EXPECT_EQ(readWav(image)->pcm.size(), image.size() - 44);
}

TEST(AppDataLocation, ABuildKeepsItsFilesBesideTheBinaryAndAnInstalledGameInThePlayersDataFolder)
{
    ensureApplication();
    QStandardPaths::setTestModeEnabled(true);
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QTemporaryDir build;
    const DataLocation fromBuild = dataLocation(build.path(), build.path());
    EXPECT_EQ(fromBuild.programDir, build.path().toStdString());
    EXPECT_EQ(fromBuild.fallback, appData.toStdString());

    // Installed: any other folder, also one the player could write to (a game run as root from
    // /usr/bin must not leave its files there).
    QTemporaryDir bin;
    const DataLocation installed = dataLocation(bin.path(), build.path());
    EXPECT_EQ(installed.programDir, appData.toStdString());
    EXPECT_TRUE(QDir(appData).exists());
}

}  // namespace
}  // namespace corvallo::desktop::testing
