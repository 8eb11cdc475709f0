// The game's two small text files, kept together in one directory: Data, the ten-place
// high-score table (30 lines: date, name and score of each entry, best first), and List, the
// name of the latest player and the seven remembered names (8 lines). One value a line, "0" for
// an empty value, lines ended by CR LF. Files are read from the first line and closed at once.
//
// Outside hands can break these files, so every read is forgiving: a missing or short file
// reads as "0" lines, extra lines are ignored, lines may end in CR LF, LF or CR, text may be
// UTF-8 or the Western single-byte code page (line_text.h). A score that is not a 32-bit number
// never beats anything and is written back as it stood.
//
// Nothing of the player's is ever lost by a save (safe_file.h): a file that exists but cannot be
// read is never replaced, a rewrite goes through a unique temporary file that is flushed and
// renamed over the old one, and a new entry is inserted, under a lock, into the table as it is
// on the disk at that moment, so games saving at once into one folder all keep their scores.
// Every failure says why, for the player.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "scores/score_table.h"

namespace corvallo {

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
    // The file beside Data whose lock games sharing the folder take to save.
    std::filesystem::path lockPath() const { return dir_ / "Data.lock"; }

    // Creates Data (30 lines "0") and List (8 lines "0") where nothing of that name exists.
    // Returns the answer of the last existence probe: the name found, or "" when absent.
    std::string CreateMissingFiles();

    // Reads of a file that exists but cannot be read give "0" lines, and say why in `error`.
    std::string ReadBestScoreText();  // line 3 of Data, unconverted
    std::int32_t ReadTenthScore();    // line 30 of Data as a score
    ScoreTable ReadScoreTable(std::string* error = nullptr);
    PlayerList ReadPlayerList(std::string* error = nullptr);

    // Rewrites a whole file; false, with the reason, when it could not be done. A file that
    // exists but cannot be read is never replaced.
    bool WriteScoreTable(const ScoreTable& table, std::string* error = nullptr);
    bool WritePlayerList(const PlayerList& list, std::string* error = nullptr);

    // Enters `entry` into Data as it is on the disk now, under the folder's lock: re-read,
    // insert, rewrite. True when saved, or when it no longer beats any score of that table.
    bool SaveEntry(const ScoreEntry& entry, std::string* error = nullptr);

    // The first `count` lines of a file, each without its line end; missing lines read "0".
    std::vector<std::string> readLines(const std::string& file, int count, std::string* error = nullptr) const;

    // A line of a file as a score: a whole number in 32-bit range, or kNoScore.
    static std::int32_t toScore(const std::string& line);

private:
    static ScoreTable tableOf(const std::vector<std::string>& lines);
    static std::string textOf(const ScoreTable& table);
    bool rewrite(const std::string& file, const std::string& text, std::string* error);
    std::filesystem::path dir_;
};

}  // namespace corvallo
