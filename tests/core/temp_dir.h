// A fresh folder for one test, removed with it, and small helpers to lay files into it.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace corvallo::testing {

class TempDir {
public:
    TempDir()
    {
        std::random_device device;
        for (;;) {
            path_ = std::filesystem::temp_directory_path() / ("corvallo-test-" + std::to_string(device()));
            std::error_code ec;
            if (std::filesystem::create_directory(path_, ec)) break;
        }
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The lines as the game writes them: each ended by CR LF.
inline std::string crlfLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The lines of a file the game wrote, or an empty list when any line lacks its CR LF.
inline std::vector<std::string> gameLines(const std::filesystem::path& file)
{
    const std::string text = readBytes(file);
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        const size_t end = text.find("\r\n", from);
        if (end == std::string::npos) return {};
        const std::string line = text.substr(from, end - from);
        if (line.find('\n') != std::string::npos || line.find('\r') != std::string::npos) return {};
        lines.push_back(line);
        from = end + 2;
    }
    return lines;
}

// An empty high-score table: thirty lines "0".
inline std::vector<std::string> emptyData() { return std::vector<std::string>(30, "0"); }

}  // namespace corvallo::testing
