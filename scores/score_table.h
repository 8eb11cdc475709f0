// The ten-place high-score table in memory and the rule by which a new entry enters it.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace corvallo {

// A score line that is not a number counts below every total, so it never beats anything.
inline constexpr std::int32_t kNoScore = std::numeric_limits<std::int32_t>::min();

struct ScoreTable {
    std::array<std::string, 10> scoreDate;
    std::array<std::string, 10> scoreName;
    std::array<std::int32_t, 10> scoreValue{};
    // The score line as it stood in the file when it is not a number (its value is then
    // kNoScore); empty for a number. It is written back unchanged, never as 0.
    std::array<std::string, 10> scoreLine;
};

// One entry as the high-score window makes it at the end of a game.
struct ScoreEntry {
    std::string date, name;
    std::int32_t score = 0;
};

// Puts `entry` under the last score it does not beat, the tenth entry dropping out. The place
// it took (1..10), or 0 when it beats no score and the table stays as it was.
int insertEntry(ScoreTable& table, const ScoreEntry& entry);

// The score of entry k (0-based) as the file shows it.
std::string scoreText(const ScoreTable& table, int k);

// A save of `entry` must lose nothing: every entry of `before` and the entry itself still stand
// in `after`, unless ten entries at least as good pushed them out. Entries that other games
// saved meanwhile may stand among them. The first entry missing, or nothing.
std::optional<std::string> findLostEntry(const ScoreTable& before, const ScoreEntry& entry, const ScoreTable& after);

}  // namespace corvallo
