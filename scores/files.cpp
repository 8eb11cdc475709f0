#include "scores/files.h"

#include <system_error>

#include "scores/line_text.h"
#include "scores/safe_file.h"

namespace corvallo {
namespace fs = std::filesystem;

namespace {

bool writable(const fs::path& dir)
{
    std::error_code ec;
    return fs::is_directory(dir, ec) && canCreateFilesIn(dir);
}

std::string crlfText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += storedForm(line) + "\r\n";
    return text;
}

void tell(std::string* error, const std::string& why)
{
    if (error) *error = why;
}

}  // namespace

ScoreFiles::ScoreFiles(fs::path programDir, fs::path fallback) : dir_(std::move(programDir))
{
    if (fallback.empty() || writable(dir_)) return;
    std::error_code ec;
    fs::create_directories(fallback, ec);
    // Bring the tables already kept beside the program along, so no score is left behind.
    for (const char* name : {"Data", "List"}) {
        const FileBytes old = readFileBytes(dir_ / name);
        if (old.exists && old.error.empty()) createFileIfAbsent(fallback / name, old.bytes);
    }
    dir_ = std::move(fallback);
}

std::string ScoreFiles::CreateMissingFiles()
{
    std::string probe;
    const std::pair<const char*, int> files[] = {{"Data", kDataLines}, {"List", kListLines}};
    for (auto [name, count] : files) {
        std::error_code ec;
        // Anything of that name counts as existing, a directory or a link too.
        const bool exists = fs::exists(fs::symlink_status(dir_ / name, ec));
        probe = exists ? name : "";
        // Another game starting at the same moment may create it first; its file stays.
        if (!exists) createFileIfAbsent(dir_ / name, crlfText(std::vector<std::string>(count, "0")));
    }
    return probe;
}

std::vector<std::string> ScoreFiles::readLines(const std::string& file, int count, std::string* error) const
{
    const FileBytes read = readFileBytes(dir_ / file);
    tell(error, read.error);
    return splitLines(read.error.empty() ? read.bytes : std::string(), count);
}

std::int32_t ScoreFiles::toScore(const std::string& line) { return parseScore(line).value_or(kNoScore); }

std::string ScoreFiles::ReadBestScoreText() { return readLines("Data", 3)[2]; }

std::int32_t ScoreFiles::ReadTenthScore() { return toScore(readLines("Data", kDataLines)[29]); }

ScoreTable ScoreFiles::tableOf(const std::vector<std::string>& lines)
{
    ScoreTable t;
    for (int k = 0; k < 10; ++k) {
        t.scoreDate[k] = lines[3 * k];
        t.scoreName[k] = lines[3 * k + 1];
        const std::string& score = lines[3 * k + 2];
        t.scoreValue[k] = toScore(score);
        if (!parseScore(score)) t.scoreLine[k] = score;
    }
    return t;
}

std::string ScoreFiles::textOf(const ScoreTable& t)
{
    std::vector<std::string> lines;
    for (int k = 0; k < 10; ++k) lines.insert(lines.end(), {t.scoreDate[k], t.scoreName[k], scoreText(t, k)});
    return crlfText(lines);
}

ScoreTable ScoreFiles::ReadScoreTable(std::string* error) { return tableOf(readLines("Data", kDataLines, error)); }

bool ScoreFiles::WriteScoreTable(const ScoreTable& t, std::string* error)
{
    const FolderLock lock(lockPath());
    if (!lock.held()) {
        tell(error, lock.error());
        return false;
    }
    return rewrite("Data", textOf(t), error);
}

bool ScoreFiles::SaveEntry(const ScoreEntry& entry, std::string* error)
{
    // Held from the read to the rename, so that another game's save in between is never
    // written over with the table as it stood before.
    const FolderLock lock(lockPath());
    if (!lock.held()) {
        tell(error, lock.error());
        return false;
    }
    std::string why;
    ScoreTable table = ReadScoreTable(&why);
    if (!why.empty()) {
        tell(error, why);
        return false;
    }
    if (insertEntry(table, entry) == 0) return true;
    return rewrite("Data", textOf(table), error);
}

PlayerList ScoreFiles::ReadPlayerList(std::string* error)
{
    const auto lines = readLines("List", kListLines, error);
    PlayerList list;
    list.current = lines[0];
    for (int i = 0; i < 7; ++i) list.recentName[i] = lines[i + 1];
    return list;
}

bool ScoreFiles::WritePlayerList(const PlayerList& list, std::string* error)
{
    std::vector<std::string> lines{list.current};
    lines.insert(lines.end(), list.recentName.begin(), list.recentName.end());
    return rewrite("List", crlfText(lines), error);
}

bool ScoreFiles::rewrite(const std::string& file, const std::string& text, std::string* error)
{
    // What cannot be read may hold the player's scores or names: it is never replaced.
    const FileBytes old = readFileBytes(dir_ / file);
    if (!old.error.empty()) {
        tell(error, old.error);
        return false;
    }
    // A file that already holds exactly these lines is left alone: the same player starting
    // game after game rewrites nothing.
    if (old.exists && old.bytes == text) return true;
    if (auto why = replaceFile(dir_ / file, text)) {
        tell(error, *why);
        return false;
    }
    return true;
}

}  // namespace corvallo
