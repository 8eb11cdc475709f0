#include "scores/files.h"

#include <charconv>
#include <fstream>
#include <system_error>

namespace corvallo {
namespace fs = std::filesystem;

namespace {

bool writable(const fs::path& dir)
{
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    const fs::path probe = dir / ".corvallo-write-probe";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out) return false;
    }
    fs::remove(probe, ec);
    return true;
}

// A value is one line: a line break inside a name would shift every line after it.
std::string oneLine(std::string text)
{
    for (char& ch : text)
        if (ch == '\r' || ch == '\n') ch = ' ';
    return text;
}

bool validUtf8(const std::string& s)
{
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || s.size() - i <= static_cast<size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Files written on other systems may hold single-byte text rather than UTF-8; such a line is
// read as Latin-1 so that it still shows the same letters.
std::string asUtf8(const std::string& line)
{
    if (validUtf8(line)) return line;
    std::string out;
    for (unsigned char c : line) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

ScoreFiles::ScoreFiles(fs::path programDir, fs::path fallback) : dir_(std::move(programDir))
{
    if (fallback.empty() || writable(dir_)) return;
    std::error_code ec;
    fs::create_directories(fallback, ec);
    // Bring the tables already kept beside the program along, so no score is left behind.
    for (const char* name : {"Data", "List"})
        if (!fs::exists(fallback / name, ec) && fs::is_regular_file(dir_ / name, ec))
            fs::copy_file(dir_ / name, fallback / name, ec);
    dir_ = std::move(fallback);
}

std::string ScoreFiles::CreateMissingFiles()
{
    std::string probe;
    const std::pair<const char*, int> files[] = {{"Data", kDataLines}, {"List", kListLines}};
    for (auto [name, count] : files) {
        std::error_code ec;
        // Anything of that name counts as existing, a directory too.
        const bool exists = fs::exists(dir_ / name, ec) || fs::is_symlink(dir_ / name, ec);
        probe = exists ? name : "";
        if (!exists) rewrite(name, std::vector<std::string>(count, "0"));
    }
    return probe;
}

std::vector<std::string> ScoreFiles::readLines(const std::string& file, int count) const
{
    std::vector<std::string> lines;
    lines.reserve(count);
    std::error_code ec;
    if (fs::is_regular_file(dir_ / file, ec)) {
        std::ifstream in(dir_ / file, std::ios::binary);
        std::string line;
        while (static_cast<int>(lines.size()) < count && std::getline(in, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
            lines.push_back(asUtf8(line));
        }
    }
    lines.resize(count, "0");
    return lines;
}

std::int32_t ScoreFiles::toScore(const std::string& line)
{
    size_t start = line.find_first_not_of(' ');
    size_t end = line.find_last_not_of(' ');
    if (start == std::string::npos) return 0;
    const char* first = line.data() + start;
    const char* last = line.data() + end + 1;
    if (*first == '+') ++first;
    std::int32_t value = 0;
    auto [ptr, err] = std::from_chars(first, last, value);
    return (err == std::errc() && ptr == last) ? value : 0;
}

std::string ScoreFiles::ReadBestScoreText() { return readLines("Data", 3)[2]; }

std::int32_t ScoreFiles::ReadTenthScore() { return toScore(readLines("Data", kDataLines)[29]); }

ScoreTable ScoreFiles::ReadScoreTable()
{
    const auto lines = readLines("Data", kDataLines);
    ScoreTable t;
    for (int k = 0; k < 10; ++k) {
        t.scoreDate[k] = lines[3 * k];
        t.scoreName[k] = lines[3 * k + 1];
        t.scoreValue[k] = toScore(lines[3 * k + 2]);
    }
    return t;
}

bool ScoreFiles::WriteScoreTable(const ScoreTable& t)
{
    std::vector<std::string> lines;
    for (int k = 0; k < 10; ++k) {
        lines.push_back(oneLine(t.scoreDate[k]));
        lines.push_back(oneLine(t.scoreName[k]));
        lines.push_back(std::to_string(t.scoreValue[k]));
    }
    return rewrite("Data", lines);
}

PlayerList ScoreFiles::ReadPlayerList()
{
    const auto lines = readLines("List", kListLines);
    PlayerList list;
    list.current = lines[0];
    for (int i = 0; i < 7; ++i) list.recentName[i] = lines[i + 1];
    return list;
}

bool ScoreFiles::WritePlayerList(const PlayerList& list)
{
    std::vector<std::string> lines{oneLine(list.current)};
    for (const auto& name : list.recentName) lines.push_back(oneLine(name));
    return rewrite("List", lines);
}

bool ScoreFiles::rewrite(const std::string& file, const std::vector<std::string>& lines)
{
    const fs::path target = dir_ / file;
    const fs::path temp = dir_ / (file + ".new");
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    std::error_code ec;
    // A file that already holds exactly these lines is left alone: the same player starting
    // game after game rewrites nothing.
    if (fs::is_regular_file(target, ec) && fs::file_size(target, ec) == text.size()) {
        std::ifstream in(target, std::ios::binary);
        std::string current(text.size(), '\0');
        if (in.read(current.data(), static_cast<std::streamsize>(current.size())) && current == text) return true;
    }
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace corvallo
