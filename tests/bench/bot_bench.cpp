// Whole games per second of the headless core on one core: the bot plays each game through
// the windows, from "New Game" to the ship click and the saved score, with every invariant
// checked after every event, exactly as `corvallo-driver` runs `bot GAMES`; then the same
// without the checks. Only the sound is left out: it is recorded nowhere, so memory stays flat
// however many games run. The games' files live in a fresh folder of TMPDIR.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "tools/driver/bot.h"
#include "tools/driver/session.h"
#include "tools/driver/virtual_platform.h"

namespace corvallo {
namespace {

class Silence : public SoundOutput {
public:
    void play(int, std::span<const std::uint8_t>) override {}
    void stop() override {}
};

struct ScratchDir {
    ScratchDir()
    {
        std::random_device device;
        do path = std::filesystem::temp_directory_path() / ("corvallo-bench-" + std::to_string(device()));
        while (!std::filesystem::create_directory(path));
    }
    ~ScratchDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

void WholeGames(benchmark::State& state, bool checkEveryEvent)
{
    ScratchDir dir;
    Silence sound;
    VirtualSeedClock clock;
    FixedCalendar calendar;
    EndFlag end;
    Program program(Platform{sound, driverCues(), clock, calendar, end}, dir.path);
    clock.clock = &program.scheduler;
    Bot bot(program);
    bot.checkEveryEvent = checkEveryEvent;
    for (auto _ : state) {
        const auto game = bot.playGame();
        if (!game) {
            state.SkipWithError(bot.violation().c_str());
            break;
        }
        benchmark::DoNotOptimize(game->total);
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(WholeGames, checked, true)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// The same games with the invariants left unchecked: what the game itself costs.
BENCHMARK_CAPTURE(WholeGames, unchecked, false)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace corvallo

BENCHMARK_MAIN();
