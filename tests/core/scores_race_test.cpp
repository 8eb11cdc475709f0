// Games saving into one folder at the same moment: two real game processes (the driver's bot,
// each playing one whole game and saving its score) start together on the same folder, round
// after round. Both play the same game, so they reach the save together and make the same
// entry: Data must hold it twice, and stay whole.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/temp_dir.h"

extern char** environ;

namespace corvallo::testing {
namespace {
namespace fs = std::filesystem;

// Starts the driver on `script`, its standard output going to `out`.
pid_t startDriver(const fs::path& script, const fs::path& out)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string driver = CORVALLO_DRIVER, path = script.string();
    char* argv[] = {const_cast<char*>(driver.c_str()), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, driver.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The total of the one game the bot played, from its first output line.
std::int32_t totalPlayed(const fs::path& out)
{
    const std::string first = readBytes(out).substr(0, readBytes(out).find('\n'));
    return nlohmann::json::parse(first).at("total").get<std::int32_t>();
}

TEST(ScoresRaceTest, TwoGamesSavingIntoOneFolderBothKeepTheirScores)
{
    constexpr int kRounds = 30;
    TempDir work;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path folder = work / ("round" + std::to_string(round));
        fs::create_directory(folder);
        pid_t games[2];
        for (int g = 0; g < 2; ++g) {
            const fs::path script = work / ("game" + std::to_string(g));
            writeBytes(script, "dir " + folder.string() + "\nrng seed " + std::to_string(round + 1) + "\nbot 1\n");
            games[g] = startDriver(script, work / ("out" + std::to_string(g)));
            ASSERT_GT(games[g], 0);
        }
        for (pid_t pid : games) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a game reported a violation";
        }
        const auto data = gameLines(folder / "Data");
        ASSERT_EQ(data.size(), 30u) << readBytes(folder / "Data");
        const std::int32_t total = totalPlayed(work / "out0");
        ASSERT_EQ(totalPlayed(work / "out1"), total);
        if (total <= 0) continue;  // beats nothing in an empty table
        int saved = 0;
        for (size_t line = 2; line < data.size(); line += 3) saved += data[line] == std::to_string(total);
        EXPECT_EQ(saved, 2) << "both games were told their score was saved";
    }
}

}  // namespace
}  // namespace corvallo::testing
