// A fresh folder for one test, removed with it, and small helpers to lay files into it.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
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

// The ordinary user the tests run file cases as when they run as root: as root a file of mode
// 000 is still readable and every folder writable.
constexpr uid_t kOrdinaryUser = 65534;  // nobody

// Gives `path` to the ordinary user (when running as root), so that user may write there.
inline void giveToOrdinaryUser(const std::filesystem::path& path)
{
    if (::geteuid() == 0 && ::chown(path.c_str(), kOrdinaryUser, kOrdinaryUser) != 0) return;
}

// What a piece of work run as the ordinary user reported, or why it could not be run so.
struct AsUser {
    std::string report;
    std::optional<std::string> skipped;
};

// Runs `work` in a child process that has dropped root for the ordinary user (or as the
// current user, who is one already), and returns what it reported.
inline AsUser runAsOrdinaryUser(const std::function<std::string()>& work)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {{}, "no pipe"};
    const pid_t child = ::fork();
    if (child < 0) return {{}, "no fork"};
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string report;
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kOrdinaryUser) != 0 || ::setuid(kOrdinaryUser) != 0)) {
            report = "SKIP";
        } else {
            report = "RAN" + work();
        }
        for (size_t done = 0; done < report.size();) {
            const ssize_t n = ::write(pipeEnds[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (report.starts_with("RAN")) return {report.substr(3), std::nullopt};
    return {{}, report == "SKIP" ? "root could not be dropped for user 65534 here" : "the child process failed"};
}

}  // namespace corvallo::testing
