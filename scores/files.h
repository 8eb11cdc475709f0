// The game's two small text files, kept together in one directory: Data, the ten-place
// high-score table (30 lines: date, name and score of each entry, best first), and List, the
// name of the latest player and the seven remembered names (8 lines). One value a line, "0" for
// an empty value, lines ended by CR LF. Files are read from the first line and closed at once.
//
// Outside hands can break these files, so every read is forgiving: a missing or short file
// reads as "0" lines, extra lines are ignored, a score that is not a 32-bit number counts as 0.
// Every rewrite goes to a temporary file that then replaces the old one in a single rename, so
// a crash or a full disk never leaves a half-written table behind.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvallo {

struct ScoreTable {
    std::array<std::string, 10> scoreDate;
    std::array<std::string, 10> scoreName;
    std::array<std::int32_t, 10> scoreValue{};
};

struct PlayerList {
    std::string current;                // line 1: the player of the latest game
    std::array<std::string, 7> recentName;  // lines 2..8, most recently added first
};

class ScoreFiles {
public:
    static constexpr int kDataLines = 30;
    static constexpr int kListLines = 8;

    // The files live in the program's directory; where that cannot be written (an installed
    // game), both live in `fallback` instead, the player's own data directory, which is made
    // when needed. An empty fallback keeps them in the program directory in any case.
    explicit ScoreFiles(std::filesystem::path programDir, std::filesystem::path fallback = {});

    const std::filesystem::path& directory() const { return dir_; }
    std::filesystem::path dataPath() const { return dir_ / "Data"; }
    std::filesystem::path listPath() const { return dir_ / "List"; }

    // Creates Data (30 lines "0") and List (8 lines "0") where nothing of that name exists.
    // Returns the answer of the last existence probe: the name found, or "" when absent.
    std::string CreateMissingFiles();

    std::string ReadBestScoreText();  // line 3 of Data, unconverted
    std::int32_t ReadTenthScore();    // line 30 of Data as a number
    ScoreTable ReadScoreTable();
    bool WriteScoreTable(const ScoreTable& table);
    PlayerList ReadPlayerList();
    bool WritePlayerList(const PlayerList& list);

    // The first `count` lines of a file, each without its line end; missing lines read "0".
    std::vector<std::string> readLines(const std::string& file, int count) const;

    // A line of a file as a score: a whole number in 32-bit range, or 0.
    static std::int32_t toScore(const std::string& line);

private:
    bool rewrite(const std::string& file, const std::vector<std::string>& lines);
    std::filesystem::path dir_;
};

}  // namespace corvallo
